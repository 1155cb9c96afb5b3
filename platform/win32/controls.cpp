// The leaf controls: label, edit, owner-drawn combo box, check box, bevel, button and the count field.
#include "platform/controls.h"

// windows.h comes before the headers that build on it.
// clang-format off
#include <windows.h>
#include <commctrl.h>
// clang-format on

#include <algorithm>
#include <cstdint>

#include "platform/win32/winutil.h"

namespace platform {

// Label ---------------------------------------------------------------------------------------------

TLabel::TLabel(TWinControl* parent) : TControl(parent) {
    CreateHandle(WC_STATICW, WS_VISIBLE | SS_LEFT | SS_NOPREFIX | SS_NOTIFY, 0, L"");
}

void TLabel::Apply(CreateArgs&) {
    SetWindowSubclass(hwnd_, &TLabel::LabelProc, 0, reinterpret_cast<DWORD_PTR>(this));
}

void TLabel::SetCaption(const std::string& caption) {
    WriteText(caption);
    FitText();
}

void TLabel::SetAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    FitText();
}

void TLabel::SetColor(TColor color) {
    textColor_ = color == TColor::clBlue ? RGB(0, 0, 255) : CLR_INVALID;
    if (!Pending()) InvalidateRect(hwnd_, nullptr, TRUE);
}

void TLabel::SetFont(const TFont& font) {
    TControl::SetFont(font);
    FitText();
}

void TLabel::ConstrainSize(int& width, int& height) {
    if (!autoSize_) return;
    std::wstring text = win32::Wide(ReadText());
    if (!measuredFont_ || font_ != measuredFont_ || text != measuredText_) {
        measuredSize_ = win32::TextExtent(font_, text);
        measuredText_ = std::move(text);
        measuredFont_ = font_;
    }
    width = win32::Unscaled(measuredSize_.cx);
    height = win32::Unscaled(measuredSize_.cy);
}

// Sized to its text: the text's own size, which rounding the designed units again could cut by a pixel.
RECT TLabel::PixelBounds() const {
    RECT at = TControl::PixelBounds();
    if (autoSize_) {
        at.right = measuredSize_.cx;
        at.bottom = measuredSize_.cy;
    }
    return at;
}

// Measured again in the new font; placed with the rest.
void TLabel::Rescale() {
    TControl::Rescale();
    ConstrainSize(width_, height_);
}

void TLabel::FitText() { SetBounds(left_, top_, width_, height_); }

void TLabel::Command(WORD code) {
    if (code == STN_CLICKED) Fire(OnClick, this);
}

HBRUSH TLabel::ControlColor(HDC dc) {
    SetBkMode(dc, TRANSPARENT);
    return TControl::ControlColor(dc);
}

LRESULT CALLBACK TLabel::LabelProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                   DWORD_PTR data) {
    auto* self = reinterpret_cast<TLabel*>(data);
    if (message == WM_SETCURSOR && self->cursor_ == TCursor::crHandPoint) {
        ::SetCursor(LoadCursorW(nullptr, IDC_HAND));
        return TRUE;
    }
    if (message == WM_NCDESTROY) RemoveWindowSubclass(window, &TLabel::LabelProc, 0);
    return DefSubclassProc(window, message, wParam, lParam);
}

// Edit ----------------------------------------------------------------------------------------------

TEdit::TEdit(TWinControl* parent) : TControl(parent) {
    CreateHandle(WC_EDITW, WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, L"");
}

void TEdit::Apply(CreateArgs&) { SendMessageW(hwnd_, EM_SETLIMITTEXT, 0, 0); }  // no length limit

// Combo box -----------------------------------------------------------------------------------------

TComboBox::TComboBox(TWinControl* parent) : TControl(parent) {
    CreateHandle(std::make_unique<ListArgs>(
        WC_COMBOBOXW,
        WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS, 0,
        L""));
}

void TComboBox::Apply(CreateArgs& args) {
    const auto& list = static_cast<ListArgs&>(args);
    SendMessageW(hwnd_, CB_SETITEMHEIGHT, 0, win32::Scaled(itemHeight_));
    SendMessageW(hwnd_, CB_SETMINVISIBLE, 8, 0);
    for (const std::wstring& item : list.items)
        SendMessageW(hwnd_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
    SendMessageW(hwnd_, CB_SETCURSEL, static_cast<WPARAM>(list.itemIndex), 0);
    FitField();
}

// The row height is the control's own: the window is made with it and scaled again with the screen.
void TComboBox::SetItemHeight(int height) {
    itemHeight_ = height;
    if (Pending()) return;
    SendMessageW(hwnd_, CB_SETITEMHEIGHT, 0, win32::Scaled(height));
    PlaceWindow();
}

void TComboBox::Rescale() {
    TControl::Rescale();
    fieldFor_ = -1;
    SendMessageW(hwnd_, CB_SETITEMHEIGHT, 0, win32::Scaled(itemHeight_));
}

// The window's height is the closed control and the list dropped below it, eight rows.
void TComboBox::Place() {
    FitField();
    TControl::Place();
}

RECT TComboBox::PixelBounds() const {
    RECT at = TControl::PixelBounds();
    at.bottom += 8 * win32::Scaled(itemHeight_) + 2;
    return at;
}

int TComboBox::fieldEdges_ = -1;

void TComboBox::MeasureItem(MEASUREITEMSTRUCT* item) {
    item->itemHeight = static_cast<UINT>(win32::Scaled(itemHeight_));
    if (item->itemID != static_cast<UINT>(-1)) return;
    if (fieldEdges_ >= 0 && height_ > 0)
        item->itemHeight = static_cast<UINT>(std::max(1, win32::Scaled(height_) - fieldEdges_));
    fieldMeasured_ = static_cast<int>(item->itemHeight);
}

void TComboBox::FitField() {
    // The closed control is as high as its selection field and the system's edges around it, whose
    // thickness need not follow the dpi: the field takes what the designed height leaves.
    const int closedHeight = win32::Scaled(height_);
    if (closedHeight != fieldFor_) {
        fieldFor_ = closedHeight;
        COMBOBOXINFO info{};
        info.cbSize = sizeof info;
        if (fieldMeasured_ > 0 && height_ > 0 && GetComboBoxInfo(hwnd_, &info)) {
            // Just made: it may have its height already.
            const int closed = info.rcButton.bottom + info.rcButton.top;
            if (fieldEdges_ < 0) fieldEdges_ = closed - fieldMeasured_;
            fieldMeasured_ = 0;
            if (closed == closedHeight) return;
        }
        fieldMeasured_ = 0;
        int field = win32::Scaled(itemHeight_);
        SendMessageW(hwnd_, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), field);
        if (height_ > 0 && GetComboBoxInfo(hwnd_, &info)) {
            const int closed = info.rcButton.bottom + info.rcButton.top;
            if (closed != closedHeight) {
                field = std::max(1, field + closedHeight - closed);
                SendMessageW(hwnd_, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), field);
            }
        }
    }
}

void TComboBox::ClearItems() {
    if (ListArgs* list = PendingList()) {
        list->items.clear();
        list->itemIndex = -1;
    } else {
        SendMessageW(hwnd_, CB_RESETCONTENT, 0, 0);
    }
}

void TComboBox::AddItem(const std::string& item) {
    if (ListArgs* list = PendingList()) return list->items.push_back(win32::Wide(item));
    SendMessageW(hwnd_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(win32::Wide(item).c_str()));
}

int TComboBox::ItemCount() const {
    if (const ListArgs* list = PendingList()) return static_cast<int>(list->items.size());
    return static_cast<int>(SendMessageW(hwnd_, CB_GETCOUNT, 0, 0));
}

int TComboBox::ItemIndex() const {
    if (const ListArgs* list = PendingList()) return list->itemIndex;
    return static_cast<int>(SendMessageW(hwnd_, CB_GETCURSEL, 0, 0));
}

// As the list does, an index outside the items chooses none.
void TComboBox::SetItemIndex(int index) {
    if (ListArgs* list = PendingList())
        list->itemIndex = index >= 0 && index < ItemCount() ? index : -1;
    else
        SendMessageW(hwnd_, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

std::string TComboBox::ItemText(int index) const {
    if (const ListArgs* list = PendingList())
        return index >= 0 && index < ItemCount() ? win32::Utf8(list->items[static_cast<std::size_t>(index)])
                                                 : "";
    const LRESULT length = SendMessageW(hwnd_, CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0);
    if (length == CB_ERR) return {};
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    SendMessageW(hwnd_, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(length));
    return win32::Utf8(text);
}

std::string TComboBox::Text() const {
    const int index = ItemIndex();
    return index < 0 ? std::string() : ItemText(index);
}

void TComboBox::Command(WORD code) {
    if (code == CBN_SELCHANGE) Fire(OnChange, this);
}

bool TComboBox::KeepsEnter() const { return SendMessageW(hwnd_, CB_GETDROPPEDSTATE, 0, 0) != 0; }

void TComboBox::DrawItem(const DRAWITEMSTRUCT* item) {
    const bool selected = (item->itemState & ODS_SELECTED) != 0;
    const bool disabled = (item->itemState & ODS_DISABLED) != 0;
    HDC dc = item->hDC;
    RECT rect = item->rcItem;
    FillRect(dc, &rect,
             GetSysColorBrush(disabled   ? COLOR_BTNFACE
                              : selected ? COLOR_HIGHLIGHT
                                         : COLOR_WINDOW));
    if (item->itemID != static_cast<UINT>(-1)) {
        const std::wstring text = win32::Wide(ItemText(static_cast<int>(item->itemID)));
        HGDIOBJ old = SelectObject(dc, font_);
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, GetSysColor(disabled   ? COLOR_GRAYTEXT
                                     : selected ? COLOR_HIGHLIGHTTEXT
                                                : COLOR_WINDOWTEXT));
        RECT textRect = rect;
        textRect.left += 2;
        // The closed list shows its item beside the system's arrow, in what the designed width leaves;
        // an item wider than that is drawn narrower rather than cut (where the system's font for the
        // designed face runs wider than the face itself).
        HFONT narrow = nullptr;
        if (item->itemState & ODS_COMBOBOXEDIT) {
            SIZE size{0, 0};
            GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
            const LONG room = textRect.right - textRect.left;
            TEXTMETRICW metrics{};
            LOGFONTW face{};
            if (size.cx > room && room > 0 && GetTextMetricsW(dc, &metrics) &&
                GetObjectW(font_, sizeof face, &face)) {
                face.lfWidth = std::max<LONG>(1, metrics.tmAveCharWidth * room / size.cx);
                narrow = CreateFontIndirectW(&face);
                if (narrow) SelectObject(dc, narrow);
            }
        }
        DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &textRect,
                  DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
        SelectObject(dc, old);
        if (narrow) DeleteObject(narrow);
    }
    if ((item->itemState & ODS_FOCUS) && !(item->itemState & ODS_NOFOCUSRECT)) DrawFocusRect(dc, &rect);
}

// Check box -----------------------------------------------------------------------------------------

TCheckBox::TCheckBox(TWinControl* parent) : TControl(parent) {
    CreateHandle(WC_BUTTONW, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, 0, L"");
}

void TCheckBox::Apply(CreateArgs&) {
    if (last_) SendMessageW(hwnd_, BM_SETCHECK, BST_CHECKED, 0);
}

bool TCheckBox::Checked() const {
    if (Pending()) return last_;
    return SendMessageW(hwnd_, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void TCheckBox::SetChecked(bool checked) {
    if (!Pending()) SendMessageW(hwnd_, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
    if (checked == last_) return;
    last_ = checked;
    Fire(OnClick, this);
}

void TCheckBox::Command(WORD code) {
    if (code != BN_CLICKED) return;
    const bool checked = Checked();
    if (checked == last_) return;
    last_ = checked;
    Fire(OnClick, this);
}

// Bevel ---------------------------------------------------------------------------------------------

TBevel::TBevel(TWinControl* parent) : TControl(parent) {
    CreateHandle(WC_STATICW, WS_VISIBLE | SS_ETCHEDHORZ, 0, L"");
}

// An etched line sizes itself when made, adding the edge the system gives it: back to its bounds.
void TBevel::Apply(CreateArgs&) {
    const RECT at = PixelBounds();
    SetWindowPos(hwnd_, nullptr, at.left, at.top, at.right, at.bottom, SWP_NOZORDER | SWP_NOACTIVATE);
}

// Button --------------------------------------------------------------------------------------------

TButton::TButton(TWinControl* parent) : TControl(parent) {
    CreateHandle(WC_BUTTONW, WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0, L"");
}

void TButton::SetDefault(bool isDefault) {
    default_ = isDefault;
    const DWORD kind = isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
    if (CreateArgs* args = Pending())
        args->style = (args->style & ~static_cast<DWORD>(BS_TYPEMASK)) | kind;
    else
        SendMessageW(hwnd_, BM_SETSTYLE, kind, TRUE);
    TControl* top = this;
    while (top->Parent()) top = top->Parent();
    if (auto* form = dynamic_cast<TForm*>(top)) {
        if (isDefault)
            form->defaultButton_ = this;
        else if (form->defaultButton_ == this)
            form->defaultButton_ = nullptr;
    }
}

void TButton::Click() {
    if (Enabled()) Fire(OnClick, this);
}

void TButton::Command(WORD code) {
    if (code == BN_CLICKED) Fire(OnClick, this);
}

// Count field ---------------------------------------------------------------------------------------

namespace {

// The up-down's width, designed.
constexpr int kArrowWidth = 16;

int ArrowWidth() { return win32::Scaled(kArrowWidth); }

}  // namespace

TCSpinEdit::TCSpinEdit(TWinControl* parent) : TControl(parent) {
    CreateHandle(WC_EDITW, WS_VISIBLE | WS_TABSTOP | WS_CLIPCHILDREN | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE,
                 L"0");
}

void TCSpinEdit::Apply(CreateArgs& args) {
    SendMessageW(hwnd_, EM_SETLIMITTEXT, 0, 0);
    SendMessageW(hwnd_, EM_SETMARGINS, EC_RIGHTMARGIN, MAKELPARAM(0, ArrowWidth() + 1));
    RECT client;
    GetClientRect(hwnd_, &client);
    updown_ = CreateWindowExW(0, UPDOWN_CLASSW, L"", WS_CHILD | WS_VISIBLE | (args.style & WS_DISABLED),
                              client.right - ArrowWidth(), 0, ArrowWidth(), client.bottom, hwnd_, nullptr,
                              GetModuleHandleW(nullptr), nullptr);
    // The arrows never reach a limit of their own: every step is cancelled and done by StepBy.
    SendMessageW(updown_, UDM_SETRANGE32, static_cast<WPARAM>(INT32_MIN + 1), INT32_MAX);
    SendMessageW(updown_, UDM_SETPOS32, 0, 0);
    SetWindowSubclass(hwnd_, &TCSpinEdit::EditProc, 0, reinterpret_cast<DWORD_PTR>(this));
}

void TCSpinEdit::Place() {
    TControl::Place();
    RECT client;
    GetClientRect(hwnd_, &client);
    SetWindowPos(updown_, nullptr, client.right - ArrowWidth(), 0, ArrowWidth(), client.bottom,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void TCSpinEdit::Rescale() {
    TControl::Rescale();
    SendMessageW(hwnd_, EM_SETMARGINS, EC_RIGHTMARGIN, MAKELPARAM(0, ArrowWidth() + 1));
}

// Until the window is made the arrows are made with the edit's state.
void TCSpinEdit::SetEnabled(bool enabled) {
    TControl::SetEnabled(enabled);
    if (!Pending()) EnableWindow(updown_, enabled);
}

// Like an edit control given a new text, the caret goes back to the start.
void TCSpinEdit::SetText(const std::string& text) {
    WriteText(text);
    if (!Pending()) SendMessageW(hwnd_, EM_SETSEL, 0, 0);
}

void TCSpinEdit::Command(WORD code) {
    if (code == EN_CHANGE) Fire(OnChange, this);
}

LRESULT CALLBACK TCSpinEdit::EditProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                      DWORD_PTR data) {
    auto* self = reinterpret_cast<TCSpinEdit*>(data);
    // Nothing may unwind through Windows: the steps' own errors go to the error box as a handler's do.
    auto guarded = [](auto&& step) {
        try {
            step();
        } catch (...) {
            HandleCurrentError();
        }
    };
    switch (message) {
        case WM_KEYDOWN:
            if (wParam == VK_UP || wParam == VK_DOWN) {
                // With Alt held the keys come as WM_SYSKEYDOWN, which is the system's.
                const KeyModifiers held{GetKeyState(VK_CONTROL) < 0, GetKeyState(VK_SHIFT) < 0,
                                        GetKeyState(VK_MENU) < 0,
                                        GetKeyState(VK_LWIN) < 0 || GetKeyState(VK_RWIN) < 0};
                bool taken = false;
                guarded([&] { taken = self->ArrowKey(wParam == VK_UP, held); });
                if (taken) return 0;
            }
            if (wParam == VK_RETURN) return 0;  // Enter stays here
            break;
        case WM_CHAR:
            if (wParam == L'\r' || wParam == L'\n') return 0;
            break;
        case WM_KILLFOCUS: {
            const LRESULT result = DefSubclassProc(window, message, wParam, lParam);
            // The window taking the focus tells where it went: none when another program's did.
            const auto next = reinterpret_cast<HWND>(wParam);
            HWND root = GetAncestor(window, GA_ROOT);
            DWORD owner = 0;
            if (next) GetWindowThreadProcessId(next, &owner);
            const FocusGoneTo to = next && (next == root || IsChild(root, next)) ? FocusGoneTo::kForm
                                   : next && owner == GetCurrentProcessId()   ? FocusGoneTo::kOwnWindow
                                                                               : FocusGoneTo::kElsewhere;
            guarded([&] { self->FocusLost(to); });
            return result;
        }
        case WM_SIZE:
            SetWindowPos(self->updown_, nullptr, LOWORD(lParam) - ArrowWidth(), 0, ArrowWidth(),
                         HIWORD(lParam), SWP_NOZORDER | SWP_NOACTIVATE);
            break;
        case WM_NOTIFY: {
            const auto* header = reinterpret_cast<NMHDR*>(lParam);
            if (header->hwndFrom == self->updown_ && header->code == UDN_DELTAPOS) {
                const auto* change = reinterpret_cast<const NMUPDOWN*>(lParam);
                if (GetFocus() != window) ::SetFocus(window);
                guarded([&] { self->StepBy(change->iDelta > 0 ? 1 : -1); });
                return 1;  // the arrows keep their own position
            }
            break;
        }
        case WM_NCDESTROY:
            RemoveWindowSubclass(window, &TCSpinEdit::EditProc, 0);
            return DefSubclassProc(window, message, wParam, lParam);
    }
    const LRESULT result = DefSubclassProc(window, message, wParam, lParam);
    // The edit draws its text straight away, over the arrows inside its edge: they are drawn again.
    switch (message) {
        case WM_PAINT:
        case WM_CHAR:
        case WM_KEYDOWN:
        case WM_SETFOCUS:
        case WM_SETTEXT:
        case WM_LBUTTONDOWN:
        case WM_MOUSEMOVE:
            RedrawWindow(self->updown_, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
            break;
    }
    return result;
}

}  // namespace platform
