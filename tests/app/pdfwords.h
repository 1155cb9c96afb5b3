// The words of a PDF with their boxes in points, as poppler's pdftotext -bbox reads them: what a
// printed page shows, and how large.
#pragma once

#include <QList>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QTextDocumentFragment>

namespace printtest {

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

}  // namespace printtest
