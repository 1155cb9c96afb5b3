// Small Win32 helpers kept out of the control classes: UTF-8/UTF-16 texts, fonts, the executable's path.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace platform::win32 {

std::wstring Wide(std::string_view utf8);
std::string Utf8(std::wstring_view wide);

// A window's whole text, as UTF-8.
std::string WindowText(HWND window);

// The dpi of the screen the main window is on: 96 until the form has asked the system, and again
// whenever the window moves to a screen of another scale.
int Dpi();
void SetDpi(int dpi);
// A length designed at 96 dpi in pixels at the current dpi, and back.
int Scaled(int designed);
int Unscaled(int pixels);

// While the main form is built only its own window exists: each control keeps its settings in its create
// args until the form is complete, and then its window is made once, at its final place
// (TForm::FinishBuild), instead of being moved again at every setting and child.
bool Building();
void SetBuilding(bool building);

// The message a tool outside the process sends the form, with a window of it as wParam, to learn that
// window's control name: the answer is a global atom holding the name, or 0.
UINT NameMessage();

// The dpi of the monitor `window` is on, as the process sees it.
int WindowDpi(HWND window);

// A font made once and kept for the life of the process. Height < 0: character height in pixels.
HFONT Font(const std::string& face, int height, bool russian);
// The same with the height designed at 96 dpi, at the current dpi.
HFONT ScaledFont(const std::string& face, int designedHeight, bool russian);
HFONT FormFont();  // Tahoma -11 at the current dpi, the form's font until it is given another

// Width and height of `text` drawn in `font` on the screen.
SIZE TextExtent(HFONT font, std::wstring_view text);

// The executable's full path.
std::wstring ExePath();

// A function of a system library (from the system folder) loaded on first use, or null. The shell and the spooler pull in many
// libraries of their own, which the start-up would pay for though few sessions open a link or print.
FARPROC LibraryFunction(const wchar_t* library, const char* name);

template <class F>
F* LibraryFunction(const wchar_t* library, const char* name) {
    return reinterpret_cast<F*>(reinterpret_cast<void*>(LibraryFunction(library, name)));
}

}  // namespace platform::win32
