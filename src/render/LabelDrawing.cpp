/*
 * Turns a raw label job into drawings for a preview. ReadLabelJob picks the reader for the model's
 * printer language, which appends labels and warnings to the result. BoundLabel then clamps every
 * label it read to a size a picture can hold. ExtentOf estimates, in dots, the rectangle one
 * drawing operation covers, and SymbologyName names a barcode kind for display.
 */
#include "render/LabelDrawing.h"

#include "config/PrinterCatalogue.h"
#include "render/DialectReaders.h"

#include <algorithm>
#include <cmath>

namespace zelkon {

std::string_view SymbologyName(Symbology symbology) {
    switch (symbology) {
    case Symbology::Code39:
        return "Code 39";
    case Symbology::Code128:
        return "Code 128";
    case Symbology::Ean13:
        return "EAN-13";
    case Symbology::Ean8:
        return "EAN-8";
    case Symbology::UpcA:
        return "UPC-A";
    case Symbology::Interleaved2of5:
        return "Interleaved 2 of 5";
    case Symbology::Codabar:
        return "Codabar";
    case Symbology::Code93:
        return "Code 93";
    case Symbology::Unknown:
        break;
    }
    return "unknown";
}

int DefaultDpi(std::string_view model) {
    // The common print heads of these models are 8 dots a millimetre; the Sato CL408 and the
    // Monarch 9800 are sold with the same head.
    (void)model;
    return 203;
}

DrawExtent ExtentOf(const DrawOp& op) {
    long long w = 0, h = 0;
    switch (op.kind) {
    case DrawKind::Text:
        // Text width is the character width times the character count: width 12 and "4.99" give
        // 48.
        w = static_cast<long long>(op.width) * static_cast<long long>(op.text.size());
        h = op.height;
        break;
    case DrawKind::Barcode: {
        const long long n = static_cast<long long>(op.text.size());
        long long modules = 0;
        switch (op.symbology) {
        case Symbology::Ean13:
        case Symbology::UpcA:
            // Barcodes count modules times the module width, which is at least 1. EAN-13 at width
            // 2 is 95 modules, 190 dots, or 212 with the digits printed.
            modules = op.humanReadable ? 106 : 95;
            break;
        case Symbology::Ean8:
            modules = 67;
            break;
        case Symbology::Code39:
            // Code 39 gives 16 modules to each character plus a start and a stop character: "123"
            // gives 80 modules.
            modules = (n + 2) * 16;
            break;
        case Symbology::Code128:
            modules = 11 * n + 35;
            break;
        default:
            modules = 11 * n + 20;
            break;
        }
        w = modules * std::max(op.width, 1);
        h = op.height + (op.humanReadable ? std::max(op.width, 1) * 10LL : 0LL);
        break;
    }
    case DrawKind::Line:
    case DrawKind::Box:
        w = op.width;
        h = op.height;
        break;
    }
    // Only a quarter turn swaps width and height; 180 or any other angle keeps them.
    if (op.rotation == 90 || op.rotation == 270)
        std::swap(w, h);
    // Extents of absurd jobs stay within the numbers a picture can have.
    const auto bound = [](long long v) {
        return static_cast<int>(std::clamp<long long>(v, -1000000000LL, 1000000000LL));
    };
    return {op.x, op.y, bound(op.x + w), bound(op.y + h)};
}

void BoundLabel(LabelDrawing& label, int dpi) {
    // The largest side in dots follows the dpi; a dpi of zero or less counts as 1.
    const int most = static_cast<int>(std::lround(kLargestLabelMm / 25.4 * std::max(dpi, 1)));
    const int width = std::clamp(label.width, 1, most);
    int height = std::clamp(label.height, 1, most);
    // A label within both sides but over the pixel budget keeps its width and loses height, never
    // going below 1.
    if (static_cast<long long>(width) * height > kLabelPixelBudget)
        height = static_cast<int>(std::max(kLabelPixelBudget / width, 1LL));
    if (width != label.width || height != label.height) {
        label.askedWidth = label.width;
        label.askedHeight = label.height;
        label.width = width;
        label.height = height;
    }
    // A text or a bar larger than the largest label would only be drawn to be cut off.
    for (DrawOp& op : label.ops) {
        op.width = std::min(op.width, most);
        op.height = std::min(op.height, most);
        op.thickness = std::min(op.thickness, most);
    }
}

JobDrawing ReadLabelJob(std::string_view job, std::string_view model, int dpi) {
    JobDrawing out;
    // A dpi of zero or less takes the model's default.
    out.dpi = dpi > 0 ? dpi : DefaultDpi(model);
    const auto dialect = DialectOfCode(model);
    // A model code with no known language yields no labels, only the dpi.
    if (!dialect)
        return out;
    switch (*dialect) {
    case PrinterDialect::Sato:
        render::ReadSato(job, out);
        break;
    case PrinterDialect::Ring:
        render::ReadRing(job, out);
        break;
    // The ArgoxR and EasyCoder languages share ReadEpl, and ArgoxOS and Meto share ReadDpl, each
    // told its dialect by name.
    case PrinterDialect::ArgoxR:
        render::ReadEpl(job, out, "ArgoxR");
        break;
    case PrinterDialect::EasyCoder:
        render::ReadEpl(job, out, "EasyCoder");
        break;
    case PrinterDialect::Tec:
        render::ReadTec(job, out);
        break;
    case PrinterDialect::Monarch9800:
        render::ReadMonarch(job, out);
        break;
    case PrinterDialect::Bixolon:
        render::ReadBixolon(job, out);
        break;
    case PrinterDialect::ArgoxOS:
        render::ReadDpl(job, out, "ArgoxOS");
        break;
    case PrinterDialect::Meto:
        render::ReadDpl(job, out, "Meto");
        break;
    case PrinterDialect::Tsc:
        render::ReadTsc(job, out);
        break;
    // Shelf tags are not read, so their jobs show no labels.
    case PrinterDialect::ShelfTag:
        break;
    }
    for (LabelDrawing& label : out.labels)
        BoundLabel(label, out.dpi);
    return out;
}

} // namespace zelkon
