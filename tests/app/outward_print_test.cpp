// Printing the report on a real spooler: the job's name, its pages and its text as the printer got them.
// Needs a CUPS queue that saves each job as PRINT_OUTDIR/job_<id>-<title>.pdf (scripts/test.d/50-print.sh).
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>
#include <QThread>
#include <cmath>

#include "app/outward.h"
#include "platform/exception.h"

namespace {

struct Job {
    QString path;
    int id = 0;
    QString title;
};

QString OutDir() { return qEnvironmentVariable("PRINT_OUTDIR"); }

QStringList JobFiles() { return QDir(OutDir()).entryList({"job_*.pdf"}, QDir::Files, QDir::Name); }

Job ParseJob(const QString& file) {
    static const QRegularExpression name(QStringLiteral("^job_(\\d+)-(.*)\\.pdf$"));
    const auto m = name.match(file);
    return {QDir(OutDir()).filePath(file), m.captured(1).toInt(), m.captured(2)};
}

// The job is queued when printing returns; the spooler writes the file some time later.
QList<Job> WaitForNewJobs(const QStringList& before, int count) {
    QElapsedTimer timer;
    timer.start();
    QStringList fresh;
    while (timer.elapsed() < 60000) {
        fresh.clear();
        for (const QString& f : JobFiles())
            if (!before.contains(f)) fresh << f;
        if (fresh.size() >= count) break;
        QThread::msleep(100);
    }
    QList<Job> jobs;
    for (const QString& f : fresh) jobs << ParseJob(f);
    std::sort(jobs.begin(), jobs.end(), [](const Job& a, const Job& b) { return a.id < b.id; });
    return jobs;
}

QString Run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return QStringLiteral("<%1 failed>").arg(program);
    return QString::fromUtf8(p.readAllStandardOutput());
}

int PageCount(const QString& pdf) {
    static const QRegularExpression pages(QStringLiteral("^Pages:\\s+(\\d+)$"),
                                          QRegularExpression::MultilineOption);
    return pages.match(Run("pdfinfo", {pdf})).captured(1).toInt();
}

// The text of each page, lines with trailing blanks dropped, empty lines left out.
QList<QStringList> PageTexts(const QString& pdf) {
    QList<QStringList> result;
    const QString text = Run("pdftotext", {"-layout", "-enc", "UTF-8", pdf, "-"});
    QStringList pages = text.split(QChar('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();  // after the last page
    for (const QString& page : pages) {
        QStringList lines;
        for (const QString& line : page.split('\n'))
            if (!line.trimmed().isEmpty()) lines << line.trimmed();
        result << lines;
    }
    return result;
}

// A line of text as printed: its page (from 0), its row on the page and its words.
struct PrintedLine {
    int page = 0;
    int row = 0;
    QString text;
};

// The printed lines with their rows, from the words' positions, so that blank lines show as rows with
// no text. Rows count from the first line of the first page, in steps of the smallest distance
// between two lines there.
QList<PrintedLine> PrintedLines(const QString& pdf) {
    static const QRegularExpression tag(
        QStringLiteral("<page |<word xMin=\"[^\"]*\" yMin=\"([^\"]*)\"[^>]*>([^<]*)</word>"));
    struct Raw {
        int page;
        double y;
        QString text;
    };
    QList<Raw> raw;
    int page = -1;
    for (const auto& m : tag.globalMatch(Run("pdftotext", {"-bbox", "-enc", "UTF-8", pdf, "-"}))) {
        if (m.captured(0).startsWith(QLatin1String("<page"))) {
            ++page;
            continue;
        }
        const double y = m.captured(1).toDouble();
        if (!raw.isEmpty() && raw.last().page == page && std::abs(raw.last().y - y) < 0.5)
            raw.last().text += ' ' + m.captured(2);
        else
            raw.append({page, y, m.captured(2)});
    }
    double top = 0, pitch = 0;
    for (qsizetype i = 0; i < raw.size() && raw[i].page == 0; ++i) {
        if (i == 0)
            top = raw[i].y;
        else if (pitch == 0 || raw[i].y - raw[i - 1].y < pitch)
            pitch = raw[i].y - raw[i - 1].y;
    }
    QList<PrintedLine> lines;
    for (const Raw& r : raw) lines.append({r.page, pitch > 0 ? qRound((r.y - top) / pitch) : 0, r.text});
    return lines;
}

}  // namespace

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
        QTextEdit report;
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
        QTextEdit report;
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
        QTextEdit report;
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

    // Run with no spooler answering: the error, and no job left anywhere.
    void noDefaultPrinter() {
        QTextEdit report;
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
