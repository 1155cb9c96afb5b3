// Printing a text document on Qt the way the rich edit prints: printable area, own line breaks,
// nothing added.
#include "platform/qt/printer.h"

#include <QAbstractTextDocumentLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextFrameFormat>
#include <memory>
#include <vector>

#include "platform/exception.h"

namespace platform {

namespace {

// Pixel sizes are screen pixels at 96 per inch. A printer's pixels are far smaller, so a font sized in
// pixels would shrink on paper; sized in points it keeps its physical size at any resolution.
constexpr double kScreenDpi = 96.0;

QFont InPoints(QFont font) {
    if (font.pixelSize() > 0) font.setPointSizeF(font.pixelSize() * 72.0 / kScreenDpi);
    return font;
}

void FontsInPoints(QTextDocument& document) {
    document.setDefaultFont(InPoints(document.defaultFont()));
    struct Run {
        int start, end;
        QTextCharFormat format;
    };
    std::vector<Run> runs;  // collected first: changing a format splits and merges fragments
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QTextCharFormat format = fragment.charFormat();
            if (!format.hasProperty(QTextFormat::FontPixelSize)) continue;
            const int pixels = format.intProperty(QTextFormat::FontPixelSize);
            format.clearProperty(QTextFormat::FontPixelSize);
            format.setFontPointSize(pixels * 72.0 / kScreenDpi);
            runs.push_back({fragment.position(), fragment.position() + fragment.length(), format});
        }
    }
    for (const Run& run : runs) {
        QTextCursor cursor(&document);
        cursor.setPosition(run.start);
        cursor.setPosition(run.end, QTextCursor::KeepAnchor);
        cursor.setCharFormat(run.format);
    }
}

}  // namespace

bool PaintPages(const QTextDocument& document, QPagedPaintDevice& device) {
    // The copy is laid out at the device's resolution; the caller's document and its view stay as
    // they are. QTextDocument::print is not used: unless the document was paginated beforehand it
    // adds 2 cm margins and page numbers.
    std::unique_ptr<QTextDocument> copy(document.clone());
    copy->setDefaultFont(document.defaultFont());
    FontsInPoints(*copy);
    copy->documentLayout()->setPaintDevice(&device);
    copy->setDocumentMargin(0);
    QTextFrameFormat root = copy->rootFrame()->frameFormat();
    root.setMargin(0);
    root.setPadding(0);
    root.setBorder(0);
    copy->rootFrame()->setFrameFormat(root);

    // The device's own size is its printable area in device pixels, origin at its top left.
    const QSizeF page(device.width(), device.height());
    copy->setPageSize(page);

    QPainter painter;
    if (!painter.begin(&device)) return false;
    const int pages = std::max(1, copy->pageCount());
    for (int i = 0; i < pages; ++i) {
        if (i > 0) device.newPage();
        painter.save();
        const QRectF view(0, i * page.height(), page.width(), page.height());
        painter.translate(0, -view.top());
        painter.setClipRect(view);
        QAbstractTextDocumentLayout::PaintContext context;
        // Lines that only touch the page's edges belong to the neighbouring page. Drawn here they would
        // be clipped away on paper but stay in the job's text, so they are left out.
        context.clip = view.adjusted(0, 1, 0, -1);
        context.palette.setColor(QPalette::Text, Qt::black);
        copy->documentLayout()->draw(&painter, context);
        painter.restore();
    }
    return painter.end();
}

void PrintDocument(const QTextDocument& document, const QString& documentName) {
    // A QPrinter made without a printer falls back to a nameless PDF file and reports success, so
    // the default printer is looked up here.
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) throw Exception("There is no default printer currently selected");
    QPrinter printer(info, QPrinter::HighResolution);
    if (!printer.isValid() || printer.outputFormat() != QPrinter::NativeFormat)
        throw Exception("The default printer cannot be used");
    printer.setDocName(documentName);
    if (!PaintPages(document, printer)) throw Exception("The report could not be sent to the printer");
}

}  // namespace platform
