// The window's two outward actions as the user reaches them: "Печать" with no printer, the two
// buttons under Enter with and without a modifier, and clicks on the link label.
#include <QDesktopServices>
#include <QPushButton>
#include <QUrl>

#include "platform/qt/label.h"
#include "tests/ui/formfixture.h"

namespace {

// setUrlHandler finds its target by method name through Qt's meta-object, so this has to be a
// QObject with Q_OBJECT and a slot taking one QUrl.
class UrlRecorder : public QObject {
    Q_OBJECT

  public slots:
    void open(const QUrl& url) { urls << url; }

  public:
    QList<QUrl> urls;
};

}  // namespace

class FormCalcOutwardTest : public uitest::FormTest {
    Q_OBJECT

  private slots:
    // The test runs with no print scheduler reachable (CUPS_SERVER points nowhere).
    void printWithoutPrinterShowsErrorBox() {
        // The report is made first and must not be empty; otherwise the comparison at the end
        // could not show that a failed print leaves the text alone.
        form->ButtonCalc->click();
        const QString report = form->RichEdit->toPlainText();
        QVERIFY(!report.isEmpty());

        QTest::mouseClick(form->ButtonPrint, Qt::LeftButton);
        const QList<uitest::SeenBox> seen = boxes.Take();
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen[0].text, QStringLiteral("There is no default printer currently selected."));
        const QString title = QString::fromStdString(platform::Application->Title());
        // With both titles empty the next comparison would pass without proving anything.
        QVERIFY(!title.isEmpty());
        QCOMPARE(seen[0].title, title);
        QCOMPARE(seen[0].icon, QMessageBox::Critical);
        QVERIFY(seen[0].okButton);
        QCOMPARE(form->RichEdit->toPlainText(), report);
        QVERIFY(form->isVisible());
    }

    void modifiedEnterOnFocusedButton_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("held");
        // The names are the buttons' object names, looked up with findChild later. Two buttons
        // with four key combinations give eight rows.
        for (const char* button : {"ButtonCalc", "ButtonPrint"}) {
            QTest::addRow("%s Ctrl+Enter", button) << button << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::ControlModifier);
            QTest::addRow("%s Shift+Enter", button) << button << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::ShiftModifier);
            QTest::addRow("%s Alt+Enter", button) << button << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::AltModifier);
            // Qt reports the keypad key as Key_Enter together with KeypadModifier, so that flag
            // belongs to the key and is not a held modifier.
            QTest::addRow("%s Ctrl+keypad Enter", button)
                << button << int(Qt::Key_Enter) << (Qt::ControlModifier | Qt::KeypadModifier);
        }
    }

    // Only a plain Enter presses the focused button: with a modifier "Расчитать" writes no report for
    // the new length and "Печать" starts no print job (here its "no printer" box).
    void modifiedEnterOnFocusedButton() {
        QFETCH(QString, button);
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, held);
        form->ButtonCalc->click();
        const QString report = form->RichEdit->toPlainText();
        // The length changes after the report was written, so a press of ButtonCalc would show up
        // as a different text.
        uitest::Type(form->Edit_b, QStringLiteral("12"));
        auto* pushButton = form->findChild<QPushButton*>(button);
        QVERIFY(pushButton);
        pushButton->setFocus(Qt::TabFocusReason);

        // This comes before the plain Enter because that one replaces the report or brings up the
        // box, and either would spoil the checks for "nothing happened".
        QTest::keyClick(pushButton, Qt::Key(key), held);
        QCOMPARE(form->RichEdit->toPlainText(), report);
        QVERIFY(boxes.Take().isEmpty());

        // The same focus with a plain Enter: the button is pressed.
        QTest::keyClick(pushButton, Qt::Key(key), held & Qt::KeypadModifier);
        // The mask in the call above drops Ctrl, Shift and Alt but keeps the keypad flag:
        // Ctrl+Keypad becomes Keypad, Shift becomes none. The pointer comparison then picks the
        // effect to expect, a new report or one message box.
        if (pushButton == form->ButtonCalc) {
            QVERIFY(form->RichEdit->toPlainText() != report);
            QVERIFY(boxes.Take().isEmpty());
        } else {
            const QList<uitest::SeenBox> seen = boxes.Take();
            QCOMPARE(seen.size(), 1);
            QCOMPARE(seen[0].text, QStringLiteral("There is no default printer currently selected."));
        }
    }

    void linkLabelClicks_data() {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<bool>("releasedInside");
        QTest::addColumn<int>("opened");
        QTest::newRow("left click") << Qt::LeftButton << true << 1;
        QTest::newRow("left press released outside") << Qt::LeftButton << false << 0;
        QTest::newRow("right click") << Qt::RightButton << true << 0;
    }

    void linkLabelClicks() {
        QFETCH(Qt::MouseButton, button);
        QFETCH(bool, releasedInside);
        QFETCH(int, opened);
        UrlRecorder recorder;
        // Only "http" links are diverted to the recorder, so the test sees the address and no
        // browser starts. The handler has to be in place before the press.
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &recorder, "open");
        platform::TLabel* label = form->LabelSite;
        const QPoint inside = label->rect().center();
        // The point lies 20 pixels past the right edge at mid-height. The release is still sent to
        // the label, as it is when a pressed widget holds the mouse.
        const QPoint outside(label->width() + 20, label->height() / 2);
        QTest::mousePress(label, button, {}, inside);
        QTest::mouseRelease(label, button, {}, releasedInside ? inside : outside);
        // QCOMPARE leaves the function on failure, so the handler is removed before the first
        // check and not after it.
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        QCOMPARE(recorder.urls.size(), opened);
        // The size check above has passed, so urls[0] exists when opened is 1; in the other rows
        // the list is empty and must not be indexed.
        if (opened)
            QCOMPARE(recorder.urls[0].toEncoded(),
                     "http://" BLOCKCALC_SITE_HOST
                     "?utm_source=calc&utm_medium=win&utm_campaign=vormika&utm_term=1.0.0.1");
    }
};

BLOCKCALC_UI_TEST_MAIN(FormCalcOutwardTest)
#include "formcalc_outward_test.moc"
