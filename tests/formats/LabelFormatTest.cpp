/*
 * Tests of the per-model key lists and of CheckFmt, which loads a model's section and then
 * [GENERAL] from a format set file into a LabelFormat. A model's key list decides which of its
 * section's keys are read, with 1ST_DESCRIPTION last. CheckFmt turns exact "Y" values into flags,
 * prefixes templates with ESC for some models when USING_WINXP_2000 is set, and replaces what an
 * earlier load left. A value that fails to parse stops the load at that key. An optional
 * LoadedKeys list records each key and the value loaded, in reading order.
 */
#include "formats/LabelFormat.h"
#include "common/Errors.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zelkon {
namespace {

using testing::TempFolder;
using F = LabelField;

// True when key is one of keys, compared as std::string.
bool Has(const std::vector<std::string>& keys, const char* key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// present and absent are keys that must and must not appear in the model's list; count is the
// list's exact length.
struct KeySetCase {
    const char* model;
    std::size_t count;
    std::vector<const char*> present;
    std::vector<const char*> absent;
};

// Lets gtest print a case by its model code when a check fails.
void PrintTo(const KeySetCase& c, std::ostream* os) { *os << c.model; }

class KeySets : public ::testing::TestWithParam<KeySetCase> {};

TEST_P(KeySets, ModelReadsItsKeySet) {
    const KeySetCase& c = GetParam();
    const auto keys = LabelFormatKeys(c.model);
    EXPECT_EQ(keys.size(), c.count);
    // 1ST_DESCRIPTION is the last key read for every model listed below.
    EXPECT_EQ(keys.back(), "1ST_DESCRIPTION");
    for (const char* key : c.present)
        EXPECT_TRUE(Has(keys, key)) << key;
    for (const char* key : c.absent)
        EXPECT_FALSE(Has(keys, key)) << key;
    // After sorting, equal keys sit side by side, so adjacent_find finds any key listed twice.
    std::vector<std::string> sorted = keys;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "a key is read twice";
}

// Keys expected in the CX200 and M9642 lists.
const std::vector<const char*> kBase = {
    "COMPANY",   "SN",           "BAREAN8",   "1_BAR_EAN8",    "2_BAR_CODE39", "2_BARTEXT",  "START_PRINT", "QUANTITY",
    "END_PRINT", "1_T_DISCOUNT", "2_T_PRICE", "1_B39_BARTEXT", "NO_COLUMN",    "WITH_SCALE", "CURRENCY"};
const std::vector<const char*> kMetoOnly = {"ODESCRIPTION", "SDESCRIPTION", "QTY", "1_ODESCRIPTION", "2_QTY"};

// Each row is named by its model code. The counts differ by model: 75 for CX200 and M9642, 77 for
// OS214 and SRP770, 83 for SLPT400, 88 for MP9800 and 90 for MN4.
INSTANTIATE_TEST_SUITE_P(
    Models, KeySets,
    ::testing::Values(
        KeySetCase{"CX200", 75, kBase, {"EDGE_SENSOR", "BACKFEED", "SUPPLIER", "MID_PRINT", "DOCUMENT_DATE"}},
        KeySetCase{"M9642", 75, kBase, {"EDGE_SENSOR", "QTY"}},
        KeySetCase{"OS214", 77, {"EDGE_SENSOR", "BACKFEED"}, {"SENSOR_TYPE", "SUPPLIER"}},
        KeySetCase{"SRP770", 77, {"EDGE_SENSOR", "BACKFEED"}, {"DOCUMENT_DATE", "SUPPLIER", "1_SUPPLIER"}},
        KeySetCase{"SLPT400",
                   83,
                   {"DOCUMENT_DATE", "SUPPLIER", "1_DOCUMENT_DATE", "2_SUPPLIER", "BACKFEED"},
                   {"QTY", "ODESCRIPTION"}},
        KeySetCase{"MN4",
                   90,
                   {"ODESCRIPTION", "SDESCRIPTION", "SUPPLIER", "QTY", "2_SDESCRIPTION", "SENSOR_TYPE", "EDGE_SENSOR",
                    "BACKFEED"},
                   {"MID_PRINT", "DOCUMENT_DATE"}},
        KeySetCase{"MP9800",
                   88,
                   {"ODESCRIPTION", "SUPPLIER", "QTY", "1_QTY", "MID_PRINT"},
                   {"EDGE_SENSOR", "BACKFEED", "SENSOR_TYPE"}}),
    [](const auto& row) { return std::string(row.param.model); });

// SHELF, unknown codes and lower-case spellings all give an empty list, because the lookup
// compares codes exactly.
TEST(KeySetsTest, NothingForShelfAndUnknownCodes) {
    EXPECT_TRUE(LabelFormatKeys("SHELF").empty());
    EXPECT_TRUE(LabelFormatKeys("ZEBRA").empty());
    EXPECT_TRUE(LabelFormatKeys("cx200").empty()); // codes are upper case by the time they get here
}

// Only the exact value "Y" sets a flag: "y" and "YES" leave it off, while " Y " counts because
// blanks are trimmed.
TEST(CheckFmtTest, FlagsOnOnlyForExactlyY) {
    TempFolder dir;
    IniFile ini(dir.Write("Barcode.Ini", "[CX200]\r\nCOMPANY=y\r\nPRICE=Y\r\nSIZE=YES\r\nBRAND= Y \r\n"));
    LabelFormat f;
    CheckFmt(ini, "CX200", f);
    EXPECT_FALSE(f.Flag(F::Company));
    EXPECT_TRUE(f.Flag(F::Price));
    EXPECT_FALSE(f.Flag(F::Size));
    EXPECT_TRUE(f.Flag(F::Brand)); // blanks around a value are not part of it
}

// CX200 with USING_WINXP_2000=1 puts ESC before each template, and an empty template becomes ESC
// alone. CL408 with the option at 0 and OS214 with it at 1 both load the templates as written.
TEST(CheckFmtTest, EscapePrefixOnlyForSatoModelsWithTheOptionOn) {
    TempFolder dir;
    IniFile ini(dir.Write("Barcode.Ini", "[CX200]\r\nUSING_WINXP_2000=1\r\nSTART_PRINT=A\r\nNO_COLUMN=2\r\n"
                                         "1_COMPANY=V1\r\n2_T_PRICE=P\r\nCURRENCY=RM\r\n"
                                         "[CL408]\r\nUSING_WINXP_2000=0\r\nSTART_PRINT=A\r\n"
                                         "[OS214]\r\nUSING_WINXP_2000=1\r\nSTART_PRINT=A\r\n"));
    LabelFormat f;
    CheckFmt(ini, "CX200", f);
    EXPECT_EQ(f.startPrint, "\x1b"
                            "A");
    EXPECT_EQ(f.Template(1, F::Company), "\x1b"
                                         "V1");
    EXPECT_EQ(f.Template(2, F::Company), "\x1b"); // blank in the file: the prefix alone
    EXPECT_EQ(f.discount[1].price, "\x1b"
                                   "P");
    EXPECT_EQ(f.endPrint, "\x1b");
    EXPECT_EQ(f.columns, "2");
    EXPECT_EQ(f.currency, "RM");

    // Each load replaces the fields of the one before: CL408 has no 1_COMPANY, so the template
    // becomes empty again.
    CheckFmt(ini, "CL408", f);
    EXPECT_EQ(f.startPrint, "A");
    EXPECT_EQ(f.Template(1, F::Company), "");

    CheckFmt(ini, "OS214", f);
    EXPECT_EQ(f.startPrint, "A");
    EXPECT_EQ(f.endPrint, "");
}

// SRP770's key list has no DOCUMENT_DATE or SUPPLIER, so those keys stay off even though the file
// sets them; SLPT400 reads them.
TEST(CheckFmtTest, KeysOutsideTheModelsSetStayOff) {
    TempFolder dir;
    IniFile ini(dir.Write("Barcode.Ini", "[SRP770]\r\nDOCUMENT_DATE=Y\r\nSUPPLIER=Y\r\n1_SUPPLIER=S\r\n"
                                         "[SLPT400]\r\nDOCUMENT_DATE=Y\r\nSUPPLIER=Y\r\n1_SUPPLIER=S\r\n"));
    LabelFormat f;
    CheckFmt(ini, "SRP770", f);
    EXPECT_FALSE(f.Flag(F::DocumentDate));
    EXPECT_FALSE(f.Flag(F::Supplier));
    CheckFmt(ini, "SLPT400", f);
    EXPECT_TRUE(f.Flag(F::DocumentDate));
    EXPECT_TRUE(f.Flag(F::Supplier));
    EXPECT_EQ(f.Template(1, F::Supplier), "S");
}

// The file does not exist. Every flag is off and the [GENERAL] values take their defaults: 40 for
// the first description length, no delay, four switches on and two off.
TEST(CheckFmtTest, MissingSectionGivesAnEmptyFormatAndGeneralDefaults) {
    TempFolder dir;
    IniFile ini(dir.File("Barcode.Ini"));
    LabelFormat f;
    CheckFmt(ini, "MN4", f);
    EXPECT_TRUE(std::none_of(f.flags.begin(), f.flags.end(), [](bool on) { return on; }));
    EXPECT_EQ(f.firstDescriptionLength, 40);
    EXPECT_EQ(f.delayMsec, 0);
    EXPECT_TRUE(f.typeOfDescription && f.typeOfBarcode && f.typeOfPricing && f.detailsChangeable);
    EXPECT_FALSE(f.untickPrintLabel || f.setLabelQtyZero);
}

// SHELF has no key list, so only [GENERAL] is read. The flags set by the CX200 load before it are
// cleared, and loaded keys from [GENERAL] carry a "GENERAL/" prefix.
TEST(CheckFmtTest, ShelfReadsOnlyGeneralAndClearsFlags) {
    TempFolder dir;
    IniFile ini(dir.Write("Barcode.Ini", "[GENERAL]\r\nWEIGHT_PREFIX=21\r\nWEIGHT_LENGTH=5\r\nDELAY_MSEC=250\r\n"
                                         "TYPE_OF_PRICING=0\r\n[CX200]\r\nCOMPANY=Y\r\n"));
    LabelFormat f;
    CheckFmt(ini, "CX200", f);
    ASSERT_TRUE(f.Flag(F::Company));
    LoadedKeys loaded;
    CheckFmt(ini, "SHELF", f, &loaded);
    EXPECT_FALSE(f.Flag(F::Company));
    EXPECT_EQ(f.weightPrefix, "21");
    EXPECT_EQ(f.weightLength, "5");
    EXPECT_EQ(f.delayMsec, 250);
    EXPECT_FALSE(f.typeOfPricing);
    ASSERT_FALSE(loaded.empty());
    EXPECT_EQ(loaded.front().first, "GENERAL/WEIGHT_PREFIX");
}

// The error text holds the value, the section and key, and the file's path, separated by CRLF.
// Fields read before the bad key keep their new values; the bad field and everything after it keep
// the values they had before.
TEST(CheckFmtTest, InvalidFirstDescriptionStopsTheLoadThere) {
    TempFolder dir;
    IniFile ini(dir.Write("Barcode.Ini", "[GENERAL]\r\nDELAY_MSEC=100\r\n[OS214]\r\nCOMPANY=Y\r\nCURRENCY=RM\r\n"
                                         "1ST_DESCRIPTION=forty\r\n"));
    LabelFormat f;
    f.delayMsec = 7; // what the previous load left
    f.firstDescriptionLength = 30;
    try {
        CheckFmt(ini, "OS214", f);
        FAIL() << "no error";
    } catch (const InvalidInteger& e) {
        EXPECT_EQ(std::string(e.what()),
                  "'forty' is not a valid integer value\r\n[OS214] 1ST_DESCRIPTION\r\n" + dir.File("Barcode.Ini"));
    }
    EXPECT_TRUE(f.Flag(F::Company)); // read before the failing key
    EXPECT_EQ(f.currency, "RM");
    EXPECT_EQ(f.firstDescriptionLength, 30); // unchanged from here on
    EXPECT_EQ(f.delayMsec, 7);
}

// The model section comes before [GENERAL], so the first description length already holds its
// default of 40. WEIGHT_PREFIX is read before DELAY_MSEC fails, and the switches read after it
// keep the false they start with.
TEST(CheckFmtTest, InvalidDelayStopsBeforeTheSwitches) {
    TempFolder dir;
    IniFile ini(dir.Write("Barcode.Ini", "[GENERAL]\r\nWEIGHT_PREFIX=21\r\nDELAY_MSEC=1.5\r\n"));
    LabelFormat f;
    EXPECT_THROW(CheckFmt(ini, "CX200", f), InvalidInteger);
    EXPECT_EQ(f.weightPrefix, "21");
    EXPECT_EQ(f.firstDescriptionLength, 40);
    EXPECT_FALSE(f.typeOfDescription); // still as before the first load
}

// 75 CX200 keys are followed by 9 [GENERAL] keys. Each value is recorded as loaded: "y" is
// recorded as "N", START_PRINT gets its ESC prefix, and the absent 1ST_DESCRIPTION shows its
// default of 40.
TEST(CheckFmtTest, LoadedKeysInReadingOrderWithLoadedValues) {
    TempFolder dir;
    IniFile ini(dir.Write("Barcode.Ini", "[CX200]\r\nUSING_WINXP_2000=1\r\nCOMPANY=y\r\nPRICE=Y\r\nSTART_PRINT=A\r\n"));
    LabelFormat f;
    LoadedKeys loaded;
    CheckFmt(ini, "CX200", f, &loaded);
    ASSERT_EQ(loaded.size(), 75u + 9u);
    EXPECT_EQ(loaded[0], (std::pair<std::string, std::string>{"COMPANY", "N"}));
    EXPECT_EQ(loaded[20], (std::pair<std::string, std::string>{"START_PRINT", "\x1b"
                                                                              "A"}));
    EXPECT_EQ(loaded[74], (std::pair<std::string, std::string>{"1ST_DESCRIPTION", "40"}));
    EXPECT_EQ(loaded[75].first, "GENERAL/WEIGHT_PREFIX");
    EXPECT_EQ(loaded.back(), (std::pair<std::string, std::string>{"GENERAL/DETAILS_CHANGABLE", "1"}));
}

} // namespace
} // namespace zelkon
