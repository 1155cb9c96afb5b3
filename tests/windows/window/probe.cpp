// Test driver: reads the calculator's windows from outside its process, as a person would look at them,
// and prints what it finds as UTF-8 lines for the test scripts to compare.
//
//   probe tree              every control of the main window: name, class, parent, place, state, text
//   probe box               the open message box: caption, texts, the icon's place on the screen
//   probe hint              the text of the hint shown now, if any
//   probe focus             the name of the control that has the keyboard focus
//   probe launch N PROGRAM  starts PROGRAM with show command N and returns its exit code
//   probe close             asks the main window to close, as its close button does
//   probe wait-gone         waits until the main window has gone
//
// Every command first waits (up to 20 s) for what it reads. Exit status 0: found; 1: not found.
// windows.h comes before the headers that build on it.
// clang-format off
#include <windows.h>
#include <commctrl.h>
#include <fcntl.h>
#include <io.h>
// clang-format on

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr wchar_t kNameProperty[] = L"blockcalc.name";
constexpr wchar_t kCaptionStart[] = L"Калькулятор";

std::string Utf8(const std::wstring& wide) {
    if (wide.empty()) return {};
    const int n = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0,
                                      nullptr, nullptr);
    std::string text(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), text.data(), n, nullptr,
                        nullptr);
    return text;
}

// Line breaks (CR LF, CR or LF) and tabs written as \n and \t keep one control on one line.
std::string Escaped(const std::wstring& wide) {
    std::string out;
    const std::string text = Utf8(wide);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        if (c == '\n' || c == '\r')
            out += "\\n";
        else if (c == '\t')
            out += "\\t";
        else
            out += c;
    }
    return out;
}

std::wstring Text(HWND window) {
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 2000, &length)) return {};
    std::wstring text(length + 1, L'\0');
    DWORD_PTR got = 0;
    SendMessageTimeoutW(window, WM_GETTEXT, length + 1, reinterpret_cast<LPARAM>(text.data()),
                        SMTO_ABORTIFHUNG, 2000, &got);
    text.resize(got);
    return text;
}

std::wstring ClassOf(HWND window) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

std::wstring NameOf(HWND window) {
    const auto atom = static_cast<ATOM>(reinterpret_cast<UINT_PTR>(GetPropW(window, kNameProperty)));
    if (!atom) return {};
    wchar_t name[128] = {};
    GlobalGetAtomNameW(atom, name, 128);
    return name;
}

// A list's shown text is its selected item.
std::wstring ComboText(HWND combo) {
    DWORD_PTR index = 0;
    SendMessageTimeoutW(combo, CB_GETCURSEL, 0, 0, SMTO_ABORTIFHUNG, 2000, &index);
    if (static_cast<LONG_PTR>(index) < 0) return {};
    DWORD_PTR length = 0;
    SendMessageTimeoutW(combo, CB_GETLBTEXTLEN, index, 0, SMTO_ABORTIFHUNG, 2000, &length);
    std::wstring text(length + 1, L'\0');
    SendMessageTimeoutW(combo, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text.data()), SMTO_ABORTIFHUNG,
                        2000, &length);
    text.resize(length);
    return text;
}

struct Found {
    std::vector<HWND> windows;
    const wchar_t* className;  // null: the main window, found by its caption
};

BOOL CALLBACK CollectTop(HWND window, LPARAM data) {
    auto* found = reinterpret_cast<Found*>(data);
    if (!IsWindowVisible(window)) return TRUE;
    if (found->className) {
        if (ClassOf(window) == found->className) found->windows.push_back(window);
    } else if (Text(window).rfind(kCaptionStart, 0) == 0 && ClassOf(window) != L"#32770") {
        found->windows.push_back(window);
    }
    return TRUE;
}

HWND WaitFor(const wchar_t* className, int milliseconds = 20000) {
    for (int waited = 0; waited <= milliseconds; waited += 100) {
        Found found{{}, className};
        EnumWindows(&CollectTop, reinterpret_cast<LPARAM>(&found));
        if (!found.windows.empty()) return found.windows.front();
        Sleep(100);
    }
    return nullptr;
}

HWND MainWindow() {
    HWND main = WaitFor(nullptr);
    // A minimised window is not visible to EnumWindows' filter above only when hidden; take it as is.
    return main;
}

RECT ClientRectInParent(HWND window) {
    RECT rect;
    GetWindowRect(window, &rect);
    HWND parent = GetParent(window);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

BOOL CALLBACK PrintChild(HWND window, LPARAM) {
    const std::wstring name = NameOf(window);
    if (name.empty()) return TRUE;  // inner windows: a group's frame, a count field's arrows
    const std::wstring className = ClassOf(window);
    RECT rect = ClientRectInParent(window);
    std::wstring text = Text(window);
    std::wstring shownClass = className;
    // A count field is an edit with an up-down control inside it.
    for (HWND inner = GetWindow(window, GW_CHILD); inner; inner = GetWindow(inner, GW_HWNDNEXT)) {
        if (ClassOf(inner) == UPDOWN_CLASSW) shownClass += L"+" + ClassOf(inner);
    }
    if (className == L"ComboBox") {
        text = ComboText(window);
        // The window's height takes in the dropped list; the closed control is what shows.
        COMBOBOXINFO info{};
        info.cbSize = sizeof info;
        if (GetComboBoxInfo(window, &info)) rect.bottom = rect.top + info.rcButton.bottom + info.rcButton.top;
    }
    RECT screen;
    GetWindowRect(window, &screen);
    std::printf("%s\t%s\t%s\t%ld,%ld,%ld,%ld\t%ld,%ld\t%s\t%s\t%s\n", Utf8(name).c_str(),
                Utf8(shownClass).c_str(), Utf8(NameOf(GetParent(window))).c_str(), rect.left, rect.top,
                rect.right - rect.left, rect.bottom - rect.top, screen.left, screen.top,
                IsWindowEnabled(window) ? "enabled" : "disabled",
                IsWindowVisible(window) ? "visible" : "hidden", Escaped(text).c_str());
    return TRUE;
}

int Tree() {
    HWND main = MainWindow();
    if (!main) return 1;
    RECT client;
    GetClientRect(main, &client);
    POINT origin{0, 0};
    ClientToScreen(main, &origin);
    const char* state = IsIconic(main) ? "minimized" : IsZoomed(main) ? "maximized" : "normal";
    std::printf("FormCalc\t%s\t\t%ld,%ld,%ld,%ld\t%ld,%ld\t%s\t%s\t%s\n", Utf8(ClassOf(main)).c_str(),
                origin.x, origin.y, client.right, client.bottom, origin.x, origin.y,
                IsWindowEnabled(main) ? "enabled" : "disabled", state, Escaped(Text(main)).c_str());
    EnumChildWindows(main, &PrintChild, 0);
    return 0;
}

BOOL CALLBACK PrintBoxChild(HWND window, LPARAM) {
    const std::wstring className = ClassOf(window);
    const LONG style = GetWindowLongW(window, GWL_STYLE);
    RECT screen;
    GetWindowRect(window, &screen);
    if (className == L"Static" && (style & SS_TYPEMASK) == SS_ICON)
        std::printf("icon\t%ld,%ld,%ld,%ld\n", screen.left, screen.top, screen.right - screen.left,
                    screen.bottom - screen.top);
    else if (className == L"Static")
        std::printf("text\t%s\n", Escaped(Text(window)).c_str());
    else if (className == L"Button" && IsWindowVisible(window))
        std::printf("button\t%s\n", Escaped(Text(window)).c_str());
    return TRUE;
}

int Box() {
    HWND box = WaitFor(L"#32770");
    if (!box) return 1;
    HWND owner = GetWindow(box, GW_OWNER);
    std::printf("caption\t%s\n", Escaped(Text(box)).c_str());
    std::printf("owner\t%s\n", owner ? Escaped(Text(owner)).c_str() : "");
    std::printf("owner-enabled\t%s\n", owner && IsWindowEnabled(owner) ? "yes" : "no");
    EnumChildWindows(box, &PrintBoxChild, 0);
    return 0;
}

int Hint() {
    HWND tip = WaitFor(L"tooltips_class32", 3000);
    if (!tip) return 1;
    std::printf("%s\n", Escaped(Text(tip)).c_str());
    return 0;
}

int Focus() {
    HWND main = MainWindow();
    if (!main) return 1;
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(main, nullptr), &info)) return 1;
    for (HWND window = info.hwndFocus; window; window = GetParent(window)) {
        const std::wstring name = NameOf(window);
        if (!name.empty()) {
            std::printf("%s\n", Utf8(name).c_str());
            return 0;
        }
    }
    return 1;
}

int Close() {
    HWND main = MainWindow();
    if (!main) return 1;
    PostMessageW(main, WM_CLOSE, 0, 0);
    return 0;
}

// Starts a program with the given show command, as a shell or shortcut would, and hands back its exit code.
int Launch(int showCommand, const std::wstring& program) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = static_cast<WORD>(showCommand);
    PROCESS_INFORMATION process{};
    std::wstring commandLine = L"\"" + program + L"\"";
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process))
        return 255;
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 255;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return static_cast<int>(code);
}

int WaitGone() {
    for (int waited = 0; waited <= 20000; waited += 100) {
        Found found{{}, nullptr};
        EnumWindows(&CollectTop, reinterpret_cast<LPARAM>(&found));
        if (found.windows.empty()) return 0;
        Sleep(100);
    }
    return 1;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    _setmode(_fileno(stdout), _O_BINARY);  // lines end in \n for the scripts, as on Linux
    const std::wstring command = argc > 1 ? argv[1] : L"";
    int status = 2;
    if (command == L"tree")
        status = Tree();
    else if (command == L"box")
        status = Box();
    else if (command == L"hint")
        status = Hint();
    else if (command == L"focus")
        status = Focus();
    else if (command == L"launch" && argc == 4)
        status = Launch(_wtoi(argv[2]), argv[3]);
    else if (command == L"close")
        status = Close();
    else if (command == L"wait-gone")
        status = WaitGone();
    else
        std::fprintf(stderr, "usage: probe tree|box|hint|focus|launch N PROGRAM|close|wait-gone\n");
    std::fflush(stdout);
    return status;
}
