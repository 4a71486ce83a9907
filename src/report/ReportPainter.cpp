/*
 * Draws page descriptions with QPainter, turning each item's millimetre box into device units
 * through one dots-per-millimetre factor `s`. Barcodes are first reduced to bars and labels in
 * millimetres relative to their box: EAN-13 and EAN-8 from module strings built here, the other
 * symbologies from libzint's vector output. Paint then scales those bars and labels into the box.
 * Text elements take their font and flags from LookOf, which TextExtent also uses, so a measured
 * extent matches what Paint draws. Render and RenderArea wrap Paint in an image at a given dpi,
 * and each PagePainter caches the images it reads by file name.
 */
#include "report/ReportPainter.h"

#include "common/CheckDigit.h"
#include "common/Errors.h"
#include "report/Ean.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>

#include <zint.h>

#include <memory>

namespace zelkon::report {

namespace {

QColor ToColour(Colour c) {
    // The colour is packed as 0xRRGGBB, so 0x336699 gives red 0x33, green 0x66 and blue 0x99; any
    // bits above the lowest 24 are dropped.
    return QColor(static_cast<int>((c >> 16) & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>(c & 0xFF));
}

QString Utf8(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// EAN symbols: 11 modules of quiet zone on the left (where the first digit of an EAN-13 stands)
// and 7 on the right.
BarcodeShape EanShape(const Element& e, std::string digits) {
    BarcodeShape shape;
    const bool ean13 = e.symbology == Symbology::Ean13;
    const std::size_t full = ean13 ? 13 : 8;
    // With one digit short of the full count (12 for EAN-13, 7 for EAN-8) and a payload
    // IsEanPayload accepts, the check digit is appended; any other input goes to the module
    // builders unchanged, and an empty module string gives an empty shape.
    if (digits.size() == full - 1 && IsEanPayload(digits))
        digits += EanCheckDigit(digits);
    const std::string modules = ean13 ? Ean13Modules(digits) : Ean8Modules(digits);
    if (modules.empty())
        return shape;
    // The quiet zone on the left is 11 modules for EAN-13 and 7 for EAN-8; the right one is 7
    // modules for both.
    const double left = ean13 ? 11 : 7;
    const double total = left + static_cast<double>(modules.size()) + 7;
    const double w = e.width.ToMm();
    const double h = e.height.ToMm();
    // Every module gets the same width, so the quiet zones and the symbol share the box width;
    // with 95 modules an EAN-13 spans 11 + 95 + 7 = 113 modules, and a 37.29 mm box gives 0.33 mm
    // a module.
    const double module = w / total;
    // Points become millimetres (25.4 / 72) and are scaled by 0.75, capped at 30% of the height:
    // 10 pt gives 2.65 mm, and in a 20 mm box barBottom is 20 - 2.65 × 1.15 = 16.95 mm and
    // guardBottom is 18.27 mm.
    const double textSize = e.humanReadable ? std::min(e.font.points * 25.4 / 72.0 * 0.75, h * 0.3) : 0;
    const double barBottom = h - (e.humanReadable ? textSize * 1.15 : 0);
    const double guardBottom = e.humanReadable ? barBottom + textSize * 0.5 : barBottom;
    // The centre guard follows the 3-module start guard and 42 data modules for EAN-13 (3 + 42 =
    // 45), or 28 for EAN-8 (3 + 28 = 31).
    const std::size_t half = ean13 ? 45 : 31; // start of the centre guard
    // Each run of adjacent '1' modules becomes one rectangle rather than one per module, and '0'
    // modules are skipped.
    for (std::size_t i = 0; i < modules.size();) {
        if (modules[i] != '1') {
            ++i;
            continue;
        }
        std::size_t run = 1;
        while (i + run < modules.size() && modules[i + run] == '1')
            ++run;
        // Guard bars are the first 3 modules, the 5 of the centre guard and the last 3; they reach
        // down to guardBottom, between the digit groups. The test looks only at where a run
        // starts.
        const bool guard = i < 3 || (i >= half && i < half + 5) || i >= modules.size() - 3;
        // Both corners are shifted right by the left quiet zone, so bar x positions count from the
        // box's left edge.
        shape.bars.emplace_back(
            QPointF((left + static_cast<double>(i)) * module, 0),
            QPointF((left + static_cast<double>(i + run)) * module, guard ? guardBottom : barBottom));
        i += run;
    }
    if (e.humanReadable) {
        const QString text = QString::fromLatin1(digits.data(), static_cast<qsizetype>(digits.size()));
        const double baseline = h;
        if (ean13) {
            // Label x is a centre. The first EAN-13 digit sits in the middle of the left quiet
            // zone, and each group of six is centred on its half: past the start guard (3) plus
            // half of 42 modules, and for the right half past 3 + 42 + 5.
            shape.labels.push_back({text.left(1), left * module / 2, baseline, textSize});
            shape.labels.push_back({text.mid(1, 6), (left + 3 + 21) * module, baseline, textSize});
            shape.labels.push_back({text.mid(7, 6), (left + 50 + 21) * module, baseline, textSize});
        } else {
            // EAN-8 has two groups of four, each centred on its 28 data modules (half is 14): the
            // first after the 3-module start guard, the second after 3 + 28 + 5 = 36 modules.
            shape.labels.push_back({text.left(4), (left + 3 + 14) * module, baseline, textSize});
            shape.labels.push_back({text.mid(4, 4), (left + 36 + 14) * module, baseline, textSize});
        }
    }
    return shape;
}

BarcodeShape ZintShape(const Element& e, const std::string& data) {
    BarcodeShape shape;
    if (data.empty())
        return shape;
    // ZBarcode_Delete is the deleter, so the symbol is freed on every return below.
    std::unique_ptr<zint_symbol, void (*)(zint_symbol*)> symbol(ZBarcode_Create(), ZBarcode_Delete);
    switch (e.symbology) {
    case Symbology::Code128:
        symbol->symbology = BARCODE_CODE128;
        break;
    case Symbology::Code39:
        symbol->symbology = BARCODE_CODE39;
        break;
    // Any symbology other than Code 128 and Code 39 is encoded as QR; ShapeBarcode has already
    // sent EAN to EanShape.
    default:
        symbol->symbology = BARCODE_QRCODE;
        break;
    }
    symbol->input_mode = UNICODE_MODE;
    // libzint is asked for human-readable text only for the linear codes, never for QR.
    symbol->show_hrt = e.humanReadable && e.symbology != Symbology::Qr ? 1 : 0;
    // Results below ZINT_ERROR, which are warnings, are still drawn; an encoding or vector error,
    // or no vector at all, gives an empty shape.
    if (ZBarcode_Encode(symbol.get(), reinterpret_cast<const unsigned char*>(data.data()),
                        static_cast<int>(data.size())) >= ZINT_ERROR ||
        ZBarcode_Buffer_Vector(symbol.get(), 0) >= ZINT_ERROR || !symbol->vector)
        return shape;
    const zint_vector* v = symbol->vector;
    // The x and y scales from libzint's units to the box are independent, so a linear barcode is
    // stretched to fill the box.
    double sx = e.width.ToMm() / v->width;
    double sy = e.height.ToMm() / v->height;
    double dx = 0, dy = 0;
    // Example: a 30 × 20 mm box and a 21 × 21 vector give sx 1.43 and sy 0.95, both become 0.95,
    // and the symbol is centred with dx = (30 - 20) / 2 = 5 mm and dy = 0.
    if (e.symbology == Symbology::Qr) {
        // A QR symbol keeps its squares, centred in the box.
        sx = sy = std::min(sx, sy);
        dx = (e.width.ToMm() - v->width * sx) / 2;
        dy = (e.height.ToMm() - v->height * sy) / 2;
    }
    for (const zint_vector_rect* r = v->rectangles; r; r = r->next)
        shape.bars.emplace_back(dx + r->x * sx, dy + r->y * sy, r->width * sx, r->height * sy);
    // Text positions are scaled and offset like the bars; the font size follows the vertical
    // scale, reduced by a factor of 0.8.
    for (const zint_vector_string* s = v->strings; s; s = s->next)
        shape.labels.push_back({QString::fromUtf8(reinterpret_cast<const char*>(s->text)), dx + s->x * sx,
                                dy + s->y * sy, s->fsize * sy * 0.8});
    return shape;
}

} // namespace

BarcodeShape ShapeBarcode(const Element& e, const std::string& data) {
    if (e.symbology == Symbology::Ean13 || e.symbology == Symbology::Ean8)
        return EanShape(e, data);
    return ZintShape(e, data);
}

namespace {

// How a text or field element's text is drawn in a box `boxWidth` wide on `device`: its font
// (shrunk until the text fits the width when the element shrinks) and its alignment flags.
struct TextLook {
    QFont font;
    int flags = 0;
};

TextLook LookOf(const Element& e, const QString& text, double boxWidth, QPaintDevice* device) {
    TextLook look;
    look.font = QFont(Utf8(e.font.family));
    look.font.setPointSizeF(e.font.points);
    look.font.setBold(e.font.bold);
    look.font.setItalic(e.font.italic);
    look.flags = e.align == Align::Left ? Qt::AlignLeft : e.align == Align::Center ? Qt::AlignHCenter : Qt::AlignRight;
    look.flags |= e.valign == VAlign::Top      ? Qt::AlignTop
                  : e.valign == VAlign::Middle ? Qt::AlignVCenter
                                               : Qt::AlignBottom;
    if (e.fit == Fit::Wrap)
        look.flags |= Qt::TextWordWrap;
    if (e.fit == Fit::Shrink) {
        double points = e.font.points;
        // The font is reduced by 8% a step (12 pt, 11.04, 10.16, ...) until the single-line
        // advance fits the box. The loop stops once the size is 4 pt or less, so the last step can
        // leave it just under 4 pt.
        while (points > 4 && QFontMetricsF(look.font, device).horizontalAdvance(text) > boxWidth) {
            points *= 0.92;
            look.font.setPointSizeF(points);
        }
    }
    return look;
}

} // namespace

QRectF TextExtent(const Element& e, const QString& text, const QRectF& box, QPaintDevice* device) {
    const TextLook look = LookOf(e, text, box.width(), device);
    const QFontMetricsF metrics(look.font, device);
    // The bounding rect of the text as laid out in the box, with its wrapping and alignment: the
    // full line height, ascent plus descent, of each line.
    const QRectF lines = metrics.boundingRect(box, look.flags, text);
    // From the lines to the letters: above the first line's tallest letter and below the last
    // line's deepest one there is nothing to cut.
    const QRectF letters = metrics.tightBoundingRect(text); // around the baseline of one line
    if (letters.isEmpty())
        return lines;
    // tightBoundingRect's top is negative above the baseline. With ascent 10 and a letter top of
    // -7, 3 units are cut from the top; with descent 3 and a letter bottom of 1, 2 units are cut
    // from the bottom.
    return lines.adjusted(0, metrics.ascent() + letters.top(), 0, -(metrics.descent() - letters.bottom()));
}

PagePainter::PagePainter(QString templateFolder) : folder_(std::move(templateFolder)) {}

const QImage& PagePainter::Picture(const std::string& file) {
    auto it = pictures_.find(file);
    if (it == pictures_.end()) {
        const QString name = Utf8(file);
        // A relative name is resolved against the template folder when there is one; absolute
        // names, and any name when the folder is empty, are used as given.
        const QString path = QFileInfo(name).isAbsolute() || folder_.isEmpty() ? name : QDir(folder_).filePath(name);
        // An image that fails to load is cached as a null QImage too, so it is not read again. The
        // returned reference stays valid because inserting into a std::map moves no element.
        it = pictures_.emplace(file, QImage(path)).first;
    }
    return it->second;
}

void PagePainter::Paint(QPainter& painter, const Page& page, double s) {
    // The save here and the restore at the end keep the pen, brush, font and hint changes made per
    // item from reaching the caller's painter.
    painter.save();
    for (const PageItem& item : page.items) {
        const Element& e = *item.element;
        const QRectF box(item.x.ToMm() * s, item.y.ToMm() * s, e.width.ToMm() * s, e.height.ToMm() * s);
        const QColor colour = ToColour(e.colour);
        switch (e.kind) {
        case ElementKind::Text:
        case ElementKind::Field: {
            const QString text = Utf8(item.text);
            const TextLook look = LookOf(e, text, box.width(), painter.device());
            painter.setFont(look.font);
            painter.setPen(colour);
            painter.save();
            // The inner save and restore limit the clip to this text. The clip is the box widened
            // by `s` device units, one millimetre, on each side.
            painter.setClipRect(TextClip(box, s));
            painter.drawText(box, look.flags, text);
            painter.restore();
            break;
        }
        case ElementKind::Barcode: {
            const BarcodeShape shape = ShapeBarcode(e, item.text);
            painter.setPen(Qt::NoPen);
            painter.setBrush(colour);
            const bool smooth = painter.testRenderHint(QPainter::Antialiasing);
            // Antialiasing is turned off while the bars are filled, so their edges stay hard, and
            // the caller's setting is put back afterwards.
            painter.setRenderHint(QPainter::Antialiasing, false);
            for (const QRectF& bar : shape.bars)
                painter.drawRect(
                    QRectF(box.x() + bar.x() * s, box.y() + bar.y() * s, bar.width() * s, bar.height() * s));
            painter.setRenderHint(QPainter::Antialiasing, smooth);
            painter.setPen(colour);
            for (const auto& label : shape.labels) {
                QFont font(Utf8(e.font.family));
                // The label size is in millimetres and becomes a pixel size of at least 1. The
                // label is then moved left by half its measured width, because label x is its
                // centre.
                font.setPixelSize(std::max(1, static_cast<int>(label.size * s)));
                painter.setFont(font);
                const double width = QFontMetricsF(font).horizontalAdvance(label.text);
                painter.drawText(QPointF(box.x() + label.x * s - width / 2, box.y() + label.baseline * s), label.text);
            }
            painter.setBrush(Qt::NoBrush);
            break;
        }
        case ElementKind::Line:
            // The pen is at least one device unit wide, and the line runs from the box's top-left
            // to its bottom-right corner, so a horizontal line is a box of zero height.
            painter.setPen(QPen(colour, std::max(e.pen.ToMm() * s, 1.0)));
            painter.drawLine(box.topLeft(), box.bottomRight());
            break;
        case ElementKind::Rectangle:
            // A zero or negative pen width means no outline; a fill is painted only when the
            // element has one.
            if (e.pen > Length{})
                painter.setPen(QPen(colour, e.pen.ToMm() * s));
            else
                painter.setPen(Qt::NoPen);
            painter.setBrush(e.fill ? QBrush(ToColour(*e.fill)) : QBrush(Qt::NoBrush));
            painter.drawRect(box);
            painter.setBrush(Qt::NoBrush);
            break;
        case ElementKind::Image: {
            const QImage& picture = Picture(item.text);
            if (!picture.isNull()) {
                // The image is scaled to fit the box with its aspect ratio kept and is anchored at
                // the box's top-left corner; null images are skipped.
                const QSizeF size = QSizeF(picture.size()).scaled(box.size(), Qt::KeepAspectRatio);
                painter.drawImage(QRectF(box.topLeft(), size), picture);
            }
            break;
        }
        }
    }
    painter.restore();
}

void RequireDrawablePage(const Template& tmpl, double dpi) {
    const double width = tmpl.page.SheetWidth().ToMm(), height = tmpl.page.SheetHeight().ToMm();
    // The numbers as the messages show them.
    const auto shown = [](auto number) { return QString("%1").arg(number).toStdString(); };
    // Sheet sizes are shown with up to six significant digits.
    const std::string sheetWidth = QString("%1").arg(width, 0, 'g', 6).toStdString();
    const std::string sheetHeight = QString("%1").arg(height, 0, 'g', 6).toStdString();
    if (width > kLargestPageMm || height > kLargestPageMm)
        throw UserError(Message(QT_TRANSLATE_NOOP("Messages", "page %1 × %2 mm is larger than %3 × %3 mm"),
                                {sheetWidth, sheetHeight, shown(kLargestPageMm)}));
    const double dotsPerMm = dpi / 25.4;
    // A dpi of 0 skips the pixel check. At 300 dpi (11.81 dots/mm) a 2000 × 2000 mm sheet is
    // 23622² ≈ 558 million pixels and is refused; A4 at 600 dpi is 4961 × 7016 ≈ 34.8 million and
    // passes.
    if (dpi > 0 && (width * dotsPerMm) * (height * dotsPerMm) > kPagePixelBudget)
        throw UserError(Message(QT_TRANSLATE_NOOP("Messages", "page %1 × %2 mm at %3 dpi is larger than the %4 million "
                                                              "pixels a page picture may have"),
                                {sheetWidth, sheetHeight, shown(dpi), shown(kPagePixelBudget / 1e6)}));
}

QImage PagePainter::Render(const Template& tmpl, const Page& page, double dpi) {
    // The size check comes before the QImage is allocated.
    RequireDrawablePage(tmpl, dpi);
    const double s = dpi / 25.4;
    QImage image(static_cast<int>(tmpl.page.SheetWidth().ToMm() * s + 0.5),
                 static_cast<int>(tmpl.page.SheetHeight().ToMm() * s + 0.5), QImage::Format_RGB32);
    // Dots per metre is dots per millimetre × 1000, rounded, so the image records its resolution.
    image.setDotsPerMeterX(static_cast<int>(s * 1000 + 0.5));
    image.setDotsPerMeterY(static_cast<int>(s * 1000 + 0.5));
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    Paint(painter, page, s);
    return image;
}

QImage PagePainter::RenderArea(Length width, Length height, const Page& page, double dpi) {
    const double s = dpi / 25.4;
    // Unlike Render, RenderArea runs no size check; each side is at least one pixel, and the
    // background stays transparent where nothing is painted.
    QImage image(std::max(1, static_cast<int>(width.ToMm() * s + 0.5)),
                 std::max(1, static_cast<int>(height.ToMm() * s + 0.5)), QImage::Format_ARGB32_Premultiplied);
    image.setDotsPerMeterX(static_cast<int>(s * 1000 + 0.5));
    image.setDotsPerMeterY(static_cast<int>(s * 1000 + 0.5));
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    Paint(painter, page, s);
    return image;
}

} // namespace zelkon::report
