/*
 * Writes a report in each ExportFormat; ExportReport picks the writer by format. The page formats
 * (PDF, PNG/JPEG, HTML) take pages one at a time from PageLayout::NextPage. XLSX and CSV walk the
 * data source directly over the fields the detail band shows. Every writer writes into OutputFile
 * objects and calls Commit only after all content has been written, so a throw before that point
 * skips every Commit. The PageProgress callback can stop the page formats after any page, and the
 * pages written so far are kept.
 */
#include "report/ReportOutput.h"

#include "common/Errors.h"
#include "common/OutputFile.h"
#include "report/PagedOutput.h"
#include "report/ReportPainter.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QUrl>

#include <xlsxwriter.h>

#include <charconv>
#include <map>
#include <set>

namespace zelkon::report {

namespace {

// Throws the generic "Unable to write to <path>" UserError for failures that give no reason.
[[noreturn]] void CannotWrite(const QString& path) {
    throw UserError(Message(QT_TRANSLATE_NOOP("Messages", "Unable to write to %1"), {path.toStdString()}));
}

QString Utf8(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// Page 1 keeps the path as it is; later pages insert "-n" before the extension. For example,
// "out.png" becomes "out-3.png" for page 3, and "a.b.png" becomes "a.b-3.png", because
// completeBaseName keeps the inner dot.
QString PagePath(const QString& path, int page) {
    if (page == 1)
        return path;
    const QFileInfo info(path);
    return info.dir().filePath(info.completeBaseName() + "-" + QString::number(page) + "." + info.suffix());
}

// Encodes a page picture; a failure says why, as the image writer gives it.
QByteArray EncodedPicture(const QImage& image, const char* format, const QString& path) {
    // The page is encoded in memory first, so an encoding failure throws before an OutputFile is
    // opened for that page.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(90);
    if (!writer.write(image))
        throw UserError(Message(QT_TRANSLATE_NOOP("Messages", "Unable to write to %1: %2"),
                                {path.toStdString(), writer.errorString().toStdString()}));
    return bytes;
}

void Write(OutputFile& file, const QByteArray& bytes) {
    file.Write(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

ExportResult WriteImages(const Report& report, const QString& path, const char* format, double dpi,
                         const PageProgress& progress) {
    // The page check runs before any layout or file work begins.
    RequireDrawablePage(report.tmpl, dpi);
    ExportResult result;
    PagePainter painter(report.folder);
    PageLayout layout(report.tmpl, report.source);
    // Every page is written before any replaces its file: a failure leaves all the old pages.
    std::vector<OutputFile> files;
    while (auto page = layout.NextPage()) {
        const QString file = PagePath(path, page->number);
        const QImage image = painter.Render(report.tmpl, *page, dpi);
        // A null image means the page picture could not be created at this dpi.
        if (image.isNull())
            throw UserError(
                Message(QT_TRANSLATE_NOOP("Messages", "Unable to write to %1: there is not enough memory for the page"),
                        {file.toStdString()}));
        const QByteArray bytes = EncodedPicture(image, format, file);
        files.emplace_back(file.toStdString());
        Write(files.back(), bytes);
        result.files << file;
        ++result.pages;
        // When progress returns false, output stops after this page, and the pages already written
        // are still committed below.
        if (progress && !progress(result.pages))
            break;
    }
    // Commit runs only after the loop finishes; an exception thrown inside the loop reaches none
    // of these calls.
    for (OutputFile& file : files)
        file.Commit();
    result.records = layout.RecordsLaidOut();
    return result;
}

// The whole PDF is built in the bytes buffer inside the inner scope. The writer and the buffer are
// destroyed there, before the bytes go to the file.
ExportResult WritePdf(const Report& report, const QString& path, const PageProgress& progress) {
    RequireDrawablePage(report.tmpl);
    OutputFile file(path.toStdString());
    ExportResult result;
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        // At 600 dpi, PaintPages draws at 600 / 25.4 ≈ 23.6 dots per millimetre.
        writer.setResolution(600);
        writer.setCreator("Zelkon POS Barcode Module");
        writer.setTitle(Utf8(report.tmpl.title));
        // QMarginsF() sets zero margins, so the paint area is the template's whole sheet in its
        // orientation.
        writer.setPageLayout(QPageLayout(SheetSize(report.tmpl), SheetOrientation(report.tmpl), QMarginsF()));
        QPainter painter;
        if (!painter.begin(&writer))
            CannotWrite(path);
        painter.setRenderHint(QPainter::Antialiasing);
        // On an exception, the painter is ended before the exception is rethrown, so it is not
        // left active on a writer that is about to be destroyed.
        try {
            result.pages = PaintPages(report, writer, painter, progress);
        } catch (...) {
            painter.end();
            throw;
        }
        // end() returning false means the PDF could not be completed.
        if (!painter.end())
            CannotWrite(path);
    }
    Write(file, bytes);
    file.Commit();
    result.files << path;
    return result;
}

// The text is escaped before "<br>" is inserted for newlines, so the tag itself is not escaped.
QString Escaped(const std::string& text) { return Utf8(text).toHtmlEscaped().replace('\n', "<br>"); }

QString Mm(double mm) { return QString::number(mm, 'f', 2) + "mm"; }

// Uses the low 24 bits as six lower-case hex digits, padded with zeros; for example, 0x12AB
// becomes "#0012ab".
QString CssColour(Colour c) { return QString("#%1").arg(c & 0xFFFFFFu, 6, 16, QChar('0')); }

// An SVG of a barcode's shape, sized in millimetres.
QString BarcodeSvg(const Element& e, const std::string& data, Colour colour) {
    const BarcodeShape shape = ShapeBarcode(e, data);
    // The viewBox spans the element's size in millimetres, so bar and label coordinates are taken
    // as millimetres inside it.
    QString svg = QString("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\" viewBox=\"0 0 %3 %4\">")
                      .arg(Mm(e.width.ToMm()), Mm(e.height.ToMm()))
                      .arg(e.width.ToMm())
                      .arg(e.height.ToMm());
    svg += QString("<g fill=\"%1\">").arg(CssColour(colour));
    for (const QRectF& bar : shape.bars)
        svg += QString("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\"/>")
                   .arg(bar.x(), 0, 'f', 3)
                   .arg(bar.y(), 0, 'f', 3)
                   .arg(bar.width(), 0, 'f', 3)
                   .arg(bar.height(), 0, 'f', 3);
    // Each label is centred on x (text-anchor middle), and y is its baseline.
    for (const auto& label : shape.labels)
        svg += QString("<text x=\"%1\" y=\"%2\" font-size=\"%3\" text-anchor=\"middle\">%4</text>")
                   .arg(label.x, 0, 'f', 3)
                   .arg(label.baseline, 0, 'f', 3)
                   .arg(label.size, 0, 'f', 3)
                   .arg(label.text.toHtmlEscaped());
    return svg + "</g></svg>";
}

QString StyleOf(const Element& e) {
    QString css = QString("width:%1;height:%2;").arg(Mm(e.width.ToMm()), Mm(e.height.ToMm()));
    switch (e.kind) {
    case ElementKind::Text:
    case ElementKind::Field:
        css += QString("font-family:'%1';font-size:%2pt;color:%3;text-align:%4;")
                   .arg(Utf8(e.font.family))
                   .arg(e.font.points)
                   .arg(CssColour(e.colour))
                   .arg(e.align == Align::Left     ? "left"
                        : e.align == Align::Center ? "center"
                                                   : "right");
        if (e.font.bold)
            css += "font-weight:bold;";
        if (e.font.italic)
            css += "font-style:italic;";
        // Wrap allows line breaks; every other fit keeps text on one line, and overflow:hidden
        // clips it at the element's box.
        css += e.fit == Fit::Wrap ? "white-space:normal;" : "white-space:nowrap;";
        css += "overflow:hidden;";
        // Top needs no rule. Middle centres the text in a flex column, and any other vertical
        // alignment pushes it to the bottom (flex-end).
        if (e.valign != VAlign::Top)
            css += QString("display:flex;flex-direction:column;justify-content:%1;")
                       .arg(e.valign == VAlign::Middle ? "center" : "flex-end");
        break;
    case ElementKind::Line:
        // A line replaces the whole style: it has zero height and is drawn as a top border. Its
        // width is at least the pen's, so a 0 mm line with a 0.5 mm pen is 0.50mm wide.
        css = QString("width:%1;height:0;border-top:%2 solid %3;")
                  .arg(Mm(std::max(e.width.ToMm(), e.pen.ToMm())), Mm(e.pen.ToMm()), CssColour(e.colour));
        break;
    case ElementKind::Rectangle:
        // border-box keeps the border inside the element's width and height.
        css += QString("box-sizing:border-box;border:%1 solid %2;").arg(Mm(e.pen.ToMm()), CssColour(e.colour));
        if (e.fill)
            css += QString("background:%1;").arg(CssColour(*e.fill));
        break;
    default:
        break;
    }
    return css;
}

ExportResult WriteHtml(const Report& report, const QString& path, const PageProgress& progress) {
    const Template& t = report.tmpl;
    const QFileInfo info(path);
    const QString cssName = info.completeBaseName() + ".css";
    const QString cssPath = info.dir().filePath(cssName);
    // The style sheet: the page and one class per template element.
    std::map<const Element*, QString> classes;
    QString css =
        QString(".page{position:relative;width:%1;height:%2;margin:0 auto 8mm auto;background:#fff;"
                "box-shadow:0 0 2mm #888;overflow:hidden;page-break-after:always}\n"
                ".page div,.page img,.page svg{position:absolute;margin:0}\n"
                "body{background:#ddd;padding:4mm}\n"
                ".nav{text-align:center;font-family:sans-serif;margin:2mm}\n"
                "@media print{.nav{display:none}body{background:none;padding:0}.page{box-shadow:none;margin:0}}\n")
            .arg(Mm(t.page.SheetWidth().ToMm()), Mm(t.page.SheetHeight().ToMm()));
    // Classes are named e1, e2, ... in band order and element order.
    int n = 0;
    for (const Band& band : t.bands)
        for (const Element& e : band.elements) {
            const QString name = QString("e%1").arg(++n);
            classes[&e] = name;
            css += "." + name + "{" + StyleOf(e) + "}\n";
        }
    // The page check comes after the style sheet text is built and before either output file is
    // opened.
    RequireDrawablePage(t);
    // The style sheet sits beside the page and is named after it: "report.html" gets "report.css".
    OutputFile cssFile(cssPath.toStdString());
    OutputFile file(path.toStdString());

    // A template with an empty title uses the file's base name as the title.
    const QString title = t.title.empty() ? info.completeBaseName() : Utf8(t.title);
    QString html = QString("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>%1</title>"
                           "<link rel=\"stylesheet\" href=\"%2\"></head>\n<body>\n")
                       .arg(title.toHtmlEscaped(), cssName.toHtmlEscaped());
    ExportResult result;
    PageLayout layout(t, report.source);
    std::optional<Page> page = layout.NextPage();
    while (page) {
        // The page after this one, if any: the last page has no forward link.
        std::optional<Page> next = progress && !progress(page->number) ? std::nullopt : layout.NextPage();
        html += QString("<div class=\"nav\" id=\"page-%1\">").arg(page->number);
        // The back link appears only from page 2 onwards.
        if (page->number > 1)
            html += QString("<a href=\"#page-%1\">&lt;&lt;</a> ").arg(page->number - 1);
        html += QString("Page %1").arg(page->number);
        if (next)
            html += QString(" <a href=\"#page-%1\">&gt;&gt;</a>").arg(page->number + 1);
        html += "</div>\n<div class=\"page\">\n";
        for (const PageItem& item : page->items) {
            const Element& e = *item.element;
            const QString at = QString(" class=\"%1\" style=\"left:%2;top:%3\"")
                                   .arg(classes[&e], Mm(item.x.ToMm()), Mm(item.y.ToMm()));
            switch (e.kind) {
            case ElementKind::Text:
            case ElementKind::Field:
                html += "<div" + at + "><span>" + Escaped(item.text) + "</span></div>\n";
                break;
            case ElementKind::Barcode:
                html += "<div" + at + ">" + BarcodeSvg(e, item.text, e.colour) + "</div>\n";
                break;
            case ElementKind::Image: {
                const QString name = Utf8(item.text);
                // An absolute name, or a report with no folder, is used as it is; otherwise the
                // name is resolved against the report's folder. Either way it becomes a file URL.
                const QString source = QFileInfo(name).isAbsolute() || report.folder.isEmpty()
                                           ? name
                                           : QDir(report.folder).absoluteFilePath(name);
                html +=
                    "<img" + at + " src=\"" + QUrl::fromLocalFile(source).toString().toHtmlEscaped() + "\" alt=\"\">\n";
                break;
            }
            case ElementKind::Line:
            case ElementKind::Rectangle:
                html += "<div" + at + "></div>\n";
                break;
            }
        }
        html += "</div>\n";
        ++result.pages;
        page = std::move(next);
    }
    html += "</body></html>\n";
    // Both files are filled first; then the style sheet is committed before the page.
    Write(file, html.toUtf8());
    Write(cssFile, css.toUtf8());
    cssFile.Commit();
    file.Commit();
    result.records = layout.RecordsLaidOut();
    result.files << path << cssPath;
    return result;
}

// The whole text must parse as a number: "12.5" gives true, while "12a" and "" give false.
bool AsNumber(const std::string& text, double& value) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && ec == std::errc{} && end == text.data() + text.size();
}

// The fields the detail band shows through a number's display format ("#,0", "0.00"): quantities
// and amounts, written as numbers. Every other field is written as the text it holds, so that
// codes (PLU codes, barcodes) keep their leading zeros and digits and price texts (".40") stay
// as shown.
std::set<std::string> NumberFields(const Template& t) {
    // A format counts as a number format when it has a '#' or '0' and none of the date or time
    // letters. "#,0" and "0.00" qualify; "dd.mm.yyyy" does not. Only Field elements in the detail
    // band are looked at.
    std::set<std::string> numbers;
    if (const Band* detail = t.Find(BandKind::Detail))
        for (const Element& e : detail->elements) {
            const std::string& f = e.format;
            const bool number =
                f.find_first_of("#0") != std::string::npos && f.find_first_of("dmyhnsDMYHNS") == std::string::npos;
            if (e.kind == ElementKind::Field && number)
                numbers.insert(e.field);
        }
    return numbers;
}

ExportResult WriteXlsx(const Report& report, const QString& path) {
    const std::vector<std::string> fields = DetailFields(report.tmpl);
    const std::set<std::string> numberFields = NumberFields(report.tmpl);
    OutputFile file(path.toStdString());
    // The workbook is written to the OutputFile's temporary path and is committed only after
    // workbook_close succeeds.
    lxw_workbook* book = workbook_new(file.TemporaryPath().c_str());
    if (!book)
        CannotWrite(path);
    lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
    lxw_format* bold = workbook_add_format(book);
    format_set_bold(bold);
    // Row 0 holds the field names in bold, and records start at row 1.
    for (std::size_t c = 0; c < fields.size(); ++c)
        worksheet_write_string(sheet, 0, static_cast<lxw_col_t>(c), fields[c].c_str(), bold);
    ExportResult result;
    // The source is rewound so that the rows start from its first record.
    report.source.Rewind();
    lxw_row_t row = 0;
    while (report.source.Next()) {
        ++row;
        for (std::size_t c = 0; c < fields.size(); ++c) {
            const std::string value = report.source.Value(fields[c]);
            double number = 0;
            // A number field whose value parses becomes a number cell. Any other non-empty value
            // is written as a string, and empty values leave the cell blank.
            if (numberFields.contains(fields[c]) && AsNumber(value, number))
                worksheet_write_number(sheet, row, static_cast<lxw_col_t>(c), number, nullptr);
            else if (!value.empty())
                worksheet_write_string(sheet, row, static_cast<lxw_col_t>(c), value.c_str(), nullptr);
        }
    }
    // The workbook file is produced by workbook_close; its error code is turned into the message's
    // reason.
    if (const lxw_error error = workbook_close(book); error != LXW_NO_ERROR)
        throw UserError(Message(QT_TRANSLATE_NOOP("Messages", "Unable to write to %1: %2"),
                                {path.toStdString(), lxw_strerror(error)}));
    file.Commit();
    // After the loop, row is the number of records, because the header row is not counted.
    result.records = row;
    result.files << path;
    return result;
}

ExportResult WriteCsv(const Report& report, const QString& path) {
    const std::vector<std::string> fields = DetailFields(report.tmpl);
    OutputFile file(path.toStdString());
    // The whole CSV, starting with the header line, is built in memory and written in one call.
    std::string text = CsvLine(fields);
    ExportResult result;
    report.source.Rewind();
    // One vector of values is reused for every record.
    std::vector<std::string> values(fields.size());
    while (report.source.Next()) {
        for (std::size_t c = 0; c < fields.size(); ++c)
            values[c] = report.source.Value(fields[c]);
        text += CsvLine(values);
        ++result.records;
    }
    file.Write(text);
    file.Commit();
    result.files << path;
    return result;
}

} // namespace

std::optional<ExportFormat> ExportFormatOf(const QString& path) {
    // The extension is compared in lower case, so "Report.PDF" gives Pdf. A missing or unknown
    // extension gives nothing.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == "pdf")
        return ExportFormat::Pdf;
    if (suffix == "png")
        return ExportFormat::Png;
    if (suffix == "jpg" || suffix == "jpeg")
        return ExportFormat::Jpeg;
    if (suffix == "html" || suffix == "htm")
        return ExportFormat::Html;
    if (suffix == "xlsx")
        return ExportFormat::Xlsx;
    if (suffix == "csv")
        return ExportFormat::Csv;
    return std::nullopt;
}

QString ExportFilter() {
    // The filter is translated in the ReportPreview context.
    return QCoreApplication::translate("zelkon::report::ReportPreview",
                                       "PDF (*.pdf);;PNG pages (*.png);;JPEG pages (*.jpg *.jpeg);;HTML with CSS "
                                       "(*.html *.htm);;Excel workbook (*.xlsx);;CSV (*.csv)");
}

// dpi is used only by the image formats, and progress is not passed to XLSX or CSV. A value
// outside the listed formats returns an empty result.
ExportResult ExportReport(const Report& report, ExportFormat format, const QString& path, double dpi,
                          const PageProgress& progress) {
    switch (format) {
    case ExportFormat::Pdf:
        return WritePdf(report, path, progress);
    case ExportFormat::Png:
        return WriteImages(report, path, "PNG", dpi, progress);
    case ExportFormat::Jpeg:
        return WriteImages(report, path, "JPEG", dpi, progress);
    case ExportFormat::Html:
        return WriteHtml(report, path, progress);
    case ExportFormat::Xlsx:
        return WriteXlsx(report, path);
    case ExportFormat::Csv:
        return WriteCsv(report, path);
    }
    return {};
}

} // namespace zelkon::report
