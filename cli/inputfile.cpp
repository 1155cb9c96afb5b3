// Parses the report tool's Name=Value files into the estimate's inputs.
#include "cli/inputfile.h"

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/countfield.h"
#include "estimate/catalogue.h"

namespace cli {

namespace {

using estimate::EstimateInputs;

// Sets one field from its value text; false when the value is outside the field's allowed set.
using Setter = std::function<bool(EstimateInputs&, const std::string&)>;

Setter Text(std::string EstimateInputs::*field) {
    return [field](EstimateInputs& in, const std::string& v) {
        in.*field = v;
        return true;
    };
}

Setter Count(int EstimateInputs::*field) {
    return [field](EstimateInputs& in, const std::string& v) {
        const auto count = platform::ParseCount(v);
        if (count) in.*field = *count;
        return count.has_value();
    };
}

Setter Flag(bool EstimateInputs::*field) {
    return [field](EstimateInputs& in, const std::string& v) {
        if (v != "0" && v != "1") return false;
        in.*field = v == "1";
        return true;
    };
}

template <std::size_t N>
Setter OneOf(std::string EstimateInputs::*field, std::array<std::string_view, N> items) {
    return [field, items](EstimateInputs& in, const std::string& v) {
        if (std::find(items.begin(), items.end(), v) == items.end()) return false;
        in.*field = v;
        return true;
    };
}

// A plain whole number from 0 to `last`, as a list's item index.
std::optional<int> ItemIndex(const std::string& v, int last) {
    if (v.empty() || v.size() > 3 || !std::all_of(v.begin(), v.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    const int index = std::stoi(v);
    if (index > last) return std::nullopt;
    return index;
}

const std::map<std::string_view, Setter>& Fields() {
    static const std::map<std::string_view, Setter> fields{
        {"BuildingLength", Text(&EstimateInputs::BuildingLength)},
        {"BuildingWidth", Text(&EstimateInputs::BuildingWidth)},
        {"CornerHeight", Text(&EstimateInputs::CornerHeight)},
        {"TotalWallArea", Text(&EstimateInputs::TotalWallArea)},
        {"SChecked", Flag(&EstimateInputs::SChecked)},
        {"FrontCount", Count(&EstimateInputs::FrontCount)},
        {"FrontWidth", Text(&EstimateInputs::FrontWidth)},
        {"FrontLong", Text(&EstimateInputs::FrontLong)},
        {"FrontS", Text(&EstimateInputs::FrontS)},
        {"FrontSChecked", Flag(&EstimateInputs::FrontSChecked)},
        {"WindowCount", Count(&EstimateInputs::WindowCount)},
        {"WindowHeight", Text(&EstimateInputs::WindowHeight)},
        {"WindowWidth", Text(&EstimateInputs::WindowWidth)},
        {"WindowS", Text(&EstimateInputs::WindowS)},
        {"WindowSChecked", Flag(&EstimateInputs::WindowSChecked)},
        {"DoorCount", Count(&EstimateInputs::DoorCount)},
        {"DoorHeight", Text(&EstimateInputs::DoorHeight)},
        {"DoorWidth", Text(&EstimateInputs::DoorWidth)},
        {"DoorS", Text(&EstimateInputs::DoorS)},
        {"DoorSChecked", Flag(&EstimateInputs::DoorSChecked)},
        {"WallThickness", OneOf<5>(&EstimateInputs::WallThickness, {"0,5", "1", "1,5", "2", "2,5"})},
        {"SolutionThickness", OneOf<6>(&EstimateInputs::SolutionThickness, {"2", "5", "7", "10", "15", "20"})},
        {"BrickLong", Text(&EstimateInputs::BrickLong)},
        {"BrickWidth", Text(&EstimateInputs::BrickWidth)},
        {"BrickHeight", Text(&EstimateInputs::BrickHeight)},
        {"BrickWeight", Text(&EstimateInputs::BrickWeight)},
        {"BrickPrice", Text(&EstimateInputs::BrickPrice)},
        {"MasonrymeshIndex",
         [](EstimateInputs& in, const std::string& v) {
             const auto index = ItemIndex(v, 5);
             if (index) in.MasonrymeshIndex = *index;
             return index.has_value();
         }},
    };
    return fields;
}

struct ListName {
    std::string_view name;
    int last;
    std::vector<estimate::FieldText> (*choice)(int);
};

constexpr std::array<ListName, 3> kLists{{
    {"Brick", static_cast<int>(estimate::BlockCatalogue.size()), &estimate::BrickChoice},
    {"Window", static_cast<int>(estimate::WindowPresets.size()), &estimate::WindowChoice},
    {"Door", static_cast<int>(estimate::DoorPresets.size()), &estimate::DoorChoice},
}};

std::string& PresetTarget(EstimateInputs& in, estimate::PresetField field) {
    switch (field) {
        case estimate::PresetField::BrickLong: return in.BrickLong;
        case estimate::PresetField::BrickWidth: return in.BrickWidth;
        case estimate::PresetField::BrickHeight: return in.BrickHeight;
        case estimate::PresetField::BrickWeight: return in.BrickWeight;
        case estimate::PresetField::BrickPrice: return in.BrickPrice;
        case estimate::PresetField::WindowWidth: return in.WindowWidth;
        case estimate::PresetField::WindowHeight: return in.WindowHeight;
        case estimate::PresetField::DoorHeight: return in.DoorHeight;
        case estimate::PresetField::DoorWidth: return in.DoorWidth;
    }
    return in.BrickLong;  // unreachable: every field is named above
}

std::string Where(const std::string& fileName, int line) { return fileName + ":" + std::to_string(line) + ": "; }

}  // namespace

EstimateInputs ReadInputs(std::istream& stream, const std::string& fileName) {
    struct Assignment {
        int line;
        std::string name, value;
    };
    std::vector<Assignment> fields;
    std::vector<Assignment> lists;
    std::map<std::string, int> seen;

    std::string text;
    for (int lineNo = 1; std::getline(stream, text); ++lineNo) {
        if (!text.empty() && text.back() == '\r') text.pop_back();
        const bool blank = text.find_first_not_of(" \t") == std::string::npos;
        if (blank || text.front() == '#') continue;
        const auto eq = text.find('=');
        if (eq == std::string::npos) throw InputError(Where(fileName, lineNo) + "expected Name=Value");
        Assignment a{lineNo, text.substr(0, eq), text.substr(eq + 1)};
        if (auto [it, fresh] = seen.emplace(a.name, lineNo); !fresh)
            throw InputError(Where(fileName, lineNo) + "\"" + a.name + "\" is already given on line " +
                             std::to_string(it->second));
        const bool isList = std::any_of(kLists.begin(), kLists.end(), [&](const ListName& l) { return l.name == a.name; });
        if (!isList && !Fields().contains(a.name))
            throw InputError(Where(fileName, lineNo) + "unknown name \"" + a.name + "\"");
        (isList ? lists : fields).push_back(std::move(a));
    }
    if (stream.bad()) throw InputError(fileName + ": read error");

    EstimateInputs in;
    for (const ListName& list : kLists) {
        for (const Assignment& a : lists) {
            if (a.name != list.name) continue;
            const auto index = ItemIndex(a.value, list.last);
            if (!index)
                throw InputError(Where(fileName, a.line) + "bad value \"" + a.value + "\" for " + a.name + " (0 to " +
                                 std::to_string(list.last) + ")");
            for (const estimate::FieldText& ft : list.choice(*index)) PresetTarget(in, ft.field) = std::string(ft.text);
        }
    }
    for (const Assignment& a : fields) {
        if (!Fields().at(a.name)(in, a.value))
            throw InputError(Where(fileName, a.line) + "bad value \"" + a.value + "\" for " + a.name);
    }
    return in;
}

}  // namespace cli
