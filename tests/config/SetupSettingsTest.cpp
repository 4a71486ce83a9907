/*
 * Tests the setup screen's link to a format set. LoadSetupValues turns an IniSnapshot into a
 * SetupValues record plus a list of errors, reading the named model's section and GENERAL.
 * StoreSetupValues writes such a record back through an IniFile. The serial settings are list
 * indexes mapped to and from stored text: an unmatched stored value loads as no choice, and a
 * store leaves it untouched. Bad whole numbers are gathered as errors while the rest loads, and a
 * store either lands whole or leaves the file as it was.
 */
#include "config/SetupSettings.h"
#include "common/Errors.h"
#include "support/RowName.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zelkon {
namespace {

using testing::TempFolder;

// A format set holding every key of the screen, written in the order and form a store writes
// them, in a model section and GENERAL with keys of their own around them.
const std::string kFullSet = "[GENERAL]\r\n"
                             "MODEL=OS214\r\n"
                             "WEIGHT_PREFIX=21\r\n"
                             "WEIGHT_LENGTH=5\r\n"
                             "QTY_PICTURE=#,##0\r\n"
                             "AMT_PICTURE=#,##0.00\r\n"
                             "DELAY_MSEC=250\r\n"
                             "UN_TICK_PRINT_LABEL=1\r\n"
                             "SET_LABEL_QTY_ZERO=1\r\n"
                             "TYPE_OF_DESCRIPTION=0\r\n"
                             "TYPE_OF_BARCODE=1\r\n"
                             "TYPE_OF_PRICING=0\r\n"
                             "DETAILS_CHANGABLE=0\r\n"
                             "ONLY_EXISTING_PLU=1\r\n"
                             "PRICING_GRID=0\r\n"
                             "BRAND_CODE_DESC=1\r\n"
                             "CATEGORY_CODE_DESC=0\r\n"
                             "GROUP_CODE_DESC=1\r\n"
                             "DEPARTMENT_CODE_DESC=0\r\n"
                             "PRINT_SINGLE_ROW_FOR_TWO_COLUMNS=1\r\n"
                             "[OS214]\r\n"
                             "START_PRINT=^XA\r\n"
                             "USING_WINXP_2000=1\r\n"
                             "PRINTER_DRIVER=Label Room 2\r\n"
                             "COM_PORT=3\r\n"
                             "BAUD_RATE=19200\r\n"
                             "PARITY=E\r\n"
                             "DATA_BITS=7\r\n"
                             "STOP_BITS=2\r\n";

// What kFullSet holds for the screen.
SetupValues FullSetValues() {
    SetupValues v;
    v.serial = {2, 2, 2, 0, 1}; // Com 3, 19200, Even, 7, 2
    v.usingWinXp2000 = true;
    v.printerDriver = "Label Room 2";
    v.weightPrefix = "21";
    v.weightLength = 5;
    v.qtyPicture = "#,##0";
    v.amtPicture = "#,##0.00";
    v.delayMsec = 250;
    // Options follow the GENERAL switches from UN_TICK_PRINT_LABEL to PRICING_GRID, so the stored
    // 1,1,0,1,0,0,1,0 reads as these eight flags.
    v.options = {true, true, false, true, false, false, true, false};
    // Code/description indexes run Brand, Category, Group, Department, each as stored, 0 or 1.
    v.codeDescription = {1, 0, 1, 0};
    v.printSingleRowForTwoColumns = true;
    return v;
}

SetupLoad LoadFrom(const std::string& path, std::string_view model) {
    // Reads the file once through Load and takes the named model's values from that snapshot.
    return LoadSetupValues(IniFile(path).Load(), model);
}

TEST(SetupSettings, FullSectionLoadsEveryValueAndStoresBackTheSameBytes) {
    TempFolder dir;
    const std::string path = dir.Write("Barcode.Ini", kFullSet);
    const SetupLoad load = LoadFrom(path, "OS214");
    EXPECT_TRUE(load.errors.empty());
    EXPECT_EQ(load.values, FullSetValues());

    IniFile file(path);
    // Storing what was loaded must give back the same bytes: unchanged values rewrite the same
    // text, and keys outside the record (MODEL, START_PRINT) are left alone.
    StoreSetupValues(file, "OS214", load.values);
    EXPECT_EQ(dir.Read("Barcode.Ini"), kFullSet);
}

TEST(SetupSettings, StoreIntoAnEmptyFileWritesTheKeysInTheirOrder) {
    TempFolder dir;
    IniFile file(dir.File("Barcode.Ini"));
    // Into a missing file the model section is written first and GENERAL after it, each in the
    // store's key order; MODEL and START_PRINT are not in the record and do not appear.
    StoreSetupValues(file, "OS214", FullSetValues());
    EXPECT_EQ(dir.Read("Barcode.Ini"), "[OS214]\r\n"
                                       "USING_WINXP_2000=1\r\n"
                                       "PRINTER_DRIVER=Label Room 2\r\n"
                                       "COM_PORT=3\r\n"
                                       "BAUD_RATE=19200\r\n"
                                       "PARITY=E\r\n"
                                       "DATA_BITS=7\r\n"
                                       "STOP_BITS=2\r\n"
                                       "[GENERAL]\r\n"
                                       "WEIGHT_PREFIX=21\r\n"
                                       "WEIGHT_LENGTH=5\r\n"
                                       "QTY_PICTURE=#,##0\r\n"
                                       "AMT_PICTURE=#,##0.00\r\n"
                                       "DELAY_MSEC=250\r\n"
                                       "UN_TICK_PRINT_LABEL=1\r\n"
                                       "SET_LABEL_QTY_ZERO=1\r\n"
                                       "TYPE_OF_DESCRIPTION=0\r\n"
                                       "TYPE_OF_BARCODE=1\r\n"
                                       "TYPE_OF_PRICING=0\r\n"
                                       "DETAILS_CHANGABLE=0\r\n"
                                       "ONLY_EXISTING_PLU=1\r\n"
                                       "PRICING_GRID=0\r\n"
                                       "BRAND_CODE_DESC=1\r\n"
                                       "CATEGORY_CODE_DESC=0\r\n"
                                       "GROUP_CODE_DESC=1\r\n"
                                       "DEPARTMENT_CODE_DESC=0\r\n"
                                       "PRINT_SINGLE_ROW_FOR_TWO_COLUMNS=1\r\n");
}

// A line break pasted into a text box of the screen would write a section of its own inside
// GENERAL that shadows the model's: the store is refused as one and the file keeps its bytes.
TEST(SetupSettings, AValueWithALineBreakStoresNothing) {
    TempFolder dir;
    const std::string path = dir.Write("Barcode.Ini", kFullSet);
    SetupValues values = FullSetValues();
    // This value would add lines of its own, a [OS214] with COM_PORT=9, inside GENERAL.
    values.amtPicture = "#,##0.00\r\n[OS214]\r\nCOM_PORT=9";
    IniFile file(path);
    try {
        StoreSetupValues(file, "OS214", values);
        ADD_FAILURE() << "no error";
    } catch (const UserError& e) {
        // No key of the model section is written either, though those keys come first in the
        // store's order.
        EXPECT_EQ(std::string(e.what()), "AMT_PICTURE cannot hold a line break.");
    }
    EXPECT_EQ(dir.Read("Barcode.Ini"), kFullSet);
}

// No model section and no GENERAL: nothing chosen on the serial side, the switches' own
// defaults, code shown for all four lists; storing that writes no serial key at all.
TEST(SetupSettings, MissingSectionsLoadTheDefaultsAndStoreNoSerialKey) {
    TempFolder dir;
    const std::string path = dir.Write("Barcode.Ini", "[GENERAL]\r\nMODEL=CX200\r\n");
    const SetupLoad load = LoadFrom(path, "CX200");
    EXPECT_TRUE(load.errors.empty());
    SetupValues expected;
    // A default-built record already matches the rest of the load (no serial choice, empty texts,
    // zero numbers); only the switches' defaults and the code/description indexes need setting.
    expected.options = {false, false, true, true, true, true, false, true};
    expected.codeDescription = {0, 0, 0, 0};
    EXPECT_EQ(load.values, expected);

    IniFile file(path);
    StoreSetupValues(file, "CX200", load.values);
    // GENERAL's keys go after MODEL=CX200, and [CX200], absent before, is appended at the end; the
    // five serial keys are missing because none was chosen.
    EXPECT_EQ(dir.Read("Barcode.Ini"), "[GENERAL]\r\nMODEL=CX200\r\n"
                                       "WEIGHT_PREFIX=\r\nWEIGHT_LENGTH=0\r\nQTY_PICTURE=\r\nAMT_PICTURE=\r\n"
                                       "DELAY_MSEC=0\r\nUN_TICK_PRINT_LABEL=0\r\nSET_LABEL_QTY_ZERO=0\r\n"
                                       "TYPE_OF_DESCRIPTION=1\r\nTYPE_OF_BARCODE=1\r\nTYPE_OF_PRICING=1\r\n"
                                       "DETAILS_CHANGABLE=1\r\nONLY_EXISTING_PLU=0\r\nPRICING_GRID=1\r\n"
                                       "BRAND_CODE_DESC=0\r\nCATEGORY_CODE_DESC=0\r\nGROUP_CODE_DESC=0\r\n"
                                       "DEPARTMENT_CODE_DESC=0\r\nPRINT_SINGLE_ROW_FOR_TWO_COLUMNS=0\r\n"
                                       "[CX200]\r\nUSING_WINXP_2000=0\r\nPRINTER_DRIVER=\r\n");
}

// The model section is the one named, whatever other model sections hold.
TEST(SetupSettings, OnlyTheNamedModelSectionIsReadAndWritten) {
    TempFolder dir;
    const std::string path = dir.Write(
        "Barcode.Ini", "[CX200]\r\nCOM_PORT=1\r\nPRINTER_DRIVER=sato\r\n[SHELF]\r\nPRINTER_DRIVER=Office\r\n");
    SetupLoad load = LoadFrom(path, "SHELF");
    EXPECT_EQ(load.values.printerDriver, "Office");
    // SHELF has no COM_PORT, so no port is chosen; item 4 is the fifth port and is written as "5".
    EXPECT_EQ(load.values.Serial(SerialChoice::ComPort), std::nullopt);
    load.values.printerDriver = "";
    load.values.Serial(SerialChoice::ComPort) = 4;
    IniFile file(path);
    StoreSetupValues(file, "SHELF", load.values);
    const IniSnapshot after = file.Load();
    EXPECT_EQ(after.ReadString("SHELF", "PRINTER_DRIVER", "<none>"), "");
    EXPECT_EQ(after.ReadString("SHELF", "COM_PORT", "<none>"), "5");
    // The CX200 section keeps its own COM_PORT and PRINTER_DRIVER.
    EXPECT_EQ(after.ReadString("CX200", "COM_PORT", "<none>"), "1");
    EXPECT_EQ(after.ReadString("CX200", "PRINTER_DRIVER", "<none>"), "sato");
}

// item is the list index expected after loading, nullopt for none; afterStore is the key's text
// once the loaded record is stored.
struct SerialCase {
    const char* name;
    SerialChoice choice;
    const char* key;
    const char* stored;
    std::optional<int> item;
    const char* afterStore; // the file's value once the loaded record is stored
};

void PrintTo(const SerialCase& c, std::ostream* os) { *os << c.name; }

class SerialChoiceLoad : public ::testing::TestWithParam<SerialCase> {};

// A stored value selects the item it equals once upper-cased; a value that equals no item selects
// nothing, and storing then leaves the value in the file as it was.
TEST_P(SerialChoiceLoad, SelectsTheMatchingItemOrNoneAndStoreKeepsAnUnmatchedValue) {
    const SerialCase& c = GetParam();
    TempFolder dir;
    // The section holds only this one key, so every other serial choice must load as none.
    const std::string path = dir.Write("Barcode.Ini", std::string("[R400]\r\n") + c.key + "=" + c.stored + "\r\n");
    const SetupLoad load = LoadFrom(path, "R400");
    EXPECT_EQ(load.values.Serial(c.choice), c.item);
    for (std::size_t other = 0; other < SerialChoiceCount; ++other) {
        if (other != static_cast<std::size_t>(c.choice)) {
            EXPECT_EQ(load.values.serial[other], std::nullopt) << other;
        }
    }

    IniFile file(path);
    StoreSetupValues(file, "R400", load.values);
    // An unmatched value is not written, so its text stays. A matched one is written as its item's
    // text, so "e" becomes "E" and " 4 " becomes "4".
    EXPECT_EQ(file.ReadString("R400", c.key, "<none>"), c.afterStore);
}

// COM n is item n-1, as 1, 4 and 8 give 0, 3 and 7. Baud rate 57600 is item 0, 19200 item 2 and
// 2400 item 5. Parity o is item 1 and e item 2. Data bits 7 and 8 are items 0 and 1, and stop bits
// 1 and 2 likewise.
INSTANTIATE_TEST_SUITE_P(
    Setup, SerialChoiceLoad,
    ::testing::ValuesIn(std::vector<SerialCase>{
        {"com port 9 matches nothing", SerialChoice::ComPort, "COM_PORT", "9", std::nullopt, "9"},
        {"com port 1 is the first item", SerialChoice::ComPort, "COM_PORT", "1", 0, "1"},
        {"com port 8 is the last item", SerialChoice::ComPort, "COM_PORT", "8", 7, "8"},
        {"com port with blanks is trimmed", SerialChoice::ComPort, "COM_PORT", " 4 ", 3, "4"},
        {"baud rate 2400 is the last item", SerialChoice::BaudRate, "BAUD_RATE", "2400", 5, "2400"},
        {"baud rate 57600 is the first item", SerialChoice::BaudRate, "BAUD_RATE", "57600", 0, "57600"},
        {"baud rate 115200 matches nothing", SerialChoice::BaudRate, "BAUD_RATE", "115200", std::nullopt, "115200"},
        {"parity lower case e is even", SerialChoice::Parity, "PARITY", "e", 2, "E"},
        {"parity o is odd", SerialChoice::Parity, "PARITY", "o", 1, "O"},
        {"parity word none matches nothing", SerialChoice::Parity, "PARITY", "None", std::nullopt, "None"},
        {"data bits 8", SerialChoice::DataBits, "DATA_BITS", "8", 1, "8"},
        {"data bits 9 matches nothing", SerialChoice::DataBits, "DATA_BITS", "9", std::nullopt, "9"},
        {"stop bits 1", SerialChoice::StopBits, "STOP_BITS", "1", 0, "1"},
        {"stop bits empty matches nothing", SerialChoice::StopBits, "STOP_BITS", "", std::nullopt, ""},
    }),
    [](const auto& row) { return testing::RowName(row.param.name); });

struct ChosenCase {
    const char* name;
    SerialChoice choice;
    int item;
    const char* key;
    const char* written;
};

void PrintTo(const ChosenCase& c, std::ostream* os) { *os << c.name; }

class SerialChoiceStore : public ::testing::TestWithParam<ChosenCase> {};

// An item chosen on the screen writes its stored value, and reloading selects it again.
TEST_P(SerialChoiceStore, WritesTheItemsValueAndReloadsIt) {
    const ChosenCase& c = GetParam();
    TempFolder dir;
    // The file starts with other baud and parity values, so each row either changes a stored value
    // or adds a missing key.
    const std::string path = dir.Write("Barcode.Ini", "[MN4]\r\nBAUD_RATE=9600\r\nPARITY=N\r\n");
    SetupValues values = LoadFrom(path, "MN4").values;
    values.Serial(c.choice) = c.item;
    IniFile file(path);
    StoreSetupValues(file, "MN4", values);
    EXPECT_EQ(file.ReadString("MN4", c.key, "<none>"), c.written);
    // Reloading must map the written text back to the same index.
    EXPECT_EQ(LoadFrom(path, "MN4").values.Serial(c.choice), c.item);
}

INSTANTIATE_TEST_SUITE_P(Setup, SerialChoiceStore,
                         ::testing::ValuesIn(std::vector<ChosenCase>{
                             {"baud rate 2400", SerialChoice::BaudRate, 5, "BAUD_RATE", "2400"},
                             {"com 8", SerialChoice::ComPort, 7, "COM_PORT", "8"},
                             {"parity odd", SerialChoice::Parity, 1, "PARITY", "O"},
                             {"data bits 7", SerialChoice::DataBits, 0, "DATA_BITS", "7"},
                             {"stop bits 2", SerialChoice::StopBits, 1, "STOP_BITS", "2"},
                         }),
                         [](const auto& row) { return testing::RowName(row.param.name); });

// options follow kFullSet's GENERAL switches; codeDescription runs Brand to Department; singleRow
// is PRINT_SINGLE_ROW_FOR_TWO_COLUMNS.
struct GeneralCase {
    const char* name;
    std::string general; // the lines of GENERAL
    std::array<bool, SetupOptionCount> options;
    std::array<int, CodeDescriptionCount> codeDescription;
    bool singleRow;
};

void PrintTo(const GeneralCase& c, std::ostream* os) { *os << c.name; }

class GeneralSwitches : public ::testing::TestWithParam<GeneralCase> {};

// The switches read as numbers (non-zero is true, anything else gives the switch's own default);
// a code/description index other than 0 or 1 chooses nothing.
TEST_P(GeneralSwitches, LoadAsTheSwitchesAndListsShowThem) {
    const GeneralCase& c = GetParam();
    TempFolder dir;
    // Only GENERAL is written; the missing CX200 section must make no error and leave these values
    // alone.
    const SetupLoad load = LoadFrom(dir.Write("Barcode.Ini", "[GENERAL]\r\n" + c.general), "CX200");
    EXPECT_TRUE(load.errors.empty());
    EXPECT_EQ(load.values.options, c.options);
    EXPECT_EQ(load.values.codeDescription, c.codeDescription);
    EXPECT_EQ(load.values.printSingleRowForTwoColumns, c.singleRow);
}

// UN_TICK_PRINT_LABEL=2 and ONLY_EXISTING_PLU=-1 read as true, and words give the defaults.
// DEPARTMENT_CODE_DESC " 1 " is trimmed on reading and so chooses 1, while 2 and -1 give -1.
INSTANTIATE_TEST_SUITE_P(
    Setup, GeneralSwitches,
    ::testing::ValuesIn(std::vector<GeneralCase>{
        {"missing keys give each switch its default",
         "",
         {false, false, true, true, true, true, false, true},
         {0, 0, 0, 0},
         false},
        {"every switch turned over",
         "UN_TICK_PRINT_LABEL=1\r\nSET_LABEL_QTY_ZERO=1\r\nTYPE_OF_DESCRIPTION=0\r\nTYPE_OF_BARCODE=0\r\n"
         "TYPE_OF_PRICING=0\r\nDETAILS_CHANGABLE=0\r\nONLY_EXISTING_PLU=1\r\nPRICING_GRID=0\r\n"
         "PRINT_SINGLE_ROW_FOR_TWO_COLUMNS=1\r\n",
         {true, true, false, false, false, false, true, false},
         {0, 0, 0, 0},
         true},
        {"two and minus one read as true",
         "UN_TICK_PRINT_LABEL=2\r\nONLY_EXISTING_PLU=-1\r\n",
         {true, false, true, true, true, true, true, true},
         {0, 0, 0, 0},
         false},
        {"words read as the default",
         "SET_LABEL_QTY_ZERO=yes\r\nPRICING_GRID=no\r\nPRINT_SINGLE_ROW_FOR_TWO_COLUMNS=true\r\n",
         {false, false, true, true, true, true, false, true},
         {0, 0, 0, 0},
         false},
        {"indexes outside 0 and 1 choose nothing",
         "BRAND_CODE_DESC=1\r\nCATEGORY_CODE_DESC=2\r\nGROUP_CODE_DESC=-1\r\nDEPARTMENT_CODE_DESC= 1 \r\n",
         {false, false, true, true, true, true, false, true},
         {1, -1, -1, 1},
         false},
    }),
    [](const auto& row) { return testing::RowName(row.param.name); });

TEST(SetupSettings, UnchosenListStoresMinusOneAndReloadsUnchosen) {
    TempFolder dir;
    // 7 is a number outside 0 and 1, so Group loads as -1 and not as an error.
    const std::string path = dir.Write("Barcode.Ini", "[GENERAL]\r\nGROUP_CODE_DESC=7\r\n");
    SetupValues values = LoadFrom(path, "CX200").values;
    ASSERT_EQ(values.CodeDesc(CodeDescription::Group), -1);
    values.CodeDesc(CodeDescription::Department) = -1;
    IniFile file(path);
    StoreSetupValues(file, "CX200", values);
    // -1 is written as the text "-1"; BRAND_CODE_DESC was missing and loaded as 0, so 0 is
    // written.
    EXPECT_EQ(file.ReadString("GENERAL", "GROUP_CODE_DESC", "<none>"), "-1");
    EXPECT_EQ(file.ReadString("GENERAL", "DEPARTMENT_CODE_DESC", "<none>"), "-1");
    EXPECT_EQ(file.ReadString("GENERAL", "BRAND_CODE_DESC", "<none>"), "0");
    const SetupValues again = LoadFrom(path, "CX200").values;
    // Reloading "-1" gives -1 again rather than a bad number.
    EXPECT_EQ(again.codeDescription, (std::array<int, 4>{0, 0, -1, -1}));
}

struct BadNumberCase {
    const char* key;
    const char* text;
    // The value of the full set that stays in its state before loading.
    void (*initial)(SetupValues&);
    const char* storedThen; // what a store of the loaded record writes for the key
};

void PrintTo(const BadNumberCase& c, std::ostream* os) { *os << c.key << "=" << c.text; }

class BadWholeNumber : public ::testing::TestWithParam<BadNumberCase> {};

// A whole number that is not one is reported with the strict conversion's message; that value
// alone keeps its state before loading, every other value of the full set is loaded, and a store
// writes back what was loaded (the failing key as the screen showed it).
TEST_P(BadWholeNumber, IsReportedAndEveryOtherValueLoads) {
    const BadNumberCase& c = GetParam();
    TempFolder dir;
    IniFile full(dir.Write("Barcode.Ini", kFullSet));
    // Rewrites the key's line in the full set, so the file differs from kFullSet only in this
    // value.
    full.WriteString("GENERAL", c.key, c.text);
    const SetupLoad load = LoadFrom(full.Path(), "OS214");
    ASSERT_EQ(load.errors.size(), 1u);
    // The text is the one ReadStrictInteger gives: the quoted text, "[GENERAL]" and the key, then
    // the path.
    EXPECT_EQ(load.errors[0].Text(), std::string("'") + c.text + "' is not a valid integer value\r\n[GENERAL] " +
                                         c.key + "\r\n" + full.Path());
    SetupValues expected = FullSetValues();
    c.initial(expected);
    EXPECT_EQ(load.values, expected);

    StoreSetupValues(full, "OS214", load.values);
    std::string after = kFullSet;
    const std::string line = std::string(c.key) + "=";
    const std::size_t at = after.find(line) + line.size();
    // The expected file is kFullSet with the key's value, up to its CR, replaced by storedThen;
    // for WEIGHT_LENGTH the "5" becomes "0".
    after.replace(at, after.find('\r', at) - at, c.storedThen);
    EXPECT_EQ(dir.Read("Barcode.Ini"), after);
}

// "1.5" is refused as well, and an empty DEPARTMENT_CODE_DESC counts as not a number. The four
// indexes fall back to -1, that is none, and weight length and delay to 0.
INSTANTIATE_TEST_SUITE_P(
    Setup, BadWholeNumber,
    ::testing::ValuesIn(std::vector<BadNumberCase>{
        {"WEIGHT_LENGTH", "x", [](SetupValues& v) { v.weightLength = 0; }, "0"},
        {"DELAY_MSEC", "x", [](SetupValues& v) { v.delayMsec = 0; }, "0"},
        {"DELAY_MSEC", "1.5", [](SetupValues& v) { v.delayMsec = 0; }, "0"},
        {"BRAND_CODE_DESC", "x", [](SetupValues& v) { v.CodeDesc(CodeDescription::Brand) = -1; }, "-1"},
        {"CATEGORY_CODE_DESC", "x", [](SetupValues& v) { v.CodeDesc(CodeDescription::Category) = -1; }, "-1"},
        {"GROUP_CODE_DESC", "x", [](SetupValues& v) { v.CodeDesc(CodeDescription::Group) = -1; }, "-1"},
        {"DEPARTMENT_CODE_DESC", "", [](SetupValues& v) { v.CodeDesc(CodeDescription::Department) = -1; }, "-1"},
    }),
    [](const auto& row) { return testing::RowName(std::string(row.param.key) + "_" + row.param.text); });

TEST(SetupSettings, SeveralBadNumbersAreReportedInReadingOrder) {
    TempFolder dir;
    const std::string path = dir.Write(
        "Barcode.Ini", "[GENERAL]\r\nGROUP_CODE_DESC=g\r\nWEIGHT_LENGTH=w\r\nDELAY_MSEC=d\r\nQTY_PICTURE=0\r\n");
    const SetupLoad load = LoadFrom(path, "CX200");
    ASSERT_EQ(load.errors.size(), 3u);
    // The file lists GROUP_CODE_DESC first, yet the errors come out as weight length, delay,
    // group: the loader's reading order, not the file's.
    EXPECT_EQ(load.errors[0].Text().substr(0, 4), "'w' ");
    EXPECT_EQ(load.errors[1].Text().substr(0, 4), "'d' ");
    EXPECT_EQ(load.errors[2].Text().substr(0, 4), "'g' ");
    // QTY_PICTURE is text, so "0" is kept as written.
    EXPECT_EQ(load.values.qtyPicture, "0");
    // Only the failed Group index is -1; the missing ones load as 0.
    EXPECT_EQ(load.values.codeDescription, (std::array<int, 4>{0, 0, -1, 0}));
}

// The write is refused after its first key would have fitted (the file size limit lets a few more
// bytes through): nothing at all changes, in either section.
TEST(SetupSettings, RefusedStoreChangesNothing) {
    TempFolder dir;
    const std::string path = dir.Write("Barcode.Ini", kFullSet);
    SetupValues values = FullSetValues();
    values.usingWinXp2000 = false;      // same length, in the model section
    values.weightPrefix = "2100000000"; // longer, in GENERAL
    IniFile file(path);

    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // SIGXFSZ is ignored so the over-limit write fails with an error rather than ending the test
    // process.
    auto* previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // "2100000000" is 10 characters where "21" was 2, so the new content is 8 bytes longer, past
    // the 4 spare bytes the limit allows.
    small.rlim_cur = kFullSet.size() + 4;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    std::string error;
    try {
        StoreSetupValues(file, "OS214", values);
    } catch (const FileWriteError& e) {
        error = e.what();
    }
    // Limit and signal go back before the checks, so the reads below are not capped.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);

    EXPECT_EQ(error, "Unable to write to " + path);
    EXPECT_EQ(dir.Read("Barcode.Ini"), kFullSet);
    // Only Barcode.Ini remains in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1) << "a temporary file is left";
}

} // namespace
} // namespace zelkon
