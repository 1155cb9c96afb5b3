// Escaping and shortening outside text for the tool's messages, by the one UTF-8 reader.
#include "cli/messagetext.h"

#include "platform/utf8.h"

namespace cli {

namespace {

void AppendEscaped(std::string& out, unsigned char byte) {
    constexpr char kHex[] = "0123456789ABCDEF";
    out += "\\x";
    out += kHex[byte >> 4];
    out += kHex[byte & 0xF];
}

// Appends up to `limit` characters of `text`; returns whether all of it fitted.
bool AppendShown(std::string& out, std::string_view text, std::size_t limit) {
    std::size_t shown = 0;
    for (std::size_t i = 0; i < text.size(); ++shown) {
        if (shown == limit) return false;
        const auto [code, length] = platform::DecodeUtf8(text, i);
        const bool control = length == 0 || code < 0x20 || (code >= 0x7F && code <= 0x9F);
        const std::size_t bytes = length == 0 ? 1 : length;
        for (std::size_t k = i; k < i + bytes; ++k) {
            if (control)
                AppendEscaped(out, static_cast<unsigned char>(text[k]));
            else
                out += text[k];
        }
        i += bytes;
    }
    return true;
}

}  // namespace

std::string Escaped(std::string_view text) {
    std::string out;
    AppendShown(out, text, text.size());
    return out;
}

std::string Shortened(std::string_view text) {
    std::string out;
    if (!AppendShown(out, text, kShownCharacters)) out += "…";
    return out;
}

}  // namespace cli
