// The class library's label on Qt: a caption that raises OnClick when clicked with the mouse.
#pragma once

#include <QLabel>

namespace platform {

class TLabel : public QLabel {
    Q_OBJECT

  public:
    using QLabel::QLabel;

  signals:
    void OnClick();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    bool pressed_ = false;
};

}  // namespace platform
