// The count field: what typing, the arrows, Enter and leaving the field do to its text, and how
// often its change signal fires (with a handler that reads the count, as the window's handlers do).
#include "platform/qt/cspinedit.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

using platform::TCSpinEdit;

namespace {

// A window holding the field and a plain edit to move the focus to. Every Change is logged as
// "[text seen]=count read", nested runs prefixed by ">" for each level.
struct Host {
    QWidget window;
    TCSpinEdit* spin = new TCSpinEdit(&window);
    QLineEdit* next = new QLineEdit(&window);
    QStringList log;
    int depth = 0;

    Host() {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(spin);
        layout->addWidget(next);
        QObject::connect(spin, &TCSpinEdit::Change, [this] {
            const qsizetype entry = log.size();
            log << QString(depth, '>') + '[' + spin->text() + ']';
            ++depth;
            const int count = spin->Value();
            --depth;
            log[entry] += '=' + QString::number(count);
        });
    }

    bool show() {
        window.show();
        window.activateWindow();
        return QTest::qWaitForWindowActive(&window);
    }

    // Steps: "type:X" types X key by key, "paste:X" inserts X at once, "key:Up|Down|Home|End|Backspace"
    // (after "Ctrl+", "Shift+" or "Alt+" with those held),
    // "click:up|down" clicks an arrow button, "selectall", "leave" tabs to the next field, "away"
    // activates another window and comes back.
    void run(const QStringList& steps) {
        QLineEdit* edit = spin->lineEdit();
        for (const QString& step : steps) {
            const QString arg = step.section(':', 1);
            if (step.startsWith("type:")) {
                QTest::keyClicks(edit, arg);
            } else if (step.startsWith("paste:")) {
                edit->insert(arg);
            } else if (step.startsWith("key:")) {
                static const QHash<QString, Qt::Key> keys{{"Up", Qt::Key_Up},
                                                          {"Down", Qt::Key_Down},
                                                          {"Home", Qt::Key_Home},
                                                          {"End", Qt::Key_End},
                                                          {"Backspace", Qt::Key_Backspace}};
                static const QHash<QString, Qt::KeyboardModifier> held{
                    {"Ctrl", Qt::ControlModifier}, {"Shift", Qt::ShiftModifier}, {"Alt", Qt::AltModifier}};
                QStringList parts = arg.split('+');
                const QString key = parts.takeLast();
                Qt::KeyboardModifiers modifiers;
                for (const QString& part : parts) {
                    QVERIFY2(held.contains(part), qPrintable(step));
                    modifiers |= held.value(part);
                }
                QVERIFY2(keys.contains(key), qPrintable(step));
                QTest::keyClick(edit, keys.value(key), modifiers);
            } else if (step.startsWith("click:")) {
                QTest::mouseClick(arg == "up" ? spin->upButton() : spin->downButton(), Qt::LeftButton);
            } else if (step == "selectall") {
                edit->selectAll();
            } else if (step == "leave") {
                QTest::keyClick(edit, Qt::Key_Tab);
                QVERIFY(next->hasFocus());
            } else if (step == "away") {
                QWidget other;
                other.show();
                other.activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(&other));
                other.close();
                window.activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(&window));
            } else {
                QFAIL(qPrintable("unknown step " + step));
            }
        }
    }
};

}  // namespace

class CSpinEditTest : public QObject {
    Q_OBJECT

  private slots:
    void defaults() {
        TCSpinEdit spin;
        QCOMPARE(spin.MinValue(), 0);
        QCOMPARE(spin.MaxValue(), 9999);
        QCOMPARE(spin.Increment(), 1);
        QCOMPARE(spin.text(), QString("0"));
        QCOMPARE(spin.sizeHint(), QSize(102, 22));
        QCOMPARE(spin.focusProxy(), spin.lineEdit());
    }

    void changes_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("log");
        QTest::addColumn<QString>("final");

        // Typing: reading never clamps, leaving the field does.
        QTest::newRow("digits") << "0" << QStringList{"selectall", "type:12", "leave"}
                                << QStringList{"[1]=1", "[12]=12"} << "12";
        QTest::newRow("12345 kept until leaving")
            << "0" << QStringList{"selectall", "type:12345", "leave"}
            << QStringList{"[1]=1", "[12]=12", "[123]=123", "[1234]=1234", "[12345]=12345", "[9999]=9999"}
            << "9999";
        QTest::newRow("minus typed in front")
            << "2" << QStringList{"key:Home", "type:-", "leave"} << QStringList{"[-2]=-2", "[0]=0"} << "0";
        // Unreadable texts are repaired by the reading handler, which sees the nested Change.
        QTest::newRow("all digits deleted")
            << "7" << QStringList{"key:End", "key:Backspace"} << QStringList{"[]=0", ">[0]=0"} << "0";
        // A repaired text, like any text the field writes itself, leaves the caret at its start.
        QTest::newRow("typing after the repair")
            << "7" << QStringList{"key:End", "key:Backspace", "type:3"}
            << QStringList{"[]=0", ">[0]=0", "[30]=30"} << "30";
        QTest::newRow("typing after a step") << "4" << QStringList{"key:Up", "type:1"}
                                             << QStringList{"[5]=5", "[15]=15"} << "15";
        QTest::newRow("lone minus") << "5" << QStringList{"selectall", "type:-"}
                                    << QStringList{"[-]=0", ">[0]=0"} << "0";
        QTest::newRow("separator typed")
            << "1" << QStringList{"key:End", "type:,5"} << QStringList{"[1,]=0", ">[0]=0", "[50]=50"} << "50";

        // Pasted texts: one Change each; inside the range the text stays as typed on leaving.
        struct Paste {
            const char* text;
            QStringList log;
            const char* final;
        };
        const Paste pastes[] = {
            {"  42", {"[  42]=42"}, "  42"},
            {"+7", {"[+7]=7"}, "+7"},
            {"007", {"[007]=7"}, "007"},
            {"2147483647", {"[2147483647]=2147483647", "[9999]=9999"}, "9999"},
            {"-2147483648", {"[-2147483648]=-2147483648", "[0]=0"}, "0"},
            {"2147483648", {"[2147483648]=0", ">[0]=0"}, "0"},
            {"-2147483649", {"[-2147483649]=0", ">[0]=0"}, "0"},
            {"12 ", {"[12 ]=0", ">[0]=0"}, "0"},
            {"1.5", {"[1.5]=0", ">[0]=0"}, "0"},
            {"1e3", {"[1e3]=0", ">[0]=0"}, "0"},
            {"0x10", {"[0x10]=0", ">[0]=0"}, "0"},
            {"+", {"[+]=0", ">[0]=0"}, "0"},
            {"\u00a05", {"[\u00a05]=0", ">[0]=0"}, "0"},  // only plain blanks may lead
            {"\u0663", {"[\u0663]=0", ">[0]=0"}, "0"},    // a digit, but not a decimal ASCII one
        };
        for (const Paste& p : pastes)
            QTest::addRow("paste '%s'", p.text)
                << "0" << QStringList{"selectall", "paste:" + QString::fromUtf8(p.text), "leave"} << p.log
                << p.final;

        // Arrows and keys step from the count read and clamp; a step that changes nothing fires nothing.
        QTest::newRow("Up") << "5" << QStringList{"key:Up", "key:Up"} << QStringList{"[6]=6", "[7]=7"} << "7";
        QTest::newRow("Down") << "5" << QStringList{"key:Down"} << QStringList{"[4]=4"} << "4";
        // Ctrl and Shift step as the bare keys do; Alt leaves the keys to the window.
        QTest::newRow("Ctrl+Up") << "5" << QStringList{"key:Ctrl+Up"} << QStringList{"[6]=6"} << "6";
        QTest::newRow("Shift+Down") << "5" << QStringList{"key:Shift+Down"} << QStringList{"[4]=4"} << "4";
        QTest::newRow("Ctrl+Shift+Up from 12345")
            << "12345" << QStringList{"key:Ctrl+Shift+Up"} << QStringList{"[9999]=9999"} << "9999";
        QTest::newRow("Alt+Up") << "5" << QStringList{"key:Alt+Up"} << QStringList{} << "5";
        QTest::newRow("Up at 9999") << "9999" << QStringList{"key:Up"} << QStringList{} << "9999";
        QTest::newRow("Down at 0") << "0" << QStringList{"key:Down"} << QStringList{} << "0";
        QTest::newRow("Down from 12345")
            << "12345" << QStringList{"key:Down"} << QStringList{"[9999]=9999"} << "9999";
        QTest::newRow("Up from -2") << "-2" << QStringList{"key:Up"} << QStringList{"[0]=0"} << "0";
        QTest::newRow("Up from max int")
            << "2147483647" << QStringList{"key:Up"} << QStringList{"[9999]=9999"} << "9999";
        QTest::newRow("Down from min int")
            << "-2147483648" << QStringList{"key:Down"} << QStringList{"[0]=0"} << "0";
        QTest::newRow("Up from text")
            << "abc" << QStringList{"key:Up"} << QStringList{"[0]=0", "[1]=1"} << "1";
        QTest::newRow("padded Up") << " 07" << QStringList{"key:Up"} << QStringList{"[8]=8"} << "8";
        QTest::newRow("arrow buttons") << "3" << QStringList{"click:up", "click:up", "click:down"}
                                       << QStringList{"[4]=4", "[5]=5", "[4]=4"} << "4";
        QTest::newRow("another window is not leaving")
            << "12345" << QStringList{"away"} << QStringList{} << "12345";
        QTest::newRow("leaving inside range") << "17" << QStringList{"leave"} << QStringList{} << "17";
    }

    void changes() {
        QFETCH(QString, start);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, log);
        QFETCH(QString, final);

        Host host;
        {
            const QSignalBlocker quiet(host.spin);  // the start text may be one the handler would repair
            host.spin->setText(start);
        }
        QVERIFY(host.show());
        host.spin->setFocus(Qt::TabFocusReason);
        QVERIFY(host.spin->lineEdit()->hasFocus());
        host.log.clear();

        host.run(steps);
        QCOMPARE(host.log, log);
        QCOMPARE(host.spin->text(), final);
    }

    void settings() {
        Host host;
        host.spin->SetMinValue(10);
        host.spin->SetMaxValue(20);
        host.spin->SetIncrement(4);
        QVERIFY(host.show());
        host.spin->setFocus();

        host.run({"key:Up", "key:Up", "key:Up", "key:Up"});  // 0 -> 4 clamps to 10, then 14, 18, 20
        QCOMPARE(host.log, (QStringList{"[10]=10", "[14]=14", "[18]=18", "[20]=20"}));
        host.log.clear();
        host.run({"selectall", "type:x", "leave"});  // repaired to 0 by the read, then raised to the minimum
        QCOMPARE(host.log, (QStringList{"[x]=0", ">[0]=0", "[10]=10"}));
        QCOMPARE(host.spin->text(), QString("10"));
    }

    // Enter stays in the field: neither a default button nor a window shortcut sees it.
    void enterIsTaken() {
        QDialog dialog;
        auto* spin = new TCSpinEdit(&dialog);
        auto* plain = new QLineEdit(&dialog);
        auto* button = new QPushButton("OK", &dialog);
        auto* layout = new QVBoxLayout(&dialog);
        layout->addWidget(spin);
        layout->addWidget(plain);
        layout->addWidget(button);
        button->setDefault(true);
        QSignalSpy clicks(button, &QPushButton::clicked);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));

        plain->setFocus();
        QTest::keyClick(plain, Qt::Key_Return);  // the fixture can tell: a plain edit lets Enter through
        QCOMPARE(clicks.count(), 1);

        spin->setFocus();
        QTest::keyClick(spin->lineEdit(), Qt::Key_Return);
        QTest::keyClick(spin->lineEdit(), Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(clicks.count(), 1);

        QWidget window;
        auto* field = new TCSpinEdit(&window);
        QShortcut shortcut(QKeySequence(Qt::Key_Return), &window);
        QSignalSpy activations(&shortcut, &QShortcut::activated);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        field->setFocus();
        QTest::keyClick(field->lineEdit(), Qt::Key_Return);
        QCOMPARE(activations.count(), 0);
    }

    // A label pointing at the field moves the focus into its editor and names it for screen readers.
    void buddyAndAccessibleName() {
        QWidget window;
        auto* label = new QLabel("&Количество окон", &window);
        auto* spin = new TCSpinEdit(&window);
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(label);
        layout->addWidget(spin);
        label->setBuddy(spin);
        spin->setToolTip("hint");
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));

        QCOMPARE(spin->lineEdit()->accessibleName(), QString("Количество окон"));
        QCOMPARE(spin->lineEdit()->accessibleDescription(), QString("hint"));
        QTest::keyClick(&window, Qt::Key_K, Qt::AltModifier);
        QVERIFY(spin->lineEdit()->hasFocus());
    }

    // The name is the caption as shown: a single "&" marks the shortcut, "&&" shows one "&".
    void accessibleNameOfDoubledAmpersand() {
        QWidget window;
        auto* label = new QLabel("Окна && &двери", &window);
        auto* spin = new TCSpinEdit(&window);
        label->setBuddy(spin);
        window.show();
        QCOMPARE(spin->lineEdit()->accessibleName(), QString("Окна & двери"));
    }
};

QTEST_MAIN(CSpinEditTest)
#include "cspinedit_test.moc"
