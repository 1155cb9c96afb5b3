// The class library's control bases on Qt: TControl gives every widget its name, bounds, alignment,
// enabled flag, hint, font and cursor in the library's terms; TWinControl is a parent for controls.
#pragma once

#include <QFont>
#include <QString>
#include <string>
#include <string_view>

#include "platform/classes.h"
#include "platform/placement.h"

class QWidget;

namespace platform {

QString ToQ(std::string_view text);
std::string FromQ(const QString& text);

// The face (loaded from a bundled file when the system lacks it) at the font's pixel height.
QFont ToQFont(const TFont& font);

class TWinControl {
  public:
    virtual ~TWinControl() = default;
    // Where the QWidgets of this parent's children live.
    virtual QWidget* ClientWidget() = 0;
    // Puts an aligned child in its place; alNone children keep their own geometry.
    virtual void Arrange(QWidget* child, TAlign align);
};

class TControl : public TObject {
  public:
    TControl(QWidget* self, TWinControl* parent) : parent_(parent), self_(self) {}

    std::string Name() const;
    void SetName(const std::string& name);
    void SetBounds(int left, int top, int width, int height);
    TAlign Align() const { return align_; }
    void SetAlign(TAlign align);
    bool Enabled() const;
    void SetEnabled(bool enabled);
    std::string Hint() const;
    void SetHint(const std::string& hint);
    void SetFont(const TFont& font);
    void SetCursor(TCursor cursor);

    QWidget* Widget() const { return self_; }
    // The place and size given by SetBounds, whatever the alignment or the text's size made of them.
    Rect DesignedBounds() const { return {left_, top_, width_, height_}; }

  protected:
    // Applies the stored bounds under the current alignment.
    virtual void ApplyBounds();
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    TWinControl* parent_;

  private:
    QWidget* self_;
    TAlign align_ = TAlign::alNone;
};

}  // namespace platform
