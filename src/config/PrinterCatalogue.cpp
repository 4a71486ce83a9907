/*
 * Holds the fixed table of the 22 printer models and the lookups over it, built at compile time
 * and never changed. Each row's first field equals its position in the array, so FindModelByIndex
 * reaches a row directly while FindModelByCode scans the rows and compares codes exactly.
 * DialectOfCode builds on FindModelByCode, and DialectName turns a dialect into its enumerator
 * spelling. PrinterModels hands out the whole table for callers that list every model.
 */
#include "config/PrinterCatalogue.h"

#include "common/TranslationMark.h"

namespace zelkon {

namespace {

using D = PrinterDialect;
using P = FormatProfileId;

// Rows must stay in index order: FindModelByIndex returns kModels[index] without looking at the
// row's own index field. Codes are all different, so a code lookup has at most one match. The
// editor titles carry QT_TRANSLATE_NOOP under the context "zelkon::TfrmFmt", which marks them for
// translation while keeping the source text here. SHELF (19) has empty print, setup and editor
// texts and the profile None, and rows 15 to 18 have no setup title. Dialect and profile are
// independent: MR-4 and MI-4 share MetoMI4 while MN-4 has MetoMN4, and M9642 speaks ArgoxR but
// follows Code128.
constexpr std::array<PrinterModel, PrinterModelCount> kModels{{
    {0, "CX200", "Sato CX200", "Sato CX200", "Sato CX200 Printing Module", "Sato CX200 Setup", "TfrmCX200Fmt",
     QT_TRANSLATE_NOOP("zelkon::TfrmFmt", "Sato CX200 Label Format"), D::Sato, P::Sato},
    {1, "CX208", "Sato CX208", "Sato CX208", "Sato CX208 Printing Module", "Sato CX208 Setup", "TfrmCX208Fmt",
     QT_TRANSLATE_NOOP("zelkon::TfrmFmt", "Sato CX208 Label Format"), D::Sato, P::Sato},
    {2, "CT400", "Sato CT400", "Sato CT400", "Sato CT400 Printing Module", "Sato CT400 Setup", "TfrmCT400Fmt",
     QT_TRANSLATE_NOOP("zelkon::TfrmFmt", "Sato CT400 Label Format"), D::Sato, P::Sato},
    {3, "CL408", "Sato CL408", "Sato CL408", "Sato CL408 Printing Module", "Sato CL408 Setup", "TfrmCL408Fmt",
     QT_TRANSLATE_NOOP("zelkon::TfrmFmt", "Sato CL408 Label Format"), D::Sato, P::Sato},
    {4, "4012PL", "Ring 4012PL", "Ring 4012PL", "Ring 4012PL Printing Module", "Ring 4012PL Setup", "Tfrm4012PLFmt",
     QT_TRANSLATE_NOOP("zelkon::TfrmFmt", "Ring 4012PL Label Format"), D::Ring, P::Ring},
    {5, "MN4", "Meto MN-4", "Meto MN-4", "Meto MN-4 Printing Module", "Meto MN-4 Setup", "TfrmMN4Fmt",
     QT_TRANSLATE_NOOP("zelkon::TfrmFmt", "Meto MN-4 Label Format"), D::Meto, P::MetoMN4},
    {6, "MR4", "Meto MR-4", "Meto MR-4", "Meto MR-4 Printing Module", "Meto MR-4 Setup", "TfrmMR4Fmt",
     QT_TRANSLATE_NOOP("zelkon::TfrmFmt", "Meto MR-4 Label Format"), D::Meto, P::MetoMI4},
    {7, "MI4", "Meto MI-4", "Meto MI-4", "Meto MI-4 Printing Module", "Meto MI-4 Setup", "TfrmMI4Fmt",
     QT_TRANSLATE_NOOP("zelkon::TfrmFmt", "Meto MI-4 Label Format"), D::Meto, P::MetoMI4},
    {8, "OS214", "Argox OS-214", "Argox OS-214", "Argox OS-214 Printing Module", "Argox OS-214 Setup", "TfrmOS214Fmt",
     QT_TRANSLATE_NOOP("zelkon::TfrmFmt", "Argox OS-214 Label Format"), D::ArgoxOS, P::Code128WithScale},
    {9, "R400", "Argox R-400", "Argox R-400", "Argox R-400 Printing Module", "Argox R-400 Setup", "TfrmR400Fmt",
     QT_TRANSLATE_NOOP("zelkon::TfrmFmt", "Argox R-400 Label Format"), D::ArgoxR, P::ArgoxR},
    {10, "R0000", "Argox R-600", "Argox R-600", "Argox R-600 Printing Module", "Argox R-600 Setup", "TfrmR0000Fmt",
     QT_TRANSLATE_NOOP("zelkon::TfrmFmt", "Argox R-600 Label Format"), D::ArgoxR, P::ArgoxR},
    {11, "XX000", "Argox X-Series", "Argox X-Series", "Argox X-Series Printing Module", "Argox X-Series Setup",
     "TfrmXX000Fmt", QT_TRANSLATE_NOOP("zelkon::TfrmFmt", "Argox X-Series Label Format"), D::ArgoxR, P::ArgoxR},
    {12, "B472QP", "Tec B-472-QP / Tec B-SX4T", "Tec B-472-QP / Tec B-SX4T", "Tec B-472-QP Printing Module",
     "Tec B-472-QP Setup", "TfrmB472QPFmt", QT_TRANSLATE_NOOP("zelkon::TfrmFmt", "Tec B-472-QP Label Format"), D::Tec,
     P::Code128},
    {13, "M9642", "Monarch Paxar M9642", "Monarch Paxar M9642", "Monarch Paxar M9642 Printing Module",
     "Monarch Paxar M9642 Setup", "TfrmM9642Fmt",
     QT_TRANSLATE_NOOP("zelkon::TfrmFmt", "Monarch Paxar M9642 Label Format"), D::ArgoxR, P::Code128},
    {14, "MP9800", "Monarch Paxar 9800 Series", "Monarch Paxar 9800 Series",
     "Monarch Paxar 9800 Series Printing Module", "Monarch Paxar 9800 Series Setup", "TfrmMP9800Fmt",
     QT_TRANSLATE_NOOP("zelkon::TfrmFmt", "Monarch Paxar 9800 Label Format"), D::Monarch9800, P::Monarch9800},
    {15, "TTP243E", "TSC TTP-243(E)", "TSC TTP-243(E)", "TSC TTP-243(E) Printing Module", "", "TfrmTTP243EFmt",
     QT_TRANSLATE_NOOP("zelkon::TfrmFmt", "TSC TTP-243(E) Label Format"), D::Tsc, P::Code128WithScale},
    {16, "EASYPC4", "Easy Coder PC4 / PC41", "Easy Coder PC4 / PC41", "Intermec Easycoder PC4 / PC41 Printing Module",
     "", "TfrmEASYPC4Fmt", QT_TRANSLATE_NOOP("zelkon::TfrmFmt", "Easy Coder PC4 / PC41 Label Format"), D::EasyCoder,
     P::Code128WithScale},
    {17, "EASYPD4", "Easy Coder PD4", "Easy Coder PD4", "Intermec Easycoder PD4 Printing Module", "", "TfrmEASYPD4Fmt",
     QT_TRANSLATE_NOOP("zelkon::TfrmFmt", "Easy Coder PD4 Label Format"), D::EasyCoder, P::Code128WithScale},
    {18, "BSA4T", "Toshiba B-SA4T", "Toshiba B-SA4T", "Toshiba B-SA4T Printing Module", "", "TfrmBSA4TFmt",
     QT_TRANSLATE_NOOP("zelkon::TfrmFmt", "Toshiba B-SA4T Label Format"), D::Tec, P::ToshibaBSA4T},
    {19, "SHELF", "Shelf Printer", "Print Shelf Tag", "", "", "", "", D::ShelfTag, P::None},
    {20, "SLPT400", "Bixolon SLP-T400", "Bixolon SLP-T400", "Bixolon SLP-T400 Printing Module",
     "Bixolon SLP-T400 Setup", "TfrmSLPT400Fmt", QT_TRANSLATE_NOOP("zelkon::TfrmFmt", "Bixolon SLP-T400 Label Format"),
     D::Bixolon, P::BixolonSLPT400},
    {21, "SRP770", "Bixolon SRP-770", "Bixolon SRP-770", "Bixolon SRP-770II Printing Module", "Bixolon SRP-770II Setup",
     "TfrmSRP770Fmt", QT_TRANSLATE_NOOP("zelkon::TfrmFmt", "Bixolon SRP-770 Label Format"), D::Bixolon,
     P::BixolonSRP770},
}};

} // namespace

// Each of the eleven dialects returns its enumerator's spelling, for example ArgoxOS gives
// "ArgoxOS".
std::string_view DialectName(PrinterDialect dialect) {
    switch (dialect) {
    case D::Sato:
        return "Sato";
    case D::Ring:
        return "Ring";
    case D::ArgoxR:
        return "ArgoxR";
    case D::Tec:
        return "Tec";
    case D::Monarch9800:
        return "Monarch9800";
    case D::Bixolon:
        return "Bixolon";
    case D::ArgoxOS:
        return "ArgoxOS";
    case D::Meto:
        return "Meto";
    case D::Tsc:
        return "Tsc";
    case D::EasyCoder:
        return "EasyCoder";
    case D::ShelfTag:
        return "ShelfTag";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer; it gives
    // an empty view.
    return {};
}

// The reference is to the constant table itself and stays valid for the whole run.
const std::array<PrinterModel, PrinterModelCount>& PrinterModels() { return kModels; }

// Linear scan over all 22 rows, first match wins. The comparison is case-sensitive, so "cx200"
// finds nothing while "CX200" finds row 0; an empty code finds nothing, since no row has one.
const PrinterModel* FindModelByCode(std::string_view code) {
    for (const PrinterModel& model : kModels)
        if (model.code == code)
            return &model;
    return nullptr;
}

const PrinterModel* FindModelByIndex(int index) {
    // Both ends are checked before the cast, so a negative index cannot wrap into a huge size_t:
    // -1 and 22 both give nullptr, 21 gives SRP770.
    if (index < 0 || index >= PrinterModelCount)
        return nullptr;
    return &kModels[static_cast<std::size_t>(index)];
}

// For example "R0000" gives ArgoxR, and an unknown or lower-case code gives nullopt.
std::optional<PrinterDialect> DialectOfCode(std::string_view code) {
    if (const PrinterModel* model = FindModelByCode(code))
        return model->dialect;
    return std::nullopt;
}

} // namespace zelkon
