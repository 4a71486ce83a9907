/*
 * Each label printer model group gets one constant FormatProfile here. Each profile starts from
 * the member defaults of FormatProfile, which make up the Sato base member, and changes only the
 * members named in its designated initializer, listed in declaration order. Row orders, caption
 * overrides, notes and the Bixolon reference are namespace-scope constant arrays, and the
 * profiles' spans point into them. Derived profiles come from small constexpr helpers that take a
 * profile by value and replace one or two members. So SLPT400 is built from SRP770, which is built
 * from Code128WithScale, and each step keeps all other settings.
 */
#pragma once

// The format profiles of the label printer models, referred to by the catalogue rows.

#include "formats/FormatProfile.h"

namespace zelkon::profiles {

using F = LabelField;
using K = DeviceKeyUse;

// Page 2 of the Meto and Monarch Paxar 9800 editors: other and short description after the
// second description, supplier and quantity at the end.
inline constexpr auto MetoRows = std::to_array<LabelField>({
    F::Company,          F::PluText,  F::BarcodeText, F::AluText, F::Description, F::Description2, F::OtherDescription,
    F::ShortDescription, F::Ean8,     F::Ean13,       F::Code39,  F::BarText,     F::Price,        F::Department,
    F::UnitOfMeasure,    F::Expiry,   F::Category,    F::Group,   F::Brand,       F::Attribute,    F::Size,
    F::SerialNumber,     F::Supplier, F::Quantity,
});

// Page 2 of the Bixolon SLP-T400 editor: document date and supplier after the expiry date.
inline constexpr auto Slpt400Rows = std::to_array<LabelField>({
    F::Company,       F::PluText,   F::BarcodeText,  F::AluText,      F::Description, F::Description2,
    F::Ean8,          F::Ean13,     F::Code39,       F::BarText,      F::Price,       F::Department,
    F::UnitOfMeasure, F::Expiry,    F::DocumentDate, F::Supplier,     F::Category,    F::Group,
    F::Brand,         F::Attribute, F::Size,         F::SerialNumber,
});

// CaptionOf returns the caption of the first entry for a field and falls back to BaseRowCaptions
// otherwise, so only the Code 39 and code text rows are renamed here.
inline constexpr auto Code128Captions = std::to_array<RowCaption>({
    {F::Code39, QT_TRANSLATE_NOOP("zelkon::TfrmFmt", "Scanning Code 128")},
    {F::BarText, QT_TRANSLATE_NOOP("zelkon::TfrmFmt", "Code 128 Text")},
});

// This covers four rows and uses its own spelling "Scanning Code128". For example,
// CaptionOf(F::Price) gives "Price" here but "Unit Price" under Code128Captions.
inline constexpr auto ArgoxRCaptions = std::to_array<RowCaption>({
    {F::Code39, QT_TRANSLATE_NOOP("zelkon::TfrmFmt", "Scanning Code128")},
    {F::BarText, QT_TRANSLATE_NOOP("zelkon::TfrmFmt", "Code 128 Text")},
    {F::Price, QT_TRANSLATE_NOOP("zelkon::TfrmFmt", "Price")},
    {F::Expiry, QT_TRANSLATE_NOOP("zelkon::TfrmFmt", "Expire Date")},
});

// Only the code text row is renamed; every other row keeps its base caption.
inline constexpr auto RingCaptions = std::to_array<RowCaption>({
    {F::BarText, QT_TRANSLATE_NOOP("zelkon::TfrmFmt", "Scanning Text")},
});

// These lines are shown beside the device controls. Only the second line differs from MI4Notes.
inline constexpr auto MN4Notes =
    std::to_array<std::string_view>({QT_TRANSLATE_NOOP("zelkon::TfrmFmt", "* Edit when different with the hardware"),
                                     QT_TRANSLATE_NOOP("zelkon::TfrmFmt", "  eg. e = MN4")});
inline constexpr auto MI4Notes =
    std::to_array<std::string_view>({QT_TRANSLATE_NOOP("zelkon::TfrmFmt", "* Edit when different with the hardware"),
                                     QT_TRANSLATE_NOOP("zelkon::TfrmFmt", "  eg. g,c,r = MI4")});

// The quick reference of the Bixolon command language.
inline constexpr auto BixolonReference = std::to_array<std::string_view>({
    "Start SS3   >> Set Speed",
    "      SD20  >> Set Density",
    "      SW800 >> Set Width",
    "      SL500,20 >> Set Length, Gap",
    "      SOT, SOB >> Orientation",
    "",
    "Tp1,p2,p3,p4,p5,p6,p7,p8,p9,(p10),'DATA'",
    " p1 >> X",
    " p2 >> Y",
    " p3 >> Font size range 0-9",
    " p4 >> Horizontal multiplier 1-4",
    " p5 >> Vertical multiplier 1-4",
    " p6 >> Right char space 5,+3,-10",
    " p7 >> Rotation (0 no rotate, 1:=90, 2:=180, 3:=270)",
    " p8 >> Reverse (N Normal, R Reverse)",
    " p9 >> Bold (N Normal, B Bold)",
    " p10 >> Text Alignment (optional) (F Left, L Right)",
    "",
    "B1p1,p2,p3,p4,p5,p6,p7,p8,(p9),'DATA'",
    "  p1 >> X",
    "  p2 >> Y",
    "  p3 >> Barcode Selection (0 Code39, 1 Code128, 7 EAN13, 8 EAN8)",
    "  p4 >> Narrow Bar Width",
    "  p5 >> Wide Bar Width",
    "  p6 >> Height",
    "  p7 >> Rotation",
    "  p8 >> Human Readable (0 no print, 1)",
});

// CX200, CX208, CT400, CL408: the base member.
inline constexpr FormatProfile Sato{};

// 4012PL
inline constexpr FormatProfile Ring{
    .rowCaptions = RingCaptions,
    .currencyCaption = QT_TRANSLATE_NOOP("zelkon::TfrmFmt", "Currency Symbol"),
    .scaleShown = false,
    .discountShown = false,
};

// MN4; MR4 and MI4 differ in their second note.
inline constexpr FormatProfile MetoMN4{
    .rows = MetoRows,
    .edgeSensor = K::Hidden,
    .sensorType = K::Shown,
    .backfeed = K::Shown,
    .rowCaptions = Code128Captions,
    .textRow = TextRowState::Enabled,
    .disabledRows = {F::Ean8},
    .scaleShown = false,
    .discountShown = false,
    .notes = MN4Notes,
};

// The profile is taken by value, so the source constant stays unchanged and the result equals it
// in every member except notes.
constexpr FormatProfile WithNotes(FormatProfile profile, std::span<const std::string_view> notes) {
    profile.notes = notes;
    return profile;
}

// This is MetoMN4 with the MI4 note lines; rows, device keys, captions and disabled rows are the
// same.
inline constexpr FormatProfile MetoMI4 = WithNotes(MetoMN4, MI4Notes);

// R400, R0000, XX000.
inline constexpr FormatProfile ArgoxR{
    .rowCaptions = ArgoxRCaptions,
    .textRow = TextRowState::Disabled,
    .scaleShown = false,
    .discountShown = false,
    .discountTitle = QT_TRANSLATE_NOOP("zelkon::TfrmFmt", "Discounted PriceCommand Structure (Scale)"),
};

// BSA4T: edited as the Argox R models; its section carries two device keys without controls.
constexpr FormatProfile WithUncontrolledDevices(FormatProfile profile) {
    // With NoControl, the key is loaded and its stored value is kept by the editor. sensorType
    // stays NotCarried, as in ArgoxR, so SENSOR_TYPE is not read at all.
    profile.edgeSensor = K::NoControl;
    profile.backfeed = K::NoControl;
    return profile;
}

// BSA4T is edited exactly as the Argox R models, but its section also carries EDGE_SENSOR and
// BACKFEED.
inline constexpr FormatProfile ToshibaBSA4T = WithUncontrolledDevices(ArgoxR);

// B472QP, M9642.
inline constexpr FormatProfile Code128{
    .rowCaptions = Code128Captions,
    .textRow = TextRowState::Disabled,
    .scaleShown = false,
    .discountShown = false,
};

// MP9800
inline constexpr FormatProfile Monarch9800{
    .rows = MetoRows,
    .midPrint = true,
    .rowCaptions = Code128Captions,
    .textRow = TextRowState::Enabled,
    .disabledRows = {F::Ean8},
    .column2Hidden = FieldSet::AllExcept({F::PluText, F::BarcodeText, F::AluText, F::SerialNumber}),
    .scaleShown = false,
    .discountShown = false,
    .discountCaptions = {QT_TRANSLATE_NOOP("zelkon::TfrmFmt", "Discount Text"),
                         QT_TRANSLATE_NOOP("zelkon::TfrmFmt", "Discount Code 128"),
                         QT_TRANSLATE_NOOP("zelkon::TfrmFmt", "Code 128 Text"),
                         QT_TRANSLATE_NOOP("zelkon::TfrmFmt", "Discounted Price")},
};

// OS214, TTP243E, EASYPC4, EASYPD4: the device keys are carried by hidden, disabled edits.
inline constexpr FormatProfile Code128WithScale{
    .edgeSensor = K::HiddenDisabled,
    .backfeed = K::HiddenDisabled,
    .rowCaptions = Code128Captions,
    .textRow = TextRowState::Disabled,
    .discountShown = false,
};

// A non-empty page3 gives the editor a Page 3 tab showing these lines; an empty span means no tab.
constexpr FormatProfile WithPage3(FormatProfile profile, std::span<const std::string_view> page3) {
    profile.page3 = page3;
    return profile;
}

// SRP770
inline constexpr FormatProfile BixolonSRP770 = WithPage3(Code128WithScale, BixolonReference);

// SLPT400
constexpr FormatProfile WithRows(FormatProfile profile, std::span<const LabelField> rows) {
    // rows decides which fields' flag and two templates are loaded and stored, so replacing it
    // changes the key set as well as the editor's Page 2.
    profile.rows = rows;
    return profile;
}

// SLPT400 keeps everything from SRP770: the hidden disabled device keys, the Code 128 captions,
// the scale option and the Bixolon Page 3. Only its Page 2 rows differ, which adds DOCUMENT DATE
// and SUPPLIER keys and drops none.
inline constexpr FormatProfile BixolonSLPT400 = WithRows(BixolonSRP770, Slpt400Rows);

} // namespace zelkon::profiles
