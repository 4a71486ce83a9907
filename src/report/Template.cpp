/*
 * Finds and inserts bands by kind, computes column widths and positions, and maps element and band
 * kinds to their words and back.
 */
#include "report/Template.h"

#include <algorithm>

namespace zelkon::report {

Band* Template::Find(BandKind kind) {
    for (Band& band : bands)
        if (band.kind == kind)
            return &band;
    return nullptr;
}

const Band* Template::Find(BandKind kind) const {
    for (const Band& band : bands)
        if (band.kind == kind)
            return &band;
    return nullptr;
}

Band& Template::Ensure(BandKind kind, Length height) {
    if (Band* band = Find(kind))
        return *band;
    // The new band goes before the first band of a greater kind, so bands stored in kind order
    // stay in that order.
    const auto at = std::find_if(bands.begin(), bands.end(), [&](const Band& b) { return b.kind > kind; });
    return *bands.insert(at, Band{kind, height, {}});
}

Length Template::ColumnWidth() const {
    if (columns.width > Length{})
        return columns.width;
    // Example: a 210 mm sheet with 10 mm margins, 3 columns and 5 mm spacing: 190 - 10 = 180 mm,
    // so each column is 60 mm. Integer division of micrometres rounds down.
    const int count = std::max(columns.count, 1);
    const Length printable = page.SheetWidth() - page.left - page.right - columns.spacing * (count - 1);
    return Length::Micrometres(printable.Um() / count);
}

Length Template::ColumnLeft(int index) const { return page.left + (ColumnWidth() + columns.spacing) * index; }

namespace {
// The array order must match the enum values, because KindWord, BandWord and the two From
// functions index these arrays by enum value.
const char* const kKinds[] = {"text", "field", "barcode", "line", "rect", "image"};
const char* const kBands[] = {"page-header", "detail", "summary", "page-footer"};
} // namespace

const char* KindWord(ElementKind kind) { return kKinds[static_cast<int>(kind)]; }
const char* BandWord(BandKind kind) { return kBands[static_cast<int>(kind)]; }

std::optional<ElementKind> KindFromWord(const std::string& word) {
    // 6 and 4 are the array sizes; an unknown word gives nullopt.
    for (int i = 0; i < 6; ++i)
        if (word == kKinds[i])
            return static_cast<ElementKind>(i);
    return std::nullopt;
}

std::optional<BandKind> BandFromWord(const std::string& word) {
    for (int i = 0; i < 4; ++i)
        if (word == kBands[i])
            return static_cast<BandKind>(i);
    return std::nullopt;
}

} // namespace zelkon::report
