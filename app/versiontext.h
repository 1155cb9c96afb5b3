// The program version text, read afresh from the running executable's version resource.
#pragma once

#include <string>

namespace app {

// FileVersion of the string table named by the first translation entry, else its ProductName, else "".
// An 8-bit string in the ANSI code page (1251 off Windows). Never throws for a missing or broken resource.
std::string VersionText();

// The same steps on the file at exeName, which stands for the running executable.
std::string VersionTextOf(const std::string& exeName);

// The running executable's full path as an 8-bit string; empty when it cannot be found.
std::string ExeName();

}  // namespace app
