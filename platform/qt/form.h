// The class library's form on Qt: a top-level window whose OnCreate fires once construction is done,
// whose aligned children share its client area, and whose default button answers Enter.
#pragma once

#include <QWidget>
#include <string>
#include <vector>

#include "platform/qt/control.h"

class QBoxLayout;

namespace platform {

class TForm : public QWidget, public TWinControl, public TObject {
  public:
    explicit TForm(TObject* owner = nullptr);

    std::string Name() const { return FromQ(objectName()); }
    void SetName(const std::string& name) { setObjectName(ToQ(name)); }
    std::string Caption() const { return FromQ(windowTitle()); }
    void SetCaption(const std::string& caption) { setWindowTitle(ToQ(caption)); }
    void SetClientSize(int width, int height) { resize(width, height); }
    void SetPosition(int left, int top) { move(left, top); }
    void SetFont(const TFont& font) { setFont(ToQFont(font)); }
    void SetColor(TColor) {}  // clBtnFace is Qt's own window colour
    void SetTabChain(const std::vector<TControl*>& chain);

    // Fired by the application object right after the constructor, before the form is first shown.
    TNotifyEvent OnCreate;

    QWidget* ClientWidget() override { return this; }
    void Arrange(QWidget* child, TAlign align) override;

  protected:
    // Enter presses the default button unless the focused control keeps Enter for itself.
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QBoxLayout* client_ = nullptr;
};

}  // namespace platform
