// The application object on Win32: start-up, the message loop, hints, the error box and the shell.
// windows.h comes before the headers that build on it.
// clang-format off
#include <windows.h>
#include <commctrl.h>
#include <shellapi.h>
// clang-format on

#include "platform/controls.h"
#include "platform/title.h"
#include "platform/win32/systemlibrary.h"
#include "platform/win32/winutil.h"

namespace platform {

TApplication* Application = nullptr;

TApplication::TApplication(int&, char**)
    : instance_(GetModuleHandleW(nullptr)), showCommand_(SW_SHOWDEFAULT) {
    win32::LoadLibrariesFromSystemFolderOnly();
    // What WinMain would get as its show command.
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    GetStartupInfoW(&startup);
    if (startup.dwFlags & STARTF_USESHOWWINDOW) showCommand_ = startup.wShowWindow;
    Application = this;
}

TApplication::~TApplication() {
    while (!forms_.empty()) forms_.pop_back();
    if (hints_ && IsWindow(hints_)) DestroyWindow(hints_);
    if (Application == this) Application = nullptr;
}

void TApplication::Initialize() {
    INITCOMMONCONTROLSEX controls{sizeof controls,
                                  ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES | ICC_UPDOWN_CLASS};
    InitCommonControlsEx(&controls);
    icon_ = LoadIconW(instance_, L"MAINICON");
}

void TApplication::FormCreated(TForm* form) {
    if (!mainForm_) mainForm_ = form;
    form->FinishBuild();
    Fire(form->OnCreate, form);
}

void TApplication::Run() {
    if (!mainForm_) return;
    mainForm_->ShowFirst(showCommand_);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (mainForm_ && IsWindow(mainForm_->Handle()) && mainForm_->PreTranslate(message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

void TApplication::HandleException(std::exception_ptr error) {
    HandleError(error, [this](const Exception& e) { ShowException(e); });
}

void TApplication::ShowException(const Exception& error) { ErrorBox(Title(), ErrorBoxText(error.Message)); }

std::string TApplication::Title() const { return TitleFromExeName(win32::Utf8(win32::ExePath())); }

std::string TApplication::ExeName() const { return win32::Utf8(win32::ExePath()); }

HWND TApplication::HintWindow(TForm* form) {
    if (!hints_ || !IsWindow(hints_)) {
        hintPauseSet_ = hintHidePauseSet_ = -1;
        hints_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                                 WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, CW_USEDEFAULT, CW_USEDEFAULT,
                                 CW_USEDEFAULT, CW_USEDEFAULT, form->Handle(), nullptr, instance_, nullptr);
        SendMessageW(hints_, WM_SETFONT, reinterpret_cast<WPARAM>(win32::FormFont()), FALSE);
        // A maximum width lets the tooltip break lines at the hints' line breaks.
        SendMessageW(hints_, TTM_SETMAXTIPWIDTH, 0, GetSystemMetrics(SM_CXSCREEN));
    }
    // FormCreate sets the times before the hints, so each new hint brings them along; told to the
    // tooltip only when they changed.
    if (HintPause != hintPauseSet_ || HintHidePause != hintHidePauseSet_) {
        hintPauseSet_ = HintPause;
        hintHidePauseSet_ = HintHidePause;
        SendMessageW(hints_, TTM_SETDELAYTIME, TTDT_INITIAL, MAKELPARAM(HintPause, 0));
        SendMessageW(hints_, TTM_SETDELAYTIME, TTDT_AUTOPOP, MAKELPARAM(HintHidePause, 0));
        SendMessageW(hints_, TTM_SETDELAYTIME, TTDT_RESHOW, MAKELPARAM(HintPause / 5, 0));
    }
    return hints_;
}

// Modal to the main window: MessageBoxW disables its owner until the box is closed.
void ErrorBox(const std::string& caption, const std::string& text) {
    TForm* main = Application ? Application->MainForm() : nullptr;
    HWND owner = main && IsWindow(main->Handle()) ? main->Handle() : nullptr;
    MessageBoxW(owner, win32::Wide(text).c_str(), win32::Wide(caption).c_str(),
                MB_OK | MB_ICONSTOP | (owner ? MB_APPLMODAL : MB_TASKMODAL));
}

std::string AnsiToUtf8(const std::string& ansi) {
    if (ansi.empty()) return {};
    const int n = MultiByteToWideChar(CP_ACP, 0, ansi.data(), static_cast<int>(ansi.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_ACP, 0, ansi.data(), static_cast<int>(ansi.size()), wide.data(), n);
    return win32::Utf8(wide);
}

bool ShellOpen(TForm* owner, const std::string& address) {
    HWND window = owner ? owner->Handle() : nullptr;
    auto* shellExecute = win32::LibraryFunction<decltype(ShellExecuteA)>(L"shell32.dll", "ShellExecuteA");
    if (!shellExecute) return false;
    const auto result = shellExecute(window, "open", address.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    return reinterpret_cast<INT_PTR>(result) > 32;
}

}  // namespace platform
