/*
 * Tests the program's settings files in one folder. LoadAppSettings gathers the suite's values
 * from Setup.ini and Register.ini, the list of format sets from Report.ini, and the current set's
 * model and amount picture. ReportIniAccess reads or writes single keys of Report.ini by a mode
 * string, and CopyDefaultReport makes a new format set from the default one. Each test builds its
 * files in a TempFolder, and MessageRecorder captures the messages the copy shows.
 */
#include "config/SettingsFiles.h"
#include "common/Errors.h"
#include "support/MessageRecorder.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace zelkon {
namespace {

using testing::MessageRecorder;
using testing::TempFolder;

TEST(AppSettingsTest, DefaultsWhenNoFileExists) {
    TempFolder dir;
    AppSettings s = LoadAppSettings(dir.Path());
    // With no files, the format set is Barcode.Ini in the program folder, DefaultMatch is "B", the
    // amount picture is "#,###,##0" and the other texts are empty.
    EXPECT_EQ(s.ProgramFolder, dir.Path());
    EXPECT_EQ(s.DefaultStore, "");
    EXPECT_EQ(s.PosAmountPicture, "");
    EXPECT_EQ(s.PosQtyPicture, "");
    EXPECT_EQ(s.PluPricePrice, "");
    EXPECT_EQ(s.DefaultMatch, "B");
    EXPECT_EQ(s.CurrentFormatSet.Path(), dir.File("Barcode.Ini"));
    EXPECT_EQ(s.AmountPicture, "#,###,##0");
    EXPECT_EQ(s.CurrentModel, "");
    // Choosing the format set created an empty Report.ini.
    EXPECT_EQ(dir.Read("Report.ini"), "");
}

TEST(AppSettingsTest, ValuesFromTheSuiteAndTheCurrentFormatSet) {
    TempFolder dir;
    // DEFAULT_TRIMING_SEARCH_RECORD=p comes back upper-cased as "P" in DefaultMatch.
    dir.Write("Setup.ini", "[GENERAL]\r\nAMT_PICTURE=#,##0.00\r\nQTY_PICTURE=#,##0\r\n"
                           "DEFAULT_TRIMING_SEARCH_RECORD=p\r\n[POS]\r\nPLUPRICE_PRICE=5\r\n");
    dir.Write("Register.ini", "[STORE]\r\nDEFAULT_STORE=HQ\r\n");
    // REPORT_COUNT=2 with DEFAULT_REPORT=2 chooses set 2, whose file is "Barcode 2.ini". Its MODEL
    // r0000 is upper-cased, and its AMT_PICTURE replaces the default.
    dir.Write("Report.ini", "[BARCODE]\r\nREPORT_COUNT=2\r\nDEFAULT_REPORT=2\r\n");
    dir.Write("Barcode.Ini", "[GENERAL]\r\nMODEL=CX200\r\n");
    dir.Write("Barcode 2.ini", "[GENERAL]\r\nMODEL=r0000\r\nAMT_PICTURE=0.00\r\n");
    AppSettings s = LoadAppSettings(dir.Path());
    EXPECT_EQ(s.DefaultStore, "HQ");
    // Setup.ini's AMT_PICTURE fills PosAmountPicture, apart from AmountPicture, which comes from
    // the format set.
    EXPECT_EQ(s.PosAmountPicture, "#,##0.00");
    EXPECT_EQ(s.PosQtyPicture, "#,##0");
    EXPECT_EQ(s.PluPricePrice, "5");
    EXPECT_EQ(s.DefaultMatch, "P");
    EXPECT_EQ(s.CurrentFormatSet.Path(), dir.File("Barcode 2.ini"));
    EXPECT_EQ(s.CurrentModel, "R0000");
    EXPECT_EQ(s.AmountPicture, "0.00");
}

TEST(AppSettingsTest, StartSetOutsideTheListFallsBackToTheDefaultSet) {
    TempFolder dir;
    // DEFAULT_REPORT=5 lies past REPORT_COUNT=1, so the default set is used and not "Barcode
    // 5.ini".
    dir.Write("Report.ini", "[BARCODE]\r\nREPORT_COUNT=1\r\nDEFAULT_REPORT=5\r\n");
    EXPECT_EQ(LoadAppSettings(dir.Path()).CurrentFormatSet.Path(), dir.File("Barcode.Ini"));
}

// text is the bad value as the message quotes it; namesKept holds the set names read before the
// failure.
struct BadRegistryCase {
    const char* name;
    const char* reportIni;
    const char* key;
    const char* text;
    std::vector<std::string> namesKept;
};

void PrintTo(const BadRegistryCase& c, std::ostream* os) { *os << c.name; }

class AppSettingsBadRegistry : public ::testing::TestWithParam<BadRegistryCase> {};

// The reading stops at the failing key: the suite's values and the format sets listed before it
// stay, the default set is current and the rest keeps its defaults.
TEST_P(AppSettingsBadRegistry, KeepsWhatWasReadBeforeTheFailingKey) {
    const BadRegistryCase& c = GetParam();
    TempFolder dir;
    dir.Write("Setup.ini", "[GENERAL]\r\nAMT_PICTURE=#,##0.00\r\n");
    dir.Write("Register.ini", "[STORE]\r\nDEFAULT_STORE=HQ\r\n");
    dir.Write("Report.ini", c.reportIni);
    dir.Write("Barcode.Ini", "[GENERAL]\r\nMODEL=CX200\r\n");
    AppSettings s;
    FormatSetListing listing;
    try {
        // This overload fills s and listing as it goes, so the test can inspect them after the
        // throw.
        LoadAppSettings(dir.Path(), s, listing);
        FAIL() << "no error";
    } catch (const InvalidInteger& e) {
        EXPECT_EQ(std::string(e.what()), std::string(c.text) + " is not a valid integer value\r\n[BARCODE] " + c.key +
                                             "\r\n" + dir.File("Report.ini"));
    }
    EXPECT_EQ(s.DefaultStore, "HQ");
    EXPECT_EQ(s.PosAmountPicture, "#,##0.00");
    EXPECT_EQ(listing.names, c.namesKept);
    // -1 means no set of the list was selected.
    EXPECT_EQ(listing.selected, -1);
    EXPECT_EQ(s.CurrentFormatSet.Path(), dir.File("Barcode.Ini"));
    EXPECT_EQ(s.CurrentModel, "");
    EXPECT_EQ(s.AmountPicture, "#,###,##0");
}

// count_not_a_number fails before any name, so "1=Shelf A" stays unread. start_set_not_a_number
// fails after both names were read. In count_past_the_keys the section holds two keys, so two
// names are read: "Shelf A" and an empty one for the missing key 2.
INSTANTIATE_TEST_SUITE_P(
    Registry, AppSettingsBadRegistry,
    ::testing::Values(
        BadRegistryCase{
            "count_not_a_number", "[BARCODE]\r\nREPORT_COUNT=x\r\n1=Shelf A\r\n", "REPORT_COUNT", "'x'", {}},
        BadRegistryCase{"count_empty", "[BARCODE]\r\nREPORT_COUNT=\r\n", "REPORT_COUNT", "''", {}},
        BadRegistryCase{"start_set_not_a_number",
                        "[BARCODE]\r\nREPORT_COUNT=2\r\n1=Shelf A\r\n2=Promo\r\nDEFAULT_REPORT=two\r\n",
                        "DEFAULT_REPORT",
                        "'two'",
                        {"Shelf A", "Promo"}},
        // More entries than the section has keys cannot have been registered: the keys bound
        // what is read, however large the count (two billion would not fit in memory).
        BadRegistryCase{"count_past_the_keys",
                        "[BARCODE]\r\nREPORT_COUNT=2000000000\r\n1=Shelf A\r\n",
                        "REPORT_COUNT",
                        "'2000000000'",
                        {"Shelf A", ""}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(ReportIniAccessTest, Modes) {
    TempFolder dir;
    const std::string f = dir.Path();
    // "RC" gives "0" for the missing count, "R" gives "" for the missing key 1, "W" writes, and
    // the section name matches without regard to case. "X" returns "" and writes nothing.
    EXPECT_EQ(ReportIniAccess(f, "BARCODE", "REPORT_COUNT", "RC"), "0");
    EXPECT_EQ(ReportIniAccess(f, "BARCODE", "1", "R"), "");
    ReportIniAccess(f, "BARCODE", "1", "W", "Shelf A");
    EXPECT_EQ(ReportIniAccess(f, "barcode", "1", "R"), "Shelf A");
    EXPECT_EQ(ReportIniAccess(f, "BARCODE", "1", "RC"), "Shelf A");
    EXPECT_EQ(ReportIniAccess(f, "BARCODE", "1", "X", "other"), "");
    // Only the "W" call changed the file.
    EXPECT_EQ(dir.Read("Report.ini"), "[BARCODE]\r\n1=Shelf A\r\n");
}

TEST(ReportIniAccessTest, UnknownModeStillCreatesTheFile) {
    TempFolder dir;
    // "?" is no mode that reads or writes, yet Report.ini is still created, and left empty.
    ReportIniAccess(dir.Path(), "BARCODE", "1", "?");
    EXPECT_TRUE(std::filesystem::exists(dir.File("Report.ini")));
    EXPECT_EQ(dir.Read("Report.ini"), "");
}

TEST(ReportIniAccessTest, FolderThatCannotHoldTheFileIsAnError) {
    TempFolder dir;
    dir.Write("file", "x");
    // The folder path is a regular file, so Report.ini cannot be created beneath it.
    EXPECT_THROW(ReportIniAccess(dir.File("file"), "BARCODE", "1", "R"), UserError);
}

TEST(CopyDefaultReportTest, CopiesTheDefaultFile) {
    TempFolder dir;
    MessageRecorder messages;
    dir.Write("Barcode.Ini", "[GENERAL]\r\nMODEL=CX200\r\n");
    EXPECT_TRUE(CopyDefaultReport(dir.File("Barcode.Ini"), dir.File("Barcode 1.ini"), messages));
    EXPECT_EQ(dir.Read("Barcode 1.ini"), "[GENERAL]\r\nMODEL=CX200\r\n");
    EXPECT_TRUE(messages.shown.empty());
}

// A set kept from other users stays so in its copies, whatever the umask would give a new file.
TEST(CopyDefaultReportTest, TheCopyKeepsTheDefaultFilesMode) {
    using std::filesystem::perms;
    TempFolder dir;
    MessageRecorder messages;
    // umask 022 would strip group write from a new file, so 0660 surviving shows the copy takes
    // the source's mode; 0600 shows nothing is added for group or others.
    for (const perms mode : {perms::owner_read | perms::owner_write,
                             perms::owner_read | perms::owner_write | perms::group_read | perms::group_write}) {
        const std::string source = dir.Write("Barcode.Ini", "[GENERAL]\r\nMODEL=CX200\r\n");
        std::filesystem::permissions(source, mode);
        // The previous pass's copy is removed; otherwise the existing-target case would keep it as
        // it was.
        std::filesystem::remove(dir.File("Barcode 1.ini"));
        const mode_t saved = ::umask(022);
        EXPECT_TRUE(CopyDefaultReport(source, dir.File("Barcode 1.ini"), messages));
        ::umask(saved);
        EXPECT_EQ(std::filesystem::status(dir.File("Barcode 1.ini")).permissions(), mode);
    }
}

TEST(CopyDefaultReportTest, MissingSourceIsReportedAndNothingCopied) {
    TempFolder dir;
    MessageRecorder messages;
    EXPECT_FALSE(CopyDefaultReport(dir.File("Barcode.Ini"), dir.File("Barcode 1.ini"), messages));
    ASSERT_EQ(messages.shown.size(), 1u);
    // The error is the fixed wording, CRLF, then the source path that was not found.
    EXPECT_EQ(messages.shown[0], (MessageRecorder::Message{
                                     "error", "Default Report Not Exists !\r\nNo additional report to be create.\r\n" +
                                                  dir.File("Barcode.Ini")}));
    EXPECT_FALSE(std::filesystem::exists(dir.File("Barcode 1.ini")));
}

TEST(CopyDefaultReportTest, ExistingTargetIsUsedAsItIs) {
    TempFolder dir;
    MessageRecorder messages;
    dir.Write("Barcode.Ini", "new");
    dir.Write("Barcode 1.ini", "old");
    // The existing target is kept, not overwritten by the newer source, and the copy still counts
    // as success with an information message naming the target.
    EXPECT_TRUE(CopyDefaultReport(dir.File("Barcode.Ini"), dir.File("Barcode 1.ini"), messages));
    EXPECT_EQ(dir.Read("Barcode 1.ini"), "old");
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0],
              (MessageRecorder::Message{"information", "Report Exists ! \r\nThe existing report will be use.\r\n" +
                                                           dir.File("Barcode 1.ini")}));
}

TEST(CopyDefaultReportTest, FailedCopyIsAnErrorNotASuccess) {
    TempFolder dir;
    MessageRecorder messages;
    dir.Write("Barcode.Ini", "[GENERAL]\r\n");
    const std::string target = dir.File("missing-folder/Barcode 1.ini");
    EXPECT_FALSE(CopyDefaultReport(dir.File("Barcode.Ini"), target, messages));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].kind, "error");
    // The text is the target path, CRLF, then the system's wording for a missing folder.
    EXPECT_EQ(messages.shown[0].text, "Unable to copy to " + target + "\r\nNo such file or directory");
}

} // namespace
} // namespace zelkon
