// The count field: a whole-number text field with up and down arrows whose text may hold anything the
// user types; reading the count repairs an unreadable text to "0".
#pragma once

#include <QWidget>

#include "platform/countfield.h"
#include "platform/qt/control.h"

class QLineEdit;
class QToolButton;

namespace platform {

// Value, StepBy and the range are the count field's own (platform/countfield.h).
class TCSpinEdit : public QWidget, public TControl, public CountField {
    Q_OBJECT

  public:
    explicit TCSpinEdit(QWidget* parent = nullptr);
    explicit TCSpinEdit(TWinControl* parent);

    QString text() const;
    void setText(const QString& text);
    std::string Text() const { return FromQ(text()); }
    void SetText(const std::string& text) { setText(ToQ(text)); }

    QLineEdit* lineEdit() const { return edit_; }
    QToolButton* upButton() const { return up_; }
    QToolButton* downButton() const { return down_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Fired on every Change, guarded.
    TNotifyEvent OnChange;

  signals:
    // Every change of the text, whatever caused it.
    void Change();

  protected:
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;
    std::string CountText() const override { return Text(); }
    void SetCountText(const std::string& text) override { SetText(text); }

  private:
    friend class CountLineEdit;
    void syncAccessibleName();

    QLineEdit* edit_;
    QToolButton* up_;
    QToolButton* down_;
};

}  // namespace platform
