#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace zelkon {

enum class PrinterDialect {
    Sato,
    Ring,
    ArgoxR,
    Tec,
    Monarch9800,
    Bixolon,
    ArgoxOS,
    Meto,
    Tsc,
    EasyCoder,
    ShelfTag,
};

std::string_view DialectName(PrinterDialect dialect);

// Which format profile a model's label format and editor follow; formats/FormatKeys resolves it
// (FormatProfileOf). None for SHELF, which prints no labels.
enum class FormatProfileId {
    None,
    Sato,
    Ring,
    MetoMN4,
    MetoMI4,
    ArgoxR,
    ToshibaBSA4T,
    Code128,
    Monarch9800,
    Code128WithScale,
    BixolonSRP770,
    BixolonSLPT400,
};

// One constant row of the model catalogue. An empty text is an absent value.
struct PrinterModel {
    int index;
    std::string_view code;
    std::string_view selectorName;
    std::string_view listName;
    std::string_view printTitle;
    std::string_view setupTitle;
    std::string_view editorClass;
    std::string_view editorTitle;
    PrinterDialect dialect;
    // What the model's label format holds and what its format editor shows; None for SHELF.
    FormatProfileId profile;
};

inline constexpr int PrinterModelCount = 22;

const std::array<PrinterModel, PrinterModelCount>& PrinterModels();

// Exact comparison: callers upper-case the code as they read it.
const PrinterModel* FindModelByCode(std::string_view code);
// -1 and any index outside 0..21 give nothing.
const PrinterModel* FindModelByIndex(int index);
std::optional<PrinterDialect> DialectOfCode(std::string_view code);

} // namespace zelkon
