// The form on Qt: alLeft and alClient children side by side, the tab chain, and Enter.
#include "platform/qt/form.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>

#include "platform/enterkey.h"
#include "platform/qt/accessible.h"
#include "platform/qt/cspinedit.h"
#include "platform/qt/stdctrls.h"

namespace platform {

TForm::TForm(TObject*) : QWidget(nullptr) {
    setWindowFlags(Qt::Window);
    InstallAccessibleInterfaces();
}

void TForm::Arrange(QWidget* child, TAlign align) {
    if (align == TAlign::alNone || align == TAlign::alTop) return;
    if (!client_) {
        client_ = new QHBoxLayout(this);
        client_->setContentsMargins(0, 0, 0, 0);
        client_->setSpacing(0);
    }
    client_->addWidget(child, align == TAlign::alClient ? 1 : 0);
}

void TForm::SetTabChain(const std::vector<TControl*>& chain) {
    for (std::size_t i = 1; i < chain.size(); ++i) setTabOrder(chain[i - 1]->Widget(), chain[i]->Widget());
    // The form is complete once its tab chain is given: every caption and field is there to be named.
    NameFieldsForScreenReaders(this);
}

void TForm::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) return QWidget::keyPressEvent(event);
    QWidget* focus = focusWidget();
    // The report takes Enter as a multi-line control does; a count field's editor keeps it too.
    const bool keepsEnter = focus && (dynamic_cast<TRichEdit*>(focus) || qobject_cast<TCSpinEdit*>(focus) ||
                                      qobject_cast<TCSpinEdit*>(focus->parentWidget()));
    auto* focusedButton = qobject_cast<QPushButton*>(focus);
    QPushButton* defaultButton = nullptr;
    for (QPushButton* button : findChildren<QPushButton*>())
        if (button->isDefault()) defaultButton = button;
    const EnterKey key{(event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier, keepsEnter,
                       focusedButton != nullptr, defaultButton && defaultButton->isEnabled()};
    if (!FormTakesEnter(key)) return QWidget::keyPressEvent(event);
    event->accept();
    if (QPushButton* pressed = PressedByEnter(key, focusedButton, defaultButton)) pressed->click();
}

}  // namespace platform
