// The user's printout: the worked example calculated in the window and printed with its "Печать"
// button on the default printer, a CUPS queue that keeps each job as a PDF
// (scripts/test.d/50-print.sh).
#include <QPushButton>

#include "tests/app/printout.h"
#include "tests/ui/formfixture.h"

using namespace printtest;

class FormCalcPrintTest : public uitest::FormTest {
    Q_OBJECT

  private slots:
    void workedExamplePrintedByButton() {
        QVERIFY2(!OutDir().isEmpty(), "PRINT_OUTDIR is not set: run scripts/test.d/50-print.sh");
        uitest::TypeWorkedExample(form);
        QTest::mouseClick(form->ButtonCalc, Qt::LeftButton);
        const QStringList report = uitest::ReportLines(form);
        QCOMPARE(report.size(), 39);

        const QStringList before = JobFiles();
        QTest::mouseClick(form->ButtonPrint, Qt::LeftButton);
        const QList<Job> jobs = WaitForNewJobs(before, 1);
        QCOMPARE(jobs.size(), 1);
        QCOMPARE(jobs[0].title, QStringLiteral("Расчет"));
        QCOMPARE(uitest::ReportLines(form), report);

        // Every report line once, in order; the blank ones leave no text.
        QStringList expected;
        for (const QString& line : report)
            if (!line.trimmed().isEmpty()) expected << line.trimmed();
        QStringList printed;
        for (const QStringList& page : PageTexts(jobs[0].path)) printed << page;
        QCOMPARE(printed, expected);

        // 16 screen pixels are 12 pt: word boxes about one em tall, lines at least one em apart, as on
        // the screen at 96 dpi.
        const QList<PdfWord> words = PdfWords(jobs[0].path);
        QVERIFY(!words.isEmpty());
        for (const PdfWord& w : words)
            QVERIFY2(w.Height() > 11 && w.Height() < 13,
                     qPrintable(QStringLiteral("%1: %2 pt").arg(w.text).arg(w.Height())));
        const QList<double> tops = LineTops(words, 0);
        QVERIFY(tops.size() > 10);
        for (int i = 1; i < tops.size(); ++i) QVERIFY(tops[i] - tops[i - 1] > 11.9);
        qInfo("word height %.2f pt, first lines %.2f pt apart", words[0].Height(), tops[1] - tops[0]);
    }
};

BLOCKCALC_UI_TEST_MAIN(FormCalcPrintTest)
#include "formcalc_print_test.moc"
