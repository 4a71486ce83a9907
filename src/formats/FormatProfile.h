#pragma once

#include "common/TranslationMark.h"
#include "formats/LabelField.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

namespace zelkon {

// The four templates of the scale discount block, in the order of their rows.
enum class DiscountPart : std::size_t { Text, Barcode, BarcodeText, Price };
inline constexpr std::size_t DiscountPartCount = 4;

// How a model's section and its format editor treat one of the device keys EDGE_SENSOR,
// SENSOR_TYPE and BACKFEED.
enum class DeviceKeyUse {
    NotCarried,     // not in the section's key set: neither loaded nor edited
    NoControl,      // loaded, but the editor has no control for it: the stored value stays
    Shown,          // an edit in "General Command Structure"
    Hidden,         // the edit exists but is not shown; its value passes through the editor
    HiddenDisabled, // as Hidden, and disabled as well
};

// The row of the barcode digits text: the box `cbText` and the edits `edtBarText1`, `edtBarText2`.
enum class TextRowState {
    BoxHidden, // the box is hidden, the edits are shown and editable
    Enabled,   // box and edits shown and editable
    Disabled,  // box and edits shown, none editable
};

struct RowCaption {
    LabelField field;
    std::string_view caption;
};

// The captions of Page 2's rows, by field, where a member does not say otherwise.
inline constexpr auto BaseRowCaptions = std::to_array<std::string_view>({
    QT_TRANSLATE_NOOP("zelkon::TfrmFmt", "Company"),
    QT_TRANSLATE_NOOP("zelkon::TfrmFmt", "Plu Code Text"),
    QT_TRANSLATE_NOOP("zelkon::TfrmFmt", "Barcode Text"),
    QT_TRANSLATE_NOOP("zelkon::TfrmFmt", "Alu Text"),
    QT_TRANSLATE_NOOP("zelkon::TfrmFmt", "Serial Number"),
    QT_TRANSLATE_NOOP("zelkon::TfrmFmt", "1st Description"),
    QT_TRANSLATE_NOOP("zelkon::TfrmFmt", "2nd Description"),
    QT_TRANSLATE_NOOP("zelkon::TfrmFmt", "Other Description"),
    QT_TRANSLATE_NOOP("zelkon::TfrmFmt", "Short Description"),
    QT_TRANSLATE_NOOP("zelkon::TfrmFmt", "Scanning EAN 8"),
    QT_TRANSLATE_NOOP("zelkon::TfrmFmt", "Scanning EAN 13"),
    QT_TRANSLATE_NOOP("zelkon::TfrmFmt", "Scanning Code 39"),
    QT_TRANSLATE_NOOP("zelkon::TfrmFmt", "Code 39 Text"),
    QT_TRANSLATE_NOOP("zelkon::TfrmFmt", "Unit Price"),
    QT_TRANSLATE_NOOP("zelkon::TfrmFmt", "Department"),
    QT_TRANSLATE_NOOP("zelkon::TfrmFmt", "UOM"),
    QT_TRANSLATE_NOOP("zelkon::TfrmFmt", "Expiry Date"),
    QT_TRANSLATE_NOOP("zelkon::TfrmFmt", "Category"),
    QT_TRANSLATE_NOOP("zelkon::TfrmFmt", "Group"),
    QT_TRANSLATE_NOOP("zelkon::TfrmFmt", "Brand"),
    QT_TRANSLATE_NOOP("zelkon::TfrmFmt", "Attribute"),
    QT_TRANSLATE_NOOP("zelkon::TfrmFmt", "Size"),
    QT_TRANSLATE_NOOP("zelkon::TfrmFmt", "Document Date"),
    QT_TRANSLATE_NOOP("zelkon::TfrmFmt", "Supplier"),
    QT_TRANSLATE_NOOP("zelkon::TfrmFmt", "Quantity"),
});
static_assert(BaseRowCaptions.size() == LabelFieldCount);

// Page 2's rows of the base member, top to bottom.
inline constexpr auto BaseRows = std::to_array<LabelField>({
    LabelField::Company,       LabelField::PluText,      LabelField::BarcodeText, LabelField::AluText,
    LabelField::Description,   LabelField::Description2, LabelField::Ean8,        LabelField::Ean13,
    LabelField::Code39,        LabelField::BarText,      LabelField::Price,       LabelField::Department,
    LabelField::UnitOfMeasure, LabelField::Expiry,       LabelField::Category,    LabelField::Group,
    LabelField::Brand,         LabelField::Attribute,    LabelField::Size,        LabelField::SerialNumber,
});

// What one printer model's label format consists of and what its format editor shows. The
// catalogue row of every label printer points to one (members that differ only in their caption
// share it); the editor's caption is the row's editorTitle.
struct FormatProfile {
    // The label fields of the section are the rows of the editor's Page 2, top to bottom: their
    // flag and both templates are loaded, edited and stored.
    std::span<const LabelField> rows = BaseRows;
    DeviceKeyUse edgeSensor = DeviceKeyUse::NotCarried;
    DeviceKeyUse sensorType = DeviceKeyUse::NotCarried;
    DeviceKeyUse backfeed = DeviceKeyUse::NotCarried;
    bool midPrint = false; // MID_PRINT is loaded; no editor shows it, it is kept by hand

    // Page 2
    std::span<const RowCaption> rowCaptions = {}; // where they differ from BaseRowCaptions
    TextRowState textRow = TextRowState::BoxHidden;
    FieldSet disabledRows = {};  // rows whose box and both edits are disabled
    FieldSet column2Hidden = {}; // rows whose "2." edit is hidden

    // Page 1
    std::string_view currencyCaption = QT_TRANSLATE_NOOP("zelkon::TfrmFmt", "Currency");
    bool scaleShown = true;    // "With Scale Machine" (`rgScale`)
    bool discountShown = true; // the scale discount group (`GroupBox4`)
    std::string_view discountTitle = QT_TRANSLATE_NOOP("zelkon::TfrmFmt", "Discounted Price Command Structure (Scale)");
    std::array<std::string_view, DiscountPartCount> discountCaptions{
        QT_TRANSLATE_NOOP("zelkon::TfrmFmt", "Discount Text"), QT_TRANSLATE_NOOP("zelkon::TfrmFmt", "Discount Code 39"),
        QT_TRANSLATE_NOOP("zelkon::TfrmFmt", "Code 39 Text"), QT_TRANSLATE_NOOP("zelkon::TfrmFmt", "Discounted Price")};
    std::span<const std::string_view> notes = {}; // lines of text beside the device controls

    // The lines of the fixed reference text of the tab "Page 3"; none: the editor has no Page 3.
    std::span<const std::string_view> page3 = {};

    constexpr bool Carries(LabelField field) const { return std::find(rows.begin(), rows.end(), field) != rows.end(); }
    constexpr std::string_view CaptionOf(LabelField field) const {
        for (const RowCaption& c : rowCaptions)
            if (c.field == field)
                return c.caption;
        return BaseRowCaptions[static_cast<std::size_t>(field)];
    }
    constexpr std::string_view CaptionOf(DiscountPart part) const {
        return discountCaptions[static_cast<std::size_t>(part)];
    }
};

} // namespace zelkon
