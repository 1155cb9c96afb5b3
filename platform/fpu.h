// Extended-precision arithmetic that raises the platform's floating-point errors exactly where an x87
// unit with invalid operation, zero divide and overflow unmasked (control word 0x1332) would trap.
// Underflow, denormals and inexact results pass silently, as they do there.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/exception.h"

namespace platform {

static_assert(std::numeric_limits<long double>::digits == 64,
              "the estimate needs the 80-bit extended format (64-bit significand)");

namespace fpu {

// A result that is NaN from non-NaN operands is an invalid operation; an infinity from finite
// operands is an overflow of the extended range.
inline long double Checked(long double r, long double a, long double b) {
    if (std::isnan(r)) {
        if (!std::isnan(a) && !std::isnan(b)) throw EInvalidOp();
    } else if (std::isinf(r) && std::isfinite(a) && std::isfinite(b)) {
        throw EOverflow();
    }
    return r;
}

inline long double Add(long double a, long double b) { return Checked(a + b, a, b); }
inline long double Sub(long double a, long double b) { return Checked(a - b, a, b); }
inline long double Mul(long double a, long double b) { return Checked(a * b, a, b); }

inline long double Div(long double a, long double b) {
    if (b == 0 && !std::isnan(a)) {
        if (a == 0) throw EInvalidOp();               // 0 / 0
        if (std::isfinite(a)) throw EZeroDivide();    // finite / 0; an infinity / 0 stays infinite
    }
    return Checked(a / b, a, b);
}

// Storing to a double: a finite value beyond the double range after rounding overflows.
inline double Store(long double x) {
    const double d = static_cast<double>(x);
    if (std::isinf(d) && std::isfinite(x)) throw EOverflow();
    return d;
}

// Truncation toward zero to a signed 64-bit integer (the FPU's integer store with chop rounding):
// NaN, infinities and values outside the range are invalid.
inline std::int64_t Trunc(long double q) {
    // -2^63 - 1 and 2^63 are both exact in the extended format.
    constexpr long double kLow = -9223372036854775809.0L;
    constexpr long double kHigh = 9223372036854775808.0L;
    if (!(q > kLow && q < kHigh)) throw EInvalidOp();
    return static_cast<std::int64_t>(q);
}

// An ordered comparison with zero traps on NaN as the FPU's compare instruction does.
inline bool NotNegative(long double x) {
    if (std::isnan(x)) throw EInvalidOp();
    return x >= 0;
}

}  // namespace fpu

// A value under way in extended precision; each operation applies the FPU's fault rules.
// Formulas read as written: (X(a) + X(b)) * X(2).
class X {
public:
    constexpr X(long double v) : v_(v) {}  // NOLINT: implicit, so doubles and ints mix in formulas
    constexpr long double value() const { return v_; }
    double Store() const { return fpu::Store(v_); }

    friend X operator+(X a, X b) { return fpu::Add(a.v_, b.v_); }
    friend X operator-(X a, X b) { return fpu::Sub(a.v_, b.v_); }
    friend X operator*(X a, X b) { return fpu::Mul(a.v_, b.v_); }
    friend X operator/(X a, X b) { return fpu::Div(a.v_, b.v_); }

private:
    long double v_;
};

}  // namespace platform
