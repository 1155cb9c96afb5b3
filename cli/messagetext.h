// Text from outside (a file's names and values, a file's name, an argument) as the tool's messages show
// it: nothing a terminal would act on, and nothing too long to read.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace cli {

// `text` with every byte below 0x20, 0x7F, every C1 control (U+0080 to U+009F, which a UTF-8 terminal
// also acts on) and every byte that is not UTF-8 written as \xHH; the rest as it is.
std::string Escaped(std::string_view text);

// How many characters of a name or value a message shows (a byte that is not UTF-8 counts as one).
inline constexpr std::size_t kShownCharacters = 64;

// Escaped(text) of at most its first kShownCharacters characters, with "…" after it when `text` is longer.
std::string Shortened(std::string_view text);

}  // namespace cli
