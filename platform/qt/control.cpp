// Control bases on Qt: geometry follows the class library's alignment rules through Qt layouts.
#include "platform/qt/control.h"

#include <QFont>
#include <QWidget>

#include "platform/qt/fonts.h"

namespace platform {

QString ToQ(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string FromQ(const QString& text) { return text.toStdString(); }

QFont ToQFont(const TFont& font) {
    QFont q(FontFamily(ToQ(font.Name)));
    // Only the magnitude counts: heights -11 and 11 both give 11 pixels.
    q.setPixelSize(font.Height < 0 ? -font.Height : font.Height);
    return q;
}

void TWinControl::Arrange(QWidget*, TAlign) {}

std::string TControl::Name() const { return FromQ(self_->objectName()); }

void TControl::SetName(const std::string& name) { self_->setObjectName(ToQ(name)); }

// Stores all four values even when the alignment uses one or none, so that a later SetAlign can
// apply them.
void TControl::SetBounds(int left, int top, int width, int height) {
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    ApplyBounds();
}

void TControl::SetAlign(TAlign align) {
    // Read before align_ changes: the parent is asked to arrange the widget only on the step from
    // alNone to an alignment, not from one alignment to another.
    const bool arranged = align_ != TAlign::alNone;
    align_ = align;
    if (!arranged && align != TAlign::alNone && parent_) parent_->Arrange(self_, align);
    ApplyBounds();
}

void TControl::ApplyBounds() {
    // An aligned control keeps only the size its alignment leaves to it; the parent's layout does the rest.
    switch (align_) {
        case TAlign::alNone:
            self_->setGeometry(left_, top_, width_, height_);
            break;
        case TAlign::alTop:
            // Bounds of 300 by 40 fix the height at 40; the width stays free for the layout.
            self_->setFixedHeight(height_);
            break;
        case TAlign::alLeft:
            self_->setFixedWidth(width_);
            break;
        case TAlign::alClient:
            break;
    }
}

// Also false while a parent widget is disabled, whatever SetEnabled was last given.
bool TControl::Enabled() const { return self_->isEnabled(); }

void TControl::SetEnabled(bool enabled) { self_->setEnabled(enabled); }

std::string TControl::Hint() const { return FromQ(self_->toolTip()); }

void TControl::SetHint(const std::string& hint) { self_->setToolTip(ToQ(hint)); }

void TControl::SetFont(const TFont& font) { self_->setFont(ToQFont(font)); }

void TControl::SetCursor(TCursor cursor) {
    // Any other value drops the widget's own cursor, so that it shows its parent's again.
    if (cursor == TCursor::crHandPoint)
        self_->setCursor(Qt::PointingHandCursor);
    else
        self_->unsetCursor();
}

}  // namespace platform
