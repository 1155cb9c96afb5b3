# Cross build for 64-bit Windows with Debian's mingw-w64 (packages g++-mingw-w64-x86-64 and
# binutils-mingw-w64-x86-64): the Qt-free libraries and blockcalc-report.exe.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(BLOCKCALC_MINGW_TRIPLE x86_64-w64-mingw32)

# The posix thread model gives the complete C++ thread library; -static below links its runtime in.
find_program(CMAKE_CXX_COMPILER NAMES ${BLOCKCALC_MINGW_TRIPLE}-g++-posix ${BLOCKCALC_MINGW_TRIPLE}-g++ REQUIRED)
find_program(CMAKE_RC_COMPILER NAMES ${BLOCKCALC_MINGW_TRIPLE}-windres REQUIRED)

set(CMAKE_FIND_ROOT_PATH /usr/${BLOCKCALC_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# One self-contained .exe: libstdc++, libgcc and winpthread are linked in, so no DLL travels with it.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# Lets CTest and CMake run the cross-built programs here when Wine is installed.
if(EXISTS /usr/lib/wine/wine64)
  set(CMAKE_CROSSCOMPILING_EMULATOR /usr/lib/wine/wine64)
endif()
