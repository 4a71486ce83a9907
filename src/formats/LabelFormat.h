#pragma once

#include "common/Message.h"
#include "config/IniFile.h"
#include "formats/FormatKeys.h"
#include "formats/LabelField.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace zelkon {

// The scale discount block templates of one column.
struct DiscountTemplates {
    std::string text;        // 1_T_DISCOUNT
    std::string barcode;     // 1_B39_DISCOUNT
    std::string barcodeText; // 1_B39_BARTEXT
    std::string price;       // 1_T_PRICE
};

// The current model's label format as loaded from the current format set. Templates are bytes
// as the file holds them, with the escape prefix in front for the Sato models when it is on.
// Before the first load everything is empty, zero or false.
struct LabelFormat {
    std::array<bool, LabelFieldCount> flags{};
    std::array<std::array<std::string, LabelFieldCount>, 2> templates; // [column 0 or 1][field]
    std::string startPrint, quantity, midPrint, endPrint;
    std::array<DiscountTemplates, 2> discount;
    std::string edgeSensor, sensorType, backfeed;
    std::string columns;   // NO_COLUMN as text: compared as text by the job assembly
    std::string withScale; // WITH_SCALE as read
    std::string currency;
    int firstDescriptionLength = 0;

    std::string weightPrefix, weightLength;
    int delayMsec = 0;
    bool untickPrintLabel = false, setLabelQtyZero = false;
    bool typeOfDescription = false, typeOfBarcode = false, typeOfPricing = false, detailsChangeable = false;
    // Why no label can be printed from this format, if so: the format set has no section for
    // the model, so every template is empty and a job would carry nothing but its frame.
    std::optional<Message> unusable;

    bool Flag(LabelField f) const { return flags[static_cast<std::size_t>(f)]; }
    void SetFlag(LabelField f, bool on) { flags[static_cast<std::size_t>(f)] = on; }
    // column is 1 or 2.
    const std::string& Template(int column, LabelField f) const {
        return templates[static_cast<std::size_t>(column - 1)][static_cast<std::size_t>(f)];
    }
    std::string& Template(int column, LabelField f) {
        return templates[static_cast<std::size_t>(column - 1)][static_cast<std::size_t>(f)];
    }
};

// The member of `format` that a key's value goes to: the flag of a Flag key, the number of an
// Integer key, the text of the others.
using FormatMember = std::variant<bool*, std::string*, int*>;
FormatMember MemberOf(LabelFormat& format, const FormatKey& key);

// Whether the format holds no command at all (no frame, no field, no discount template), as a
// model's section that was never written reads: its job would carry nothing but the label count.
bool HasNoCommands(const LabelFormat& format);

// Keys in the order the loader read them, with the loaded value ("Y"/"N" for flags, "1"/"0" for
// booleans, decimal for integers, templates with their prefix); GENERAL keys as "GENERAL/KEY".
using LoadedKeys = std::vector<std::pair<std::string, std::string>>;

// The model section's keys that the loader reads for `model`, in reading order; empty for SHELF
// and for a code that is not in the catalogue.
std::vector<std::string> LabelFormatKeys(std::string_view model);

// The message of a format set that has no section for `model`: then, on lines of their own, the
// section and the file.
Message MissingSectionMessage(std::string_view model, const std::string& formatSetPath);

// Loads `format` for `model` from the format set. `escapePrefix` is the model's USING_WINXP_2000
// (it only matters for the Sato models). A strict-integer failure throws InvalidInteger at that
// key: keys read before it keep their new values, later ones what they held.
void LoadLabelFormat(const IniFile& formatSet, std::string_view model, bool escapePrefix, LabelFormat& format,
                     LoadedKeys* loaded = nullptr);

// As the print screen does it: USING_WINXP_2000 read from the model section, then the format.
void CheckFmt(const IniFile& formatSet, std::string_view model, LabelFormat& format, LoadedKeys* loaded = nullptr);

} // namespace zelkon
