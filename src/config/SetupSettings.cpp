/*
 * Maps SetupValues to and from the keys of a format set: the serial and driver keys of the model's
 * section, and the numbers, switches and code/description choices of GENERAL. The key tables are
 * function-local statics shared by both directions, so loading and storing use the same keys.
 * Their positions must match the SerialChoice, SetupOption and CodeDescription enums, since the
 * loops index them by the enum value. LoadSetupValues reads one snapshot and collects whole-number
 * errors instead of stopping. StoreSetupValues gathers every setting into one list and hands it to
 * a single WriteSettings call.
 */
#include "config/SetupSettings.h"

#include "common/Errors.h"
#include "common/Text.h"

#include <functional>

namespace zelkon {

namespace {

constexpr std::string_view General = "GENERAL";

// Runs one strict read; a value that is not a whole number is recorded and the read skipped.
void ReadWholeNumber(std::vector<Message>& errors, const std::function<void()>& read) {
    // Only InvalidInteger is caught; any other exception passes on. The lambdas assign only after
    // a successful read, so a bad value leaves the field at its prior state.
    try {
        read();
    } catch (const InvalidInteger& e) {
        errors.push_back(e.GetMessage());
    }
}

// Returns string literals, which outlive the settings list that refers to them.
const char* Flag(bool value) { return value ? "1" : "0"; }

} // namespace

const std::array<SerialChoiceKey, SerialChoiceCount>& SerialChoiceKeys() {
    // An item's index is its position in values. For example BAUD_RATE "9600" is item 3 and PARITY
    // "E" is item 2.
    static const std::array<SerialChoiceKey, SerialChoiceCount> keys{{
        {"COM_PORT", {"1", "2", "3", "4", "5", "6", "7", "8"}},
        {"BAUD_RATE", {"57600", "38400", "19200", "9600", "4800", "2400"}},
        {"PARITY", {"N", "O", "E"}},
        {"DATA_BITS", {"7", "8"}},
        {"STOP_BITS", {"1", "2"}},
    }};
    return keys;
}

const std::array<SetupOptionKey, SetupOptionCount>& SetupOptionKeys() {
    // Each default applies when its key is absent, for example TYPE_OF_DESCRIPTION reads as true.
    static constexpr std::array<SetupOptionKey, SetupOptionCount> keys{{
        {"UN_TICK_PRINT_LABEL", false},
        {"SET_LABEL_QTY_ZERO", false},
        {"TYPE_OF_DESCRIPTION", true},
        {"TYPE_OF_BARCODE", true},
        {"TYPE_OF_PRICING", true},
        {"DETAILS_CHANGABLE", true},
        {"ONLY_EXISTING_PLU", false},
        {"PRICING_GRID", true},
    }};
    return keys;
}

const std::array<std::string_view, CodeDescriptionCount>& CodeDescriptionKeys() {
    static constexpr std::array<std::string_view, CodeDescriptionCount> keys{"BRAND_CODE_DESC", "CATEGORY_CODE_DESC",
                                                                             "GROUP_CODE_DESC", "DEPARTMENT_CODE_DESC"};
    return keys;
}

SetupLoad LoadSetupValues(const IniSnapshot& ini, std::string_view model) {
    SetupLoad load;
    SetupValues& v = load.values;

    for (std::size_t i = 0; i < SerialChoiceCount; ++i) {
        const SerialChoiceKey& choice = SerialChoiceKeys()[i];
        // Upper-casing lets a stored "e" match "E". A value matching no item leaves the choice
        // unset (nullopt).
        const std::string stored = ToUpperAscii(ini.ReadString(model, choice.key, ""));
        for (std::size_t item = 0; item < choice.values.size(); ++item)
            if (choice.values[item] == stored)
                v.serial[i] = static_cast<int>(item);
    }
    v.usingWinXp2000 = ini.ReadBool(model, "USING_WINXP_2000", false);
    v.printerDriver = ini.ReadString(model, "PRINTER_DRIVER", "");

    v.weightPrefix = ini.ReadString(General, "WEIGHT_PREFIX", "");
    // For example WEIGHT_LENGTH "abc" records one error and weightLength stays 0; an absent key
    // reads as "0".
    ReadWholeNumber(load.errors, [&] { v.weightLength = ini.ReadStrictInteger(General, "WEIGHT_LENGTH", "0"); });
    v.qtyPicture = ini.ReadString(General, "QTY_PICTURE", "");
    v.amtPicture = ini.ReadString(General, "AMT_PICTURE", "");
    ReadWholeNumber(load.errors, [&] { v.delayMsec = ini.ReadStrictInteger(General, "DELAY_MSEC", "0"); });

    for (std::size_t i = 0; i < SetupOptionCount; ++i)
        v.options[i] = ini.ReadBool(General, SetupOptionKeys()[i].key, SetupOptionKeys()[i].defaultValue);

    for (std::size_t i = 0; i < CodeDescriptionCount; ++i)
        ReadWholeNumber(load.errors, [&] {
            const int index = ini.ReadStrictInteger(General, CodeDescriptionKeys()[i], "0");
            // Only 0 and 1 are kept. Any other whole number, for example 2, becomes -1 (none
            // chosen) without recording an error.
            v.codeDescription[i] = index == 0 || index == 1 ? index : -1;
        });

    v.printSingleRowForTwoColumns = ini.ReadBool(General, "PRINT_SINGLE_ROW_FOR_TWO_COLUMNS", false);
    return load;
}

void StoreSetupValues(IniFile& formatSet, std::string_view model, const SetupValues& v) {
    // The numbers' texts live here while the write refers to them.
    const std::string weightLength = std::to_string(v.weightLength);
    const std::string delay = std::to_string(v.delayMsec);
    // These texts live here for the same reason; a choice of -1 is written as "-1".
    std::array<std::string, CodeDescriptionCount> codeDescription;
    for (std::size_t i = 0; i < CodeDescriptionCount; ++i)
        codeDescription[i] = std::to_string(v.codeDescription[i]);

    std::vector<IniFile::Setting> settings;
    // The model section's keys go first, then GENERAL's, in the order the header documents.
    settings.push_back({model, "USING_WINXP_2000", Flag(v.usingWinXp2000)});
    settings.push_back({model, "PRINTER_DRIVER", v.printerDriver});
    for (std::size_t i = 0; i < SerialChoiceCount; ++i) {
        const SerialChoiceKey& choice = SerialChoiceKeys()[i];
        const std::optional<int>& item = v.serial[i];
        // An unset or out-of-range item adds nothing, so the file keeps whatever value it already
        // had.
        if (item && *item >= 0 && static_cast<std::size_t>(*item) < choice.values.size())
            settings.push_back({model, choice.key, choice.values[static_cast<std::size_t>(*item)]});
    }

    settings.push_back({General, "WEIGHT_PREFIX", v.weightPrefix});
    settings.push_back({General, "WEIGHT_LENGTH", weightLength});
    settings.push_back({General, "QTY_PICTURE", v.qtyPicture});
    settings.push_back({General, "AMT_PICTURE", v.amtPicture});
    settings.push_back({General, "DELAY_MSEC", delay});
    for (std::size_t i = 0; i < SetupOptionCount; ++i)
        settings.push_back({General, SetupOptionKeys()[i].key, Flag(v.options[i])});
    for (std::size_t i = 0; i < CodeDescriptionCount; ++i)
        settings.push_back({General, CodeDescriptionKeys()[i], codeDescription[i]});
    settings.push_back({General, "PRINT_SINGLE_ROW_FOR_TWO_COLUMNS", Flag(v.printSingleRowForTwoColumns)});

    // Everything is written in one call, so the file is replaced as a whole rather than key by
    // key.
    formatSet.WriteSettings(settings);
}

} // namespace zelkon
