// The window's two outward actions as the user reaches them: "Печать" with no printer, and clicks on
// the link label.
#include <QDesktopServices>
#include <QPushButton>
#include <QUrl>

#include "platform/qt/label.h"
#include "tests/ui/formfixture.h"

namespace {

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
        form->ButtonCalc->click();
        const QString report = form->RichEdit->toPlainText();
        QVERIFY(!report.isEmpty());

        QTest::mouseClick(form->ButtonPrint, Qt::LeftButton);
        const QList<uitest::SeenBox> seen = boxes.Take();
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen[0].text, QStringLiteral("There is no default printer currently selected."));
        const QString title = QString::fromStdString(platform::Application->Title());
        QVERIFY(!title.isEmpty());
        QCOMPARE(seen[0].title, title);
        QCOMPARE(seen[0].icon, QMessageBox::Critical);
        QVERIFY(seen[0].okButton);
        QCOMPARE(form->RichEdit->toPlainText(), report);
        QVERIFY(form->isVisible());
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
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &recorder, "open");
        platform::TLabel* label = form->LabelSite;
        const QPoint inside = label->rect().center();
        const QPoint outside(label->width() + 20, label->height() / 2);
        QTest::mousePress(label, button, {}, inside);
        QTest::mouseRelease(label, button, {}, releasedInside ? inside : outside);
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        QCOMPARE(recorder.urls.size(), opened);
        if (opened)
            QCOMPARE(recorder.urls[0].toEncoded(),
                     "http://" BLOCKCALC_SITE_HOST
                     "?utm_source=calc&utm_medium=win&utm_campaign=vormika&utm_term=1.0.0.1");
    }
};

BLOCKCALC_UI_TEST_MAIN(FormCalcOutwardTest)
#include "formcalc_outward_test.moc"
