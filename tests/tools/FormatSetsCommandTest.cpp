// zelkon-label formatsets: the panel's actions by script, on the same files and keys.
#include "support/RowName.h"
#include "support/TempFolder.h"
#include "support/ToolRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace zelkon {
namespace {

using testing::TempFolder;
using testing::ToolRun;

// The default set's content in CRLF lines. The tests compare numbered sets against it to show that
// new copies Barcode.Ini byte for byte.
const std::string kDefaultSet = "[GENERAL]\r\nMODEL=CX200\r\n";

// A folder that holds only the default set Barcode.Ini. Run puts --folder and formatsets in front
// of the given action, so every call works on this folder, and the tool's output files are kept
// there too.
struct Workstation {
    TempFolder dir;
    Workstation() { dir.Write("Barcode.Ini", kDefaultSet); }
    ToolRun Run(std::vector<std::string> args) const {
        args.insert(args.begin(), {"--folder", dir.Path(), "formatsets"});
        return testing::RunLabelTool(args, dir.Path());
    }
};

// An installer prepares the sets of a workstation by script; the names keep their accents in the
// suite's code page.
TEST(FormatSetsCommand, NewRenameDefaultThenList) {
    Workstation ws;
    // With no action the tool lists the sets, one line each: index, name and file joined by tabs,
    // plus a fourth field "start" on the set chosen at start.
    ToolRun r = ws.Run({});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "0\tDefault Format\tBarcode.Ini\tstart\n");

    r = ws.Run({"new", "Shelf A"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "1\tShelf A\tBarcode 1.ini\n");
    // The name goes in as UTF-8, with 0xC3 0xA9 for é. Report.ini below stores it as the single
    // byte 0xE9, and the list prints it as UTF-8 again.
    ASSERT_EQ(ws.Run({"new", "Caf\xc3\xa9"}).status, 0);
    ASSERT_EQ(ws.Run({"rename", "2", "Caf\xc3\xa9 Promo"}).status, 0);
    // Indexes count from 0, which is the default set. Set 2 is the one made with the accented name
    // and then renamed.
    ASSERT_EQ(ws.Run({"default", "2"}).status, 0);

    EXPECT_EQ(ws.dir.Read("Barcode 1.ini"), kDefaultSet);
    EXPECT_EQ(ws.dir.Read("Barcode 2.ini"), kDefaultSet);
    // The registry holds the count, one key per numbered set and DEFAULT_REPORT, in CRLF lines.
    // Set 0 has no key of its own.
    EXPECT_EQ(ws.dir.Read("Report.ini"),
              "[BARCODE]\r\nREPORT_COUNT=2\r\n1=Shelf A\r\n2=Caf\xe9 Promo\r\nDEFAULT_REPORT=2\r\n");
    r = ws.Run({});
    // After default 2 the start mark is on set 2 and no longer on set 0.
    EXPECT_EQ(r.out, "0\tDefault Format\tBarcode.Ini\n1\tShelf A\tBarcode 1.ini\n"
                     "2\tCaf\xc3\xa9 Promo\tBarcode 2.ini\tstart\n");
    EXPECT_EQ(r.err, "");
}

TEST(FormatSetsCommand, ExistingNumberedFileIsReusedWithTheMessage) {
    Workstation ws;
    // A file for set 1 already exists with another model, so new must reuse it and not overwrite
    // it.
    ws.dir.Write("Barcode 1.ini", "[GENERAL]\r\nMODEL=MN4\r\n");
    const ToolRun r = ws.Run({"new", "Old"});
    EXPECT_EQ(r.status, 0);
    // The message goes to standard error, yet the status stays 0 and the name is still registered.
    EXPECT_EQ(r.err, "Report Exists ! \nThe existing report will be use.\n" + ws.dir.File("Barcode 1.ini") + "\n");
    EXPECT_EQ(ws.dir.Read("Barcode 1.ini"), "[GENERAL]\r\nMODEL=MN4\r\n");
}

// One refused call: the arguments after formatsets, the expected status, and the start of the
// expected message. withoutDefaultSet removes Barcode.Ini before the call.
struct RefusalCase {
    const char* name;
    std::vector<std::string> args;
    int status;
    std::string err; // the start of standard error
    bool withoutDefaultSet = false;
};

class FormatSetsRefusal : public ::testing::TestWithParam<RefusalCase> {};

// What the panel refuses ends with its message and status 1 (a wrong command line with 2), and
// leaves the registry and the files as they were.
TEST_P(FormatSetsRefusal, LeavesTheSetsAsTheyWere) {
    const RefusalCase& c = GetParam();
    Workstation ws;
    // The registry names set 1 only. That makes index 2 past the end, and a new set would be
    // Barcode 2.ini, whose absence the last check confirms.
    const std::string registry = "[BARCODE]\r\nREPORT_COUNT=1\r\n1=Shelf A\r\n";
    ws.dir.Write("Report.ini", registry);
    if (c.withoutDefaultSet)
        std::filesystem::remove(ws.dir.File("Barcode.Ini"));
    const ToolRun r = ws.Run(c.args);
    EXPECT_EQ(r.status, c.status);
    // Only the start of standard error is compared, so a message may go on with more text.
    EXPECT_EQ(r.err.substr(0, c.err.size()), c.err) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(ws.dir.Read("Report.ini"), registry);
    EXPECT_FALSE(std::filesystem::exists(ws.dir.File("Barcode 2.ini")));
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, FormatSetsRefusal,
    ::testing::ValuesIn(std::vector<RefusalCase>{
        {"rename_default_set", {"rename", "0", "X"}, 1, "Default Report Not Allow To Rename !\n"},
        {"rename_past_the_end", {"rename", "2", "X"}, 1, "There is no format set 2: the sets are 0 to 1.\n"},
        {"default_negative", {"default", "-1"}, 1, "There is no format set -1"},
        {"missing_default_file", {"new", "No Default"}, 1, "Default Report Not Exists !\nNo additional report", true},
        {"index_not_a_number", {"default", "two"}, 2, "zelkon-label: 'two' is not the index of a format set"},
        {"new_without_name", {"new"}, 2, "zelkon-label: formatsets new needs a name"},
        {"unknown_action", {"delete", "1"}, 2, "zelkon-label: unknown formatsets action: delete"},
        {"name_with_line_break", {"new", "A\nB"}, 1, "A format name cannot hold a line break."},
    }),
    [](const auto& row) { return testing::RowName(row.param.name); });

// One Report.ini as written before the call, with the expected status, output and start of
// standard error. A null reportAfter means the file must stay exactly as written.
struct DamagedCase {
    const char* name;
    const char* reportIni;
    std::vector<std::string> args;
    int status;
    std::string out;
    std::string err;         // the start of standard error
    const char* reportAfter; // Report.ini afterwards; null when unchanged
};

class FormatSetsDamagedRegistry : public ::testing::TestWithParam<DamagedCase> {};

// A damaged Report.ini is handled as the main screen's panel handles it: its message, the sets
// read before the damage listed, and New repairing the count.
TEST_P(FormatSetsDamagedRegistry, FollowsThePanel) {
    const DamagedCase& c = GetParam();
    Workstation ws;
    ws.dir.Write("Report.ini", c.reportIni);
    const ToolRun r = ws.Run(c.args);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err.substr(0, c.err.size()), c.err) << r.err;
    // A damaged registry is rewritten only in the new case, where the count becomes 1 and the new
    // name's key is added.
    EXPECT_EQ(ws.dir.Read("Report.ini"), c.reportAfter ? c.reportAfter : c.reportIni);
}

// A count of -2 is no error: status 0 and only set 0 listed. A count of 2000000000 is refused, yet
// sets 1 and 2 are still listed, set 2 with an empty name because key 2 is missing.
INSTANTIATE_TEST_SUITE_P(Damage, FormatSetsDamagedRegistry,
                         ::testing::ValuesIn(std::vector<DamagedCase>{
                             {"count_not_a_number_lists_the_default_set",
                              "[BARCODE]\r\nREPORT_COUNT=abc\r\n",
                              {},
                              1,
                              "0\tDefault Format\tBarcode.Ini\tstart\n",
                              "'abc' is not a valid integer value\n[BARCODE] REPORT_COUNT\n",
                              nullptr},
                             {"new_repairs_a_count_not_a_number",
                              "[BARCODE]\r\nREPORT_COUNT=abc\r\n",
                              {"new", "Shelf A"},
                              0,
                              "1\tShelf A\tBarcode 1.ini\n",
                              "'abc' is not a valid integer value",
                              "[BARCODE]\r\nREPORT_COUNT=1\r\n1=Shelf A\r\n"},
                             {"start_set_not_a_number_lists_the_names",
                              "[BARCODE]\r\nREPORT_COUNT=1\r\n1=Shelf A\r\nDEFAULT_REPORT=x\r\n",
                              {},
                              1,
                              "0\tDefault Format\tBarcode.Ini\tstart\n1\tShelf A\tBarcode 1.ini\n",
                              "'x' is not a valid integer value\n[BARCODE] DEFAULT_REPORT\n",
                              nullptr},
                             {"count_below_zero_selects_the_start_set",
                              "[BARCODE]\r\nREPORT_COUNT=-2\r\n",
                              {},
                              0,
                              "0\tDefault Format\tBarcode.Ini\tstart\n",
                              "",
                              nullptr},
                             {"count_past_the_keys_lists_what_they_hold",
                              "[BARCODE]\r\nREPORT_COUNT=2000000000\r\n1=Shelf A\r\n",
                              {},
                              1,
                              "0\tDefault Format\tBarcode.Ini\tstart\n1\tShelf A\tBarcode 1.ini\n2\t\tBarcode 2.ini\n",
                              "'2000000000' is not a valid integer value\n[BARCODE] REPORT_COUNT\n",
                              nullptr},
                         }),
                         [](const auto& row) { return testing::RowName(row.param.name); });

} // namespace
} // namespace zelkon
