/*
 * Turns a LabelDrawing into a black-on-white image at one pixel per printer dot, and writes the
 * labels of a job as numbered PNG files. PaintLabel sizes the image within the pixel budget, then
 * hands each DrawOp, in order, to the text, barcode or shape painter, so later ops paint over
 * earlier ones. The text and barcode painters go through Place, which maps an unrotated box onto
 * the op's rotated box, and they wrap their transforms in save/restore so nothing carries over to
 * the next op. Barcodes are encoded by libzint as vector pictures and scaled so that zint's
 * narrowest bar equals the op's module width. QFont and text drawing need a Qt Gui application,
 * which EnsureGuiApplication creates when none exists.
 */
#include "render/LabelPainter.h"

#include "common/CodePage.h"
#include "common/Errors.h"
#include "common/OutputFile.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImageWriter>
#include <QPainter>

#include <zint.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

namespace zelkon {

namespace {

// Job text holds Windows-1252 bytes; converting through UTF-8 shows bytes above 127 as the code
// page means them instead of reading them as broken UTF-8.
QString FromJob(const std::string& bytes) { return QString::fromStdString(Windows1252ToUtf8(bytes)); }

// Moves the painter so that drawing at (0,0)..(w,h) unrotated fills the op's rotated box, whose
// top left corner is at (x, y).
void Place(QPainter& p, const DrawOp& op, double w, double h) {
    p.translate(op.x, op.y);
    switch (op.rotation) {
    // Qt rotates clockwise with y pointing down: 90° sends the local box (0,0)..(w,h) to x −h..0,
    // y 0..w, and the prior shift by h brings it to 0..h. A text 100 wide and 20 high then takes
    // 20 dots across and 100 down from (x, y).
    case 90:
        p.translate(h, 0);
        p.rotate(90);
        break;
    case 180:
        p.translate(w, h);
        p.rotate(180);
        break;
    case 270:
        p.translate(0, w);
        p.rotate(270);
        break;
    // Any other rotation value is drawn unrotated.
    default:
        break;
    }
}

void PaintText(QPainter& p, const DrawOp& op) {
    // Empty text or a cell without area draws nothing.
    if (op.text.empty() || op.height <= 0 || op.width <= 0)
        return;
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setStyleHint(QFont::Monospace);
    font.setBold(op.bold);
    font.setPixelSize(std::max(op.height, 1));
    // The font's line height is a little more than its pixel size: fit it to the cell.
    QFontMetricsF m(font);
    // Example: for a 24-dot cell, if the font at 24 px reports a line height of 28, the size
    // becomes 24·24/28 = 20.6 → 21 px, whose line height is about 24.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(op.height * op.height / m.height()))));
    m = QFontMetricsF(font);
    const QString text = FromJob(op.text);
    // In the monospace font the advance of "M" is that of every character, so sx stretches glyphs
    // to the cell: a 10-dot cell over an 8.5-pixel advance scales by about 1.18.
    const double natural = m.horizontalAdvance(QStringLiteral("M"));
    const double sx = natural > 0 ? op.width / natural : 1.0;
    // The box Place needs is the cell times the character count, counted after conversion.
    const double w = op.width * static_cast<double>(text.size());
    const double h = op.height;
    p.save();
    Place(p, op, w, h);
    if (op.reverse)
        p.fillRect(QRectF(0, 0, w, h), Qt::black);
    p.setPen(op.reverse ? Qt::white : Qt::black);
    p.setFont(font);
    // The stretch comes after Place, so it runs along the text's own direction even when it is
    // rotated.
    p.scale(sx, 1.0);
    // The baseline at the ascent puts the tops of the glyphs at the cell's top edge.
    p.drawText(QPointF(0, m.ascent()), text);
    p.restore();
}

// Returns 0 for Unknown, which PaintBarcode treats as a barcode that cannot be made. EAN-13, EAN-8
// and UPC-A data of full length (13, 8 or 12 digits) pick zint's _CHK variant, which takes the
// last digit as the check digit; shorter data has zint add it.
int ZintSymbology(const DrawOp& op) {
    const std::size_t n = op.text.size();
    switch (op.symbology) {
    case Symbology::Ean13:
        return n == 13 ? BARCODE_EANX_CHK : BARCODE_EANX;
    case Symbology::Ean8:
        return n == 8 ? BARCODE_EANX_CHK : BARCODE_EANX;
    case Symbology::UpcA:
        return n == 12 ? BARCODE_UPCA_CHK : BARCODE_UPCA;
    case Symbology::Code39:
        return BARCODE_CODE39;
    case Symbology::Code128:
        return BARCODE_CODE128;
    case Symbology::Interleaved2of5:
        return BARCODE_C25INTER;
    case Symbology::Codabar:
        return BARCODE_CODABAR;
    case Symbology::Code93:
        return BARCODE_CODE93;
    case Symbology::Unknown:
        break;
    }
    return 0;
}

// A barcode that cannot be encoded shows as a crossed box over its estimated extent (ExtentOf), at
// least 20 dots each way so it stays visible even when the data is empty.
void PaintFailedBarcode(QPainter& p, const DrawOp& op) {
    const DrawExtent e = ExtentOf(op);
    const QRectF r(e.left, e.top, std::max(e.right - e.left, 20), std::max(e.bottom - e.top, 20));
    p.save();
    p.setPen(QPen(Qt::black, 2));
    p.drawRect(r);
    p.drawLine(r.topLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomLeft());
    p.restore();
}

// The problems are in the user's language (the translation of context "Messages").
void PaintBarcode(QPainter& p, const DrawOp& op, QStringList* problems) {
    const int type = ZintSymbology(op);
    // The deleter frees the zint symbol on every return path, including the early ones.
    std::unique_ptr<zint_symbol, void (*)(zint_symbol*)> symbol(ZBarcode_Create(), ZBarcode_Delete);
    if (type == 0 || !symbol) {
        PaintFailedBarcode(p, op);
        if (problems)
            problems->append(
                QCoreApplication::translate("Messages", "barcode of unknown type: %1").arg(FromJob(op.text)));
        return;
    }
    // zint takes the bar height in modules, and the later scale turns a module into `module` dots:
    // height 50 with module 2 asks for 25 modules, drawn 50 dots tall.
    const double module = std::max(op.width, 1);
    symbol->symbology = type;
    symbol->show_hrt = op.humanReadable ? 1 : 0;
    symbol->height = static_cast<float>(std::max(op.height / module, 1.0));
    // DATA_MODE hands zint the job's bytes as they are, not as UTF-8.
    symbol->input_mode = DATA_MODE;
    // The last argument 0 leaves the picture unrotated; Place does the rotation.
    const int rc = ZBarcode_Encode_and_Buffer_Vector(
        symbol.get(), reinterpret_cast<const unsigned char*>(op.text.data()), static_cast<int>(op.text.size()), 0);
    // Return codes below ZINT_ERROR are warnings, and the barcode is still drawn.
    if (rc >= ZINT_ERROR || !symbol->vector) {
        PaintFailedBarcode(p, op);
        if (problems)
            problems->append(QCoreApplication::translate("Messages", "%1 \"%2\" cannot be drawn: %3")
                                 .arg(QString::fromUtf8(SymbologyName(op.symbology).data()), FromJob(op.text),
                                      QString::fromUtf8(symbol->errtxt)));
        return;
    }
    // One module is the narrowest bar of the vector picture.
    double unit = 0, top = 1e9, barHeight = 0;
    for (const zint_vector_rect* r = symbol->vector->rectangles; r; r = r->next) {
        unit = unit == 0 ? r->width : std::min<double>(unit, r->width);
        top = std::min<double>(top, r->y);
        barHeight = std::max<double>(barHeight, r->height);
    }
    // A picture without rectangles draws nothing and adds no problem.
    if (unit <= 0)
        return;
    // Scale from zint's units to dots: a narrowest bar of 2 units with a 3-dot module gives s =
    // 1.5.
    const double s = module / unit;
    // The picture starts at the leftmost bar or human-readable text (a string spans width/2 each
    // side of its x), never left of zint's origin.
    double left = 1e9;
    for (const zint_vector_rect* r = symbol->vector->rectangles; r; r = r->next)
        left = std::min<double>(left, r->x);
    for (const zint_vector_string* t = symbol->vector->strings; t; t = t->next)
        left = std::min<double>(left, t->x - t->width / 2);
    left = std::max(left, 0.0);
    // The visible size in dots, so Place turns the barcode about its drawn content and not about
    // zint's margins.
    const double w = (symbol->vector->width - left) * s;
    const double h = (symbol->vector->height - top) * s;
    p.save();
    Place(p, op, w, h);
    p.scale(s, s);
    // The shift comes after the scale, so it is in zint units and puts (left, top) on the op's
    // corner.
    p.translate(-left, -top);
    for (const zint_vector_rect* r = symbol->vector->rectangles; r; r = r->next)
        p.fillRect(QRectF(r->x, r->y, r->width, r->height), Qt::black);
    // zint gives each string its anchor x, font size and alignment (1 left, 2 right, else
    // centred); the width measured in our own font places it.
    for (const zint_vector_string* t = symbol->vector->strings; t; t = t->next) {
        QFont font(QStringLiteral("DejaVu Sans Mono"));
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(t->fsize))));
        p.setFont(font);
        const QString text = QString::fromUtf8(reinterpret_cast<const char*>(t->text), t->length);
        const double tw = QFontMetricsF(font).horizontalAdvance(text);
        const double x = t->halign == 1 ? t->x : t->halign == 2 ? t->x - tw : t->x - tw / 2;
        p.setPen(Qt::black);
        p.drawText(QPointF(x, t->y), text);
    }
    p.restore();
}

// A line is a filled rectangle at least one dot each way. A reverse line XORs white over what is
// already painted, which turns black to white and white to black.
void PaintShape(QPainter& p, const DrawOp& op) {
    if (op.kind == DrawKind::Line) {
        const QRectF r(op.x, op.y, std::max(op.width, 1), std::max(op.height, 1));
        if (op.reverse) {
            p.save();
            p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
            p.fillRect(r, Qt::white);
            p.restore();
        } else {
            p.fillRect(r, Qt::black);
        }
        return;
    }
    // A box is four strips inside its outline, so thicker strokes grow inward: a 100×50 box of
    // thickness 3 fills rows y..y+3 and y+47..y+50.
    const double t = std::max(op.thickness, 1);
    p.fillRect(QRectF(op.x, op.y, op.width, t), Qt::black);
    p.fillRect(QRectF(op.x, op.y + op.height - t, op.width, t), Qt::black);
    p.fillRect(QRectF(op.x, op.y, t, op.height), Qt::black);
    p.fillRect(QRectF(op.x + op.width - t, op.y, t, op.height), Qt::black);
}

} // namespace

QImage PaintLabel(const LabelDrawing& label, QStringList* problems) {
    // The readers bound every label (BoundLabel); a drawing made otherwise is held to the budget.
    const int width = std::clamp(label.width, 1, 100000);
    // Example: a width of 1000 lets the height reach 50 000 000 / 1000 = 50 000 dots.
    const int height =
        static_cast<int>(std::clamp<long long>(label.height, 1, std::max(kLabelPixelBudget / width, 1LL)));
    QImage image(width, height, QImage::Format_RGB32);
    // A null QImage means the pixels could not be allocated.
    if (image.isNull())
        throw UserError(
            Message(QT_TRANSLATE_NOOP("Messages", "There is not enough memory for a picture of %1 x %2 dots"),
                    {std::to_string(width), std::to_string(height)}));
    image.fill(Qt::white);
    QPainter p(&image);
    // No antialiasing keeps shape edges on whole dots, as a printer prints them; only text is
    // smoothed.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    // Ops paint in job order; a reverse line depends on what earlier ops have left under it.
    for (const DrawOp& op : label.ops) {
        switch (op.kind) {
        case DrawKind::Text:
            PaintText(p, op);
            break;
        case DrawKind::Barcode:
            PaintBarcode(p, op, problems);
            break;
        case DrawKind::Line:
        case DrawKind::Box:
            PaintShape(p, op);
            break;
        }
    }
    return image;
}

QStringList WriteLabelPictures(const JobDrawing& drawing, const QString& base, QStringList* problems) {
    QString stem = base;
    // The ending is stripped case-insensitively: "out.PNG" gives out-1.png, out-2.png, and so on.
    if (stem.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive))
        stem.chop(4);
    QStringList files;
    // Every picture is written before any replaces its file: a failure leaves all the old ones.
    std::vector<OutputFile> outputs;
    int n = 0;
    for (const LabelDrawing& label : drawing.labels) {
        const QString file = QStringLiteral("%1-%2.png").arg(stem).arg(++n);
        // Each PNG is encoded in memory first, so an encoding failure throws before an OutputFile
        // exists for that label.
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "PNG");
        if (!writer.write(PaintLabel(label, problems)))
            throw UserError(Message(QT_TRANSLATE_NOOP("Messages", "Unable to write to %1: %2"),
                                    {file.toStdString(), writer.errorString().toStdString()}));
        outputs.emplace_back(file.toStdString());
        outputs.back().Write(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
        files.append(file);
    }
    // The commits come only after every label is encoded and written; an exception thrown earlier
    // leaves the loop before any commit.
    for (OutputFile& output : outputs)
        output.Commit();
    return files;
}

void EnsureGuiApplication() {
    if (QGuiApplication::instance())
        return;
    // Set before the application is built, and overriding any value the environment holds, so the
    // platform plugin chosen is always offscreen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // A command reports what it has to say itself: the platform's notes (no runtime folder, no
    // session bus) would only be noise on its standard error.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            fprintf(stderr, "%s\n", qPrintable(text));
    });
    // QGuiApplication keeps references to argc and argv, so they are static and outlive it; the
    // application is created once and never deleted.
    static int argc = 1;
    static char name[] = "zelkon-label";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = new QGuiApplication(argc, argv);
    (void)app;
}

} // namespace zelkon
