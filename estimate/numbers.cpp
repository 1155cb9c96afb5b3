// Number reading and writing: the fixed rules of the estimate's input and report texts.
#include "estimate/numbers.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "platform/fpu.h"

namespace estimate {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

bool HasWordAt(std::string_view text, std::size_t at, std::string_view word) {
    return text.substr(at, word.size()) == word;
}

// Saturates far beyond any exponent that could still give a finite non-zero extended value.
constexpr long kExponentLimit = 1'000'000;

long Saturate(long value) {
    if (value > kExponentLimit) return kExponentLimit;
    if (value < -kExponentLimit) return -kExponentLimit;
    return value;
}

}  // namespace

long double PowerOfTen(unsigned exponent) {
    long double result = 1;
    long double base = 10;
    while (exponent != 0) {
        if (exponent & 1u) result *= base;
        exponent >>= 1;
        if (exponent != 0) base *= base;
    }
    return result;
}

double ReadDecimal(std::string_view text) {
    // Both separators are read as a point; a second one then ends the number. Non-ASCII bytes of
    // UTF-8 are above 0x7F and so end the number like any other foreign character.
    const std::size_t n = text.size();
    auto at = [&](std::size_t i) -> char {
        if (i >= n) return '\0';
        return text[i] == ',' ? '.' : text[i];
    };

    std::size_t i = 0;
    while (i < n && IsBlank(at(i))) ++i;

    bool negative = false;
    if (at(i) == '+' || at(i) == '-') {
        negative = at(i) == '-';
        ++i;
        if (HasWordAt(text, i, "INF"))
            return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
        if (HasWordAt(text, i, "NAN"))
            return negative ? -std::numeric_limits<double>::quiet_NaN() : std::numeric_limits<double>::quiet_NaN();
    }

    // Only the first 19 significant digits count; later ones shift the decimal exponent.
    std::uint64_t mantissa = 0;
    int significant = 0;
    long exponent = 0;
    bool sawDigit = false;
    for (; IsDigit(at(i)); ++i) {
        sawDigit = true;
        const int d = at(i) - '0';
        if (significant == 0 && d == 0) continue;
        if (significant < 19) {
            mantissa = mantissa * 10 + static_cast<std::uint64_t>(d);
            ++significant;
        } else {
            exponent = Saturate(exponent + 1);
        }
    }
    if (at(i) == '.') {
        for (++i; IsDigit(at(i)); ++i) {
            sawDigit = true;
            const int d = at(i) - '0';
            if (significant == 0 && d == 0) {
                exponent = Saturate(exponent - 1);
                continue;
            }
            if (significant < 19) {
                mantissa = mantissa * 10 + static_cast<std::uint64_t>(d);
                ++significant;
                exponent = Saturate(exponent - 1);
            }
        }
    }
    if (!sawDigit) return 0;

    if (at(i) == 'e' || at(i) == 'E') {
        std::size_t j = i + 1;
        bool expNegative = false;
        if (at(j) == '+' || at(j) == '-') {
            expNegative = at(j) == '-';
            ++j;
        }
        if (IsDigit(at(j))) {
            long written = 0;
            for (; IsDigit(at(j)); ++j) written = Saturate(written * 10 + (at(j) - '0'));
            exponent = Saturate(exponent + (expNegative ? -written : written));
        }
    }

    if (mantissa == 0) return negative ? -0.0 : 0.0;
    long double value = static_cast<long double>(mantissa);
    // Magnitudes beyond the extended range become an infinity, below it 0, like every out-of-range
    // magnitude: reading never fails.
    if (exponent > 0)
        value *= PowerOfTen(static_cast<unsigned>(exponent));
    else if (exponent < 0)
        value /= PowerOfTen(static_cast<unsigned>(-exponent));
    const double result = static_cast<double>(value);
    return negative ? -result : result;
}

long double RoundHalfAway(long double value, int digit) {
    using platform::fpu::Add;
    using platform::fpu::Div;
    using platform::fpu::Mul;
    using platform::fpu::Sub;

    long double factor = 1;
    if (digit != 0) {
        const unsigned magnitude = static_cast<unsigned>(digit < 0 ? -digit : digit);
        factor = PowerOfTen(magnitude);
        if (digit < 0) factor = Div(1, factor);
    }
    const long double q =
        platform::fpu::NotNegative(value) ? Add(Div(value, factor), 0.5L) : Sub(Div(value, factor), 0.5L);
    const std::int64_t whole = platform::fpu::Trunc(q);
    // A whole of 0 is +0, so nothing that rounds to zero keeps a minus sign.
    return Mul(static_cast<long double>(whole), factor);
}

namespace {

// Just enough unsigned big-number arithmetic for the exact decimal expansion of an extended value:
// limbs of nine decimal digits, least significant first.
class DecimalBig {
public:
    explicit DecimalBig(std::uint64_t v) {
        while (v != 0) {
            limbs_.push_back(static_cast<std::uint32_t>(v % kBase));
            v /= kBase;
        }
    }

    void MultiplySmall(std::uint32_t factor) {
        std::uint64_t carry = 0;
        for (auto& limb : limbs_) {
            const std::uint64_t t = static_cast<std::uint64_t>(limb) * factor + carry;
            limb = static_cast<std::uint32_t>(t % kBase);
            carry = t / kBase;
        }
        while (carry != 0) {
            limbs_.push_back(static_cast<std::uint32_t>(carry % kBase));
            carry /= kBase;
        }
    }

    void MultiplyPower(std::uint32_t base, std::uint32_t chunkFactor, int chunkExponent, int exponent) {
        for (; exponent >= chunkExponent; exponent -= chunkExponent) MultiplySmall(chunkFactor);
        std::uint32_t rest = 1;
        for (; exponent > 0; --exponent) rest *= base;
        MultiplySmall(rest);
    }

    std::string Digits() const {
        if (limbs_.empty()) return "0";
        std::string out = std::to_string(limbs_.back());
        for (auto it = limbs_.rbegin() + 1; it != limbs_.rend(); ++it) {
            std::string part = std::to_string(*it);
            out.append(9 - part.size(), '0');
            out += part;
        }
        return out;
    }

private:
    static constexpr std::uint64_t kBase = 1'000'000'000;
    std::vector<std::uint32_t> limbs_;
};

// Adds one unit in the last place of a digit string; returns true when it carried out of the front.
bool IncrementDigits(std::string& digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return false;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
    digits.pop_back();
    return true;
}

}  // namespace

std::string FormatNumber(long double value) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
    if (value == 0) return "0";

    const bool negative = std::signbit(value);
    int binaryExponent = 0;
    const long double fraction = std::frexp(std::fabs(value), &binaryExponent);
    const auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
    binaryExponent -= 64;  // |value| = significand * 2^binaryExponent, exactly

    // Exact decimal digits: significand * 2^e, or significand * 5^-e scaled by 10^e.
    DecimalBig big(significand);
    long decimalShift = 0;
    if (binaryExponent >= 0) {
        big.MultiplyPower(2, 1u << 29, 29, binaryExponent);
    } else {
        big.MultiplyPower(5, 1'220'703'125u, 13, -binaryExponent);  // 5^13
        decimalShift = binaryExponent;
    }
    std::string digits = big.Digits();
    long e = static_cast<long>(digits.size()) + decimalShift;  // |value| = 0.digits * 10^e

    // First to 18 significant digits, nearest with ties to even...
    if (digits.size() > 18) {
        const char next = digits[18];
        const bool beyond = digits.find_first_not_of('0', 19) != std::string::npos;
        const bool up = next > '5' || (next == '5' && (beyond || ((digits[17] - '0') % 2 == 1)));
        digits.resize(18);
        if (up && IncrementDigits(digits)) ++e;
    }
    // ...then to 15, a sixteenth digit of 5 or more rounding up.
    if (digits.size() > 15) {
        const bool up = digits[15] >= '5';
        digits.resize(15);
        if (up && IncrementDigits(digits)) ++e;
    }
    digits.erase(digits.find_last_not_of('0') + 1);
    const long k = static_cast<long>(digits.size());

    std::string out;
    if (negative) out += '-';
    if (e >= -3 && e <= 15) {
        if (e <= 0) {
            out += "0.";
            out.append(static_cast<std::size_t>(-e), '0');
            out += digits;
        } else if (k <= e) {
            out += digits;
            out.append(static_cast<std::size_t>(e - k), '0');
        } else {
            out.append(digits, 0, static_cast<std::size_t>(e));
            out += '.';
            out.append(digits, static_cast<std::size_t>(e));
        }
    } else {
        out += digits[0];
        if (k > 1) {
            out += '.';
            out.append(digits, 1);
        }
        out += 'E';
        const long shown = e - 1;
        if (shown < 0) out += '-';
        out += std::to_string(shown < 0 ? -shown : shown);
    }
    return out;
}

}  // namespace estimate
