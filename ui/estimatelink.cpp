// The estimate in an address fragment.
#include "ui/estimatelink.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>

#include "ui/formcalc.h"

namespace ui {

namespace {

using platform::TCheckBox;
using platform::TComboBox;
using platform::TCSpinEdit;
using platform::TEdit;

// One input: its name in the report tool's files and the control that holds it. A kind and a member
// per control class rather than a std::variant, whose visits cost the page several KB of code.
enum class Kind { Text, Count, Tick, ItemIndex, ItemText };

struct Input {
    std::string_view name;
    Kind kind;
    TEdit* TFormCalc::*text = nullptr;
    TCSpinEdit* TFormCalc::*count = nullptr;
    TCheckBox* TFormCalc::*tick = nullptr;
    TComboBox* TFormCalc::*list = nullptr;

    constexpr Input(std::string_view n, Kind k, TEdit* TFormCalc::*m) : name(n), kind(k), text(m) {}
    constexpr Input(std::string_view n, Kind k, TCSpinEdit* TFormCalc::*m) : name(n), kind(k), count(m) {}
    constexpr Input(std::string_view n, Kind k, TCheckBox* TFormCalc::*m) : name(n), kind(k), tick(m) {}
    constexpr Input(std::string_view n, Kind k, TComboBox* TFormCalc::*m) : name(n), kind(k), list(m) {}
};

const std::array<Input, 31> kInputs{{
    {"FrontCount", Kind::Count, &TFormCalc::CSpinEdit_FrontCount},
    {"WindowCount", Kind::Count, &TFormCalc::CSpinEdit_WindowCount},
    {"DoorCount", Kind::Count, &TFormCalc::CSpinEdit_DoorCount},
    {"Brick", Kind::ItemIndex, &TFormCalc::ComboBox_Brick},
    {"Window", Kind::ItemIndex, &TFormCalc::ComboBox_Window},
    {"Door", Kind::ItemIndex, &TFormCalc::ComboBox_Door},
    {"MasonrymeshIndex", Kind::ItemIndex, &TFormCalc::ComboBox_Masonrymesh},
    {"WallThickness", Kind::ItemText, &TFormCalc::ComboBox_WallThickness},
    {"SolutionThickness", Kind::ItemText, &TFormCalc::ComboBox_SolutionThickness},
    {"BuildingLength", Kind::Text, &TFormCalc::Edit_b},
    {"BuildingWidth", Kind::Text, &TFormCalc::Edit_a},
    {"CornerHeight", Kind::Text, &TFormCalc::Edit_h},
    {"BrickLong", Kind::Text, &TFormCalc::Edit_BrickLong},
    {"BrickWidth", Kind::Text, &TFormCalc::Edit_BrickWidth},
    {"BrickHeight", Kind::Text, &TFormCalc::Edit_BrickHeight},
    {"BrickWeight", Kind::Text, &TFormCalc::Edit_BrickWeight},
    {"BrickPrice", Kind::Text, &TFormCalc::Edit_BrickPrice},
    {"FrontWidth", Kind::Text, &TFormCalc::Edit_FrontWidth},
    {"FrontLong", Kind::Text, &TFormCalc::Edit_FrontLong},
    {"WindowWidth", Kind::Text, &TFormCalc::Edit_WindowWidth},
    {"WindowHeight", Kind::Text, &TFormCalc::Edit_WindowHeight},
    {"DoorWidth", Kind::Text, &TFormCalc::Edit_DoorWidth},
    {"DoorHeight", Kind::Text, &TFormCalc::Edit_DoorHeight},
    {"SChecked", Kind::Tick, &TFormCalc::CheckBox_S},
    {"FrontSChecked", Kind::Tick, &TFormCalc::CheckBox_FrontS},
    {"WindowSChecked", Kind::Tick, &TFormCalc::CheckBox_WindowS},
    {"DoorSChecked", Kind::Tick, &TFormCalc::CheckBox_DoorS},
    {"TotalWallArea", Kind::Text, &TFormCalc::Edit_S},
    {"FrontS", Kind::Text, &TFormCalc::Edit_FrontS},
    {"WindowS", Kind::Text, &TFormCalc::Edit_WindowS},
    {"DoorS", Kind::Text, &TFormCalc::Edit_DoorS},
}};

// The order of the names in a fragment: the window's, from the top.
constexpr std::array<std::string_view, 31> kFragmentOrder{
    "BuildingLength", "BuildingWidth", "CornerHeight", "SChecked", "TotalWallArea", "Brick", "BrickLong",
    "BrickWidth", "BrickHeight", "BrickWeight", "BrickPrice", "WallThickness", "SolutionThickness",
    "MasonrymeshIndex", "FrontCount", "FrontWidth", "FrontLong", "FrontSChecked", "FrontS", "WindowCount",
    "Window", "WindowWidth", "WindowHeight", "WindowSChecked", "WindowS", "DoorCount", "Door", "DoorWidth",
    "DoorHeight", "DoorSChecked", "DoorS"};

constexpr std::size_t kLongestFragment = 4096;

// The input's index in kInputs, or kInputs.size() for a name that is no input.
std::size_t InputNamed(std::string_view name) {
    std::size_t i = 0;
    while (i < kInputs.size() && kInputs[i].name != name) ++i;
    return i;
}

std::string Read(TFormCalc& form, const Input& input) {
    switch (input.kind) {
        case Kind::Text: return (form.*input.text)->Text();
        case Kind::Count: return (form.*input.count)->Text();
        case Kind::Tick: return (form.*input.tick)->Checked() ? "1" : "0";
        case Kind::ItemIndex: return std::to_string((form.*input.list)->ItemIndex());
        case Kind::ItemText: return (form.*input.list)->Text();
    }
    return {};
}

// A list's choice as the user makes it: the item, then the list's change handler.
void Choose(TComboBox* list, int index) {
    list->SetItemIndex(index);
    if (list->OnChange) list->OnChange(list);
}

// Puts `value` into the input's control as a user would; a value outside a tick's or a list's set is
// passed over.
void Write(TFormCalc& form, const Input& input, const std::string& value) {
    switch (input.kind) {
        case Kind::Text: return (form.*input.text)->SetText(value);
        case Kind::Count: return (form.*input.count)->SetText(value);
        case Kind::Tick:
            if (value == "0" || value == "1") (form.*input.tick)->SetChecked(value == "1");
            return;
        case Kind::ItemIndex: {
            TComboBox* list = form.*input.list;
            int index = value.empty() || value.size() > 3 ? -1 : 0;
            for (const char c : value) index = c >= '0' && c <= '9' && index >= 0 ? index * 10 + (c - '0') : -1;
            if (index >= 0 && index < list->ItemCount()) Choose(list, index);
            return;
        }
        case Kind::ItemText: {
            TComboBox* list = form.*input.list;
            for (int k = 0; k < list->ItemCount(); ++k)
                if (list->ItemText(k) == value) return Choose(list, k);
            return;
        }
    }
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
    std::string fragment;
    for (const std::string_view name : kFragmentOrder) {
        const std::size_t i = InputNamed(name);
        const std::string now = Read(form_, kInputs[i]);
        if (now == startUp_[i]) continue;
        if (!fragment.empty()) fragment += '&';
        fragment += std::string(name) + "=" + Encode(now);
    }
    return fragment;
}

void EstimateLink::Open(std::string_view fragment) {
    if (fragment.empty()) return;
    std::vector<std::optional<std::string>> values(kInputs.size());  // per input
    bool decoded = fragment.size() <= kLongestFragment;
    for (std::size_t start = 0; decoded && start <= fragment.size();) {
        const std::size_t end = std::min(fragment.find('&', start), fragment.size());
        const std::string_view part = fragment.substr(start, end - start);
        const std::size_t eq = part.find('=');
        const auto name = Decode(part.substr(0, eq));
        auto value = Decode(eq == std::string_view::npos ? std::string_view() : part.substr(eq + 1));
        decoded = name && value;
        if (const std::size_t i = decoded ? InputNamed(*name) : kInputs.size(); i < kInputs.size() && eq != std::string_view::npos)
            values[i] = std::move(value);  // a later one wins
        start = end + 1;
    }
    for (std::size_t i = 0; i < kInputs.size(); ++i) Write(form_, kInputs[i], startUp_[i]);
    if (!decoded) return;
    for (std::size_t i = 0; i < kInputs.size(); ++i)
        if (values[i]) Write(form_, kInputs[i], *values[i]);
    form_.ButtonCalc->Click();
}

}  // namespace ui
