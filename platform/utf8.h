// What is UTF-8 and what is not: one reading of a code point for every place that takes UTF-8 from
// outside (a file name, an address).
#pragma once

#include <cstddef>
#include <string_view>
#include <utility>

namespace platform {

// The code point starting at byte `i` of `text` and its length in bytes; length 0 where the bytes
// there are not UTF-8: a stray continuation byte, a lead byte C0, C1 or F5 to FF, a short or broken
// sequence, an overlong form, a surrogate or a code point past U+10FFFF.
std::pair<char32_t, std::size_t> DecodeUtf8(std::string_view text, std::size_t i);

// Whether the whole of `text` is UTF-8.
bool IsUtf8(std::string_view text);

}  // namespace platform
