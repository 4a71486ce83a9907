/*
 * Exercises IniFile, the reader and writer of sectioned key=value files, against real files in a
 * TempFolder that each test creates. The read tests fix the parsing rules: names match without
 * regard to case, values are trimmed and unquoted, the first match wins and long values are cut.
 * They also fix the strict integer errors and show that an IniSnapshot from Load answers later
 * reads without the file. The write tests check that a write changes only its key's line and keeps
 * the other bytes, the file's mode and any symbolic link. A write must also refuse line breaks,
 * and on any failure leave the old file whole with no temporary file behind.
 */
#include "config/IniFile.h"
#include "common/Errors.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <span>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zelkon {
namespace {

using testing::TempFolder;

// One row of the read table: the file's text, the section and key asked for, and what ReadString
// must return; name labels the generated test.
struct ReadCase {
    const char* name;
    const char* fileText;
    const char* section;
    const char* key;
    const char* expected; // with default "DEF"
};

// gtest prints a failing parameter through this, so a row shows its name instead of its raw
// fields, which may hold CRs and control bytes.
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class IniRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(IniRead, ReturnsTheValueAsTheSuiteReadsIt) {
    TempFolder dir;
    IniFile ini(dir.Write("Barcode.Ini", GetParam().fileText));
    // "DEF" equals no expected value except in the missing-key rows, so a row that wrongly falls
    // back to the default fails.
    EXPECT_EQ(ini.ReadString(GetParam().section, GetParam().key, "DEF"), GetParam().expected);
}

// repeated_section_not_read shows that only the first block matching the section is searched, so K
// under the later [s] is unseen. equals_sign_inside_value_kept shows that a line splits at its
// first '='. Quotes are removed only when the value has at least two characters and begins and
// ends with the same quote, so a lone quote or a mixed pair stays. Tabs are trimmed like blanks,
// but an ESC byte inside the value and bytes above 127 come back as stored.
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
        ReadCase{"repeated_section_not_read", "[S]\r\nA=1\r\n[T]\r\n[s]\r\nK=2\r\n", "S", "K", "DEF"},
        ReadCase{"lines_before_any_section_not_read", "K=0\r\n[S]\r\n", "S", "K", "DEF"},
        ReadCase{"equals_sign_inside_value_kept", "[S]\r\nK=A=B\r\n", "S", "K", "A=B"},
        ReadCase{"tabs_trimmed_control_bytes_kept",
                 "[S]\r\nK=\t\x1b"
                 "A\t\r\n",
                 "S", "K",
                 "\x1b"
                 "A"},
        ReadCase{"bytes_above_127_kept", "[S]\r\nK=Caf\xe9 \x1b\x02\r\n", "S", "K", "Caf\xe9 \x1b\x02"}),
    [](const auto& row) { return std::string(row.param.name); });

// The line is "K=" plus 3000 characters, and the result is exactly 2047 'x's, so the cut applies
// to the value after the '=' and not to the whole line, which would leave 2045.
TEST(IniReadTest, LongValueIsCutTo2047Characters) {
    TempFolder dir;
    IniFile ini(dir.Write("a.ini", "[S]\r\nK=" + std::string(3000, 'x') + "\r\n"));
    EXPECT_EQ(ini.ReadString("S", "K", ""), std::string(2047, 'x'));
}

// A missing file is not an error for reading: every typed reader returns its default, and ReadBool
// returns true because true was passed.
TEST(IniReadTest, MissingFileGivesDefaults) {
    TempFolder dir;
    IniFile ini(dir.File("none.ini"));
    EXPECT_EQ(ini.ReadString("S", "K", "d"), "d");
    EXPECT_TRUE(ini.ReadBool("S", "K", true));
    EXPECT_EQ(ini.ReadInteger("S", "K", 7), 7);
}

// The file is written upper-case and opened mixed-case, so the lookup must compare names without
// regard to case, as a case-sensitive file system would not.
TEST(IniReadTest, FileIsFoundWithoutRegardToCase) {
    TempFolder dir;
    dir.Write("BARCODE.INI", "[GENERAL]\r\nMODEL=OS214\r\n");
    IniFile ini(dir.File("Barcode.Ini"));
    EXPECT_EQ(ini.ReadString("GENERAL", "MODEL", ""), "OS214");
}

TEST(IniReadTest, BooleansAndIntegers) {
    TempFolder dir;
    // EMPTY is present but blank: ReadInteger treats it like a missing key and returns 5, whereas
    // ReadString returns "" for such a line.
    IniFile ini(dir.Write("a.ini", "[S]\r\nTWO=2\r\nZERO=0\r\nYES=yes\r\nNEG=-3\r\nEMPTY=\r\n"));
    EXPECT_TRUE(ini.ReadBool("S", "TWO", false));
    EXPECT_FALSE(ini.ReadBool("S", "ZERO", true));
    EXPECT_TRUE(ini.ReadBool("S", "YES", true)); // not a number: the default
    // Asking for YES with both defaults shows that a non-number yields whichever default is
    // passed, not a fixed false.
    EXPECT_FALSE(ini.ReadBool("S", "YES", false));
    // Any non-zero number reads as true, negative ones included.
    EXPECT_TRUE(ini.ReadBool("S", "NEG", false));
    EXPECT_EQ(ini.ReadInteger("S", "NEG", 0), -3);
    EXPECT_EQ(ini.ReadInteger("S", "EMPTY", 5), 5);
}

TEST(IniReadTest, StrictIntegerReadsWholeNumbersAndTheDefault) {
    TempFolder dir;
    IniFile ini(dir.Write("a.ini", "[S]\r\nN=12\r\n"));
    // The default is given as text and goes through the same conversion, so "40" becomes 40 when
    // the key is missing.
    EXPECT_EQ(ini.ReadStrictInteger("S", "N", "0"), 12);
    EXPECT_EQ(ini.ReadStrictInteger("S", "MISSING", "40"), 40);
}

// The value text that ReadStrictInteger must reject; name labels the test.
struct StrictCase {
    const char* name;
    const char* value;
};

void PrintTo(const StrictCase& c, std::ostream* os) { *os << c.name; }

class StrictInteger : public ::testing::TestWithParam<StrictCase> {};

TEST_P(StrictInteger, NotAWholeNumberNamesTheTextTheKeyAndTheFile) {
    TempFolder dir;
    IniFile ini(dir.Write("a.ini", std::string("[S]\r\nK=") + GetParam().value + "\r\n"));
    try {
        // Only InvalidInteger is caught, so any other exception escapes and fails the test.
        ini.ReadStrictInteger("S", "K", "0");
        ADD_FAILURE() << "no error";
    } catch (const InvalidInteger& e) {
        // The message is the quoted text, CRLF, "[S] K", CRLF, then the file's full path.
        EXPECT_EQ(std::string(e.what()), "'" + std::string(GetParam().value) +
                                             "' is not a valid integer value\r\n[S] K\r\n" + dir.File("a.ini"));
    }
}

// "4O" holds a letter O. "" shows that, unlike ReadInteger, an empty value is an error here.
// 99999999999 lies above 2147483647, the largest signed 32-bit value.
INSTANTIATE_TEST_SUITE_P(IniReadTest, StrictInteger,
                         ::testing::Values(StrictCase{"letter_o_for_zero", "4O"}, StrictCase{"empty", ""},
                                           StrictCase{"beyond_32_bits", "99999999999"}),
                         [](const auto& row) { return std::string(row.param.name); });

// A file of several megabytes is read once per load, not once per key.
TEST(IniReadTest, SnapshotAnswersFromOneReadOfTheFile) {
    TempFolder dir;
    const std::string path = dir.Write("a.ini", "[S]\r\nK=1\r\n");
    // Load reads the whole file once; removing the file before any read proves the snapshot
    // answers from memory. The lower-case "s" and "k" show that it keeps ReadString's case rule.
    const IniSnapshot snapshot = IniFile(path).Load();
    std::filesystem::remove(path);
    EXPECT_EQ(snapshot.ReadString("s", "k", "gone"), "1");
    EXPECT_FALSE(snapshot.ValueExists("S", "OTHER"));
}

// before is the file's text and is empty for no file at all; after is the exact text once a single
// WriteString has run.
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
    // An empty before leaves the file absent, so new_file tests creation and not the rewriting of
    // an empty file.
    if (*c.before)
        dir.Write("a.ini", c.before);
    IniFile ini(dir.File("a.ini"));
    ini.WriteString(c.section, c.key, c.value);
    EXPECT_EQ(dir.Read("a.ini"), c.after);
}

// Replacing a key keeps its stored spelling "Model" and every other byte, the leading comment line
// included. In an LF file only the rewritten line gets CRLF. A new key goes after the section's
// last non-blank line, so the blank line still parts the sections. A last line without a break, or
// ending in a lone CR, is completed to CRLF before anything is appended. The value goes out byte
// for byte, quotes and ESC included.
INSTANTIATE_TEST_SUITE_P(
    Conventions, IniWrite,
    ::testing::Values(
        WriteCase{"new_file", "", "GENERAL", "MODEL", "CX200", "[GENERAL]\r\nMODEL=CX200\r\n"},
        WriteCase{"replace_keeps_comments_order_and_case_of_key",
                  "; shop settings\r\n[general]\r\nModel=OS214\r\nX=1\r\n\r\n[CX200]\r\nA=1\r\n", "GENERAL", "MODEL",
                  "CX200", "; shop settings\r\n[general]\r\nModel=CX200\r\nX=1\r\n\r\n[CX200]\r\nA=1\r\n"},
        WriteCase{"lf_file_keeps_other_lines_and_gets_crlf_on_written_line", "[S]\nA=1\nK=old\nB=2\n", "S", "K", "new",
                  "[S]\nA=1\nK=new\r\nB=2\n"},
        WriteCase{"new_key_goes_after_last_line_of_section_before_blank", "[S]\r\nA=1\r\n\r\n[T]\r\nB=2\r\n", "S", "K",
                  "v", "[S]\r\nA=1\r\nK=v\r\n\r\n[T]\r\nB=2\r\n"},
        WriteCase{"new_section_at_end_of_file_without_final_break", "[S]\r\nA=1", "T", "K", "v",
                  "[S]\r\nA=1\r\n[T]\r\nK=v\r\n"},
        WriteCase{"last_line_ending_in_a_lone_cr_gets_its_lf", "[S]\r", "S", "K", "v", "[S]\r\nK=v\r\n"},
        WriteCase{"new_section_after_a_lone_cr", "[S]\r\nA=1\r", "T", "K", "v", "[S]\r\nA=1\r\n[T]\r\nK=v\r\n"},
        WriteCase{"value_written_unchanged", "[S]\r\n", "S", "K", " \"q\" \x1b", "[S]\r\nK= \"q\" \x1b\r\n"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(IniWriteTest, BooleansAreWrittenAsOneAndZero) {
    TempFolder dir;
    IniFile ini(dir.File("a.ini"));
    // The first write creates [S] and the second appends F under it: true is stored as 1 and false
    // as 0, which ReadBool reads back as non-zero and zero.
    ini.WriteBool("S", "T", true);
    ini.WriteBool("S", "F", false);
    EXPECT_EQ(dir.Read("a.ini"), "[S]\r\nT=1\r\nF=0\r\n");
}

TEST(IniWriteTest, WritesToTheExistingFileOfAnotherCase) {
    TempFolder dir;
    dir.Write("REPORT.INI", "[BARCODE]\r\nREPORT_COUNT=0\r\n");
    IniFile ini(dir.File("Report.ini"));
    // REPORT.INI is found through the case-blind lookup and rewritten in place under its own name.
    ini.WriteString("BARCODE", "REPORT_COUNT", "1");
    EXPECT_EQ(dir.Read("REPORT.INI"), "[BARCODE]\r\nREPORT_COUNT=1\r\n");
    // On a case-insensitive file system the two names are one file, hence the equivalent check;
    // this fails only if a second, separate Report.ini was made.
    EXPECT_FALSE(std::filesystem::exists(dir.File("Report.ini")) &&
                 !std::filesystem::equivalent(dir.File("Report.ini"), dir.File("REPORT.INI")));
}

TEST(IniWriteTest, RefusedWriteNamesTheFile) {
    TempFolder dir;
    dir.Write("plain-file", "x");
    // The parent path is a regular file, so nothing can be created beneath it; the UserError names
    // the full path that was asked for.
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

    // RLIMIT_FSIZE caps the size of any file this process writes. Going past it raises SIGXFSZ,
    // whose default action ends the process, so the signal is ignored and the write fails with an
    // error instead.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    auto* previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // The new content is over 1000 bytes and the original 24, so a 64-byte cap stops the write
    // part-way.
    small.rlim_cur = 64;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    bool threw = false;
    try {
        ini.WriteString("CX200", "START_PRINT", std::string(1000, 'A'));
    } catch (const UserError& e) {
        threw = true;
        EXPECT_EQ(std::string(e.what()), "Unable to write to " + dir.File("Barcode.Ini"));
    }
    // Limit and signal go back before any check, so the reads below are not capped.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);

    EXPECT_TRUE(threw);
    EXPECT_EQ(dir.Read("Barcode.Ini"), original);
    // Only Barcode.Ini may remain; a leftover temporary file would make the count 2.
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        ++entries;
    EXPECT_EQ(entries, 1u) << "a temporary file was left behind";
}

// Several keys in one write land as key-by-key writes would put them: a present key changes in
// place under its stored name, new keys follow the section's last line in the given order, and a
// new section goes at the end.
TEST(IniWriteTest, SeveralKeysOfASectionInOneWrite) {
    TempFolder dir;
    dir.Write("a.ini", "[S]\r\nb=old\r\nX=1\r\n\r\n[T]\r\nB=keep\r\n");
    IniFile ini(dir.File("a.ini"));
    const IniFile::KeyValue s[] = {{"C", "3"}, {"B", "2"}, {"A", "1"}};
    // "s" finds [S]. B matches the stored b and becomes b=2 in place, under the stored name. C and
    // A are new and follow X=1 in the given order, before the blank line.
    ini.WriteStrings("s", s);
    const IniFile::KeyValue u[] = {{"K", "v"}, {"J", ""}};
    // [U] does not exist, so it is appended at the end with K=v and the empty-valued J=.
    ini.WriteStrings("U", u);
    // An empty list writes nothing, not even a bare [V] header.
    ini.WriteStrings("V", {});
    EXPECT_EQ(dir.Read("a.ini"), "[S]\r\nb=2\r\nX=1\r\nC=3\r\nA=1\r\n\r\n[T]\r\nB=keep\r\n[U]\r\nK=v\r\nJ=\r\n");
}

// Keys of several sections in one write land as key-by-key writes would put them, in the given
// order, whichever section each belongs to.
TEST(IniWriteTest, KeysOfSeveralSectionsInOneWrite) {
    TempFolder dir;
    dir.Write("a.ini", "[S]\r\nb=old\r\n\r\n[T]\r\nB=keep\r\n");
    IniFile ini(dir.File("a.ini"));
    // Settings apply in list order. C=3 first follows B=keep in [T], and the later T/B=new then
    // changes B in place, so C stays after B. s/A joins [S] after b=2, and [U] is new and goes
    // last.
    const IniFile::Setting settings[] = {
        {"T", "C", "3"}, {"S", "B", "2"}, {"U", "K", "v"}, {"T", "B", "new"}, {"s", "A", "1"}};
    ini.WriteSettings(settings);
    // An empty list leaves the file as the previous write left it.
    ini.WriteSettings({});
    EXPECT_EQ(dir.Read("a.ini"), "[S]\r\nb=2\r\nA=1\r\n\r\n[T]\r\nB=new\r\nC=3\r\n[U]\r\nK=v\r\n");
}

// Runs `body` as the unprivileged user "nobody" when the test runs as root, whom the mode bits of a
// file do not stop; the folder is handed to that user for the time.
template <typename Body> void AsOrdinaryUser(const TempFolder& dir, Body body) {
    // Not root: the mode bits already bind this process, so body runs unchanged.
    if (::geteuid() != 0) {
        body();
        return;
    }
    constexpr uid_t nobody = 65534;
    // The folder goes to that user, who can then make files beside the target, so only what the
    // test sets on the file itself can refuse the write.
    ASSERT_EQ(::chown(dir.Path().c_str(), nobody, nobody), 0);
    // The group is switched first, because once the effective user is no longer root, setegid
    // would be refused.
    ASSERT_EQ(::setegid(nobody), 0);
    ASSERT_EQ(::seteuid(nobody), 0);
    body();
    // Restoring runs the other way round: the user goes back to root first, since only root may
    // set the group back to 0.
    EXPECT_EQ(::seteuid(0), 0);
    EXPECT_EQ(::setegid(0), 0);
}

// message is the exact UserError text expected from each of the three ways of writing.
struct LineBreakCase {
    const char* name;
    const char* section;
    const char* key;
    const char* value;
    const char* message;
};

void PrintTo(const LineBreakCase& c, std::ostream* os) { *os << c.name; }

class IniLineBreak : public ::testing::TestWithParam<LineBreakCase> {};

// A line break in what is written would start lines of its own (here a section that shadows the
// model's): every way of writing refuses it and leaves the file as it was.
TEST_P(IniLineBreak, IsRefusedByEveryWrite) {
    const LineBreakCase& c = GetParam();
    TempFolder dir;
    const std::string original = "[GENERAL]\r\nAMT_PICTURE=#,##0\r\n[CX200]\r\nCOM_PORT=1\r\n";
    const std::string path = dir.Write("Barcode.Ini", original);
    IniFile file(path);
    const IniFile::KeyValue pair{c.key, c.value};
    const IniFile::Setting setting{c.section, c.key, c.value};
    // The same section, key and value go to the three write calls in turn: a single key, a
    // one-section list and a list of settings.
    const std::function<void()> writes[] = {
        [&] { file.WriteString(c.section, c.key, c.value); },
        [&] { file.WriteStrings(c.section, std::span(&pair, 1)); },
        [&] { file.WriteSettings(std::span(&setting, 1)); },
    };
    for (const auto& write : writes) {
        try {
            write();
            ADD_FAILURE() << "no error";
        } catch (const UserError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
        // The file is compared after each call, so each of the three calls must leave it untouched
        // on its own.
        EXPECT_EQ(dir.Read("Barcode.Ini"), original);
    }
}

// The message names the key whichever part holds the break: in_the_key quotes the key with its
// break, and in_the_section still names MODEL. A lone LF and a lone CR are refused just as CRLF
// is.
INSTANTIATE_TEST_SUITE_P(Settings, IniLineBreak,
                         ::testing::Values(LineBreakCase{"pasted_section_in_a_value", "GENERAL", "AMT_PICTURE",
                                                         "#,##0.00\r\n[CX200]\r\nCOM_PORT=9",
                                                         "AMT_PICTURE cannot hold a line break."},
                                           LineBreakCase{"lone_line_feed", "CX200", "PRINTER_DRIVER", "Label\nRoom",
                                                         "PRINTER_DRIVER cannot hold a line break."},
                                           LineBreakCase{"lone_carriage_return", "CX200", "PRINTER_DRIVER", "Label\r",
                                                         "PRINTER_DRIVER cannot hold a line break."},
                                           LineBreakCase{"in_the_key", "GENERAL", "MODEL\r\n[CX200]", "x",
                                                         "MODEL\r\n[CX200] cannot hold a line break."},
                                           LineBreakCase{"in_the_section", "GENERAL]\r\n[CX200", "MODEL", "x",
                                                         "MODEL cannot hold a line break."}),
                         [](const auto& row) { return std::string(row.param.name); });

std::filesystem::perms ModeOf(const std::string& path) { return std::filesystem::status(path).permissions(); }

// mode is applied to the file before the write and is not used when folderInstead makes a folder
// there.
struct RefusedCase {
    const char* name;
    std::filesystem::perms mode;
    bool folderInstead;              // a folder of the file's name: opens, but cannot be read
    bool ofTheAdministrator = false; // the file belongs to root, the writer is another user
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class IniRefusedWrite : public ::testing::TestWithParam<RefusedCase> {};

// The write fails with the message and the file keeps its bytes and its mode; nothing else is
// left in the folder.
TEST_P(IniRefusedWrite, LeavesTheFileAsItWas) {
    using std::filesystem::perms;
    TempFolder dir;
    const RefusedCase& c = GetParam();
    // Only root can create a file that then belongs to another user than the writer, because
    // AsOrdinaryUser switches to nobody after the file exists.
    if (c.ofTheAdministrator && ::geteuid() != 0)
        GTEST_SKIP() << "needs root to make a file of another user";
    const std::string original = "[GENERAL]\r\nMODEL=CX200\r\n[CX200]\r\nSTART_PRINT=A\r\n";
    // In the folder case the file text is never written; the path alone is taken and a folder is
    // made there.
    const std::string path = c.folderInstead ? dir.File("Barcode.Ini") : dir.Write("Barcode.Ini", original);
    if (c.folderInstead)
        std::filesystem::create_directory(path);
    else
        std::filesystem::permissions(path, c.mode);
    AsOrdinaryUser(dir, [&] {
        try {
            IniFile(path).WriteString("GENERAL", "MODEL", "OS214");
            ADD_FAILURE() << "no error";
        } catch (const FileWriteError& e) {
            // Every refusal, whatever its cause, must surface as FileWriteError with this same
            // message.
            EXPECT_EQ(std::string(e.what()), "Unable to write to " + path);
        }
    });
    if (!c.folderInstead) {
        // The refused write must not change the mode. Owner read and write are then granted so the
        // helper can read the bytes back, which the unreadable row would otherwise block.
        EXPECT_EQ(ModeOf(path), c.mode);
        std::filesystem::permissions(path, perms::owner_read | perms::owner_write);
        EXPECT_EQ(dir.Read("Barcode.Ini"), original);
    }
    // Only the file or folder itself remains, so no temporary file was left.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, IniRefusedWrite,
    ::testing::Values(RefusedCase{"unreadable_file", std::filesystem::perms::none, false},
                      RefusedCase{"read_only_file",
                                  std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                                      std::filesystem::perms::others_read,
                                  false},
                      RefusedCase{"folder_in_place_of_the_file", std::filesystem::perms::none, true},
                      // The folder is the writer's: only the file's own mode may refuse.
                      RefusedCase{"file_of_another_user",
                                  std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                                      std::filesystem::perms::group_read | std::filesystem::perms::others_read,
                                  false, true}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(IniWriteTest, KeepsTheModeOfTheFileAndGivesANewFileTheUsualOne) {
    using std::filesystem::perms;
    TempFolder dir;
    const std::string shared = dir.Write("Barcode.Ini", "[GENERAL]\r\n");
    const perms groupWritable =
        perms::owner_read | perms::owner_write | perms::group_read | perms::group_write | perms::others_read;
    // A group write bit is one that a common umask strips from new files; the write must keep it
    // on the existing file.
    std::filesystem::permissions(shared, groupWritable);
    IniFile(shared).WriteString("GENERAL", "MODEL", "CX200");
    EXPECT_EQ(ModeOf(shared), groupWritable);

    // The umask is pinned to 022 so the expected mode of the new file, 0644, does not depend on
    // the environment that runs the test.
    const mode_t saved = ::umask(022);
    IniFile(dir.File("Barcode 1.ini")).WriteString("GENERAL", "MODEL", "CX200");
    ::umask(saved);
    EXPECT_EQ(ModeOf(dir.File("Barcode 1.ini")),
              perms::owner_read | perms::owner_write | perms::group_read | perms::others_read);
}

// A format set shared between workstations through a link: the file the link names changes, the
// link stays a link.
TEST(IniWriteTest, WritesThroughASymbolicLink) {
    TempFolder dir;
    dir.Write("shared/Barcode.Ini", "[GENERAL]\r\nMODEL=CX200\r\n");
    // The link target is relative, so it resolves against the link's own folder, leading to
    // dir/shared/Barcode.Ini.
    std::filesystem::create_symlink("shared/Barcode.Ini", dir.File("Barcode.Ini"));
    IniFile(dir.File("Barcode.Ini")).WriteString("GENERAL", "MODEL", "OS214");
    // The link must stay a link; writing a regular file over the link's path instead of its target
    // would fail here and at the next check.
    EXPECT_TRUE(std::filesystem::is_symlink(dir.File("Barcode.Ini")));
    EXPECT_EQ(dir.Read("shared/Barcode.Ini"), "[GENERAL]\r\nMODEL=OS214\r\n");

    // A link whose file does not exist yet: the file is made where the link points.
    std::filesystem::create_symlink(dir.File("shared/Barcode 1.ini"), dir.File("Barcode 1.ini"));
    IniFile(dir.File("Barcode 1.ini")).WriteString("GENERAL", "MODEL", "CX200");
    EXPECT_TRUE(std::filesystem::is_symlink(dir.File("Barcode 1.ini")));
    EXPECT_EQ(dir.Read("shared/Barcode 1.ini"), "[GENERAL]\r\nMODEL=CX200\r\n");
}

// Temporary files of writes that were killed before their rename go with the next write; one that
// a live write still holds stays.
TEST(IniWriteTest, RemovesTemporaryFilesThatKilledWritesLeft) {
    TempFolder dir;
    dir.Write("Barcode.Ini", "[GENERAL]\r\n");
    // The leftovers are named as the writer's temporaries are here: a dot, the target's name, a
    // dot, then six letters or digits.
    dir.Write(".Barcode.Ini.Ab12Cd", "half a file");
    dir.Write(".Barcode.Ini.zz99zz", "half a file");
    // It has the prefix of another file's name, so a write to Barcode.Ini must leave it.
    dir.Write(".Report.ini.Ab12Cd", "another file's");
    const std::string live = dir.Write(".Barcode.Ini.LiVe01", "being written");
    const int liveFd = ::open(live.c_str(), O_RDONLY);
    ASSERT_GE(liveFd, 0);
    // The exclusive flock held through the write is what sets LiVe01 apart from the two unlocked
    // leftovers that must go.
    ASSERT_EQ(::flock(liveFd, LOCK_EX), 0);

    IniFile(dir.File("Barcode.Ini")).WriteString("GENERAL", "MODEL", "CX200");
    ::close(liveFd);

    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        names.push_back(entry.path().filename().string());
    // Sorted so the comparison does not depend on the order in which the directory lists its
    // entries.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{".Barcode.Ini.LiVe01", ".Report.ini.Ab12Cd", "Barcode.Ini"}));
}

} // namespace
} // namespace zelkon
