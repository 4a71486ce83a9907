#pragma once

#include "common/Message.h"
#include "config/IniFile.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zelkon {

// The printing settings that the setup screen edits: the serial settings and the printer queue of
// one model's section, and the general options of GENERAL. A default-made record is the screen
// before loading: nothing selected, nothing ticked, empty texts and zeros.

// The serial settings chosen among fixed items; a stored value selects the item it equals.
enum class SerialChoice { ComPort, BaudRate, Parity, DataBits, StopBits };
inline constexpr std::size_t SerialChoiceCount = 5;

struct SerialChoiceKey {
    std::string_view key;
    std::vector<std::string_view> values; // the stored value of each item, in item order
};
// In SerialChoice order: COM_PORT "1" to "8", BAUD_RATE "57600" down to "2400", PARITY "N" "O" "E",
// DATA_BITS "7" "8", STOP_BITS "1" "2".
const std::array<SerialChoiceKey, SerialChoiceCount>& SerialChoiceKeys();

// The switches of GENERAL in the order they are read and written (the check boxes 1 to 8).
enum class SetupOption {
    UnTickPrintLabel,
    SetLabelQtyZero,
    TypeOfDescription,
    TypeOfBarcode,
    TypeOfPricing,
    DetailsChangeable,
    OnlyExistingPlu,
    PricingGrid,
};
inline constexpr std::size_t SetupOptionCount = 8;

struct SetupOptionKey {
    std::string_view key;
    bool defaultValue;
};
const std::array<SetupOptionKey, SetupOptionCount>& SetupOptionKeys();

// Code or description shown for brand, category, group and department: 0 the code, 1 the
// description, -1 none chosen.
enum class CodeDescription { Brand, Category, Group, Department };
inline constexpr std::size_t CodeDescriptionCount = 4;
const std::array<std::string_view, CodeDescriptionCount>& CodeDescriptionKeys();

struct SetupValues {
    // Model section.
    std::array<std::optional<int>, SerialChoiceCount> serial{}; // item index, or none
    bool usingWinXp2000 = false;
    std::string printerDriver; // a print queue name; empty for the serial port
    // GENERAL.
    std::string weightPrefix;
    int weightLength = 0;
    std::string qtyPicture;
    std::string amtPicture;
    int delayMsec = 0;
    std::array<bool, SetupOptionCount> options{};
    std::array<int, CodeDescriptionCount> codeDescription{-1, -1, -1, -1};
    bool printSingleRowForTwoColumns = false;

    std::optional<int>& Serial(SerialChoice c) { return serial[static_cast<std::size_t>(c)]; }
    const std::optional<int>& Serial(SerialChoice c) const { return serial[static_cast<std::size_t>(c)]; }
    bool& Option(SetupOption o) { return options[static_cast<std::size_t>(o)]; }
    bool Option(SetupOption o) const { return options[static_cast<std::size_t>(o)]; }
    int& CodeDesc(CodeDescription c) { return codeDescription[static_cast<std::size_t>(c)]; }
    int CodeDesc(CodeDescription c) const { return codeDescription[static_cast<std::size_t>(c)]; }

    bool operator==(const SetupValues&) const = default;
};

struct SetupLoad {
    SetupValues values;
    // The messages of the whole numbers that could not be read (WEIGHT_LENGTH, DELAY_MSEC, a
    // code/description key), in reading order. Such a value keeps its state before loading (0, or
    // none chosen), so that storing the record writes what the user was shown, and every other
    // value is loaded all the same.
    std::vector<Message> errors;
};

// Reads the settings from one snapshot of the format set, `model` naming the model section.
// Serial values are upper-cased before they are matched to their items; a value that matches no
// item selects none.
SetupLoad LoadSetupValues(const IniSnapshot& formatSet, std::string_view model);

// Writes the settings as one replacement of the file: in the model section USING_WINXP_2000,
// PRINTER_DRIVER, then each chosen serial item's stored value (a choice without an item writes
// nothing, so the file keeps its value); in GENERAL WEIGHT_PREFIX, WEIGHT_LENGTH, QTY_PICTURE,
// AMT_PICTURE, DELAY_MSEC, the eight switches as "1"/"0", the four code/description indexes in
// decimal ("-1" for none) and PRINT_SINGLE_ROW_FOR_TWO_COLUMNS. A refused write throws
// "Unable to write to <path>" and leaves the file as it was.
void StoreSetupValues(IniFile& formatSet, std::string_view model, const SetupValues& values);

} // namespace zelkon
