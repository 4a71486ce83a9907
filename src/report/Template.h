#pragma once

#include "common/Errors.h"
#include "report/Length.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zelkon::report {

enum class ElementKind { Text, Field, Barcode, Line, Rectangle, Image };
enum class BandKind { PageHeader, Detail, Summary, PageFooter };
enum class Align { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };
// What a text does when it is wider than its box: cut at the box, wrap onto further lines, or
// shrink its font until it fits on one line.
enum class Fit { Clip, Wrap, Shrink };
enum class Symbology { Ean13, Ean8, Code128, Code39, Qr };
enum class Orientation { Portrait, Landscape };

// 0xRRGGBB.
using Colour = std::uint32_t;

struct Font {
    std::string family = "Arial";
    double points = 10;
    bool bold = false;
    bool italic = false;
    bool operator==(const Font&) const = default;
};

// One thing drawn in a band, placed from the band's top left corner (the column's, in the
// detail band).
struct Element {
    ElementKind kind = ElementKind::Text;
    Length x, y, width, height;
    std::string text;   // the text of a static text; the file of an image
    std::string field;  // the data field of a field or a barcode
    std::string format; // display format of a field: "#,0;-#,0", "0.00", "dd/mm/yyyy"
    Font font;
    Align align = Align::Left;
    VAlign valign = VAlign::Top;
    Fit fit = Fit::Clip;
    Colour colour = 0x000000;
    // Lines and rectangles: the stroke; a rectangle is filled when `fill` is set.
    Length pen = Length::Micrometres(250);
    std::optional<Colour> fill;
    Symbology symbology = Symbology::Ean13;
    bool humanReadable = true; // barcodes: the data printed under the bars
    bool operator==(const Element&) const = default;
};

struct Band {
    BandKind kind = BandKind::Detail;
    Length height;
    std::vector<Element> elements;
    bool operator==(const Band&) const = default;
};

struct PageSetup {
    Length width = Length::Micrometres(215900);
    Length height = Length::Micrometres(279400);
    Orientation orientation = Orientation::Portrait;
    Length left, top, right, bottom;
    // The sheet as laid out: width and height swapped for landscape.
    Length SheetWidth() const { return orientation == Orientation::Portrait ? width : height; }
    Length SheetHeight() const { return orientation == Orientation::Portrait ? height : width; }
    bool operator==(const PageSetup&) const = default;
};

// Detail records side by side: `count` columns of `width`, `spacing` apart, filled left to right
// and then down. A width of 0 shares the printable width between the columns.
struct Columns {
    int count = 1;
    Length width;
    Length spacing;
    bool operator==(const Columns&) const = default;
};

struct Template {
    static constexpr int kVersion = 1;
    std::string title;
    PageSetup page;
    Columns columns;
    std::vector<Band> bands; // at most one of each kind, in BandKind order

    Band* Find(BandKind kind);
    const Band* Find(BandKind kind) const;
    // The band of that kind, added (empty, in its place) when missing.
    Band& Ensure(BandKind kind, Length height = {});
    // The width of one detail column.
    Length ColumnWidth() const;
    // The left edge of detail column `index` from the sheet's left edge.
    Length ColumnLeft(int index) const;
    bool operator==(const Template&) const = default;
};

// A template file that cannot be read; the message names the file and the line.
class TemplateError : public UserError {
  public:
    using UserError::UserError;
};

// The words the template file uses for the enumerations, and back.
const char* KindWord(ElementKind kind);
const char* BandWord(BandKind kind);
std::optional<ElementKind> KindFromWord(const std::string& word);
std::optional<BandKind> BandFromWord(const std::string& word);

} // namespace zelkon::report
