// Printing the report on a real spooler: the job's name, its pages and its text as the printer got them;
// and the text's size on paper at several printer resolutions. The jobs need a CUPS queue that saves
// each job as PRINT_OUTDIR/job_<id>-<title>.pdf (scripts/test.d/50-print.sh).
#include <QApplication>
#include <QFileInfo>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>

#include "app/outward.h"
#include "platform/controls.h"
#include "platform/exception.h"
#include "platform/qt/fonts.h"
#include "platform/qt/printer.h"
#include "tests/app/printout.h"

using namespace printtest;

class PrintTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        if (!OutDir().isEmpty()) QVERIFY2(QFileInfo(OutDir()).isDir(), qPrintable(OutDir()));
    }

    // Far more lines than a page holds, blank ones among them as in a report, with part of the text
    // selected: every line once, in order, on several pages, and nothing else (no page numbers, no
    // header). A blank line lost or doubled, at a page break too, moves the lines after it.
    void longReportEveryLineOnce() {
        QVERIFY2(!OutDir().isEmpty(), "PRINT_OUTDIR is not set: run scripts/test.d/50-print.sh");
        platform::TRichEdit report(nullptr);
        report.setReadOnly(true);
        // Three lines of text, then blank and text lines by turns: with pages of any height, some
        // page break falls next to a blank line.
        QStringList lines;
        for (int i = 0; i < 240; ++i)
            lines << (i >= 3 && i % 2 == 1 ? QString()
                                           : QStringLiteral("Строка %1: объем кладки %2 м3")
                                                 .arg(i + 1, 3, 10, QChar('0'))
                                                 .arg(i * 0.25));
        for (const QString& line : lines) report.append(line);
        QTextCursor cursor(report.document());
        cursor.setPosition(40);
        cursor.setPosition(90, QTextCursor::KeepAnchor);
        report.setTextCursor(cursor);

        const QStringList before = JobFiles();
        app::PrintReport(&report);
        const QList<Job> jobs = WaitForNewJobs(before, 1);
        QCOMPARE(jobs.size(), 1);
        QCOMPARE(jobs[0].title, QStringLiteral("Расчет"));

        const QList<QStringList> pages = PageTexts(jobs[0].path);
        QVERIFY2(pages.size() > 2, "the report should need several pages");
        QCOMPARE(PageCount(jobs[0].path), pages.size());
        QStringList printed;
        for (const QStringList& page : pages) {
            QVERIFY(!page.isEmpty());
            printed << page;
        }
        QStringList textLines = lines;
        textLines.removeAll(QString());
        QCOMPARE(printed, textLines);

        // Line i of the report belongs on page i / n, row i % n, with n the rows of a page.
        const QList<PrintedLine> placed = PrintedLines(jobs[0].path);
        QCOMPARE(placed.size(), textLines.size());
        int rows = 0;
        for (const PrintedLine& p : placed)
            if (p.page == 1) {
                rows = int(lines.indexOf(p.text)) - p.row;
                break;
            }
        QVERIFY2(rows > 0, "no line found on the second page");
        for (const PrintedLine& p : placed) {
            const int i = int(lines.indexOf(p.text));
            QVERIFY2(i >= 0, qPrintable(p.text));
            QVERIFY2(
                p.page == i / rows && p.row == i % rows,
                qPrintable(QStringLiteral("%1 on page %2 row %3, expected page %4 row %5 (%6 rows a page)")
                               .arg(p.text)
                               .arg(p.page + 1)
                               .arg(p.row)
                               .arg(i / rows + 1)
                               .arg(i % rows)
                               .arg(rows)));
        }
        QCOMPARE(report.textCursor().selectionStart(), 40);  // the view is left as it was
    }

    void emptyReportBlankPage() {
        QVERIFY2(!OutDir().isEmpty(), "PRINT_OUTDIR is not set: run scripts/test.d/50-print.sh");
        platform::TRichEdit report(nullptr);
        const QStringList before = JobFiles();
        app::PrintReport(&report);
        const QList<Job> jobs = WaitForNewJobs(before, 1);
        QCOMPARE(jobs.size(), 1);
        QCOMPARE(jobs[0].title, QStringLiteral("Расчет"));
        QCOMPARE(PageCount(jobs[0].path), 1);
        QVERIFY(Run("pdftotext", {"-enc", "UTF-8", jobs[0].path, "-"}).trimmed().isEmpty());
    }

    void twoPrintsTwoJobs() {
        QVERIFY2(!OutDir().isEmpty(), "PRINT_OUTDIR is not set: run scripts/test.d/50-print.sh");
        platform::TRichEdit report(nullptr);
        report.append(QStringLiteral("Количество блоков: 1234 шт"));
        const QStringList before = JobFiles();
        app::PrintReport(&report);
        app::PrintReport(&report);
        const QList<Job> jobs = WaitForNewJobs(before, 2);
        QCOMPARE(jobs.size(), 2);
        QVERIFY(jobs[0].id != jobs[1].id);
        for (const Job& job : jobs) {
            QCOMPARE(job.title, QStringLiteral("Расчет"));
            QCOMPARE(PageTexts(job.path), QList<QStringList>{{QStringLiteral("Количество блоков: 1234 шт")}});
        }
    }

    // The report's font is 16 screen pixels, 12 pt; on paper it stays 12 pt whatever the printer's
    // resolution, so the printed words are as tall, and the lines as far apart, at every one.
    // The 16 pixels either as the control's font, as the window sets it, or in the text's own format.
    void sizeOnPaperAtAnyResolution_data() {
        QTest::addColumn<int>("dpi");
        QTest::addColumn<bool>("inTextFormat");
        for (int dpi : {72, 300, 600, 1200})
            for (bool inTextFormat : {false, true})
                QTest::addRow("%d dpi, %s", dpi, inTextFormat ? "text format" : "control font")
                    << dpi << inTextFormat;
    }

    void sizeOnPaperAtAnyResolution() {
        QFETCH(int, dpi);
        QFETCH(bool, inTextFormat);
        QTextEdit report;
        QFont font(platform::FontFamily(QStringLiteral("Tahoma")));
        font.setPixelSize(16);
        QTextCharFormat format;
        if (inTextFormat) {
            format.setFontFamilies({font.family()});
            format.setProperty(QTextFormat::FontPixelSize, 16);
        } else {
            report.setFont(font);
        }
        QTextCursor cursor(report.document());
        for (int i = 1; i <= 5; ++i) {
            if (i > 1) cursor.insertBlock();
            cursor.insertText(QStringLiteral("Количество блоков: %1 шт").arg(i * 111), format);
        }

        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
        {
            QPdfWriter writer(pdf);
            writer.setResolution(dpi);
            writer.setPageSize(QPageSize(QPageSize::A4));
            writer.setPageMargins(QMarginsF());
            QVERIFY(platform::PaintPages(*report.document(), writer));
        }
        const QList<PdfWord> words = PdfWords(pdf);
        QCOMPARE(words.size(), 5 * 4);
        // A 12 pt type's word boxes are about one em tall; its lines lie at least one em apart.
        for (const PdfWord& w : words)
            QVERIFY2(w.Height() > 11 && w.Height() < 13,
                     qPrintable(QStringLiteral("%1: %2 pt").arg(w.text).arg(w.Height())));
        const QList<double> tops = LineTops(words, 0);
        QCOMPARE(tops.size(), 5);
        const double pitch = (tops.last() - tops.first()) / 4;
        QVERIFY2(pitch > 11.9 && pitch < 15, qPrintable(QString::number(pitch)));
        for (int i = 1; i < tops.size(); ++i) QVERIFY(qAbs(tops[i] - tops[i - 1] - pitch) < 0.05);
    }

    // Run with no spooler answering: the error, and no job left anywhere.
    void noDefaultPrinter() {
        platform::TRichEdit report(nullptr);
        report.append(QStringLiteral("Количество блоков: 1234 шт"));
        try {
            app::PrintReport(&report);
            QFAIL("printing without a default printer succeeded");
        } catch (const platform::Exception& e) {
            QCOMPARE(QString::fromStdString(e.Message),
                     QStringLiteral("There is no default printer currently selected"));
        }
    }
};

QTEST_MAIN(PrintTest)
#include "outward_print_test.moc"
