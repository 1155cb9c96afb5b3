// Text conversion, fonts and the application title for the Win32 backend.
#include "platform/win32/winutil.h"

#include <windows.h>

#include <map>
#include <tuple>
#include <vector>

#include "platform/dpi.h"
#include "platform/win32/systemlibrary.h"

namespace platform::win32 {

// Gives the Win32 backend its conversions between UTF-8 and UTF-16, its fonts and text measures,
// and the dpi they depend on. Scaled, Unscaled and ScaledFont read the dpi last stored by SetDpi,
// while WindowDpi only asks the system and stores nothing. Fonts, the measuring context and
// looked-up values sit in function statics, made on first use and kept.
std::wstring Wide(std::string_view utf8) {
    // The API treats a zero length as an error, so empty text is answered here.
    if (utf8.empty()) return {};
    // The first call only counts. With an explicit length the count includes no terminator, so the
    // string gets exactly n units.
    const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), n);
    return wide;
}

std::string Utf8(std::wstring_view wide) {
    if (wide.empty()) return {};
    const int n = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0,
                                      nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), utf8.data(), n, nullptr,
                        nullptr);
    return utf8;
}

std::string WindowText(HWND window) {
    const int length = GetWindowTextLengthW(window);
    // One extra place for the terminator, which the reported length leaves out; the resize below
    // then cuts to what was really copied.
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const int got = GetWindowTextW(window, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(got > 0 ? got : 0));
    return Utf8(text);
}

HFONT Font(const std::string& face, int height, bool russian) {
    static std::map<std::tuple<std::string, int, bool>, HFONT> fonts;
    // A new key starts as a null handle, so a failed creation is tried again at the next call.
    // Callers share the handle and must not delete it.
    HFONT& font = fonts[{face, height, russian}];
    if (!font)
        font =
            CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                        russian ? RUSSIAN_CHARSET : DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                        DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, Wide(face).c_str());
    return font;
}

namespace {

int currentDpi = kDesignedDpi;
bool building = false;

}  // namespace

bool Building() { return building; }

UINT NameMessage() {
    static const UINT message = RegisterWindowMessageW(L"blockcalc.name");
    return message;
}

void SetBuilding(bool value) { building = value; }

int Dpi() { return currentDpi; }

// Zero or negative input falls back to the design dpi, so the stored value stays positive.
void SetDpi(int dpi) { currentDpi = dpi > 0 ? dpi : kDesignedDpi; }

int Scaled(int designed) { return ScaleForDpi(designed, currentDpi); }

int Unscaled(int pixels) { return UnscaleForDpi(pixels, currentDpi); }

int WindowDpi(HWND window) {
    // Windows 10 1607 and later; older systems and Wine without it give the screen's one dpi.
    using GetDpiForWindowFn = UINT WINAPI(HWND);
    static auto* getDpiForWindow = LibraryFunction<GetDpiForWindowFn>(L"user32.dll", "GetDpiForWindow");
    if (getDpiForWindow && window) {
        // Zero means the call failed, and the screen's dpi is used instead.
        if (const UINT dpi = getDpiForWindow(window)) return static_cast<int>(dpi);
    }
    HDC dc = GetDC(nullptr);
    const int dpi = GetDeviceCaps(dc, LOGPIXELSX);
    ReleaseDC(nullptr, dc);
    return dpi > 0 ? dpi : kDesignedDpi;
}

HFONT ScaledFont(const std::string& face, int designedHeight, bool russian) {
    return Font(face, Scaled(designedHeight), russian);
}

HFONT FormFont() { return ScaledFont("Tahoma", -11, false); }

SIZE TextExtent(HFONT font, std::wstring_view text) {
    SIZE size{0, 0};
    // One memory context for every measure: it has the screen's resolution and costs no trip to the
    // window server as the screen's own would.
    static HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    GetTextExtentPoint32W(dc, text.data(), static_cast<int>(text.size()), &size);
    // The height comes from the font, so empty text still measures one line high.
    size.cy = metrics.tmHeight;
    // Put the old font back, so the shared context doesn't keep the caller's selected.
    SelectObject(dc, old);
    return size;
}

std::wstring ExePath() {
    std::vector<wchar_t> path(MAX_PATH);
    while (true) {
        const DWORD n = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (n == 0) return {};
        // A truncated path returns the full buffer size, so only a smaller n is complete;
        // otherwise the buffer doubles, 260 to 520 to 1040.
        if (n < path.size()) return std::wstring(path.data(), n);
        path.resize(path.size() * 2);
    }
}

FARPROC LibraryFunction(const wchar_t* library, const char* name) {
    // Kept loaded for the life of the process.
    HMODULE module = GetModuleHandleW(library);
    if (!module) module = LoadSystemLibrary(library);
    return module ? GetProcAddress(module, name) : nullptr;
}

}  // namespace platform::win32
