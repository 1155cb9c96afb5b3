// Number reading and writing at the border between the input texts, the estimate and the report.
#pragma once

#include <string>
#include <string_view>

#include "numeric/extended.h"

namespace estimate {

// Text of an input field -> double. Comma or point; never fails; no number gives 0.
double ReadDecimal(std::string_view text);

// Rounds to 10^digit with halves away from zero, in extended precision. Raises EInvalidOp for NaN,
// infinities and quotients beyond the signed 64-bit range. Never gives a negative zero.
numeric::Extended RoundHalfAway(numeric::Extended value, int digit);

// General decimal form with 15 significant digits, always a point, capital E in scientific form.
std::string FormatNumber(numeric::Extended value);

// 10^|exponent| by repeated squaring in extended precision (no fault checks: may reach infinity).
numeric::Extended PowerOfTen(unsigned exponent);

}  // namespace estimate
