// The estimate in an address fragment.
#include "ui/estimatelink.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <variant>

#include "ui/formcalc.h"

namespace ui {

namespace {

using platform::TCheckBox;
using platform::TComboBox;
using platform::TCSpinEdit;
using platform::TEdit;

struct ItemIndex {
    TComboBox* TFormCalc::*list;
};
struct ItemText {
    TComboBox* TFormCalc::*list;
};

// One input: its name in the report tool's files and the control that holds it.
struct Input {
    std::string_view name;
    std::variant<TEdit * TFormCalc::*, TCSpinEdit * TFormCalc::*, TCheckBox * TFormCalc::*, ItemIndex, ItemText>
        control;
};

// In the order a user fills the window in: counts open their groups, lists fill their fields, typed
// fields win over lists, ticks come after the fields they disable.
const std::array<Input, 31> kInputs{{
    {"FrontCount", &TFormCalc::CSpinEdit_FrontCount},
    {"WindowCount", &TFormCalc::CSpinEdit_WindowCount},
    {"DoorCount", &TFormCalc::CSpinEdit_DoorCount},
    {"Brick", ItemIndex{&TFormCalc::ComboBox_Brick}},
    {"Window", ItemIndex{&TFormCalc::ComboBox_Window}},
    {"Door", ItemIndex{&TFormCalc::ComboBox_Door}},
    {"MasonrymeshIndex", ItemIndex{&TFormCalc::ComboBox_Masonrymesh}},
    {"WallThickness", ItemText{&TFormCalc::ComboBox_WallThickness}},
    {"SolutionThickness", ItemText{&TFormCalc::ComboBox_SolutionThickness}},
    {"BuildingLength", &TFormCalc::Edit_b},
    {"BuildingWidth", &TFormCalc::Edit_a},
    {"CornerHeight", &TFormCalc::Edit_h},
    {"BrickLong", &TFormCalc::Edit_BrickLong},
    {"BrickWidth", &TFormCalc::Edit_BrickWidth},
    {"BrickHeight", &TFormCalc::Edit_BrickHeight},
    {"BrickWeight", &TFormCalc::Edit_BrickWeight},
    {"BrickPrice", &TFormCalc::Edit_BrickPrice},
    {"FrontWidth", &TFormCalc::Edit_FrontWidth},
    {"FrontLong", &TFormCalc::Edit_FrontLong},
    {"WindowWidth", &TFormCalc::Edit_WindowWidth},
    {"WindowHeight", &TFormCalc::Edit_WindowHeight},
    {"DoorWidth", &TFormCalc::Edit_DoorWidth},
    {"DoorHeight", &TFormCalc::Edit_DoorHeight},
    {"SChecked", &TFormCalc::CheckBox_S},
    {"FrontSChecked", &TFormCalc::CheckBox_FrontS},
    {"WindowSChecked", &TFormCalc::CheckBox_WindowS},
    {"DoorSChecked", &TFormCalc::CheckBox_DoorS},
    {"TotalWallArea", &TFormCalc::Edit_S},
    {"FrontS", &TFormCalc::Edit_FrontS},
    {"WindowS", &TFormCalc::Edit_WindowS},
    {"DoorS", &TFormCalc::Edit_DoorS},
}};

// The order of the names in a fragment: the window's, from the top.
constexpr std::array<std::string_view, 31> kFragmentOrder{
    "BuildingLength", "BuildingWidth", "CornerHeight", "SChecked", "TotalWallArea", "Brick", "BrickLong",
    "BrickWidth", "BrickHeight", "BrickWeight", "BrickPrice", "WallThickness", "SolutionThickness",
    "MasonrymeshIndex", "FrontCount", "FrontWidth", "FrontLong", "FrontSChecked", "FrontS", "WindowCount",
    "Window", "WindowWidth", "WindowHeight", "WindowSChecked", "WindowS", "DoorCount", "Door", "DoorWidth",
    "DoorHeight", "DoorSChecked", "DoorS"};

constexpr std::size_t kLongestFragment = 4096;

template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

std::string Read(TFormCalc& form, const Input& input) {
    return std::visit(Overloaded{[&](TEdit* TFormCalc::*m) { return (form.*m)->Text(); },
                                 [&](TCSpinEdit* TFormCalc::*m) { return (form.*m)->Text(); },
                                 [&](TCheckBox* TFormCalc::*m) { return std::string((form.*m)->Checked() ? "1" : "0"); },
                                 [&](ItemIndex i) { return std::to_string((form.*i.list)->ItemIndex()); },
                                 [&](ItemText i) { return (form.*i.list)->Text(); }},
                      input.control);
}

// A list's choice as the user makes it: the item, then the list's change handler.
void Choose(TComboBox* list, int index) {
    list->SetItemIndex(index);
    if (list->OnChange) list->OnChange(list);
}

// Puts `value` into the input's control as a user would; a value outside a tick's or a list's set is
// passed over.
void Write(TFormCalc& form, const Input& input, const std::string& value) {
    std::visit(Overloaded{[&](TEdit* TFormCalc::*m) { (form.*m)->SetText(value); },
                          [&](TCSpinEdit* TFormCalc::*m) { (form.*m)->SetText(value); },
                          [&](TCheckBox* TFormCalc::*m) {
                              if (value == "0" || value == "1") (form.*m)->SetChecked(value == "1");
                          },
                          [&](ItemIndex i) {
                              TComboBox* list = form.*i.list;
                              const bool digits = !value.empty() && value.size() <= 3 &&
                                  std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; });
                              if (digits && std::stoi(value) < list->ItemCount()) Choose(list, std::stoi(value));
                          },
                          [&](ItemText i) {
                              TComboBox* list = form.*i.list;
                              for (int k = 0; k < list->ItemCount(); ++k)
                                  if (list->ItemText(k) == value) return Choose(list, k);
                          }},
               input.control);
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool ValidUtf8(const std::string& s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        const std::size_t n = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
        if (n == 0 || i + n > s.size()) return false;
        std::uint32_t code = n == 1 ? c : c & (0x7F >> n);
        for (std::size_t k = 1; k < n; ++k) {
            const auto d = static_cast<unsigned char>(s[i + k]);
            if ((d & 0xC0) != 0x80) return false;
            code = (code << 6) | (d & 0x3F);
        }
        // Overlong forms, surrogates and codes past U+10FFFF are no UTF-8.
        static constexpr std::uint32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < kLeast[n] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        i += n;
    }
    return true;
}

// Percent-decoded UTF-8 without NUL, or nothing.
std::optional<std::string> Decode(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        if (i + 2 >= text.size()) return std::nullopt;
        const int high = HexDigit(text[i + 1]), low = HexDigit(text[i + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        out += static_cast<char>(high * 16 + low);
        i += 2;
    }
    if (out.find('\0') != std::string::npos || !ValidUtf8(out)) return std::nullopt;
    return out;
}

std::string Encode(const std::string& text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
            c == '-' || c == '.' || c == '_' || c == '~' || c == ',';
        if (plain) {
            out += ch;
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

}  // namespace

EstimateLink::EstimateLink(TFormCalc& form, std::function<void(const std::string&)> write) : form_(form) {
    for (const Input& input : kInputs) startUp_.push_back(Read(form_, input));
    auto calculate = std::move(form_.ButtonCalc->OnClick);
    form_.ButtonCalc->OnClick = [this, calculate = std::move(calculate), write = std::move(write)](
                                    platform::TObject* sender) {
        try {
            if (calculate) calculate(sender);
        } catch (...) {
            write(Fragment());
            throw;
        }
        write(Fragment());
    };
}

std::string EstimateLink::Fragment() const {
    std::map<std::string_view, std::string> changed;
    for (std::size_t i = 0; i < kInputs.size(); ++i)
        if (std::string now = Read(form_, kInputs[i]); now != startUp_[i]) changed[kInputs[i].name] = now;
    std::string fragment;
    for (const std::string_view name : kFragmentOrder) {
        const auto value = changed.find(name);
        if (value == changed.end()) continue;
        if (!fragment.empty()) fragment += '&';
        fragment += std::string(name) + "=" + Encode(value->second);
    }
    return fragment;
}

void EstimateLink::Open(std::string_view fragment) {
    if (fragment.empty()) return;
    std::map<std::string, std::string> values;
    bool decoded = fragment.size() <= kLongestFragment;
    for (std::size_t start = 0; decoded && start <= fragment.size();) {
        const std::size_t end = std::min(fragment.find('&', start), fragment.size());
        const std::string_view part = fragment.substr(start, end - start);
        const std::size_t eq = part.find('=');
        const auto name = Decode(part.substr(0, eq));
        const auto value = Decode(eq == std::string_view::npos ? std::string_view() : part.substr(eq + 1));
        decoded = name && value;
        if (decoded && eq != std::string_view::npos) values[*name] = *value;  // a later one wins
        start = end + 1;
    }
    for (std::size_t i = 0; i < kInputs.size(); ++i) Write(form_, kInputs[i], startUp_[i]);
    if (!decoded) return;
    for (const Input& input : kInputs)
        if (const auto value = values.find(std::string(input.name)); value != values.end())
            Write(form_, input, value->second);
    form_.ButtonCalc->Click();
}

}  // namespace ui
