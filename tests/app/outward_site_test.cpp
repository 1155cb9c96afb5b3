// The site link: the address it builds and what reaches the desktop's handler for web addresses.
// Built twice, with and without the version resource; EXPECTED_VERSION is what each should report.
#include <QApplication>
#include <QDesktopServices>
#include <QTest>
#include <QUrl>

#include "app/outward.h"

namespace {

const QString kQuery = QStringLiteral("?utm_source=calc&utm_medium=win&utm_campaign=vormika&utm_term=");

class Recorder : public QObject {
    Q_OBJECT
  public slots:
    void open(const QUrl& url) { urls << url; }

  public:
    QList<QUrl> urls;
};

}  // namespace

class SiteTest : public QObject {
    Q_OBJECT

  private slots:
    void siteAddress_data() {
        QTest::addColumn<QByteArray>("host");
        QTest::addColumn<QByteArray>("version");
        QTest::addColumn<QString>("address");
        QTest::newRow("built") << QByteArray("blockcalc.example.org") << QByteArray("1.0.0.1")
                               << "http://blockcalc.example.org" + kQuery + "1.0.0.1";
        QTest::newRow("no version") << QByteArray("h.example") << QByteArray() << "http://h.example" + kQuery;
        // Appended as it stands, no encoding; 8-bit texts are read in code page 1251.
        QTest::newRow("odd version") << QByteArray("h.example") << QByteArray("1 0&x=\xC1")
                                     << "http://h.example" + kQuery + QStringLiteral("1 0&x=Б");
    }

    void siteAddress() {
        QFETCH(QByteArray, host);
        QFETCH(QByteArray, version);
        QFETCH(QString, address);
        QCOMPARE(QString::fromStdString(app::SiteAddress(host.toStdString(), version.toStdString())), address);
    }

    // The label's click hands exactly this address to the desktop, version read from this executable.
    void openSiteHandsAddressToDesktop() {
        Recorder recorder;
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &recorder, "open");
        app::OpenSite();
        app::OpenSite();
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        const QByteArray expected =
            "http://" BLOCKCALC_SITE_HOST
            "?utm_source=calc&utm_medium=win&utm_campaign=vormika&utm_term=" EXPECTED_VERSION;
        QCOMPARE(recorder.urls.size(), 2);
        QCOMPARE(recorder.urls[0].toEncoded(), expected);
        QCOMPARE(recorder.urls[1].toEncoded(), expected);
        QCOMPARE(QString::fromStdString(app::SiteHost()), QStringLiteral(BLOCKCALC_SITE_HOST));
    }

    // Nothing takes web addresses here (no handler, and the offscreen platform has no desktop): the
    // click still returns and the program shows nothing of its own.
    void openSiteWithoutHandlerShowsNothing() {
        app::OpenSite();
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    // Through the real desktop: Qt's services start xdg-open, which starts the browser that
    // scripts/test.d/55-site.sh set up to record what it is given (SITE_RECORD).
    void openSiteThroughDesktop() {
        const QString record = qEnvironmentVariable("SITE_RECORD");
        if (record.isEmpty()) QSKIP("needs SITE_RECORD and a stand-in browser");
        app::OpenSite();
        QFile file(record);
        QTRY_VERIFY_WITH_TIMEOUT(file.exists() && file.size() > 0, 30000);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray expected =
            "http://" BLOCKCALC_SITE_HOST
            "?utm_source=calc&utm_medium=win&utm_campaign=vormika&utm_term=" EXPECTED_VERSION;
        QCOMPARE(file.readAll().trimmed(), expected);
    }
};

QTEST_MAIN(SiteTest)
#include "outward_site_test.moc"
