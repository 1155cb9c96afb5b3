// The UTF-8 reader (RFC 3629): lead bytes and their lengths, then the ranges a length may encode.
#include "platform/utf8.h"

namespace platform {

// The lead byte fixes the length, continuation bytes add six bits each, and the code point's range
// is checked last; IsUtf8 walks a text by those lengths. The index must lie inside the text.
std::pair<char32_t, std::size_t> DecodeUtf8(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) return {lead, 1};
    const std::size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                               : lead >= 0xE0 && lead <= 0xEF ? 3
                               : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                              : 0;
    if (length == 0 || i + length > text.size()) return {0, 0};
    // For E2 82 AC the mask is 0x0F, and the code grows from 2 to 0x82 to 0x20AC.
    char32_t code = lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return {0, 0};
        code = (code << 6) | (byte(i + k) & 0x3F);
    }
    // Indexed by length: E0 80 80 decodes to 0, below 0x800, and is refused as overlong.
    constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kLeast[length] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) return {0, 0};
    return {code, length};
}

bool IsUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = DecodeUtf8(text, i).second;
        // The length marks failure, not the code point: a zero byte is valid and gives {0, 1}.
        if (length == 0) return false;
        i += length;
    }
    return true;
}

}  // namespace platform
