// How the count field's spin edit reads its text as a count: a signed whole decimal number in the
// 32-bit range, blanks before it allowed. Anything else is no count.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

inline std::optional<int> ParseCount(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    if (i == text.size()) return std::nullopt;
    std::int64_t value = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        if (value > 2147483648LL) return std::nullopt;
    }
    if (negative) value = -value;
    if (value > 2147483647LL || value < -2147483648LL) return std::nullopt;
    return static_cast<int>(value);
}

// One step of the arrows or the Up/Down keys: from `value` by steps * increment, clamped to min..max.
inline int SteppedCount(int value, int steps, int increment, int min, int max) {
    std::int64_t stepped = value + static_cast<std::int64_t>(steps) * increment;
    if (stepped > max) stepped = max;
    if (stepped < min) stepped = min;
    return static_cast<int>(stepped);
}

// On leaving the field a count outside min..max becomes the nearer limit; one inside stays as typed.
inline std::optional<int> CountOnLeaving(int value, int min, int max) {
    if (value < min) return min;
    if (value > max) return max;
    return std::nullopt;
}

}  // namespace platform
