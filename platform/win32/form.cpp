// The form and the scroll box: the top-level window with its keyboard rules, and the scrolling panel.
// windows.h comes before the headers that build on it.
// clang-format off
#include <windows.h>
#include <commctrl.h>
// clang-format on

#include <algorithm>

#include "platform/controls.h"
#include "platform/enterkey.h"
#include "platform/placement.h"
#include "platform/wheel.h"
#include "platform/win32/winutil.h"

namespace platform {

namespace {

constexpr DWORD kFormStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
constexpr DWORD kFormExStyle = WS_EX_CONTROLPARENT | WS_EX_APPWINDOW;

TScrollBox* EnclosingScrollBox(TControl* control) {
    for (TWinControl* up = control->Parent(); up; up = up->Parent()) {
        if (auto* box = dynamic_cast<TScrollBox*>(up)) return box;
    }
    return nullptr;
}

// The control whose window (or inner window) has the keyboard focus.
TControl* FocusedControl() {
    for (HWND window = GetFocus(); window; window = GetParent(window)) {
        if (TControl* control = TControl::FromHandle(window)) return control;
    }
    return nullptr;
}

}  // namespace

TForm::TForm(TObject*) : TWinControl(nullptr) {
    win32::SetBuilding(true);
    CreateHandle(ContainerClass(), kFormStyle, kFormExStyle, L"");
    left_ = top_ = CW_USEDEFAULT;
    // The window opens on the screen it was made on: everything from here on is at that screen's scale.
    win32::SetDpi(win32::WindowDpi(hwnd_));
    font_ = win32::FormFont();
    SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
}

void TForm::SetClientSize(int width, int height) {
    width_ = width;
    height_ = height;
    PlaceWindow();
}

void TForm::SetPosition(int left, int top) {
    left_ = left;
    top_ = top;
    PlaceWindow();
}

RECT TForm::FrameFor(int clientWidth, int clientHeight) const {
    RECT outer{0, 0, win32::Scaled(clientWidth), win32::Scaled(clientHeight)};
    // The frame's own metrics at the window's dpi (Windows 10 1607 and later), else the system's.
    using AdjustForDpiFn = BOOL WINAPI(RECT*, DWORD, BOOL, DWORD, UINT);
    static auto* adjustForDpi =
        win32::LibraryFunction<AdjustForDpiFn>(L"user32.dll", "AdjustWindowRectExForDpi");
    if (!adjustForDpi ||
        !adjustForDpi(&outer, kFormStyle, FALSE, kFormExStyle, static_cast<UINT>(win32::Dpi())))
        AdjustWindowRectEx(&outer, kFormStyle, FALSE, kFormExStyle);
    return outer;
}

void TForm::FinishBuild() {
    if (!win32::Building()) return;
    // Every bound final first, then each window made there, in the order the controls were made.
    RealignAll();
    PlaceFrame();
    for (TControl* child : Controls()) child->MakeWindows();
    win32::SetBuilding(false);
    // The scroll bars now that the windows have their sizes.
    RealignAll();
}

// The frame is placed once, when the form is complete.
void TForm::Place() {
    if (win32::Building()) return;
    PlaceFrame();
    Realign();
}

void TForm::PlaceFrame() {
    const RECT outer = FrameFor(width_, height_);
    const int left = left_ == CW_USEDEFAULT ? 0 : win32::Scaled(left_);
    const int top = top_ == CW_USEDEFAULT ? 0 : win32::Scaled(top_);
    SetWindowPos(hwnd_, nullptr, left, top, outer.right - outer.left, outer.bottom - outer.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void TForm::ShowFirst(int showCommand) {
    FinishBuild();
    // Only these two show commands of the process change the first show; any other opens the form
    // at its designed place.
    int command = SW_SHOWNORMAL;
    if (showCommand == SW_SHOWMAXIMIZED || showCommand == SW_SHOWMINNOACTIVE) command = showCommand;
    // On a screen too small for the designed place the window moves the least that puts it wholly on
    // the work area; it keeps its size.
    RECT frame;
    GetWindowRect(hwnd_, &frame);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    if (GetMonitorInfoW(MonitorFromRect(&frame, MONITOR_DEFAULTTONEAREST), &monitor)) {
        const RECT& work = monitor.rcWork;
        const Rect fitted =
            FitOnScreen({frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top},
                        {work.left, work.top, work.right - work.left, work.bottom - work.top});
        if (fitted.left != frame.left || fitted.top != frame.top)
            SetWindowPos(hwnd_, nullptr, fitted.left, fitted.top, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    ShowWindow(hwnd_, command);
    UpdateWindow(hwnd_);
    if (command != SW_SHOWMINNOACTIVE) {
        for (TControl* stop : tabChain_) {
            if (IsWindowEnabled(stop->Handle()) && IsWindowVisible(stop->Handle())) {
                stop->SetFocus();
                break;
            }
        }
    }
}

void TForm::FocusNext(bool backwards) {
    const std::vector<TControl*>& stops = tabChain_;
    if (stops.empty()) return;
    const auto at = std::find(stops.begin(), stops.end(), FocusedControl());
    const int n = static_cast<int>(stops.size());
    int i = at == stops.end() ? (backwards ? 0 : -1) : static_cast<int>(at - stops.begin());
    for (int tried = 0; tried < n; ++tried) {
        i = (i + (backwards ? n - 1 : 1)) % n;
        TControl* next = stops[static_cast<std::size_t>(i)];
        HWND window = next->Handle();
        if (!IsWindowEnabled(window) || !IsWindowVisible(window)) continue;
        next->SetFocus();
        // Tabbing into a text field selects its text, as in a dialog.
        wchar_t className[32] = {};
        GetClassNameW(next->FocusWindow(), className, 32);
        if (lstrcmpiW(className, WC_EDITW) == 0) SendMessageW(next->FocusWindow(), EM_SETSEL, 0, -1);
        if (TScrollBox* box = EnclosingScrollBox(next)) box->ScrollInView(next);
        return;
    }
}

bool TForm::PreTranslate(const MSG& message) {
    if (message.message != WM_KEYDOWN) return false;
    if (message.hwnd != hwnd_ && !IsChild(hwnd_, message.hwnd)) return false;
    const bool control = GetKeyState(VK_CONTROL) < 0, alt = GetKeyState(VK_MENU) < 0;
    if (message.wParam == VK_TAB) {
        if (control || alt) return false;
        FocusNext(GetKeyState(VK_SHIFT) < 0);
        return true;
    }
    if (message.wParam != VK_RETURN) return false;
    TControl* focused = FocusedControl();
    auto* button = dynamic_cast<TButton*>(focused);
    const bool windowsKey = GetKeyState(VK_LWIN) < 0 || GetKeyState(VK_RWIN) < 0;
    const EnterKey key{control || alt || GetKeyState(VK_SHIFT) < 0 || windowsKey,
                       focused && focused->KeepsEnter(), button != nullptr,
                       defaultButton_ && defaultButton_->Enabled()};
    if (TButton* pressed = PressedByEnter(key, button, defaultButton_)) pressed->Click();
    return FormTakesEnter(key);
}

LRESULT TForm::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_ACTIVATE:
            if (LOWORD(wParam) == WA_INACTIVE) {
                HWND focus = GetFocus();
                if (focus && IsChild(hwnd_, focus)) lastFocus_ = focus;
            } else if (lastFocus_ && IsWindow(lastFocus_) && IsChild(hwnd_, lastFocus_)) {
                ::SetFocus(lastFocus_);
                return 0;
            }
            break;
        case WM_CLOSE:
            DestroyWindow(hwnd_);
            return 0;
        default:
            if (message == win32::NameMessage()) {
                const auto window = reinterpret_cast<HWND>(wParam);
                TControl* control = window == hwnd_ ? this : FromHandle(window);
                return control && (window == hwnd_ || IsChild(hwnd_, window)) ? control->NameAtom() : 0;
            }
            break;
        case WM_DPICHANGED:
            MoveToDpi(HIWORD(wParam), reinterpret_cast<const RECT*>(lParam));
            return 0;
        case WM_DESTROY:
            if (Application && Application->MainForm() == this) PostQuitMessage(0);
            break;
    }
    return TWinControl::WindowProc(message, wParam, lParam);
}

// While the user drags the window onto a screen of another scale, it must go where the system puts it
// and nowhere else on the way: the designed place at the new scale would make it jump.
void TForm::MoveToDpi(int dpi, const RECT* suggested) {
    win32::SetDpi(dpi);
    Rescale();
    if (Application)
        SendMessageW(Application->HintWindow(this), WM_SETFONT, reinterpret_cast<WPARAM>(win32::FormFont()),
                     FALSE);
    if (suggested) {
        // The layout follows once, below, rather than at the frame's new size.
        aligning_ = true;
        SetWindowPos(hwnd_, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                     suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
        aligning_ = false;
    }
    Realign();
    for (TControl* child : Controls()) child->Relayout();
    InvalidateRect(hwnd_, nullptr, TRUE);
}

TScrollBox::TScrollBox(TWinControl* parent) : TWinControl(parent) {
    CreateContainer(WS_VISIBLE | WS_VSCROLL | WS_CLIPCHILDREN, 0, L"");
}

namespace {

bool VertScrollBarVisible(HWND window) { return (GetWindowLongPtrW(window, GWL_STYLE) & WS_VSCROLL) != 0; }

}  // namespace

void TScrollBox::Realign() {
    if (!hwnd_ || aligning_) return;
    aligning_ = true;
    // Twice at most: showing or hiding the scroll bar narrows or widens the client area.
    for (int pass = 0; pass < 2; ++pass) {
        // The bands' bounds and the scrolling are in designed units.
        const RECT client = DesignedClient();
        range_ = ArrangeChildren({padding_.left, padding_.top, client.right - padding_.right,
                                  client.bottom - padding_.bottom}) +
                 padding_.bottom;
        // The scroll bar follows once the form is placed.
        if (win32::Building()) break;
        const int page = client.bottom;
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
        info.nMin = 0;
        info.nMax = range_ > page ? range_ - 1 : 0;
        info.nPage = range_ > page ? static_cast<UINT>(page) : 0;
        const int maxPosition = std::max(0, range_ - page);
        info.nPos = std::min(position_, maxPosition);
        const bool wasVisible = VertScrollBarVisible(hwnd_);
        SetScrollInfo(hwnd_, SB_VERT, &info, TRUE);
        ShowScrollBar(hwnd_, SB_VERT, range_ > page);
        if (info.nPos != position_) ScrollTo(info.nPos);
        if (VertScrollBarVisible(hwnd_) == wasVisible) break;
    }
    aligning_ = false;
}

void TScrollBox::ScrollTo(int position) {
    RECT client;
    GetClientRect(hwnd_, &client);
    client.bottom = win32::Unscaled(client.bottom);
    position = std::clamp(position, 0, std::max(0, range_ - static_cast<int>(client.bottom)));
    if (position == position_) return;
    position_ = position;
    SetScrollPos(hwnd_, SB_VERT, position_, TRUE);
    for (TControl* child : Controls()) child->PlaceWindow();
    InvalidateRect(hwnd_, nullptr, TRUE);
}

void TScrollBox::ScrollInView(TControl* control) {
    RECT rect;
    GetWindowRect(control->Handle(), &rect);
    MapWindowPoints(nullptr, hwnd_, reinterpret_cast<POINT*>(&rect), 2);
    RECT client;
    GetClientRect(hwnd_, &client);
    for (LONG* pixels : {&rect.top, &rect.bottom, &client.bottom}) *pixels = win32::Unscaled(*pixels);
    if (rect.top < 0)
        ScrollTo(position_ + rect.top);
    else if (rect.bottom > client.bottom)
        ScrollTo(position_ + (rect.bottom - client.bottom));
}

LRESULT TScrollBox::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_VSCROLL: {
            SCROLLINFO info{};
            info.cbSize = sizeof info;
            info.fMask = SIF_ALL;
            GetScrollInfo(hwnd_, SB_VERT, &info);
            int position = position_;
            switch (LOWORD(wParam)) {
                case SB_LINEUP:
                    position -= 13;
                    break;
                case SB_LINEDOWN:
                    position += 13;
                    break;
                case SB_PAGEUP:
                    position -= static_cast<int>(info.nPage);
                    break;
                case SB_PAGEDOWN:
                    position += static_cast<int>(info.nPage);
                    break;
                case SB_THUMBTRACK:
                case SB_THUMBPOSITION:
                    position = info.nTrackPos;
                    break;
                case SB_TOP:
                    position = 0;
                    break;
                case SB_BOTTOM:
                    position = range_;
                    break;
            }
            ScrollTo(position);
            return 0;
        }
        case WM_MOUSEWHEEL: {
            UINT lines = 3;
            SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
            // A notch set to scroll a page scrolls the lines of the visible height.
            if (lines == WHEEL_PAGESCROLL)
                lines = static_cast<UINT>(std::max(1L, DesignedClient().bottom / 13));
            ScrollTo(position_ - wheel_.Add(GET_WHEEL_DELTA_WPARAM(wParam), static_cast<int>(lines)) * 13);
            return 0;
        }
    }
    return TWinControl::WindowProc(message, wParam, lParam);
}

}  // namespace platform
