// The x87 extended format in software: each operation forms the exact result (128-bit intermediates),
// then rounds it once to nearest even at 64 bits, with the FPU's denormals, specials and NaN rules.
#include "numeric/softx87.h"

#include <bit>
#include <cstring>

namespace numeric {

namespace {

using u128 = unsigned __int128;
constexpr std::uint64_t kTop = std::uint64_t{1} << 63;
constexpr std::uint64_t kQuiet = std::uint64_t{1} << 62;
constexpr int kMaxBiased = 0x7FFF;
// The scale of the lowest significand bit at biased exponents 0 and 1: 2^(1 - 16383 - 63).
constexpr int kMinUnitExponent = -16445;

// Through memcpy: some C++20 libraries in use (emscripten's) have no std::bit_cast yet.
std::uint64_t BitsOfDouble(double d) {
    std::uint64_t bits;
    std::memcpy(&bits, &d, sizeof bits);
    return bits;
}
double DoubleFromBits(std::uint64_t bits) {
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

// The "real indefinite" NaN that the FPU gives for an invalid operation.
constexpr SoftX87 kIndefinite = SoftX87::FromBits(0xC000000000000000u, 0xFFFF);

enum class Kind { kZero, kFinite, kInfinity, kQuietNaN, kSignalingNaN, kUnsupported };

// An operand taken apart: |value| = significand * 2^exponent, significand normalised (top bit set)
// for finite non-zero values.
struct Unpacked {
    Kind kind;
    bool negative;
    std::uint64_t significand;
    int exponent;
};

[[gnu::always_inline]] inline Unpacked Unpack(SoftX87 x) {
    const std::uint64_t s = x.Significand();
    const int biased = x.SignExponent() & 0x7FFF;
    const bool negative = x.SignBit();
    if (biased == kMaxBiased) {
        if ((s & kTop) == 0) return {Kind::kUnsupported, negative, s, 0};  // pseudo-infinity, pseudo-NaN
        if ((s << 1) == 0) return {Kind::kInfinity, negative, s, 0};
        return {(s & kQuiet) ? Kind::kQuietNaN : Kind::kSignalingNaN, negative, s, 0};
    }
    if (biased != 0 && (s & kTop) == 0) return {Kind::kUnsupported, negative, s, 0};  // unnormal
    if (s == 0) return {Kind::kZero, negative, 0, 0};
    // Denormals and pseudo-denormals both scale as biased exponent 1.
    const int shift = std::countl_zero(s);
    return {Kind::kFinite, negative, s << shift, (biased == 0 ? 1 : biased) - 16446 - shift};
}

constexpr SoftX87 Signed(bool negative, std::uint64_t significand, int biased) {
    return SoftX87::FromBits(significand, static_cast<std::uint16_t>((negative ? 0x8000 : 0) | biased));
}
constexpr SoftX87 Zero(bool negative) { return Signed(negative, 0, 0); }
constexpr SoftX87 Infinity(bool negative) { return Signed(negative, kTop, kMaxBiased); }

// A significand rounded to nearest even at `precision` bits, no finer than 2^minUnitExponent.
struct Rounded {
    std::uint64_t significand;  // below 2^precision; below 2^(precision-1) only at the lowest scale
    int unitExponent;           // |value| = significand * 2^unitExponent
};

// `m * 2^exponent` is the exact magnitude, except that a set lowest bit of m may stand for "more
// below" when m carries at least two bits beneath the rounding position (the callers see to that).
Rounded Round(u128 m, int exponent, int precision, int minUnitExponent) {
    const int lead = std::countl_zero(static_cast<std::uint64_t>(m >> 64)) +
                     ((m >> 64) == 0 ? std::countl_zero(static_cast<std::uint64_t>(m)) : 0);
    m <<= lead;
    exponent -= lead;  // now bit 127 of m is the leading one
    int unit = exponent + 128 - precision;
    int shift = 128 - precision;
    if (unit < minUnitExponent) {
        shift += minUnitExponent - unit;
        unit = minUnitExponent;
    }
    std::uint64_t keep;
    bool half, below;
    if (shift > 128) {
        keep = 0;
        half = false;
        below = true;
    } else if (shift == 128) {
        keep = 0;
        half = (m >> 127) != 0;
        below = (m << 1) != 0;
    } else {
        keep = static_cast<std::uint64_t>(m >> shift);
        half = ((m >> (shift - 1)) & 1) != 0;
        below = (m & ((u128{1} << (shift - 1)) - 1)) != 0;
    }
    if (half && (below || (keep & 1))) {
        ++keep;
        if (precision == 64 ? keep == 0 : keep == (std::uint64_t{1} << precision)) {
            keep = std::uint64_t{1} << (precision - 1);
            ++unit;
        }
    }
    return {keep, unit};
}

[[gnu::always_inline]] inline SoftX87 Pack(bool negative, u128 m, int exponent, unsigned& flags) {
    if (m == 0) return Zero(negative);
    const Rounded r = Round(m, exponent, 64, kMinUnitExponent);
    if (r.significand == 0) return Zero(negative);
    const int biased = (r.significand & kTop) ? r.unitExponent - kMinUnitExponent + 1 : 0;
    if (biased >= kMaxBiased) {
        flags |= SoftX87::kOverflow;
        return Infinity(negative);
    }
    return Signed(negative, r.significand, biased);
}

// The quiet form of a NaN operand.
SoftX87 Quieted(const Unpacked& u) { return Signed(u.negative, u.significand | kQuiet, kMaxBiased); }

bool IsNaN(Kind k) { return k == Kind::kQuietNaN || k == Kind::kSignalingNaN; }

// The FPU's result when an operand is a NaN or unsupported: an unsupported operand or a signalling
// NaN is invalid; a quiet NaN wins over a signalling one, and of two of a kind the one with the
// larger significand, quietened.
bool SpecialOperands(const Unpacked& a, const Unpacked& b, SoftX87& result, unsigned& flags) {
    if (a.kind == Kind::kUnsupported || b.kind == Kind::kUnsupported) {
        flags |= SoftX87::kInvalid;
        result = kIndefinite;
        return true;
    }
    const bool aNaN = IsNaN(a.kind), bNaN = IsNaN(b.kind);
    if (!aNaN && !bNaN) return false;
    if (a.kind == Kind::kSignalingNaN || b.kind == Kind::kSignalingNaN) flags |= SoftX87::kInvalid;
    if (aNaN && bNaN && a.kind != b.kind) {
        result = Quieted(a.kind == Kind::kQuietNaN ? a : b);
    } else if (aNaN && bNaN) {
        const std::uint64_t sa = a.significand, sb = b.significand;
        if (sa != sb) {
            result = Quieted(sa > sb ? a : b);
        } else {
            result = Quieted(a.negative ? b : a);  // equal payloads: the positive one
        }
    } else {
        result = Quieted(aNaN ? a : b);
    }
    return true;
}

SoftX87 AddUnpacked(Unpacked a, Unpacked b, unsigned& flags) {
    SoftX87 special;
    if (SpecialOperands(a, b, special, flags)) return special;
    if (a.kind == Kind::kInfinity || b.kind == Kind::kInfinity) {
        if (a.kind == Kind::kInfinity && b.kind == Kind::kInfinity && a.negative != b.negative) {
            flags |= SoftX87::kInvalid;
            return kIndefinite;
        }
        return Infinity(a.kind == Kind::kInfinity ? a.negative : b.negative);
    }
    if (a.kind == Kind::kZero && b.kind == Kind::kZero) return Zero(a.negative && b.negative);
    if (a.kind == Kind::kZero) return Pack(b.negative, b.significand, b.exponent, flags);
    if (b.kind == Kind::kZero) return Pack(a.negative, a.significand, a.exponent, flags);

    // a becomes the operand of larger magnitude.
    if (b.exponent > a.exponent || (b.exponent == a.exponent && b.significand > a.significand)) {
        const Unpacked t = a;
        a = b;
        b = t;
    }
    // 62 spare bits below each significand: a difference loses at most one leading bit when any bit
    // of the smaller operand was shifted out, so the sticky bit stays beneath the rounding position.
    const u128 big = u128{a.significand} << 62;
    u128 small = u128{b.significand} << 62;
    const int distance = a.exponent - b.exponent;
    bool sticky = false;
    if (distance > 0) {
        if (distance >= 128) {
            sticky = true;
            small = 0;
        } else {
            sticky = (small & ((u128{1} << distance) - 1)) != 0;
            small >>= distance;
        }
    }
    const int exponent = a.exponent - 62;
    if (a.negative == b.negative) return Pack(a.negative, (big + small) | sticky, exponent, flags);
    u128 difference = big - small;
    if (difference == 0) return Zero(false);  // exact cancellation gives +0 when rounding to nearest
    if (sticky) difference = (difference - 1) | 1;
    return Pack(a.negative, difference, exponent, flags);
}

}  // namespace

SoftX87::SoftX87(double d) {
    unsigned ignored = 0;
    *this = FromDouble(d, ignored);
}

SoftX87 SoftX87::FromDouble(double d, unsigned& flags) {
    const std::uint64_t bits = BitsOfDouble(d);
    const bool negative = (bits >> 63) != 0;
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    if (biased == 0x7FF) {
        if (fraction == 0) return Infinity(negative);
        if ((fraction & (std::uint64_t{1} << 51)) == 0) flags |= kInvalid;
        return Signed(negative, kTop | kQuiet | (fraction << 11), kMaxBiased);
    }
    if (biased == 0) {
        if (fraction == 0) return Zero(negative);
        const int shift = std::countl_zero(fraction);
        // fraction * 2^-1074, normalised to a 64-bit significand.
        return Signed(negative, fraction << shift, 16446 - 1074 - shift);
    }
    return Signed(negative, kTop | (fraction << 11), biased - 1023 + 16383);
}

SoftX87 SoftX87::FromInteger(bool negative, std::uint64_t magnitude) {
    if (magnitude == 0) return Zero(false);
    const int shift = std::countl_zero(magnitude);
    return Signed(negative, magnitude << shift, 16383 + 63 - shift);
}

#if defined(__LDBL_MANT_DIG__) && __LDBL_MANT_DIG__ == 64
long double SoftX87::Native() const {
    long double x = 0;
    std::memcpy(&x, &sig_, sizeof sig_);
    std::memcpy(reinterpret_cast<char*>(&x) + 8, &se_, sizeof se_);
    return x;
}
#endif

double SoftX87::ToDouble(unsigned& flags) const {
    const Unpacked u = Unpack(*this);
    const std::uint64_t sign = u.negative ? kTop : 0;
    switch (u.kind) {
        case Kind::kUnsupported:
            flags |= kInvalid;
            return DoubleFromBits(std::uint64_t{0xFFF8000000000000u});
        case Kind::kSignalingNaN:
            flags |= kInvalid;
            [[fallthrough]];
        case Kind::kQuietNaN:
            return DoubleFromBits(sign | (std::uint64_t{0x7FF} << 52) | (std::uint64_t{1} << 51) |
                                  ((u.significand & ~kTop) >> 11));
        case Kind::kInfinity:
            return DoubleFromBits(sign | (std::uint64_t{0x7FF} << 52));
        case Kind::kZero:
            return DoubleFromBits(sign);
        case Kind::kFinite:
            break;
    }
    // Double: 53-bit significands, the lowest bit no finer than 2^-1074.
    const Rounded r = Round(u.significand, u.exponent, 53, -1074);
    if (r.significand == 0) return DoubleFromBits(sign);
    if ((r.significand >> 52) == 0) return DoubleFromBits(sign | r.significand);  // denormal
    const int biased = r.unitExponent + 1074 + 1;
    if (biased >= 0x7FF) {
        flags |= kOverflow;
        return DoubleFromBits(sign | (std::uint64_t{0x7FF} << 52));
    }
    return DoubleFromBits(sign | (static_cast<std::uint64_t>(biased) << 52) |
                          (r.significand & ((std::uint64_t{1} << 52) - 1)));
}

SoftX87::operator double() const {
    unsigned ignored = 0;
    return ToDouble(ignored);
}

SoftX87 SoftX87::Add(SoftX87 a, SoftX87 b, unsigned& flags) {
    return AddUnpacked(Unpack(a), Unpack(b), flags);
}

SoftX87 SoftX87::Sub(SoftX87 a, SoftX87 b, unsigned& flags) {
    Unpacked ub = Unpack(b);
    // A NaN operand comes through with its own sign; only a number changes sign.
    if (ub.kind != Kind::kUnsupported && !IsNaN(ub.kind)) ub.negative = !ub.negative;
    return AddUnpacked(Unpack(a), ub, flags);
}

SoftX87 SoftX87::Mul(SoftX87 a, SoftX87 b, unsigned& flags) {
    const Unpacked ua = Unpack(a), ub = Unpack(b);
    SoftX87 special;
    if (SpecialOperands(ua, ub, special, flags)) return special;
    const bool negative = ua.negative != ub.negative;
    if (ua.kind == Kind::kInfinity || ub.kind == Kind::kInfinity) {
        if (ua.kind == Kind::kZero || ub.kind == Kind::kZero) {
            flags |= kInvalid;
            return kIndefinite;
        }
        return Infinity(negative);
    }
    if (ua.kind == Kind::kZero || ub.kind == Kind::kZero) return Zero(negative);
    return Pack(negative, u128{ua.significand} * ub.significand, ua.exponent + ub.exponent, flags);
}

SoftX87 SoftX87::Div(SoftX87 a, SoftX87 b, unsigned& flags) {
    const Unpacked ua = Unpack(a), ub = Unpack(b);
    SoftX87 special;
    if (SpecialOperands(ua, ub, special, flags)) return special;
    const bool negative = ua.negative != ub.negative;
    if (ua.kind == Kind::kInfinity) {
        if (ub.kind == Kind::kInfinity) {
            flags |= kInvalid;
            return kIndefinite;
        }
        return Infinity(negative);
    }
    if (ub.kind == Kind::kInfinity) return Zero(negative);
    if (ub.kind == Kind::kZero) {
        if (ua.kind == Kind::kZero) {
            flags |= kInvalid;
            return kIndefinite;
        }
        flags |= kZeroDivide;
        return Infinity(negative);
    }
    if (ua.kind == Kind::kZero) return Zero(negative);
    // Two more quotient bits than the 64 or 65 that (a << 64) / b gives, then the remainder as sticky.
    const u128 numerator = u128{ua.significand} << 64;
    const u128 q = numerator / ub.significand;
    const u128 r = (numerator - q * ub.significand) << 2;
    const u128 q2 = r / ub.significand;
    const bool sticky = r != q2 * ub.significand;
    return Pack(negative, (q << 2) | q2 | sticky, ua.exponent - ub.exponent - 66, flags);
}

std::int64_t SoftX87::TruncateInRange() const {
    const Unpacked u = Unpack(*this);
    if (u.kind != Kind::kFinite) return 0;
    std::uint64_t magnitude;
    if (u.exponent >= 0) {
        magnitude = u.exponent >= 64 ? 0 : u.significand << u.exponent;  // 2^63 only as -2^63
    } else {
        magnitude = u.exponent <= -64 ? 0 : u.significand >> -u.exponent;
    }
    return u.negative ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude);
}

std::partial_ordering SoftX87::Compare(SoftX87 a, SoftX87 b) {
    if (a.IsUnordered() || b.IsUnordered()) return std::partial_ordering::unordered;
    // Magnitude keys: denormals and pseudo-denormals scale as biased exponent 1.
    auto key = [](SoftX87 x) {
        const int biased = x.se_ & 0x7FFF;
        return (u128(biased == 0 ? 1 : biased) << 64) | x.sig_;
    };
    u128 ka = a.sig_ == 0 ? 0 : key(a), kb = b.sig_ == 0 ? 0 : key(b);
    const bool na = a.SignBit() && ka != 0, nb = b.SignBit() && kb != 0;
    if (na != nb) return na ? std::partial_ordering::less : std::partial_ordering::greater;
    if (ka == kb) return std::partial_ordering::equivalent;
    return (ka < kb) != na ? std::partial_ordering::less : std::partial_ordering::greater;
}

SoftX87 operator+(SoftX87 a, SoftX87 b) {
    unsigned ignored = 0;
    return SoftX87::Add(a, b, ignored);
}
SoftX87 operator-(SoftX87 a, SoftX87 b) {
    unsigned ignored = 0;
    return SoftX87::Sub(a, b, ignored);
}
SoftX87 operator*(SoftX87 a, SoftX87 b) {
    unsigned ignored = 0;
    return SoftX87::Mul(a, b, ignored);
}
SoftX87 operator/(SoftX87 a, SoftX87 b) {
    unsigned ignored = 0;
    return SoftX87::Div(a, b, ignored);
}

}  // namespace numeric
