// Shared by the window's UI tests: the application object, a fresh main window per test, typing as a
// user does, and a watch that closes every modal box and records it, so no test can hang on one.
#pragma once

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

#include "platform/qt/application.h"
#include "platform/qt/cspinedit.h"
#include "ui/formcalc.h"

namespace uitest {

struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QList<QAbstractButton*>::size_type buttonCount = 0;
    bool okButton = false;
    bool applicationModal = false;
};

// Every few milliseconds, also inside a box's own loop: a modal widget is recorded and closed.
class ModalWatch {
  public:
    ModalWatch() {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
        timer_.start();
    }

    // The boxes seen since the last call, oldest first.
    QList<SeenBox> Take() {
        Poll();
        return std::exchange(seen_, {});
    }

  private:
    void Poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return;
        SeenBox box;
        box.title = modal->windowTitle();
        box.applicationModal = modal->windowModality() == Qt::ApplicationModal;
        if (auto* message = qobject_cast<QMessageBox*>(modal)) {
            box.text = message->text();
            box.icon = message->icon();
            box.buttonCount = message->buttons().size();
            box.okButton = message->button(QMessageBox::Ok) != nullptr;
            if (QAbstractButton* ok = message->button(QMessageBox::Ok)) {
                seen_.push_back(box);
                ok->click();
                return;
            }
        }
        seen_.push_back(box);
        modal->close();
    }

    QTimer timer_;
    QList<SeenBox> seen_;
};

// Base of the window's test classes: init() creates FormCalc as start-up does and shows it active;
// cleanup() fails the test when a box came up that the test did not take.
class FormTest : public QObject {
    Q_OBJECT

  protected:
    TFormCalc* form = nullptr;
    ModalWatch boxes;

    void CreateForm(bool show = true) {
        platform::Application->CreateForm(FormCalc);
        form = FormCalc;
        if (show) {
            form->show();
            form->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(form));
        }
    }

  protected slots:
    void init() { CreateForm(); }
    void cleanup() {
        const QList<SeenBox> left = boxes.Take();
        delete form;
        form = FormCalc = nullptr;
        if (!left.isEmpty()) QFAIL(qPrintable(QStringLiteral("unexpected modal box: ") + left.first().text));
    }
};

// Replaces a field's whole text by typing, as a user does; an empty text deletes everything.
inline void Type(QWidget* field, const QString& text) {
    auto* count = qobject_cast<platform::TCSpinEdit*>(field);
    QWidget* editor = count ? count->lineEdit() : field;
    editor->setFocus(Qt::TabFocusReason);
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(editor, Qt::Key_Delete);
    else
        QTest::keyClicks(editor, text);
}

// Chooses a list item with the keyboard, as a user does: Home, then Down as often as needed.
inline void Choose(QComboBox* list, int index) {
    list->setFocus(Qt::TabFocusReason);
    QTest::keyClick(list, Qt::Key_Home);
    for (int i = 0; i < index; ++i) QTest::keyClick(list, Qt::Key_Down);
}

inline void Tick(QAbstractButton* box, bool ticked) {
    if (box->isChecked() != ticked) QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
}

// The worked example, typed in as the user would (cli/examples/worked.txt holds the same values).
inline void TypeWorkedExample(TFormCalc* form) {
    Type(form->Edit_b, QStringLiteral("10"));
    Type(form->Edit_a, QStringLiteral("8"));
    Type(form->Edit_h, QStringLiteral("3"));
    Type(form->CSpinEdit_FrontCount, QStringLiteral("2"));
    Type(form->Edit_FrontWidth, QStringLiteral("8"));
    Type(form->Edit_FrontLong, QStringLiteral("3"));
    Type(form->CSpinEdit_WindowCount, QStringLiteral("4"));
    Type(form->Edit_WindowHeight, QStringLiteral("1,2"));
    Type(form->Edit_WindowWidth, QStringLiteral("1.5"));
    Type(form->CSpinEdit_DoorCount, QStringLiteral("1"));
    Type(form->Edit_DoorHeight, QStringLiteral("2.1"));
    Type(form->Edit_DoorWidth, QStringLiteral("0,9"));
    Type(form->Edit_BrickWeight, QStringLiteral("15,6"));
    Type(form->Edit_BrickPrice, QStringLiteral("120"));
    Choose(form->ComboBox_WallThickness, 1);
    Choose(form->ComboBox_Masonrymesh, 2);
}

// The report as lines; an empty report has none.
inline QStringList ReportLines(const TFormCalc* form) {
    const QString text = form->RichEdit->toPlainText();
    return text.isEmpty() && form->RichEdit->document()->blockCount() <= 1 ? QStringList{}
                                                                           : text.split(u'\n');
}

}  // namespace uitest

// main() for a window test: the program's own application object in place of QApplication.
#define BLOCKCALC_UI_TEST_MAIN(TestClass)               \
    int main(int argc, char** argv) {                   \
        platform::TApplication application(argc, argv); \
        TestClass test;                                 \
        return QTest::qExec(&test, argc, argv);         \
    }
