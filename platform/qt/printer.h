// The rich edit's print operation on Qt: a whole text document as one job on the default printer.
#pragma once

class QPagedPaintDevice;
class QString;
class QTextDocument;

namespace platform {

// Prints all of `document`, whatever is selected, as one job named `documentName` on the system's
// default printer with that printer's own settings. No dialog. Throws Exception when there is no
// default printer or the job cannot be opened. Returns once the job is handed to the spooler.
void PrintDocument(const QTextDocument& document, const QString& documentName);

// The page layout behind PrintDocument: lays a copy of `document` out for `device`'s page area, with
// no margin, header, footer or page number of its own, and paints it page after page. An empty
// document gives one blank page. False when the device refuses the painter or the finished job.
bool PaintPages(const QTextDocument& document, QPagedPaintDevice& device);

}  // namespace platform
