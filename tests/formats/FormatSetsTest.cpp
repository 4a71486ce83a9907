/*
 * Tests of the panel that lists, creates, renames and picks format sets: Barcode.Ini is the
 * default set, Report.ini holds the count, the names and the start set under [BARCODE], and each
 * named set n lives in "Barcode n.ini". The Shop fixture builds a temporary folder with these
 * files, opens a panel on it and views the start set before each test acts. Tests then drive the
 * panel through New, Rename, Save, Cancel, Default and Select, and check the entry list, the
 * selection, the file contents and the messages the recorder caught.
 */
#include "formats/FormatSets.h"

#include "common/Errors.h"
#include "support/MessageRecorder.h"
#include "support/RowName.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

namespace zelkon {
namespace {

using testing::MessageRecorder;
using testing::TempFolder;
using Message = MessageRecorder::Message;

// The default set's text, with CRLF line ends; the tests compare new set files against it byte for
// byte, so any change here must keep them identical.
const std::string kDefaultSet = "[GENERAL]\r\nMODEL=CX200\r\n[CX200]\r\nSTART_PRINT=<A>\r\n";

// The panel is declared after the folder and the recorder because members are built in declaration
// order, and the panel is given the folder's path and the recorder when it is built.
struct Shop {
    TempFolder dir;
    MessageRecorder messages;
    FormatSetPanel panel{dir.Path(), messages};

    // An empty reportIni writes no Report.ini at all. The panel's own first view then leaves an
    // empty one behind, as the first test checks. Viewing "D" selects the start set, as the
    // program does on opening.
    explicit Shop(const std::string& reportIni = {}, bool withDefaultSet = true) {
        if (withDefaultSet)
            dir.Write("Barcode.Ini", kDefaultSet);
        if (!reportIni.empty())
            dir.Write("Report.ini", reportIni);
        panel.ViewSubReport("D");
    }
    // One save in entry mode: the typed name followed by Save, whether the panel is in New or
    // Rename mode.
    void SaveName(const std::string& name) {
        panel.SetEntryText(name);
        panel.Save();
    }
    bool Exists(const std::string& name) const { return std::filesystem::exists(dir.File(name)); }
};

// Without Report.ini only entry 0 is listed and selected, and the panel creates Report.ini empty
// rather than with a [BARCODE] section.
TEST(FormatSetPanelTest, FreshInstallationListsOnlyTheDefaultSet) {
    Shop shop;
    EXPECT_EQ(shop.panel.Entries(), std::vector<std::string>{"Default Format"});
    EXPECT_EQ(shop.panel.Selected(), 0);
    EXPECT_EQ(shop.panel.SelectedSet(), 0);
    EXPECT_TRUE(shop.Exists("Report.ini"));
    EXPECT_EQ(shop.dir.Read("Report.ini"), "");
}

// selection is the code given to ViewSubReport: "D" for the start set, "L" for the last set, or a
// set number. A selected value of -1 means no entry is selected.
struct SelectionCase {
    const char* name;
    std::string reportIni;
    std::string selection;
    int selected;
};

class ViewSubReportTest : public ::testing::TestWithParam<SelectionCase> {};

TEST_P(ViewSubReportTest, SelectsTheEntryAsked) {
    const SelectionCase& c = GetParam();
    Shop shop(c.reportIni);
    shop.panel.ViewSubReport(c.selection);
    EXPECT_EQ(shop.panel.Selected(), c.selected);
    // With nothing selected, SelectedSet falls back to 0, the default set.
    EXPECT_EQ(shop.panel.SelectedSet(), c.selected < 0 ? 0 : c.selected);
}

// Two named sets, with set 1 as the start set.
const std::string kTwoSets = "[BARCODE]\r\nREPORT_COUNT=2\r\n1=Shelf A\r\n2=Promo\r\nDEFAULT_REPORT=1\r\n";

// Out-of-range choices select nothing. With REPORT_COUNT=2, "3" and "-1" give -1, and so does "D"
// with REPORT_COUNT=1 and DEFAULT_REPORT=5. A count below zero lists no named sets, so "L" and "D"
// with DEFAULT_REPORT=0 both land on entry 0.
INSTANTIATE_TEST_SUITE_P(
    Selections, ViewSubReportTest,
    ::testing::Values(SelectionCase{"start_set", kTwoSets, "D", 1}, SelectionCase{"last", kTwoSets, "L", 2},
                      SelectionCase{"index", kTwoSets, "2", 2}, SelectionCase{"default_set", kTwoSets, "0", 0},
                      SelectionCase{"index_past_the_end", kTwoSets, "3", -1},
                      SelectionCase{"negative_index", kTwoSets, "-1", -1},
                      SelectionCase{"start_set_past_the_end", "[BARCODE]\r\nREPORT_COUNT=1\r\nDEFAULT_REPORT=5\r\n",
                                    "D", -1},
                      SelectionCase{"last_without_named_sets", "", "L", 0},
                      SelectionCase{"start_set_with_a_count_below_zero",
                                    "[BARCODE]\r\nREPORT_COUNT=-3\r\nDEFAULT_REPORT=0\r\n", "D", 0},
                      SelectionCase{"last_with_a_count_below_zero", "[BARCODE]\r\nREPORT_COUNT=-3\r\n", "L", 0}),
    [](const auto& row) { return testing::RowName(row.param.name); });

// The count is parsed after entry 0 is listed, so the throw leaves that entry and no selection.
TEST(FormatSetPanelTest, BadCountKeepsTheDefaultEntryAndThrows) {
    TempFolder dir;
    dir.Write("Report.ini", "[BARCODE]\r\nREPORT_COUNT=x\r\n");
    MessageRecorder messages;
    FormatSetPanel panel(dir.Path(), messages);
    EXPECT_THROW(panel.ViewSubReport("D"), InvalidInteger);
    EXPECT_EQ(panel.Entries(), std::vector<std::string>{"Default Format"});
    EXPECT_EQ(panel.Selected(), -1);
}

// The names are read before DEFAULT_REPORT is parsed, so all three entries stay listed when its
// value fails.
TEST(FormatSetPanelTest, BadStartSetKeepsEveryNameListed) {
    TempFolder dir;
    dir.Write("Report.ini", "[BARCODE]\r\nREPORT_COUNT=2\r\n1=Shelf A\r\n2=Promo\r\nDEFAULT_REPORT=two\r\n");
    MessageRecorder messages;
    FormatSetPanel panel(dir.Path(), messages);
    EXPECT_THROW(panel.ViewSubReport("D"), InvalidInteger);
    EXPECT_EQ(panel.Entries(), (std::vector<std::string>{"Default Format", "Shelf A", "Promo"}));
    EXPECT_EQ(panel.Selected(), -1);
}

// New, a name, Save: the set after the last is a copy of the default set, registered and selected,
// and becomes current only when the selection is taken.
TEST(FormatSetPanelTest, NewSetsAreNumberedAfterTheExistingOnes) {
    Shop shop;
    AppSettings settings;
    shop.panel.New();
    EXPECT_TRUE(shop.panel.Entering());
    EXPECT_EQ(shop.panel.EntryText(), "");
    shop.SaveName("Shelf A");
    EXPECT_FALSE(shop.panel.Entering());
    EXPECT_EQ(shop.dir.Read("Barcode 1.ini"), kDefaultSet);
    EXPECT_EQ(shop.dir.Read("Report.ini"), "[BARCODE]\r\nREPORT_COUNT=1\r\n1=Shelf A\r\n");
    EXPECT_EQ(shop.panel.Entries(), (std::vector<std::string>{"Default Format", "Shelf A"}));
    EXPECT_EQ(shop.panel.Selected(), 1);
    // Saving selects the new entry but leaves the current set as it was.
    EXPECT_EQ(shop.panel.CurrentSet(), 0);

    shop.panel.MakeSelectedCurrent(settings);
    EXPECT_EQ(shop.panel.CurrentSet(), 1);
    // Taking the selection points the settings at the numbered file of that set.
    EXPECT_EQ(settings.CurrentFormatSet.Path(), shop.dir.File("Barcode 1.ini"));

    // A second set is numbered 2, whichever set is selected, and is again a copy of the default set.
    shop.dir.Write("Barcode 1.ini", "[GENERAL]\r\nMODEL=OS214\r\n");
    shop.panel.New();
    shop.SaveName("Promo");
    EXPECT_EQ(shop.dir.Read("Barcode 2.ini"), kDefaultSet);
    EXPECT_EQ(shop.dir.Read("Report.ini"), "[BARCODE]\r\nREPORT_COUNT=2\r\n1=Shelf A\r\n2=Promo\r\n");
    EXPECT_EQ(shop.panel.Selected(), 2);
    // Neither save found an existing numbered file, so nothing was shown.
    EXPECT_TRUE(shop.messages.shown.empty());
}

// When the numbered file is already there it is kept unchanged rather than overwritten, an
// information message names it, and the name is still registered.
TEST(FormatSetPanelTest, ExistingNumberedFileIsReusedWithItsMessage) {
    Shop shop;
    shop.dir.Write("Barcode 1.ini", "[GENERAL]\r\nMODEL=MN4\r\n");
    shop.panel.New();
    shop.SaveName("Old");
    EXPECT_EQ(shop.messages.shown,
              (std::vector<Message>{{"information", "Report Exists ! \r\nThe existing report will be use.\r\n" +
                                                        shop.dir.File("Barcode 1.ini")}}));
    EXPECT_EQ(shop.dir.Read("Barcode 1.ini"), "[GENERAL]\r\nMODEL=MN4\r\n");
    EXPECT_EQ(shop.panel.Entries().back(), "Old");
}

// Without Barcode.Ini there is nothing to copy. An error names the missing file, Report.ini stays
// empty, the list keeps only entry 0 and entry mode ends anyway.
TEST(FormatSetPanelTest, MissingDefaultFileRegistersNothing) {
    Shop shop({}, /*withDefaultSet=*/false);
    shop.panel.New();
    shop.SaveName("Shelf A");
    EXPECT_EQ(shop.messages.shown,
              (std::vector<Message>{{"error", "Default Report Not Exists !\r\nNo additional report to be create.\r\n" +
                                                  shop.dir.File("Barcode.Ini")}}));
    EXPECT_FALSE(shop.Exists("Barcode 1.ini"));
    EXPECT_EQ(shop.dir.Read("Report.ini"), "");
    EXPECT_EQ(shop.panel.Entries().size(), 1u);
    EXPECT_FALSE(shop.panel.Entering());
}

// Report.ini cannot be written: nothing is registered and the copy made for the new set goes again,
// so that the next New does not meet a stray file.
TEST(FormatSetPanelTest, RefusedRegistryWriteLeavesNoTrace) {
    Shop shop(kTwoSets);
    ::chmod(shop.dir.File("Report.ini").c_str(), 0444);
    shop.panel.New();
    try {
        // Report.ini was made read-only above, so registering the third name fails with
        // FileWriteError naming that file.
        shop.SaveName("Shelf B");
        FAIL() << "no error";
    } catch (const FileWriteError& e) {
        EXPECT_EQ(std::string(e.what()), "Unable to write to " + shop.dir.File("Report.ini"));
    }
    // "Barcode 3.ini" is the copy the save made for the third set.
    EXPECT_FALSE(shop.Exists("Barcode 3.ini"));
    EXPECT_EQ(shop.dir.Read("Report.ini"), kTwoSets);
    EXPECT_FALSE(shop.panel.Entering());
    // The list also keeps its three entries from before the failed save.
    EXPECT_EQ(shop.panel.Entries().size(), 3u);
}

// A rename rewrites only line "n=" of Report.ini: the count, DEFAULT_REPORT and the set's own file
// stay as they were.
TEST(FormatSetPanelTest, RenameChangesOnlyTheName) {
    Shop shop(kTwoSets);
    shop.dir.Write("Barcode 2.ini", "[GENERAL]\r\nMODEL=R400\r\n");
    shop.panel.Select(2);
    shop.panel.Rename();
    // Rename starts the entry with the selected set's current name.
    EXPECT_EQ(shop.panel.EntryText(), "Promo");
    shop.SaveName("Weekend");
    EXPECT_EQ(shop.dir.Read("Report.ini"),
              "[BARCODE]\r\nREPORT_COUNT=2\r\n1=Shelf A\r\n2=Weekend\r\nDEFAULT_REPORT=1\r\n");
    EXPECT_EQ(shop.dir.Read("Barcode 2.ini"), "[GENERAL]\r\nMODEL=R400\r\n");
    EXPECT_EQ(shop.panel.Selected(), 2);
    EXPECT_EQ(shop.panel.Entries()[2], "Weekend");
}

// Cancel leaves entry mode, so the Save after it writes nothing.
TEST(FormatSetPanelTest, CancelDuringRenameKeepsTheName) {
    Shop shop(kTwoSets);
    shop.panel.Select(1);
    shop.panel.Rename();
    shop.panel.SetEntryText("Changed");
    shop.panel.Cancel();
    shop.panel.Save(); // not entering any more: nothing to save
    EXPECT_FALSE(shop.panel.Entering());
    EXPECT_EQ(shop.panel.Mode(), FormatSetPanel::EntryMode::None);
    EXPECT_EQ(shop.dir.Read("Report.ini"), kTwoSets);
}

// Entry 0 is refused with a message and entry mode never starts.
TEST(FormatSetPanelTest, DefaultSetCannotBeRenamed) {
    Shop shop(kTwoSets);
    shop.panel.Select(0);
    shop.panel.Rename();
    EXPECT_EQ(shop.messages.shown, (std::vector<Message>{{"information", "Default Report Not Allow To Rename !"}}));
    EXPECT_FALSE(shop.panel.Entering());
}

// An empty name is accepted and written as "1=".
TEST(FormatSetPanelTest, EmptyNameIsStored) {
    Shop shop;
    shop.panel.New();
    shop.SaveName("");
    EXPECT_EQ(shop.dir.Read("Report.ini"), "[BARCODE]\r\nREPORT_COUNT=1\r\n1=\r\n");
    EXPECT_EQ(shop.panel.Entries(), (std::vector<std::string>{"Default Format", ""}));
}

// A name holding CR/LF is refused with UserError before any copy is made, and the panel stays in
// entry mode so the name can be corrected.
TEST(FormatSetPanelTest, NameWithLineBreakIsRefusedAndTheEntryStays) {
    Shop shop;
    shop.panel.New();
    shop.panel.SetEntryText("Shelf\r\n[GENERAL]");
    EXPECT_THROW(shop.panel.Save(), UserError);
    EXPECT_TRUE(shop.panel.Entering());
    EXPECT_FALSE(shop.Exists("Barcode 1.ini"));
}

// question is the confirm text expected from the recorder; reportIni is Report.ini's content after
// the answer.
struct DefaultCase {
    const char* name;
    int selected;
    bool answer;
    std::string question;
    std::string reportIni;
};

class DefaultButtonTest : public ::testing::TestWithParam<DefaultCase> {};

TEST_P(DefaultButtonTest, AsksAndStoresTheStartSet) {
    const DefaultCase& c = GetParam();
    Shop shop(kTwoSets);
    shop.messages.answer = c.answer;
    shop.panel.Select(c.selected);
    // Default asks "<name> Set As Default Report ?". Yes writes DEFAULT_REPORT as the selected
    // index, 0 included; no leaves the file as it was.
    shop.panel.Default();
    EXPECT_EQ(shop.messages.shown, (std::vector<Message>{{"confirm", c.question}}));
    EXPECT_EQ(shop.dir.Read("Report.ini"), c.reportIni);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, DefaultButtonTest,
    ::testing::Values(DefaultCase{"yes", 2, true, "Promo Set As Default Report ?",
                                  "[BARCODE]\r\nREPORT_COUNT=2\r\n1=Shelf A\r\n2=Promo\r\nDEFAULT_REPORT=2\r\n"},
                      DefaultCase{"no", 2, false, "Promo Set As Default Report ?", kTwoSets},
                      DefaultCase{"default_set_again", 0, true, "Default Format Set As Default Report ?",
                                  "[BARCODE]\r\nREPORT_COUNT=2\r\n1=Shelf A\r\n2=Promo\r\nDEFAULT_REPORT=0\r\n"}),
    [](const auto& row) { return testing::RowName(row.param.name); });

// DEFAULT_REPORT=9 is past a count of 1, so nothing is selected: Rename and Default are off, New
// stays on, Default asks nothing, and taking the selection gives the default Barcode.Ini.
TEST(FormatSetPanelTest, NothingSelectedLeavesRenameAndDefaultOff) {
    Shop shop("[BARCODE]\r\nREPORT_COUNT=1\r\n1=Shelf A\r\nDEFAULT_REPORT=9\r\n");
    EXPECT_EQ(shop.panel.Selected(), -1);
    EXPECT_FALSE(shop.panel.CanRename());
    EXPECT_FALSE(shop.panel.CanSetDefault());
    EXPECT_TRUE(shop.panel.CanNew());
    shop.panel.Default();
    EXPECT_TRUE(shop.messages.shown.empty());
    AppSettings settings;
    shop.panel.MakeSelectedCurrent(settings);
    EXPECT_EQ(settings.CurrentFormatSet.Path(), shop.dir.File("Barcode.Ini"));
}

} // namespace
} // namespace zelkon
