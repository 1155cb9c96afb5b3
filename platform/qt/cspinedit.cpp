// The count field: a line edit that accepts any text, with two arrow buttons inside its right edge.
#include "platform/qt/cspinedit.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>

namespace platform {

// The inner editor: arrows step, Enter stays here, leaving the field corrects the count.
class CountLineEdit : public QLineEdit {
  public:
    explicit CountLineEdit(TCSpinEdit* owner) : QLineEdit(owner), owner_(owner) {}

  protected:
    bool event(QEvent* e) override {
        // Claim Enter before any shortcut or default button sees it.
        if (e->type() == QEvent::ShortcutOverride && isEnterKey(static_cast<QKeyEvent*>(e))) {
            e->accept();
            return true;
        }
        return QLineEdit::event(e);
    }

    void keyPressEvent(QKeyEvent* e) override {
        if (isEnterKey(e)) {
            e->accept();
            return;
        }
        if (e->key() == Qt::Key_Up || e->key() == Qt::Key_Down) {
            const Qt::KeyboardModifiers held = e->modifiers();
            if (owner_->ArrowKey(e->key() == Qt::Key_Up,
                                 {held.testFlag(Qt::ControlModifier), held.testFlag(Qt::ShiftModifier),
                                  held.testFlag(Qt::AltModifier), held.testFlag(Qt::MetaModifier)})) {
                e->accept();
                return;
            }
        }
        QLineEdit::keyPressEvent(e);
    }

    void focusOutEvent(QFocusEvent* e) override {
        QLineEdit::focusOutEvent(e);
        owner_->FocusLost(WhereFocusWent(e->reason()));
    }

  private:
    static bool isEnterKey(const QKeyEvent* e) {
        return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    }

    // A popup (the context menu) and a newly active window of the program's (the error box) are its
    // own windows; any other change of the active window is another program's.
    FocusGoneTo WhereFocusWent(Qt::FocusReason reason) const {
        if (reason == Qt::PopupFocusReason) return FocusGoneTo::kOwnWindow;
        if (reason != Qt::ActiveWindowFocusReason) return FocusGoneTo::kForm;
        const QWidget* active = QApplication::activeWindow();
        return active && active != window() ? FocusGoneTo::kOwnWindow : FocusGoneTo::kElsewhere;
    }

    TCSpinEdit* owner_;
};

namespace {

QToolButton* makeArrow(QWidget* parent, Qt::ArrowType arrow) {
    auto* button = new QToolButton(parent);
    button->setArrowType(arrow);
    button->setAutoRepeat(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::ArrowCursor);
    return button;
}

constexpr int kArrowWidth = 16;

// A label's text as shown: each "&" that is not followed by another "&" marks the shortcut letter.
QString WithoutShortcutMarks(const QString& text) {
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'&' || (i + 1 < text.size() && text[i + 1] == u'&')) shown += text[i];
    }
    return shown;
}

}  // namespace

TCSpinEdit::TCSpinEdit(TWinControl* parent) : TCSpinEdit(parent ? parent->ClientWidget() : nullptr) {
    parent_ = parent;
}

TCSpinEdit::TCSpinEdit(QWidget* parent)
    : QWidget(parent),
      TControl(this, nullptr),
      edit_(new CountLineEdit(this)),
      up_(makeArrow(this, Qt::UpArrow)),
      down_(makeArrow(this, Qt::DownArrow)) {
    edit_->setText(QStringLiteral("0"));
    edit_->setTextMargins(0, 0, kArrowWidth, 0);
    setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(edit_);
    setAttribute(Qt::WA_InputMethodEnabled);

    connect(edit_, &QLineEdit::textChanged, this, &TCSpinEdit::Change);
    connect(this, &TCSpinEdit::Change, this, [this] { Fire(OnChange, this); });
    for (QToolButton* button : {up_, down_}) {
        connect(button, &QToolButton::pressed, this, [this] {
            if (!edit_->hasFocus()) edit_->setFocus(Qt::MouseFocusReason);
        });
    }
    connect(up_, &QToolButton::clicked, this, [this] { StepBy(1); });
    connect(down_, &QToolButton::clicked, this, [this] { StepBy(-1); });
    resize(sizeHint());
}

QString TCSpinEdit::text() const { return edit_->text(); }

// Like an edit control given a new text, the caret goes back to the start.
void TCSpinEdit::setText(const QString& text) {
    edit_->setText(text);
    edit_->setCursorPosition(0);
}

QSize TCSpinEdit::sizeHint() const { return {102, 22}; }

QSize TCSpinEdit::minimumSizeHint() const { return {kArrowWidth + 24, 18}; }

void TCSpinEdit::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    edit_->setGeometry(rect());
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit_);
    const int inner = height() - 2 * frame;
    const int x = width() - frame - kArrowWidth;
    up_->setGeometry(x, frame, kArrowWidth, inner / 2);
    down_->setGeometry(x, frame + inner / 2, kArrowWidth, inner - inner / 2);
}

bool TCSpinEdit::event(QEvent* event) {
    if (event->type() == QEvent::Show || event->type() == QEvent::ToolTipChange) syncAccessibleName();
    return QWidget::event(event);
}

// Screen readers look at the focused editor, so it carries the name of the label that points at
// this field, and the hint as its description.
void TCSpinEdit::syncAccessibleName() {
    QString name = accessibleName();
    if (name.isEmpty() && parentWidget()) {
        for (const QLabel* label : parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
            if (label->buddy() == this) {
                name = WithoutShortcutMarks(label->text());
                break;
            }
        }
    }
    edit_->setAccessibleName(name);
    edit_->setAccessibleDescription(toolTip());
}

}  // namespace platform
