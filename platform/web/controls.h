// The class library in a web page: each control is an element of the page's DOM, made and changed
// through the thin layer in platform/web/dom.js. Places, alignment and every rule live here in C++;
// the page only draws and reports the user's clicks and keys back as events.
// Included by platform/controls.h, which declares TObject, TNotifyEvent, TAlign, TFont and friends.
#pragma once

#include <array>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/countfield.h"
#include "platform/createform.h"
#include "platform/exception.h"

namespace platform {

// In the order of dom.js's BC.kinds.
enum class NodeKind { Form, ScrollBox, Group, Panel, Label, Edit, Combo, Check, Bevel, Button, Report, Spin };

// What the page reports for a control (dom.js calls _bc_event with these); a count field that lost the
// focus says where it went.
enum class NodeEvent {
    Click = 1,
    Change = 2,
    Input = 3,
    LeaveToForm = 4,
    StepUp = 5,
    StepDown = 6,
    LeaveToOwnWindow = 7,
    LeaveElsewhere = 8,
};

class TControl : public TObject {
  public:
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;
    ~TControl() override;

    const std::string& Name() const { return name_; }
    void SetName(const std::string& name);

    int Id() const { return id_; }
    TWinControl* Parent() const { return parent_; }

    void SetBounds(int left, int top, int width, int height);
    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }

    TAlign Align() const { return align_; }
    void SetAlign(TAlign align);

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    const std::string& Hint() const { return hint_; }
    void SetHint(const std::string& hint);

    void SetFont(const TFont& font);
    void SetCursor(TCursor cursor);

    bool Focused() const;
    void SetFocus();

    // An event the page reported for this control.
    virtual void Handle(NodeEvent event) { (void)event; }
    // Enter is this control's own key while it has the focus, not the default button's.
    virtual bool KeepsEnter() const { return false; }
    // The control with page id `id`, or null.
    static TControl* FromId(int id);

  protected:
    TControl(TWinControl* parent, NodeKind kind);
    // Places the element where the bounds say; an aligned control is placed by its parent's Realign.
    void Place();
    // Where the parent's Realign puts an aligned control.
    void PlaceAligned(int left, int top, int width, int height);
    virtual bool SizedToContent() const { return false; }
    // Marks this control, and a container's children, as clipped when wholly below the container's
    // bottom (pagestructure.cpp).
    void ShowClipping();
    void SetClipped(bool clipped);
    std::string ReadText() const;
    void WriteText(const std::string& text);

    int id_;
    TWinControl* parent_;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    TAlign align_ = TAlign::alNone;
    bool enabled_ = true;
    std::string hint_;
    std::string name_;
    // What the page was last told: the page is written only when these change, since building the
    // form realigns a parent at every child it adds.
    std::optional<std::array<int, 4>> placeShown_;  // left, top, width, height from the parent's Realign
    bool clippedShown_ = false;                      // as a new element is

    friend class TWinControl;
};

// A parent for controls. It owns its children and lays out the aligned ones (platform/align.h).
class TWinControl : public TControl {
  public:
    ~TWinControl() override;
    const std::vector<TControl*>& Controls() const { return children_; }
    void SetPadding(int left, int top, int right, int bottom);
    virtual void Realign();

  protected:
    TWinControl(TWinControl* parent, NodeKind kind) : TControl(parent, kind) {}
    // The inner width the aligned children share; a scroll box leaves out its bar.
    virtual int InnerWidth() const { return width_ - padding_[0] - padding_[2]; }
    // Lays the aligned children out; returns the bottom of the alTop stack.
    int ArrangeChildren(int innerWidth, int innerHeight);
    int padding_[4] = {0, 0, 0, 0};

  private:
    friend class TControl;
    std::vector<TControl*> children_;
};

class TForm : public TWinControl {
  public:
    explicit TForm(TObject* owner);

    std::string Caption() const { return caption_; }
    void SetCaption(const std::string& caption);

    // The designed client size; the page may show the window larger (FitToViewport).
    void SetClientSize(int width, int height);
    // Puts the built form, laid out already (maximised first, FitToViewport), into the page in one step.
    void AttachToPage();
    // On a desktop browser the window is maximised to the viewport: the viewport's width and the height
    // below what stands above the form, never less than the designed size (the page scrolls then), its
    // children aligned to that size. Narrower than the designed window the page's style lays the
    // controls out in one column, and the form keeps its designed size. True when it laid out again.
    bool FitToViewport();
    void SetPosition(int left, int top) {
        (void)left;
        (void)top;
    }  // the page has no screen place: the window sits at the page's top left
    void SetColor(TColor color) { (void)color; }  // the page's style paints the button face
    // The form is complete: the page's order becomes the chain's (see platform/web/pagestructure.cpp).
    void SetTabChain(std::vector<TControl*> chain);
    // Enter pressed in the page with `focused` (or nothing of the form) focused; true when it pressed a
    // button, and the page must then drop the key.
    bool PressEnter(TControl* focused, bool modified);

    TNotifyEvent OnCreate;

  private:
    void Resize(int width, int height);
    std::string caption_;
    int designedWidth_ = 0, designedHeight_ = 0;
};

class TScrollBox : public TWinControl {
  public:
    explicit TScrollBox(TWinControl* parent);
    void SetHorzScrollBarVisible(bool visible);
    void Realign() override;

  protected:
    int InnerWidth() const override;

  private:
    int contentHeight_ = 0;
};

class TGroupBox : public TWinControl {
  public:
    explicit TGroupBox(TWinControl* parent);
    std::string Caption() const { return ReadText(); }
    void SetCaption(const std::string& caption) { WriteText(caption); }
    void SetHeight(int height);
};

class TPanel : public TWinControl {
  public:
    explicit TPanel(TWinControl* parent);
};

class TLabel : public TControl {
  public:
    explicit TLabel(TWinControl* parent);
    std::string Caption() const { return ReadText(); }
    void SetCaption(const std::string& caption) { WriteText(caption); }
    void SetAutoSize(bool autoSize);
    // The field this caption names; the page ties them together once the form is complete.
    void SetFocusControl(TControl* field) { focusControl_ = field; }
    TControl* FocusControl() const { return focusControl_; }
    void SetColor(TColor color);

    TNotifyEvent OnClick;
    void Handle(NodeEvent event) override;

  protected:
    bool SizedToContent() const override { return autoSize_; }

  private:
    bool autoSize_ = true;
    TControl* focusControl_ = nullptr;
};

class TEdit : public TControl {
  public:
    explicit TEdit(TWinControl* parent);
    std::string Text() const { return ReadText(); }
    void SetText(const std::string& text) { WriteText(text); }
};

class TComboBox : public TControl {
  public:
    explicit TComboBox(TWinControl* parent);
    std::string Text() const;
    int ItemIndex() const;
    void SetItemIndex(int index);  // from the program: raises no OnChange
    int ItemCount() const { return static_cast<int>(items_.size()); }
    std::string ItemText(int index) const;
    void ClearItems();
    void AddItem(const std::string& item);
    void SetItemHeight(int height) { itemHeight_ = height; }  // the browser draws the list's rows

    TNotifyEvent OnChange;
    void Handle(NodeEvent event) override;

  private:
    std::vector<std::string> items_;
    int itemHeight_ = 13;
};

class TCheckBox : public TControl {
  public:
    explicit TCheckBox(TWinControl* parent);
    std::string Caption() const { return ReadText(); }
    void SetCaption(const std::string& caption) { WriteText(caption); }
    bool Checked() const;
    void SetChecked(bool checked);  // raises OnClick when the tick changes

    TNotifyEvent OnClick;
    void Handle(NodeEvent event) override;
};

class TBevel : public TControl {
  public:
    explicit TBevel(TWinControl* parent);
};

class TButton : public TControl {
  public:
    explicit TButton(TWinControl* parent);
    std::string Caption() const { return ReadText(); }
    void SetCaption(const std::string& caption) { WriteText(caption); }
    void SetDefault(bool isDefault);
    bool Default() const { return default_; }
    void Click();

    TNotifyEvent OnClick;
    void Handle(NodeEvent event) override;

  private:
    bool default_ = false;
};

class TRichEdit : public TControl {
  public:
    explicit TRichEdit(TWinControl* parent);
    bool KeepsEnter() const override { return true; }
    void Clear();
    void AddLine(const std::string& line);
    std::vector<std::string> Lines() const { return lines_; }
    // The browser's print of the page under the title `documentName`; the page's print style shows
    // only this text, at the report's size in points.
    void Print(const std::string& documentName);
    void SetAccessibleName(const std::string& name);

  private:
    std::vector<std::string> lines_;
};

// The count field: a text field that takes any text, with two arrows inside its right edge. Value,
// StepBy, the Up/Down keys and the range are the count field's own (platform/countfield.h).
class TCSpinEdit : public TControl, public CountField {
  public:
    explicit TCSpinEdit(TWinControl* parent);
    bool KeepsEnter() const override { return true; }
    std::string Text() const { return ReadText(); }
    void SetText(const std::string& text);

    TNotifyEvent OnChange;
    void Handle(NodeEvent event) override;

  protected:
    std::string CountText() const override { return ReadText(); }
    void SetCountText(const std::string& text) override { SetText(text); }
    void RangeChanged() override;  // the range a screen reader announces
};

// While the program starts, building the form pauses for the browser's own work: at every few steps
// (a control made, an item or hint added) and before the heavier ones (controls.cpp); Run() ends the
// start-up. Only the functions that web.cmake names can be on the stack at a pause.
void StartUpStep();
void StartUpPause();
void EndStartUp();

// The application object: the main form, hint timing, the error box. The page's event loop is the
// browser's own, so Run() shows the form and hands the page over without returning (see there).
class TApplication {
  public:
    TApplication(int& argc, char** argv);
    ~TApplication();

    void Initialize() {}
    template <class Form>
    void CreateForm(Form*& reference);
    void Run();

    void HandleException(std::exception_ptr error);
    void ShowException(const Exception& error);

    std::string Title() const;
    std::string ExeName() const;
    TForm* MainForm() const { return mainForm_; }

    // The page's address fragment, without '#'; setting it adds no history entry.
    std::string AddressFragment() const;
    void SetAddressFragment(const std::string& fragment);
    // Fired once when the page runs, with the address it was opened with, and whenever the fragment
    // is changed from outside (a link followed, the address edited).
    TNotifyEvent OnAddressChange;
    // Fired after a pause in the user's edits, and when the page is hidden or left with edits pending.
    TNotifyEvent OnInputsEdited;

    bool MainFormOnTaskBar = false;
    int HintPause = 500;       // ms before a hint shows
    int HintHidePause = 2500;  // ms a hint stays shown

  private:
    void FormCreated(TForm* form);
    TForm* mainForm_ = nullptr;
    std::vector<std::unique_ptr<TForm>> forms_;
};

template <class Form>
void TApplication::CreateForm(Form*& reference) {
    forms_.emplace_back(ConstructForm(reference));
    FormCreated(reference);
}

}  // namespace platform
