// Font faces the forms name: a face missing from the system is loaded from a known file when present.
#pragma once

#include <QString>

namespace platform {

// The family to ask Qt for in place of `family`: the face itself when the system has it or it could be
// loaded from a bundled file, else `family` unchanged so that font matching picks the closest face.
QString FontFamily(const QString& family);

}  // namespace platform
