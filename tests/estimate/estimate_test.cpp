// The estimate run: the worked examples line by line, the quantities of the start-up inputs, and what
// a failing step leaves in the report.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "estimate/estimate.h"
#include "platform/exception.h"
#include "numeric/formatsettings.h"

namespace {

using estimate::EstimateInputs;
using estimate::LinesSink;
using estimate::RunEstimate;
using Lines = std::vector<std::string>;

// Inputs behind kWorkedReport; the total-area test starts from the same set and changes four
// fields. The texts mix decimal comma and point, so a single run has to read both: a window is 1,2
// x 1.5 = 1.8 m2, the door 2.1 x 0,9 = 1.89 m2. Fields not set here keep their start-up values,
// among them the 0.6 x 0.2 x 0.3 m block, so changing those defaults changes the expected report
// too.
EstimateInputs WorkedExample() {
    EstimateInputs in;
    in.BuildingLength = "10";
    in.BuildingWidth = "8";
    in.CornerHeight = "3";
    // A gable counts as a triangle: 8 x 3 / 2 = 12 m2, and 24 m2 for the two.
    in.FrontCount = 2;
    in.FrontWidth = "8";
    in.FrontLong = "3";
    in.WindowCount = 4;
    in.WindowHeight = "1,2";
    in.WindowWidth = "1.5";
    in.DoorCount = 1;
    in.DoorHeight = "2.1";
    in.DoorWidth = "0,9";
    in.BrickWeight = "15,6";
    in.BrickPrice = "120";
    // Thickness 1 means two block layers of 200 mm with one 10 mm joint between them, the 410 mm
    // of the report.
    in.WallThickness = "1";
    in.SolutionThickness = "10";
    // The index is zero-based, so 2 lays mesh in every third course: 36 x 3 / 0.31 / 3 = 116.13 m.
    in.MasonrymeshIndex = 2;
    return in;
}

// All 39 lines of the longest report, blank separators included; other tests address lines by
// position, so an added or moved line shifts their indexes. Net area is 108 + 24 - 7.2 - 1.89 =
// 122.91 m2, and 122.91 / 0.189 x 2 = 1300.6 gives 1301 blocks. Later lines use that rounded count
// (1301 x 15.6 = 20295.6 kg), while mortar weight comes from the unrounded volume: 0.0027 x 1301 =
// 3.5127 m3, times 1900 = 6674.13 kg.
const Lines kWorkedReport = {
    "Периметр ограждающих конструкций: 36 м",
    "Площадь стен: 108 м2",
    "",
    "Фронтоны: 2 шт",
    "Площадь фронтона: 12 м2",
    "Общая площадь фронтонов: 24 м2",
    "",
    "Окна: 4 шт",
    "Площадь окна: 1.8 м2",
    "Общая площадь окон: 7.2 м2",
    "",
    "Двери: 1 шт",
    "Площадь двери: 1.89 м2",
    "Общая площадь дверей: 1.89 м2",
    "",
    "Общая площадь стен: 122.91 м2",
    "",
    "Размер блока: 0.6х0.2х0.3 м",
    "Толщина стен: 1 бл.",
    "Толщина раствора в кладке: 0.01 м",
    "",
    "Общее количество блоков: 1301 шт",
    "Общий вес блоков: 20295.6 кг",
    "Общий объем блоков: 46.836 м3",
    "Количество блоков в 1 м3: 28 шт",
    "Вес 1 м3 блоков: 436.8 кг",
    "Общая цена блоков: 156120 р",
    "",
    "Общее количество раствора: 3.513 м3",
    "Общий вес раствора: 6674.13 кг",
    "",
    "Общий вес: 26969.73 кг",
    "",
    "Толщина стены: 410 мм",
    "Количество рядов с учетом швов: 10 шт",
    "Количество кладочной сетки: 116.13 м",
    "Оптимальная высота стен: 3000 мм",
    "Нагрузка на фундамент от стен: 0.183 кг/см2",
    "",
};

// Runs with a fresh sink and returns only the text. Exceptions pass through, so tests of failing
// runs hold their own sink to see the lines written before the throw.
Lines Report(const EstimateInputs& in) {
    LinesSink sink;
    RunEstimate(in, sink);
    return sink.lines;
}

TEST(Estimate, WorkedExampleLineByLine) { EXPECT_EQ(Report(WorkedExample()), kWorkedReport); }

// A typed total replaces the area worked out from length, width and height. With no perimeter or
// height to go by, the quantities that depend on them are reported as 0 and the run still
// completes.
TEST(Estimate, WorkedExampleInTotalAreaMode) {
    EstimateInputs in = WorkedExample();
    in.SChecked = true;
    in.TotalWallArea = "120";
    in.WindowSChecked = true;
    in.WindowS = "9,5";
    // The expected lines are edited in place, and the order matters: the erase drops the windows'
    // count and single-area lines, after which index 7 is the windows' total.
    Lines expected = kWorkedReport;
    expected[0] = "Периметр ограждающих конструкций: 0 м";
    expected[1] = "Площадь стен: 0 м2";
    // The windows group shrinks to its total and a blank line.
    expected.erase(expected.begin() + 7, expected.begin() + 9);
    expected[7] = "Общая площадь окон: 9.5 м2";
    const Lines got = Report(in);
    // Two lines fewer than the full 39. The assertion stops the test before the fixed indexes
    // below could read past the end.
    ASSERT_EQ(got.size(), 37u);
    EXPECT_EQ(Lines(got.begin(), got.begin() + 13), Lines(expected.begin(), expected.begin() + 13));
    // 120 - 9.5 - 1.89 = 108.61 m2.
    EXPECT_EQ(got[13], "Общая площадь стен: 108.61 м2");  // the gables' 24 are not added
    // 108.61 / 0.189 x 2 = 1149.3, rounded to 1149.
    EXPECT_EQ(got[19], "Общее количество блоков: 1149 шт");
    EXPECT_EQ(got[32], "Количество рядов с учетом швов: 0 шт");
    EXPECT_EQ(got[33], "Количество кладочной сетки: 0 м");
    EXPECT_EQ(got[34], "Оптимальная высота стен: 0 мм");
    EXPECT_EQ(got[35], "Нагрузка на фундамент от стен: 0 кг/см2");
}

// Checks the returned numbers rather than their text, which shows what is rounded where:
// BlockCount is already whole, while CourseCount stays 9.677 although the report prints 10.
TEST(Estimate, StartupInputsGiveTheKnownQuantities) {
    LinesSink sink;
    const auto r = RunEstimate(EstimateInputs{}, sink);
    EXPECT_EQ(r.Perimeter, 30);
    EXPECT_EQ(r.WallArea, 90);
    EXPECT_EQ(r.NetWallArea, 90);
    EXPECT_DOUBLE_EQ(r.BlockFace, 0.189);
    // 90 / 0.189 = 476.19; weight, volume and mortar below are multiples of the rounded 476.
    EXPECT_EQ(r.BlockCount, 476);
    EXPECT_DOUBLE_EQ(r.BlocksWeight, 5569.2);
    EXPECT_DOUBLE_EQ(r.BlocksVolume, 17.136);
    EXPECT_EQ(r.BlocksPerCubicMetre, 28);
    // Built on the rounded 28 blocks: 28 x 11.7 = 327.6, not 11.7 / 0.036 = 325.
    EXPECT_DOUBLE_EQ(r.CubicMetreWeight, 327.6);
    EXPECT_DOUBLE_EQ(r.MortarPerBlock, 0.0018);
    EXPECT_DOUBLE_EQ(r.MortarVolume, 0.8568);
    EXPECT_DOUBLE_EQ(r.MortarWeight, 1627.92);
    EXPECT_DOUBLE_EQ(r.TotalWeight, 7197.12);
    EXPECT_DOUBLE_EQ(r.WallThicknessMm, 200);
    EXPECT_NEAR(r.CourseCount, 9.67741935483871, 1e-12);
    EXPECT_DOUBLE_EQ(r.OptimalWallHeightMm, 3000);
    // 30 x 9.677 / 6, so the start-up list item is the sixth, mesh in every sixth course.
    EXPECT_NEAR(r.MeshLength, 48.3870967741935, 1e-12);
    // 7197.12 kg over 200 mm x 30 m; the further factor 10 turns mm times m into cm2: 7197.12 /
    // 60000.
    EXPECT_DOUBLE_EQ(r.FoundationLoad, 0.119952);
    EXPECT_EQ(sink.lines.size(), 27u);
    EXPECT_EQ(sink.lines[3], "Общая площадь стен: 90 м2");  // follows the walls' blank line directly
}

// One sink serves three runs. The second count is 33 and not 60 because a run clears the sink
// before it writes.
TEST(Estimate, SectionsFollowTheirCountsAndTicks) {
    EstimateInputs in;
    in.FrontSChecked = in.WindowSChecked = in.DoorSChecked = true;
    in.FrontS = in.WindowS = in.DoorS = "5";
    // Counts of 0 (or below) write nothing and add nothing, whatever the tick and total say.
    in.FrontCount = 0;
    in.WindowCount = -3;
    in.DoorCount = 0;
    LinesSink sink;
    auto r = RunEstimate(in, sink);
    EXPECT_EQ(sink.lines.size(), 27u);
    EXPECT_EQ(r.GablesTotalArea, 0);
    EXPECT_EQ(r.NetWallArea, 90);
    // Ticked with a count: the typed total, 2 lines each; the one-opening sizes are not used.
    in.FrontCount = in.WindowCount = in.DoorCount = 1;
    in.WindowHeight = "7";
    r = RunEstimate(in, sink);
    // The 27 lines of a report without optional groups, plus a total and a blank line for each of
    // the three.
    EXPECT_EQ(sink.lines.size(), 33u);
    EXPECT_EQ(sink.lines[3], "Общая площадь фронтонов: 5 м2");
    // Gables add to the wall area, windows and doors take away from it.
    EXPECT_EQ(r.NetWallArea, 90 + 5 - 5 - 5);
    // A wall thickness of "1" doubles the layers and adds one joint.
    in = EstimateInputs{};
    in.WallThickness = "1";
    r = RunEstimate(in, sink);
    EXPECT_DOUBLE_EQ(r.WallThicknessMm, 410);
    EXPECT_EQ(r.BlockCount, 952);  // 2 x 476.19 rounded
}

// The item index plus one divides the length, so item 0 is the undivided perimeter times courses.
// The unrounded course count is used: 30 x 9.677, not 30 x 10.
TEST(Estimate, MeshDivisorFollowsTheList) {
    EstimateInputs in;
    in.MasonrymeshIndex = 0;
    LinesSink sink;
    const auto every = RunEstimate(in, sink);
    EXPECT_DOUBLE_EQ(every.MeshLength, every.Perimeter * every.CourseCount);
    in.MasonrymeshIndex = 1;
    EXPECT_DOUBLE_EQ(RunEstimate(in, sink).MeshLength, every.MeshLength / 2);
}

// The start-up building (perimeter 30 m, height 3 m, net area 90 m2) and block (0.6 x 0.2 x 0.3 m,
// 11.7 kg) under every wall thickness t and three joints j. Worked by hand from the formulas:
//   face = 0.18 + (0.6j + 0.3j)                    j = 0.002: 0.1818   0.007: 0.1863   0.02: 0.198
//   mortar per block = 0.12j + 0.06j + (2t-1)/(2t) * 0.18j
//     j = 0.002: 0.00036, 0.00054, 0.0006, 0.00063, 0.000648 for t = 0.5, 1, 1.5, 2, 2.5
//     j = 0.007: 0.00126, 0.00189, 0.0021, 0.002205, 0.002268
//     j = 0.02:  0.0036,  0.0054,  0.006,  0.0063,   0.00648
//   blocks = round(90 / face * 2t)     e.g. 90 / 0.1863 * 5 = 2415.46 -> 2415
//   mortar = mortar per block * blocks, its weight 1900 times that; total = 11.7 * blocks + mortar weight
//   wall mm = (2t-1) * j * 1000 + 2t * 200; courses = 3 / (0.3 + j); load = total / (wall mm * 30 * 10)
//   e.g. t = 1.5, j = 0.02: 1364 blocks, 0.006 * 1364 = 8.184 m3, 15549.6 kg, 15958.8 + 15549.6 =
//   31508.4 kg, 40 + 600 = 640 mm, 3 / 0.32 = 9.375 courses, 31508.4 / 192000 = 0.164106 kg/cm2.
struct WallCase {
    const char* thickness;  // as the list shows it; the report writes a point
    const char* joint;
    const char* jointMetres;
    const char* blocks;
    const char* mortar;
    const char* mortarWeight;
    const char* total;
    const char* wallMm;
    const char* courses;
    const char* load;
};

// Only thickness and joint vary, so the other inputs stay at their start-up values. At thickness
// 0,5 the factor 2t - 1 is 0: no joint lies inside the wall and it stays 200 mm whatever the
// joint.
TEST(Estimate, EveryWallThicknessWithSeveralJoints) {
    // Expected values are the printed texts, rounded for display only. In the first row the mortar
    // is 0.00036 x 495 = 0.1782 m3, shown as 0.178, yet its weight is 0.1782 x 1900 = 338.58 kg.
    const WallCase cases[] = {
        {"0,5", "2", "0.002", "495", "0.178", "338.58", "6130.08", "200", "10", "0.102"},
        {"0,5", "7", "0.007", "483", "0.609", "1156.302", "6807.402", "200", "10", "0.113"},
        {"0,5", "20", "0.02", "455", "1.638", "3112.2", "8435.7", "200", "9", "0.141"},
        {"1", "2", "0.002", "990", "0.535", "1015.74", "12598.74", "402", "10", "0.104"},
        {"1", "7", "0.007", "966", "1.826", "3468.906", "14771.106", "407", "10", "0.121"},
        {"1", "20", "0.02", "909", "4.909", "9326.34", "19961.64", "420", "9", "0.158"},
        {"1,5", "2", "0.002", "1485", "0.891", "1692.9", "19067.4", "604", "10", "0.105"},
        {"1,5", "7", "0.007", "1449", "3.043", "5781.51", "22734.81", "614", "10", "0.123"},
        {"1,5", "20", "0.02", "1364", "8.184", "15549.6", "31508.4", "640", "9", "0.164"},
        {"2", "2", "0.002", "1980", "1.247", "2370.06", "25536.06", "806", "10", "0.106"},
        {"2", "7", "0.007", "1932", "4.26", "8094.114", "30698.514", "821", "10", "0.125"},
        {"2", "20", "0.02", "1818", "11.453", "21761.46", "43032.06", "860", "9", "0.167"},
        {"2,5", "2", "0.002", "2475", "1.604", "3047.22", "32004.72", "1008", "10", "0.106"},
        {"2,5", "7", "0.007", "2415", "5.477", "10406.718", "38662.218", "1028", "10", "0.125"},
        {"2,5", "20", "0.02", "2273", "14.729", "27985.176", "54579.276", "1080", "9", "0.168"},
    };
    for (const auto& c : cases) {
        EstimateInputs in;
        in.WallThickness = c.thickness;
        in.SolutionThickness = c.joint;
        const Lines got = Report(in);
        ASSERT_EQ(got.size(), 27u) << c.thickness << " / " << c.joint;
        // The input keeps its comma, while the report line is expected with a point.
        std::string shown = c.thickness;
        std::replace(shown.begin(), shown.end(), ',', '.');
        const Lines expected = {
            "Толщина стен: " + shown + " бл.",
            std::string("Толщина раствора в кладке: ") + c.jointMetres + " м",
            std::string("Общее количество блоков: ") + c.blocks + " шт",
            std::string("Общее количество раствора: ") + c.mortar + " м3",
            std::string("Общий вес раствора: ") + c.mortarWeight + " кг",
            std::string("Общий вес: ") + c.total + " кг",
            std::string("Толщина стены: ") + c.wallMm + " мм",
            std::string("Количество рядов с учетом швов: ") + c.courses + " шт",
            std::string("Нагрузка на фундамент от стен: ") + c.load + " кг/см2",
        };
        // Positions in the 27-line report, in the same order as the expected list; the size
        // assertion above keeps them in range.
        EXPECT_EQ((Lines{got[6], got[7], got[9], got[16], got[17], got[19], got[21], got[22], got[25]}),
                  expected)
            << "wall " << c.thickness << ", joint " << c.joint;
    }
}

// Perimeter 30 m times 3 / 0.31 = 9.67741935 courses is 290.3225806 m of mesh for every course; the
// list's item i lays it every (i + 1)th course.
TEST(Estimate, MeshLengthForEveryListItem) {
    const char* const expected[] = {"290.32", "145.16", "96.77", "72.58", "58.06", "48.39"};
    for (int item = 0; item < 6; ++item) {
        EstimateInputs in;
        in.MasonrymeshIndex = item;
        const Lines got = Report(in);
        ASSERT_EQ(got.size(), 27u);
        // The length is cut to two decimals after the division: 290.3225806 / 3 = 96.774 prints as
        // 96.77.
        EXPECT_EQ(got[23], std::string("Количество кладочной сетки: ") + expected[item] + " м")
            << "item " << item;
        EXPECT_EQ(got[22], "Количество рядов с учетом швов: 10 шт");
        EXPECT_EQ(got[24], "Оптимальная высота стен: 3000 мм");
    }
}

// Sizes are converted from millimetres and printed without rounding to two decimals, so 250,5
// becomes 0.2505. Width takes no part in the block face, which is why the count is still 476.
TEST(Estimate, BlockSizesShowAllTheirDigitsInMetres) {
    EstimateInputs in;
    in.BrickWidth = "250,5";
    in.BrickPrice = "4.2e12";
    const Lines got = Report(in);
    // The letter between the sizes is the Cyrillic one, as in the report; a Latin x would not
    // compare equal.
    EXPECT_EQ(got[5], "Размер блока: 0.6х0.2505х0.3 м");
    EXPECT_EQ(got[14], "Общая цена блоков: 1.9992E15 р");  // 476 blocks at 4.2e12
}

// One way to make a run fail, applied to the start-up inputs. The line count left behind shows
// which stage failed.
struct FailureCase {
    const char* what;
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    void (*change)(EstimateInputs&);
    const char* message;
    std::size_t linesLeft;  // report lines after the failure; npos: the previous report untouched
};

// Kept apart from 0, which means the old report was cleared but the first new line failed.
constexpr std::size_t kUntouched = static_cast<std::size_t>(-1);
const char* const kInvalid = "Invalid floating point operation";
const char* const kZero = "Floating point division by zero";
const char* const kOverflow = "Floating point overflow";

// Perimeter and wall area are computed before the sink is cleared, so an overflow there keeps the
// old report. A group's area is computed before its count line is written: a gable overflow leaves
// 3 lines, whereas a window area that only fails to round leaves 4. The whole block stage is
// computed before its first line, hence 5 for its divisions.
TEST(Estimate, AFailingStepLeavesTheLinesBeforeIt) {
    const FailureCase cases[] = {
        {"perimeter beyond doubles", [](EstimateInputs& in) { in.BuildingLength = in.BuildingWidth = "1e308"; },
         kOverflow, kUntouched},
        {"wall area beyond doubles", [](EstimateInputs& in) { in.CornerHeight = "1e308"; }, kOverflow, kUntouched},
        {"perimeter too large to round", [](EstimateInputs& in) { in.BuildingLength = "1e17"; }, kInvalid, 0},
        {"wall area too large to round", [](EstimateInputs& in) { in.BuildingLength = "1e16"; in.CornerHeight = "10"; },
         kInvalid, 1},
        {"NaN length", [](EstimateInputs& in) { in.BuildingLength = "+NAN"; }, kInvalid, 0},
        {"gable beyond doubles",
         [](EstimateInputs& in) { in.FrontCount = 1; in.FrontWidth = in.FrontLong = "1e308"; }, kOverflow, 3},
        {"window area too large to round",
         [](EstimateInputs& in) { in.WindowCount = 1; in.WindowWidth = "1e10"; in.WindowHeight = "1e10"; },
         kInvalid, 4},
        {"infinite window total", [](EstimateInputs& in) {
             // 1e400 is read as an infinity without failing; the error comes when the total is
             // rounded for its line. A ticked group has no count line, so 3 lines remain.
             in.WindowCount = 1; in.WindowSChecked = true; in.WindowS = "1e400"; },
         kInvalid, 3},
        {"infinite size times 0", [](EstimateInputs& in) { in.DoorCount = 1; in.DoorHeight = "-INF"; },
         kInvalid, 3},
        {"block face 0", [](EstimateInputs& in) { in.BrickLong = in.BrickHeight = "0"; }, kZero, 5},
        {"block face 0 and no area",
         [](EstimateInputs& in) { in.BrickLong = in.BrickHeight = "0"; in.BuildingLength = in.BuildingWidth = "0"; },
         kInvalid, 5},
        {"block count too large", [](EstimateInputs& in) { in.BrickLong = in.BrickHeight = "1e-300"; }, kInvalid, 5},
        {"block width 0", [](EstimateInputs& in) { in.BrickWidth = "0"; }, kZero, 5},
        {"course height 0", [](EstimateInputs& in) { in.BrickHeight = "-2"; in.SolutionThickness = "2"; }, kZero, 5},
        {"no perimeter", [](EstimateInputs& in) { in.BuildingLength = in.BuildingWidth = "0"; }, kInvalid, 5},
        {"price too large to round", [](EstimateInputs& in) { in.BrickPrice = "1e20"; }, kInvalid, 14},
        {"infinite weight", [](EstimateInputs& in) { in.BrickWeight = "+INF"; }, kInvalid, 10},
    };
    for (const auto& c : cases) {
        EstimateInputs in;
        c.change(in);
        LinesSink sink;
        // A marker line distinguishes an untouched sink from one that was cleared and refilled.
        sink.lines = {"previous report"};
        try {
            RunEstimate(in, sink);
            ADD_FAILURE() << c.what << ": the run did not fail";
        } catch (const platform::Exception& e) {
            EXPECT_EQ(e.Message, c.message) << c.what;
        }
        if (c.linesLeft == kUntouched) {
            EXPECT_EQ(sink.lines, Lines{"previous report"}) << c.what;
        } else {
            EXPECT_EQ(sink.lines.size(), c.linesLeft) << c.what;
        }
    }
}

// The exact lines behind the count of 5. With no walls the total weight and the perimeter are both
// 0, and the load becomes 0 / 0, an invalid operation rather than a division by zero.
TEST(Estimate, BlockStageFailureEndsAfterTheNetAreaBlankLine) {
    EstimateInputs in;
    in.BuildingLength = in.BuildingWidth = "0";
    LinesSink sink;
    EXPECT_THROW(RunEstimate(in, sink), platform::EInvalidOp);
    EXPECT_EQ(sink.lines, (Lines{"Периметр ограждающих конструкций: 0 м", "Площадь стен: 0 м2", "",
                                 "Общая площадь стен: 0 м2", ""}));
}

TEST(Estimate, DecimalSeparatorIsPointDuringTheRunAndRestoredAfter) {
    // Records the global separator at each appended line. Clear does nothing, so the record runs
    // on across both runs.
    struct Probe : estimate::ReportSink {
        void Clear() override {}
        void Append(std::string_view) override { seen += numeric::DecimalSeparator; }
        std::string seen;
    } probe;
    // Starts from a comma, so both the switch to a point and the way back are visible.
    numeric::DecimalSeparator = ',';
    EstimateInputs failing;
    failing.BrickWidth = "0";
    EXPECT_THROW(RunEstimate(failing, probe), platform::EZeroDivide);
    // The separator has to come back when the run leaves by an exception too.
    EXPECT_EQ(numeric::DecimalSeparator, ',');
    RunEstimate(EstimateInputs{}, probe);
    EXPECT_EQ(numeric::DecimalSeparator, ',');
    // 5 lines from the run that fails in the block stage and 27 from the complete one, each
    // written while the separator was a point.
    EXPECT_EQ(probe.seen, std::string(5 + 27, '.'));
}

}  // namespace
