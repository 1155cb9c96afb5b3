// Where the Windows programs take system libraries from: the system folder alone. The folder a program
// runs from may be a downloads folder, where anyone can leave a library under a system library's name.
#pragma once

#include <windows.h>

#include <string>

namespace platform::win32 {

// From here on, a library loaded by name, by the process or by the system on its behalf, comes from
// the system folder only. First thing at start-up, before anything loads a library.
inline void LoadLibrariesFromSystemFolderOnly() {
    // Looked up rather than imported: a Windows 7 without update KB2533623 lacks it, and an import
    // would keep the program from starting there.
    using SetDefaultDllDirectoriesFn = BOOL(WINAPI*)(DWORD);
    const HMODULE kernel = GetModuleHandleW(L"kernel32.dll");
    const auto set = kernel ? reinterpret_cast<SetDefaultDllDirectoriesFn>(
                                  reinterpret_cast<void*>(GetProcAddress(kernel, "SetDefaultDllDirectories")))
                            : nullptr;
    if (set) set(LOAD_LIBRARY_SEARCH_SYSTEM32);
}

// A system library by its name, from the system folder; null when it cannot be loaded.
inline HMODULE LoadSystemLibrary(const wchar_t* name) {
    if (const HMODULE module = LoadLibraryExW(name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32)) return module;
    if (GetLastError() != ERROR_INVALID_PARAMETER) return nullptr;
    // A system that does not know the flag (the Windows 7 above): the same file by its full path, its
    // own dependencies looked for beside it first.
    wchar_t folder[MAX_PATH];
    const UINT n = GetSystemDirectoryW(folder, MAX_PATH);
    if (n == 0 || n >= MAX_PATH) return nullptr;
    const std::wstring path = std::wstring(folder, n) + L"\\" + name;
    return LoadLibraryExW(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
}

}  // namespace platform::win32
