#pragma once

#include "formats/FormatProfile.h"

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

namespace zelkon {

struct PrinterModel; // config/PrinterCatalogue.h

enum class FormatKeyKind {
    Flag,     // the field is on for exactly "Y"; the editors store "Y" or "N"
    Template, // printer commands; the Sato models' escape prefix goes in front when loaded
    Text,     // taken as read
    Integer,  // a strict whole number, `defaultValue` when missing
};

// Where a key's value goes in LabelFormat.
enum class FormatSlot {
    Flag,      // of `field`
    Column1,   // template of `field`
    Column2,   // template of `field`
    Discount1, // scale discount template `part` of column 1
    Discount2, // of column 2
    StartPrint,
    Quantity,
    MidPrint,
    EndPrint,
    Columns,
    WithScale,
    Currency,
    EdgeSensor,
    SensorType,
    Backfeed,
    FirstDescriptionLength,
};

// One key of a model section's label format.
struct FormatKey {
    std::string_view name = {};
    FormatKeyKind kind = FormatKeyKind::Text;
    FormatSlot slot = FormatSlot::Currency;
    LabelField field = LabelField::Company; // for Flag, Column1 and Column2
    DiscountPart part = DiscountPart::Text; // for Discount1 and Discount2
    std::string_view defaultValue = {};     // what a missing key reads as
};

inline constexpr std::size_t FormatKeyCount = 94;

// Every label format key a model section can hold, in the loader's reading order: the 25 flags,
// START_PRINT, QUANTITY, MID_PRINT, END_PRINT, the column 1 then the column 2 templates of the 25
// fields, the scale discount templates of column 1 then column 2, NO_COLUMN, WITH_SCALE, CURRENCY,
// EDGE_SENSOR, SENSOR_TYPE, BACKFEED, 1ST_DESCRIPTION.
const std::array<FormatKey, FormatKeyCount>& FormatKeys();

// The position in FormatKeys() of the key with the slot (and field or part) of `key`.
std::size_t IndexOf(const FormatKey& key);

const FormatKey& FlagKey(LabelField field);
// column is 1 or 2.
const FormatKey& TemplateKey(int column, LabelField field);
const FormatKey& DiscountKey(int column, DiscountPart part);
// The key of a slot that holds a single value (not Flag, Column1/2, Discount1/2).
const FormatKey& KeyOf(FormatSlot slot);

// The profile of a catalogue row; nothing for SHELF.
const FormatProfile* FormatProfileOf(const PrinterModel& model);
// The profile of a label printer model by code; nothing for SHELF and codes not in the catalogue.
const FormatProfile* FormatProfileOf(std::string_view model);

// Whether the model section of a member with this profile holds the key (the loader reads it).
bool Carries(const FormatProfile& profile, const FormatKey& key);

// The keys a member's format editor loads and stores, in the order it reads and writes them:
// the flags (in the editors' own order) with the device keys that have a control after them;
// START_PRINT, QUANTITY, END_PRINT; the column 1 and 2 templates of each row of Page 2, top to
// bottom; the scale discount templates; NO_COLUMN, WITH_SCALE, CURRENCY, 1ST_DESCRIPTION.
// MID_PRINT and device keys without a control are not among them.
std::vector<const FormatKey*> EditorFormatKeys(const FormatProfile& profile);
// Nothing for SHELF and codes not in the catalogue.
std::vector<const FormatKey*> EditorFormatKeys(std::string_view model);

} // namespace zelkon
