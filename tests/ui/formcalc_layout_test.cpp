// The main window's layout: every control with its name, kind, place, size and start-up content; the
// lists; window settings, fonts and colours; geometry at the designed size and after a resize; tab order.
#include <QAbstractItemView>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextEdit>
#include <functional>

#include "platform/qt/label.h"
#include "tests/ui/formfixture.h"

namespace {

struct Control {
    const char* name;
    std::function<QWidget*(TFormCalc*)> member;
    const char* kind;
    const char* inside;
    QRect geometry;  // width and height -1: sized to its text
    const char* text;
    const char* buddy;  // the field a caption label points at
};

#define C(name) #name, [](TFormCalc * f) -> QWidget* { return f->name; }

// clang-format off
const Control kControls[] = {
    {C(ScrollBox1), "QScrollArea", "FormCalc", {0, 0, 389, 567}, "", ""},
    {C(GroupBox1), "QGroupBox", "ScrollBox1", {5, 5, 379, 125}, "Периметр ограждающих конструкций", ""},
    {C(GroupBox6), "QGroupBox", "ScrollBox1", {5, 130, 379, 265}, "Блок", ""},
    {C(GroupBox_Front), "QGroupBox", "ScrollBox1", {5, 395, 379, 42}, "Фронтоны", ""},
    {C(GroupBox_Window), "QGroupBox", "ScrollBox1", {5, 437, 379, 42}, "Оконные проемы", ""},
    {C(GroupBox_Door), "QGroupBox", "ScrollBox1", {5, 479, 379, 42}, "Дверные проемы", ""},
    {C(Panel1), "QFrame", "ScrollBox1", {5, 521, 379, 37}, "", ""},
    {C(Label2), "platform::TLabel", "GroupBox1", {18, 18, -1, -1}, "Длина строения", "Edit_b"},
    {C(Edit_b), "QLineEdit", "GroupBox1", {200, 15, 102, 21}, "7", ""},
    {C(Label1), "platform::TLabel", "GroupBox1", {308, 18, 48, 13}, "м", ""},
    {C(Label3), "platform::TLabel", "GroupBox1", {18, 45, -1, -1}, "Ширина строения", "Edit_a"},
    {C(Edit_a), "QLineEdit", "GroupBox1", {200, 42, 102, 21}, "8", ""},
    {C(Label5), "platform::TLabel", "GroupBox1", {308, 45, 48, 13}, "м", ""},
    {C(Label4), "platform::TLabel", "GroupBox1", {18, 72, -1, -1}, "Высота конструкции по углам", "Edit_h"},
    {C(Edit_h), "QLineEdit", "GroupBox1", {200, 69, 102, 21}, "3", ""},
    {C(Label7), "platform::TLabel", "GroupBox1", {308, 72, 48, 13}, "м", ""},
    {C(CheckBox_S), "QCheckBox", "GroupBox1", {18, 99, 176, 17}, "Ввести общую площадь", ""},
    {C(Edit_S), "QLineEdit", "GroupBox1", {200, 96, 102, 21}, "0", ""},
    {C(Label46), "platform::TLabel", "GroupBox1", {308, 100, 48, 13}, "м2", ""},
    {C(Label34), "platform::TLabel", "GroupBox6", {18, 19, -1, -1}, "Размеры", "ComboBox_Brick"},
    {C(ComboBox_Brick), "QComboBox", "GroupBox6", {80, 16, 222, 19}, "600*200*300 (D300)", ""},
    {C(Label31), "platform::TLabel", "GroupBox6", {18, 44, -1, -1}, "Длина", "Edit_BrickLong"},
    {C(Edit_BrickLong), "QLineEdit", "GroupBox6", {200, 41, 102, 21}, "600", ""},
    {C(Label29), "platform::TLabel", "GroupBox6", {308, 44, 48, 13}, "мм", ""},
    {C(Label28), "platform::TLabel", "GroupBox6", {18, 71, -1, -1}, "Ширина", "Edit_BrickWidth"},
    {C(Edit_BrickWidth), "QLineEdit", "GroupBox6", {200, 68, 102, 21}, "200", ""},
    {C(Label30), "platform::TLabel", "GroupBox6", {308, 71, 48, 13}, "мм", ""},
    {C(Label33), "platform::TLabel", "GroupBox6", {18, 98, -1, -1}, "Высота", "Edit_BrickHeight"},
    {C(Edit_BrickHeight), "QLineEdit", "GroupBox6", {200, 95, 102, 21}, "300", ""},
    {C(Label32), "platform::TLabel", "GroupBox6", {308, 98, 48, 13}, "мм", ""},
    {C(Label6), "platform::TLabel", "GroupBox6", {18, 125, -1, -1}, "Вес", "Edit_BrickWeight"},
    {C(Edit_BrickWeight), "QLineEdit", "GroupBox6", {200, 122, 102, 21}, "11.7", ""},
    {C(Label37), "platform::TLabel", "GroupBox6", {308, 125, 48, 13}, "кг", ""},
    {C(Label38), "platform::TLabel", "GroupBox6", {18, 152, -1, -1}, "Цена", "Edit_BrickPrice"},
    {C(Edit_BrickPrice), "QLineEdit", "GroupBox6", {200, 149, 102, 21}, "0", ""},
    {C(Label39), "platform::TLabel", "GroupBox6", {308, 152, 48, 13}, "р", ""},
    {C(Bevel1), "QFrame", "GroupBox6", {18, 176, 284, 2}, "", ""},
    {C(Label35), "platform::TLabel", "GroupBox6", {18, 187, -1, -1}, "Толщина стен", "ComboBox_WallThickness"},
    {C(ComboBox_WallThickness), "QComboBox", "GroupBox6", {200, 184, 102, 19}, "0,5", ""},
    {C(Label41), "platform::TLabel", "GroupBox6", {308, 187, 48, 13}, "бл.", ""},
    {C(Label36), "platform::TLabel", "GroupBox6", {18, 212, -1, -1}, "Толщина раствора в кладке", "ComboBox_SolutionThickness"},
    {C(ComboBox_SolutionThickness), "QComboBox", "GroupBox6", {200, 209, 102, 19}, "10", ""},
    {C(Label40), "platform::TLabel", "GroupBox6", {308, 212, 48, 13}, "мм", ""},
    {C(Label44), "platform::TLabel", "GroupBox6", {18, 237, -1, -1}, "Кладочная сетка", "ComboBox_Masonrymesh"},
    {C(ComboBox_Masonrymesh), "QComboBox", "GroupBox6", {200, 234, 102, 19}, "Через 5 рядов", ""},
    {C(Label13), "platform::TLabel", "GroupBox_Front", {18, 18, -1, -1}, "Количество фронтонов", "CSpinEdit_FrontCount"},
    {C(CSpinEdit_FrontCount), "platform::TCSpinEdit", "GroupBox_Front", {200, 14, 102, 22}, "0", ""},
    {C(Label12), "platform::TLabel", "GroupBox_Front", {308, 21, 48, 13}, "шт", ""},
    {C(Label11), "platform::TLabel", "GroupBox_Front", {18, 45, -1, -1}, "Ширина фронтона", "Edit_FrontWidth"},
    {C(Edit_FrontWidth), "QLineEdit", "GroupBox_Front", {200, 42, 102, 21}, "0", ""},
    {C(Label9), "platform::TLabel", "GroupBox_Front", {308, 45, 48, 13}, "м", ""},
    {C(Label8), "platform::TLabel", "GroupBox_Front", {18, 72, -1, -1}, "Высота фронтона", "Edit_FrontLong"},
    {C(Edit_FrontLong), "QLineEdit", "GroupBox_Front", {200, 69, 102, 21}, "0", ""},
    {C(Label10), "platform::TLabel", "GroupBox_Front", {308, 72, 48, 13}, "м", ""},
    {C(CheckBox_FrontS), "QCheckBox", "GroupBox_Front", {18, 98, 176, 17}, "Ввести общую площадь", ""},
    {C(Edit_FrontS), "QLineEdit", "GroupBox_Front", {200, 96, 102, 21}, "0", ""},
    {C(Label45), "platform::TLabel", "GroupBox_Front", {308, 99, 48, 13}, "м2", ""},
    {C(Label19), "platform::TLabel", "GroupBox_Window", {18, 17, -1, -1}, "Количество окон", "CSpinEdit_WindowCount"},
    {C(CSpinEdit_WindowCount), "platform::TCSpinEdit", "GroupBox_Window", {200, 14, 102, 22}, "0", ""},
    {C(Label18), "platform::TLabel", "GroupBox_Window", {308, 18, 48, 13}, "шт", ""},
    {C(Label26), "platform::TLabel", "GroupBox_Window", {18, 44, -1, -1}, "Размеры", "ComboBox_Window"},
    {C(ComboBox_Window), "QComboBox", "GroupBox_Window", {80, 42, 222, 22}, "Свои размеры", ""},
    {C(Label14), "platform::TLabel", "GroupBox_Window", {18, 72, -1, -1}, "Ширина окна", "Edit_WindowWidth"},
    {C(Edit_WindowWidth), "QLineEdit", "GroupBox_Window", {200, 70, 102, 21}, "0", ""},
    {C(Label16), "platform::TLabel", "GroupBox_Window", {308, 73, 48, 13}, "м", ""},
    {C(Label17), "platform::TLabel", "GroupBox_Window", {18, 99, -1, -1}, "Высота окна", "Edit_WindowHeight"},
    {C(Edit_WindowHeight), "QLineEdit", "GroupBox_Window", {200, 97, 102, 21}, "0", ""},
    {C(Label15), "platform::TLabel", "GroupBox_Window", {308, 100, 48, 13}, "м", ""},
    {C(CheckBox_WindowS), "QCheckBox", "GroupBox_Window", {18, 126, 176, 17}, "Ввести общую площадь", ""},
    {C(Edit_WindowS), "QLineEdit", "GroupBox_Window", {200, 124, 102, 21}, "0", ""},
    {C(Label42), "platform::TLabel", "GroupBox_Window", {308, 127, 48, 13}, "м2", ""},
    {C(Label25), "platform::TLabel", "GroupBox_Door", {18, 18, -1, -1}, "Количество дверей", "CSpinEdit_DoorCount"},
    {C(CSpinEdit_DoorCount), "platform::TCSpinEdit", "GroupBox_Door", {200, 14, 102, 22}, "0", ""},
    {C(Label24), "platform::TLabel", "GroupBox_Door", {308, 18, 48, 13}, "шт", ""},
    {C(Label27), "platform::TLabel", "GroupBox_Door", {18, 45, -1, -1}, "Размеры", "ComboBox_Door"},
    {C(ComboBox_Door), "QComboBox", "GroupBox_Door", {200, 42, 102, 19}, "Свои размеры", ""},
    {C(Label20), "platform::TLabel", "GroupBox_Door", {18, 70, -1, -1}, "Ширина двери", "Edit_DoorWidth"},
    {C(Edit_DoorWidth), "QLineEdit", "GroupBox_Door", {200, 67, 102, 21}, "0", ""},
    {C(Label22), "platform::TLabel", "GroupBox_Door", {308, 70, 48, 13}, "м", ""},
    {C(Label23), "platform::TLabel", "GroupBox_Door", {18, 97, -1, -1}, "Высота двери", "Edit_DoorHeight"},
    {C(Edit_DoorHeight), "QLineEdit", "GroupBox_Door", {200, 94, 102, 21}, "0", ""},
    {C(Label21), "platform::TLabel", "GroupBox_Door", {308, 97, 48, 13}, "м", ""},
    {C(CheckBox_DoorS), "QCheckBox", "GroupBox_Door", {18, 123, 176, 17}, "Ввести общую площадь", ""},
    {C(Edit_DoorS), "QLineEdit", "GroupBox_Door", {200, 121, 102, 21}, "0", ""},
    {C(Label43), "platform::TLabel", "GroupBox_Door", {308, 124, 48, 13}, "м2", ""},
    {C(ButtonCalc), "QPushButton", "Panel1", {10, 8, 75, 25}, "Расчитать", ""},
    {C(ButtonPrint), "QPushButton", "Panel1", {95, 8, 75, 25}, "Печать", ""},
    {C(LabelSite), "platform::TLabel", "Panel1", {200, 13, -1, -1}, BLOCKCALC_SITE_HOST, ""},
    {C(ScrollBox2), "QScrollArea", "FormCalc", {389, 0, 439, 567}, "", ""},
    {C(RichEdit), "QTextEdit", "ScrollBox2", {0, 5, 434, 557}, "", ""},
};
// clang-format on

#undef C

QString TextOf(QWidget* w) {
    if (auto* label = qobject_cast<QLabel*>(w)) return label->text();
    if (auto* edit = qobject_cast<QLineEdit*>(w)) return edit->text();
    if (auto* button = qobject_cast<QAbstractButton*>(w)) return button->text();
    if (auto* group = qobject_cast<QGroupBox*>(w)) return group->title();
    if (auto* list = qobject_cast<QComboBox*>(w)) return list->currentText();
    if (auto* count = qobject_cast<platform::TCSpinEdit*>(w)) return count->text();
    if (auto* report = qobject_cast<QTextEdit*>(w)) return report->toPlainText();
    return {};
}

// How many rows a list's drop-down shows at once.
int DroppedRows(QComboBox* list) {
    list->showPopup();
    const QAbstractItemView* view = list->view();
    const int rows = view->viewport()->height() / view->sizeHintForRow(0);
    list->hidePopup();
    return rows;
}

// The control that has the focus; a count field stands for its inner editor.
QWidget* FocusedControl() {
    QWidget* w = QApplication::focusWidget();
    if (w && qobject_cast<platform::TCSpinEdit*>(w->parentWidget())) return w->parentWidget();
    return w;
}

}  // namespace

class FormCalcLayoutTest : public uitest::FormTest {
    Q_OBJECT

  private slots:
    void controls() {
        QSet<QString> names;
        for (const Control& c : kControls) {
            const QString name = QString::fromLatin1(c.name);
            names.insert(name);
            QWidget* w = c.member(form);
            QVERIFY2(w, c.name);
            QCOMPARE(w->objectName(), name);
            QCOMPARE(QString::fromLatin1(w->metaObject()->className()), QString::fromLatin1(c.kind));
            QWidget* inside = form->findChild<QWidget*>(QString::fromLatin1(c.inside));
            if (!inside && QLatin1String(c.inside) == QLatin1String("FormCalc")) inside = form;
            QVERIFY2(inside && inside->isAncestorOf(w), c.name);
            QCOMPARE(TextOf(w), QString::fromUtf8(c.text));
            QCOMPARE(w->pos(), c.geometry.topLeft());
            if (c.geometry.width() >= 0) {
                QCOMPARE(w->size(), c.geometry.size());
            } else {
                // Sized to its text: nothing cut, and clear of the field it names.
                QVERIFY2(w->width() >= w->sizeHint().width(), c.name);
                if (*c.buddy) {
                    const QWidget* field =
                        w->parentWidget()->findChild<QWidget*>(QString::fromLatin1(c.buddy));
                    QVERIFY2(field && w->geometry().right() < field->x(), c.name);
                }
            }
            if (qobject_cast<QCheckBox*>(w) || (qobject_cast<QLabel*>(w) && c.geometry.width() >= 0))
                QVERIFY2(w->sizeHint().width() <= w->width(), c.name);
            if (auto* button = qobject_cast<QPushButton*>(w))
                QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) + 12 <= button->width(),
                         c.name);
            if (*c.buddy) {
                auto* label = qobject_cast<QLabel*>(w);
                QVERIFY2(label->buddy() && label->buddy()->objectName() == QLatin1String(c.buddy), c.name);
            }
            QCOMPARE(
                w->toolTip().isEmpty(),
                !QRegularExpression(QStringLiteral("^(Edit_[abh]|Edit_Front(Width|Long)|ComboBox_(Solution"
                                                   "Thickness|Masonrymesh|Window|Door)|CSpinEdit_.*|"
                                                   "CheckBox_(Front|Window|Door)S)$"))
                     .match(name)
                     .hasMatch());
        }
        QCOMPARE(names.size(), 90);

        // No control beyond the ninety carries a name of the layout's kinds.
        const QRegularExpression layoutName(
            QStringLiteral("^(Label\\d+|Edit_.*|ComboBox_.*|CSpinEdit_.*|CheckBox_.*|GroupBox.*|Panel\\d+|"
                           "Button.*|Bevel\\d+|ScrollBox\\d+|RichEdit|LabelSite)$"));
        for (const QWidget* w : form->findChildren<QWidget*>())
            if (layoutName.match(w->objectName()).hasMatch())
                QVERIFY2(names.contains(w->objectName()), qPrintable(w->objectName()));
    }

    void lists_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<int>("itemHeight");
        QTest::newRow("wall thickness")
            << "ComboBox_WallThickness" << QStringList{"0,5", "1", "1,5", "2", "2,5"} << 13;
        QTest::newRow("joint") << "ComboBox_SolutionThickness" << QStringList{"2", "5", "7", "10", "15", "20"}
                               << 13;
        QTest::newRow("mesh") << "ComboBox_Masonrymesh"
                              << QStringList{"Каждый ряд",   "Через 1 ряд",  "Через 2 ряда",
                                             "Через 3 ряда", "Через 4 ряда", "Через 5 рядов"}
                              << 13;
        QTest::newRow("window") << "ComboBox_Window"
                                << QStringList{"Свои размеры",
                                               "1,15 х 1,90 м Одностворчатые",
                                               "0,85 х 1,15 м Одностворчатые",
                                               "1,15 х 1,90 м Двустворчатые",
                                               "1,30 х 2,20 м Двустворчатые",
                                               "1,50 х 1,90 м Двустворчатые",
                                               "2,40 х 2,10 м Трехстворчатые"}
                                << 16;
        QTest::newRow("door") << "ComboBox_Door"
                              << QStringList{"Свои размеры", "0.6 x 2", "0.7 x 2", "0.8 x 2"} << 13;
    }

    // Items in order, no typing, eight rows at a time.
    void lists() {
        QFETCH(QString, name);
        QFETCH(QStringList, items);
        auto* list = form->findChild<QComboBox*>(name);
        QFETCH(int, itemHeight);
        QStringList shown;
        for (int i = 0; i < list->count(); ++i) shown << list->itemText(i);
        QCOMPARE(shown, items);
        QVERIFY(!list->isEditable());
        QCOMPARE(list->maxVisibleItems(), 8);
        QStyleOptionViewItem option;
        QCOMPARE(list->itemDelegate()->sizeHint(option, list->model()->index(0, 0)).height(), itemHeight);
        QCOMPARE(DroppedRows(list), items.size());
    }

    void blockList() {
        QComboBox* list = form->ComboBox_Brick;
        QCOMPARE(list->count(), 21);
        QCOMPARE(list->itemText(0), QStringLiteral("Свои размеры"));
        QCOMPARE(list->itemText(1), QStringLiteral("600*200*300 (D300)"));
        QCOMPARE(list->itemText(11), QStringLiteral("600*100*300 (D300)"));
        QCOMPARE(list->itemText(20), QStringLiteral("600*100*300 (D1200)"));
        QCOMPARE(list->currentIndex(), 1);
        QVERIFY(!list->isEditable());
        QCOMPARE(DroppedRows(list), 8);  // and scrolls for the rest
    }

    void windowSettings() {
        QVERIFY(form->windowTitle().startsWith(QStringLiteral("Калькулятор пенобетонных блоков")));
        QCOMPARE(form->size(), QSize(828, 567));
        QCOMPARE(form->pos(), QPoint(549, 309));
        QCOMPARE(form->font().pixelSize(), 11);
        if (QFile::exists(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf")))
            QCOMPARE(QFontInfo(form->Edit_b->font()).family(), QStringLiteral("Tahoma"));
        QCOMPARE(form->RichEdit->font().pixelSize(), 16);
        QCOMPARE(form->RichEdit->font().family(), form->font().family());
        QCOMPARE(form->LabelSite->palette().color(QPalette::WindowText), QColor(Qt::blue));
        QCOMPARE(form->LabelSite->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(form->LabelSite->font().pixelSize(), 11);
        QVERIFY(form->ButtonCalc->isDefault());
        QVERIFY(!form->ButtonPrint->isDefault());
        QVERIFY(form->RichEdit->isReadOnly());
        QCOMPARE(form->RichEdit->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(form->RichEdit->lineWrapMode(), QTextEdit::WidgetWidth);
        QCOMPARE(form->ScrollBox1->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    }

    // An edit field keeps a pasted text of any length.
    void editTextsUnlimited() {
        const QString digits(40000, u'7');
        QApplication::clipboard()->setText(digits);
        for (QLineEdit* edit : {form->Edit_b, form->Edit_BrickPrice}) {
            edit->setFocus(Qt::TabFocusReason);
            QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
            QCOMPARE(edit->text(), digits);
        }
    }

    // Typing into the report changes nothing.
    void reportIsReadOnly() {
        form->RichEdit->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(form->RichEdit, QStringLiteral("abc"));
        QTest::keyClick(form->RichEdit, Qt::Key_Return);
        QTest::keyClick(form->RichEdit, Qt::Key_V, Qt::ControlModifier);
        QVERIFY(form->RichEdit->toPlainText().isEmpty());
    }

    // Only the report grows; the bands stay where they are.
    void resize() {
        QCOMPARE(form->ScrollBox1->verticalScrollBar()->maximum(), 0);
        QCOMPARE(form->Panel1->geometry().bottom() + 1, 558);
        form->resize(1100, 700);
        QTRY_COMPARE(form->RichEdit->size(), QSize(1100 - 389 - 5, 700 - 10));
        QCOMPARE(form->ScrollBox1->geometry(), QRect(0, 0, 389, 700));
        QCOMPARE(form->ScrollBox2->geometry(), QRect(389, 0, 1100 - 389, 700));
        QCOMPARE(form->GroupBox6->geometry(), QRect(5, 130, 379, 265));
        QCOMPARE(form->Panel1->geometry(), QRect(5, 521, 379, 37));
        form->resize(828, 567);
        QTRY_COMPARE(form->RichEdit->size(), QSize(434, 557));
    }

    // Height before width in the window and door bands; a disabled control is passed over.
    void tabOrder() {
        for (platform::TCSpinEdit* count :
             {form->CSpinEdit_FrontCount, form->CSpinEdit_WindowCount, form->CSpinEdit_DoorCount})
            uitest::Type(count, QStringLiteral("1"));
        const QList<QWidget*> chain = {form->Edit_b,
                                       form->Edit_a,
                                       form->Edit_h,
                                       form->CheckBox_S,
                                       form->ComboBox_Brick,
                                       form->Edit_BrickLong,
                                       form->Edit_BrickWidth,
                                       form->Edit_BrickHeight,
                                       form->Edit_BrickWeight,
                                       form->Edit_BrickPrice,
                                       form->ComboBox_WallThickness,
                                       form->ComboBox_SolutionThickness,
                                       form->ComboBox_Masonrymesh,
                                       form->CSpinEdit_FrontCount,
                                       form->Edit_FrontWidth,
                                       form->Edit_FrontLong,
                                       form->CheckBox_FrontS,
                                       form->CSpinEdit_WindowCount,
                                       form->ComboBox_Window,
                                       form->Edit_WindowHeight,
                                       form->Edit_WindowWidth,
                                       form->CheckBox_WindowS,
                                       form->CSpinEdit_DoorCount,
                                       form->ComboBox_Door,
                                       form->Edit_DoorHeight,
                                       form->Edit_DoorWidth,
                                       form->CheckBox_DoorS,
                                       form->ButtonCalc,
                                       form->ButtonPrint,
                                       form->RichEdit,
                                       form->Edit_b};
        form->Edit_b->setFocus(Qt::TabFocusReason);
        for (qsizetype i = 1; i < chain.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(FocusedControl(), chain[i]);
        }
        // An area field joins the chain once its box is ticked.
        uitest::Tick(form->CheckBox_WindowS, true);
        form->CheckBox_WindowS->setFocus(Qt::TabFocusReason);
        QTest::keyClick(form->CheckBox_WindowS, Qt::Key_Tab);
        QCOMPARE(FocusedControl(), form->Edit_WindowS);
    }
};

BLOCKCALC_UI_TEST_MAIN(FormCalcLayoutTest)
#include "formcalc_layout_test.moc"
