// The window placement rule on frames of the main window's designed place and size (frame 549, 309,
// 828 x 567 without decoration, 838 x 601 with a typical one) and on screens of common sizes.
#include "platform/placement.h"

#include <gtest/gtest.h>

#include <climits>
#include <tuple>

namespace platform {

// Found by argument lookup: GoogleTest compares and prints the rectangles through these.
bool operator==(const Rect& a, const Rect& b) {
    return std::tie(a.left, a.top, a.width, a.height) == std::tie(b.left, b.top, b.width, b.height);
}

void PrintTo(const Rect& r, std::ostream* os) {
    *os << r.left << "," << r.top << " " << r.width << "x" << r.height;
}

}  // namespace platform

namespace {

struct Case {
    const char* name;
    platform::Rect frame, available, expected;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class FitOnScreenTest : public testing::TestWithParam<Case> {};

TEST_P(FitOnScreenTest, MovesTheLeastOrToTheTopLeft) {
    const Case& c = GetParam();
    EXPECT_EQ(platform::FitOnScreen(c.frame, c.available), c.expected);
}

// Expected places worked out by hand: right edge = left + width, bottom = top + height.
INSTANTIATE_TEST_SUITE_P(
    Cases, FitOnScreenTest,
    testing::Values(
        // 549 + 828 = 1377 <= 1920, 309 + 567 = 876 <= 1080.
        Case{"kept_1920x1080", {549, 309, 828, 567}, {0, 0, 1920, 1080}, {549, 309, 828, 567}},
        Case{"kept_with_frame_and_panel", {549, 309, 838, 601}, {0, 0, 1920, 1040}, {549, 309, 838, 601}},
        // 1366 - 828 = 538, 768 - 567 = 201.
        Case{"moved_1366x768", {549, 309, 828, 567}, {0, 0, 1366, 768}, {538, 201, 828, 567}},
        // 1024 - 828 = 196.
        Case{"moved_1024x768", {549, 309, 828, 567}, {0, 0, 1024, 768}, {196, 201, 828, 567}},
        // A 40-pixel task bar at the bottom: 728 - 601 = 127; 1366 - 838 = 528.
        Case{"moved_with_frame_and_task_bar", {549, 309, 838, 601}, {0, 0, 1366, 728}, {528, 127, 838, 601}},
        // Only the bottom sticks out: the left stays.
        Case{"moved_up_only", {100, 309, 828, 567}, {0, 0, 1366, 768}, {100, 201, 828, 567}},
        // A panel at the top: the available area starts at 32; the window must not go above it.
        Case{"below_top_panel", {549, 10, 828, 567}, {0, 32, 1920, 1048}, {549, 32, 828, 567}},
        Case{"off_left_and_top", {-100, -20, 400, 300}, {0, 0, 1024, 768}, {0, 0, 400, 300}},
        // Exactly as large as the area: only one place fits.
        Case{"exact_fit", {549, 309, 1024, 768}, {0, 0, 1024, 768}, {0, 0, 1024, 768}},
        Case{"touching_edges_kept", {196, 201, 828, 567}, {0, 0, 1024, 768}, {196, 201, 828, 567}},
        // A second screen left of the primary one: 1366 - 828 = 538 to the left of 0 is -828.
        Case{"screen_left_of_primary", {549, 309, 828, 567}, {-1366, 0, 1366, 768}, {-828, 201, 828, 567}},
        Case{"screen_right_of_primary", {549, 309, 828, 567}, {1920, 0, 1366, 768}, {1920, 201, 828, 567}},
        // Too tall, too wide, or both: the top-left corner goes to the area's top-left.
        Case{"too_tall", {549, 309, 828, 567}, {0, 24, 1024, 540}, {0, 24, 828, 567}},
        Case{"too_wide", {549, 309, 828, 567}, {10, 0, 800, 768}, {10, 0, 828, 567}},
        Case{"too_large_800x600", {549, 309, 838, 601}, {0, 0, 800, 600}, {0, 0, 838, 601}},
        // Far from the origin the sums must not overflow.
        Case{"near_int_max",
             {INT_MAX - 100, 0, 400, 300},
             {INT_MAX - 1000, 0, 1000, 768},
             {INT_MAX - 400, 0, 400, 300}}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
