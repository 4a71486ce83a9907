/*
 * Builds at compile time one table of every format-set key in fixed groups: a flag per label
 * field, the four print commands, the column 1 templates, the column 2 templates, the discount
 * parts of both columns, then the layout, device and length keys. IndexOf turns a key into its
 * table position from group offset and field or part, which FormatValues uses as its array index.
 * The offsets, the loop that fills the table and the static_asserts must change together. Printer
 * profiles then choose which keys a model carries and which its editor shows, in what order.
 */
#include "formats/FormatKeys.h"

#include "config/PrinterCatalogue.h"
#include "formats/FormatProfiles.h"

namespace zelkon {

namespace {

using Kind = FormatKeyKind;
using Slot = FormatSlot;

// A field's flag key and its two column template keys; rows follow LabelField order because the
// table is indexed by field number.
struct FieldKeyNames {
    std::string_view flag, column1, column2;
};

// By LabelField.
constexpr std::array<FieldKeyNames, LabelFieldCount> kFieldKeyNames{{
    {"COMPANY", "1_COMPANY", "2_COMPANY"},
    {"PLUCODE_TEXT", "1_PLUCODE_TEXT", "2_PLUCODE_TEXT"},
    {"BARCODE_TEXT", "1_BARCODE_TEXT", "2_BARCODE_TEXT"},
    {"ALU_TEXT", "1_ALU_TEXT", "2_ALU_TEXT"},
    {"SN", "1_SN", "2_SN"},
    {"DESCRIPTION", "1_DESCRIPTION", "2_DESCRIPTION"},
    {"DESCRIPTION_2", "1_DESCRIPTION_2", "2_DESCRIPTION_2"},
    {"ODESCRIPTION", "1_ODESCRIPTION", "2_ODESCRIPTION"},
    {"SDESCRIPTION", "1_SDESCRIPTION", "2_SDESCRIPTION"},
    {"BAREAN8", "1_BAR_EAN8", "2_BAR_EAN8"},
    {"BAREAN13", "1_BAR_EAN13", "2_BAR_EAN13"},
    {"BARCODE39", "1_BAR_CODE39", "2_BAR_CODE39"},
    {"BARTEXT", "1_BARTEXT", "2_BARTEXT"},
    {"PRICE", "1_PRICE", "2_PRICE"},
    {"DEPARTMENT", "1_DEPARTMENT", "2_DEPARTMENT"},
    {"STOCK_PACK", "1_STOCK_PACK", "2_STOCK_PACK"},
    {"EXPIRE", "1_EXPIRE", "2_EXPIRE"},
    {"CATEGORY", "1_CATEGORY", "2_CATEGORY"},
    {"GROUP", "1_GROUP", "2_GROUP"},
    {"BRAND", "1_BRAND", "2_BRAND"},
    {"COLOR", "1_COLOR", "2_COLOR"},
    {"SIZE", "1_SIZE", "2_SIZE"},
    {"DOCUMENT_DATE", "1_DOCUMENT_DATE", "2_DOCUMENT_DATE"},
    {"SUPPLIER", "1_SUPPLIER", "2_SUPPLIER"},
    {"QTY", "1_QTY", "2_QTY"},
}};

// By DiscountPart, per column.
constexpr std::array<std::array<std::string_view, DiscountPartCount>, 2> kDiscountKeyNames{{
    {"1_T_DISCOUNT", "1_B39_DISCOUNT", "1_B39_BARTEXT", "1_T_PRICE"},
    {"2_T_DISCOUNT", "2_B39_DISCOUNT", "2_B39_BARTEXT", "2_T_PRICE"},
}};

// Where the groups of the table begin.
constexpr std::size_t kFlagsAt = 0;
// START_PRINT, QUANTITY, MID_PRINT and END_PRINT sit between the flags and the column 1 templates.
constexpr std::size_t kColumn1At = LabelFieldCount + 4;
constexpr std::size_t kColumn2At = kColumn1At + LabelFieldCount;
// Field i of column 2 is at kColumn2At + i, and both discount groups follow that group.
constexpr std::size_t kDiscountAt = kColumn2At + LabelFieldCount;

// Single keys keep the default field and part; IndexOf finds them by slot.
constexpr FormatKey Single(std::string_view name, Kind kind, Slot slot, std::string_view defaultValue = {}) {
    return {.name = name, .kind = kind, .slot = slot, .defaultValue = defaultValue};
}

// Records the field number that IndexOf, FlagKey and TemplateKey count on.
constexpr FormatKey OfField(std::string_view name, Kind kind, Slot slot, std::size_t field) {
    return {.name = name, .kind = kind, .slot = slot, .field = static_cast<LabelField>(field)};
}

// Filled in group order; each key must land at the offset the constants give, which the asserts
// below check.
constexpr std::array<FormatKey, FormatKeyCount> kKeys = [] {
    std::array<FormatKey, FormatKeyCount> keys{};
    std::size_t n = 0;
    for (std::size_t i = 0; i < LabelFieldCount; ++i)
        keys[n++] = OfField(kFieldKeyNames[i].flag, Kind::Flag, Slot::Flag, i);
    keys[n++] = Single("START_PRINT", Kind::Template, Slot::StartPrint);
    keys[n++] = Single("QUANTITY", Kind::Template, Slot::Quantity);
    keys[n++] = Single("MID_PRINT", Kind::Template, Slot::MidPrint);
    keys[n++] = Single("END_PRINT", Kind::Template, Slot::EndPrint);
    for (std::size_t i = 0; i < LabelFieldCount; ++i)
        keys[n++] = OfField(kFieldKeyNames[i].column1, Kind::Template, Slot::Column1, i);
    for (std::size_t i = 0; i < LabelFieldCount; ++i)
        keys[n++] = OfField(kFieldKeyNames[i].column2, Kind::Template, Slot::Column2, i);
    // All parts of column 1 come before column 2, matching (column - 1) * DiscountPartCount + part
    // in DiscountKey.
    for (std::size_t column = 0; column < 2; ++column)
        for (std::size_t part = 0; part < DiscountPartCount; ++part)
            keys[n++] = {.name = kDiscountKeyNames[column][part],
                         .kind = Kind::Template,
                         .slot = column == 0 ? Slot::Discount1 : Slot::Discount2,
                         .part = static_cast<DiscountPart>(part)};
    keys[n++] = Single("NO_COLUMN", Kind::Text, Slot::Columns);
    keys[n++] = Single("WITH_SCALE", Kind::Text, Slot::WithScale);
    keys[n++] = Single("CURRENCY", Kind::Text, Slot::Currency);
    keys[n++] = Single("EDGE_SENSOR", Kind::Text, Slot::EdgeSensor);
    keys[n++] = Single("SENSOR_TYPE", Kind::Text, Slot::SensorType);
    keys[n++] = Single("BACKFEED", Kind::Text, Slot::Backfeed);
    keys[n++] = Single("1ST_DESCRIPTION", Kind::Integer, Slot::FirstDescriptionLength, "40");
    return keys;
}();

// These pin each group border: the last flag, the command just before column 1, a field inside
// column 1, 2_QTY closing column 2, the first discount key, the key after both discount groups and
// the last key.
static_assert(kKeys[kFlagsAt + static_cast<std::size_t>(LabelField::Quantity)].name == "QTY");
static_assert(kKeys[kColumn1At - 1].name == "END_PRINT");
static_assert(kKeys[kColumn1At + static_cast<std::size_t>(LabelField::Ean8)].name == "1_BAR_EAN8");
static_assert(kKeys[kColumn2At + static_cast<std::size_t>(LabelField::Quantity)].name == "2_QTY");
static_assert(kKeys[kDiscountAt].name == "1_T_DISCOUNT");
static_assert(kKeys[kDiscountAt + 2 * DiscountPartCount].name == "NO_COLUMN");
static_assert(kKeys.back().name == "1ST_DESCRIPTION");

DeviceKeyUse DeviceKeyUseOf(const FormatProfile& profile, FormatSlot slot) {
    // Only the three device slots have a use in the profile; any other slot reads as not carried.
    switch (slot) {
    case Slot::EdgeSensor:
        return profile.edgeSensor;
    case Slot::SensorType:
        return profile.sensorType;
    case Slot::Backfeed:
        return profile.backfeed;
    default:
        return DeviceKeyUse::NotCarried;
    }
}

// The order of the flags in the editors, where it differs from the job order of the fields.
constexpr std::array<LabelField, LabelFieldCount> kEditorFlagOrder{
    LabelField::Company,
    LabelField::PluText,
    LabelField::BarcodeText,
    LabelField::AluText,
    LabelField::Description,
    LabelField::Description2,
    LabelField::OtherDescription,
    LabelField::ShortDescription,
    LabelField::Ean8,
    LabelField::Ean13,
    LabelField::Code39,
    LabelField::BarText,
    LabelField::Price,
    LabelField::Department,
    LabelField::UnitOfMeasure,
    LabelField::Expiry,
    LabelField::Category,
    LabelField::Group,
    LabelField::Brand,
    LabelField::Attribute,
    LabelField::Size,
    LabelField::SerialNumber,
    LabelField::DocumentDate,
    LabelField::Supplier,
    LabelField::Quantity,
};

// A device key appears in an editor only when the profile both carries it and gives it a control.
bool HasControl(DeviceKeyUse use) { return use != DeviceKeyUse::NotCarried && use != DeviceKeyUse::NoControl; }

} // namespace

const std::array<FormatKey, FormatKeyCount>& FormatKeys() { return kKeys; }

// Grouped slots are computed from field or part, so a Column2 key of field 3 is kColumn2At + 3; a
// single slot is found by KeyOf and turned into a position by pointer difference, so a copy of a
// table key maps to the same index.
std::size_t IndexOf(const FormatKey& key) {
    const auto field = static_cast<std::size_t>(key.field);
    const auto part = static_cast<std::size_t>(key.part);
    switch (key.slot) {
    case Slot::Flag:
        return kFlagsAt + field;
    case Slot::Column1:
        return kColumn1At + field;
    case Slot::Column2:
        return kColumn2At + field;
    case Slot::Discount1:
        return kDiscountAt + part;
    case Slot::Discount2:
        return kDiscountAt + DiscountPartCount + part;
    default:
        return static_cast<std::size_t>(&KeyOf(key.slot) - kKeys.data());
    }
}

const FormatKey& FlagKey(LabelField field) { return kKeys[kFlagsAt + static_cast<std::size_t>(field)]; }

const FormatKey& TemplateKey(int column, LabelField field) {
    // Any column other than 1 gives column 2.
    return kKeys[(column == 1 ? kColumn1At : kColumn2At) + static_cast<std::size_t>(field)];
}

const FormatKey& DiscountKey(int column, DiscountPart part) {
    // Column 2, part p is kDiscountAt + DiscountPartCount + p, the same place IndexOf gives a
    // Discount2 key.
    return kKeys[kDiscountAt + static_cast<std::size_t>(column - 1) * DiscountPartCount +
                 static_cast<std::size_t>(part)];
}

const FormatKey& KeyOf(FormatSlot slot) {
    // A linear scan returning the first key with the slot; for a grouped slot that is only the
    // group's first key.
    for (const FormatKey& key : kKeys)
        if (key.slot == slot)
            return key;
    return kKeys.back(); // not reached: every slot has a key
}

const FormatProfile* FormatProfileOf(const PrinterModel& model) {
    using Id = FormatProfileId;
    // Each id maps to one profile object; a value outside the enumerators falls through to the
    // final nullptr.
    switch (model.profile) {
    case Id::None:
        return nullptr;
    case Id::Sato:
        return &profiles::Sato;
    case Id::Ring:
        return &profiles::Ring;
    case Id::MetoMN4:
        return &profiles::MetoMN4;
    case Id::MetoMI4:
        return &profiles::MetoMI4;
    case Id::ArgoxR:
        return &profiles::ArgoxR;
    case Id::ToshibaBSA4T:
        return &profiles::ToshibaBSA4T;
    case Id::Code128:
        return &profiles::Code128;
    case Id::Monarch9800:
        return &profiles::Monarch9800;
    case Id::Code128WithScale:
        return &profiles::Code128WithScale;
    case Id::BixolonSRP770:
        return &profiles::BixolonSRP770;
    case Id::BixolonSLPT400:
        return &profiles::BixolonSLPT400;
    }
    return nullptr;
}

const FormatProfile* FormatProfileOf(std::string_view model) {
    const PrinterModel* row = FindModelByCode(model);
    // A code not in the catalogue, or a row with no profile, gives nullptr.
    return row ? FormatProfileOf(*row) : nullptr;
}

bool Carries(const FormatProfile& profile, const FormatKey& key) {
    // A device key with NoControl counts as carried here though no editor shows it; MID_PRINT
    // follows the profile's own flag, and the remaining single keys are always carried.
    switch (key.slot) {
    case Slot::Flag:
    case Slot::Column1:
    case Slot::Column2:
        return profile.Carries(key.field);
    case Slot::MidPrint:
        return profile.midPrint;
    case Slot::EdgeSensor:
    case Slot::SensorType:
    case Slot::Backfeed:
        return DeviceKeyUseOf(profile, key.slot) != DeviceKeyUse::NotCarried;
    default:
        return true;
    }
}

// The editor's key order, which is also the order SaveEditorFormat writes: carried flags in editor
// order, device keys with a control, three print commands without MID_PRINT, the template rows of
// profile.rows (not of Carries) with columns 1 and 2 interleaved, every discount part for both
// columns, then NO_COLUMN, WITH_SCALE, CURRENCY and 1ST_DESCRIPTION.
std::vector<const FormatKey*> EditorFormatKeys(const FormatProfile& profile) {
    std::vector<const FormatKey*> keys;
    for (LabelField field : kEditorFlagOrder)
        if (profile.Carries(field))
            keys.push_back(&FlagKey(field));
    for (Slot device : {Slot::EdgeSensor, Slot::SensorType, Slot::Backfeed})
        if (HasControl(DeviceKeyUseOf(profile, device)))
            keys.push_back(&KeyOf(device));
    for (Slot command : {Slot::StartPrint, Slot::Quantity, Slot::EndPrint})
        keys.push_back(&KeyOf(command));
    for (LabelField field : profile.rows) {
        keys.push_back(&TemplateKey(1, field));
        keys.push_back(&TemplateKey(2, field));
    }
    for (std::size_t part = 0; part < DiscountPartCount; ++part) {
        keys.push_back(&DiscountKey(1, static_cast<DiscountPart>(part)));
        keys.push_back(&DiscountKey(2, static_cast<DiscountPart>(part)));
    }
    for (Slot layout : {Slot::Columns, Slot::WithScale, Slot::Currency, Slot::FirstDescriptionLength})
        keys.push_back(&KeyOf(layout));
    return keys;
}

std::vector<const FormatKey*> EditorFormatKeys(std::string_view model) {
    const FormatProfile* profile = FormatProfileOf(model);
    // An unknown model gives an empty list, so loading fills no slot and saving passes no key.
    return profile ? EditorFormatKeys(*profile) : std::vector<const FormatKey*>{};
}

} // namespace zelkon
