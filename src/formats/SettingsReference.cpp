/*
 * Builds the reference table of every settings key the program reads or writes, and renders it as
 * Markdown. SettingsReference lists rows in file and section order. The general files' rows are
 * written by hand. The model-section rows are generated from the program's own tables of setup
 * options, code/description keys, serial choices and format keys, and the helpers here phrase
 * their columns. SettingsReferenceMarkdown walks those rows once and starts a new table whenever
 * the file or section changes. Rows of one table must therefore stay adjacent in the list.
 */
#include "formats/SettingsReference.h"

#include "config/PrinterCatalogue.h"
#include "config/SetupSettings.h"
#include "formats/FormatKeys.h"

#include <array>
#include <map>

namespace zelkon {

namespace {

// What each label field prints, by LabelField.
constexpr std::array<std::string_view, LabelFieldCount> kFieldMeanings{
    "the store's header (the short description of the store printed for)",
    "the PLU code as text",
    "the item's barcode as text",
    "the ALU code as text",
    "the unit's serial number",
    "the description, up to 1ST_DESCRIPTION characters",
    "the rest of the description beyond 1ST_DESCRIPTION characters",
    "the other description",
    "the short description",
    "an EAN-8 barcode of the scan code",
    "an EAN-13 barcode of the scan code",
    "a Code 39 (or Code 128) barcode of a scan code that is no EAN",
    "the scan code's digits as text",
    "the unit price, after CURRENCY",
    "the department (its code or description, DEPARTMENT_CODE_DESC)",
    "the unit of measure (the weight on scale labels)",
    "the expiry date",
    "the category",
    "the group",
    "the brand",
    "the attribute (colour)",
    "the size",
    "the document's date (document labels)",
    "the supplier (the document's on document labels)",
    "the quantity as text",
};

// The meanings of the scale discount block's parts, indexed by DiscountPart in that enumeration's
// order, for the Discount1 and Discount2 slots.
constexpr std::array<std::string_view, DiscountPartCount> kDiscountMeanings{
    "scale labels: the discount block's first line",
    "scale labels: the barcode of the discount amount",
    "scale labels: the text of the discount amount",
    "scale labels: the discounted price",
};

// The models whose section holds the key: "all" or their codes.
std::string ModelsCarrying(const FormatKey& key) {
    // Collects the codes of the models that carry the key, while `all` records whether any model
    // with a profile lacks it. Models without a format profile are skipped and count neither way.
    std::string codes;
    bool all = true;
    for (const PrinterModel& model : PrinterModels()) {
        const FormatProfile* profile = FormatProfileOf(model);
        if (!profile)
            continue;
        // For example, with three profiled models where only A and B carry the key, the result is
        // "A, B". If all three carry it, the code list is dropped for "all label models".
        if (Carries(*profile, key))
            codes += (codes.empty() ? "" : ", ") + std::string(model.code);
        else
            all = false;
    }
    // With no profiled model at all, `all` stays true and the text still reads "all label models".
    return all ? "all label models" : codes;
}

// The Values column of a format key, chosen only by its kind. The trailing empty return covers a
// kind value outside the four enumerators.
std::string FormatKeyValues(const FormatKey& key) {
    switch (key.kind) {
    case FormatKeyKind::Flag:
        return "\"Y\" prints the field; anything else does not";
    case FormatKeyKind::Template:
        return "printer commands (bytes, control characters included)";
    case FormatKeyKind::Integer:
        return "a whole number";
    case FormatKeyKind::Text:
        return "text";
    }
    return {};
}

// The Meaning column of a format key. Field slots combine the field's meaning with the column;
// discount slots use the part's meaning; the general slots have fixed texts.
std::string FormatKeyMeaning(const FormatKey& key) {
    const std::string field(kFieldMeanings[static_cast<std::size_t>(key.field)]);
    switch (key.slot) {
    case FormatSlot::Flag:
        return "print " + field;
    case FormatSlot::Column1:
        return "commands before " + field + ", first label column";
    case FormatSlot::Column2:
        return "commands before " + field + ", second label column";
    case FormatSlot::Discount1:
        return std::string(kDiscountMeanings[static_cast<std::size_t>(key.part)]) + ", first label column";
    case FormatSlot::Discount2:
        return std::string(kDiscountMeanings[static_cast<std::size_t>(key.part)]) + ", second label column";
    case FormatSlot::StartPrint:
        return "the commands that open a job";
    case FormatSlot::Quantity:
        return "the command that carries the label count";
    case FormatSlot::MidPrint:
        return "the command between the label count and the column count";
    case FormatSlot::EndPrint:
        return "the commands that close a job";
    case FormatSlot::Columns:
        return "label columns across the roll: 1, 2 or 3";
    case FormatSlot::WithScale:
        return "\"Y\": the print screen takes weights for scale labels";
    case FormatSlot::Currency:
        return "the currency text printed before prices";
    case FormatSlot::EdgeSensor:
        return "the edge sensor (kept for the format editor; not sent)";
    case FormatSlot::SensorType:
        return "sent at the head of the job when not empty";
    case FormatSlot::Backfeed:
        return "the backfeed (sent at the head of the job by the models that use it)";
    case FormatSlot::FirstDescriptionLength:
        return "characters of the description on its first line, 0 to 40";
    }
    return {};
}

// The Models column of the keys every model section holds, SHELF included, as opposed to the
// per-key lists ModelsCarrying builds.
constexpr const char* kEveryModel = "every model, SHELF too";

// Quotes each value and separates them with commas. For example, {"N", "O"} becomes "N", "O" with
// each value in double quotes. An empty list gives an empty string.
std::string Joined(const std::vector<std::string_view>& values) {
    std::string text;
    for (std::string_view v : values)
        text += (text.empty() ? "\"" : ", \"") + std::string(v) + "\"";
    return text;
}

// Writes each '|' as "\|" so that a value holding a pipe stays in one Markdown table cell instead
// of splitting the row.
std::string Cell(const std::string& text) {
    std::string out;
    for (char c : text)
        out += c == '|' ? std::string("\\|") : std::string(1, c);
    return out;
}

} // namespace

// The hand-kept rows come first, in file and section order; the generated rows follow, all grouped
// under "Barcode.Ini [model]", then Report.ini, Database.ini and Ports.ini.
std::vector<SettingsKey> SettingsReference() {
    std::vector<SettingsKey> keys{
        {"Setup.ini", "GENERAL", "AMT_PICTURE",
         "a number picture (# digit, 0 forced digit, \",\" thousands, \".\" decimals)", "",
         "the display format of prices in the price level grid (the suite's setting)"},
        {"Setup.ini", "GENERAL", "QTY_PICTURE", "a number picture", "",
         "the display format of the price levels' quantities"},
        {"Setup.ini", "GENERAL", "DEFAULT_TRIMING_SEARCH_RECORD", "\"E\" exact, \"B\" beginning, anything else partial",
         "B", "how the lookup lists match what is typed, until the user chooses"},
        {"Setup.ini", "POS", "PLUPRICE_PRICE", "0 to 10", "", "price digits in a scale barcode"},
        {"Register.ini", "STORE", "DEFAULT_STORE", "a store code (Mas_Store)", "",
         "the store the print and shelf tag screens start with"},
        {"Register.ini", "REPORT", "LOG", "a folder, relative to the program folder or absolute", "",
         "the root of the activity log, whose entries go into `QtxPos/<year>/<month>/` under it (empty: `Log` "
         "in the program folder; `init` and `demo` write `Log`)"},
        {"Register.ini", "REPORT", "LOG_EXT", "three characters", "000", "the activity log files' extension"},
        {"Register.ini", "REPORT", "QTXPOSW_LOG", "1 or 0", "0",
         "this module's switch: with 1 the shelf tag report dialogs log each dialog shown and closed, preview, "
         "print and switch of the designer (the suite's point of sale module reads the same key)"},
        {"Register.ini", "REPORT", "STOCKW_LOG", "1 or 0", "0",
         "the suite's stock module's switch; read, no effect here"},
        {"Register.ini", "REPORT", "REPORTW_LOG", "1 or 0", "0",
         "the suite's report module's switch; read, no effect here (this module's report previews and prints are "
         "logged by QTXPOSW_LOG)"},
        {"Barcode.Ini", "GENERAL", "MODEL", "a model code of `zelkon-label models`, or SHELF", "",
         "the printer model labels are printed on (the main screen's choice)"},
        {"Barcode.Ini", "GENERAL", "AMT_PICTURE", "a number picture", "#,###,##0",
         "amounts on the print screen, in labels and in the batch list"},
        {"Barcode.Ini", "GENERAL", "QTY_PICTURE", "a number picture", "", "kept by the setup screen"},
        {"Barcode.Ini", "GENERAL", "WEIGHT_PREFIX", "digits", "", "the prefix of scale barcodes"},
        {"Barcode.Ini", "GENERAL", "WEIGHT_LENGTH", "0 to 99", "0", "the digits of the weight in a scale barcode"},
        {"Barcode.Ini", "GENERAL", "DELAY_MSEC", "a whole number of milliseconds", "0",
         "the wait per label between the labels of a batch or document run"},
        {"Barcode.Ini", "GENERAL", "PRINT_SINGLE_ROW_FOR_TWO_COLUMNS", "1 or 0", "0",
         "on two-column labels, one label count prints one row"},
        {"Barcode.Ini", "GENERAL", "VIEW_PRINT_FORMAT", "1 or 0", "1",
         "the print screen's View Print Format menu item"},
        {"Barcode.Ini", "GENERAL", "DESC_TYPE", "\"0\", \"1\", \"2\"", "",
         "the print screen's description choice (written when it changes)"},
        {"Barcode.Ini", "GENERAL", "SEARCH_TYPE", "\"0\" PLU code, \"1\" barcode, \"2\" ALU", "",
         "the print screen's search code (written when it changes)"},
        {"Barcode.Ini", "GENERAL", "BARCODE_TYPE", "\"0\" to \"3\" (\"3\" the serial number)", "",
         "the print screen's code for scanning (written when it changes)"},
        {"Barcode.Ini", "GENERAL", "PRICE_TYPE", "\"0\" unit price, \"1\" offer price", "",
         "the print screen's type of pricing (written when it changes)"},
    };
    // at() throws std::out_of_range for a key that is not here, so every key SetupOptionKeys
    // returns needs an entry in this map.
    const std::map<std::string_view, std::string_view> optionMeanings{
        {"UN_TICK_PRINT_LABEL", "after a document run, the document's print-label mark is cleared"},
        {"SET_LABEL_QTY_ZERO", "after a document run, the printed lines' label quantities are cleared"},
        {"TYPE_OF_DESCRIPTION", "the print screen's description choice can be changed"},
        {"TYPE_OF_BARCODE", "the print screen's code for scanning can be changed"},
        {"TYPE_OF_PRICING", "the print screen's type of pricing can be changed"},
        {"DETAILS_CHANGABLE", "the item's details can be edited on the print screen"},
        {"ONLY_EXISTING_PLU", "the print screen accepts only PLU codes of the stock table"},
        {"PRICING_GRID", "the print screen shows the price levels grid"},
    };
    // Each setup option becomes a GENERAL row of Barcode.Ini, with its default shown as "1" or "0"
    // from its boolean default.
    for (const SetupOptionKey& option : SetupOptionKeys())
        keys.push_back({"Barcode.Ini", "GENERAL", std::string(option.key), "1 or 0", option.defaultValue ? "1" : "0",
                        std::string(optionMeanings.at(option.key))});
    // The meaning names the key's text before its first '_'; for example, a key ABC_DEF gives "ABC
    // codes". A key without '_' makes find return npos, and substr then keeps the whole key.
    for (std::string_view key : CodeDescriptionKeys())
        keys.push_back(
            {"Barcode.Ini", "GENERAL", std::string(key), "\"0\" the code, \"1\" the description", "0",
             "what the print screen and the labels show of " + std::string(key.substr(0, key.find('_'))) + " codes"});

    // Like optionMeanings, looked up with at(), so every serial choice key needs an entry here or
    // the call throws.
    const std::map<std::string_view, std::string_view> serialMeanings{
        {"COM_PORT", "the serial port (COM1 to COM8; Ports.ini names their devices)"},
        {"BAUD_RATE", "the line speed"},
        {"PARITY", "\"N\" none, \"O\" odd, \"E\" even"},
        {"DATA_BITS", "the data bits"},
        {"STOP_BITS", "the stop bits"},
    };
    // The choice's values are copied into a vector of string_view because that is what Joined
    // takes.
    for (const SerialChoiceKey& choice : SerialChoiceKeys()) {
        std::vector<std::string_view> values(choice.values.begin(), choice.values.end());
        keys.push_back({"Barcode.Ini [model]", kEveryModel, std::string(choice.key), Joined(values), "",
                        std::string(serialMeanings.at(choice.key))});
    }
    // The next three keys are read in every model's section but are not in the format key table,
    // so they are added by hand.
    keys.push_back({"Barcode.Ini [model]", kEveryModel, "USING_WINXP_2000", "1 or 0", "0",
                    "Sato models: the commands' escape character is put in front of each template"});
    keys.push_back({"Barcode.Ini [model]", kEveryModel, "PRINTER_DRIVER", "a CUPS print queue, or empty", "",
                    "where jobs go: the print queue, or the serial port when empty (in SHELF: the page printer)"});
    keys.push_back({"Barcode.Ini [model]", kEveryModel, "USING_PRINTER_DRIVER", "1 or 0", "0",
                    "the print screen's title names the serial port as used through the printer driver (\"MSCOM\"), "
                    "and a PRINTER_DRIVER queue does not become the program's current printer"});
    // One row per format key, with its Models column from ModelsCarrying, so a key added to the
    // format key table appears here without further change.
    for (const FormatKey& key : FormatKeys())
        keys.push_back({"Barcode.Ini [model]", ModelsCarrying(key), std::string(key.name), FormatKeyValues(key),
                        std::string(key.defaultValue), FormatKeyMeaning(key)});

    // The three Report.ini rows name the section loosely, because they apply to BARCODE and to
    // each shelf tag report's section alike.
    keys.push_back({"Report.ini", "BARCODE and each shelf tag report", "REPORT_COUNT", "a whole number, 0 to 9999", "0",
                    "how many named variants there are (the default one not counted)"});
    keys.push_back({"Report.ini", "BARCODE and each shelf tag report", "DEFAULT_REPORT", "0 to REPORT_COUNT", "0",
                    "the variant chosen at start, 0 the default file"});
    keys.push_back({"Report.ini", "BARCODE and each shelf tag report", "1, 2, ...", "a name", "",
                    "the display name of variant N (file \"Barcode N.ini\" and alike)"});
    // Each database alias is its own section, so each gets its own seven rows and, in the
    // Markdown, its own table.
    for (const char* alias : {"ZelkSys", "ZelkApp", "ZelkStk"}) {
        const std::string file = std::string("Data/") + alias + ".db";
        keys.push_back({"Database.ini", alias, "DRIVER", "QSQLITE, QPSQL", "QSQLITE", "the database engine"});
        keys.push_back({"Database.ini", alias, "DATABASE", "SQLite: a file; PostgreSQL: a database name", file,
                        "the database (an SQLite file relative to the program folder)"});
        keys.push_back({"Database.ini", alias, "HOST", "a host name or a socket folder", "", "PostgreSQL's server"});
        keys.push_back({"Database.ini", alias, "PORT", "a port number", "", "PostgreSQL's port (5432 when empty)"});
        keys.push_back({"Database.ini", alias, "OPTIONS", "the driver's connect options", "",
                        "e.g. connect_timeout=10 or sslmode=require"});
        keys.push_back({"Database.ini", alias, "USER NAME", "a user name", "QTXDBA", "the database user"});
        keys.push_back({"Database.ini", alias, "PASSWORD", "a password", "plumbkite", "the database user's password"});
    }
    // COM1 to COM8, with defaults counting from ttyS0: COM1 gives /dev/ttyS0 and COM8 gives
    // /dev/ttyS7 (port - 1).
    for (int port = 1; port <= 8; ++port)
        keys.push_back({"Ports.ini", "PORTS", "COM" + std::to_string(port), "a device file",
                        "/dev/ttyS" + std::to_string(port - 1), "the serial device of COM" + std::to_string(port)});
    return keys;
}

// Renders one table per run of rows that share a file and section. The model rows form a single
// table with an extra Models column.
std::string SettingsReferenceMarkdown() {
    std::string text;
    std::string file, section;
    for (const SettingsKey& key : SettingsReference()) {
        // In model rows the section field holds the Models text, not a section name. It is blanked
        // for the grouping so that all model rows stay in one table.
        const bool model = key.file == "Barcode.Ini [model]";
        const std::string keySection = model ? std::string() : key.section;
        // The first row always opens a table, because file and section start out empty while every
        // row names a file.
        if (key.file != file || keySection != section) {
            file = key.file;
            section = keySection;
            text += "\n### " +
                    (model ? std::string("Barcode.Ini, the section of each printer model")
                           : file + ", section " + section) +
                    "\n\n";
            // The header's column count must match the cells written below: five for model rows,
            // four for the others.
            text += model ? "| Key | Models | Values | Default | Meaning |\n|---|---|---|---|---|\n"
                          : "| Key | Values | Default | Meaning |\n|---|---|---|---|\n";
        }
        // An empty default is shown as "(empty)"; any other default is shown as code, and its
        // pipes are escaped by Cell afterwards.
        const std::string defaultValue = key.defaultValue.empty() ? "(empty)" : "`" + key.defaultValue + "`";
        text += "| `" + key.key + "` | ";
        // Only model rows have the Models cell, which is taken from the section field.
        if (model)
            text += Cell(key.section) + " | ";
        text += Cell(key.values) + " | " + Cell(defaultValue) + " | " + Cell(key.meaning) + " |\n";
    }
    return text;
}

} // namespace zelkon
