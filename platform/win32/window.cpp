// The common window base and the containers: creating windows, placing them, aligned layout, and
// reflecting notifications to the controls that sent them.
// windows.h comes before the headers that build on it.
// clang-format off
#include <windows.h>
#include <commctrl.h>
// clang-format on

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "platform/align.h"
#include "platform/controls.h"
#include "platform/currenterror.h"
#include "platform/win32/winutil.h"

namespace platform {

namespace {

// Which control owns a window: kept in the process, since a window property costs a trip to the
// window server for each of the form's hundred windows.
std::unordered_map<HWND, TControl*>& Owners() {
    static std::unordered_map<HWND, TControl*> owners;
    return owners;
}

TForm* FormOf(TControl* control) {
    TControl* top = control;
    while (top->Parent()) top = top->Parent();
    return dynamic_cast<TForm*>(top);
}

}  // namespace

TControl* TControl::making_ = nullptr;

TControl::TControl(TWinControl* parent) : TControl(parent, false) {}

TControl::TControl(TWinControl* parent, bool) : parent_(parent) {
    if (parent_) parent_->children_.push_back(this);
}

TControl::~TControl() {
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    if (nameAtom_) GlobalDeleteAtom(nameAtom_);
    if (hwnd_) {
        Owners().erase(hwnd_);
        if (IsWindow(hwnd_)) DestroyWindow(hwnd_);
    }
}

TControl* TControl::FromHandle(HWND window) {
    if (!window) return nullptr;
    const auto found = Owners().find(window);
    return found == Owners().end() ? nullptr : found->second;
}

void TControl::CreateHandle(std::unique_ptr<CreateArgs> args) {
    if (parent_) args->style |= WS_CHILD | WS_CLIPSIBLINGS;
    pending_ = std::move(args);
    font_ = win32::FormFont();
    if (!win32::Building() || !parent_) MakeWindow();
}

RECT TControl::PixelBounds() const {
    const int offset = parent_ ? parent_->ScrollOffset() : 0;
    return {win32::Scaled(left_), win32::Scaled(top_ - offset), win32::Scaled(width_),
            win32::Scaled(height_)};
}

void TControl::MakeWindow() {
    // From here on the window holds the settings, also while it is being made.
    const std::unique_ptr<CreateArgs> args = std::move(pending_);
    HWND parentWindow = parent_ ? parent_->Handle() : nullptr;
    // The form is placed once its size is known.
    const RECT at = parent_ ? PixelBounds() : RECT{0, 0, 0, 0};
    making_ = this;
    hwnd_ = CreateWindowExW(args->exStyle, args->className, args->text.c_str(), args->style, at.left, at.top,
                            at.right, at.bottom, parentWindow, nullptr, GetModuleHandleW(nullptr), this);
    making_ = nullptr;
    if (!hwnd_) throw Exception("A window could not be created");
    Owners()[hwnd_] = this;
    SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
    Apply(*args);
    if (!hint_.empty()) SetHint(hint_);
}

void TControl::SetName(const std::string& name) {
    name_ = name;
    if (nameAtom_) GlobalDeleteAtom(nameAtom_);
    nameAtom_ = 0;
}

// Made when a tool outside the process (the test driver) first asks, not at start-up.
ATOM TControl::NameAtom() {
    if (!nameAtom_ && !name_.empty()) nameAtom_ = GlobalAddAtomW(win32::Wide(name_).c_str());
    return nameAtom_;
}

void TControl::SetBounds(int left, int top, int width, int height) {
    ConstrainSize(width, height);
    const bool resized = width != width_ || height != height_;
    const bool moved = left != left_ || top != top_;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    if (resized || moved) PlaceWindow();
    if (resized) Resized();
    // An aligned control keeps the place its alignment gives it, as the class library's do.
    if (align_ != TAlign::alNone && parent_ && !parent_->aligning_) parent_->Realign();
}

void TControl::SetAlign(TAlign align) {
    align_ = align;
    if (parent_) parent_->Realign();
}

void TControl::Place() {
    const RECT at = PixelBounds();
    SetWindowPos(hwnd_, nullptr, at.left, at.top, at.right, at.bottom, SWP_NOZORDER | SWP_NOACTIVATE);
}

// Only a made window changes screens: every window of the form is made by then.
void TControl::Rescale() {
    font_ = win32::ScaledFont(designedFont_.Name, designedFont_.Height, designedFont_.Russian);
    SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
}

bool TControl::Enabled() const {
    if (const CreateArgs* args = Pending()) return !(args->style & WS_DISABLED);
    return IsWindowEnabled(hwnd_) != FALSE;
}

void TControl::SetEnabled(bool enabled) {
    if (CreateArgs* args = Pending())
        args->style = enabled ? args->style & ~WS_DISABLED : args->style | WS_DISABLED;
    else
        EnableWindow(hwnd_, enabled);
}

std::string TControl::ReadText() const {
    if (const CreateArgs* args = Pending()) return win32::Utf8(args->text);
    return win32::WindowText(hwnd_);
}

void TControl::WriteText(const std::string& text) {
    if (CreateArgs* args = Pending())
        args->text = win32::Wide(text);
    else
        SetWindowTextW(hwnd_, win32::Wide(text).c_str());
}

// The font is the control's own, not a window setting: the window is made with it.
void TControl::SetFont(const TFont& font) {
    designedFont_ = font;
    font_ = win32::ScaledFont(font.Name, font.Height, font.Russian);
    if (font.Color == TColor::clBlue) textColor_ = RGB(0, 0, 255);
    if (!Pending()) SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(font_), TRUE);
}

void TControl::MeasureItem(MEASUREITEMSTRUCT* item) {
    item->itemHeight = static_cast<UINT>(win32::Scaled(13));
}

HBRUSH TControl::ControlColor(HDC dc) {
    SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
    if (textColor_ != CLR_INVALID) SetTextColor(dc, textColor_);
    return GetSysColorBrush(COLOR_BTNFACE);
}

void TControl::SetHint(const std::string& hint) {
    hint_ = hint;
    TForm* form = FormOf(this);
    // A window made later gets its hint then.
    if (!Application || !form || Pending()) return;
    HWND tips = Application->HintWindow(form);
    // Every window of the control shows the hint: the count field's arrows too.
    std::vector<HWND> windows{hwnd_};
    for (HWND child = GetWindow(hwnd_, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        windows.push_back(child);
    std::wstring text = win32::Wide(hint);
    // The tooltip breaks lines at CR LF.
    for (std::size_t at = 0; (at = text.find(L'\n', at)) != std::wstring::npos; at += 2)
        text.insert(at, 1, L'\r');
    for (HWND window : windows) {
        TTTOOLINFOW tool{};
        tool.cbSize = sizeof tool;
        tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        tool.hwnd = GetParent(window);
        tool.uId = reinterpret_cast<UINT_PTR>(window);
        SendMessageW(tips, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
        if (text.empty()) continue;
        tool.lpszText = text.data();
        SendMessageW(tips, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
}

bool TControl::Focused() const { return !Pending() && GetFocus() == FocusWindow(); }

void TControl::SetFocus() {
    if (!Pending()) ::SetFocus(FocusWindow());
}

TWinControl::TWinControl(TWinControl* parent) : TControl(parent, true) {}

TWinControl::~TWinControl() {
    // Children first, while their parent window still exists; each takes itself off the list.
    while (!children_.empty()) delete children_.back();
}

void TWinControl::Rescale() {
    TControl::Rescale();
    for (TControl* child : children_) child->Rescale();
}

// The window to its place, its children's bounds aligned once to its new client area, then each child.
void TWinControl::Relayout() {
    aligning_ = true;
    PlaceWindow();
    aligning_ = false;
    Realign();
    for (TControl* child : children_) child->Relayout();
}

RECT TWinControl::DesignedClient() const {
    // While the form is built no window has its size yet: the designed size is the client area (no
    // container has a border, and no scroll bar shows before the first layout).
    if (win32::Building() || !hwnd_) return {0, 0, width_, height_};
    RECT client;
    GetClientRect(hwnd_, &client);
    // The children's bounds are designed ones: the client area in the same units.
    client.right = win32::Unscaled(client.right);
    client.bottom = win32::Unscaled(client.bottom);
    return client;
}

void TWinControl::MakeWindows() {
    MakeWindow();
    for (TControl* child : children_) child->MakeWindows();
    ChildrenMade();
}

void TWinControl::RealignAll() {
    Realign();
    for (TControl* child : children_) {
        if (auto* container = dynamic_cast<TWinControl*>(child)) container->RealignAll();
    }
}

void TWinControl::SetPadding(int left, int top, int right, int bottom) {
    padding_ = {left, top, right, bottom};
    Realign();
}

const wchar_t* TWinControl::ContainerClass() {
    static const wchar_t* name = [] {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = &TWinControl::ContainerProc;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        windowClass.lpszClassName = L"TWinControl";
        windowClass.hIcon = Application ? Application->Icon() : nullptr;
        RegisterClassExW(&windowClass);
        return L"TWinControl";
    }();
    return name;
}

void TWinControl::CreateContainer(DWORD style, DWORD exStyle, const std::wstring& text) {
    CreateHandle(ContainerClass(), style, exStyle | WS_EX_CONTROLPARENT, text);
}

LRESULT CALLBACK TWinControl::ContainerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
        auto* control = static_cast<TControl*>(create->lpCreateParams);
        Owners()[window] = control;
        control->hwnd_ = window;
    }
    auto* self = dynamic_cast<TWinControl*>(TControl::FromHandle(window));
    if (!self) return DefWindowProcW(window, message, wParam, lParam);
    return self->WindowProc(message, wParam, lParam);
}

LRESULT TWinControl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND:
            if (TControl* child = FromHandle(reinterpret_cast<HWND>(lParam))) {
                child->Command(HIWORD(wParam));
                return 0;
            }
            break;
        case WM_MEASUREITEM: {
            // Sent while a combo box is being made, before it is known by its handle.
            auto* item = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
            if (making_)
                making_->MeasureItem(item);
            else
                TControl::MeasureItem(item);
            return TRUE;
        }
        case WM_DRAWITEM: {
            const auto* item = reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
            if (TControl* child = FromHandle(item->hwndItem)) {
                child->DrawItem(item);
                return TRUE;
            }
            break;
        }
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN:
            if (TControl* child = FromHandle(reinterpret_cast<HWND>(lParam))) {
                // A disabled or read-only edit asks too: it keeps the system's look.
                wchar_t className[16] = {};
                GetClassNameW(child->Handle(), className, 16);
                if (lstrcmpiW(className, WC_EDITW) != 0)
                    return reinterpret_cast<LRESULT>(child->ControlColor(reinterpret_cast<HDC>(wParam)));
            }
            break;
        case WM_SIZE:
            Realign();
            break;
    }
    return DefWindowProcW(hwnd_, message, wParam, lParam);
}

void TWinControl::Realign() {
    if (aligning_ || (!hwnd_ && !win32::Building())) return;
    aligning_ = true;
    const RECT client = DesignedClient();
    ArrangeChildren({client.left + padding_.left, client.top + padding_.top, client.right - padding_.right,
                     client.bottom - padding_.bottom});
    aligning_ = false;
}

int TWinControl::ArrangeChildren(const RECT& inner) {
    std::vector<AlignedChild> aligned;
    for (const TControl* child : children_) aligned.push_back({child->align_, child->width_, child->height_});
    const Alignment alignment = AlignChildren(
        {static_cast<int>(inner.left), static_cast<int>(inner.top),
         static_cast<int>(inner.right - inner.left), static_cast<int>(inner.bottom - inner.top)},
        aligned);
    for (std::size_t i = 0; i < children_.size(); ++i) {
        if (const auto& place = alignment.places[i])
            children_[i]->SetBounds(place->left, place->top, place->width, place->height);
    }
    return alignment.stackBottom;
}

TPanel::TPanel(TWinControl* parent) : TWinControl(parent) {
    CreateContainer(WS_VISIBLE | WS_CLIPCHILDREN, 0, L"");
}

// The group's own background is painted under its frame: a group box button draws no background, so
// the container does not clip its children here.
TGroupBox::TGroupBox(TWinControl* parent) : TWinControl(parent) { CreateContainer(WS_VISIBLE, 0, L""); }

// New children come in below their older siblings, so the frame, made after the rows, is below them all.
void TGroupBox::ChildrenMade() {
    frame_ =
        CreateWindowExW(0, WC_BUTTONW, win32::Wide(ReadText()).c_str(),
                        WS_CHILD | WS_VISIBLE | BS_GROUPBOX | WS_CLIPSIBLINGS, 0, 0, win32::Scaled(width_),
                        win32::Scaled(height_), hwnd_, nullptr, GetModuleHandleW(nullptr), nullptr);
    SendMessageW(frame_, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
}

void TGroupBox::SetCaption(const std::string& caption) {
    WriteText(caption);
    if (frame_) SetWindowTextW(frame_, win32::Wide(caption).c_str());
}

void TGroupBox::SetFont(const TFont& font) {
    TControl::SetFont(font);
    if (frame_) SendMessageW(frame_, WM_SETFONT, reinterpret_cast<WPARAM>(font_), TRUE);
}

// Placed once its frame is made too.
void TGroupBox::Place() {
    if (!frame_) return;
    TControl::Place();
    // The frame stays below the rows it surrounds.
    SetWindowPos(frame_, HWND_BOTTOM, 0, 0, win32::Scaled(width_), win32::Scaled(height_), SWP_NOACTIVATE);
    // The frame's old lower edge would stay where the group ended before. A window not yet shown is
    // painted whole when it is.
    if (IsWindowVisible(hwnd_))
        RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void TGroupBox::Rescale() {
    TWinControl::Rescale();
    SendMessageW(frame_, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
}

void HandleCurrentError() noexcept {
    // A windowed program has no console to tell; an error with no application to show it is dropped.
    ReportCurrentError(Application, [](const char*, const char*) {});
}

}  // namespace platform
