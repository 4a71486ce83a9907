#pragma once

#include "common/Message.h"

#include <string>
#include <string_view>
#include <vector>

namespace zelkon {

// What a label printer draws, read back from the bytes of a label job. Positions and sizes are
// printer dots at the rendering's resolution, measured from the top left corner of the label.

enum class DrawKind { Text, Barcode, Line, Box };

enum class Symbology { Code39, Code128, Ean13, Ean8, UpcA, Interleaved2of5, Codabar, Code93, Unknown };

std::string_view SymbologyName(Symbology symbology);

struct DrawOp {
    DrawKind kind = DrawKind::Text;
    int x = 0;
    int y = 0;
    // Text: the cell of one character (the printer font's width and height times its
    // magnification). Barcode: height of the bars and width of the narrow bar (module).
    // Line and box: their extent; `thickness` the width of the stroke.
    int width = 0;
    int height = 0;
    int thickness = 1;
    int rotation = 0; // degrees clockwise: 0, 90, 180 or 270
    bool bold = false;
    bool reverse = false;
    std::string text; // text or barcode data, bytes as the job holds them (Windows-1252)
    Symbology symbology = Symbology::Unknown;
    bool humanReadable = false;
};

struct LabelDrawing {
    int width = 0;            // dots
    int height = 0;           // dots
    int gap = 0;              // dots between labels
    bool sizeFromJob = false; // width and height were set by the job (else: the content's extent)
    int count = 1;            // labels the job asks for
    // The size the job asks for (or its content needs) when it is larger than the picture can be
    // (see BoundLabel); 0 when the label is drawn whole.
    int askedWidth = 0;
    int askedHeight = 0;
    std::vector<DrawOp> ops;
};

struct JobDrawing {
    int dpi = 203;
    std::vector<LabelDrawing> labels;
    std::vector<Message> warnings; // commands the reader does not know, and the like
};

// The largest label a picture is made of: 2 m a side at the printer's resolution (no printer
// feeds a longer label) and no more pixels than the budget (a long label keeps its width and is
// cut shorter). What lies beyond is not drawn, and the pre-flight check says so.
inline constexpr int kLargestLabelMm = 2000;
inline constexpr long long kLabelPixelBudget = 50'000'000;
// Cuts the label (and the sizes of its texts, barcodes and shapes) to those bounds at `dpi`.
void BoundLabel(LabelDrawing& label, int dpi);

// The printer's resolution of a model (dots per inch).
int DefaultDpi(std::string_view model);

// Reads a label job of `model`'s dialect. Never fails: what it cannot read becomes a warning.
// Every label is within the bounds of BoundLabel.
// `dpi` 0 takes the model's default. An empty result for the shelf-tag mode and unknown codes.
JobDrawing ReadLabelJob(std::string_view job, std::string_view model, int dpi = 0);

// The extent of an operation on the label, rotation included (approximate for text: the cell
// times the number of characters; barcodes take 11 modules a character).
struct DrawExtent {
    int left, top, right, bottom;
};
DrawExtent ExtentOf(const DrawOp& op);

} // namespace zelkon
