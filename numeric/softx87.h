// The x87 80-bit extended format in software, for targets whose long double is something else: the
// results, bit for bit, and the exception conditions of the FPU at extended precision, round to nearest.
#pragma once

#include <cfloat>
#include <compare>
#include <concepts>
#include <cstdint>
#include <limits>

namespace numeric {

class SoftX87 {
public:
    // The status word's exception bits that the fault rules care about.
    enum Flag : unsigned { kInvalid = 0x01, kZeroDivide = 0x04, kOverflow = 0x08 };

    constexpr SoftX87() = default;
    SoftX87(double d);  // NOLINT: implicit like long double; exact, as the FPU's load
    template <std::integral I>
    SoftX87(I i) : SoftX87(FromInteger(i < 0, i < 0 ? 0 - std::uint64_t(i) : std::uint64_t(i))) {}  // NOLINT
    // A long double literal would otherwise pass through double and lose its last bits unseen (0.1L is
    // not 0.1). Where the exact value of a native long double is wanted, take its ten bytes (FromBits).
    SoftX87(long double) = delete;
#if defined(__LDBL_MANT_DIG__) && __LDBL_MANT_DIG__ == 64
    // Where long double is the x87 format (tests, comparisons with the FPU): the same ten bytes.
    long double Native() const;
#endif

    static constexpr SoftX87 FromBits(std::uint64_t significand, std::uint16_t signExponent) {
        SoftX87 x;
        x.sig_ = significand;
        x.se_ = signExponent;
        return x;
    }
    constexpr std::uint64_t Significand() const { return sig_; }
    constexpr std::uint16_t SignExponent() const { return se_; }

    // Rounded to the nearest double, as the FPU stores one: overflow to an infinity.
    explicit operator double() const;
    double ToDouble(unsigned& flags) const;

    // Operations that also report the exception conditions they raise (ORed into flags).
    static SoftX87 Add(SoftX87 a, SoftX87 b, unsigned& flags);
    static SoftX87 Sub(SoftX87 a, SoftX87 b, unsigned& flags);
    static SoftX87 Mul(SoftX87 a, SoftX87 b, unsigned& flags);
    static SoftX87 Div(SoftX87 a, SoftX87 b, unsigned& flags);
    static SoftX87 FromDouble(double d, unsigned& flags);
    // Truncation toward zero; the caller keeps the value inside the signed 64-bit range.
    std::int64_t TruncateInRange() const;

    friend SoftX87 operator+(SoftX87 a, SoftX87 b);
    friend SoftX87 operator-(SoftX87 a, SoftX87 b);
    friend SoftX87 operator*(SoftX87 a, SoftX87 b);
    friend SoftX87 operator/(SoftX87 a, SoftX87 b);
    SoftX87& operator+=(SoftX87 b) { return *this = *this + b; }
    SoftX87& operator-=(SoftX87 b) { return *this = *this - b; }
    SoftX87& operator*=(SoftX87 b) { return *this = *this * b; }
    SoftX87& operator/=(SoftX87 b) { return *this = *this / b; }
    friend constexpr SoftX87 operator-(SoftX87 a) { return FromBits(a.sig_, a.se_ ^ 0x8000u); }
    friend constexpr SoftX87 operator+(SoftX87 a) { return a; }

    // Ordered comparisons: NaN (and the formats the FPU does not support) compare unordered.
    friend bool operator==(SoftX87 a, SoftX87 b) {
        return Compare(a, b) == std::partial_ordering::equivalent;
    }
    friend std::partial_ordering operator<=>(SoftX87 a, SoftX87 b) { return Compare(a, b); }

    // NaN, or an encoding the FPU refuses as an operand (unnormal, pseudo-NaN, pseudo-infinity).
    constexpr bool IsUnordered() const {
        return IsUnsupported() || ((se_ & 0x7FFF) == 0x7FFF && (sig_ << 1) != 0);
    }
    constexpr bool IsInfinite() const { return (se_ & 0x7FFF) == 0x7FFF && sig_ == kIntegerBit; }
    constexpr bool IsFinite() const { return (se_ & 0x7FFF) != 0x7FFF && !IsUnsupported(); }
    constexpr bool SignBit() const { return (se_ & 0x8000) != 0; }

private:
    static constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;

    constexpr bool IsUnsupported() const { return (se_ & 0x7FFF) != 0 && (sig_ & kIntegerBit) == 0; }
    static SoftX87 FromInteger(bool negative, std::uint64_t magnitude);
    static std::partial_ordering Compare(SoftX87 a, SoftX87 b);

    std::uint64_t sig_ = 0;  // explicit integer bit at the top
    std::uint16_t se_ = 0;   // sign, then the 15-bit biased exponent
};

}  // namespace numeric

template <>
class std::numeric_limits<numeric::SoftX87> {
    using T = numeric::SoftX87;

public:
    static constexpr bool is_specialized = true;
    static constexpr bool is_signed = true;
    static constexpr bool is_integer = false;
    static constexpr bool is_exact = false;
    static constexpr bool has_infinity = true;
    static constexpr bool has_quiet_NaN = true;
    static constexpr bool has_signaling_NaN = true;
    static constexpr std::float_denorm_style has_denorm = std::denorm_present;
    static constexpr std::float_round_style round_style = std::round_to_nearest;
    static constexpr bool is_iec559 = true;
    static constexpr int radix = 2;
    static constexpr int digits = 64;
    static constexpr int digits10 = 18;
    static constexpr int max_digits10 = 21;
    static constexpr int min_exponent = -16381;
    static constexpr int max_exponent = 16384;
    static constexpr T min() { return T::FromBits(std::uint64_t{1} << 63, 0x0001); }
    static constexpr T max() { return T::FromBits(~std::uint64_t{0}, 0x7FFE); }
    static constexpr T lowest() { return T::FromBits(~std::uint64_t{0}, 0xFFFE); }
    static constexpr T epsilon() { return T::FromBits(std::uint64_t{1} << 63, 16383 - 63); }
    static constexpr T infinity() { return T::FromBits(std::uint64_t{1} << 63, 0x7FFF); }
    static constexpr T quiet_NaN() { return T::FromBits(std::uint64_t{3} << 62, 0x7FFF); }
    static constexpr T signaling_NaN() {
        return T::FromBits((std::uint64_t{1} << 63) | (std::uint64_t{1} << 61), 0x7FFF);
    }
    static constexpr T denorm_min() { return T::FromBits(1, 0); }
};
