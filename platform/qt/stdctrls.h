// The class library's standard controls on Qt, each derived from its Qt widget so that Qt code (the
// window's tests) can still reach the widget directly.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTextEdit>
#include <string>
#include <vector>

#include "platform/qt/control.h"

// Wraps Qt widgets in the class library's interface: each class is both the widget and a TControl,
// and the containers are also a TWinControl whose ClientWidget becomes the Qt parent of controls
// created on them. Text crosses as std::string and is converted at the boundary. Qt signals
// connected in the constructors reach the forms through OnChange and OnClick.
class QBoxLayout;

namespace platform {

// Its children sit on an inner client widget: alTop ones stacked from the top inside the padding,
// an alClient one filling what is left.
class TScrollBox : public QScrollArea, public TControl, public TWinControl {
  public:
    explicit TScrollBox(TWinControl* parent);

    void SetPadding(int left, int top, int right, int bottom);
    void SetHorzScrollBarVisible(bool visible);
    // Applies pending layout at once, so that the client's size and the scroll range are current
    // on return.
    void Realign();

    QWidget* ClientWidget() override { return client_; }
    // Inserts before the stretch that closes stack_: with two children the count is 3 and the new
    // one gets index 2. An alClient child takes over that stretch's share; an alNone child is left
    // out of the layout.
    void Arrange(QWidget* child, TAlign align) override;

  private:
    QWidget* client_;
    QBoxLayout* stack_;
};

class TGroupBox : public QGroupBox, public TControl, public TWinControl {
  public:
    explicit TGroupBox(TWinControl* parent);

    std::string Caption() const { return FromQ(title()); }
    void SetCaption(const std::string& caption) { setTitle(ToQ(caption)); }
    int Height() const { return height(); }
    void SetHeight(int height) { SetBounds(left_, top_, width_, height); }

    QWidget* ClientWidget() override { return this; }
};

class TPanel : public QFrame, public TControl, public TWinControl {
  public:
    explicit TPanel(TWinControl* parent);
    QWidget* ClientWidget() override { return this; }
};

class TEdit : public QLineEdit, public TControl {
  public:
    explicit TEdit(TWinControl* parent);
    std::string Text() const { return FromQ(text()); }
    void SetText(const std::string& text) { setText(ToQ(text)); }
};

class TComboBox : public QComboBox, public TControl {
  public:
    explicit TComboBox(TWinControl* parent);

    std::string Text() const { return FromQ(currentText()); }
    int ItemIndex() const { return currentIndex(); }
    void SetItemIndex(int index) { setCurrentIndex(index); }
    int ItemCount() const { return count(); }
    std::string ItemText(int index) const { return FromQ(itemText(index)); }
    void ClearItems() { clear(); }
    void AddItem(const std::string& text) { addItem(ToQ(text)); }
    void SetItemHeight(int height);

    // Raised by the user's choice only; SetItemIndex stays silent.
    TNotifyEvent OnChange;
};

class TCheckBox : public QCheckBox, public TControl {
  public:
    explicit TCheckBox(TWinControl* parent);

    std::string Caption() const { return FromQ(text()); }
    void SetCaption(const std::string& caption) { setText(ToQ(caption)); }
    bool Checked() const { return isChecked(); }
    void SetChecked(bool checked) { setChecked(checked); }

    // Raised by SetChecked too when it changes the tick, so a handler that sets the box can be
    // entered again.
    TNotifyEvent OnClick;
};

class TBevel : public QFrame, public TControl {
  public:
    explicit TBevel(TWinControl* parent);
};

class TButton : public QPushButton, public TControl {
  public:
    explicit TButton(TWinControl* parent);

    std::string Caption() const { return FromQ(text()); }
    void SetCaption(const std::string& caption) { setText(ToQ(caption)); }
    bool Default() const { return isDefault(); }
    void SetDefault(bool value) { setDefault(value); }
    void Click() { click(); }

    TNotifyEvent OnClick;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
};

class TRichEdit : public QTextEdit, public TControl {
  public:
    explicit TRichEdit(TWinControl* parent);

    void Clear();
    // The first line fills the block an empty document already has; later ones open a new block at
    // the end.
    void AddLine(const std::string& line);
    // An empty document still has one block, so added_ tells two cases apart: nothing added gives
    // an empty list, one empty line added gives one empty string.
    std::vector<std::string> Lines() const;
    void Print(const std::string& documentName);
    void SetAccessibleName(const std::string& name) { setAccessibleName(ToQ(name)); }

  private:
    int added_ = 0;  // lines added since the last Clear; an empty first line leaves the document empty
};

}  // namespace platform
