// What a screen reader calls each field: on the perimeter group of the main window's form (its controls
// in creation order, rows as the designed-rows rule gives them) and on made-up cases.
#include "platform/fieldnames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::NamingPart;
using platform::Row;

constexpr NamingPart kField = NamingPart::Field, kLabel = NamingPart::Label, kTick = NamingPart::TickBox,
                     kOther = NamingPart::Other;

struct NamesCase {
    const char* name;
    std::vector<Row> rows;
    std::vector<NamingPart> parts;
    std::vector<int> focusControl;
    std::vector<int> captions;                    // per control, -1 for none
    std::vector<std::vector<std::size_t>> units;  // per control
};

void PrintTo(const NamesCase& c, std::ostream* os) { *os << c.name; }

class NameFieldsTest : public testing::TestWithParam<NamesCase> {};

TEST_P(NameFieldsTest, NamesEachFieldAndListsItsUnits) {
    const NamesCase& c = GetParam();
    const std::vector<platform::FieldName> names = platform::NameFields(c.rows, c.parts, c.focusControl);
    std::vector<int> captions;
    std::vector<std::vector<std::size_t>> units;
    for (const auto& name : names) captions.push_back(name.caption), units.push_back(name.units);
    EXPECT_EQ(captions, c.captions);
    EXPECT_EQ(units, c.units);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NameFieldsTest,
    testing::Values(
        // Label2 "Длина строения" Edit_b "м", twice more, then the tick box "Ввести общую площадь", Edit_S,
        // "м2": the area field has no caption label, so the tick box before it names it.
        NamesCase{
            "perimeter_group",
            {{0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {9, 10, 11}},
            {kLabel, kField, kLabel, kLabel, kField, kLabel, kLabel, kField, kLabel, kTick, kField, kLabel},
            {1, -1, -1, 4, -1, -1, 7, -1, -1, -1, -1, -1},
            {-1, 0, -1, -1, 3, -1, -1, 6, -1, -1, 9, -1},
            {{}, {2}, {}, {}, {5}, {}, {}, {8}, {}, {}, {11}, {}}},
        // A label that names the field elsewhere wins over the tick box beside it; of two such labels the
        // later one.
        NamesCase{"focus_label_before_neighbour",
                  {{0, 1}, {2}, {3}},
                  {kTick, kField, kLabel, kLabel},
                  {-1, -1, 1, 1},
                  {-1, 3, -1, -1},
                  {{}, {}, {}, {}}},
        // First in its row, or after a button or another field: no name. A tick box after a field is no
        // unit; both fields read the unit at the row's end.
        NamesCase{"nothing_to_name_it",
                  {{0, 1, 2, 3, 4}},
                  {kField, kOther, kField, kTick, kLabel},
                  {-1, -1, -1, -1, -1},
                  {-1, -1, -1, -1, -1},
                  {{4}, {}, {4}, {}, {}}},
        // A focus control that is no field, or given by something that is no label, names nothing;
        // indexes past the controls are ignored.
        NamesCase{"focus_on_no_field",
                  {{0}, {1}, {2}, {3}},
                  {kLabel, kLabel, kTick, kField},
                  {1, -1, 3, 7},
                  {-1, -1, -1, -1},
                  {{}, {}, {}, {}}},
        NamesCase{"none", {}, {}, {}, {}, {}}),
    [](const testing::TestParamInfo<NamesCase>& info) { return std::string(info.param.name); });

}  // namespace
