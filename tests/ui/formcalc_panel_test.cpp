// The input panel's behaviour: the start-up state FormCreate leaves, collapsing and expanding groups
// with their counts, total-area modes, list choices filling fields, the hints and their timing.
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolTip>

#include "tests/ui/formfixture.h"

namespace {

// The widgets of one optional group and the height it should have when open. The pointers are
// borrowed from the form and are valid only as long as it lives.
struct Group {
    QGroupBox* box;
    platform::TCSpinEdit* count;
    // The last entry must be a QLineEdit, because optionalGroup types into it and casts it back to
    // read its text; a combo box may stand only before it.
    QList<QWidget*> sizes;
    QCheckBox* totalArea;
    QLineEdit* area;
    int expandedHeight;
};

// Gathers one group's widgets so that the same checks can run on all three. A name other than
// "gables" or "windows" yields the door group, so a misspelt name would quietly test the doors.
Group GroupNamed(TFormCalc* f, const QString& name) {
    if (name == QLatin1String("gables"))
        return {f->GroupBox_Front,  f->CSpinEdit_FrontCount, {f->Edit_FrontWidth, f->Edit_FrontLong},
                f->CheckBox_FrontS, f->Edit_FrontS,          125};
    if (name == QLatin1String("windows"))
        return {f->GroupBox_Window,
                f->CSpinEdit_WindowCount,
                {f->ComboBox_Window, f->Edit_WindowHeight, f->Edit_WindowWidth},
                f->CheckBox_WindowS,
                f->Edit_WindowS,
                152};
    return {
        f->GroupBox_Door,  f->CSpinEdit_DoorCount, {f->ComboBox_Door, f->Edit_DoorHeight, f->Edit_DoorWidth},
        f->CheckBox_DoorS, f->Edit_DoorS,          152};
}

enum class State { Collapsed, BySize, TotalArea };

// The state a group shows, or a description of the combination when it is none of the three.
QString StateOf(const Group& g) {
    // Each widget clears one of the two flags: an enabled one clears sizesOff, a disabled one
    // sizesOn. A mixed group ends with both false and so matches none of the three states.
    bool sizesOn = true, sizesOff = true;
    for (QWidget* w : g.sizes) (w->isEnabled() ? sizesOff : sizesOn) = false;
    const bool expanded = g.box->height() == g.expandedHeight;
    // 42 is the height of a closed group. The count stays enabled here, since typing into it is
    // what opens the group.
    if (g.box->height() == 42 && g.count->isEnabled() && sizesOff && !g.totalArea->isEnabled() &&
        !g.area->isEnabled() && !g.totalArea->isChecked())
        return QStringLiteral("collapsed");
    if (expanded && g.count->isEnabled() && sizesOn && g.totalArea->isEnabled() && !g.area->isEnabled() &&
        !g.totalArea->isChecked())
        return QStringLiteral("by-size");
    // Count and sizes give way to the area field, while the check box stays enabled so that the
    // mode can be left again.
    if (expanded && !g.count->isEnabled() && sizesOff && g.totalArea->isEnabled() && g.area->isEnabled() &&
        g.totalArea->isChecked())
        return QStringLiteral("total-area");
    // Returning the details as text lets a failed QCOMPARE print which part of the combination was
    // off.
    return QStringLiteral("height %1, count %2, sizes %3/%4, box %5 %6, area %7")
        .arg(g.box->height())
        .arg(g.count->isEnabled())
        .arg(sizesOn)
        .arg(sizesOff)
        .arg(g.totalArea->isEnabled())
        .arg(g.totalArea->isChecked())
        .arg(g.area->isEnabled());
}

// Bands stack from the top inside the margin of 5; the panel scrolls by what exceeds its 567.
void VerifyPanel(TFormCalc* f, int front, int window, int door) {
    // The bands from top to bottom are 125, 265, the three groups and the 37 of Panel1. With all
    // groups closed that is 125 + 265 + 3 * 42 + 37 = 553.
    const int bands = 125 + 265 + front + window + door + 37;
    // Panel1 is the last band, so its top is the sum without its own 37: 5 + 553 - 37 = 521 with
    // all groups closed. A failing QCOMPARE leaves only this helper; the failure is recorded, but
    // the calling test goes on.
    QCOMPARE(f->Panel1->y(), 5 + bands - 37);
    QCOMPARE(f->GroupBox_Door->y(), 5 + 125 + 265 + front + window);
    // The margin counts at both ends. All closed gives 563 - 567, below zero, hence no scrolling;
    // open gables alone give 646 - 567 = 79.
    QCOMPARE(f->ScrollBox1->verticalScrollBar()->maximum(), std::max(0, 5 + bands + 5 - 567));
}

}  // namespace

// The tests act on the form through the fixture's Type, Tick and Choose and read the outcome
// through StateOf and VerifyPanel. They expect the start-up state at the beginning of each data
// row: optionalGroup leaves its group open, yet its next row counts that group as 42 high.
class FormCalcPanelTest : public uitest::FormTest {
    Q_OBJECT

  private slots:
    void startupState() {
        QCOMPARE(form->windowTitle(), QStringLiteral("Калькулятор пенобетонных блоков. Версия 1.0.0.1"));
        for (const char* name : {"gables", "windows", "doors"}) {
            const Group g = GroupNamed(form, QLatin1String(name));
            QCOMPARE(StateOf(g), QStringLiteral("collapsed"));
            QCOMPARE(g.count->text(), QStringLiteral("0"));
        }
        VerifyPanel(form, 42, 42, 42);
        // The three dimensions and the total area exclude each other; the unticked CheckBox_S
        // means the dimensions are in use.
        QVERIFY(form->Edit_b->isEnabled() && form->Edit_a->isEnabled() && form->Edit_h->isEnabled());
        QVERIFY(!form->Edit_S->isEnabled());
        QVERIFY(form->CheckBox_S->isEnabled() && !form->CheckBox_S->isChecked());
        const QStringList block = {form->Edit_BrickLong->text(), form->Edit_BrickWidth->text(),
                                   form->Edit_BrickHeight->text(), form->Edit_BrickWeight->text(),
                                   form->Edit_BrickPrice->text()};
        QCOMPARE(block, (QStringList{"600", "200", "300", "11.7", "0"}));
        // Item 1 is preselected, not item 0, which is the entry for own sizes that fills in
        // nothing.
        QCOMPARE(form->ComboBox_Brick->currentIndex(), 1);
        QVERIFY(form->RichEdit->toPlainText().isEmpty());
    }

    // The row values are passed to GroupNamed and also select which expected height changes.
    void optionalGroup_data() {
        QTest::addColumn<QString>("group");
        QTest::newRow("gables") << "gables";
        QTest::newRow("windows") << "windows";
        QTest::newRow("doors") << "doors";
    }

    // collapsed -> by-size -> total-area -> by-size -> collapsed, the bands below following each time;
    // what was typed into the group stays in it while it is collapsed.
    void optionalGroup() {
        QFETCH(QString, group);
        const Group g = GroupNamed(form, group);
        // Only the group under test opens, so the other two keep 42 throughout and any shift of
        // the bands comes from this one.
        const int front = group == QLatin1String("gables") ? 125 : 42;
        const int window = group == QLatin1String("windows") ? 152 : 42;
        const int door = group == QLatin1String("doors") ? 152 : 42;

        uitest::Type(g.count, QStringLiteral("3"));
        QCOMPARE(StateOf(g), QStringLiteral("by-size"));
        VerifyPanel(form, front, window, door);
        // The comma is kept as typed: the later checks compare the text of the field, not a number
        // read from it.
        uitest::Type(g.sizes.last(), QStringLiteral("1,25"));
        uitest::Type(g.area, QStringLiteral("9"));  // disabled: typing reaches nothing

        uitest::Tick(g.totalArea, true);
        QCOMPARE(StateOf(g), QStringLiteral("total-area"));
        // Switching to the total area changes which fields are enabled but not the height, so the
        // same three numbers hold.
        VerifyPanel(form, front, window, door);
        uitest::Type(g.count, QStringLiteral("0"));  // disabled as well
        QCOMPARE(g.count->text(), QStringLiteral("3"));

        // The count still reads 3, so unticking returns to the sizes and does not close the group.
        uitest::Tick(g.totalArea, false);
        QCOMPARE(StateOf(g), QStringLiteral("by-size"));

        uitest::Type(g.count, QStringLiteral("0"));
        QCOMPARE(StateOf(g), QStringLiteral("collapsed"));
        VerifyPanel(form, 42, 42, 42);
        QCOMPARE(qobject_cast<QLineEdit*>(g.sizes.last())->text(), QStringLiteral("1,25"));
        // The "9" typed while the field was disabled left no trace; the area still holds its "0".
        QCOMPARE(g.area->text(), QStringLiteral("0"));

        uitest::Type(g.count, QStringLiteral("1"));
        QCOMPARE(StateOf(g), QStringLiteral("by-size"));
        QCOMPARE(qobject_cast<QLineEdit*>(g.sizes.last())->text(), QStringLiteral("1,25"));
    }

    void allExpandedScrolls() {
        for (const char* name : {"gables", "windows", "doors"})
            uitest::Type(GroupNamed(form, QLatin1String(name)).count, QStringLiteral("1"));
        VerifyPanel(form, 125, 152, 152);
        // Written out independently of the helper's formula: 5 + (125 + 265 + 125 + 152 + 152 +
        // 37) + 5 = 866, which leaves 299 to scroll.
        QCOMPARE(form->ScrollBox1->verticalScrollBar()->maximum(), 866 - 567);
        // Going to the lowest control brings it into view.
        form->CheckBox_DoorS->setFocus(Qt::TabFocusReason);
        // The check box is unticked, so the area field is disabled and Tab passes over it to the
        // next control that takes focus.
        QTest::keyClick(form->CheckBox_DoorS, Qt::Key_Tab);
        QTRY_VERIFY(form->ScrollBox1->verticalScrollBar()->value() > 0);
    }

    // Each row gives the text and state right after typing and again once the field has lost
    // focus, because the range is applied only on leaving.
    void countText_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("inFront");  // then typed at the start of the text
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("expanded");
        QTest::addColumn<QString>("afterLeaving");
        QTest::addColumn<bool>("expandedAfterLeaving");
        QTest::newRow("digits") << "7"
                                << ""
                                << "7" << true << "7" << true;
        QTest::newRow("all deleted") << ""
                                     << ""
                                     << "0" << false << "0" << false;
        QTest::newRow("letter") << "x"
                                << ""
                                << "0" << false << "0" << false;
        // The comma in front makes ",15", which is no whole number, so the text becomes "0" and
        // the group closes.
        QTest::newRow("separator") << "15"
                                   << ","
                                   << "0" << false << "0" << false;
        // A minus on its own would be unreadable and replaced at once, so the digit goes in first.
        // "-2" can be read and is not zero, which keeps the group open until leaving raises it to
        // 0.
        QTest::newRow("minus") << "2"
                               << "-"
                               << "-2" << true << "0" << false;
        // 12345 is accepted while typing and cut to the upper limit of 9999 on leaving.
        QTest::newRow("too large") << "12345"
                                   << ""
                                   << "12345" << true << "9999" << true;
        // The blank does not stop the 5 from being read, and as 5 is within the range the text is
        // not rewritten on leaving either.
        QTest::newRow("leading blank") << "5"
                                       << " "
                                       << " 5" << true << " 5" << true;
        // 2147483647 is the largest signed 32-bit value and still readable; the 9 in front makes
        // 92147483647, which does not fit and is replaced by "0".
        QTest::newRow("beyond 32 bits") << "2147483647"
                                        << "9"
                                        << "0" << false << "0" << false;
    }

    // Every change of the text re-reads the count; an unreadable one is repaired to "0" at once.
    void countText() {
        QFETCH(QString, typed);
        QFETCH(QString, inFront);
        QFETCH(QString, shown);
        QFETCH(bool, expanded);
        QFETCH(QString, afterLeaving);
        QFETCH(bool, expandedAfterLeaving);
        const Group g = GroupNamed(form, QStringLiteral("windows"));
        // Starting from 4 opens the group, so the rows that expect "0" and a closed group show a
        // real change and not the start-up state.
        uitest::Type(g.count, QStringLiteral("4"));
        uitest::Type(g.count, typed);
        if (!inFront.isEmpty()) {
            // Home puts the cursor before the existing digits, so the extra character lands at the
            // start and not at the end.
            QTest::keyClick(g.count->lineEdit(), Qt::Key_Home);
            QTest::keyClicks(g.count->lineEdit(), inFront);
        }
        QCOMPARE(g.count->text(), shown);
        QCOMPARE(StateOf(g), QLatin1String(expanded ? "by-size" : "collapsed"));
        // Moving the focus to another field is what makes the count field apply its range.
        form->Edit_b->setFocus(Qt::TabFocusReason);
        QCOMPARE(g.count->text(), afterLeaving);
        QCOMPARE(StateOf(g), QLatin1String(expandedAfterLeaving ? "by-size" : "collapsed"));
    }

    void arrowKeysStep() {
        const Group g = GroupNamed(form, QStringLiteral("doors"));
        g.count->lineEdit()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(g.count->lineEdit(), Qt::Key_Up);
        QCOMPARE(g.count->text(), QStringLiteral("1"));
        QCOMPARE(StateOf(g), QStringLiteral("by-size"));
        QTest::keyClick(g.count->lineEdit(), Qt::Key_Down);
        // The first Down goes from 1 to 0; this second one must stop there and not reach -1.
        QTest::keyClick(g.count->lineEdit(), Qt::Key_Down);
        QCOMPARE(g.count->text(), QStringLiteral("0"));
        QCOMPARE(StateOf(g), QStringLiteral("collapsed"));
    }

    void buildingTotalArea() {
        // Ticking swaps the enabled fields: Edit_S opens and the three dimensions close, the
        // reverse of the start-up state.
        uitest::Tick(form->CheckBox_S, true);
        QVERIFY(form->Edit_S->isEnabled());
        QVERIFY(!form->Edit_b->isEnabled() && !form->Edit_a->isEnabled() && !form->Edit_h->isEnabled());
        form->CheckBox_S->setFocus(Qt::TabFocusReason);
        QTest::keyClick(form->CheckBox_S, Qt::Key_Space);  // the keyboard unticks it
        QVERIFY(!form->CheckBox_S->isChecked());
        QVERIFY(!form->Edit_S->isEnabled());
        QVERIFY(form->Edit_b->isEnabled() && form->Edit_a->isEnabled() && form->Edit_h->isEnabled());
    }

    void listChoice_data() {
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("item");
        // Field names and expected texts run in parallel, so both lists in a row need the same
        // order and length.
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QStringList>("texts");
        const QStringList block = {"Edit_BrickLong", "Edit_BrickWidth", "Edit_BrickHeight",
                                   "Edit_BrickWeight", "Edit_BrickPrice"};
        // The price ends as "0" although 55 was typed before the choice, so the list overwrites
        // that field too.
        QTest::newRow("block row 14")
            << "ComboBox_Brick" << 14 << block << QStringList{"600", "100", "300", "11.7", "0"};
        // The first four texts are the start-up values and 55 is the typed price, which shows that
        // none of the five fields was written.
        QTest::newRow("block own sizes")
            << "ComboBox_Brick" << 0 << block << QStringList{"600", "200", "300", "11.7", "55"};
        // The width stands first in both lists: 1.15 is the width and 1.90 the height.
        QTest::newRow("window item 3")
            << "ComboBox_Window" << 3 << QStringList{"Edit_WindowWidth", "Edit_WindowHeight"}
            << QStringList{"1.15", "1.90"};
        QTest::newRow("window item 6")
            << "ComboBox_Window" << 6 << QStringList{"Edit_WindowWidth", "Edit_WindowHeight"}
            << QStringList{"2.40", "2.10"};
        QTest::newRow("door item 2") << "ComboBox_Door" << 2
                                     << QStringList{"Edit_DoorWidth", "Edit_DoorHeight"}
                                     << QStringList{"0.7", "2"};
    }

    // A choice writes its texts over whatever was typed; "Свои размеры" writes nothing.
    void listChoice() {
        QFETCH(QString, list);
        QFETCH(int, item);
        QFETCH(QStringList, fields);
        QFETCH(QStringList, texts);
        // With a count of 0 the list and size fields of a group are disabled, so both groups are
        // opened before a choice is made.
        uitest::Type(form->CSpinEdit_WindowCount, QStringLiteral("1"));
        uitest::Type(form->CSpinEdit_DoorCount, QStringLiteral("1"));
        // 55 differs from the "0" the field starts with, so a written price can be told from an
        // untouched one.
        uitest::Type(form->Edit_BrickPrice, QStringLiteral("55"));
        uitest::Choose(form->findChild<QComboBox*>(list), item);
        QStringList shown;
        for (const QString& field : fields) shown << form->findChild<QLineEdit*>(field)->text();
        QCOMPARE(shown, texts);
    }

    void hintTexts() {
        const QString metres = QStringLiteral("\nЕдиницы измерения — метры.");
        // The texts are compared character by character, line breaks included, so a hint reworded
        // in the form has to be changed here in the same way.
        const QList<std::pair<QWidget*, QString>> hints = {
            {form->Edit_a, "Введите параметр ширина строения (по наружной стороне стены)." + metres},
            {form->Edit_b, "Введите параметр длина строения (по наружной стороне стены)." + metres},
            {form->Edit_h,
             "Введите параметр высота конструкции по углам.\nВ случае если высота стен разная, укажите "
             "среднюю высоту (сложите высоты стен и поделите на их количество)." +
                 metres},
            {form->ComboBox_SolutionThickness,
             "Выберите толщину раствора в кладке.\nЗависти от геометрии блока (на сколько он ровный) и вида "
             "кладки."},
            {form->ComboBox_Masonrymesh,
             "Кладочная сетка необходима для усиления несущей способности стены.\nНе обязательный "
             "параметр.\nПо "
             "умолчнанию расчитывается через каждые 5 рядов."},
            {form->CSpinEdit_FrontCount,
             "При желании учесть фронтоны введите их количестово, если фронтоны учитывать "
             "не надо, оставьте значение \"0\"."},
            {form->Edit_FrontWidth, "Введите параметр ширина фронтона." + metres},
            {form->Edit_FrontLong, "Введите параметр длина фронтона." + metres},
            {form->CSpinEdit_WindowCount,
             "При желании учесть окна введите их количестово, если окна учитывать не надо, оставьте значение "
             "\"0\"."},
            {form->ComboBox_Window,
             "Выберете размеры окон.\nЕсли необходимых размеров нет, введите свои значения ниже." + metres},
            {form->CSpinEdit_DoorCount,
             "При желании учесть дверные проемы введите их количестово, если дверные "
             "проемы учитывать не надо, оставьте значение \"0\"."},
            {form->ComboBox_Door,
             "Выберете размеры дверных проемов.\nЕсли необходимых размеров нет, введите свои значения ниже." +
                 metres},
            {form->CheckBox_FrontS, "Если у вас фронтоны в форме трапеции, то введите их общую площадь."},
            {form->CheckBox_WindowS, "Если у вас окна разных размеров, то введите их общую площадь."},
            {form->CheckBox_DoorS, "Если у вас двери разных размеров, то введите их общую площадь."},
        };
        for (const auto& [control, hint] : hints) QCOMPARE(control->toolTip(), hint);
        // Checks that the dash was read as the single character U+2014. If both sides had been
        // garbled alike by a wrong source encoding, the comparisons above would still pass.
        QVERIFY(metres.contains(QChar(0x2014)));
    }

    // A hint shows once the mouse has rested 250 ms and stays 5 s; a count field's editor shows the
    // field's hint. The times are checked as set: a loaded machine shows and hides hints late, so the
    // clock only bounds them generously.
    void hintTiming() {
        QCOMPARE(platform::Application->HintPause, 250);
        QCOMPARE(platform::Application->HintHidePause, 5000);
        // Qt asks the widget's style for the wake-up delay, so this shows that the pause reaches
        // the place where it takes effect.
        QCOMPARE(form->Edit_a->style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay, nullptr, form->Edit_a),
                 250);

        QTest::mouseMove(form->Edit_a, QPoint(10, 10));
        QTRY_VERIFY_WITH_TIMEOUT(QToolTip::isVisible(), 10000);
        QCOMPARE(QToolTip::text(), form->Edit_a->toolTip());
        QToolTip::hideText();

        // The line edit is a child widget and lies over the count field, so the mouse rests on it
        // and not on the field that carries the hint.
        QWidget* editor = form->CSpinEdit_FrontCount->lineEdit();
        // Sending the help event directly skips the wait for the mouse to rest. It needs the
        // position both within the editor and on the screen.
        QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), editor->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(editor, &help);
        QVERIFY(QToolTip::isVisible());
        // The text, more than the visibility, tells this hint from the one shown for Edit_a just
        // before.
        QCOMPARE(QToolTip::text(), form->CSpinEdit_FrontCount->toolTip());
        // Qt's own time, 10 s and more, would outlast this.
        QTRY_VERIFY_WITH_TIMEOUT(!QToolTip::isVisible(), 9000);
    }
};

// Classes with Q_OBJECT declared in a .cpp file need their generated .moc included in that same
// file, or the program does not link.
BLOCKCALC_UI_TEST_MAIN(FormCalcPanelTest)
#include "formcalc_panel_test.moc"
