#pragma once

#include "report/Layout.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace zelkon::report {

// The file formats a report is written to: pages as PDF, PNG or JPEG images, or HTML with a
// style sheet; the records as an XLSX workbook or CSV.
enum class ExportFormat { Pdf, Png, Jpeg, Html, Xlsx, Csv };

// The format a file name asks for by its extension (".pdf", ".png", ".jpg"/".jpeg",
// ".html"/".htm", ".xlsx", ".csv"), or nothing.
std::optional<ExportFormat> ExportFormatOf(const QString& path);
// The file dialog's filter of every format, e.g. "PDF (*.pdf);;PNG pages (*.png);;...".
QString ExportFilter();

struct ExportResult {
    int pages = 0;
    long records = 0;
    QStringList files; // the files written
};

// A report: a template with the folder its images are relative to, run over a data source.
struct Report {
    const Template& tmpl;
    QString folder;
    DataSource& source;
};

// Called after each page is written; returning false stops the output after that page.
using PageProgress = std::function<bool(int page)>;

// Writes the report to a file. Pages are laid out and written one at a time. PNG and JPEG write
// one file per page: the first page to `path`, page n to "<name>-n.<extension>" beside it (at
// `dpi`). HTML writes `path` and its style sheet "<name>.css". XLSX and CSV write one row per
// record with the fields the detail band shows, under a header row of their names. Throws
// UserError "Unable to write to <path>" when a file cannot be written.
ExportResult ExportReport(const Report& report, ExportFormat format, const QString& path, double dpi = 300,
                          const PageProgress& progress = {});

// Prints the report on the printer queue `queue` (empty: the system's default printer). Throws
// UserError "The printer \"<queue>\" was not found." for a queue the system does not have, and
// "No default printer is set up." when no queue is named and there is no default.
int PrintReport(const Report& report, const QString& queue, const PageProgress& progress = {});

} // namespace zelkon::report
