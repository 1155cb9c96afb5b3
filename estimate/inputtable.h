// The estimate's inputs as one table, in the window's order: each input's name in the report tool's
// files and in the page's address, its kind, the values it allows and its start-up value. The report
// tool, the address link, the window's reading of its controls and the tests all read this table.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "estimate/catalogue.h"

namespace estimate {

enum class InputKind {
    Text,       // a field's text, taken as typed
    Count,      // a count field's text: a signed whole number in the 32-bit range (platform::ParseCount),
                // which leaving the field brings into kCountMin..kCountMax
    Tick,       // "0" or "1"
    ItemIndex,  // a list's item index, plain digits
    ItemText,   // one of a list's items, as its text
};

struct InputRow {
    std::string_view name;
    InputKind kind;
    std::string_view startUp;
    std::span<const std::string_view> items = {};  // a list's items
    // A list whose choice fills fields (Brick, Window, Door): what choosing item i writes.
    std::vector<FieldText> (*choice)(int) = nullptr;
    // A total-area tick: the count that must not be 0 for a user to tick it ("" for the building's).
    std::string_view count = {};
};

namespace detail {
template <std::size_t N>
constexpr std::array<std::string_view, N + 1> PresetItems(const std::array<OpeningPreset, N>& table) {
    std::array<std::string_view, N + 1> items{kOwnSizes};
    for (std::size_t i = 0; i < N; ++i) items[i + 1] = table[i].text;
    return items;
}
constexpr std::array<std::string_view, BlockCatalogue.size() + 1> BlockItems() {
    std::array<std::string_view, BlockCatalogue.size() + 1> items{kOwnSizes};
    for (std::size_t i = 0; i < BlockCatalogue.size(); ++i) items[i + 1] = BlockCatalogue[i].name;
    return items;
}
}  // namespace detail

inline constexpr auto kBrickItems = detail::BlockItems();
inline constexpr auto kWindowItems = detail::PresetItems(WindowPresets);
inline constexpr auto kDoorItems = detail::PresetItems(DoorPresets);
inline constexpr std::array<std::string_view, 5> kWallThicknessItems{"0,5", "1", "1,5", "2", "2,5"};
inline constexpr std::array<std::string_view, 6> kSolutionThicknessItems{"2", "5", "7", "10", "15", "20"};
inline constexpr std::array<std::string_view, 6> kMasonrymeshItems{
    "Каждый ряд", "Через 1 ряд", "Через 2 ряда", "Через 3 ряда", "Через 4 ряда", "Через 5 рядов"};

// A count field's range. The field takes any 32-bit count as typed; leaving it brings a count outside
// the range to the nearer limit (platform::CountOnLeaving), so a calculation in the window never sees
// one. The report tool reads a file, not a field, and keeps every 32-bit count.
inline constexpr int kCountMin = 0;
inline constexpr int kCountMax = 9999;

// The block fields start as catalogue row 1 fills them, the window's first choice.
inline constexpr std::array<InputRow, 31> kInputs{{
    {"BuildingLength", InputKind::Text, "7"},
    {"BuildingWidth", InputKind::Text, "8"},
    {"CornerHeight", InputKind::Text, "3"},
    {"SChecked", InputKind::Tick, "0"},
    {"TotalWallArea", InputKind::Text, "0"},
    {"Brick", InputKind::ItemIndex, "1", kBrickItems, &BrickChoice},
    {"BrickLong", InputKind::Text, BlockCatalogue[0].length},
    {"BrickWidth", InputKind::Text, BlockCatalogue[0].width},
    {"BrickHeight", InputKind::Text, BlockCatalogue[0].height},
    {"BrickWeight", InputKind::Text, BlockCatalogue[0].weight},
    {"BrickPrice", InputKind::Text, BlockCatalogue[0].price},
    {"WallThickness", InputKind::ItemText, "0,5", kWallThicknessItems},
    {"SolutionThickness", InputKind::ItemText, "10", kSolutionThicknessItems},
    {"MasonrymeshIndex", InputKind::ItemIndex, "5", kMasonrymeshItems},
    {"FrontCount", InputKind::Count, "0"},
    {"FrontWidth", InputKind::Text, "0"},
    {"FrontLong", InputKind::Text, "0"},
    {"FrontSChecked", InputKind::Tick, "0", {}, nullptr, "FrontCount"},
    {"FrontS", InputKind::Text, "0"},
    {"WindowCount", InputKind::Count, "0"},
    {"Window", InputKind::ItemIndex, "0", kWindowItems, &WindowChoice},
    {"WindowWidth", InputKind::Text, "0"},
    {"WindowHeight", InputKind::Text, "0"},
    {"WindowSChecked", InputKind::Tick, "0", {}, nullptr, "WindowCount"},
    {"WindowS", InputKind::Text, "0"},
    {"DoorCount", InputKind::Count, "0"},
    {"Door", InputKind::ItemIndex, "0", kDoorItems, &DoorChoice},
    {"DoorWidth", InputKind::Text, "0"},
    {"DoorHeight", InputKind::Text, "0"},
    {"DoorSChecked", InputKind::Tick, "0", {}, nullptr, "DoorCount"},
    {"DoorS", InputKind::Text, "0"},
}};

// The row's index in kInputs; kInputs.size() for a name that is no input.
constexpr std::size_t InputIndex(std::string_view name) {
    std::size_t i = 0;
    while (i < kInputs.size() && kInputs[i].name != name) ++i;
    return i;
}

// A start-up value by name, for the records that keep one per input; an unknown name does not compile.
consteval std::string_view StartUp(std::string_view name) {
    if (InputIndex(name) == kInputs.size()) throw "no such input";
    return kInputs[InputIndex(name)].startUp;
}

consteval int StartUpNumber(std::string_view name) {
    int number = 0;
    for (const char c : StartUp(name)) number = number * 10 + (c - '0');
    return number;
}

// Whether a binding of the rows (each with a `name`) names every row, in the table's order.
template <class Bindings>
constexpr bool BoundInOrder(const Bindings& bindings) {
    if (bindings.size() != kInputs.size()) return false;
    for (std::size_t i = 0; i < kInputs.size(); ++i)
        if (bindings[i].name != kInputs[i].name) return false;
    return true;
}

// The row of the field a list choice writes.
std::size_t PresetInput(PresetField field);

// Whether `value` is one the input takes: any text; a count as the count field reads one; "0" or "1";
// a list item's index (1 to 3 digits) or text.
bool Allowed(const InputRow& row, std::string_view value);

// An allowed count's or item index's number.
int NumberOf(const InputRow& row, std::string_view value);

// A count field's text as leaving the field leaves it: a count outside kCountMin..kCountMax becomes the
// nearer limit, written as plain digits; any other text stays as it is.
std::string CountAsLeft(std::string_view text);

}  // namespace estimate
