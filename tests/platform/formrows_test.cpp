// The designed-rows rule on containers of the main window's form (places from its form resource; a
// label sized to its text stands as one 13-pixel line) and on made-up edge cases.
#include "platform/formrows.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using platform::Rect;
using platform::Row;

constexpr int kText = 13;  // a label sized to its text: one line of the form's font

struct RowsCase {
    const char* name;
    std::vector<Rect> places;
    std::vector<Row> rows;
};

void PrintTo(const RowsCase& c, std::ostream* os) { *os << c.name; }

class DesignedRowsTest : public testing::TestWithParam<RowsCase> {};

TEST_P(DesignedRowsTest, GroupsByCentreAndOrdersByLeft) {
    EXPECT_EQ(platform::DesignedRows(GetParam().places), GetParam().rows);
}

// Rows worked out by hand from the tops, heights and lefts.
INSTANTIATE_TEST_SUITE_P(
    Cases, DesignedRowsTest,
    testing::Values(
        // Label, field, unit four times; the last row is the total-area box, its field and unit.
        RowsCase{"perimeter_group",
                 {{18, 18, 90, kText}, {200, 15, 102, 21}, {308, 18, 48, 13},
                  {18, 45, 96, kText}, {200, 42, 102, 21}, {308, 45, 48, 13},
                  {18, 72, 160, kText}, {200, 69, 102, 21}, {308, 72, 48, 13},
                  {18, 99, 176, 17}, {200, 96, 102, 21}, {308, 100, 48, 13}},
                 {{0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {9, 10, 11}}},
        // The count field is taller than its label and unit (centres 23.5, 25, 24.5); the list's row has
        // no unit; the unit labels sit a pixel lower than their captions.
        RowsCase{"window_group",
                 {{18, 17, 95, kText}, {200, 14, 102, 22}, {308, 18, 48, 13},
                  {18, 44, 50, kText}, {80, 42, 222, 22},
                  {18, 72, 70, kText}, {200, 70, 102, 21}, {308, 73, 48, 13},
                  {18, 99, 70, kText}, {200, 97, 102, 21}, {308, 100, 48, 13},
                  {18, 126, 176, 17}, {200, 124, 102, 21}, {308, 127, 48, 13}},
                 {{0, 1, 2}, {3, 4}, {5, 6, 7}, {8, 9, 10}, {11, 12, 13}}},
        // The 2-pixel line between the price (bottom 170) and the wall thickness (top 184) is a row
        // of its own.
        RowsCase{"block_group_around_the_line",
                 {{18, 152, 30, kText}, {200, 149, 102, 21}, {308, 152, 48, 13}, {18, 176, 284, 2},
                  {18, 187, 80, kText}, {200, 184, 102, 19}, {308, 187, 48, 13}},
                 {{0, 1, 2}, {3}, {4, 5, 6}}},
        // Given link first: the row still reads left to right.
        RowsCase{"button_panel", {{200, 13, 130, kText}, {10, 8, 75, 25}, {95, 8, 75, 25}}, {{1, 2, 0}}},
        // A centre exactly on the row's bottom starts a new row; a pixel higher, it joins.
        RowsCase{"centre_on_the_bottom", {{0, 0, 10, 10}, {20, 5, 10, 10}}, {{0}, {1}}},
        RowsCase{"centre_above_the_bottom", {{20, 4, 10, 10}, {0, 0, 10, 10}}, {{1, 0}}},
        // The row's bottom grows with a taller member: the third (centre 12) is below the first's bottom (10)
        // but above the second's (14).
        RowsCase{"bottom_grows", {{0, 0, 10, 10}, {20, 0, 10, 14}, {40, 8, 10, 8}}, {{0, 1, 2}}},
        // Same left: the earlier control first.
        RowsCase{"same_left", {{5, 0, 10, 10}, {5, 0, 10, 10}}, {{0, 1}}},
        RowsCase{"none", {}, {}}));

TEST(RowsInTabOrder, RowsWithTabStopsTradePlacesOthersKeepTheirs) {
    // The window group: the height field (tab 2) is designed below the width field (tab 3).
    const std::vector<Row> window{{0, 1, 2}, {3, 4}, {5, 6, 7}, {8, 9, 10}, {11, 12, 13}};
    std::vector<int> tabs(14, -1);
    tabs[1] = 0, tabs[4] = 1, tabs[9] = 2, tabs[6] = 3, tabs[11] = 4, tabs[12] = 5;
    EXPECT_EQ(platform::RowsInTabOrder(window, tabs), (std::vector<std::size_t>{0, 1, 3, 2, 4}));

    // Rows 0 and 2 hold no tab stop and stay; rows 1, 3, 4 (keys 3, 1, 2) become 3, 4, 1.
    const std::vector<Row> rows{{0}, {1}, {2}, {3}, {4}};
    EXPECT_EQ(platform::RowsInTabOrder(rows, {-1, 3, -1, 1, 2}), (std::vector<std::size_t>{0, 3, 2, 4, 1}));
    // A row's key is its first tab stop, wherever in the row it is; a short list means no stop.
    EXPECT_EQ(platform::RowsInTabOrder({{0, 1}, {2, 3}}, {-1, 5, 4}), (std::vector<std::size_t>{1, 0}));
    EXPECT_EQ(platform::RowsInTabOrder({}, {}), std::vector<std::size_t>{});
}

}  // namespace
