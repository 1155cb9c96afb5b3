// The Windows shell's "open" on Qt: hands an address to the desktop's default handler for its scheme.
#pragma once

#include <QString>
#include <string>

#include "platform/classes.h"

namespace platform {

// An 8-bit text in the ANSI code page, which is 1251 wherever Windows does not say otherwise.
QString FromAnsi(const std::string& text);

}  // namespace platform
