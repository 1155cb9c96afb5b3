// Draws the main window after the worked example's calculation, every group expanded and the input
// panel scrolled down, into a PNG file: blockcalc-screenshot OUT.png
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <cstdio>

#include "platform/qt/application.h"
#include "platform/qt/cspinedit.h"
#include "ui/formcalc.h"

// Fills the live form's fields, picks a wall thickness and a masonry mesh, clicks the calculate
// button and saves a grab of the window. The form has to be exposed before it is filled in. Exit
// status is 2 for a wrong argument count, 1 when the window does not appear or the picture cannot
// be saved, and 0 otherwise.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUT.png\n", argv[0]);
        return 2;
    }
    platform::TApplication application(argc, argv);
    application.Initialize();
    application.CreateForm(FormCalc);
    TFormCalc* form = FormCalc;
    form->show();
    if (!QTest::qWaitForWindowExposed(form)) return 1;

    auto type = [](QLineEdit* field, const char* text) { field->setText(QString::fromUtf8(text)); };
    type(form->Edit_b, "10");
    type(form->Edit_a, "8");
    form->CSpinEdit_FrontCount->setText(QStringLiteral("2"));
    type(form->Edit_FrontWidth, "8");
    type(form->Edit_FrontLong, "3");
    form->CSpinEdit_WindowCount->setText(QStringLiteral("4"));
    type(form->Edit_WindowHeight, "1,2");
    type(form->Edit_WindowWidth, "1.5");
    form->CSpinEdit_DoorCount->setText(QStringLiteral("1"));
    type(form->Edit_DoorHeight, "2.1");
    type(form->Edit_DoorWidth, "0,9");
    type(form->Edit_BrickWeight, "15,6");
    type(form->Edit_BrickPrice, "120");
    form->ComboBox_WallThickness->setCurrentIndex(1);
    form->ComboBox_Masonrymesh->setCurrentIndex(2);
    form->ButtonCalc->click();
    // Runs the event loop so that layout changes caused by the click are done before the scroll
    // bar's maximum is read.
    QTest::qWait(100);
    QScrollBar* bar = form->ScrollBox1->verticalScrollBar();
    bar->setValue(bar->maximum());
    QTest::qWait(100);

    if (!form->grab().save(QString::fromLocal8Bit(argv[1]))) return 1;
    // The form goes before the application object, which is destroyed when main returns.
    delete form;
    return 0;
}
