// Reading what a print job produced: the spooler's PDF files (PRINT_OUTDIR/job_<id>-<title>.pdf, see
// scripts/test.d/50-print.sh), their pages and text, and each word's box in points as poppler reads it.
#pragma once

#include <QDir>
#include <QElapsedTimer>
#include <QList>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTextDocumentFragment>
#include <QThread>
#include <algorithm>
#include <cmath>

namespace printtest {

struct Job {
    QString path;
    int id = 0;
    QString title;
};

inline QString OutDir() { return qEnvironmentVariable("PRINT_OUTDIR"); }

inline QStringList JobFiles() {
    return QDir(OutDir()).entryList({QStringLiteral("job_*.pdf")}, QDir::Files, QDir::Name);
}

inline Job ParseJob(const QString& file) {
    static const QRegularExpression name(QStringLiteral("^job_(\\d+)-(.*)\\.pdf$"));
    const auto m = name.match(file);
    return {QDir(OutDir()).filePath(file), m.captured(1).toInt(), m.captured(2)};
}

// The job is queued when printing returns; the spooler writes the file some time later.
inline QList<Job> WaitForNewJobs(const QStringList& before, int count) {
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

inline QString Run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return QStringLiteral("<%1 failed>").arg(program);
    return QString::fromUtf8(p.readAllStandardOutput());
}

inline int PageCount(const QString& pdf) {
    static const QRegularExpression pages(QStringLiteral("^Pages:\\s+(\\d+)$"),
                                          QRegularExpression::MultilineOption);
    return pages.match(Run(QStringLiteral("pdfinfo"), {pdf})).captured(1).toInt();
}

// The text of each page, lines with trailing blanks dropped, empty lines left out.
inline QList<QStringList> PageTexts(const QString& pdf) {
    QList<QStringList> result;
    const QString text = Run(QStringLiteral("pdftotext"), {"-layout", "-enc", "UTF-8", pdf, "-"});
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

struct PdfWord {
    int page = 0;  // from 0
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    QString text;
    double Height() const { return yMax - yMin; }
};

// Empty when pdftotext fails.
inline QList<PdfWord> PdfWords(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-enc"),
                                          QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return {};
    static const QRegularExpression tag(QStringLiteral(
        R"re(<page |<word xMin="([-\d.]+)" yMin="([-\d.]+)" xMax="([-\d.]+)" yMax="([-\d.]+)">([^<]*)</word>)re"));
    QList<PdfWord> words;
    int page = -1;
    const QString xhtml = QString::fromUtf8(p.readAllStandardOutput());
    for (auto it = tag.globalMatch(xhtml); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(0) == QLatin1String("<page ")) {
            ++page;
            continue;
        }
        words.push_back({page, m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                         m.captured(4).toDouble(),
                         QTextDocumentFragment::fromHtml(m.captured(5)).toPlainText()});
    }
    return words;
}

// The distinct tops of the words on one page, top first: one per printed line.
inline QList<double> LineTops(const QList<PdfWord>& words, int page) {
    QList<double> tops;
    for (const PdfWord& w : words)
        if (w.page == page && (tops.isEmpty() || w.yMin > tops.last() + 0.5)) tops << w.yMin;
    return tops;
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
inline QList<PrintedLine> PrintedLines(const QString& pdf) {
    struct Raw {
        int page;
        double y;
        QString text;
    };
    QList<Raw> raw;
    for (const PdfWord& w : PdfWords(pdf)) {
        if (!raw.isEmpty() && raw.last().page == w.page && std::abs(raw.last().y - w.yMin) < 0.5)
            raw.last().text += ' ' + w.text;
        else
            raw.append({w.page, w.yMin, w.text});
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

}  // namespace printtest
