// A click is a left press and release inside the label; an auto-sized label follows its caption.
#include "platform/qt/label.h"

#include <QMouseEvent>

namespace platform {

// Keeps a text widget's size in step with its caption and turns mouse events into OnClick;
// pressed_ carries the left press over to the release that completes it.
TLabel::TLabel(TWinControl* parent)
    : QLabel(parent ? parent->ClientWidget() : nullptr), TControl(this, parent) {}

void TLabel::SetCaption(const std::string& caption) {
    setText(ToQ(caption));
    if (autoSize_) adjustSize();
}

void TLabel::SetAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    ApplyBounds();
}

void TLabel::SetFocusControl(TControl* field) { setBuddy(field ? field->Widget() : nullptr); }

void TLabel::SetColor(TColor color) {
    QPalette palette = this->palette();
    if (color == TColor::clBlue) palette.setColor(QPalette::WindowText, Qt::blue);
    setPalette(palette);
}

void TLabel::ApplyBounds() {
    // Only an unaligned label sizes itself: it takes the stored position and lets the text decide
    // width and height.
    if (autoSize_ && Align() == TAlign::alNone) {
        move(left_, top_);
        adjustSize();
    } else {
        TControl::ApplyBounds();
    }
}

void TLabel::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void TLabel::mouseReleaseEvent(QMouseEvent* event) {
    const bool click =
        pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    // Cleared whatever the outcome and before the handler runs, so each click needs a press of its
    // own.
    pressed_ = false;
    QLabel::mouseReleaseEvent(event);
    if (click) Fire(OnClick, this);
}

}  // namespace platform
