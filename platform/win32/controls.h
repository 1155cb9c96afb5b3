// The class library on Win32: one small class per control kind over a common window base, each a real
// standard control (edit, owner-drawn fixed combo box, button, rich edit, up-down) or a plain container.
// Included by platform/controls.h, which declares TObject, TNotifyEvent, TAlign, TFont and friends.
#pragma once

#include <windows.h>

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "platform/countfield.h"
#include "platform/createform.h"
#include "platform/exception.h"
#include "platform/wheel.h"

namespace platform {

// The common window base: owns its HWND, knows its parent, place, font and hint, and takes the
// notifications its parent reflects back to it.
class TControl : public TObject {
  public:
    explicit TControl(TWinControl* parent);
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;
    ~TControl() override;

    const std::string& Name() const { return name_; }
    void SetName(const std::string& name);
    // The name as a global atom, for tools outside the process that ask the form for it.
    ATOM NameAtom();

    HWND Handle() const { return hwnd_; }
    TWinControl* Parent() const { return parent_; }

    void SetBounds(int left, int top, int width, int height);
    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetHeight(int height) { SetBounds(left_, top_, width_, height); }

    TAlign Align() const { return align_; }
    void SetAlign(TAlign align);

    bool Enabled() const;
    virtual void SetEnabled(bool enabled);

    const std::string& Hint() const { return hint_; }
    void SetHint(const std::string& hint);

    virtual void SetFont(const TFont& font);
    void SetCursor(TCursor cursor) { cursor_ = cursor; }

    bool Focused() const;
    void SetFocus();

    // Messages the parent reflects: WM_COMMAND codes, WM_NOTIFY, owner drawing, colours.
    virtual void Command(WORD code) { (void)code; }
    virtual void DrawItem(const DRAWITEMSTRUCT* item) { (void)item; }
    virtual HBRUSH ControlColor(HDC dc);
    // Sizes an owner-drawn item; sent to the parent while this control's window is being made.
    virtual void MeasureItem(MEASUREITEMSTRUCT* item);
    // The window that holds the keyboard focus for this control.
    virtual HWND FocusWindow() const { return hwnd_; }
    // Whether Enter stays in this control instead of pressing the default button.
    virtual bool KeepsEnter() const { return false; }

    static TControl* FromHandle(HWND window);

  protected:
    // A control has two states. Until its window is made it holds its settings in its create args (one
    // struct per kind of control, derived from this one where the kind holds more): the setters write
    // them and the getters read them. MakeWindow makes the window from them, applies the rest once and
    // drops them; from then on the window holds every setting, and the setters and getters go to it.
    struct CreateArgs {
        CreateArgs(const wchar_t* windowClass, DWORD windowStyle, DWORD windowExStyle,
                   std::wstring windowText)
            : className(windowClass),
              style(windowStyle),
              exStyle(windowExStyle),
              text(std::move(windowText)) {}
        CreateArgs(const CreateArgs&) = delete;
        CreateArgs& operator=(const CreateArgs&) = delete;
        virtual ~CreateArgs() = default;
        const wchar_t* className;
        DWORD style, exStyle;
        std::wstring text;
    };

    TControl(TWinControl* parent, bool container);
    // Takes what the window will be. While the form is built the window is made only when the form is
    // complete, at its final place, so that no window is moved before it is first shown. Otherwise the
    // window is made at once.
    void CreateHandle(std::unique_ptr<CreateArgs> args);
    void CreateHandle(const wchar_t* className, DWORD style, DWORD exStyle, const std::wstring& text) {
        CreateHandle(std::make_unique<CreateArgs>(className, style, exStyle, text));
    }
    // The settings held until the window is made; null once it is.
    CreateArgs* Pending() const { return pending_.get(); }
    // Makes the window from the create args at the control's place inside the parent's client area,
    // with its font.
    void MakeWindow();
    // Makes this control's window and then its children's, each below the ones made before.
    virtual void MakeWindows() { MakeWindow(); }
    // The window was just made from `args`: what they hold beyond its class, styles and text.
    virtual void Apply(CreateArgs& args) { (void)args; }
    // The window's place and size in pixels, the parent's scroll offset applied.
    virtual RECT PixelBounds() const;
    // Moves the window, once made, to where its bounds put it, the parent's scroll offset applied.
    // Until then there is nothing to move: the window is made at its place.
    void PlaceWindow() {
        if (!Pending()) Place();
    }
    // The moves of a made window.
    virtual void Place();
    // A control with a size of its own (a label sized to its text) puts it in here.
    virtual void ConstrainSize(int& width, int& height) {
        (void)width;
        (void)height;
    }
    virtual void Resized() {}
    // The screen's scale changed: the font and every other scaled setting at the new dpi, the window
    // left where it is. A container does the same for its children.
    virtual void Rescale();
    // Every window placed again from the designed bounds at the current dpi, once.
    virtual void Relayout() { PlaceWindow(); }
    std::string ReadText() const;
    void WriteText(const std::string& text);

    HWND hwnd_ = nullptr;
    std::unique_ptr<CreateArgs> pending_;
    HFONT font_ = nullptr;  // the designed font at the current dpi
    TFont designedFont_{"Tahoma", -11, TColor::clWindowText, false};
    TWinControl* parent_;
    // Designed at 96 dpi; the window is placed at them scaled to the screen's dpi.
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    TAlign align_ = TAlign::alNone;
    TCursor cursor_ = TCursor::crDefault;
    COLORREF textColor_ = CLR_INVALID;
    std::string hint_;
    std::string name_;
    ATOM nameAtom_ = 0;
    // The control whose window is being made, until its window is known by its handle.
    static TControl* making_;

    friend class TWinControl;
    friend class TScrollBox;
    friend class TForm;
};

// A control that holds others: a plain window of our own class that lays out aligned children, reflects
// the children's notifications back to them and paints in the button-face colour. It owns its children.
class TWinControl : public TControl {
  public:
    ~TWinControl() override;
    const std::vector<TControl*>& Controls() const { return children_; }
    void SetPadding(int left, int top, int right, int bottom);
    // Places the aligned children again (platform/align.h).
    virtual void Realign();
    virtual int ScrollOffset() const { return 0; }

  protected:
    explicit TWinControl(TWinControl* parent);
    void CreateContainer(DWORD style, DWORD exStyle, const std::wstring& text);
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK ContainerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static const wchar_t* ContainerClass();
    void Resized() override { Realign(); }
    void Rescale() override;
    void Relayout() override;
    // The client area in designed units.
    RECT DesignedClient() const;
    // Places the aligned children inside `inner` (designed units); returns the bottom of the alTop stack.
    int ArrangeChildren(const RECT& inner);
    void MakeWindows() override;
    // The aligned children laid out again, in this container and every one inside it.
    void RealignAll();
    // Every child's window is made.
    virtual void ChildrenMade() {}
    RECT padding_{0, 0, 0, 0};
    bool aligning_ = false;  // set while Realign places the children

  private:
    friend class TControl;
    std::vector<TControl*> children_;
};

class TForm : public TWinControl {
  public:
    explicit TForm(TObject* owner);

    std::string Caption() const { return ReadText(); }
    void SetCaption(const std::string& caption) { WriteText(caption); }

    void SetClientSize(int width, int height);
    void SetPosition(int left, int top);
    void SetColor(TColor color) { (void)color; }  // the container class paints the button face
    void SetTabChain(std::vector<TControl*> chain) { tabChain_ = std::move(chain); }

    TNotifyEvent OnCreate;

    // The form is built (its constructor has returned): every window goes to its place, once.
    void FinishBuild();

    // Shows the form for the first time: maximised or minimised when the process's show command says
    // so, otherwise at its designed place.
    void ShowFirst(int showCommand);

    // Keyboard handling before dispatch: Tab walks the tab chain, Enter presses the default button.
    // True when the message was used up.
    bool PreTranslate(const MSG& message);

    class TButton* DefaultButton() const {
        return defaultButton_;
    }

  protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void Place() override;

  private:
    friend class TButton;
    // Sizes the window to the designed client area at the current dpi, at the designed place.
    void PlaceFrame();
    // On a screen of `dpi`: everything scaled again from the designed values, the frame at `suggested`
    // (the system's place and size for it there) in one move, then one layout.
    void MoveToDpi(int dpi, const RECT* suggested);
    // The frame around a client area of the designed size at the current dpi.
    RECT FrameFor(int clientWidth, int clientHeight) const;
    void FocusNext(bool backwards);
    std::vector<TControl*> tabChain_;
    TButton* defaultButton_ = nullptr;
    HWND lastFocus_ = nullptr;
};

class TScrollBox : public TWinControl {
  public:
    explicit TScrollBox(TWinControl* parent);
    void SetHorzScrollBarVisible(bool visible) { (void)visible; }  // the bands always fit its width
    void Realign() override;
    int ScrollOffset() const override { return position_; }
    // Scrolls so that `control`, somewhere inside this box, is wholly in view.
    void ScrollInView(TControl* control);

  protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    void ScrollTo(int position);
    int position_ = 0;
    int range_ = 0;
    WheelLines wheel_;
};

class TGroupBox : public TWinControl {
  public:
    explicit TGroupBox(TWinControl* parent);
    std::string Caption() const { return ReadText(); }
    void SetCaption(const std::string& caption);
    void SetFont(const TFont& font) override;

  protected:
    void Place() override;
    void ChildrenMade() override;
    void Rescale() override;

  private:
    HWND frame_ = nullptr;  // the BS_GROUPBOX button that draws the frame and caption
};

class TPanel : public TWinControl {
  public:
    explicit TPanel(TWinControl* parent);
};

class TLabel : public TControl {
  public:
    explicit TLabel(TWinControl* parent);
    std::string Caption() const { return ReadText(); }
    void SetCaption(const std::string& caption);
    void SetAutoSize(bool autoSize);
    void SetFocusControl(TControl* field) { focusControl_ = field; }
    void SetColor(TColor color);
    void SetFont(const TFont& font) override;

    TNotifyEvent OnClick;

    void Command(WORD code) override;
    HBRUSH ControlColor(HDC dc) override;

  protected:
    void ConstrainSize(int& width, int& height) override;
    RECT PixelBounds() const override;
    void Apply(CreateArgs& args) override;
    void Rescale() override;

  private:
    static LRESULT CALLBACK LabelProc(HWND, UINT, WPARAM, LPARAM, UINT_PTR, DWORD_PTR);
    void FitText();
    bool autoSize_ = true;
    // The last text measured, in which font, and its size in screen pixels: every placement asks for it
    // again, and a label sized to its text takes exactly this size whatever the dpi.
    std::wstring measuredText_;
    HFONT measuredFont_ = nullptr;
    SIZE measuredSize_{0, 0};
    TControl* focusControl_ = nullptr;
};

class TEdit : public TControl {
  public:
    explicit TEdit(TWinControl* parent);
    std::string Text() const { return ReadText(); }
    void SetText(const std::string& text) { WriteText(text); }

  protected:
    void Apply(CreateArgs& args) override;
};

class TComboBox : public TControl {
  public:
    explicit TComboBox(TWinControl* parent);
    std::string Text() const;
    int ItemIndex() const;
    void SetItemIndex(int index);  // from the program: raises no OnChange
    int ItemCount() const;
    std::string ItemText(int index) const;
    void ClearItems();
    void AddItem(const std::string& item);
    void SetItemHeight(int height);

    TNotifyEvent OnChange;

    void Command(WORD code) override;
    void DrawItem(const DRAWITEMSTRUCT* item) override;
    void MeasureItem(MEASUREITEMSTRUCT* item) override;
    bool KeepsEnter() const override;

  protected:
    void Place() override;
    RECT PixelBounds() const override;
    void Apply(CreateArgs& args) override;
    void Rescale() override;

  private:
    // The items and the choice until the window is made.
    struct ListArgs : CreateArgs {
        using CreateArgs::CreateArgs;
        std::vector<std::wstring> items;
        int itemIndex = -1;
    };
    ListArgs* PendingList() const { return static_cast<ListArgs*>(Pending()); }
    // The selection field sized so that the closed control is its designed height at the current dpi.
    void FitField();
    int itemHeight_ = 13;    // designed
    int fieldFor_ = -1;      // the closed height, in pixels, the selection field was last fitted to
    int fieldMeasured_ = 0;  // the selection field's height given while the window was made
    // How much higher the closed control is than the field height given while it is made, as the first
    // list made found: the later ones are made at their height straight away.
    static int fieldEdges_;
};

class TCheckBox : public TControl {
  public:
    explicit TCheckBox(TWinControl* parent);
    std::string Caption() const { return ReadText(); }
    void SetCaption(const std::string& caption) { WriteText(caption); }
    bool Checked() const;
    void SetChecked(bool checked);  // raises OnClick when the tick changes

    TNotifyEvent OnClick;

    void Command(WORD code) override;

  protected:
    void Apply(CreateArgs& args) override;

  private:
    bool last_ = false;  // the tick OnClick last told of, and the one the window is made with
};

class TBevel : public TControl {
  public:
    explicit TBevel(TWinControl* parent);

  protected:
    void Apply(CreateArgs& args) override;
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

    void Command(WORD code) override;

  private:
    bool default_ = false;
};

class TRichEdit : public TControl {
  public:
    explicit TRichEdit(TWinControl* parent);
    void Clear();
    void AddLine(const std::string& line);
    std::vector<std::string> Lines() const;
    // The whole text as one job named `documentName` on the default printer, page after page over the
    // printable area, no dialog. Throws Exception when there is no default printer or the job fails.
    void Print(const std::string& documentName);
    void SetFont(const TFont& font) override;
    bool KeepsEnter() const override { return true; }
    void SetAccessibleName(const std::string& name);

  protected:
    void Apply(CreateArgs& args) override;

  private:
    std::wstring accessibleName_;
    // Lays the lines out on the printer page after page, word-wrapped at `width`; false when the
    // printer refuses a page.
    bool PrintLines(HDC dc, int width, int height) const;
    int lines_ = 0;
};

// The count field: an edit that takes any text, with an up-down control inside its right edge. Value,
// StepBy and the range are the count field's own (platform/countfield.h).
class TCSpinEdit : public TControl, public CountField {
  public:
    explicit TCSpinEdit(TWinControl* parent);
    std::string Text() const { return ReadText(); }
    void SetText(const std::string& text);

    TNotifyEvent OnChange;

    void SetEnabled(bool enabled) override;
    void Command(WORD code) override;
    bool KeepsEnter() const override { return true; }

  protected:
    void Place() override;
    void Apply(CreateArgs& args) override;
    void Rescale() override;

    std::string CountText() const override { return Text(); }
    void SetCountText(const std::string& text) override { SetText(text); }

  private:
    static LRESULT CALLBACK EditProc(HWND, UINT, WPARAM, LPARAM, UINT_PTR, DWORD_PTR);
    HWND updown_ = nullptr;
};

// The application object: start-up steps, the main form, the message loop, hint timing, error box.
// The command line is not read; the show command comes from the process's start-up information.
class TApplication {
  public:
    TApplication(int& argc, char** argv);
    ~TApplication();

    void Initialize();
    template <class Form>
    void CreateForm(Form*& reference);
    void Run();

    void HandleException(std::exception_ptr error);
    void ShowException(const Exception& error);

    std::string Title() const;
    std::string ExeName() const;
    TForm* MainForm() const { return mainForm_; }
    HICON Icon() const { return icon_; }

    bool MainFormOnTaskBar = false;
    int HintPause = 500;       // ms before a hint shows
    int HintHidePause = 2500;  // ms a hint stays shown

    // The tooltip window that shows the hints of `form`'s controls, made on first use, with the
    // current hint times.
    HWND HintWindow(TForm* form);

  private:
    void FormCreated(TForm* form);
    HINSTANCE instance_;
    int showCommand_;
    HICON icon_ = nullptr;
    TForm* mainForm_ = nullptr;
    std::vector<std::unique_ptr<TForm>> forms_;
    HWND hints_ = nullptr;
    int hintPauseSet_ = -1, hintHidePauseSet_ = -1;  // the times the tooltip has
};

template <class Form>
void TApplication::CreateForm(Form*& reference) {
    forms_.emplace_back(ConstructForm(reference));
    FormCreated(reference);
}

}  // namespace platform
