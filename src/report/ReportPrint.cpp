/*
 * Prints a report on a named printer queue, or on the system default when the name is empty. The
 * sheet size is checked without a dpi, so only the millimetre limit applies. The printer is then
 * checked to exist and set to full-page with zero margins and the template's sheet size and
 * orientation. PaintPages draws the pages, and its page count is returned.
 */
#include "common/Errors.h"
#include "report/PagedOutput.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace zelkon::report {

namespace {

QString Utf8(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

} // namespace

int PrintReport(const Report& report, const QString& queue, const PageProgress& progress) {
    RequireDrawablePage(report.tmpl);
    QPrinter printer(QPrinter::HighResolution);
    if (queue.isEmpty()) {
        const QPrinterInfo standard = QPrinterInfo::defaultPrinter();
        if (standard.isNull())
            throw UserError(Message(QT_TRANSLATE_NOOP("Messages", "No default printer is set up.")));
        printer.setPrinterName(standard.printerName());
    } else {
        // A named queue must be one of the printers Qt can see; otherwise the print fails with a
        // user message.
        if (!QPrinterInfo::availablePrinterNames().contains(queue))
            throw UserError(
                Message(QT_TRANSLATE_NOOP("Messages", "The printer \"%1\" was not found."), {queue.toStdString()}));
        printer.setPrinterName(queue);
    }
    printer.setDocName(report.tmpl.title.empty() ? QString("Report") : Utf8(report.tmpl.title));
    // Full page with no margins puts the painter's origin at the sheet's corner, as
    // PagePainter::Paint expects.
    printer.setFullPage(true);
    printer.setPageLayout(QPageLayout(SheetSize(report.tmpl), SheetOrientation(report.tmpl), QMarginsF()));
    QPainter painter;
    if (!painter.begin(&printer))
        throw UserError(
            Message(QT_TRANSLATE_NOOP("Messages", "Cannot print on %1"), {printer.printerName().toStdString()}));
    const int pages = PaintPages(report, printer, painter, progress);
    painter.end();
    return pages;
}

} // namespace zelkon::report
