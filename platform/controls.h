// The class library the window is written against: the class names, what each class offers, and the
// backend that supplies them. Everything the form, its handlers and start-up use goes through here;
// nothing in ui/ or app/ names a toolkit.
//
// Backends: BLOCKCALC_BACKEND_WIN32 selects platform/win32/controls.h, BLOCKCALC_BACKEND_WEB
// platform/web/controls.h (a page in the browser), otherwise platform/qt/controls.h.
// Each backend defines, in namespace platform, the classes below with exactly these names, and this
// header checks every one of them against its concept at the end.
//
// Common rules for every backend:
//  - Texts are UTF-8 std::string in and out; the backend converts at its edge.
//  - Places and sizes are pixels at 96 dpi, relative to the parent's client area (inside its padding).
//  - Events are TNotifyEvent members (OnClick, OnChange, OnCreate). Assigning one binds it; an empty
//    one is not fired. The backend fires an event through Fire() (platform/classes.h), so an error raised by
//    the handler ends that handler and goes to Application->HandleException, never into the toolkit.
//  - A control is created with `new T(parent)`, the parent being the form or a container (TScrollBox,
//    TGroupBox, TPanel), all of them TWinControl. The parent owns it and destroys it with itself.
//  - Changing a property from code raises no event, except where stated (check box, count field).
#pragma once

#include <concepts>
#include <cstddef>
#include <exception>
#include <string>
#include <vector>

#include "platform/classes.h"

namespace platform {

// The longest text, in UTF-16 units, that the page's text and count fields take: long enough for any
// use, short enough that every address the page writes for its inputs opens again.
inline constexpr std::size_t kLongestFieldText = 5000;
namespace contract {

// Every control.
template <class T>
concept Control = std::derived_from<T, TObject> && std::derived_from<T, TControl> &&
    std::constructible_from<T, TWinControl*> &&
    requires(T& c, const T& cc, const std::string& s, int i, bool b, const TFont& f) {
    { cc.Name() } -> std::convertible_to<std::string>;
    c.SetName(s);
    c.SetBounds(i, i, i, i);  // left, top, width, height
    c.SetAlign(TAlign::alTop);
    { cc.Enabled() } -> std::same_as<bool>;
    c.SetEnabled(b);
    { cc.Hint() } -> std::convertible_to<std::string>;
    c.SetHint(s);  // shown after Application->HintPause for HintHidePause ms
    c.SetFont(f);
    c.SetCursor(TCursor::crHandPoint);
};

// A parent for controls: the form and the containers.
template <class T>
concept Container = std::derived_from<T, TWinControl>;

template <class T>
concept Captioned = requires(T& c, const T& cc, const std::string& s) {
    { cc.Caption() } -> std::convertible_to<std::string>;
    c.SetCaption(s);
};

template <class T>
concept Texted = requires(T& c, const T& cc, const std::string& s) {
    { cc.Text() } -> std::convertible_to<std::string>;
    c.SetText(s);
};

template <class T>
concept Clickable = requires(T& c) {
    { c.OnClick } -> std::same_as<TNotifyEvent&>;
};

template <class T>
concept Changing = requires(T& c) {
    { c.OnChange } -> std::same_as<TNotifyEvent&>;
};

// The window. Its own events: OnCreate, fired by Application->CreateForm after the constructor.
// Enter presses the default button (TButton::SetDefault) unless the focused control keeps Enter for
// itself, as a count field and the rich edit do; a focused button is pressed itself, and Enter with a
// modifier presses nothing (platform/enterkey.h). SetTabChain gives the order Tab walks, over all
// containers; disabled controls are passed over. SetPosition is the designed place on the screen
// (poDesigned); SetClientSize the size of the client area.
template <class T>
concept Form = Container<T> && Captioned<T> && std::derived_from<T, TObject> &&
    requires(T& f, int i, const TFont& font, const std::string& s, std::vector<TControl*> chain) {
    { f.OnCreate } -> std::same_as<TNotifyEvent&>;
    f.SetName(s);
    f.SetClientSize(i, i);
    f.SetPosition(i, i);
    f.SetFont(font);
    f.SetColor(TColor::clBtnFace);
    f.SetTabChain(chain);
};

// Scrolling container without a border; vertical bar as needed, horizontal bar as set. Padding is its
// inner margin. Realign() lays its alTop children out again now, after a height changed, so that the
// controls below move and the scroll range follows before the handler returns.
template <class T>
concept ScrollBox = Control<T> && Container<T> && requires(T& c, int i, bool b) {
    c.SetPadding(i, i, i, i);  // left, top, right, bottom
    c.SetHorzScrollBarVisible(b);
    c.Realign();
};

// Framed group with a caption; its height may change at run time, children below it are clipped.
template <class T>
concept GroupBox = Control<T> && Container<T> && Captioned<T> && requires(T& c, const T& cc, int i) {
    { cc.Height() } -> std::same_as<int>;
    c.SetHeight(i);
};

// A plain container without bevel or caption.
template <class T>
concept Panel = Control<T> && Container<T>;

// A caption. AutoSize: sized to its text, width and height of SetBounds ignored. FocusControl: the
// field the caption names, focused by its accelerator. OnClick: a left click inside it.
template <class T>
concept Label = Control<T> && Captioned<T> && Clickable<T> && requires(T& c, bool b, TControl* field) {
    c.SetAutoSize(b);
    c.SetFocusControl(field);
    c.SetColor(TColor::clBlue);  // the text colour
};

// One line of free text, no length limit, no filter.
template <class T>
concept Edit = Control<T> && Texted<T>;

// Drop-down list whose text cannot be typed (csOwnerDrawFixed): items drawn as plain rows of
// ItemHeight pixels, 8 rows dropped down at a time below the control. Text() is the selected item's
// text ("" with none). OnChange: the user chose an item (SetItemIndex raises nothing).
template <class T>
concept ComboBox = Control<T> && Changing<T> && requires(T& c, const T& cc, const std::string& s, int i) {
    { cc.Text() } -> std::convertible_to<std::string>;
    { cc.ItemIndex() } -> std::same_as<int>;
    c.SetItemIndex(i);
    { cc.ItemCount() } -> std::same_as<int>;
    { cc.ItemText(i) } -> std::convertible_to<std::string>;
    c.ClearItems();
    c.AddItem(s);
    c.SetItemHeight(i);
};

// Check box. OnClick fires on every change of the tick: mouse, keyboard, and SetChecked from code.
template <class T>
concept CheckBox = Control<T> && Captioned<T> && Clickable<T> && requires(T& c, const T& cc, bool b) {
    { cc.Checked() } -> std::same_as<bool>;
    c.SetChecked(b);
};

// A sunken dividing line, horizontal when wider than high.
template <class T>
concept Bevel = Control<T>;

// Push button. SetDefault(true) makes it the form's default button (Enter).
template <class T>
concept Button = Control<T> && Captioned<T> && Clickable<T> && requires(T& c, const T& cc, bool b) {
    c.SetDefault(b);
    { cc.Default() } -> std::same_as<bool>;
    c.Click();  // as the user's click: OnClick fires when enabled
};

// The report: read-only multi-line text with a vertical scroll bar, word-wrapped at its width, keeping
// Enter. AddLine appends one line (an empty one shows as a blank line). Lines() is every line, none
// when empty. Print(docName) prints the whole text, whatever is selected, as one job named docName on
// the default printer without a dialog; throws Exception when it cannot ("There is no default printer
// currently selected"). SetAccessibleName(s): what a screen reader calls it, as no caption names it.
template <class T>
concept RichEdit = Control<T> && requires(T& c, const T& cc, const std::string& s) {
    c.SetAccessibleName(s);
    c.Clear();
    c.AddLine(s);
    { cc.Lines() } -> std::convertible_to<std::vector<std::string>>;
    c.Print(s);
};

// The count field: a whole-number text with up and down arrows (MinValue..MaxValue by Increment, the
// stepped value clamped). Value() reads the text as a signed whole decimal number and never clamps;
// an unreadable text is first replaced by "0", which fires OnChange nested inside the caller, and 0 is
// returned. OnChange fires on every change of the text, whatever caused it (SetText included). On
// leaving the field a count outside MinValue..MaxValue becomes the nearer limit.
template <class T>
concept CSpinEdit = Control<T> && Texted<T> && Changing<T> && requires(T& c, int i) {
    { c.Value() } -> std::same_as<int>;
    c.SetMinValue(i);
    c.SetMaxValue(i);
    c.SetIncrement(i);
};

// The application object, made once by main() as `TApplication application(argc, argv)`; it reads
// nothing of the command line. CreateForm<F>(F*& reference) sets `reference` before F's constructor runs
// (F(TObject* owner) with a null owner), sets it back to null and rethrows when the constructor
// fails, then fires the form's OnCreate (guarded); the first form is the main form. Run() shows the
// main form at its designed place (or as the start-up show command says) and runs the message loop
// until it is closed. HandleException shows the error with ShowException unless it is an EAbort;
// anything not an Exception shows an empty text. ShowException: ErrorBox(Title(), ErrorBoxText(..)).
// Title(): the executable's path through TitleFromExeName (platform/title.h): the file name without
// folder and everything from its first "."; every character after the first in lower case.
// ExeName(): the executable's full path. HintPause: ms
// before a hint shows; HintHidePause: ms a hint stays shown. MainFormOnTaskBar: kept for start-up.
template <class T>
concept ApplicationObject = std::constructible_from<T, int&, char**> &&
    requires(T& a, const T& ca, const Exception& e, std::exception_ptr p) {
    a.Initialize();
    a.Run();
    a.HandleException(p);
    a.ShowException(e);
    { ca.Title() } -> std::convertible_to<std::string>;
    { ca.ExeName() } -> std::convertible_to<std::string>;
    { a.MainFormOnTaskBar } -> std::same_as<bool&>;
    { a.HintPause } -> std::same_as<int&>;
    { a.HintHidePause } -> std::same_as<int&>;
};

}  // namespace contract
}  // namespace platform

#if defined(BLOCKCALC_BACKEND_WIN32)
#include "platform/win32/controls.h"
#elif defined(BLOCKCALC_BACKEND_WEB)
#include "platform/web/controls.h"
#else
#include "platform/qt/controls.h"
#endif

namespace platform::contract {

static_assert(Form<TForm>);
static_assert(ScrollBox<TScrollBox>);
static_assert(GroupBox<TGroupBox>);
static_assert(Panel<TPanel>);
static_assert(Label<TLabel>);
static_assert(Edit<TEdit>);
static_assert(ComboBox<TComboBox>);
static_assert(CheckBox<TCheckBox>);
static_assert(Bevel<TBevel>);
static_assert(Button<TButton>);
static_assert(RichEdit<TRichEdit>);
static_assert(CSpinEdit<TCSpinEdit>);
static_assert(ApplicationObject<TApplication>);

}  // namespace platform::contract
