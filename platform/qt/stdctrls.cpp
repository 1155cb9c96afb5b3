// Standard controls on Qt: their look and behaviour as the class library gives them.
#include "platform/qt/stdctrls.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QStyledItemDelegate>
#include <QTextBlock>
#include <QTextCursor>
#include <QVBoxLayout>
#include <limits>

#include "platform/qt/printer.h"

namespace platform {

namespace {

QWidget* ParentWidget(TWinControl* parent) { return parent ? parent->ClientWidget() : nullptr; }

// Lists draw their items as plain text rows of a fixed height.
class PlainItemDelegate : public QStyledItemDelegate {
  public:
    PlainItemDelegate(int itemHeight, QObject* parent)
        : QStyledItemDelegate(parent), itemHeight_(itemHeight) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {QStyledItemDelegate::sizeHint(option, index).width(), itemHeight_};
    }

  private:
    int itemHeight_;
};

}  // namespace

TScrollBox::TScrollBox(TWinControl* parent) : QScrollArea(ParentWidget(parent)), TControl(this, parent) {
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setWidgetResizable(true);
    client_ = new QWidget(this);  // a parent now, so that the window's font reaches the children
    stack_ = new QVBoxLayout(client_);
    stack_->setContentsMargins(0, 0, 0, 0);
    stack_->setSpacing(0);
    stack_->addStretch(1);  // alTop children stay at the top
    setWidget(client_);
}

void TScrollBox::SetPadding(int left, int top, int right, int bottom) {
    stack_->setContentsMargins(left, top, right, bottom);
}

void TScrollBox::SetHorzScrollBarVisible(bool visible) {
    setHorizontalScrollBarPolicy(visible ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void TScrollBox::Arrange(QWidget* child, TAlign align) {
    const int end = stack_->count() - 1;  // before the closing stretch
    if (align == TAlign::alClient) {
        stack_->insertWidget(end, child, 1);
        stack_->setStretch(stack_->count() - 1, 0);
    } else if (align != TAlign::alNone) {
        stack_->insertWidget(end, child);
    }
}

void TScrollBox::Realign() {
    client_->layout()->activate();
    // Qt would resize the client and update the scroll range at its next layout pass; asking the
    // scroll area again does both now.
    setWidgetResizable(true);
}

TGroupBox::TGroupBox(TWinControl* parent) : QGroupBox(ParentWidget(parent)), TControl(this, parent) {}

TPanel::TPanel(TWinControl* parent) : QFrame(ParentWidget(parent)), TControl(this, parent) {
    setFrameShape(QFrame::NoFrame);
}

TEdit::TEdit(TWinControl* parent) : QLineEdit(ParentWidget(parent)), TControl(this, parent) {
    setMaxLength(std::numeric_limits<int>::max());  // Qt would cut a text at 32767
}

TComboBox::TComboBox(TWinControl* parent) : QComboBox(ParentWidget(parent)), TControl(this, parent) {
    setEditable(false);
    setMaxVisibleItems(8);
    // `activated` is the user's choice; selecting an item from code raises nothing.
    QObject::connect(this, &QComboBox::activated, this, [this] { Fire(OnChange, this); });
}

void TComboBox::SetItemHeight(int height) { setItemDelegate(new PlainItemDelegate(height, this)); }

TCheckBox::TCheckBox(TWinControl* parent) : QCheckBox(ParentWidget(parent)), TControl(this, parent) {
    // `toggled`: every change of the tick, by mouse, keyboard or code.
    QObject::connect(this, &QCheckBox::toggled, this, [this] { Fire(OnClick, this); });
}

TBevel::TBevel(TWinControl* parent) : QFrame(ParentWidget(parent)), TControl(this, parent) {
    setFrameStyle(QFrame::HLine | QFrame::Sunken);
}

TButton::TButton(TWinControl* parent) : QPushButton(ParentWidget(parent)), TControl(this, parent) {
    setAutoDefault(true);  // a focused button is drawn as the one Enter presses
    QObject::connect(this, &QPushButton::clicked, this, [this] { Fire(OnClick, this); });
}

// A push button would click itself on any Enter, Ctrl or Shift held or not; Enter goes to the form,
// whose rule decides what it presses.
void TButton::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) return event->ignore();
    QPushButton::keyPressEvent(event);
}

TRichEdit::TRichEdit(TWinControl* parent) : QTextEdit(ParentWidget(parent)), TControl(this, parent) {
    setReadOnly(true);
    setAcceptRichText(false);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setLineWrapMode(QTextEdit::WidgetWidth);
}

void TRichEdit::Clear() {
    clear();
    added_ = 0;
}

void TRichEdit::AddLine(const std::string& line) {
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    if (added_++ > 0 || !document()->isEmpty()) cursor.insertBlock();
    cursor.insertText(ToQ(line));
}

std::vector<std::string> TRichEdit::Lines() const {
    std::vector<std::string> lines;
    if (document()->isEmpty() && added_ == 0) return lines;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
        lines.push_back(FromQ(block.text()));
    return lines;
}

void TRichEdit::Print(const std::string& documentName) { PrintDocument(*document(), ToQ(documentName)); }

}  // namespace platform
