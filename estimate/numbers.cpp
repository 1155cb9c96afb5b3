// Number reading and writing: the fixed rules of the estimate's input and report texts.
#include "estimate/numbers.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "numeric/fpu.h"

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

numeric::Extended PowerOfTen(unsigned exponent) {
    numeric::Extended result = 1;
    numeric::Extended base = 10;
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
    numeric::Extended value = mantissa;
    // Magnitudes beyond the extended range become an infinity, below it 0, like every out-of-range
    // magnitude: reading never fails.
    if (exponent > 0)
        value *= PowerOfTen(static_cast<unsigned>(exponent));
    else if (exponent < 0)
        value /= PowerOfTen(static_cast<unsigned>(-exponent));
    const double result = static_cast<double>(value);
    return negative ? -result : result;
}

numeric::Extended RoundHalfAway(numeric::Extended value, int digit) {
    using numeric::fpu::Add;
    using numeric::fpu::Div;
    using numeric::fpu::Mul;
    using numeric::fpu::Sub;

    numeric::Extended factor = 1;
    if (digit != 0) {
        const unsigned magnitude = static_cast<unsigned>(digit < 0 ? -digit : digit);
        factor = PowerOfTen(magnitude);
        if (digit < 0) factor = Div(1, factor);
    }
    const numeric::Extended q =
        numeric::fpu::NotNegative(value) ? Add(Div(value, factor), 0.5) : Sub(Div(value, factor), 0.5);
    const std::int64_t whole = numeric::fpu::Trunc(q);
    // A whole of 0 is +0, so nothing that rounds to zero keeps a minus sign.
    return Mul(whole, factor);
}

namespace {

// A few significant decimal digits of a value; 0.digits * 10^exponent.
struct Digits {
    char digit[28];  // up to 18 digits plus one limb of nine
    int count = 0;
    long exponent = 0;

    // Keeps the first n digits, adding one unit in the last place when `up`.
    void Cut(int n, bool up) {
        count = n;
        if (!up) return;
        for (int i = n - 1; i >= 0; --i) {
            if (digit[i] != '9') {
                ++digit[i];
                return;
            }
            digit[i] = '0';
        }
        // Carried out of the front: 99...9 became 100...0.
        digit[0] = '1';
        ++exponent;
    }
};

// The exact decimal expansion of significand * 2^binaryExponent, kept in limbs of nine decimal
// digits, least significant first. Sized for the extremes of the extended format (about 11,500 digits
// for the smallest denormal); typical report values need a handful of limbs.
class DecimalExpansion {
public:
    DecimalExpansion(std::uint64_t significand, int binaryExponent) {
        for (; significand != 0; significand /= kBase) limbs_[size_++] = static_cast<std::uint32_t>(significand % kBase);
        if (binaryExponent >= 0) {
            MultiplyPower(2, 1u << 29, 29, binaryExponent);
        } else {
            MultiplyPower(5, 1'220'703'125u, 13, -binaryExponent);  // 5^13
            decimalShift_ = binaryExponent;
        }
    }

    // The first 18 significant digits, rounded to nearest with ties to even.
    Digits Leading18() const {
        Digits d;
        char top[9];
        int topLength = 0;
        for (std::uint32_t v = limbs_[size_ - 1]; v != 0; v /= 10) top[8 - topLength++] = static_cast<char>('0' + v % 10);
        d.exponent = topLength + 9L * (size_ - 1) + decimalShift_;
        std::memcpy(d.digit, top + 9 - topLength, static_cast<std::size_t>(topLength));
        d.count = topLength;
        int i = size_ - 2;
        for (; i >= 0 && d.count < 19; --i) {
            std::uint32_t v = limbs_[i];
            for (int k = 8; k >= 0; --k, v /= 10) d.digit[d.count + k] = static_cast<char>('0' + v % 10);
            d.count += 9;
        }
        if (d.count <= 18) return d;
        bool beyond = false;
        for (int k = 19; k < d.count && !beyond; ++k) beyond = d.digit[k] != '0';
        for (; i >= 0 && !beyond; --i) beyond = limbs_[i] != 0;
        const char next = d.digit[18];
        d.Cut(18, next > '5' || (next == '5' && (beyond || (d.digit[17] - '0') % 2 == 1)));
        return d;
    }

private:
    static constexpr std::uint64_t kBase = 1'000'000'000;

    void MultiplySmall(std::uint32_t factor) {
        std::uint64_t carry = 0;
        for (int i = 0; i < size_; ++i) {
            const std::uint64_t t = static_cast<std::uint64_t>(limbs_[i]) * factor + carry;
            limbs_[i] = static_cast<std::uint32_t>(t % kBase);
            carry = t / kBase;
        }
        for (; carry != 0; carry /= kBase) limbs_[size_++] = static_cast<std::uint32_t>(carry % kBase);
    }

    void MultiplyPower(std::uint32_t base, std::uint32_t chunkFactor, int chunkExponent, int exponent) {
        for (; exponent >= chunkExponent; exponent -= chunkExponent) MultiplySmall(chunkFactor);
        std::uint32_t rest = 1;
        for (; exponent > 0; --exponent) rest *= base;
        if (rest != 1) MultiplySmall(rest);
    }

    std::array<std::uint32_t, 1300> limbs_;  // left uninitialised past size_
    int size_ = 0;
    long decimalShift_ = 0;
};

}  // namespace

std::string FormatNumber(numeric::Extended value) {
    if (numeric::IsNaN(value)) return "NAN";
    if (numeric::IsInf(value)) return value > 0 ? "INF" : "-INF";
    if (value == 0) return "0";

    // The x87 extended layout: 64-bit significand with explicit integer bit, then sign and 15-bit
    // biased exponent. |value| = significand * 2^binaryExponent, exactly.
    const auto [significand, signAndExponent] = numeric::BitsOf(value);
    const bool negative = (signAndExponent & 0x8000u) != 0;
    const int biased = signAndExponent & 0x7FFF;
    const int binaryExponent = (biased == 0 ? 1 : biased) - 16383 - 63;

    // 18 digits of the exact value, then 15 of those, a sixteenth digit of 5 or more rounding up.
    Digits d = DecimalExpansion(significand, binaryExponent).Leading18();
    if (d.count > 15) d.Cut(15, d.digit[15] >= '5');
    while (d.count > 1 && d.digit[d.count - 1] == '0') --d.count;
    const long k = d.count;
    const long e = d.exponent;

    char out[48];
    int n = 0;
    if (negative) out[n++] = '-';
    if (e >= -3 && e <= 15) {
        if (e <= 0) {
            out[n++] = '0';
            out[n++] = '.';
            for (long z = 0; z < -e; ++z) out[n++] = '0';
            for (long i = 0; i < k; ++i) out[n++] = d.digit[i];
        } else {
            for (long i = 0; i < e; ++i) out[n++] = i < k ? d.digit[i] : '0';
            if (k > e) {
                out[n++] = '.';
                for (long i = e; i < k; ++i) out[n++] = d.digit[i];
            }
        }
    } else {
        out[n++] = d.digit[0];
        if (k > 1) {
            out[n++] = '.';
            for (long i = 1; i < k; ++i) out[n++] = d.digit[i];
        }
        out[n++] = 'E';
        long shown = e - 1;
        if (shown < 0) {
            out[n++] = '-';
            shown = -shown;
        }
        char exp[8];
        int length = 0;
        do {
            exp[length++] = static_cast<char>('0' + shown % 10);
            shown /= 10;
        } while (shown != 0);
        while (length > 0) out[n++] = exp[--length];
    }
    return std::string(out, static_cast<std::size_t>(n));
}

}  // namespace estimate
