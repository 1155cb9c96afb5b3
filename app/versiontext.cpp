// VersionText: the version functions' steps, over the Windows functions on Windows and over the
// ELF stand-ins elsewhere; in a web page, the answer those steps give, taken from the values.
#include "app/versiontext.h"

#ifdef __EMSCRIPTEN__
#include "app/versionvalues.h"

namespace app {

// A page is no file with a version block, and the page's compiler cannot build the block while
// compiling (its library has no compile-time vector). The lookup's answer follows from the values
// alone: the string table they make always holds FileVersion, and that entry wins.
std::string VersionTextOf(const std::string&) { return BLOCKCALC_FILEVERSION_STR; }

std::string ExeName() { return "blockcalc"; }

std::string VersionText() { return VersionTextOf(ExeName()); }

}  // namespace app
#else

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#ifdef _WIN32
#include <windows.h>

#include "platform/win32/systemlibrary.h"
#else
#include <unistd.h>

#include <cstdlib>

#include "platform/versioninfo.h"
#endif

namespace app {

namespace {

#ifdef _WIN32
// version.dll is loaded from the system folder when first asked, not imported: an import is looked
// for beside the program first. Without it nothing can be read, as with no version block.
FARPROC VersionFunction(const char* name) {
    static const HMODULE library = platform::win32::LoadSystemLibrary(L"version.dll");
    return library ? GetProcAddress(library, name) : nullptr;
}

template <class F>
F* VersionFunction(const char* name) {
    return reinterpret_cast<F*>(reinterpret_cast<void*>(VersionFunction(name)));
}

DWORD GetFileVersionInfoSizeA(LPCSTR file, LPDWORD handle) {
    static auto* const function =
        VersionFunction<decltype(::GetFileVersionInfoSizeA)>("GetFileVersionInfoSizeA");
    return function ? function(file, handle) : 0;
}

BOOL GetFileVersionInfoA(LPCSTR file, DWORD handle, DWORD size, LPVOID block) {
    static auto* const function = VersionFunction<decltype(::GetFileVersionInfoA)>("GetFileVersionInfoA");
    return function ? function(file, handle, size, block) : FALSE;
}

BOOL VerQueryValueA(LPCVOID block, LPCSTR path, LPVOID* value, PUINT length) {
    static auto* const function = VersionFunction<decltype(::VerQueryValueA)>("VerQueryValueA");
    return function ? function(block, path, value, length) : FALSE;
}

void* AllocFixed(DWORD size) { return ::GlobalAlloc(GMEM_FIXED, size); }
void FreeFixed(void* block) { ::GlobalFree(block); }
#else
using platform::BOOL;
using platform::DWORD;
using platform::GetFileVersionInfoA;
using platform::GetFileVersionInfoSizeA;
using platform::UINT;
using platform::VerQueryValueA;

void* AllocFixed(DWORD size) { return std::malloc(size); }
void FreeFixed(void* block) { std::free(block); }
#endif

struct FreeBlock {
    void operator()(void* block) const { FreeFixed(block); }
};

// IntToHex(value, 8): at least 8 digits, upper-case.
std::string Hex8(std::uint32_t value) {
    char text[9];
    std::snprintf(text, sizeof text, "%08X", static_cast<unsigned>(value));
    return text;
}

}  // namespace

std::string VersionTextOf(const std::string& exeName) {
    std::string result;
    DWORD handle = 0;
    const DWORD size = GetFileVersionInfoSizeA(exeName.c_str(), &handle);
    if (size == 0) return result;
    // Freed on every way out, an exception from a string operation included.
    const std::unique_ptr<void, FreeBlock> block(AllocFixed(size));
    if (!block) return result;
    if (!GetFileVersionInfoA(exeName.c_str(), handle, size, block.get())) return result;

    void* value = nullptr;
    UINT length = 0;
    if (!VerQueryValueA(block.get(), "\\VarFileInfo\\Translation", &value, &length) || length < 4)
        return result;
    std::uint16_t words[2];
    std::memcpy(words, value, sizeof words);
    const std::string table = "\\StringFileInfo\\" + Hex8(std::uint32_t{words[0]} << 16 | words[1]) + "\\";

    // A value of length 0 may point at whatever follows it in the block: it is read as "".
    if (VerQueryValueA(block.get(), (table + "ProductName").c_str(), &value, &length))
        result = length ? static_cast<const char*>(value) : "";
    if (VerQueryValueA(block.get(), (table + "FileVersion").c_str(), &value, &length))
        result = length ? static_cast<const char*>(value) : "";
    return result;
}

std::string ExeName() {
#ifdef _WIN32
    std::vector<char> path(MAX_PATH);
    while (true) {
        const DWORD n = ::GetModuleFileNameA(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (n == 0) return {};
        if (n < path.size()) return std::string(path.data(), n);
        path.resize(path.size() * 2);
    }
#else
    std::vector<char> path(256);
    while (true) {
        const ssize_t n = ::readlink("/proc/self/exe", path.data(), path.size());
        if (n < 0) return {};
        if (static_cast<std::size_t>(n) < path.size())
            return std::string(path.data(), static_cast<std::size_t>(n));
        path.resize(path.size() * 2);
    }
#endif
}

std::string VersionText() { return VersionTextOf(ExeName()); }

}  // namespace app
#endif
