// The estimate's number type: the x87 80-bit extended format, in hardware where long double is that
// format (x86 with g++ or mingw), in software elsewhere or when BLOCKCALC_SOFT_X87 is defined.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#if defined(BLOCKCALC_SOFT_X87) || !(defined(__x86_64__) || defined(__i386__)) || \
    !defined(__LDBL_MANT_DIG__) || __LDBL_MANT_DIG__ != 64
#define BLOCKCALC_EXTENDED_IS_SOFT 1
#include "numeric/softx87.h"
#endif

namespace numeric {

#ifdef BLOCKCALC_EXTENDED_IS_SOFT
using Extended = SoftX87;
#else
using Extended = long double;
#endif

static_assert(std::numeric_limits<Extended>::digits == 64,
              "the estimate needs the 80-bit extended format (64-bit significand)");

// The ten bytes of the format: the significand with its explicit integer bit, then the sign and the
// 15-bit biased exponent.
struct ExtendedBits {
    std::uint64_t significand;
    std::uint16_t signExponent;
};

#if defined(__LDBL_MANT_DIG__) && __LDBL_MANT_DIG__ == 64
// The exact value of a native x87 long double (a test's literal, a comparison with the FPU), taken from
// its ten bytes rather than converted.
inline ExtendedBits NativeBits(long double x) {
    ExtendedBits b;
    std::memcpy(&b.significand, &x, sizeof b.significand);
    std::memcpy(&b.signExponent, reinterpret_cast<const char*>(&x) + 8, sizeof b.signExponent);
    return b;
}
#endif

#ifdef BLOCKCALC_EXTENDED_IS_SOFT
inline ExtendedBits BitsOf(Extended x) { return {x.Significand(), x.SignExponent()}; }
inline Extended FromBits(ExtendedBits b) { return SoftX87::FromBits(b.significand, b.signExponent); }
inline bool IsNaN(Extended x) { return x.IsUnordered(); }
inline bool IsInf(Extended x) { return x.IsInfinite(); }
inline bool IsFinite(Extended x) { return x.IsFinite(); }
inline bool SignBit(Extended x) { return x.SignBit(); }
inline std::int64_t TruncateInRange(Extended x) { return x.TruncateInRange(); }
#else
inline ExtendedBits BitsOf(Extended x) { return NativeBits(x); }
inline Extended FromBits(ExtendedBits b) {
    long double x = 0;
    std::memcpy(&x, &b.significand, sizeof b.significand);
    std::memcpy(reinterpret_cast<char*>(&x) + 8, &b.signExponent, sizeof b.signExponent);
    return x;
}
inline bool IsNaN(Extended x) { return std::isnan(x); }
inline bool IsInf(Extended x) { return std::isinf(x); }
inline bool IsFinite(Extended x) { return std::isfinite(x); }
inline bool SignBit(Extended x) { return std::signbit(x); }
inline std::int64_t TruncateInRange(Extended x) { return static_cast<std::int64_t>(x); }
#endif

#if defined(__LDBL_MANT_DIG__) && __LDBL_MANT_DIG__ == 64
inline Extended FromNative(long double x) { return FromBits(NativeBits(x)); }
#endif

}  // namespace numeric
