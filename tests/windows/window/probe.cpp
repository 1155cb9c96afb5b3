// Test driver: reads the calculator's windows from outside its process, as a person would look at them,
// and prints what it finds as UTF-8 lines for the test scripts to compare.
//
//   probe tree              every control of the main window: name, class, parent, place, state, text,
//                           and the name of the window just before it in z-order (what a screen reader takes
//                           for a field's label)
//   probe box [MS]          the open message box: caption, texts, the icon's place on the screen (waiting
//                           MS milliseconds for it, not 60 s)
//   probe hint [MS]         the text of the hint shown now, waiting MS milliseconds (3 s unless given) for one
//   probe focus             the name of the control that has the keyboard focus
//   probe fit               every label's and closed list's text: its width in the window's font and the
//                           width it is drawn in
//   probe rows              each list's row height
//   probe textwidth H TEXT  the width of TEXT in the report's face at character height H
//   probe dpi OLD NEW [X Y] tells the main window, now at OLD dpi, that it is on a screen of NEW dpi, as the
//                           system does when it moves there, with the size it would suggest at the window's
//                           top left (or at X, Y); prints the suggested frame and each move or size the
//                           frame took meanwhile (seen by a hook in the window's thread)
//   probe launch N PROGRAM  starts PROGRAM with show command N and returns its exit code
//   probe close [MS]        asks the main window to close, as its close button does, and waits (MS
//                           milliseconds, 60 s unless given) until the program's process has ended
//
// Every command first waits (up to 60 s) for what it reads. Exit status 0: found; 1: not found.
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

#include "probehook.h"

namespace {

constexpr wchar_t kNameMessage[] = L"blockcalc.name";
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

// The program's form tells a window's control name as a global atom, when asked.
std::wstring NameOf(HWND window) {
    static const UINT nameMessage = RegisterWindowMessageW(kNameMessage);
    HWND root = window ? GetAncestor(window, GA_ROOT) : nullptr;
    DWORD_PTR answer = 0;
    if (!root || !SendMessageTimeoutW(root, nameMessage, reinterpret_cast<WPARAM>(window), 0,
                                      SMTO_ABORTIFHUNG, 2000, &answer))
        return {};
    const auto atom = static_cast<ATOM>(answer);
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

// How long a command waits for what it reads: long, since a busy machine may take that long, and a
// command whose window is there returns at once.
constexpr int kWait = 60000;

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

HWND WaitFor(const wchar_t* className, int milliseconds = kWait) {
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
        // Wine answers across processes with an empty button: its combo box window is the closed
        // control alone anyway.
        if (GetComboBoxInfo(window, &info) && info.rcButton.bottom > 0)
            rect.bottom = rect.top + info.rcButton.bottom + info.rcButton.top;
    }
    RECT screen;
    GetWindowRect(window, &screen);
    const std::wstring previous = NameOf(GetWindow(window, GW_HWNDPREV));
    std::printf("%s\t%s\t%s\t%ld,%ld,%ld,%ld\t%ld,%ld\t%s\t%s\t%s\t%s\n", Utf8(name).c_str(),
                Utf8(shownClass).c_str(), Utf8(NameOf(GetParent(window))).c_str(), rect.left, rect.top,
                rect.right - rect.left, rect.bottom - rect.top, screen.left, screen.top,
                IsWindowEnabled(window) ? "enabled" : "disabled",
                IsWindowVisible(window) ? "visible" : "hidden", Escaped(text).c_str(),
                Utf8(previous).c_str());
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

int Box(int milliseconds) {
    HWND box = WaitFor(L"#32770", milliseconds);
    if (!box) return 1;
    HWND owner = GetWindow(box, GW_OWNER);
    std::printf("caption\t%s\n", Escaped(Text(box)).c_str());
    std::printf("owner\t%s\n", owner ? Escaped(Text(owner)).c_str() : "");
    std::printf("owner-enabled\t%s\n", owner && IsWindowEnabled(owner) ? "yes" : "no");
    EnumChildWindows(box, &PrintBoxChild, 0);
    return 0;
}

int Hint(int milliseconds) {
    HWND tip = WaitFor(L"tooltips_class32", milliseconds);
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

// Wine answers neither WM_GETFONT nor CB_GETCOMBOBOXINFO across processes, so the texts are measured
// in the window's designed font at this screen's dpi (the probe runs on the same screen), and a list's
// item area is read from a list of the same kind and size made here. The script checks the font: a label
// sized to its text is exactly as wide as its text measured so.
int ScreenDpi() {
    HDC dc = GetDC(nullptr);
    const int dpi = GetDeviceCaps(dc, LOGPIXELSX);
    ReleaseDC(nullptr, dc);
    return dpi;
}

HFONT WindowFont() {
    static HFONT font = CreateFontW(-MulDiv(11, ScreenDpi(), 96), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                                    DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                    DEFAULT_PITCH | FF_DONTCARE, L"Tahoma");
    return font;
}

int TextWidth(const std::wstring& text) {
    HDC dc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(dc, WindowFont());
    SIZE size{0, 0};
    GetTextExtentPoint32W(dc, text.data(), static_cast<int>(text.size()), &size);
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    return size.cx;
}

// The owner-drawn list draws its item's text this far in from the item's left edge.
constexpr int kItemTextIndent = 2;

// The width of the item area of a closed owner-drawn list `width` x `height` pixels.
int ListItemWidth(int width, int height) {
    static HWND host =
        CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    HWND list = CreateWindowExW(
        0, WC_COMBOBOXW, L"", WS_CHILD | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS,
        0, 0, width, height, host, nullptr, nullptr, nullptr);
    SendMessageW(list, WM_SETFONT, reinterpret_cast<WPARAM>(WindowFont()), FALSE);
    // The closed height as the program sets it: through the selection field's height.
    for (int field = height; field > 0; --field) {
        SendMessageW(list, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), field);
        RECT rect;
        GetWindowRect(list, &rect);
        if (rect.bottom - rect.top <= height) break;
    }
    SetWindowPos(list, nullptr, 0, 0, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    const int item = GetComboBoxInfo(list, &info) ? info.rcItem.right - info.rcItem.left : -1;
    DestroyWindow(list);
    return item;
}

BOOL CALLBACK PrintFit(HWND window, LPARAM) {
    const std::wstring name = NameOf(window);
    if (name.empty()) return TRUE;
    const std::wstring className = ClassOf(window);
    RECT client;
    GetClientRect(window, &client);
    if (className == L"Static" && (GetWindowLongW(window, GWL_STYLE) & SS_TYPEMASK) == SS_LEFT) {
        std::printf("%s\tlabel\t%d\t%ld\t%s\n", Utf8(name).c_str(), TextWidth(Text(window)), client.right,
                    Escaped(Text(window)).c_str());
    } else if (className == L"ComboBox") {
        const std::wstring text = ComboText(window);
        std::printf("%s\tlist\t%d\t%d\t%s\n", Utf8(name).c_str(), TextWidth(text),
                    ListItemWidth(client.right, client.bottom) - kItemTextIndent, Escaped(text).c_str());
    }
    return TRUE;
}

int Fit() {
    HWND main = MainWindow();
    if (!main) return 1;
    EnumChildWindows(main, &PrintFit, 0);
    return 0;
}

// The width of `text` in Tahoma (Russian) of character height `height` pixels (negative).
int ReportTextWidth(int height, const std::wstring& text) {
    HFONT font =
        CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, RUSSIAN_CHARSET, OUT_DEFAULT_PRECIS,
                    CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, L"Tahoma");
    HDC dc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(dc, font);
    SIZE size{0, 0};
    GetTextExtentPoint32W(dc, text.data(), static_cast<int>(text.size()), &size);
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    DeleteObject(font);
    std::printf("%ld\n", size.cx);
    return 0;
}

BOOL CALLBACK PrintRows(HWND window, LPARAM) {
    const std::wstring name = NameOf(window);
    if (!name.empty() && ClassOf(window) == L"ComboBox")
        std::printf("%s\t%ld\n", Utf8(name).c_str(),
                    static_cast<long>(SendMessageW(window, CB_GETITEMHEIGHT, 0, 0)));
    return TRUE;
}

int Rows() {
    HWND main = MainWindow();
    if (!main) return 1;
    EnumChildWindows(main, &PrintRows, 0);
    return 0;
}

// Every WM_WINDOWPOSCHANGED `window`'s procedure handles from now until the watch ends, recorded by
// probehook.dll (beside the probe), which the system loads into the window's process.
class FrameWatch {
  public:
    explicit FrameWatch(HWND window) {
        mapping_ = CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, sizeof(FrameChanges),
                                      kFrameChangesName);
        if (mapping_)
            changes_ = static_cast<FrameChanges*>(
                MapViewOfFile(mapping_, FILE_MAP_WRITE, 0, 0, sizeof(FrameChanges)));
        if (!changes_) return;
        changes_->window = reinterpret_cast<std::uint64_t>(window);
        changes_->count = 0;
        wchar_t path[MAX_PATH] = {};
        GetModuleFileNameW(nullptr, path, MAX_PATH);
        std::wstring dll = path;
        dll = dll.substr(0, dll.find_last_of(L"\\/") + 1) + L"probehook.dll";
        HMODULE module = LoadLibraryW(dll.c_str());
        auto* proc = module ? reinterpret_cast<HOOKPROC>(GetProcAddress(module, "WatchFrame")) : nullptr;
        if (proc)
            hook_ =
                SetWindowsHookExW(WH_CALLWNDPROCRET, proc, module, GetWindowThreadProcessId(window, nullptr));
    }
    FrameWatch(const FrameWatch&) = delete;
    FrameWatch& operator=(const FrameWatch&) = delete;
    ~FrameWatch() {
        if (hook_) UnhookWindowsHookEx(hook_);
        if (changes_) UnmapViewOfFile(changes_);
        if (mapping_) CloseHandle(mapping_);
    }
    bool Watching() const { return hook_ != nullptr; }
    // The changes that moved or sized the frame, as "moved X,Y,W,H" lines.
    void Print() const {
        if (!changes_) return;
        for (LONG i = 0; i < changes_->count; ++i) {
            const WINDOWPOS& at = changes_->at[i];
            if ((at.flags & SWP_NOMOVE) && (at.flags & SWP_NOSIZE)) continue;
            std::printf("moved\t%d,%d,%d,%d\n", at.x, at.y, at.cx, at.cy);
        }
    }

  private:
    HANDLE mapping_ = nullptr;
    FrameChanges* changes_ = nullptr;
    HHOOK hook_ = nullptr;
};

// WM_DPICHANGED carries a pointer to the suggested rectangle: it is written into the window's process.
int DpiChange(int old, int dpi, const POINT* at) {
    HWND main = MainWindow();
    if (!main) return 1;
    // The client area scaled to the new dpi, in a frame as thick as the window's now: Wine keeps the frame
    // at the system's dpi whatever the window's.
    RECT client, frame;
    GetClientRect(main, &client);
    GetWindowRect(main, &frame);
    const int frameWidth = (frame.right - frame.left) - client.right;
    const int frameHeight = (frame.bottom - frame.top) - client.bottom;
    const POINT topLeft = at ? *at : POINT{frame.left, frame.top};
    const RECT suggested{topLeft.x, topLeft.y, topLeft.x + MulDiv(client.right, dpi, old) + frameWidth,
                         topLeft.y + MulDiv(client.bottom, dpi, old) + frameHeight};
    std::printf("suggested\t%ld,%ld,%ld,%ld\n", suggested.left, suggested.top,
                suggested.right - suggested.left, suggested.bottom - suggested.top);
    DWORD processId = 0;
    GetWindowThreadProcessId(main, &processId);
    HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_WRITE, FALSE, processId);
    if (!process) return 1;
    void* remote =
        VirtualAllocEx(process, nullptr, sizeof suggested, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    int status = 1;
    FrameWatch watch(main);
    if (!watch.Watching()) std::fprintf(stderr, "the frame cannot be watched\n");
    if (watch.Watching() && remote &&
        WriteProcessMemory(process, remote, &suggested, sizeof suggested, nullptr)) {
        DWORD_PTR result = 0;
        if (SendMessageTimeoutW(main, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(remote),
                                SMTO_ABORTIFHUNG, 10000, &result))
            status = 0;
    }
    watch.Print();
    if (remote) VirtualFreeEx(process, remote, 0, MEM_RELEASE);
    CloseHandle(process);
    return status;
}

// Exit status 1: no window to close; 3: the close was posted and the process is still running.
int Close(int milliseconds) {
    HWND main = MainWindow();
    if (!main) return 1;
    DWORD processId = 0;
    GetWindowThreadProcessId(main, &processId);
    // The process, not its window: the window goes at once, the process may take longer, and the next
    // start must not meet it still running.
    HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, processId);
    if (!PostMessageW(main, WM_CLOSE, 0, 0)) {
        if (process) CloseHandle(process);
        return 1;
    }
    if (!process) return IsWindow(main) ? 3 : 0;
    const DWORD waited = WaitForSingleObject(process, static_cast<DWORD>(milliseconds));
    CloseHandle(process);
    return waited == WAIT_OBJECT_0 ? 0 : 3;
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

}  // namespace

int wmain(int argc, wchar_t** argv) {
    _setmode(_fileno(stdout), _O_BINARY);  // lines end in \n for the scripts, as on Linux
    // Screen pixels, not those of a 96-dpi program the system would scale.
    using SetAwareFn = BOOL WINAPI();
    if (auto* setAware = reinterpret_cast<SetAwareFn*>(
            reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "SetProcessDPIAware"))))
        setAware();
    const std::wstring command = argc > 1 ? argv[1] : L"";
    int status = 2;
    if (command == L"tree")
        status = Tree();
    else if (command == L"box" && argc <= 3)
        status = Box(argc == 3 ? _wtoi(argv[2]) : kWait);
    else if (command == L"hint" && argc <= 3)
        status = Hint(argc == 3 ? _wtoi(argv[2]) : 3000);
    else if (command == L"focus")
        status = Focus();
    else if (command == L"fit")
        status = Fit();
    else if (command == L"textwidth" && argc == 4)
        status = ReportTextWidth(_wtoi(argv[2]), argv[3]);
    else if (command == L"rows")
        status = Rows();
    else if (command == L"dpi" && (argc == 4 || argc == 6)) {
        const POINT at{argc == 6 ? _wtoi(argv[4]) : 0, argc == 6 ? _wtoi(argv[5]) : 0};
        status = DpiChange(_wtoi(argv[2]), _wtoi(argv[3]), argc == 6 ? &at : nullptr);
    } else if (command == L"launch" && argc == 4)
        status = Launch(_wtoi(argv[2]), argv[3]);
    else if (command == L"close" && argc <= 3)
        status = Close(argc == 3 ? _wtoi(argv[2]) : 60000);
    else
        std::fprintf(stderr,
                     "usage: probe tree|box [MS]|hint [MS]|focus|fit|rows|textwidth H TEXT|dpi OLD NEW [X Y]|launch N "
                     "PROGRAM|close [MS]\n");
    std::fflush(stdout);
    return status;
}
