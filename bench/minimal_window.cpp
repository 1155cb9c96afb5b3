// The yardstick for the Win32 window's start-up: the smallest Win32 program that shows one static in a
// window of the calculator's size, with the same quit-after-first-show hook.
#include <windows.h>

// Registers a window class handled by the system's default procedure, creates a hidden frame with
// one label in it, and shows both together once the font is set. The first paint is forced before
// the environment hook is looked at, so a timed run ends after showing the window, not before;
// otherwise control goes on to the message loop.
int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = L"MinimalWindow";
    RegisterClassExW(&windowClass);
    constexpr DWORD style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
    RECT outer{0, 0, 828, 567};
    // The call grows the 828 by 567 client area by the frame, which moves left and top below zero;
    // the window's size is therefore taken as differences.
    AdjustWindowRectEx(&outer, style, FALSE, 0);
    HWND window = CreateWindowExW(0, L"MinimalWindow", L"Калькулятор", style, CW_USEDEFAULT, CW_USEDEFAULT,
                                  outer.right - outer.left, outer.bottom - outer.top, nullptr, nullptr,
                                  instance, nullptr);
    HWND label = CreateWindowExW(0, L"STATIC", L"Калькулятор", WS_CHILD | WS_VISIBLE, 8, 8, 200, 16, window,
                                 nullptr, instance, nullptr);
    // A negative height asks for characters 11 pixels high, without the internal leading.
    HFONT font = CreateFontW(-11, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                             CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, L"Tahoma");
    SendMessageW(label, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    ShowWindow(window, showCommand);
    UpdateWindow(window);
    // With no buffer the call returns the size it would need, terminator included, so a variable
    // set to any text counts and an absent one gives 0.
    if (GetEnvironmentVariableW(L"BLOCKCALC_QUIT_AFTER_SHOW", nullptr, 0) > 0) ExitProcess(0);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    DeleteObject(font);
    return 0;
}
