#include "common/Errors.h"
#include "config/IniFile.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace zelkon {
namespace {

using testing::TempFolder;

struct ReadCase {
    const char* name;
    const char* fileText;
    const char* section;
    const char* key;
    const char* expected; // with default "DEF"
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class IniRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(IniRead, ReturnsTheValueAsTheSuiteReadsIt) {
    TempFolder dir;
    IniFile ini(dir.Write("Barcode.Ini", GetParam().fileText));
    EXPECT_EQ(ini.ReadString(GetParam().section, GetParam().key, "DEF"), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Conventions, IniRead,
    ::testing::Values(
        ReadCase{"section_and_key_ignore_case", "[General]\r\nModel=CX200\r\n", "GENERAL", "MODEL", "CX200"},
        ReadCase{"blanks_around_names_ignored", "  [ CX200 ]\r\n  START_PRINT  =A\r\n", "CX200", "START_PRINT", "A"},
        ReadCase{"value_trimmed", "[S]\r\nK=  Q0001  \r\n", "S", "K", "Q0001"},
        ReadCase{"double_quotes_removed_keep_inner_blanks", "[S]\r\nK=\" ABC \"\r\n", "S", "K", " ABC "},
        ReadCase{"single_quotes_removed", "[S]\r\nK='ABC'\r\n", "S", "K", "ABC"},
        ReadCase{"unmatched_quotes_kept", "[S]\r\nK=\"ABC'\r\n", "S", "K", "\"ABC'"},
        ReadCase{"lone_quote_kept", "[S]\r\nK=\"\r\n", "S", "K", "\""},
        ReadCase{"lf_line_ends_read", "[S]\nA=1\nK=2\n", "S", "K", "2"},
        ReadCase{"last_line_without_break", "[S]\r\nK=last", "S", "K", "last"},
        ReadCase{"missing_key_gives_default", "[S]\r\nA=1\r\n", "S", "K", "DEF"},
        ReadCase{"missing_section_gives_default", "[T]\r\nK=1\r\n", "S", "K", "DEF"},
        ReadCase{"present_empty_value_is_empty", "[S]\r\nK=\r\n", "S", "K", ""},
        ReadCase{"key_of_another_section_not_seen", "[S]\r\nA=1\r\n[T]\r\nK=2\r\n", "S", "K", "DEF"},
        ReadCase{"first_of_duplicate_keys_wins", "[S]\r\nK=1\r\nk=2\r\n", "S", "K", "1"},
        ReadCase{"equals_sign_inside_value_kept", "[S]\r\nK=A=B\r\n", "S", "K", "A=B"},
        ReadCase{"tabs_trimmed_control_bytes_kept", "[S]\r\nK=\t\x1b""A\t\r\n", "S", "K", "\x1b""A"},
        ReadCase{"bytes_above_127_kept", "[S]\r\nK=Caf\xe9 \x1b\x02\r\n", "S", "K", "Caf\xe9 \x1b\x02"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(IniReadTest, LongValueIsCutTo2047Characters) {
    TempFolder dir;
    IniFile ini(dir.Write("a.ini", "[S]\r\nK=" + std::string(3000, 'x') + "\r\n"));
    EXPECT_EQ(ini.ReadString("S", "K", ""), std::string(2047, 'x'));
}

TEST(IniReadTest, MissingFileGivesDefaults) {
    TempFolder dir;
    IniFile ini(dir.File("none.ini"));
    EXPECT_EQ(ini.ReadString("S", "K", "d"), "d");
    EXPECT_TRUE(ini.ReadBool("S", "K", true));
    EXPECT_EQ(ini.ReadInteger("S", "K", 7), 7);
}

TEST(IniReadTest, FileIsFoundWithoutRegardToCase) {
    TempFolder dir;
    dir.Write("BARCODE.INI", "[GENERAL]\r\nMODEL=OS214\r\n");
    IniFile ini(dir.File("Barcode.Ini"));
    EXPECT_EQ(ini.ReadString("GENERAL", "MODEL", ""), "OS214");
}

TEST(IniReadTest, BooleansAndIntegers) {
    TempFolder dir;
    IniFile ini(dir.Write("a.ini", "[S]\r\nTWO=2\r\nZERO=0\r\nYES=yes\r\nNEG=-3\r\nEMPTY=\r\n"));
    EXPECT_TRUE(ini.ReadBool("S", "TWO", false));
    EXPECT_FALSE(ini.ReadBool("S", "ZERO", true));
    EXPECT_TRUE(ini.ReadBool("S", "YES", true));   // not a number: the default
    EXPECT_FALSE(ini.ReadBool("S", "YES", false));
    EXPECT_TRUE(ini.ReadBool("S", "NEG", false));
    EXPECT_EQ(ini.ReadInteger("S", "NEG", 0), -3);
    EXPECT_EQ(ini.ReadInteger("S", "EMPTY", 5), 5);
}

TEST(IniReadTest, StrictIntegerNamesTheText) {
    TempFolder dir;
    IniFile ini(dir.Write("a.ini", "[S]\r\nN=12\r\nBAD=4O\r\nEMPTY=\r\nBIG=99999999999\r\n"));
    EXPECT_EQ(ini.ReadStrictInteger("S", "N", "0"), 12);
    EXPECT_EQ(ini.ReadStrictInteger("S", "MISSING", "40"), 40);
    struct Bad {
        const char* key;
        const char* message;
    };
    for (const Bad& bad : {Bad{"BAD", "'4O' is not a valid integer value"},
                           Bad{"EMPTY", "'' is not a valid integer value"},
                           Bad{"BIG", "'99999999999' is not a valid integer value"}}) {
        try {
            ini.ReadStrictInteger("S", bad.key, "0");
            ADD_FAILURE() << bad.key << " did not throw";
        } catch (const InvalidInteger& e) {
            EXPECT_STREQ(e.what(), bad.message);
        }
    }
}

struct WriteCase {
    const char* name;
    const char* before;
    const char* section;
    const char* key;
    const char* value;
    const char* after;
};

void PrintTo(const WriteCase& c, std::ostream* os) { *os << c.name; }

class IniWrite : public ::testing::TestWithParam<WriteCase> {};

TEST_P(IniWrite, ChangesOnlyTheKeysLine) {
    TempFolder dir;
    const WriteCase& c = GetParam();
    if (*c.before)
        dir.Write("a.ini", c.before);
    IniFile ini(dir.File("a.ini"));
    ini.WriteString(c.section, c.key, c.value);
    EXPECT_EQ(dir.Read("a.ini"), c.after);
}

INSTANTIATE_TEST_SUITE_P(
    Conventions, IniWrite,
    ::testing::Values(
        WriteCase{"new_file", "", "GENERAL", "MODEL", "CX200", "[GENERAL]\r\nMODEL=CX200\r\n"},
        WriteCase{"replace_keeps_comments_order_and_case_of_key",
                  "; shop settings\r\n[general]\r\nModel=OS214\r\nX=1\r\n\r\n[CX200]\r\nA=1\r\n", "GENERAL", "MODEL",
                  "CX200", "; shop settings\r\n[general]\r\nModel=CX200\r\nX=1\r\n\r\n[CX200]\r\nA=1\r\n"},
        WriteCase{"lf_file_keeps_other_lines_and_gets_crlf_on_written_line", "[S]\nA=1\nK=old\nB=2\n", "S", "K", "new",
                  "[S]\nA=1\nK=new\r\nB=2\n"},
        WriteCase{"new_key_goes_after_last_line_of_section_before_blank",
                  "[S]\r\nA=1\r\n\r\n[T]\r\nB=2\r\n", "S", "K", "v", "[S]\r\nA=1\r\nK=v\r\n\r\n[T]\r\nB=2\r\n"},
        WriteCase{"new_section_at_end_of_file_without_final_break", "[S]\r\nA=1", "T", "K", "v",
                  "[S]\r\nA=1\r\n[T]\r\nK=v\r\n"},
        WriteCase{"value_written_unchanged", "[S]\r\n", "S", "K", " \"q\" \x1b", "[S]\r\nK= \"q\" \x1b\r\n"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(IniWriteTest, BooleansAreWrittenAsOneAndZero) {
    TempFolder dir;
    IniFile ini(dir.File("a.ini"));
    ini.WriteBool("S", "T", true);
    ini.WriteBool("S", "F", false);
    EXPECT_EQ(dir.Read("a.ini"), "[S]\r\nT=1\r\nF=0\r\n");
}

TEST(IniWriteTest, WritesToTheExistingFileOfAnotherCase) {
    TempFolder dir;
    dir.Write("REPORT.INI", "[BARCODE]\r\nREPORT_COUNT=0\r\n");
    IniFile ini(dir.File("Report.ini"));
    ini.WriteString("BARCODE", "REPORT_COUNT", "1");
    EXPECT_EQ(dir.Read("REPORT.INI"), "[BARCODE]\r\nREPORT_COUNT=1\r\n");
    EXPECT_FALSE(std::filesystem::exists(dir.File("Report.ini")) &&
                 !std::filesystem::equivalent(dir.File("Report.ini"), dir.File("REPORT.INI")));
}

TEST(IniWriteTest, RefusedWriteNamesTheFile) {
    TempFolder dir;
    dir.Write("plain-file", "x");
    IniFile ini(dir.File("plain-file/Barcode.Ini")); // a folder that is a file
    try {
        ini.WriteString("S", "K", "v");
        FAIL() << "no error";
    } catch (const UserError& e) {
        EXPECT_EQ(std::string(e.what()), "Unable to write to " + dir.File("plain-file/Barcode.Ini"));
    }
}

// The write of the new content fails half-way (the file size limit stops it): the old file must
// be left whole and no temporary file may stay behind.
TEST(IniWriteTest, FailedWriteLeavesTheOldFileIntact) {
    TempFolder dir;
    const std::string original = "[GENERAL]\r\nMODEL=CX200\r\n";
    dir.Write("Barcode.Ini", original);
    IniFile ini(dir.File("Barcode.Ini"));

    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    auto* previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 64;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    bool threw = false;
    try {
        ini.WriteString("CX200", "START_PRINT", std::string(1000, 'A'));
    } catch (const UserError& e) {
        threw = true;
        EXPECT_EQ(std::string(e.what()), "Unable to write to " + dir.File("Barcode.Ini"));
    }
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);

    EXPECT_TRUE(threw);
    EXPECT_EQ(dir.Read("Barcode.Ini"), original);
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        ++entries;
    EXPECT_EQ(entries, 1u) << "a temporary file was left behind";
}

} // namespace
} // namespace zelkon
