/*
 * Tests for the activity log, which takes its switches from the [REPORT] section of Register.ini,
 * builds each entry as one fixed-column line and appends it to a per-day file. The settings cases
 * feed LoadLogSettings through a temporary folder. The line cases call ActivityLogLine directly
 * with a fixed time. The file cases drive WriteActivityLog with a fake clock so that the dated
 * folder and file name are predictable. The last group checks that TdmMMGroupAccess reads
 * Register.ini only when it is constructed and then writes entries labelled "Barcode Module"
 * through that same writer.
 */
#include "log/ActivityLog.h"
#include "common/Errors.h"
#include "log/dm_MMGroupAccess.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <regex>
#include <set>
#include <thread>

namespace zelkon {
namespace {

using testing::TempFolder;

// A fixed clock: 2024-03-05 leads every file test to ".../2024/03/QtxPos-20240305.<ext>", and
// "10:15:02" starts each expected line.
LogMoment FifthOfMarch() { return {2024, 3, 5, "10:15:02"}; }

// Only QtxPosLog is switched on, because it is the switch WriteActivityLog obeys; an empty root
// means the default "Log" folder under the base folder.
LogSettings LoggingOn(std::string root = {}, std::string extension = "000") {
    LogSettings s;
    s.Root = std::move(root);
    s.Extension = std::move(extension);
    s.QtxPosLog = true;
    return s;
}

bool Exists(const std::string& path) { return std::filesystem::exists(path); }

// --- Settings -------------------------------------------------------------------------------

struct SettingsCase {
    const char* name;
    const char* fileName; // "" for no Register.ini at all
    const char* content;
    // Aggregate order in the cases below is Root, Extension, QtxPosLog, StockLog, ReportLog.
    LogSettings expected;
};

// Lets gtest name a failing parameter by its case name instead of dumping the struct's bytes.
void PrintTo(const SettingsCase& c, std::ostream* os) { *os << c.name; }

class LogSettingsTest : public ::testing::TestWithParam<SettingsCase> {};

TEST_P(LogSettingsTest, ReadsSectionReportOfRegisterIni) {
    const SettingsCase& c = GetParam();
    TempFolder dir;
    // With fileName empty no Register.ini exists, so the expected values are LoadLogSettings'
    // defaults: empty root, extension "000", every switch off.
    if (*c.fileName)
        dir.Write(c.fileName, c.content);
    const LogSettings s = LoadLogSettings(dir.Path());
    EXPECT_EQ(s.Root, c.expected.Root);
    EXPECT_EQ(s.Extension, c.expected.Extension);
    EXPECT_EQ(s.QtxPosLog, c.expected.QtxPosLog);
    EXPECT_EQ(s.StockLog, c.expected.StockLog);
    EXPECT_EQ(s.ReportLog, c.expected.ReportLog);
}

// The name generator turns each case's name into the test name, so names must stay unique and be
// valid identifiers. The cases also show that section and key names match in any letter case, that
// a quoted, blank-padded value is trimmed and unquoted, and that an empty LOG_EXT gives an empty
// extension rather than "000".
INSTANTIATE_TEST_SUITE_P(
    Cases, LogSettingsTest,
    ::testing::Values(SettingsCase{"NoFile", "", "", {"", "000", false, false, false}},
                      SettingsCase{"SectionWithoutLogKeys",
                                   "Register.ini",
                                   "[STORE]\r\nDEFAULT_STORE=HQ\r\n[REPORT]\r\nOTHER=1\r\n",
                                   {"", "000", false, false, false}},
                      SettingsCase{"AllKeys",
                                   "Register.ini",
                                   "[REPORT]\r\nLOG=D:\\Suite\\Logs\r\nLOG_EXT=txt\r\nQTXPOSW_LOG=1\r\nSTOCKW_LOG=1\r\n"
                                   "REPORTW_LOG=1\r\n",
                                   {"D:\\Suite\\Logs", "txt", true, true, true}},
                      // Booleans are numbers: any non-zero one is true, a word gives the default.
                      SettingsCase{"BooleansAsNumbers",
                                   "Register.ini",
                                   "[report]\nqtxposw_log=2\nSTOCKW_LOG=yes\nREPORTW_LOG=0\n",
                                   {"", "000", true, false, false}},
                      SettingsCase{"QuotedAndBlankValues",
                                   "Register.ini",
                                   "[REPORT]\r\nLOG = \"/srv/log\" \r\nLOG_EXT=\r\n",
                                   {"/srv/log", "", false, false, false}},
                      // A file copied from Windows with another letter case is still the suite's Register.ini.
                      SettingsCase{"FileNameInOtherCase",
                                   "REGISTER.INI",
                                   "[REPORT]\r\nQTXPOSW_LOG=1\r\n",
                                   {"", "000", true, false, false}}),
    [](const auto& row) { return std::string(row.param.name); });

// --- Lines ----------------------------------------------------------------------------------

struct LineCase {
    const char* name;
    const char* code;
    const char* module;
    const char* subject;
    const char* action;
    const char* detail;
    // The whole line expected from ActivityLogLine, or "" when the code asks for an empty line.
    const char* expected;
};

void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

class ActivityLogLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(ActivityLogLineTest, FitsTheFieldsAndWritesTheFormOfTheCode) {
    const LineCase& c = GetParam();
    // The time is passed in, so the line itself does not depend on the clock.
    EXPECT_EQ(ActivityLogLine(c.code, c.module, c.subject, c.action, c.detail, "10:15:02"), c.expected);
}

// Subjects of known length: 45 = "ABCDEFGHIJ" x 4 + "KLMNO", 46 adds "P".
#define S45 "ABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGHIJKLMNO"
// S42 is the first 42 characters of S45, the width the arrow form leaves for the subject.
#define S42 "ABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGHIJKL"

// The cases pin down the layout. The plain form ("#1  " or "#2  ") pads the subject with dots or
// cuts it to 45 characters, then adds " : ". Any other code except "#0  " gives the arrow form,
// with 42 characters of subject and " -> : ". A module shorter than 6 is dot-padded ("POS" becomes
// "POS..."), but a longer one is kept whole. The action is blank-padded or cut to 10 inside
// braces. The detail follows "# " untouched. For example, "Close" plus 40 dots fills the 45
// places.
INSTANTIATE_TEST_SUITE_P(
    Cases, ActivityLogLineTest,
    ::testing::Values(
        // A preview of layout 1: 17 characters of subject and 25 dots fill 42; "Preview" and 3 blanks
        // fill 10; the line ends with the blank after "#".
        LineCase{"PreviewOfLayoutOne", "#3  ", "Barcode Module", "Print Shelf Tag 1", "Preview", "",
                 "10:15:02 [Barcode Module] Print Shelf Tag 1......................... -> : {Preview   } # "},
        LineCase{"PlainFormPadsSubjectTo45", "#1  ", "Barcode Module", "Print Shelf Tag 1", "Print", "x.rtm",
                 "10:15:02 [Barcode Module] Print Shelf Tag 1............................ : {Print     } # x.rtm"},
        LineCase{"CodeTwoIsThePlainForm", "#2  ", "POS", "Close", "Close", "",
                 "10:15:02 [POS...] Close........................................ : {Close     } # "},
        LineCase{"SubjectOf45Unchanged", "#1  ", "Barcode Module", S45, "A", "",
                 "10:15:02 [Barcode Module] " S45 " : {A         } # "},
        LineCase{"SubjectOf46LosesItsLastCharacter", "#1  ", "Barcode Module", S45 "P", "A", "",
                 "10:15:02 [Barcode Module] " S45 " : {A         } # "},
        LineCase{"ArrowFormShowsFirst42OfTheSubject", "#3  ", "Barcode Module", S45 "P", "A", "",
                 "10:15:02 [Barcode Module] " S42 " -> : {A         } # "},
        LineCase{"ActionCutTo10", "#1  ", "Stock", "S", "Designer Switch", "",
                 "10:15:02 [Stock.] S............................................ : {Designer S} # "},
        LineCase{"ActionOfExactly10", "#1  ", "Stock", "S", "0123456789", "",
                 "10:15:02 [Stock.] S............................................ : {0123456789} # "},
        LineCase{"ModuleOf6Unchanged", "#1  ", "Report", "S", "", "",
                 "10:15:02 [Report] S............................................ : {          } # "},
        LineCase{"EmptyModulePadded", "#1  ", "", "S", "", "",
                 "10:15:02 [......] S............................................ : {          } # "},
        LineCase{"DetailWrittenUnchanged", "#1  ", "Report", "S", "Export", "  Print Shelf Tag 2.pdf  ",
                 "10:15:02 [Report] S............................................ : {Export    } #   Print Shelf Tag "
                 "2.pdf  "},
        LineCase{"CodeZeroIsAnEmptyLine", "#0  ", "Barcode Module", "Print Shelf Tag 1", "Preview", "detail", ""},
        // Only the exact four characters select the plain form.
        LineCase{"CodeWithoutBlanksTakesTheArrowForm", "#1", "Report", "S", "A", "",
                 "10:15:02 [Report] S......................................... -> : {A         } # "},
        LineCase{"UnknownCodeTakesTheArrowForm", "#9  ", "Report", "S", "A", "",
                 "10:15:02 [Report] S......................................... -> : {A         } # "}),
    [](const auto& row) { return std::string(row.param.name); });

// 42 characters plus " ->" equals 45 plus nothing, so both forms reach the "{" at the same offset
// and end at the same length.
TEST(ActivityLogLineTest, BothFormsKeepTheActionInTheSameColumn) {
    const std::string plain = ActivityLogLine("#1  ", "Barcode Module", "Print", "Preview", "", "10:15:02");
    const std::string arrow = ActivityLogLine("#3  ", "Barcode Module", "Print", "Preview", "", "10:15:02");
    EXPECT_EQ(plain.size(), arrow.size());
    EXPECT_EQ(plain.find('{'), arrow.find('{'));
}

// --- Files ----------------------------------------------------------------------------------

TEST(WriteActivityLogTest, LoggingOffWritesNothingAndMakesNoFolder) {
    TempFolder dir;
    LogSettings off = LoggingOn(dir.File("Root"));
    off.QtxPosLog = false;
    off.StockLog = off.ReportLog = true; // other modules' switches change nothing here
    // Counting clock calls shows that the switch is checked before the time is read.
    int clockCalls = 0;
    const LogClock clock = [&] {
        ++clockCalls;
        return FifthOfMarch();
    };
    WriteActivityLog(off, "#1  ", "Barcode Module", "S", "A", dir.Path(), "", clock);
    off.Root.clear();
    // A second call with an empty root checks that the default base-folder location is not created
    // either.
    WriteActivityLog(off, "#1  ", "Barcode Module", "S", "A", dir.Path(), "", clock);
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));
    EXPECT_EQ(clockCalls, 0);
}

// One case of where an entry lands, given LOG, LOG_EXT and the entry's date.
struct PlaceCase {
    const char* name;
    const char* root;      // LOG, with "@" standing for the temporary folder
    const char* extension; // LOG_EXT
    LogMoment moment;
    const char* expected; // the file, relative to the temporary folder
};

void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.name; }

class LogFilePlaceTest : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(LogFilePlaceTest, FolderAndFileComeFromTheDateOfTheEntry) {
    const PlaceCase& c = GetParam();
    TempFolder dir;
    std::string root = c.root;
    // "@" is replaced by the temporary folder, so absolute roots point inside the test's own
    // folder.
    if (const auto at = root.find('@'); at != std::string::npos)
        root.replace(at, 1, dir.Path());
    // The base folder Apps/Label does not exist beforehand; WriteActivityLog must create every
    // folder on the path.
    const std::string base = dir.File("Apps/Label");
    WriteActivityLog(LoggingOn(root, c.extension), "#1  ", "Barcode Module", "S", "A", base, "",
                     [&] { return c.moment; });
    EXPECT_TRUE(std::filesystem::is_regular_file(dir.File(c.expected))) << dir.File(c.expected);
}

// Each expected path is <root, or base/Log>/QtxPos/<year>/<two-digit
// month>/QtxPos-<yyyymmdd>.<extension>. A relative root is joined to the base folder, and "\"
// separators, including a trailing one, are read as folder separators.
INSTANTIATE_TEST_SUITE_P(
    Cases, LogFilePlaceTest,
    ::testing::Values(
        PlaceCase{"EmptyRootUsesTheBaseFolder",
                  "",
                  "000",
                  {2024, 3, 5, "t"},
                  "Apps/Label/Log/QtxPos/2024/03/QtxPos-20240305.000"},
        PlaceCase{"RootSet", "@/Suite/Logs", "000", {2024, 3, 5, "t"}, "Suite/Logs/QtxPos/2024/03/QtxPos-20240305.000"},
        // A Windows-style root with "\" separators and a trailing one.
        PlaceCase{"RootWithBackslashes",
                  "@\\Suite\\Logs\\",
                  "000",
                  {2024, 3, 5, "t"},
                  "Suite/Logs/QtxPos/2024/03/QtxPos-20240305.000"},
        // A relative root lies in the program folder, not in the folder the program was started in.
        PlaceCase{"RelativeRootIsInTheBaseFolder",
                  "Log",
                  "000",
                  {2024, 3, 5, "t"},
                  "Apps/Label/Log/QtxPos/2024/03/QtxPos-20240305.000"},
        PlaceCase{"RelativeRootWithBackslashes",
                  "Shared\\Logs",
                  "000",
                  {2024, 3, 5, "t"},
                  "Apps/Label/Shared/Logs/QtxPos/2024/03/QtxPos-20240305.000"},
        PlaceCase{
            "OtherExtension", "", "log", {2023, 12, 31, "t"}, "Apps/Label/Log/QtxPos/2023/12/QtxPos-20231231.log"}),
    [](const auto& row) { return std::string(row.param.name); });

// The first call creates the file. "#0  " then appends a bare "\r\n", and every entry ends with CR
// LF.
TEST(WriteActivityLogTest, FirstEntryCreatesTheFileLaterOnesAppendWithCrLf) {
    TempFolder dir;
    const std::string file = "Log/QtxPos/2024/03/QtxPos-20240305.000";
    const LogClock clock = FifthOfMarch;
    WriteActivityLog(LoggingOn(), "#3  ", "Barcode Module", "Print Shelf Tag 1", "Preview", dir.Path(), "", clock);
    EXPECT_EQ(dir.Read(file),
              "10:15:02 [Barcode Module] Print Shelf Tag 1......................... -> : {Preview   } # \r\n");
    WriteActivityLog(LoggingOn(), "#0  ", "Barcode Module", "", "", dir.Path(), "", clock);
    WriteActivityLog(LoggingOn(), "#1  ", "Barcode Module", "Print Shelf Tag 1", "Close", dir.Path(), "d", clock);
    EXPECT_EQ(dir.Read(file),
              "10:15:02 [Barcode Module] Print Shelf Tag 1......................... -> : {Preview   } # \r\n"
              "\r\n"
              "10:15:02 [Barcode Module] Print Shelf Tag 1............................ : {Close     } # d\r\n");
}

TEST(WriteActivityLogTest, FileOfAnotherModuleIsAppendedToUnchanged) {
    TempFolder dir;
    // Another module's entries, the last one without its line end, and a byte above 127.
    const std::string other = "09:00:00 [Stock.] Receive\xE9......\r\nno line end";
    // Existing bytes, including one above 127 and a final line without CR LF, must survive; the
    // new entry is written straight after "no line end".
    dir.Write("Log/QtxPos/2024/03/QtxPos-20240305.000", other);
    WriteActivityLog(LoggingOn(), "#1  ", "POS", "S", "A", dir.Path(), "", FifthOfMarch);
    EXPECT_EQ(dir.Read("Log/QtxPos/2024/03/QtxPos-20240305.000"),
              other + "10:15:02 [POS...] S............................................ : {A         } # \r\n");
}

// Two writers stand for two modules of the suite appending to the same day's file at once: no
// entry may overwrite or split another.
TEST(WriteActivityLogTest, WritersAppendingAtOnceKeepEveryEntryWhole) {
    TempFolder dir;
    constexpr int perWriter = 1000;
    auto writer = [&](const char* module) {
        for (int i = 0; i < perWriter; ++i)
            WriteActivityLog(LoggingOn(), "#1  ", module, "S", "A", dir.Path(), std::to_string(i), FifthOfMarch);
    };
    std::thread first(writer, "First");
    std::thread second(writer, "Second");
    first.join();
    second.join();

    const std::string text = dir.Read("Log/QtxPos/2024/03/QtxPos-20240305.000");
    // "First" is dot-padded to "First." and "Second" fills its 6 places. "S" plus 44 dots is the
    // 45-character subject, and the captured number is the detail.
    const std::regex entry("10:15:02 \\[(First.|Second)\\] S\\.{44} : \\{A {9}\\} # ([0-9]+)");
    std::set<std::string> seen;
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t end = text.find("\r\n", pos);
        // Each entry must end in CR LF and match the whole pattern, so any interleaved or split
        // entry fails here.
        ASSERT_NE(end, std::string::npos) << "entry without its line end: " << text.substr(pos);
        const std::string line = text.substr(pos, end - pos);
        std::smatch m;
        ASSERT_TRUE(std::regex_match(line, m, entry)) << line;
        seen.insert(m[1].str() + m[2].str());
        pos = end + 2;
    }
    // 2000 distinct (module, index) pairs means no entry from either writer was lost or
    // overwritten.
    EXPECT_EQ(seen.size(), 2u * perWriter);
}

TEST(WriteActivityLogTest, FolderAndFileInOtherLetterCaseAreUsed) {
    TempFolder dir;
    // The folders and file exist only in another letter case; the writer must find and append to
    // them.
    dir.Write("LOG/qtxpos/2024/03/QTXPOS-20240305.000", "old\r\n");
    WriteActivityLog(LoggingOn(), "#0  ", "POS", "", "", dir.Path(), "", FifthOfMarch);
    EXPECT_EQ(dir.Read("LOG/qtxpos/2024/03/QTXPOS-20240305.000"), "old\r\n\r\n");
    // No second, correctly cased "Log" folder may be created next to the existing one.
    EXPECT_FALSE(Exists(dir.File("Log")));
}

TEST(WriteActivityLogTest, EntriesAfterMidnightGoToTheNextDaysFile) {
    TempFolder dir;
    LogMoment moment{2024, 3, 31, "23:59:59"};
    // The clock is read for each entry, and the entry's own date chooses the day's folder and
    // file.
    const LogClock clock = [&] { return moment; };
    WriteActivityLog(LoggingOn(), "#1  ", "POS", "S", "A", dir.Path(), "", clock);
    moment = {2024, 4, 1, "00:00:00"};
    WriteActivityLog(LoggingOn(), "#1  ", "POS", "S", "A", dir.Path(), "", clock);
    EXPECT_EQ(dir.Read("Log/QtxPos/2024/03/QtxPos-20240331.000").substr(0, 9), "23:59:59 ");
    EXPECT_EQ(dir.Read("Log/QtxPos/2024/04/QtxPos-20240401.000").substr(0, 9), "00:00:00 ");
}

TEST(WriteActivityLogTest, FolderThatCannotBeMadeIsReportedWithItsName) {
    TempFolder dir;
    // A plain file named "Log" blocks the folder path.
    dir.Write("Log", "a file where the folder should be");
    try {
        WriteActivityLog(LoggingOn(), "#1  ", "POS", "S", "A", dir.Path(), "", FifthOfMarch);
        FAIL() << "no error";
    } catch (const UserError& e) {
        // The message names the deepest folder, with a trailing "/", built from the base folder.
        EXPECT_EQ(std::string(e.what()), "Cannot create " + dir.Path() + "/Log/QtxPos/2024/03/");
    }
    // The same failure occurs with an explicit root blocked by a file named "Root".
    dir.Write("Root", "");
    try {
        WriteActivityLog(LoggingOn(dir.File("Root")), "#1  ", "POS", "S", "A", dir.Path(), "", FifthOfMarch);
        FAIL() << "no error";
    } catch (const UserError& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot create " + dir.Path() + "/Root/QtxPos/2024/03/");
    }
}

TEST(WriteActivityLogTest, FileThatCannotBeOpenedGivesTheSystemsMessage) {
    TempFolder dir;
    // A folder in the file's place makes the open fail with EISDIR.
    std::filesystem::create_directories(dir.File("Log/QtxPos/2024/03/QtxPos-20240305.000"));
    try {
        WriteActivityLog(LoggingOn(), "#1  ", "POS", "S", "A", dir.Path(), "", FifthOfMarch);
        FAIL() << "no error";
    } catch (const FileWriteError& e) {
        EXPECT_EQ(e.SystemError(), EISDIR);
        EXPECT_EQ(std::string(e.what()),
                  std::string(std::strerror(EISDIR)) + " (" + dir.File("Log/QtxPos/2024/03/QtxPos-20240305.000") + ")");
    }
}

TEST(SystemLogMomentTest, LocalDateAndTimeOfDayInTheCurrentLocale) {
    // The test runs in the C locale, whose time representation is hours, minutes and seconds.
    const std::time_t before = std::time(nullptr);
    const LogMoment moment = SystemLogMoment();
    std::tm local{};
    ::localtime_r(&before, &local);
    // The seconds field allows up to 69, so a leap second also matches.
    EXPECT_TRUE(std::regex_match(moment.Time, std::regex("[0-2][0-9]:[0-5][0-9]:[0-6][0-9]"))) << moment.Time;
    // In the last minute of the day the date may change between the two readings, so only the
    // time's form is checked then.
    if (local.tm_hour != 23 || local.tm_min != 59) { // not across midnight
        EXPECT_EQ(moment.Year, local.tm_year + 1900);
        EXPECT_EQ(moment.Month, local.tm_mon + 1);
        EXPECT_EQ(moment.Day, local.tm_mday);
    }
}

// --- Data module ----------------------------------------------------------------------------

TEST(GroupAccessTest, WritesThisProgramsEntriesIntoTheProgramFolder) {
    TempFolder dir;
    dir.Write("Register.ini", "[REPORT]\r\nQTXPOSW_LOG=1\r\n");
    // Constructed with the program folder and a fixed clock; entries use the module name "Barcode
    // Module" and go under that folder's Log.
    const TdmMMGroupAccess access(dir.Path(), FifthOfMarch);
    access.WriteActivityLog("#3  ", "Print Shelf Tag 1", "Preview");
    EXPECT_EQ(dir.Read("Log/QtxPos/2024/03/QtxPos-20240305.000"),
              "10:15:02 [Barcode Module] Print Shelf Tag 1......................... -> : {Preview   } # \r\n");
}

TEST(GroupAccessTest, SettingsAreReadOnceAtCreation) {
    TempFolder dir;
    dir.Write("Register.ini", "[REPORT]\r\nQTXPOSW_LOG=1\r\nLOG_EXT=001\r\n");
    // "on" reads LOG_EXT=001 and logging on at construction; the later rewrites of Register.ini
    // must not affect it.
    const TdmMMGroupAccess on(dir.Path(), FifthOfMarch);
    dir.Write("Register.ini", "[REPORT]\r\nQTXPOSW_LOG=0\r\nLOG_EXT=002\r\n");
    const TdmMMGroupAccess off(dir.Path(), FifthOfMarch);
    dir.Write("Register.ini", "[REPORT]\r\nQTXPOSW_LOG=1\r\nLOG_EXT=003\r\n");

    on.WriteActivityLog("#1  ", "S", "A", "from on");
    off.WriteActivityLog("#1  ", "S", "A", "from off");
    // Only the extension read when "on" was constructed appears, and "off" writes nothing at all.
    EXPECT_EQ(dir.Read("Log/QtxPos/2024/03/QtxPos-20240305.001"),
              "10:15:02 [Barcode Module] S............................................ : {A         } # from on\r\n");
    EXPECT_FALSE(Exists(dir.File("Log/QtxPos/2024/03/QtxPos-20240305.002")));
    EXPECT_FALSE(Exists(dir.File("Log/QtxPos/2024/03/QtxPos-20240305.003")));
}

TEST(GroupAccessTest, EntryWithItsOwnModuleAndBaseFolder) {
    TempFolder dir;
    dir.Write("Program/Register.ini", "[REPORT]\r\nQTXPOSW_LOG=1\r\n");
    const TdmMMGroupAccess access(dir.File("Program"), FifthOfMarch);
    // The overload with module and base folder writes under "Other", while the settings still come
    // from the Program folder's Register.ini.
    access.WriteActivityLog("#2  ", "Stock", "S", "A", dir.File("Other"), "");
    EXPECT_EQ(dir.Read("Other/Log/QtxPos/2024/03/QtxPos-20240305.000"),
              "10:15:02 [Stock.] S............................................ : {A         } # \r\n");
}

TEST(GroupAccessTest, StartsWithoutRegisterIniAndThenWritesNothing) {
    TempFolder dir;
    // No Register.ini means every switch is off, so the entry writes nothing, not even a folder.
    const TdmMMGroupAccess access(dir.Path());
    access.WriteActivityLog("#1  ", "S", "A");
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));
}

} // namespace
} // namespace zelkon
