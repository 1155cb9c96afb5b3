// The count field's rules without a toolkit: the Up/Down keys with each modifier, leaving the field
// for each place the focus can go, and what each writes into a field standing in for the toolkit's.
#include "platform/countfield.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::FocusGoneTo;
using platform::KeyModifiers;

// A field whose text is a string; every text the rules write is logged, as the change event would.
class Field : public platform::CountField {
  public:
    explicit Field(std::string start) : text(std::move(start)) {}
    std::string text;
    std::vector<std::string> written;
    int rangeShown = 0;

  protected:
    std::string CountText() const override { return text; }
    void SetCountText(const std::string& t) override {
        text = t;
        written.push_back(t);
    }
    void RangeChanged() override { ++rangeShown; }
};

struct KeyCase {
    const char* name;
    bool up;
    KeyModifiers held;  // {ctrl, shift, alt, meta}
    const char* start;
    bool taken;
    std::vector<std::string> written;
};

void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class ArrowKeyTest : public testing::TestWithParam<KeyCase> {};

TEST_P(ArrowKeyTest, StepsWithCtrlOrShiftButNotAltOrMeta) {
    const KeyCase& c = GetParam();
    Field field(c.start);
    EXPECT_EQ(field.ArrowKey(c.up, c.held), c.taken);
    EXPECT_EQ(field.written, c.written);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ArrowKeyTest,
    testing::Values(KeyCase{"up", true, {}, "5", true, {"6"}},
                    KeyCase{"down", false, {}, "5", true, {"4"}},
                    KeyCase{"ctrl_up", true, {true, false, false, false}, "5", true, {"6"}},
                    KeyCase{"ctrl_down", false, {true, false, false, false}, "5", true, {"4"}},
                    KeyCase{"shift_up", true, {false, true, false, false}, "0", true, {"1"}},
                    KeyCase{"shift_down", false, {false, true, false, false}, "12345", true, {"9999"}},
                    KeyCase{"ctrl_shift_down", false, {true, true, false, false}, "-2", true, {"0"}},
                    KeyCase{"alt_up", true, {false, false, true, false}, "5", false, {}},
                    KeyCase{"alt_down", false, {false, false, true, false}, "abc", false, {}},
                    KeyCase{"meta_up", true, {false, false, false, true}, "5", false, {}},
                    KeyCase{"ctrl_alt_up", true, {true, false, true, false}, "5", false, {}},
                    // An unreadable text is repaired first, then stepped from 0.
                    KeyCase{"ctrl_up_from_text", true, {true, false, false, false}, "abc", true, {"0", "1"}}),
    [](const testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

struct LeaveCase {
    const char* name;
    FocusGoneTo to;
    const char* start;
    std::vector<std::string> written;
};

void PrintTo(const LeaveCase& c, std::ostream* os) { *os << c.name; }

class FocusLostTest : public testing::TestWithParam<LeaveCase> {};

TEST_P(FocusLostTest, CorrectsOnlyWhenTheFocusMovesWithinTheForm) {
    const LeaveCase& c = GetParam();
    Field field(c.start);
    field.FocusLost(c.to);
    EXPECT_EQ(field.written, c.written);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FocusLostTest,
    testing::Values(LeaveCase{"form_negative", FocusGoneTo::kForm, "-2", {"0"}},
                    LeaveCase{"form_too_large", FocusGoneTo::kForm, "12345", {"9999"}},
                    LeaveCase{"form_inside_range_as_typed", FocusGoneTo::kForm, " 07", {}},
                    LeaveCase{"form_unreadable", FocusGoneTo::kForm, "1,5", {"0"}},
                    LeaveCase{"error_box_negative", FocusGoneTo::kOwnWindow, "-2", {}},
                    LeaveCase{"error_box_unreadable", FocusGoneTo::kOwnWindow, "-", {}},
                    LeaveCase{"other_program_too_large", FocusGoneTo::kElsewhere, "12345", {}}),
    [](const testing::TestParamInfo<LeaveCase>& info) { return std::string(info.param.name); });

// The range and the step size apply to the keys and to leaving alike; the backend hears of each
// change of the range.
TEST(CountFieldRange, StepsAndCorrectionsFollowTheSettings) {
    Field field("0");
    field.SetMinValue(10);
    field.SetMaxValue(20);
    field.SetIncrement(4);
    EXPECT_EQ(field.rangeShown, 2);
    for (int i = 0; i < 4; ++i) field.ArrowKey(true, {});
    EXPECT_EQ(field.written, (std::vector<std::string>{"10", "14", "18", "20"}));
    field.text = "3";
    field.FocusLost(FocusGoneTo::kForm);
    EXPECT_EQ(field.text, "10");
    EXPECT_EQ(field.Value(), 10);
}

// Reading never clamps and writes only to repair a text that is no count.
TEST(CountFieldValue, RepairsOnlyAnUnreadableText) {
    Field negative("-2");
    EXPECT_EQ(negative.Value(), -2);
    EXPECT_TRUE(negative.written.empty());
    Field empty("");
    EXPECT_EQ(empty.Value(), 0);
    EXPECT_EQ(empty.written, (std::vector<std::string>{"0"}));
}

}  // namespace
