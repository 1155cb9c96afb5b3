// The FPU fault rules: which operations trap, with which message, and which pass silently.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "numeric/fpu.h"

namespace {

using numeric::Extended;
using numeric::FromNative;
using numeric::X;

// Exercises the checked arithmetic through X, which reports a fault by throwing a
// platform::EMathError. A table pairs each operation with its expected message or silence, two
// tests pin exact results at the double and 64-bit integer limits, and the last checks how a
// message is punctuated for the error box.
const Extended kInf = std::numeric_limits<Extended>::infinity();
const Extended kNan = std::numeric_limits<Extended>::quiet_NaN();

struct FaultCase {
    const char* what;
    std::function<void()> op;
    const char* message;  // nullptr: passes
};

TEST(Fpu, TrapsLikeTheUnmaskedX87) {
    // Zero-divide needs a finite nonzero dividend: 0/0 is invalid instead, while inf/0 and nan/0
    // pass. Twice the largest double still fits an Extended, so that case overflows only in Store;
    // twice the largest Extended overflows in the multiplication itself.
    const FaultCase cases[] = {
        {"1/0", [] { (void)(X(1) / 0); }, "Floating point division by zero"},
        {"-1/0", [] { (void)(X(-1) / 0); }, "Floating point division by zero"},
        {"0/0", [] { (void)(X(0) / 0); }, "Invalid floating point operation"},
        {"inf/0", [] { (void)(X(kInf) / 0); }, nullptr},
        {"nan/0", [] { (void)(X(kNan) / 0); }, nullptr},
        {"inf-inf", [] { (void)(X(kInf) - kInf); }, "Invalid floating point operation"},
        {"inf+-inf", [] { (void)(X(kInf) + -kInf); }, "Invalid floating point operation"},
        {"inf*0", [] { (void)(X(kInf) * 0); }, "Invalid floating point operation"},
        {"inf/inf", [] { (void)(X(kInf) / kInf); }, "Invalid floating point operation"},
        {"inf+1", [] { (void)(X(kInf) + 1); }, nullptr},
        {"nan*2", [] { (void)(X(kNan) * 2); }, nullptr},
        {"store max*2", [] { (void)(X(std::numeric_limits<double>::max()) * 2).Store(); },
         "Floating point overflow"},
        {"store inf", [] { (void)X(kInf).Store(); }, nullptr},
        {"store nan", [] { (void)X(kNan).Store(); }, nullptr},
        {"extended overflow", [] { (void)(X(std::numeric_limits<Extended>::max()) * 2); },
         "Floating point overflow"},
        {"underflow", [] { (void)(X(std::numeric_limits<double>::min()) * 1e-300).Store(); }, nullptr},
        {"tiny divisor", [] { (void)(X(1e300) / std::numeric_limits<Extended>::denorm_min()); },
         "Floating point overflow"},
        {"trunc nan", [] { (void)numeric::fpu::Trunc(kNan); }, "Invalid floating point operation"},
        {"trunc 2^63", [] { (void)numeric::fpu::Trunc(FromNative(9223372036854775808.0L)); },
         "Invalid floating point operation"},
        {"trunc -2^63-0.5", [] { (void)numeric::fpu::Trunc(FromNative(-9223372036854775808.5L)); }, nullptr},
    };
    for (const auto& c : cases) {
        try {
            // A throw skips the next check, so reaching it means that nothing trapped.
            c.op();
            EXPECT_EQ(c.message, nullptr) << c.what << " passed silently";
        } catch (const platform::EMathError& e) {
            // ASSERT rather than EXPECT: it leaves the test before a null message reaches the
            // string comparison below.
            ASSERT_NE(c.message, nullptr) << c.what << " raised " << e.Message;
            EXPECT_EQ(e.Message, c.message) << c.what;
        }
    }
}

TEST(Fpu, StoreRoundsToNearestBeforeJudgingOverflow) {
    // Just above the largest double but within half an ulp: rounds down, no overflow.
    const long double nearMax = static_cast<long double>(std::numeric_limits<double>::max()) * (1 + 1e-18L);
    // The factor exceeds 1 by about 1e-18, while half an ulp here is about 5.6e-17 of the value.
    // Judging overflow before rounding would trap.
    EXPECT_EQ(X(FromNative(nearMax)).Store(), std::numeric_limits<double>::max());
}

TEST(Fpu, TruncatesTowardZeroAtTheLimits) {
    EXPECT_EQ(numeric::fpu::Trunc(FromNative(-9223372036854775808.5L)), std::numeric_limits<std::int64_t>::min());
    // 2^63 - 1 needs 63 significant bits, which an Extended holds exactly. Through a double it
    // would become 2^63, which is out of range.
    EXPECT_EQ(numeric::fpu::Trunc(FromNative(9223372036854775807.0L)), std::numeric_limits<std::int64_t>::max());
    // Rounding down or to nearest would give -3.
    EXPECT_EQ(numeric::fpu::Trunc(FromNative(-2.9L)), -2);
}

// The last character decides by its code: '/' and '9' lie above '.', so a stop is added; ',', '!'
// and space lie below, so the text stays. An empty message stays empty. The Cyrillic case ends in
// a UTF-8 byte above 0x7F, which a signed char comparison would wrongly place below '.'.
TEST(ErrorBoxText, AddsAFullStopAfterCharactersAboveThePoint) {
    const std::pair<const char*, const char*> cases[] = {
        {"Floating point division by zero", "Floating point division by zero."},
        {"Done.", "Done."},
        {"Stop!", "Stop!"},
        {"a,", "a,"},
        {"trailing ", "trailing "},
        {"slash/", "slash/."},
        {"9", "9."},
        {"", ""},
        {"Ошибка", "Ошибка."},
    };
    for (const auto& [message, text] : cases) EXPECT_EQ(platform::ErrorBoxText(message), text) << message;
}

}  // namespace
