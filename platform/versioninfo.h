// The Windows version-information functions for executables that are not Windows files: the version
// block lives in an ELF section of its own and is read from the file afresh at every call.
#pragma once

#include <cstdint>
#include <string_view>

namespace platform {

using DWORD = std::uint32_t;
using UINT = unsigned int;
using BOOL = int;

// Where the executable carries its version block (see app/versionresource.cpp).
inline constexpr std::string_view kVersionSectionName = ".blockcalc_version";

// The buffer size GetFileVersionInfoA needs for the file's block, or 0 when the file cannot be read
// or carries no usable block. Sets *handle to 0, as Windows does.
DWORD GetFileVersionInfoSizeA(const char* fileName, DWORD* handle);

// Copies the block into data; false when the file has no block or len is below the size above.
// The buffer holds the block followed by room for the 8-bit copies of string values, so it must
// stay at the size GetFileVersionInfoSizeA gave for as long as VerQueryValueA is used on it.
BOOL GetFileVersionInfoA(const char* fileName, DWORD handle, DWORD len, void* data);

// Looks up subBlock ("\\" for the fixed part, "\\VarFileInfo\\Translation",
// "\\StringFileInfo\\041904E3\\FileVersion", keys matched without regard to ASCII case) in a buffer
// filled by GetFileVersionInfoA. Text values come back as zero-terminated strings in code page 1251
// ("?" for what it cannot show) with *len in characters as stored; binary values as they are, *len in
// bytes. False when the path is not there or the block is malformed on the way to it.
BOOL VerQueryValueA(const void* block, const char* subBlock, void** buffer, UINT* len);

// The code-page-1251 byte for one UTF-16 unit, '?' for any unit the code page lacks.
char ToCodePage1251(char16_t unit);

}  // namespace platform
