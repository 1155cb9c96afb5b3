// Scaling the form's designed lengths to a screen's dpi: the form's own figures at the common scales and
// an odd one, rounding as the system's dialog scaling does, and no drift when the scale comes back.
#include <gtest/gtest.h>

#include "platform/dpi.h"

namespace {

using platform::ScaleForDpi;

// The designed value, then at 96, 120, 144, 192 and 110 dpi, worked out by hand: value * dpi / 96,
// halves away from zero.
struct Row {
    const char* what;
    int designed, at96, at120, at144, at192, at110;
};

// clang-format off
constexpr Row kRows[] = {
    {"client width",          828,  828, 1035, 1242, 1656,  949},  // 948.75
    {"client height",         567,  567,  709,  851, 1134,  650},  // 708.75, 850.5, 649.69
    {"designed left",         549,  549,  686,  824, 1098,  629},  // 686.25, 823.5, 629.06
    {"designed top",          309,  309,  386,  464,  618,  354},  // 386.25, 463.5, 354.06
    {"collapsed band",         42,   42,   53,   63,   84,   48},  // 52.5 up, 48.13
    {"gables band",           125,  125,  156,  188,  250,  143},  // 156.25, 187.5, 143.23
    {"windows band",          152,  152,  190,  228,  304,  174},  // 174.17
    {"left panel",            389,  389,  486,  584,  778,  446},  // 486.25, 583.5, 445.73
    {"band width",            379,  379,  474,  569,  758,  434},  // 473.75, 568.5, 434.27
    {"window font",           -11,  -11,  -14,  -17,  -22,  -13},  // -13.75, -16.5 (away from 0), -12.6
    {"report font",           -16,  -16,  -20,  -24,  -32,  -18},  // -18.33
    {"list row",               13,   13,   16,   20,   26,   15},  // 16.25, 19.5, 14.9
    {"window list row",        16,   16,   20,   24,   32,   18},  // 18.33
    {"up-down width",          16,   16,   20,   24,   32,   18},
    {"closed list",            19,   19,   24,   29,   38,   22},  // 23.75, 28.5, 21.77
    {"edit height",            21,   21,   26,   32,   42,   24},  // 26.25, 31.5, 24.06
    {"nothing",                 0,    0,    0,    0,    0,    0},
    {"one pixel",               1,    1,    1,    2,    2,    1},  // 1.25, 1.5
    {"two pixels up",          -2,   -2,   -3,   -3,   -4,   -2},  // -2.5 away from 0, -2.29
};
// clang-format on

TEST(ScaleForDpi, FormFiguresAtEachScale) {
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(ScaleForDpi(row.designed, 96), row.at96);
        EXPECT_EQ(ScaleForDpi(row.designed, 120), row.at120);
        EXPECT_EQ(ScaleForDpi(row.designed, 144), row.at144);
        EXPECT_EQ(ScaleForDpi(row.designed, 192), row.at192);
        EXPECT_EQ(ScaleForDpi(row.designed, 110), row.at110);
    }
}

TEST(ScaleForDpi, BoundsScaleEachEdgeAlone) {
    const platform::DesignedBounds combo{200, 234, 102, 19};
    const platform::DesignedBounds at144 = ScaleForDpi(combo, 144);
    EXPECT_EQ(at144.left, 300);
    EXPECT_EQ(at144.top, 351);
    EXPECT_EQ(at144.width, 153);
    EXPECT_EQ(at144.height, 29);  // 28.5
}

// A client area the user resized, read back in designed units for the layout.
TEST(UnscaleForDpi, ScreenPixelsBackToDesignedUnits) {
    EXPECT_EQ(platform::UnscaleForDpi(1035, 120), 828);
    EXPECT_EQ(platform::UnscaleForDpi(709, 120), 567);  // 567.2
    EXPECT_EQ(platform::UnscaleForDpi(851, 144), 567);  // 567.33
    EXPECT_EQ(platform::UnscaleForDpi(53, 120), 42);    // 42.4
    EXPECT_EQ(platform::UnscaleForDpi(-17, 144), -11);  // -11.33
    EXPECT_EQ(platform::UnscaleForDpi(640, 96), 640);
}

TEST(MulDivRounded, HalvesAwayFromZeroWhateverTheSigns) {
    EXPECT_EQ(platform::MulDivRounded(5, 1, 2), 3);
    EXPECT_EQ(platform::MulDivRounded(-5, 1, 2), -3);
    EXPECT_EQ(platform::MulDivRounded(5, -1, 2), -3);
    EXPECT_EQ(platform::MulDivRounded(5, 1, -2), -3);
    EXPECT_EQ(platform::MulDivRounded(-5, -1, -2), -3);
    EXPECT_EQ(platform::MulDivRounded(7, 1, 3), 2);    // 2.33
    EXPECT_EQ(platform::MulDivRounded(-8, 1, 3), -3);  // -2.67
    // No overflow in the product: 2^30 * 192 / 96.
    EXPECT_EQ(platform::MulDivRounded(1 << 29, 192, 96), 1 << 30);
}

}  // namespace
