// The Windows shell's "open" on Qt: hands an address to the desktop's default handler for its scheme.
#pragma once

#include <QString>
#include <string>

class QWidget;

namespace platform {

// An 8-bit text in the ANSI code page, which is 1251 wherever Windows does not say otherwise.
QString FromAnsi(const std::string& text);

// Opens `address` (8-bit, ANSI code page) with the user's default handler, normally the browser;
// `owner` is the window any message of the system's belongs to (may be null). Returns whether the
// desktop took the address; nothing is shown by the program either way.
bool ShellOpen(QWidget* owner, const std::string& address);

}  // namespace platform
