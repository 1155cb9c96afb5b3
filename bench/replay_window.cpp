// The fair yardstick for the Windows window's start-up: the windows of the form resource and nothing
// else. Every row becomes the same standard window the class library makes for it (class, styles, place,
// text, list items, font), at its final place, created once and shown once; no handlers, no layout pass,
// no hints, no names. What blockcalc.exe spends beyond this is its own code around the windows.
// windows.h comes before the headers that build on it.
// clang-format off
#include <windows.h>
#include <commctrl.h>
#include <richedit.h>
// clang-format on

#include <map>
#include <string>
#include <string_view>

#include "ui/formresource.h"

namespace {

// Replays the form's table of control rows as plain windows. The form comes first, then one pass
// over the rows in order: each row finds its parent by name, takes its place from the room left
// there, gets a class and styles by kind, and is created and filled. Rows that can hold others
// enter their handle and inner room in two maps for the rows after them. The form stays hidden
// until the pass is over, then is shown once and the message loop runs.
std::wstring Wide(std::string_view utf8) {
    // MultiByteToWideChar treats a length of 0 as an error, so empty text is answered here.
    if (utf8.empty()) return {};
    // The first call only measures. The length is passed in, so no terminator is counted and the
    // string holds just the text.
    const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), n);
    return wide;
}

// Serves the form and the container rows alike, as they share one class. Only the form has no
// parent, so destroying a container does not end the message loop.
LRESULT CALLBACK ContainerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY && !GetParent(window)) PostQuitMessage(0);
    // An owner-drawn combo box asks its parent for the item height while it is being created,
    // before the row's own height can be sent to it. TRUE says the question was answered.
    if (message == WM_MEASUREITEM) {
        reinterpret_cast<MEASUREITEMSTRUCT*>(lParam)->itemHeight = 13;
        return TRUE;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

struct Place {
    int left, top, width, height;
};

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES | ICC_UPDOWN_CLASS};
    InitCommonControlsEx(&controls);
    // Loading the library registers the rich edit class; without it that row's window could not be
    // created and the program would return 1.
    LoadLibraryW(L"Msftedit.dll");
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = ContainerProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = L"TWinControl";
    windowClass.hIcon = LoadIconW(instance, L"MAINICON");
    if (!RegisterClassExW(&windowClass)) return 1;

    const ui::FormSettings& settings = ui::kFormSettings;
    HFONT font = CreateFontW(settings.font.height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                             OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                             Wide(settings.font.name).c_str());
    HFONT report = CreateFontW(ui::kReportFont.height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, RUSSIAN_CHARSET,
                               OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                               DEFAULT_PITCH | FF_DONTCARE, Wide(ui::kReportFont.name).c_str());

    constexpr DWORD formStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
    constexpr DWORD formExStyle = WS_EX_CONTROLPARENT | WS_EX_APPWINDOW;
    RECT frame{0, 0, settings.clientWidth, settings.clientHeight};
    // The settings give the client size, so the frame is added around it with the same styles the
    // form is created with.
    AdjustWindowRectEx(&frame, formStyle, FALSE, formExStyle);
    HWND form = CreateWindowExW(formExStyle, L"TWinControl", Wide(settings.caption).c_str(), formStyle, settings.left,
                                settings.top, frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr,
                                instance, nullptr);
    if (!form) return 1;
    SendMessageW(form, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);

    // Aligned rows take their final places by plain arithmetic: alTop stacked inside the parent's
    // padding, alLeft at the left, alClient the rest.
    std::map<std::string_view, HWND> windows{{settings.name, form}};
    // Room still free in each container, in that container's own client coordinates. Aligned rows
    // cut it down as they are placed, so the order of rows decides the layout.
    std::map<std::string_view, RECT> room{{settings.name, {0, 0, settings.clientWidth, settings.clientHeight}}};
    HDC screen = GetDC(nullptr);
    // Labels sized to their text are measured on this context, so it must hold the form's font
    // rather than the default one.
    SelectObject(screen, font);
    const HINSTANCE none = nullptr;
    for (const ui::ControlRow& row : ui::kControlRows) {
        // A parent must stand before its children in the table and be a container: at() throws for
        // a name not yet entered.
        HWND parent = windows.at(row.parent);
        // A reference, so that what an aligned row takes is gone for its later siblings.
        RECT& free = room.at(row.parent);
        Place place{row.left, row.top, row.width, row.height};
        switch (row.align) {
            case platform::TAlign::alTop:
                // With room from 0,0 to 400,300, a row 30 high gets 400 by 30 at the top and the
                // next one starts at 30.
                place = {free.left, free.top, free.right - free.left, row.height};
                free.top += row.height;
                break;
            case platform::TAlign::alLeft:
                place = {free.left, free.top, row.width, free.bottom - free.top};
                free.left += row.width;
                break;
            case platform::TAlign::alClient:
                // Takes what is left without reducing it, so an aligned sibling after it would be
                // given overlapping room.
                place = {free.left, free.top, free.right - free.left, free.bottom - free.top};
                break;
            default:
                break;
        }
        const std::wstring text = Wide(row.text);
        const wchar_t* className = WC_STATICW;
        DWORD style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, exStyle = 0;
        bool container = false;
        switch (row.Kind()) {
            case ui::ControlKind::ScrollBox:
                className = L"TWinControl", style |= WS_VSCROLL | WS_CLIPCHILDREN, exStyle = WS_EX_CONTROLPARENT;
                container = true;
                break;
            case ui::ControlKind::GroupBox:
                className = L"TWinControl", exStyle = WS_EX_CONTROLPARENT, container = true;
                break;
            case ui::ControlKind::Panel:
                className = L"TWinControl", style |= WS_CLIPCHILDREN, exStyle = WS_EX_CONTROLPARENT;
                container = true;
                break;
            case ui::ControlKind::Label:
                style |= SS_LEFT | SS_NOPREFIX | SS_NOTIFY;
                // The row carries a marker instead of a width, so both width and height come from
                // the text and the font.
                if (row.width == ui::kSizedToText) {
                    SIZE size{0, 0};
                    GetTextExtentPoint32W(screen, text.c_str(), static_cast<int>(text.size()), &size);
                    TEXTMETRICW metrics{};
                    GetTextMetricsW(screen, &metrics);
                    place.width = size.cx, place.height = metrics.tmHeight;
                }
                break;
            case ui::ControlKind::Edit:
            case ui::ControlKind::CSpinEdit:
                className = WC_EDITW, style |= WS_TABSTOP | ES_AUTOHSCROLL, exStyle = WS_EX_CLIENTEDGE;
                break;
            case ui::ControlKind::ComboBox:
                className = WC_COMBOBOXW;
                style |= WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS;
                // A drop-down box's height at creation includes its opened list. Eight items of 13
                // pixels, for example, add 8 * 13 + 2 = 106.
                place.height += 8 * row.itemHeight + 2;
                break;
            case ui::ControlKind::CheckBox:
                className = WC_BUTTONW, style |= WS_TABSTOP | BS_AUTOCHECKBOX;
                break;
            case ui::ControlKind::Bevel:
                style |= SS_ETCHEDHORZ;
                break;
            case ui::ControlKind::Button:
                className = WC_BUTTONW, style |= WS_TABSTOP | (row.isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
                break;
            case ui::ControlKind::RichEdit:
                className = MSFTEDIT_CLASS;
                style |= WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL;
                exStyle = WS_EX_CLIENTEDGE;
                break;
        }
        // A group box shows its text on the inner frame made below, and a combo box takes its text
        // from the chosen item.
        const bool captioned = row.Kind() != ui::ControlKind::GroupBox && row.Kind() != ui::ControlKind::ComboBox;
        HWND window = CreateWindowExW(exStyle, className, captioned ? text.c_str() : L"", style, place.left,
                                      place.top, place.width, place.height, parent, nullptr, instance, nullptr);
        if (!window) return 1;
        SendMessageW(window, WM_SETFONT,
                     reinterpret_cast<WPARAM>(row.Kind() == ui::ControlKind::RichEdit ? report : font), FALSE);
        if (row.Kind() == ui::ControlKind::GroupBox) {
            // The container carries the children, while this button draws the frame and caption
            // over its whole size.
            HWND box = CreateWindowExW(0, WC_BUTTONW, text.c_str(), WS_CHILD | WS_VISIBLE | BS_GROUPBOX, 0, 0,
                                       place.width, place.height, window, nullptr, none, nullptr);
            SendMessageW(box, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        }
        if (row.Kind() == ui::ControlKind::CSpinEdit) {
            // The arrows are a child of the edit, placed in its client area. An edit 60 by 21 gets
            // them at x = 60 - 4 - 16 = 40, 16 wide and 17 high.
            CreateWindowExW(0, UPDOWN_CLASSW, L"", WS_CHILD | WS_VISIBLE, place.width - 4 - 16, 0, 16,
                            place.height - 4, window, nullptr, none, nullptr);
        }
        if (row.Kind() == ui::ControlKind::ComboBox) {
            // Index -1 sets the height of the closed box's field; index 0 sets that of the list
            // items, which are all equal in a fixed owner-drawn box.
            SendMessageW(window, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), row.itemHeight);
            SendMessageW(window, CB_SETITEMHEIGHT, 0, row.itemHeight);
            for (std::string_view item : row.items)
                SendMessageW(window, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(item).c_str()));
            // Selecting must follow the adding, since an index is valid only once its item exists.
            SendMessageW(window, CB_SETCURSEL, static_cast<WPARAM>(row.itemIndex), 0);
        }
        if (container) {
            windows[row.name] = window;
            // The padding is read as left, top, right, bottom. A container 200 by 100 with 8 on
            // each side leaves 8,8 to 192,92. The size comes from the final place, not from the
            // row, because alignment may have changed it.
            room[row.name] = {row.padding[0], row.padding[1], place.width - row.padding[2],
                              place.height - row.padding[3]};
        }
    }
    ReleaseDC(nullptr, screen);

    // The children were created visible inside a hidden form, so this one call brings them all up
    // together.
    ShowWindow(form, showCommand);
    // Has the form's pending paint done at once instead of after the other queued messages.
    UpdateWindow(form);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
