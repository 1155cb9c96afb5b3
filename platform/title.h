// The title of the program's error boxes, from the executable's path (on the web, the page's). One
// rule for every backend.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// The file name without its folder (after the last "/" or "\") and without everything from its first
// "." on; every character after the first in lower case, by Unicode's simple case mapping. UTF-8 in and
// out; bytes that are not UTF-8 are kept as they are.
std::string TitleFromExeName(std::string_view path);

}  // namespace platform
