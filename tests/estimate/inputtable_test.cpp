// The inputs' table's count rule: a count field's text as leaving the field leaves it, which the
// address link writes and opens with.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "estimate/inputtable.h"

namespace {

TEST(CountAsLeft, OutsideTheRangeTheNearerLimitElseTheTextAsTyped) {
    const struct {
        std::string_view typed;
        std::string_view left;
    } cases[] = {
        {"12345", "9999"},        {"10000", "9999"},       {"2147483647", "9999"}, {"0009999", "0009999"},
        {"9999", "9999"},         {"-2", "0"},             {"-1", "0"},            {"-2147483648", "0"},
        {"-0", "-0"},             {"03", "03"},            {"+3", "+3"},           {" 3", " 3"},
        {"  +12345", "9999"},     {" -7", "0"},            {"0", "0"},
        // No count: left for the field's own reading, which makes it "0".
        {"", ""},                 {"abc", "abc"},          {"2147483648", "2147483648"}, {"3 ", "3 "},
    };
    for (const auto& c : cases) EXPECT_EQ(estimate::CountAsLeft(c.typed), c.left) << '"' << c.typed << '"';
}

}  // namespace
