#pragma once

#include "report/Layout.h"

#include <QImage>
#include <QRectF>
#include <QString>

#include <map>
#include <vector>

class QPaintDevice;
class QPainter;

namespace zelkon::report {

// The bars and texts of a barcode fitted into its element's box, in millimetres from the box's
// top left corner: EAN-13 and EAN-8 drawn from their modules (the check digit as stored), the
// other symbologies through libzint. Empty when the data cannot be encoded.
struct BarcodeShape {
    struct Label {
        QString text;
        double x = 0; // centre
        double baseline = 0;
        double size = 0; // height of the letters in mm
    };
    std::vector<QRectF> bars;
    std::vector<Label> labels;
    bool Empty() const { return bars.empty(); }
};
BarcodeShape ShapeBarcode(const Element& element, const std::string& data);

// The largest sheet a page may have, in millimetres a side: more than any page printer takes.
constexpr double kLargestPageMm = 2000;
// The most pixels a picture of a page may have (600 MB at four bytes a pixel).
constexpr double kPagePixelBudget = 150e6;

// Throws UserError when the template's sheet is larger than a page can be ("page 5000 × 5000 mm
// is larger than 2000 × 2000 mm") or, with `dpi`, when its picture would have more pixels than
// the budget.
void RequireDrawablePage(const Template& tmpl, double dpi = 0);

// The rectangle the letters of a text or field element's text cover when painted in `box` on
// `device` (its font at the device's resolution; across, the lines' advance), before the painter
// clips it to TextClip: larger than the clip where the text does not fit.
QRectF TextExtent(const Element& e, const QString& text, const QRectF& box, QPaintDevice* device);
// What of a text is painted: its box, and a millimetre (`dotsPerMm`) either side for the letters
// that reach past their advance.
inline QRectF TextClip(const QRectF& box, double dotsPerMm) { return box.adjusted(-dotsPerMm, 0, dotsPerMm, 0); }

// Paints page descriptions with QPainter: texts with their fonts, alignment, wrapping or
// shrinking, barcodes, lines, rectangles and images. Images are read once, relative to the
// template's folder.
class PagePainter {
  public:
    explicit PagePainter(QString templateFolder = {});
    // Paints the sheet with its top left corner at the painter's origin; `dotsPerMm` are the
    // painter's device units in a millimetre (fonts follow the device's own resolution).
    void Paint(QPainter& painter, const Page& page, double dotsPerMm);
    // The page as an image at a resolution (white sheet).
    QImage Render(const Template& tmpl, const Page& page, double dpi);
    // An area of a given size in millimetres with the items placed in it, on a transparent
    // background.
    QImage RenderArea(Length width, Length height, const Page& page, double dpi);

  private:
    const QImage& Picture(const std::string& file);
    QString folder_;
    std::map<std::string, QImage> pictures_;
};

} // namespace zelkon::report
