// What may become an Extended, and how: a long double never passes through double on the way.
#include <gtest/gtest.h>

#include <type_traits>

#include "numeric/extended.h"
#include "numeric/softx87.h"

namespace {

using numeric::SoftX87;

// A long double literal such as 0.1L must not compile into the software type: it would be rounded to
// double first. Doubles and integers stay implicit, as they are for long double.
static_assert(!std::is_constructible_v<SoftX87, long double>);
static_assert(!std::is_convertible_v<long double, SoftX87>);
static_assert(std::is_convertible_v<double, SoftX87>);
static_assert(std::is_convertible_v<int, SoftX87>);
static_assert(std::is_convertible_v<long long, SoftX87>);

#if defined(__LDBL_MANT_DIG__) && __LDBL_MANT_DIG__ == 64
TEST(ExtendedConversions, NativeLongDoubleKeepsItsTenBytes) {
    // 0.1 in the 64-bit significand: 0xCCCCCCCCCCCCCCCD * 2^-67; through double it would end ...CCD000.
    const numeric::ExtendedBits tenth = numeric::BitsOf(numeric::FromNative(0.1L));
    EXPECT_EQ(tenth.significand, 0xCCCCCCCCCCCCCCCDull);
    EXPECT_EQ(tenth.signExponent, 0x3FFB);
    const SoftX87 viaDouble(0.1);
    EXPECT_EQ(viaDouble.Significand(), 0xCCCCCCCCCCCCD000ull);
    EXPECT_EQ(viaDouble.SignExponent(), 0x3FFB);

    const numeric::ExtendedBits minusThird = numeric::BitsOf(numeric::FromNative(-1.0L / 3));
    EXPECT_EQ(minusThird.significand, 0xAAAAAAAAAAAAAAABull);
    EXPECT_EQ(minusThird.signExponent, 0x8000 | 0x3FFD);
}
#endif

}  // namespace
