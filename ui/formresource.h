// The main window as data: one row per control, the window's own settings, the bands' heights and the
// event bindings. BuildForm() makes the controls from it through the class library and binds the
// handlers; nothing about the layout is written anywhere else.
#pragma once

#include <array>
#include <span>
#include <string_view>
#include <variant>

#include "platform/controls.h"
#include "estimate/catalogue.h"

class TFormCalc;

namespace ui {

// The TFormCalc member a row creates. Its type is the row's kind: the builder makes a control of that
// class and stores it in the member.
using ControlMember = std::variant<
    platform::TScrollBox * TFormCalc::*, platform::TGroupBox * TFormCalc::*, platform::TPanel * TFormCalc::*,
    platform::TLabel * TFormCalc::*, platform::TEdit * TFormCalc::*, platform::TComboBox * TFormCalc::*,
    platform::TCheckBox * TFormCalc::*, platform::TBevel * TFormCalc::*, platform::TButton * TFormCalc::*,
    platform::TRichEdit * TFormCalc::*, platform::TCSpinEdit * TFormCalc::*>;

// In the order of ControlMember's alternatives.
enum class ControlKind {
    ScrollBox,
    GroupBox,
    Panel,
    Label,
    Edit,
    ComboBox,
    CheckBox,
    Bevel,
    Button,
    RichEdit,
    CSpinEdit
};

// A font as the resource stores it; Height 0 means the parent's font.
struct FontRow {
    std::string_view name;
    int height = 0;  // < 0: character height in pixels
    bool russian = false;
    platform::TColor color = platform::TColor::clWindowText;
};

inline constexpr FontRow kWindowFont{"Tahoma", -11};
inline constexpr FontRow kReportFont{"Tahoma", -16, true};

// Width and height of a label sized to its text.
inline constexpr int kSizedToText = -1;

struct ControlRow {
    std::string_view name;
    ControlMember member;
    std::string_view parent;  // a container's name, or the form's ("FormCalc")
    platform::TAlign align = platform::TAlign::alNone;
    int left = 0, top = 0, width = 0, height = 0;
    std::string_view text;                          // caption, or an edit's / count field's initial text
    int tabOrder = -1;                              // place among the parent's tab stops; -1: no tab stop
    std::span<const std::string_view> items;        // list items
    int itemIndex = -1;                             // the list's selected item
    int itemHeight = 0;                             // list rows, pixels
    int minValue = 0, maxValue = 0, increment = 0;  // a count field's range and step
    std::string_view hint;
    std::string_view focusControl;                         // the field a caption label names
    std::string_view accessibleName;                       // what a screen reader calls the report
    FontRow font;                                          // height 0: the parent's
    platform::TColor color = platform::TColor::clDefault;  // a label's text colour
    platform::TCursor cursor = platform::TCursor::crDefault;
    bool isDefault = false;         // the form's default button
    int padding[4] = {0, 0, 0, 0};  // a scroll box's inner margin: left, top, right, bottom
    bool horzScrollBar = true;      // a scroll box's horizontal bar may show

    constexpr ControlKind Kind() const { return static_cast<ControlKind>(member.index()); }
};

// A band whose height follows its count: collapsed to its count row, or expanded.
struct BandRow {
    platform::TGroupBox* TFormCalc::*group;
    int expandedHeight;
};

struct FormSettings {
    std::string_view name;
    std::string_view caption;
    int clientWidth, clientHeight;
    int left, top;  // the designed place on the screen
    platform::TColor color;
    FontRow font;
    int collapsedHeight;  // every optional band's height while its count is 0
};

enum class EventKind { OnCreate, OnClick, OnChange };

// Which handler an event calls. `control` is a row's name, or the form's for OnCreate.
struct EventBinding {
    std::string_view control;
    EventKind event;
    void (TFormCalc::*handler)(platform::TObject* Sender);
};

extern const FormSettings kFormSettings;
extern const std::array<ControlRow, 90> kControlRows;  // parents before their children
extern const std::array<BandRow, 3> kBandRows;         // gables, windows, doors
extern const std::array<EventBinding, 15> kEventBindings;

// Creates every control of the rows as a member of `form`, under its parent, with its settings; gives
// the form its settings and its tab chain; binds the handlers. Throws Exception for a row naming an
// unknown parent, focus control or bound control.
void BuildForm(TFormCalc& form);

}  // namespace ui
