// The estimate in an address fragment.
#include "ui/estimatelink.h"

#include <array>
#include <optional>
#include <utility>

#include "estimate/inputtable.h"
#include "platform/utf8.h"
#include "ui/inputcontrols.h"

namespace ui {

namespace {

using estimate::InputKind;
using estimate::kInputs;

// Written even at its start-up value, so that the start-up values too make a link that calculates.
constexpr std::size_t kAlwaysWritten = estimate::InputIndex("Brick");
static_assert(kAlwaysWritten < kInputs.size());

bool IsList(std::size_t i) {
    return kInputs[i].kind == InputKind::ItemIndex || kInputs[i].kind == InputKind::ItemText;
}

// A list's choice as the user makes it: the item, then the list's change handler.
void Choose(platform::TComboBox* list, int index) {
    list->SetItemIndex(index);
    if (list->OnChange) list->OnChange(list);
}

// Puts an allowed value into row i's control as a user would.
void Put(TFormCalc& form, std::size_t i, const std::string& value) {
    const InputControl& c = kInputControls[i];
    switch (kInputs[i].kind) {
        case InputKind::Text: return (form.*c.text)->SetText(value);
        case InputKind::Count: return (form.*c.count)->SetText(value);
        case InputKind::Tick: return (form.*c.tick)->SetChecked(value == "1");
        case InputKind::ItemIndex: return Choose(form.*c.list, estimate::NumberOf(kInputs[i], value));
        case InputKind::ItemText:
            for (std::size_t k = 0; k < kInputs[i].items.size(); ++k)
                if (kInputs[i].items[k] == value) return Choose(form.*c.list, static_cast<int>(k));
            return;
    }
}

// What the start-up values and the lists' present choices leave in each input.
std::array<std::string, kInputs.size()> Expected(TFormCalc& form) {
    std::array<std::string, kInputs.size()> expected;
    for (std::size_t i = 0; i < kInputs.size(); ++i) expected[i] = std::string(kInputs[i].startUp);
    for (std::size_t i = 0; i < kInputs.size(); ++i) {
        if (!kInputs[i].choice) continue;
        for (const estimate::FieldText& fill : kInputs[i].choice(estimate::NumberOf(kInputs[i], ReadControl(form, i))))
            expected[estimate::PresetInput(fill.field)] = std::string(fill.text);
    }
    return expected;
}

// The length of UTF-8 text in UTF-16 units, as a page's field counts it.
std::size_t Utf16Length(std::string_view text) {
    std::size_t units = 0;
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if ((c & 0xC0) != 0x80) units += c >= 0xF0 ? 2 : 1;
    }
    return units;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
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
    if (out.find('\0') != std::string::npos || !platform::IsUtf8(out)) return std::nullopt;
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

EstimateLink::EstimateLink(TFormCalc& form, std::function<void(const std::string&)> write)
    : form_(form), write_(std::move(write)) {
    auto calculate = std::move(form_.ButtonCalc->OnClick);
    form_.ButtonCalc->OnClick = [this, calculate = std::move(calculate)](platform::TObject* sender) {
        try {
            if (calculate) calculate(sender);
        } catch (...) {
            Write(Fragment());
            throw;
        }
        Write(Fragment());
    };
}

std::string EstimateLink::Fragment() const {
    const auto expected = Expected(form_);
    std::string fragment;
    for (std::size_t i = 0; i < kInputs.size(); ++i) {
        // A count still being typed goes in as leaving its field will leave it.
        std::string now = ReadControl(form_, i);
        if (kInputs[i].kind == InputKind::Count) now = estimate::CountAsLeft(now);
        if (now == expected[i] && i != kAlwaysWritten) continue;
        if (!fragment.empty()) fragment += '&';
        fragment += std::string(kInputs[i].name) + "=" + Encode(now);
    }
    return fragment;
}

void EstimateLink::Follow() {
    if (std::string fragment = Fragment(); fragment != written_) Write(fragment);
}

void EstimateLink::Write(const std::string& fragment) {
    written_ = fragment;
    write_(fragment);
}

void EstimateLink::Open(std::string_view fragment) {
    std::array<std::optional<std::string>, kInputs.size()> given;
    bool usable = false;
    bool readable = fragment.size() <= kLongestFragment;
    for (std::size_t start = 0; readable && start <= fragment.size();) {
        const std::size_t end = std::min(fragment.find('&', start), fragment.size());
        const std::string_view part = fragment.substr(start, end - start);
        start = end + 1;
        const std::size_t eq = part.find('=');
        const auto name = Decode(part.substr(0, eq));
        auto value = Decode(eq == std::string_view::npos ? std::string_view() : part.substr(eq + 1));
        readable = name && value;
        const std::size_t i = readable ? estimate::InputIndex(*name) : kInputs.size();
        if (i == kInputs.size() || eq == std::string_view::npos) continue;
        usable = true;
        if (estimate::Allowed(kInputs[i], *value) && Utf16Length(*value) <= platform::kLongestFieldText)
            given[i] = std::move(value);  // a later one stands
    }
    // Refused, the address goes back to the window's: a fragment that changes nothing is kept nowhere.
    if (!readable || !usable) {
        if (fragment != written_) Write(written_);
        return;
    }

    // The lists first, since a choice fills fields; an input not given then keeps what the start-up
    // values and the choices leave in it. The ticks last, once the counts they need are in.
    for (std::size_t i = 0; i < kInputs.size(); ++i)
        if (IsList(i)) Put(form_, i, given[i] ? *given[i] : std::string(kInputs[i].startUp));
    auto values = Expected(form_);
    for (std::size_t i = 0; i < kInputs.size(); ++i) {
        if (given[i]) values[i] = *given[i];
        // Typed, then the field left, as the click on "Расчитать" that follows would leave it.
        if (kInputs[i].kind == InputKind::Count) values[i] = estimate::CountAsLeft(values[i]);
    }
    for (std::size_t i = 0; i < kInputs.size(); ++i)
        if (!IsList(i) && kInputs[i].kind != InputKind::Tick) Put(form_, i, values[i]);
    for (std::size_t i = 0; i < kInputs.size(); ++i) {
        if (kInputs[i].kind != InputKind::Tick) continue;
        const std::size_t count = estimate::InputIndex(kInputs[i].count);
        const bool reachable = count == kInputs.size() || estimate::NumberOf(kInputs[count], values[count]) != 0;
        Put(form_, i, reachable ? values[i] : std::string(kInputs[i].startUp));
    }
    // The window's own handlers in its start-up order, so that every group ends in a state its controls
    // demand whatever the order the values came in; a ticked box's handler once more after the counts,
    // as a user's tick comes after the count. A list's choice is in already, with the fields typed since.
    for (const StartUpHandler& step : kStartUpHandlers)
        if (!step.fillsFields) (form_.*step.handler)(&form_);
    for (const StartUpHandler& step : kStartUpHandlers)
        if (step.tick && (form_.*step.tick)->Checked()) (form_.*step.handler)(&form_);
    form_.ButtonCalc->Click();
}

}  // namespace ui
