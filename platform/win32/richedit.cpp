// The report control: a read-only rich edit that takes lines one at a time and prints itself.
// windows.h comes before the headers that build on it.
// clang-format off
#include <windows.h>
#include <commctrl.h>
#include <richedit.h>
#include <winspool.h>
#include <initguid.h>
#include <oleacc.h>
// clang-format on

#include <vector>

#include "platform/controls.h"
#include "platform/win32/systemlibrary.h"
#include "platform/win32/winutil.h"

namespace platform {

namespace {

const wchar_t* RichEditClass() {
    static const bool loaded = win32::LoadSystemLibrary(L"Msftedit.dll") != nullptr;
    (void)loaded;
    return MSFTEDIT_CLASS;
}

// The system names a control by the label before it, and the report has none: its name is set on its
// window through the accessibility property service. COM and the service are loaded here, on first use,
// so the program imports neither; where they are missing the report stays nameless.
void AnnotateName(HWND window, const std::wstring& name) {
    auto* initialize = win32::LibraryFunction<decltype(CoInitializeEx)>(L"ole32.dll", "CoInitializeEx");
    auto* create = win32::LibraryFunction<decltype(CoCreateInstance)>(L"ole32.dll", "CoCreateInstance");
    if (!initialize || !create) return;
    // Already initialised on this thread, in whatever model, is as good.
    initialize(nullptr, COINIT_APARTMENTTHREADED);
    IAccPropServices* services = nullptr;
    if (FAILED(create(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                      reinterpret_cast<void**>(&services))))
        return;
    services->SetHwndPropStr(window, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, PROPID_ACC_NAME,
                             name.c_str());
    services->Release();
}

}  // namespace

TRichEdit::TRichEdit(TWinControl* parent) : TControl(parent) {
    CreateHandle(RichEditClass(),
                 WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL,
                 WS_EX_CLIENTEDGE, L"");
}

void TRichEdit::Apply(CreateArgs&) {
    SendMessageW(hwnd_, EM_SETEVENTMASK, 0, 0);
    if (!accessibleName_.empty()) AnnotateName(hwnd_, accessibleName_);
}

void TRichEdit::SetAccessibleName(const std::string& name) {
    accessibleName_ = win32::Wide(name);
    if (!Pending() && hwnd_) AnnotateName(hwnd_, accessibleName_);
}

// Without a font given by WM_SETFONT a rich edit paints no text under Wine, and copies none.
void TRichEdit::SetFont(const TFont& font) { TControl::SetFont(font); }

void TRichEdit::Clear() {
    WriteText("");
    lines_ = 0;
}

// Until the window is made the lines join its text, which it is made with.
void TRichEdit::AddLine(const std::string& line) {
    std::wstring text = win32::Wide(line);
    if (lines_++ > 0) text.insert(0, L"\r");
    if (CreateArgs* args = Pending()) {
        args->text += text;
        return;
    }
    CHARRANGE end{-1, -1};
    SendMessageW(hwnd_, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&end));
    SendMessageW(hwnd_, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(text.c_str()));
    // The report is read from its first line: the caret and the view stay at the top.
    CHARRANGE start{0, 0};
    SendMessageW(hwnd_, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&start));
    SendMessageW(hwnd_, WM_VSCROLL, SB_TOP, 0);
}

std::vector<std::string> TRichEdit::Lines() const {
    std::vector<std::string> lines;
    const std::string text = ReadText();
    if (text.empty()) return lines;
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            lines.push_back(line);
            line.clear();
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            line += text[i];
        }
    }
    lines.push_back(line);
    return lines;
}

bool TRichEdit::PrintLines(HDC dc, int width, int height) const {
    LOGFONTW face{};
    GetObjectW(font_, sizeof face, &face);
    // The designed character height (at 96 dpi) at the printer's resolution, whatever the screen's scale.
    face.lfHeight = -MulDiv(-designedFont_.Height, GetDeviceCaps(dc, LOGPIXELSY), 96);
    HFONT font = CreateFontIndirectW(&face);
    HGDIOBJ old = SelectObject(dc, font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SetBkMode(dc, TRANSPARENT);
    bool ok = StartPage(dc) > 0;
    int y = 0;
    for (const std::string& line : Lines()) {
        if (!ok) break;
        const std::wstring text = win32::Wide(line);
        RECT box{0, 0, width, height};
        int lineHeight = metrics.tmHeight;
        if (!text.empty())
            lineHeight = DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &box,
                                   DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX | DT_EXPANDTABS);
        if (y > 0 && y + lineHeight > height) {
            ok = EndPage(dc) > 0 && StartPage(dc) > 0;
            y = 0;
        }
        RECT place{0, y, width, y + lineHeight};
        if (!text.empty())
            DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &place,
                      DT_WORDBREAK | DT_NOPREFIX | DT_EXPANDTABS);
        y += lineHeight;
    }
    if (ok) ok = EndPage(dc) > 0;
    SelectObject(dc, old);
    DeleteObject(font);
    return ok;
}

void TRichEdit::Print(const std::string& documentName) {
    auto* defaultPrinter =
        win32::LibraryFunction<decltype(GetDefaultPrinterW)>(L"winspool.drv", "GetDefaultPrinterW");
    if (!defaultPrinter) throw Exception("There is no default printer currently selected");
    DWORD size = 0;
    defaultPrinter(nullptr, &size);
    if (size == 0) throw Exception("There is no default printer currently selected");
    std::vector<wchar_t> printer(size);
    if (!defaultPrinter(printer.data(), &size))
        throw Exception("There is no default printer currently selected");

    HDC dc = CreateDCW(L"WINSPOOL", printer.data(), nullptr, nullptr);
    if (!dc) throw Exception("Printer selected is not valid");
    struct DcGuard {
        HDC dc;
        ~DcGuard() { DeleteDC(dc); }
    } guard{dc};

    const std::wstring name = win32::Wide(documentName);
    DOCINFOW document{};
    document.cbSize = sizeof document;
    document.lpszDocName = name.c_str();
    if (StartDocW(dc, &document) <= 0) throw Exception("Printing could not be started");

    // The page is the whole printable area, in twips; the control lays the text out at the printer's
    // resolution with its own font, so the report prints at its on-screen size.
    const int width = GetDeviceCaps(dc, HORZRES), height = GetDeviceCaps(dc, VERTRES);
    const int dpiX = GetDeviceCaps(dc, LOGPIXELSX), dpiY = GetDeviceCaps(dc, LOGPIXELSY);
    FORMATRANGE range{};
    range.hdc = dc;
    range.hdcTarget = dc;
    range.rcPage = {0, 0, MulDiv(width, 1440, dpiX), MulDiv(height, 1440, dpiY)};
    GETTEXTLENGTHEX lengthQuery{GTL_NUMCHARS | GTL_PRECISE, 1200};
    const LONG length =
        static_cast<LONG>(SendMessageW(hwnd_, EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&lengthQuery), 0));
    // A rich edit that lays out nothing for a text it holds (Wine's) gets its lines laid out here instead,
    // in its own font at the same size.
    range.rc = range.rcPage;
    range.chrg = {0, -1};
    const LONG measured =
        static_cast<LONG>(SendMessageW(hwnd_, EM_FORMATRANGE, FALSE, reinterpret_cast<LPARAM>(&range)));
    SendMessageW(hwnd_, EM_FORMATRANGE, FALSE, 0);
    bool failed = false;
    if (length > 0 && measured <= 0) {
        failed = !PrintLines(dc, width, height);
    } else {
        LONG start = 0;
        do {
            range.rc = range.rcPage;
            range.chrg = {start, -1};
            if (StartPage(dc) <= 0) {
                failed = true;
                break;
            }
            const LONG next = static_cast<LONG>(
                SendMessageW(hwnd_, EM_FORMATRANGE, TRUE, reinterpret_cast<LPARAM>(&range)));
            if (EndPage(dc) <= 0) {
                failed = true;
                break;
            }
            // A page that takes nothing would repeat for ever.
            if (next <= start) break;
            start = next;
        } while (start < length);
    }
    SendMessageW(hwnd_, EM_FORMATRANGE, FALSE, 0);
    if (failed) {
        AbortDoc(dc);
        throw Exception("The report could not be sent to the printer");
    }
    EndDoc(dc);
}

}  // namespace platform
