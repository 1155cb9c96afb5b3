// The inputs' value rules: what each kind of input takes, and which field a list choice writes.
#include "estimate/inputtable.h"

#include <algorithm>

#include "estimate/inputs.h"
#include "platform/countfield.h"

namespace estimate {

namespace {

// The input each field a list choice writes is, indexed by PresetField.
struct PresetInputRow {
    PresetField field;
    std::string_view name;
};
constexpr std::array<PresetInputRow, 9> kPresetInputs{{
    {PresetField::BrickLong, "BrickLong"},
    {PresetField::BrickWidth, "BrickWidth"},
    {PresetField::BrickHeight, "BrickHeight"},
    {PresetField::BrickWeight, "BrickWeight"},
    {PresetField::BrickPrice, "BrickPrice"},
    {PresetField::WindowWidth, "WindowWidth"},
    {PresetField::WindowHeight, "WindowHeight"},
    {PresetField::DoorHeight, "DoorHeight"},
    {PresetField::DoorWidth, "DoorWidth"},
}};
// Checked at compile time, because PresetInput uses the field's number as a position without
// searching. InputIndex gives kInputs.size() for an unknown name, so a misspelt row fails here as
// well.
constexpr bool PresetRowsInOrder() {
    for (std::size_t i = 0; i < kPresetInputs.size(); ++i)
        if (static_cast<std::size_t>(kPresetInputs[i].field) != i || InputIndex(kPresetInputs[i].name) == kInputs.size())
            return false;
    // With DoorWidth as the last field, a table of 9 rows must match its number 8 plus 1.
    return kPresetInputs.size() == static_cast<std::size_t>(PresetField::DoorWidth) + 1;
}
static_assert(PresetRowsInOrder(), "one row per PresetField, in its order, each naming an input");

// Plain digits, at most three, as a list index is written; -1 otherwise.
int PlainIndex(std::string_view value) {
    // Three digits keep the index at 999 or less, so the sum below cannot overflow. Leading zeros
    // pass: "007" gives 7.
    if (value.empty() || value.size() > 3) return -1;
    int index = 0;
    for (const char c : value) {
        if (c < '0' || c > '9') return -1;
        index = index * 10 + (c - '0');
    }
    return index;
}

}  // namespace

std::size_t PresetInput(PresetField field) {
    return InputIndex(kPresetInputs[static_cast<std::size_t>(field)].name);
}

bool Allowed(const InputRow& row, std::string_view value) {
    switch (row.kind) {
        case InputKind::Text: return true;
        case InputKind::Count: return platform::ParseCount(value).has_value();
        case InputKind::Tick: return value == "0" || value == "1";
        case InputKind::ItemIndex: {
            const int index = PlainIndex(value);
            // The sign is tested first: -1 cast to std::size_t would become a huge number.
            return index >= 0 && static_cast<std::size_t>(index) < row.items.size();
        }
        case InputKind::ItemText: return std::find(row.items.begin(), row.items.end(), value) != row.items.end();
    }
    // Each kind returns above; this line serves only a value outside the enumeration.
    return false;
}

int NumberOf(const InputRow& row, std::string_view value) {
    if (row.kind == InputKind::Count) return platform::ParseCount(value).value_or(0);
    // Gives -1 for text that is no plain index, so callers check with Allowed first.
    if (row.kind == InputKind::ItemIndex) return PlainIndex(value);
    return 0;
}

std::string CountAsLeft(std::string_view text) {
    // The inner optional is empty when the count needs no correction, and the text then goes back
    // exactly as typed. "12000" becomes "9999" and "-5" becomes "0".
    if (const auto count = platform::ParseCount(text))
        if (const auto corrected = platform::CountOnLeaving(*count, kCountMin, kCountMax))
            return std::to_string(*corrected);
    return std::string(text);
}

void Keep(EstimateInputs& in, std::size_t i, std::string_view value) {
    // One index serves both tables because BoundInOrder is asserted on kInputMembers. Each member
    // has at most one pointer set, so at most one of the assignments below runs.
    const InputMember& member = kInputMembers[i];
    if (member.text) in.*member.text = std::string(value);
    if (member.number) in.*member.number = NumberOf(kInputs[i], value);
    if (member.tick) in.*member.tick = value == "1";
}

}  // namespace estimate
