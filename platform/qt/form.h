// The class library's form on Qt: a top-level window whose OnCreate fires once construction is done.
#pragma once

#include <QWidget>

namespace platform {

class TForm : public QWidget {
    Q_OBJECT

  public:
    using QWidget::QWidget;

  signals:
    // Raised by the application object right after the constructor, before the form is first shown.
    void OnCreate();
};

}  // namespace platform
