// The class library's label on Qt: a caption, sized to its text when asked, that raises OnClick when
// clicked with the mouse.
#pragma once

#include <QLabel>

#include "platform/qt/control.h"

namespace platform {

class TLabel : public QLabel, public TControl {
    Q_OBJECT

  public:
    explicit TLabel(TWinControl* parent);

    std::string Caption() const { return FromQ(text()); }
    void SetCaption(const std::string& caption);
    void SetAutoSize(bool autoSize);
    void SetFocusControl(TControl* field);
    // The text's colour.
    void SetColor(TColor color);

    TNotifyEvent OnClick;

  protected:
    void ApplyBounds() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    bool autoSize_ = false;
    bool pressed_ = false;
};

}  // namespace platform
