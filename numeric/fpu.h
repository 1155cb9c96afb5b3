// Extended-precision arithmetic that raises the class library's floating-point errors exactly where an x87
// unit with invalid operation, zero divide and overflow unmasked (control word 0x1332) would trap.
// Underflow, denormals and inexact results pass silently, as they do there.
#pragma once

#include <cmath>
#include <cstdint>
#include <type_traits>

#include "platform/exception.h"
#include "numeric/extended.h"

namespace numeric {

namespace fpu {

// A result that is NaN from non-NaN operands is an invalid operation; an infinity from finite
// operands is an overflow of the extended range.
inline Extended Checked(Extended r, Extended a, Extended b) {
    if (IsNaN(r)) {
        if (!IsNaN(a) && !IsNaN(b)) throw platform::EInvalidOp();
    } else if (IsInf(r) && IsFinite(a) && IsFinite(b)) {
        throw platform::EOverflow();
    }
    return r;
}

inline Extended Add(Extended a, Extended b) { return Checked(a + b, a, b); }
inline Extended Sub(Extended a, Extended b) { return Checked(a - b, a, b); }
inline Extended Mul(Extended a, Extended b) { return Checked(a * b, a, b); }

inline Extended Div(Extended a, Extended b) {
    if (b == 0 && !IsNaN(a)) {
        if (a == 0) throw platform::EInvalidOp();        // 0 / 0
        if (IsFinite(a)) throw platform::EZeroDivide();  // finite / 0; an infinity / 0 stays infinite
    }
    return Checked(a / b, a, b);
}

// Storing to a double: a finite value beyond the double range after rounding overflows.
inline double Store(Extended x) {
    const double d = static_cast<double>(x);
    if (std::isinf(d) && IsFinite(x)) throw platform::EOverflow();
    return d;
}

// Truncation toward zero to a signed 64-bit integer (the FPU's integer store with chop rounding):
// NaN, infinities and values outside the range are invalid.
inline std::int64_t Trunc(Extended q) {
    // -2^63 - 1 and 2^63 are both exact in the extended format.
    const Extended low = FromBits({0x8000000000000001u, 0x8000 | (16383 + 63)});
    const Extended high = FromBits({0x8000000000000000u, 16383 + 63});
    if (!(q > low && q < high)) throw platform::EInvalidOp();
    return TruncateInRange(q);
}

// An ordered comparison with zero traps on NaN as the FPU's compare instruction does.
inline bool NotNegative(Extended x) {
    if (IsNaN(x)) throw platform::EInvalidOp();
    return x >= 0;
}

}  // namespace fpu

// A value under way in extended precision; each operation applies the FPU's fault rules.
// Formulas read as written: (X(a) + X(b)) * X(2).
class X {
public:
    // Implicit from any number the extended type takes, so doubles and ints mix in formulas.
    template <typename T>
        requires std::is_convertible_v<T, Extended>
    X(T v) : v_(v) {}  // NOLINT
    Extended value() const { return v_; }
    double Store() const { return fpu::Store(v_); }

    friend X operator+(X a, X b) { return fpu::Add(a.v_, b.v_); }
    friend X operator-(X a, X b) { return fpu::Sub(a.v_, b.v_); }
    friend X operator*(X a, X b) { return fpu::Mul(a.v_, b.v_); }
    friend X operator/(X a, X b) { return fpu::Div(a.v_, b.v_); }

private:
    Extended v_;
};

}  // namespace numeric
