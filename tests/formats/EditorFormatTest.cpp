/*
 * Checks how the format editors see a format set file. EditorFormatKeys gives, for each printer
 * model, the keys its editor reads and writes, in the editor's order, and SaveEditorFormat writes
 * a FormatValues map into that model's section of an IniFile. The tests compare the key lists word
 * by word, read saved files back byte for byte or section by section, and load saved sections
 * through CheckFmt so that each key can be matched with the LabelFormat member it fills. One test
 * caps the process's file size to show that a refused save leaves both the file and the folder as
 * they were.
 */
#include "formats/EditorFormat.h"
#include "common/Errors.h"
#include "formats/LabelFormat.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <sstream>
#include <sys/resource.h>

namespace zelkon {
namespace {

using testing::TempFolder;
using F = LabelField;

// Splits on any whitespace and drops empty pieces, so the trailing blank in the key strings below
// adds no empty word.
std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

// Keeps only the names, in the order given, so a whole key list can be compared with a list of
// words at once.
std::vector<std::string> Names(const std::vector<const FormatKey*>& keys) {
    std::vector<std::string> names;
    for (const FormatKey* key : keys)
        names.emplace_back(key->name);
    return names;
}

// The order in which an editor reads and writes its keys, written out per member.
struct EditorCase {
    // The model code, which also names the instantiated test.
    const char* model;
    std::string keys; // separated by blanks
};

void PrintTo(const EditorCase& c, std::ostream* os) { *os << c.model; }

// The tick-box keys shared by the non-Meto editors, in editor order; each string ends in a blank
// so the parts can be joined with +.
const std::string kBaseFlags = "COMPANY PLUCODE_TEXT BARCODE_TEXT ALU_TEXT DESCRIPTION DESCRIPTION_2 "
                               "BAREAN8 BAREAN13 BARCODE39 BARTEXT PRICE DEPARTMENT STOCK_PACK EXPIRE "
                               "CATEGORY GROUP BRAND COLOR SIZE SN ";
// The three print commands, which follow the flags and any device keys.
const std::string kCommands = "START_PRINT QUANTITY END_PRINT ";
// Two template keys per field, column 1 before column 2, in the same field order as the flags.
const std::string kBaseTemplates =
    "1_COMPANY 2_COMPANY 1_PLUCODE_TEXT 2_PLUCODE_TEXT 1_BARCODE_TEXT 2_BARCODE_TEXT 1_ALU_TEXT 2_ALU_TEXT "
    "1_DESCRIPTION 2_DESCRIPTION 1_DESCRIPTION_2 2_DESCRIPTION_2 1_BAR_EAN8 2_BAR_EAN8 "
    "1_BAR_EAN13 2_BAR_EAN13 1_BAR_CODE39 2_BAR_CODE39 1_BARTEXT 2_BARTEXT 1_PRICE 2_PRICE "
    "1_DEPARTMENT 2_DEPARTMENT 1_STOCK_PACK 2_STOCK_PACK 1_EXPIRE 2_EXPIRE 1_CATEGORY 2_CATEGORY "
    "1_GROUP 2_GROUP 1_BRAND 2_BRAND 1_COLOR 2_COLOR 1_SIZE 2_SIZE 1_SN 2_SN ";
// Discount and price templates and the layout keys; this part is last in every case and has no
// trailing blank.
const std::string kDiscountAndLayout = "1_T_DISCOUNT 2_T_DISCOUNT 1_B39_DISCOUNT 2_B39_DISCOUNT "
                                       "1_B39_BARTEXT 2_B39_BARTEXT 1_T_PRICE 2_T_PRICE "
                                       "NO_COLUMN WITH_SCALE CURRENCY 1ST_DESCRIPTION";

// The flag list for the MN4 and MP9800 editors: it adds ODESCRIPTION, SDESCRIPTION, SUPPLIER and
// QTY to the base list.
const std::string kMetoFlags = "COMPANY PLUCODE_TEXT BARCODE_TEXT ALU_TEXT DESCRIPTION DESCRIPTION_2 "
                               "ODESCRIPTION SDESCRIPTION BAREAN8 BAREAN13 BARCODE39 BARTEXT PRICE DEPARTMENT "
                               "STOCK_PACK EXPIRE CATEGORY GROUP BRAND COLOR SIZE SN SUPPLIER QTY ";
const std::string kMetoTemplates =
    "1_COMPANY 2_COMPANY 1_PLUCODE_TEXT 2_PLUCODE_TEXT 1_BARCODE_TEXT 2_BARCODE_TEXT 1_ALU_TEXT 2_ALU_TEXT "
    "1_DESCRIPTION 2_DESCRIPTION 1_DESCRIPTION_2 2_DESCRIPTION_2 1_ODESCRIPTION 2_ODESCRIPTION "
    "1_SDESCRIPTION 2_SDESCRIPTION 1_BAR_EAN8 2_BAR_EAN8 1_BAR_EAN13 2_BAR_EAN13 "
    "1_BAR_CODE39 2_BAR_CODE39 1_BARTEXT 2_BARTEXT 1_PRICE 2_PRICE 1_DEPARTMENT 2_DEPARTMENT "
    "1_STOCK_PACK 2_STOCK_PACK 1_EXPIRE 2_EXPIRE 1_CATEGORY 2_CATEGORY 1_GROUP 2_GROUP 1_BRAND 2_BRAND "
    "1_COLOR 2_COLOR 1_SIZE 2_SIZE 1_SN 2_SN 1_SUPPLIER 2_SUPPLIER 1_QTY 2_QTY ";

// The position of each row matters: the existing-section test takes row 5 as MP9800 and asserts
// this.
const EditorCase kEditorCases[] = {
    {"CX200", kBaseFlags + kCommands + kBaseTemplates + kDiscountAndLayout},
    // The section carries EDGE_SENSOR and BACKFEED, the editor has no control for them.
    {"BSA4T", kBaseFlags + kCommands + kBaseTemplates + kDiscountAndLayout},
    // Hidden, disabled controls are read and written all the same.
    {"OS214", kBaseFlags + "EDGE_SENSOR BACKFEED " + kCommands + kBaseTemplates + kDiscountAndLayout},
    {"SLPT400", kBaseFlags + "DOCUMENT_DATE SUPPLIER EDGE_SENSOR BACKFEED " + kCommands +
                    "1_COMPANY 2_COMPANY 1_PLUCODE_TEXT 2_PLUCODE_TEXT 1_BARCODE_TEXT 2_BARCODE_TEXT "
                    "1_ALU_TEXT 2_ALU_TEXT 1_DESCRIPTION 2_DESCRIPTION 1_DESCRIPTION_2 2_DESCRIPTION_2 "
                    "1_BAR_EAN8 2_BAR_EAN8 1_BAR_EAN13 2_BAR_EAN13 1_BAR_CODE39 2_BAR_CODE39 1_BARTEXT 2_BARTEXT "
                    "1_PRICE 2_PRICE 1_DEPARTMENT 2_DEPARTMENT 1_STOCK_PACK 2_STOCK_PACK 1_EXPIRE 2_EXPIRE "
                    "1_DOCUMENT_DATE 2_DOCUMENT_DATE 1_SUPPLIER 2_SUPPLIER 1_CATEGORY 2_CATEGORY 1_GROUP 2_GROUP "
                    "1_BRAND 2_BRAND 1_COLOR 2_COLOR 1_SIZE 2_SIZE 1_SN 2_SN " +
                    kDiscountAndLayout},
    {"MN4", kMetoFlags + "EDGE_SENSOR SENSOR_TYPE BACKFEED " + kCommands + kMetoTemplates + kDiscountAndLayout},
    // MID_PRINT has no editor.
    {"MP9800", kMetoFlags + kCommands + kMetoTemplates + kDiscountAndLayout},
};

class EditorKeys : public ::testing::TestWithParam<EditorCase> {};

// The order of the list is compared, not just its contents, because saving a new section writes
// the keys in this order.
TEST_P(EditorKeys, InTheEditorsOrder) {
    const EditorCase& c = GetParam();
    EXPECT_EQ(Names(EditorFormatKeys(c.model)), Words(c.keys));
}

// A section that does not exist yet, saved from an editor as it opens on it: every box unticked,
// every edit empty, no layout and no scale choice, the length 40. The section is added after the
// others, which keep their bytes.
TEST_P(EditorKeys, SavingANewSectionWritesEveryKeyInOrder) {
    const EditorCase& c = GetParam();
    TempFolder dir;
    const std::string others = "[GENERAL]\r\nMODEL=OS214\r\n\r\n; kept\r\n[CX208]\nCOMPANY = Y \n1_COMPANY=\x1bV\n";
    dir.Write("Barcode.Ini", others);
    IniFile formatSet(dir.File("Barcode.Ini"));

    FormatValues values;
    // Columns and WithScale are left without a value, so no NO_COLUMN or WITH_SCALE line is
    // expected; every other key gets the value an editor holds when it opens blank.
    for (const FormatKey* key : EditorFormatKeys(c.model)) {
        if (key->slot == FormatSlot::Columns || key->slot == FormatSlot::WithScale)
            continue;
        // Flags get "N", Integer keys get "40", and text keys get an empty string.
        values[*key] = key->kind == FormatKeyKind::Flag ? "N" : key->kind == FormatKeyKind::Integer ? "40" : "";
    }
    SaveEditorFormat(formatSet, c.model, values);

    std::string expected = others + "[" + c.model + "]\r\n";
    // The && keeps this false once EDGE_SENSOR or START_PRINT has been passed. For OS214, the keys
    // up to SN are "N", and EDGE_SENSOR, BACKFEED and everything after them are empty except
    // 1ST_DESCRIPTION.
    bool flags = true; // the flags come first, then the device keys and START_PRINT
    for (const std::string& key : Words(c.keys)) {
        flags = flags && key != "EDGE_SENSOR" && key != "START_PRINT";
        if (key == "NO_COLUMN" || key == "WITH_SCALE")
            continue;
        // Only 1ST_DESCRIPTION is expected to be an Integer key, since it is the only key after
        // the flags written as "40".
        expected += key + "=" + (flags ? "N" : key == "1ST_DESCRIPTION" ? "40" : "") + "\r\n";
    }
    // The other sections keep their LF-only lines and the blanks around "=", while the new section
    // is appended with CRLF lines straight after the file's last byte.
    EXPECT_EQ(dir.Read("Barcode.Ini"), expected);
}

INSTANTIATE_TEST_SUITE_P(Members, EditorKeys, ::testing::ValuesIn(kEditorCases),
                         [](const auto& row) { return std::string(row.param.model); });

// SHELF and the unrecognised ZEBRA have no editor keys, and saving for SHELF must not even create
// the file.
TEST(EditorKeysTest, NothingForShelfAndUnknownCodes) {
    EXPECT_TRUE(EditorFormatKeys("SHELF").empty());
    EXPECT_TRUE(EditorFormatKeys("ZEBRA").empty());
    TempFolder dir;
    IniFile formatSet(dir.File("Barcode.Ini"));
    FormatValues values;
    values[FlagKey(F::Company)] = "Y";
    SaveEditorFormat(formatSet, "SHELF", values);
    EXPECT_FALSE(std::filesystem::exists(dir.File("Barcode.Ini")));
}

// The lines of one section, without their line breaks.
std::vector<std::string> SectionLines(const std::string& text, const std::string& section) {
    // Keeps the lines of the named section, stripped of their CR and with blank lines dropped.
    std::vector<std::string> lines;
    std::istringstream in(text);
    bool inside = false;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // Each header decides again whether we are inside, so a later section with the same name
        // would be collected as well.
        if (!line.empty() && line.front() == '[')
            inside = line == "[" + section + "]";
        else if (inside && !line.empty())
            lines.push_back(line);
    }
    return lines;
}

// Saving into a section that exists changes the values of the editor's keys where they stand and
// adds the missing ones after the section's last line in the editor's order; the keys no editor
// shows (MID_PRINT, the communication keys, keys of other models) and the other sections stay.
TEST(SaveEditorFormatTest, ExistingSectionKeepsWhatTheEditorDoesNotShow) {
    // The MP9800 section holds a lowercase qty, a key its editor has (2_SUPPLIER), and keys it
    // lacks (COM_PORT, MID_PRINT, DOCUMENT_DATE).
    TempFolder dir;
    const std::string head = "[GENERAL]\r\nMODEL=MP9800\r\n";
    const std::string tail = "\r\n[BSA4T]\r\nEDGE_SENSOR=E\r\n";
    dir.Write("Barcode.Ini", head +
                                 "[MP9800]\r\nCOM_PORT=COM2\r\nMID_PRINT=M\r\nqty=Y\r\n2_SUPPLIER=old\r\n"
                                 "DOCUMENT_DATE=Y\r\n" +
                                 tail);
    IniFile formatSet(dir.File("Barcode.Ini"));

    // A value for every key there is: only the editor's are written.
    FormatValues values;
    for (const FormatKey& key : FormatKeys())
        values[key] = "v" + std::string(key.name);
    // WithScale's value is emptied, so WITH_SCALE is neither updated nor appended.
    values[KeyOf(FormatSlot::WithScale)].reset();
    SaveEditorFormat(formatSet, "MP9800", values);

    // Existing lines keep their place and spelling: qty matches QTY and takes vQTY, 2_SUPPLIER
    // takes its new value, and COM_PORT, MID_PRINT and DOCUMENT_DATE keep theirs because the
    // MP9800 editor has no such keys.
    std::vector<std::string> expected = {"COM_PORT=COM2", "MID_PRINT=M", "qty=vQTY", "2_SUPPLIER=v2_SUPPLIER",
                                         "DOCUMENT_DATE=Y"};
    const EditorCase& mp9800 = kEditorCases[5];
    ASSERT_EQ(std::string(mp9800.model), "MP9800");
    // After those lines come the editor keys that were missing, in editor order, skipping QTY and
    // 2_SUPPLIER, which were already present, and WITH_SCALE, which has no value.
    for (const std::string& key : Words(mp9800.keys))
        if (key != "QTY" && key != "2_SUPPLIER" && key != "WITH_SCALE")
            expected.push_back(key + "=v" + key);
    const std::string text = dir.Read("Barcode.Ini");
    EXPECT_EQ(SectionLines(text, "MP9800"), expected);
    // The sections before and after MP9800 must come through byte for byte.
    EXPECT_EQ(text.substr(0, head.size()), head);
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);

    // The Toshiba B-SA4T editor leaves its device keys as they are.
    SaveEditorFormat(formatSet, "BSA4T", values);
    const std::vector<std::string> bsa4t = SectionLines(dir.Read("Barcode.Ini"), "BSA4T");
    // The BSA4T editor list has no EDGE_SENSOR or BACKFEED, so the old first line stays and no
    // BACKFEED line is added, even though values holds one.
    EXPECT_EQ(bsa4t.front(), "EDGE_SENSOR=E");
    EXPECT_EQ(std::count_if(bsa4t.begin(), bsa4t.end(), [](const std::string& l) { return l.starts_with("BACKFEED"); }),
              0);
}

// The file size limit lets the first keys through but not the whole section: stored key by key,
// as a copy of the file shows, the save would stop half-way; as one write it stores nothing.
TEST(SaveEditorFormatTest, RefusedSaveLeavesTheFileAsItWas) {
    // The copy receives the same keys one WriteString at a time, to show where a key-by-key save
    // would stop under the same cap.
    TempFolder dir;
    const std::string original = "[GENERAL]\r\nMODEL=CX200\r\n[CX200]\r\nCOMPANY=Y\r\n";
    dir.Write("Barcode.Ini", original);
    IniFile formatSet(dir.File("Barcode.Ini"));
    IniFile copy(dir.Write("Copy.Ini", original));
    const std::vector<const FormatKey*> keys = EditorFormatKeys("CX200");
    FormatValues values;
    for (const FormatKey* key : keys)
        values[*key] = key->kind == FormatKeyKind::Flag ? "N" : "";

    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // SIGXFSZ is ignored so that a write past the cap fails with an error instead of ending the
    // test process.
    auto* previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Each file may then grow by at most 64 bytes past the original.
    small.rlim_cur = original.size() + 64;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    std::size_t storedOneByOne = 0;
    try {
        // Counts the keys stored before the first FileWriteError; the loop leaves through the
        // empty catch.
        for (const FormatKey* key : keys) {
            copy.WriteString("CX200", key->name, *values[*key]);
            ++storedOneByOne;
        }
    } catch (const FileWriteError&) {
    }
    std::string error;
    try {
        SaveEditorFormat(formatSet, "CX200", values);
    } catch (const FileWriteError& e) {
        error = e.what();
    }
    // The cap and the signal handler are put back before any check, so nothing written afterwards
    // is limited.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);

    // More than one key but not all of them fit, which shows the cap falls inside the section.
    EXPECT_GT(storedOneByOne, 1u);
    EXPECT_LT(storedOneByOne, keys.size());
    EXPECT_EQ(error, "Unable to write to " + dir.File("Barcode.Ini"));
    // The file is unchanged, and the folder holds only Barcode.Ini and Copy.Ini.
    EXPECT_EQ(dir.Read("Barcode.Ini"), original);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 2) << "a temporary file is left";
}

// The keys of the label fields, as the file names them.
struct FieldKeyNames {
    // The field whose tick and templates these three names refer to.
    F field;
    const char* flag;
    const char* column1;
    const char* column2;
};

// Lists every field; LoadedValue searches it for a key's name before trying the other members.
const FieldKeyNames kFieldKeys[] = {
    {F::Company, "COMPANY", "1_COMPANY", "2_COMPANY"},
    {F::PluText, "PLUCODE_TEXT", "1_PLUCODE_TEXT", "2_PLUCODE_TEXT"},
    {F::BarcodeText, "BARCODE_TEXT", "1_BARCODE_TEXT", "2_BARCODE_TEXT"},
    {F::AluText, "ALU_TEXT", "1_ALU_TEXT", "2_ALU_TEXT"},
    {F::SerialNumber, "SN", "1_SN", "2_SN"},
    {F::Description, "DESCRIPTION", "1_DESCRIPTION", "2_DESCRIPTION"},
    {F::Description2, "DESCRIPTION_2", "1_DESCRIPTION_2", "2_DESCRIPTION_2"},
    {F::OtherDescription, "ODESCRIPTION", "1_ODESCRIPTION", "2_ODESCRIPTION"},
    {F::ShortDescription, "SDESCRIPTION", "1_SDESCRIPTION", "2_SDESCRIPTION"},
    {F::Ean8, "BAREAN8", "1_BAR_EAN8", "2_BAR_EAN8"},
    {F::Ean13, "BAREAN13", "1_BAR_EAN13", "2_BAR_EAN13"},
    {F::Code39, "BARCODE39", "1_BAR_CODE39", "2_BAR_CODE39"},
    {F::BarText, "BARTEXT", "1_BARTEXT", "2_BARTEXT"},
    {F::Price, "PRICE", "1_PRICE", "2_PRICE"},
    {F::Department, "DEPARTMENT", "1_DEPARTMENT", "2_DEPARTMENT"},
    {F::UnitOfMeasure, "STOCK_PACK", "1_STOCK_PACK", "2_STOCK_PACK"},
    {F::Expiry, "EXPIRE", "1_EXPIRE", "2_EXPIRE"},
    {F::Category, "CATEGORY", "1_CATEGORY", "2_CATEGORY"},
    {F::Group, "GROUP", "1_GROUP", "2_GROUP"},
    {F::Brand, "BRAND", "1_BRAND", "2_BRAND"},
    {F::Attribute, "COLOR", "1_COLOR", "2_COLOR"},
    {F::Size, "SIZE", "1_SIZE", "2_SIZE"},
    {F::DocumentDate, "DOCUMENT_DATE", "1_DOCUMENT_DATE", "2_DOCUMENT_DATE"},
    {F::Supplier, "SUPPLIER", "1_SUPPLIER", "2_SUPPLIER"},
    {F::Quantity, "QTY", "1_QTY", "2_QTY"},
};

// What the loaded format holds for a key, in the form the file holds it.
std::string LoadedValue(const LabelFormat& f, const std::string& key) {
    // A flag comes back as "Y" or "N", and a column key as that column's template for the field.
    for (const FieldKeyNames& k : kFieldKeys) {
        if (key == k.flag)
            return f.Flag(k.field) ? "Y" : "N";
        if (key == k.column1)
            return f.Template(1, k.field);
        if (key == k.column2)
            return f.Template(2, k.field);
    }
    for (int column : {1, 2}) {
        // Column 1 is index 0 and column 2 is index 1 of the discount array.
        const DiscountTemplates& d = f.discount[static_cast<std::size_t>(column - 1)];
        const std::string c = std::to_string(column);
        if (key == c + "_T_DISCOUNT")
            return d.text;
        if (key == c + "_B39_DISCOUNT")
            return d.barcode;
        if (key == c + "_B39_BARTEXT")
            return d.barcodeText;
        if (key == c + "_T_PRICE")
            return d.price;
    }
    const std::pair<const char*, const std::string*> texts[] = {
        {"START_PRINT", &f.startPrint}, {"QUANTITY", &f.quantity},      {"END_PRINT", &f.endPrint},
        {"NO_COLUMN", &f.columns},      {"WITH_SCALE", &f.withScale},   {"CURRENCY", &f.currency},
        {"EDGE_SENSOR", &f.edgeSensor}, {"SENSOR_TYPE", &f.sensorType}, {"BACKFEED", &f.backfeed},
    };
    for (const auto& [name, member] : texts)
        if (key == name)
            return *member;
    // The length is an int, so it comes back in decimal form, e.g. 17 as "17".
    if (key == "1ST_DESCRIPTION")
        return std::to_string(f.firstDescriptionLength);
    // A key with no member records a failure, and the empty result also fails the caller's
    // comparison.
    ADD_FAILURE() << "no member for " << key;
    return {};
}

class SaveThenLoad : public ::testing::TestWithParam<std::string> {};

// What an editor stores, the print screen loads: every key of every member's editor.
TEST_P(SaveThenLoad, GivesBackTheEditorsValues) {
    const std::string& model = GetParam();
    TempFolder dir;
    IniFile formatSet(dir.File("Barcode.Ini"));
    FormatValues values;
    std::vector<std::pair<std::string, std::string>> saved;
    bool tick = false;
    for (const FormatKey* key : EditorFormatKeys(model)) {
        std::string value = "v" + std::string(key->name);
        if (key->kind == FormatKeyKind::Flag)
            value = (tick = !tick) ? "Y" : "N";
        else if (key->slot == FormatSlot::Columns)
            value = "3";
        else if (key->kind == FormatKeyKind::Integer)
            value = "17";
        values[*key] = value;
        saved.emplace_back(key->name, value);
    }
    // A model without editor keys would make the loop below check nothing.
    ASSERT_FALSE(saved.empty());
    SaveEditorFormat(formatSet, model, values);

    LabelFormat f;
    // The section is read back through CheckFmt, the same load the print action is given.
    CheckFmt(formatSet, model, f);
    for (const auto& [key, value] : saved)
        EXPECT_EQ(LoadedValue(f, key), value) << key;
}

// Twenty-one models; each one must have editor keys, or the assertion above fails.
const std::string kLabelModels[] = {"CX200",  "CX208",   "CT400",   "CL408",   "4012PL", "MN4",     "MR4",
                                    "MI4",    "OS214",   "R400",    "R0000",   "XX000",  "B472QP",  "M9642",
                                    "MP9800", "TTP243E", "EASYPC4", "EASYPD4", "BSA4T",  "SLPT400", "SRP770"};

// Each case is named after its model string.
INSTANTIATE_TEST_SUITE_P(EveryLabelModel, SaveThenLoad, ::testing::ValuesIn(kLabelModels),
                         [](const auto& row) { return row.param; });

} // namespace
} // namespace zelkon
