// The three number rules against their tables and the edges around their thresholds.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <locale>
#include <stdexcept>
#include <string>
#include <string_view>

#include "estimate/numbers.h"
#include "platform/exception.h"

namespace {

using estimate::FormatNumber;
using estimate::ReadDecimal;
using estimate::RoundHalfAway;

// Expected result where a text is too large for a double; the reader returns an infinity and does
// not throw.
constexpr double kInf = std::numeric_limits<double>::infinity();

struct ReadCase {
    const char* text;
    double expected;
};

// Reading never rejects a text: it takes the longest number at the start, after leading white
// space, and gives 0 when there is none. Only the first separator counts, so "1,234.5" is 1.234,
// and an exponent without digits is dropped, so "2e+" is 2. Infinity needs a sign and capitals.
TEST(ReadDecimal, ReadsCommaOrPointAndStopsAtTheFirstMisfit) {
    // The byte escapes are separate literals because a hex escape would otherwise take in the
    // digits that follow it.
    const ReadCase cases[] = {
        {"", 0},
        {" 3,5", 3.5},
        {"3.5", 3.5},
        {"3,5,1", 3.5},
        {"12abc", 12},
        {"1e3", 1000},
        {"1,5e2", 150},
        {",5", 0.5},
        {"5.", 5},
        {"-2", -2},
        {"+2", 2},
        {"1 000", 1},
        {"abc", 0},
        {"0x10", 0},
        {",", 0},
        {"1,234.5", 1.234},
        {"\t\n\v\f\r 7", 7},
        {"2e", 2},
        {"2e+", 2},
        {"2E-1", 0.2},
        {"2e-x", 2},
        {"--2", 0},
        {"- 2", 0},
        {"15,6", 15.6},
        {"1\xC2\xA0" "000", 1},     // a no-break space ends the number
        {"\xE2\x88\x92" "2", 0},    // a Unicode minus is no sign
        {"\xD9\xA3", 0},            // an Arabic-Indic digit is no digit
        {"1e400", kInf},
        {"-1e400", -kInf},
        {"99e4931", kInf},          // beyond the extended range while read: an infinity, not a failure
        {"1e-400", 0},
        {"0.000e999999999999999", 0},
        {"1e99999999999999999999", kInf},
        {"-INF", -kInf},
        {"+INFINITY", kInf},
        {"INF", 0},
        {"inf", 0},
        {"-inf", 0},
        {"NAN", 0},
    };
    for (const auto& c : cases) {
        // Compared exactly, without a tolerance. NaN equals nothing, itself included, so it has a
        // test of its own.
        const double got = ReadDecimal(c.text);
        EXPECT_EQ(got, c.expected) << '"' << c.text << '"';
    }
}

TEST(ReadDecimal, SignedNanIsNotANumber) {
    EXPECT_TRUE(std::isnan(ReadDecimal("+NAN")));
    EXPECT_TRUE(std::isnan(ReadDecimal("-NANx")));
}

// Digits past the nineteenth lose their value but keep their place: of 25 digits the last six
// become a factor of e6. Leading zeros are not significant and use up none of the nineteen.
TEST(ReadDecimal, OnlyTheFirstNineteenSignificantDigitsCount) {
    EXPECT_EQ(ReadDecimal("1234567890123456789012345"), ReadDecimal("1234567890123456789e6"));
    EXPECT_EQ(ReadDecimal("0.0001234567890123456789999999"), ReadDecimal("1234567890123456789e-22"));
    EXPECT_EQ(ReadDecimal("000000000000000000000000000001.5"), 1.5);
}

// The compiler's literal is the reference for the nearest double. The last two rows are the ends
// of the range: the largest double must not turn into an infinity, nor the smallest into 0.
TEST(ReadDecimal, ScalesInExtendedPrecisionThenRoundsToDouble) {
    // Short decimals land on the double nearest to them.
    const ReadCase cases[] = {
        {"0.1", 0.1},          {"0.3", 0.3},         {"1,2", 1.2},
        {"2.1", 2.1},          {"0,9", 0.9},         {"11.7", 11.7},
        {"47.5", 47.5},        {"0.000123", 0.000123}, {"123456.789", 123456.789},
        {"1.7976931348623157e308", std::numeric_limits<double>::max()},
        {"4.9406564584124654e-324", std::numeric_limits<double>::denorm_min()},
    };
    for (const auto& c : cases) EXPECT_EQ(ReadDecimal(c.text), c.expected) << c.text;
}

struct RoundCase {
    // Extended precision, yet a literal without the L suffix still carries the error of its
    // double, which the 2.355 row relies on.
    long double value;
    // Power of ten of the last digit kept: 0 rounds to whole numbers, -2 to hundredths.
    int digit;
    // Expected FormatNumber text; left empty in the failing table, where it is not read.
    const char* text;
};

// The value is divided by the power of ten and must then fit a signed 64-bit integer. 9.2e16 at -2
// becomes 9.2e18, just under the limit of about 9.223e18.
TEST(RoundHalfAway, HalvesGoAwayFromZero) {
    const RoundCase cases[] = {
        {2.5L, 0, "3"},
        {-2.5L, 0, "-3"},
        {12.5L, 0, "13"},
        {2.355, -2, "2.35"},  // the double nearest 2.355 lies just below the half
        {0.004, -2, "0"},
        {-0.004, -2, "0"},
        {-0.0L, 0, "0"},
        {476.19047619047619L, 0, "476"},
        {9.2e16, -2, "9.2E16"},
        {9.2e15, -3, "9.2E15"},
        {9.2e18L, 0, "9.2E18"},
        {1e15 - 1, 0, "999999999999999"},
        {123.456, -2, "123.46"},
    };
    for (const auto& c : cases) {
        const numeric::Extended r = RoundHalfAway(numeric::FromNative(c.value), c.digit);
        EXPECT_EQ(FormatNumber(r), c.text) << static_cast<double>(c.value) << " at " << c.digit;
        // FormatNumber prints a negative zero as "0", so the text alone would not reveal one; the
        // sign bit is checked separately.
        EXPECT_FALSE(numeric::SignBit(r) && r == 0) << "negative zero from " << static_cast<double>(c.value);
    }
}

TEST(RoundHalfAway, FailsBeyondTheSigned64BitRange) {
    const RoundCase failing[] = {
        {9.3e16, -2, ""}, {-9.3e16, -2, ""}, {9.3e15, -3, ""}, {9.3e18L, 0, ""}, {1e300, 0, ""},
    };
    for (const auto& c : failing) {
        try {
            RoundHalfAway(numeric::FromNative(c.value), c.digit);
            ADD_FAILURE() << static_cast<double>(c.value) << " at " << c.digit << " did not fail";
        } catch (const platform::EInvalidOp& e) {
            EXPECT_EQ(e.Message, "Invalid floating point operation");
        }
    }
    // NaN and the infinities have no integer to round to and raise the same exception as values
    // out of range.
    EXPECT_THROW(RoundHalfAway(numeric::FromNative(std::numeric_limits<long double>::quiet_NaN()), -2), platform::EInvalidOp);
    EXPECT_THROW(RoundHalfAway(numeric::FromNative(std::numeric_limits<long double>::infinity()), -2), platform::EInvalidOp);
    EXPECT_THROW(RoundHalfAway(numeric::FromNative(-std::numeric_limits<long double>::infinity()), 0), platform::EInvalidOp);
}

TEST(RoundHalfAway, FactorIsFormedInExtendedPrecision) {
    // Binary fractions on a decimal half. 1/100 formed in extended precision brings 0.125 / f to 12.5
    // and so up to 13; the double nearest 0.01 lies above 0.01, the quotient comes out at
    // 12.49999999999999974 and the result at 0.12. Likewise 0.0625 / (double 0.001) is 62.4999...
    const RoundCase cases[] = {
        {0.125, -2, "0.13"}, {-0.125, -2, "-0.13"}, {0.375, -2, "0.38"},
        {0.875, -2, "0.88"}, {0.0625, -3, "0.063"}, {-0.0625, -3, "-0.063"},
    };
    // These inputs are exact in binary, so the outcome depends only on the precision of the power
    // of ten.
    for (const auto& c : cases)
        EXPECT_EQ(FormatNumber(RoundHalfAway(numeric::FromNative(c.value), c.digit)), c.text)
            << static_cast<double>(c.value) << " at " << c.digit;
}

struct FormatCase {
    long double value;
    const char* text;
};

// Up to 15 significant digits with trailing zeros removed. The exponent form starts at 1e15 and
// for small values below 0.0001. The choice follows rounding: sixteen nines become 1E16. The last
// two rows expect the limits of the 80-bit long double and would differ where that type has
// another format.
TEST(FormatNumber, GeneralFormWithFifteenDigits) {
    const FormatCase cases[] = {
        {0, "0"},
        {-0.0L, "0"},
        {7, "7"},
        {1e6, "1000000"},
        {0.25, "0.25"},
        {-3.75, "-3.75"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3, "0.333333333333333"},
        {2.0 / 3, "0.666666666666667"},
        {0.0001, "0.0001"},
        {0.00012, "0.00012"},
        {0.00001, "1E-5"},
        {0.000012, "1.2E-5"},
        {0.00000015, "1.5E-7"},
        {999999999999999.0, "999999999999999"},
        {1e15, "1E15"},
        {1.234567890123456e15, "1.23456789012346E15"},
        {2e15, "2E15"},
        {9999999999999999.0, "1E16"},
        {0.99999999999999999L, "1"},
        {123456789012345.6, "123456789012346"},
        {1e100, "1E100"},
        {-1e-100, "-1E-100"},
        {0.6, "0.6"},
        {0.2505, "0.2505"},
        {std::numeric_limits<long double>::infinity(), "INF"},
        {-std::numeric_limits<long double>::infinity(), "-INF"},
        {std::numeric_limits<long double>::quiet_NaN(), "NAN"},
        {std::numeric_limits<double>::max(), "1.79769313486232E308"},
        {std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324"},
        {std::numeric_limits<long double>::max(), "1.18973149535723E4932"},
        {std::numeric_limits<long double>::denorm_min(), "3.64519953188247E-4951"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatNumber(numeric::FromNative(c.value)), c.text) << static_cast<double>(c.value);
}

TEST(FormatNumber, RoundsTheEighteenDigitFormNotTheValue) {
    // Taken straight to 15 digits this value would round down (its 16th digit is 4); its 18-digit
    // form 1.00000000000000050 rounds up.
    const long double v = 1.000000000000004999999L;
    // Rounding to 18 digits turns the trailing 4999999 into 500, and that half then carries into
    // the fourteenth decimal.
    EXPECT_EQ(FormatNumber(numeric::FromNative(v)), "1.00000000000001");
}

// Switches the global locale to ones that write a decimal comma and expects a point all the same.
TEST(FormatNumber, IgnoresTheLocale) {
    // A default-constructed locale is a copy of the current global one, kept for the restore at
    // the end.
    const std::locale saved;
    int withComma = 0;
    for (const char* name : {"ru_RU.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8"}) {
        try {
            std::locale::global(std::locale(name));  // the C locale follows
        } catch (const std::runtime_error&) {
            // The constructor throws for a locale that is not installed; the others are still
            // tried.
            continue;
        }
        // Only a locale that writes a decimal comma can show anything.
        if (std::string_view(std::localeconv()->decimal_point) != ",") continue;
        ++withComma;
        EXPECT_EQ(FormatNumber(3.75), "3.75") << name;
        EXPECT_EQ(FormatNumber(1.5e-7), "1.5E-7") << name;
        EXPECT_EQ(FormatNumber(RoundHalfAway(1234567.891, -2)), "1234567.89") << name;
    }
    // Restored before the skip below, which returns from the test, so later tests run under the
    // original locale.
    std::locale::global(saved);
    if (withComma == 0)
        GTEST_SKIP() << "no locale with a decimal comma is installed (the test stages make ru_RU.UTF-8)";
}

}  // namespace
