// The wheel rule on sequences of deltas: a wheel's notches of 120, a touchpad's small steps, turns.
#include "platform/wheel.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Case {
    const char* name;
    int linesPerNotch;
    std::vector<int> deltas;
    std::vector<int> lines;  // what each message scrolls, worked out by hand
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class WheelLinesTest : public testing::TestWithParam<Case> {};

TEST_P(WheelLinesTest, ScrollsTheWholeLinesAndKeepsTheRest) {
    const Case& c = GetParam();
    platform::WheelLines wheel;
    std::vector<int> lines;
    for (int delta : c.deltas) lines.push_back(wheel.Add(delta, c.linesPerNotch));
    EXPECT_EQ(lines, c.lines);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WheelLinesTest,
    testing::Values(
        // One line a notch: whole notches.
        Case{"notch", 1, {120}, {1}}, Case{"two_notches_at_once", 1, {240}, {2}},
        Case{"notch_back", 1, {120, -120}, {1, -1}},
        // 40 + 40 + 40 = 120: the third completes the notch.
        Case{"three_thirds", 1, {40, 40, 40}, {0, 0, 1}},
        Case{"three_thirds_back", 1, {-40, -40, -40}, {0, 0, -1}},
        // 100 leaves 100, + 100 = 200: one, 80 left; + 40 = 120: one more.
        Case{"rest_carried_past_a_notch", 1, {100, 100, 40}, {0, 1, 1}},
        // The 80 away is dropped at the turn: -40, -80, -120.
        Case{"turn_drops_the_rest", 1, {80, -40, -40, -40}, {0, 0, 0, -1}},
        // 80; turn: -40; turn: 80 again, never a whole notch either way.
        Case{"turns_both_ways", 1, {80, -40, 80}, {0, 0, 0}},
        // A delta of 0 turns nothing: 80 + 0 + 40.
        Case{"zero_keeps_the_rest", 1, {80, 0, 40}, {0, 0, 1}},
        // Three lines a notch (the system's default): a notch is three lines, 40 is one.
        Case{"notch_three_lines", 3, {120}, {3}}, Case{"third_is_a_line", 3, {40, -40}, {1, -1}},
        // 50 * 3 = 150: one line, 30 left; 30 + 150 = 180: one line, 60 left; 60 + 60 = 120: one.
        Case{"touchpad_three_lines", 3, {50, 50, 20}, {1, 1, 1}},
        Case{"touchpad_three_lines_back", 3, {-50, -50, -20}, {-1, -1, -1}},
        // 7 lines a notch: 120 / 7 is no whole delta; 17 * 7 = 119 is no line yet, one more makes it.
        Case{"rest_exact_at_seven_lines", 7, {17, 1}, {0, 1}},
        // No lines a notch: nothing scrolls, however far the wheel turns.
        Case{"no_lines", 0, {120, 240}, {0, 0}}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
