// Enter in a form: which button it presses, if any, for each kind of focus.
#include "platform/enterkey.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using platform::EnterAction;

// One row of the rule's table: the state when Enter arrives and the action OnEnter must choose for
// it. The name becomes the test's suffix, so it must be unique and made of letters, digits and
// underscores.
struct Case {
    const char* name;
    platform::EnterKey key;
    EnterAction action;
};

// GoogleTest finds this by argument type and prints the name instead of the struct's raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class EnterKeyTest : public testing::TestWithParam<Case> {};

TEST_P(EnterKeyTest, PressesTheDefaultUnlessTheFocusKeepsIt) {
    // A modified Enter presses nothing: a focused button drops it, other focus passes it on. The
    // state of the default button matters only for a plain Enter when the focus is neither a
    // button nor keeps the key.
    EXPECT_EQ(platform::OnEnter(GetParam().key), GetParam().action);
}

// Fields: {modified, focusedKeepsEnter, focusedIsButton, defaultEnabled}.
INSTANTIATE_TEST_SUITE_P(
    Cases, EnterKeyTest,
    testing::Values(
        Case{"edit_presses_default", {false, false, false, true}, EnterAction::kPressDefault},
        Case{"disabled_default_not_pressed", {false, false, false, false}, EnterAction::kPassOn},
        Case{"count_field_keeps_it", {false, true, false, true}, EnterAction::kPassOn},
        Case{"focused_button_pressed", {false, false, true, true}, EnterAction::kPressFocused},
        Case{"focused_button_without_default", {false, false, true, false}, EnterAction::kPressFocused},
        Case{"shift_enter_in_edit", {true, false, false, true}, EnterAction::kPassOn},
        Case{"modified_enter_on_button_dropped", {true, false, true, true}, EnterAction::kDrop},
        Case{"modified_enter_on_button_without_default", {true, false, true, false}, EnterAction::kDrop},
        Case{"modified_enter_in_count_field", {true, true, false, true}, EnterAction::kPassOn}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// The button the rule names, of the two the backend offers.
TEST(PressedByEnter, NamesTheButtonTheRulePresses) {
    int focused = 0, byDefault = 0;  // stand-ins for the two buttons
    EXPECT_EQ(platform::PressedByEnter({false, false, true, true}, &focused, &byDefault), &focused);
    // The cast gives the null the same pointer type as &byDefault.
    EXPECT_EQ(platform::PressedByEnter({false, false, false, true}, static_cast<int*>(nullptr), &byDefault),
              &byDefault);
    EXPECT_EQ(platform::PressedByEnter({false, true, false, true}, static_cast<int*>(nullptr), &byDefault),
              nullptr);
    // Null here comes from kDrop, but from kPassOn in the check before, so the returned pointer
    // alone cannot tell the two apart.
    EXPECT_EQ(platform::PressedByEnter({true, false, true, true}, &focused, &byDefault), nullptr);
}

}  // namespace
