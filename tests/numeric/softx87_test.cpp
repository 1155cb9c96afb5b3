// The software x87 type against the FPU itself: every result's ten bytes and the invalid, zero-divide
// and overflow conditions, on a table of edge values and on millions of random operands per operation.
#include "numeric/softx87.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "numeric/extended.h"

namespace {

using numeric::SoftX87;

constexpr unsigned kConditions = SoftX87::kInvalid | SoftX87::kZeroDivide | SoftX87::kOverflow;

// The FPU's result as the software type: its ten bytes, not a conversion.
SoftX87 FromFpu(long double x) {
    const numeric::ExtendedBits b = numeric::NativeBits(x);
    return SoftX87::FromBits(b.significand, b.signExponent);
}

// The FPU's own operation, between clearing its status word and reading the condition bits back.
// Out of line, so the compiler keeps the arithmetic between the two.
enum class Op { kAdd, kSub, kMul, kDiv };

inline void ClearStatus() { asm volatile("fnclex" ::: "memory"); }
inline unsigned ReadStatus() {
    std::uint16_t status;
    asm volatile("fnstsw %0" : "=m"(status)::"memory");
    return status & kConditions;
}

[[gnu::noinline]] void NativeArithmetic(Op op, const long double* a, const long double* b, long double* r) {
    switch (op) {
        case Op::kAdd:
            *r = *a + *b;
            break;
        case Op::kSub:
            *r = *a - *b;
            break;
        case Op::kMul:
            *r = *a * *b;
            break;
        case Op::kDiv:
            *r = *a / *b;
            break;
    }
}
[[gnu::noinline]] void NativeFromDouble(const double* d, long double* r) { *r = *d; }
[[gnu::noinline]] void NativeToDouble(const long double* x, double* r) { *r = static_cast<double>(*x); }
[[gnu::noinline]] void NativeFromInt64(const std::int64_t* i, long double* r) {
    *r = static_cast<long double>(*i);
}

struct Outcome {
    SoftX87 value;
    unsigned conditions;
};

Outcome Native(Op op, SoftX87 a, SoftX87 b) {
    const long double x = a.Native(), y = b.Native();
    long double r;
    ClearStatus();
    NativeArithmetic(op, &x, &y, &r);
    const unsigned conditions = ReadStatus();
    return {FromFpu(r), conditions};
}

Outcome Soft(Op op, SoftX87 a, SoftX87 b) {
    unsigned conditions = 0;
    SoftX87 r;
    switch (op) {
        case Op::kAdd:
            r = SoftX87::Add(a, b, conditions);
            break;
        case Op::kSub:
            r = SoftX87::Sub(a, b, conditions);
            break;
        case Op::kMul:
            r = SoftX87::Mul(a, b, conditions);
            break;
        case Op::kDiv:
            r = SoftX87::Div(a, b, conditions);
            break;
    }
    return {r, conditions};
}

bool SameBits(SoftX87 a, SoftX87 b) {
    return a.Significand() == b.Significand() && a.SignExponent() == b.SignExponent();
}

std::string Hex(SoftX87 x) {
    char text[32];
    std::snprintf(text, sizeof text, "%04X:%016" PRIX64, x.SignExponent(), x.Significand());
    return text;
}

const char* Name(Op op) {
    constexpr std::array names{"+", "-", "*", "/"};
    return names[static_cast<int>(op)];
}

// The operation's sign in CTest's test names.
void PrintTo(Op op, std::ostream* os) { *os << Name(op); }

// Counts mismatches, reporting the first few in full.
class Mismatches {
public:
    template <typename Describe>
    void Check(bool same, Describe describe) {
        if (same) return;
        if (++count_ <= 10) ADD_FAILURE() << describe();
    }
    int count() const { return count_; }

private:
    int count_ = 0;
};

void CheckArithmetic(Op op, SoftX87 a, SoftX87 b, Mismatches& mismatches) {
    const Outcome n = Native(op, a, b), s = Soft(op, a, b);
    mismatches.Check(SameBits(n.value, s.value) && n.conditions == s.conditions, [&] {
        return Hex(a) + " " + Name(op) + " " + Hex(b) + ": FPU " + Hex(n.value) + " conditions " +
               std::to_string(n.conditions) + ", software " + Hex(s.value) + " conditions " +
               std::to_string(s.conditions);
    });
}

void CheckToDouble(SoftX87 x, Mismatches& mismatches) {
    const long double native = x.Native();
    double nd;
    ClearStatus();
    NativeToDouble(&native, &nd);
    const unsigned nc = ReadStatus();
    unsigned sc = 0;
    const double sd = x.ToDouble(sc);
    mismatches.Check(std::bit_cast<std::uint64_t>(nd) == std::bit_cast<std::uint64_t>(sd) && nc == sc, [&] {
        char text[96];
        std::snprintf(text, sizeof text, " to double: FPU %016" PRIX64 " (%u), software %016" PRIX64 " (%u)",
                      std::bit_cast<std::uint64_t>(nd), nc, std::bit_cast<std::uint64_t>(sd), sc);
        return Hex(x) + text;
    });
}

void CheckFromDouble(double d, Mismatches& mismatches) {
    long double native;
    ClearStatus();
    NativeFromDouble(&d, &native);
    const unsigned nc = ReadStatus();
    unsigned sc = 0;
    const SoftX87 s = SoftX87::FromDouble(d, sc);
    mismatches.Check(SameBits(FromFpu(native), s) && nc == sc, [&] {
        char text[32];
        std::snprintf(text, sizeof text, "%016" PRIX64, std::bit_cast<std::uint64_t>(d));
        return std::string(text) + " from double: FPU " + Hex(FromFpu(native)) + " (" + std::to_string(nc) +
               "), software " + Hex(s) + " (" + std::to_string(sc) + ")";
    });
}

void CheckFromInt64(std::int64_t i, Mismatches& mismatches) {
    long double native;
    NativeFromInt64(&i, &native);
    const SoftX87 s = i;
    mismatches.Check(SameBits(FromFpu(native), s), [&] {
        return std::to_string(i) + ": FPU " + Hex(FromFpu(native)) + ", software " + Hex(s);
    });
}

// The ordered comparisons, and the integer store behind the truncation rule: in range, the value
// truncated toward zero; out of range or NaN, refused by both.
void CheckCompareAndTruncate(SoftX87 a, SoftX87 b, Mismatches& mismatches) {
    const long double x = a.Native(), y = b.Native();
    const bool same = (x < y) == (a < b) && (x > y) == (a > b) && (x == y) == (a == b) &&
                      (x <= y) == (a <= b) && (x >= y) == (a >= b) && (x != y) == (a != b);
    mismatches.Check(same, [&] { return Hex(a) + " compared with " + Hex(b); });

    const long double low = -9223372036854775809.0L, high = 9223372036854775808.0L;
    const SoftX87 softLow = FromFpu(low), softHigh = FromFpu(high);
    const bool nativeIn = x > low && x<high, softIn = a> softLow && a < softHigh;
    mismatches.Check(nativeIn == softIn && (!nativeIn || static_cast<std::int64_t>(x) == a.TruncateInRange()),
                     [&] { return Hex(a) + " truncated"; });
}

constexpr std::uint64_t kTop = std::uint64_t{1} << 63;

SoftX87 Make(bool negative, int biased, std::uint64_t significand) {
    return SoftX87::FromBits(significand, static_cast<std::uint16_t>((negative ? 0x8000 : 0) | biased));
}

// Edge values of the format, each with both signs and with its neighbours one unit of the last place
// away: zeros, denormals, normals at both ends, the overflow and underflow edges, powers of two,
// infinities, NaNs (quiet and signalling, several payloads) and the encodings the FPU refuses.
std::vector<SoftX87> EdgeValues() {
    const std::vector<std::pair<int, std::uint64_t>> base = {
        {0, 0},          // zero
        {0, 1},          // smallest denormal
        {0, kTop - 1},   // largest denormal
        {0, kTop >> 1},  // a denormal power of two
        {0, kTop | 5},   // pseudo-denormal
        {1, kTop},       // smallest normal
        {1, kTop | 1},
        {2, kTop},
        {64, kTop},                               // products and quotients landing in the denormal range
        {8191, kTop},                             // 2^-8192: squared, below the range
        {8191 + 16383 / 2, 0xB504F333F9DE6484u},  // about sqrt(max): squared, at the overflow edge
        {16382, kTop},
        {16383, kTop},
        {16383, kTop | 1},
        {16383, ~std::uint64_t{0}},           // 0.5, 1, 1+ulp, 2-ulp
        {16383, 0xC000000000000000u},         // 1.5: sums with halves tie
        {16384, kTop},                        // 2
        {16383 + 63, kTop},                   // 2^63
        {16383 + 64, kTop},                   // 2^64
        {16383 + 62, ~std::uint64_t{0}},      // below 2^63
        {16383 + 52, 0xFFFFFFFFFFFFF800u},    // 2^53 - 1: a double's worth of bits
        {16383 + 1023, 0xFFFFFFFFFFFFF800u},  // the largest double
        {16383 + 1023, 0xFFFFFFFFFFFFFC00u},  // the largest double plus half its unit: ties to overflow
        {16383 + 1024, kTop},                 // 2^1024
        {16383 - 1022, kTop},                 // the smallest normal double
        {16383 - 1074, kTop},                 // the smallest denormal double
        {16383 - 1075, kTop},                 // half of it: ties to zero
        {16383 - 1075, 0xC000000000000000u},  // three quarters of it
        {16383 - 1023, 0xFFFFFFFFFFFFFC00u},  // a denormal double halfway case
        {0x7FFD, kTop},
        {0x7FFE, kTop},
        {0x7FFE, ~std::uint64_t{0}},    // the overflow edge
        {0x7FFF, kTop},                 // infinity
        {0x7FFF, 0xC000000000000000u},  // the default NaN
        {0x7FFF, 0xC000000000000001u},
        {0x7FFF, 0xFFFFFFFFFFFFFFFFu},
        {0x7FFF, 0xD555555555555555u},  // quiet
        {0x7FFF, 0x8000000000000001u},
        {0x7FFF, 0xA000000000000000u},
        {0x7FFF, 0xBFFFFFFFFFFFFFFFu},  // signalling
        {0x7FFF, 0x4000000000000000u},
        {0x7FFF, 0},  // pseudo-NaN, pseudo-infinity
        {16383, 0x4000000000000000u},
        {1, 1},  // unnormals
    };
    std::vector<SoftX87> values;
    for (const auto& [biased, significand] : base) {
        for (const bool negative : {false, true}) {
            values.push_back(Make(negative, biased, significand));
            if (biased != 0x7FFF) {
                values.push_back(Make(negative, biased, significand + 1));
                if (significand != 0) values.push_back(Make(negative, biased, significand - 1));
            }
        }
    }
    return values;
}

TEST(SoftX87, EdgeValuesMatchTheFpu) {
    const std::vector<SoftX87> edges = EdgeValues();
    Mismatches mismatches;
    for (const SoftX87 a : edges) {
        for (const SoftX87 b : edges) {
            for (const Op op : {Op::kAdd, Op::kSub, Op::kMul, Op::kDiv})
                CheckArithmetic(op, a, b, mismatches);
            CheckCompareAndTruncate(a, b, mismatches);
        }
        CheckToDouble(a, mismatches);
    }
    const double doubles[] = {0.0,
                              5e-324,
                              2.2250738585072009e-308,
                              2.2250738585072014e-308,
                              1.0,
                              1.7976931348623157e308,
                              std::numeric_limits<double>::infinity(),
                              std::numeric_limits<double>::quiet_NaN(),
                              std::numeric_limits<double>::signaling_NaN(),
                              std::bit_cast<double>(std::uint64_t{0x7FF0000000000001u}),
                              std::bit_cast<double>(std::uint64_t{0x7FFFFFFFFFFFFFFFu})};
    for (const double d : doubles) {
        CheckFromDouble(d, mismatches);
        CheckFromDouble(-d, mismatches);
    }
    for (const std::int64_t i : {std::int64_t{0}, std::int64_t{1}, std::int64_t{-1}, INT64_MAX, INT64_MIN,
                                 INT64_MIN + 1, std::int64_t{1} << 53, (std::int64_t{1} << 53) + 1})
        CheckFromInt64(i, mismatches);
    EXPECT_EQ(mismatches.count(), 0) << "of " << edges.size() << " edge values";
}

// Random operands for every part of the range: exponents anywhere, at the ends, or near the other
// operand's (cancellation) or its mirror (products and quotients near the overflow and underflow
// edges); significands random, sparse (exact halfway cases) or runs of ones; now and then an
// encoding with the integer bit clear.
class Operands {
public:
    explicit Operands(std::uint64_t seed) : random_(seed) {}

    SoftX87 Next(int relatedExponent = -1) {
        const std::uint64_t bits = random_();
        int biased;
        switch (bits & 7) {
            case 0:
                biased = static_cast<int>((bits >> 3) & 0x7FFF);
                break;
            case 1: {
                constexpr int ends[] = {0, 0, 1, 2, 0x7FFD, 0x7FFE, 0x7FFF, 16383};
                biased = ends[(bits >> 3) & 7];
                break;
            }
            case 2:
            case 3:
            case 4:
                biased = relatedExponent < 0 ? static_cast<int>((bits >> 3) & 0x7FFF)
                                             : relatedExponent + static_cast<int>((bits >> 3) % 141) - 70;
                break;
            case 5: {
                // a * b or a / b lands near an edge: the exponents sum (or differ) to about 0 or 0x7FFE.
                const int edge = ((bits >> 3) & 1) ? 0x7FFE : 0;
                const int spread = static_cast<int>((bits >> 4) % 141) - 70;
                const int r = relatedExponent < 0 ? 16383 : relatedExponent;
                biased = ((bits >> 12) & 1) ? edge - r + 16383 + spread : r - edge + 16383 + spread;
                break;
            }
            default:
                biased = 16383 + static_cast<int>((bits >> 3) % 129) - 64;
                break;
        }
        if (biased < 0) biased = 0;
        if (biased > 0x7FFF) biased = 0x7FFF;

        std::uint64_t significand = random_();
        const std::uint64_t shape = random_();
        switch (shape & 3) {
            case 0:
                significand &= ~std::uint64_t{0} << ((shape >> 2) % 64);
                break;  // trailing zeros
            case 1:
                significand = ~std::uint64_t{0} << ((shape >> 2) % 64);
                break;  // a run of ones
            default:
                break;
        }
        // The integer bit: set for normals, clear for denormals, otherwise now and then wrong.
        if (((shape >> 8) & 31) != 0) {
            if (biased == 0)
                significand &= ~kTop;
            else
                significand |= kTop;
        }
        return Make((shape >> 16) & 1, biased, significand);
    }

private:
    std::mt19937_64 random_;
};

#ifdef SOFTX87_PAIRS
constexpr int kPairs = SOFTX87_PAIRS;
#else
constexpr int kPairs = 10'000'000;
#endif

class SoftX87Random : public testing::TestWithParam<Op> {};

TEST_P(SoftX87Random, MatchesTheFpu) {
    Operands operands(0x5eed0000 + static_cast<int>(GetParam()));
    Mismatches mismatches;
    for (int i = 0; i < kPairs; ++i) {
        const SoftX87 a = operands.Next();
        const SoftX87 b = operands.Next(a.SignExponent() & 0x7FFF);
        CheckArithmetic(GetParam(), a, b, mismatches);
    }
    EXPECT_EQ(mismatches.count(), 0) << "of " << kPairs << " operand pairs";
}

std::string OpName(const testing::TestParamInfo<Op>& info) {
    constexpr std::array names{"Add", "Sub", "Mul", "Div"};
    return names[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Arithmetic, SoftX87Random, testing::Values(Op::kAdd, Op::kSub, Op::kMul, Op::kDiv),
                         OpName);

// Each test its own CTest test, so that a parallel run spreads them.
TEST(SoftX87Conversions, ToDoubleMatchesTheFpu) {
    Operands operands(0x5eed1000);
    Mismatches mismatches;
    for (int i = 0; i < kPairs; ++i) {
        CheckToDouble(operands.Next(), mismatches);
        // Near the double range's ends as often as anywhere else.
        CheckToDouble(operands.Next(((i & 1) ? 16383 + 1024 : 16383 - 1060) + (i % 40)), mismatches);
    }
    EXPECT_EQ(mismatches.count(), 0) << "of " << 2 * kPairs << " operands";
}

TEST(SoftX87Conversions, FromDoubleAndIntegerMatchTheFpu) {
    std::mt19937_64 random(0x5eed2000);
    Mismatches mismatches;
    for (int i = 0; i < kPairs; ++i) {
        const std::uint64_t bits = random();
        CheckFromDouble(std::bit_cast<double>(bits), mismatches);
        CheckFromInt64(static_cast<std::int64_t>(bits >> (bits & 63)) * ((bits & 64) ? -1 : 1), mismatches);
    }
    EXPECT_EQ(mismatches.count(), 0) << "of " << kPairs << " doubles and integers";
}

TEST(SoftX87Conversions, CompareAndTruncateMatchTheFpu) {
    Operands operands(0x5eed3000);
    Mismatches mismatches;
    for (int i = 0; i < kPairs; ++i) {
        const SoftX87 a = operands.Next();
        CheckCompareAndTruncate(a, operands.Next(a.SignExponent() & 0x7FFF), mismatches);
        // Around the signed 64-bit range.
        CheckCompareAndTruncate(operands.Next(16383 + 62), a, mismatches);
    }
    EXPECT_EQ(mismatches.count(), 0) << "of " << 2 * kPairs << " pairs";
}

}  // namespace
