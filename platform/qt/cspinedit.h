// The count field: a whole-number text field with up and down arrows whose text may hold anything the
// user types; reading the count repairs an unreadable text to "0".
#pragma once

#include <QWidget>

#include "platform/qt/control.h"

class QLineEdit;
class QToolButton;

namespace platform {

class TCSpinEdit : public QWidget, public TControl {
    Q_OBJECT

  public:
    explicit TCSpinEdit(QWidget* parent = nullptr);
    explicit TCSpinEdit(TWinControl* parent);

    int MinValue() const { return minValue_; }
    int MaxValue() const { return maxValue_; }
    int Increment() const { return increment_; }
    void setMinValue(int value) { minValue_ = value; }
    void setMaxValue(int value) { maxValue_ = value; }
    void setIncrement(int value) { increment_ = value; }
    void SetMinValue(int value) { minValue_ = value; }
    void SetMaxValue(int value) { maxValue_ = value; }
    void SetIncrement(int value) { increment_ = value; }

    QString text() const;
    void setText(const QString& text);
    std::string Text() const { return FromQ(text()); }
    void SetText(const std::string& text) { setText(ToQ(text)); }

    // The count as typed, never clamped. An unreadable text becomes "0" first (Change fires, nested
    // inside whatever called this) and 0 is returned.
    int Value();

    // One step of the arrows: from the current count by n * Increment, clamped to MinValue..MaxValue.
    void stepBy(int steps);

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

  private:
    friend class CountLineEdit;
    void leave();
    void syncAccessibleName();

    QLineEdit* edit_;
    QToolButton* up_;
    QToolButton* down_;
    int minValue_ = 0;
    int maxValue_ = 9999;
    int increment_ = 1;
};

}  // namespace platform
