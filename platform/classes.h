// The class library's basic types, shared by the contract (platform/controls.h) and every backend:
// the sender type, events and how a backend fires them, alignment, colours, cursors and fonts, the
// backend's class names, and the few free functions the program calls.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <string>

#include "platform/exception.h"

namespace platform {

// The sender handed to every handler; handlers in this program ignore it.
class TObject {
  public:
    virtual ~TObject() = default;
};

using TNotifyEvent = std::function<void(TObject* Sender)>;

// Where a control sits in its parent, inside the parent's padding, kind by kind and each kind in
// creation order: first the alTop controls, stacked from the top at the parent's full inner width and
// their own height; then the alLeft ones, side by side from the left at their own width and the height
// below the stack; then alClient fills what is left, below the stack in a scroll box too. The rule is
// platform/align.h's. alNone: SetBounds.
enum class TAlign { alNone, alTop, alLeft, alClient };

enum class TCursor { crDefault, crHandPoint };

// The few colours the window names; clDefault leaves the backend's own colour.
enum class TColor { clDefault, clBtnFace, clWindowText, clBlue };

// A font as the form resource gives it. Height < 0: the character height in pixels (-11 is 8 pt at
// 96 dpi). Russian: the face's Cyrillic character set is asked for (RUSSIAN_CHARSET), else the default.
struct TFont {
    std::string Name = "Tahoma";
    int Height = -11;
    TColor Color = TColor::clWindowText;
    bool Russian = false;
};

// The backend's classes, declared here so that tables may name them before the backend is seen.
class TControl;     // base of every control: name, bounds, align, enabled, hint, font, colour, cursor
class TWinControl;  // base of the form and the containers: a parent for controls
class TForm;
class TScrollBox;
class TGroupBox;
class TPanel;
class TLabel;
class TEdit;
class TComboBox;
class TCheckBox;
class TBevel;
class TButton;
class TRichEdit;
class TCSpinEdit;
class TApplication;

// The application object, created by the program's main() (the backend says how), set while it lives.
extern TApplication* Application;

// Hands the error being caught to Application->HandleException; never throws. Defined by the backend.
void HandleCurrentError() noexcept;

// How a backend fires an event: the handler's error ends the handler and is shown, and the program
// goes on.
inline void Fire(const TNotifyEvent& event, TObject* sender) noexcept {
    if (!event) return;
    try {
        event(sender);
    } catch (...) {
        HandleCurrentError();
    }
}

// Opens `ansiAddress` (8-bit, in the system's ANSI code page) with the user's default handler, normally
// the browser, as the shell's "open" with SW_SHOWNORMAL does; `owner` may be null. Returns whether the
// system took it; nothing is shown by the program either way.
bool ShellOpen(TForm* owner, const std::string& ansiAddress);

// An 8-bit text in the ANSI code page (1251 where the system does not say otherwise) as UTF-8.
std::string AnsiToUtf8(const std::string& ansi);

// The modal error box: `caption`, the error icon, one OK button; the program's other windows take no
// input until it is closed.
void ErrorBox(const std::string& caption, const std::string& text);

}  // namespace platform
