// The report dialog's rules without its window: names per layout, which template a run takes, the
// printer, and the activity log entry written before each thing it records.
#include "shelf/ReportDialogModel.h"

#include "common/Errors.h"
#include "config/IniFile.h"
#include "support/MessageRecorder.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace zelkon {
namespace {

using testing::MessageRecorder;
using testing::TempFolder;

// The log and the engine writing into one journal, so that the order of entries and runs shows.
struct Journal : ReportLog, ReportEngine {
    // Log entries and engine runs are appended to the same list as they happen, so a test can
    // check both what happened and its order.
    std::vector<std::string> lines;
    // When set, every Write throws the UserError a log that cannot be written would give, and
    // nothing is recorded.
    bool logFails = false;

    // Records an entry as "log code|subject|action|detail".
    void Write(const std::string& code, const std::string& subject, const std::string& action,
               const std::string& detail) override {
        if (logFails)
            throw UserError("Unable to write to the log");
        lines.push_back("log " + code + "|" + subject + "|" + action + "|" + detail);
    }
    void Preview(const std::string& path, const std::string& printer) override { Ran("preview", path, printer); }
    void Print(const std::string& path, const std::string& printer) override { Ran("print", path, printer); }
    void Design(const std::string& path, const std::string& printer) override { Ran("design", path, printer); }
    // Keeps only the file name after the last slash, followed by the printer in brackets. With no
    // printer read, that is "[]".
    void Ran(const std::string& what, const std::string& path, const std::string& printer) {
        lines.push_back(what + " " + path.substr(path.rfind('/') + 1) + " [" + printer + "]");
    }
};

struct LayoutCase {
    int layout;
    const char* layoutName;
    const char* caption;
    const char* windowName;
};
class ReportDialogLayouts : public ::testing::TestWithParam<LayoutCase> {};

// The journal is passed both as the model's log and as the engine of RunReport. Entries and runs
// therefore appear in the one list, in the order they happened.
TEST_P(ReportDialogLayouts, NameTheRegistryTemplatesAndLogEntries) {
    const LayoutCase& c = GetParam();
    TempFolder folder;
    MessageRecorder messages;
    Journal journal;
    ReportDialogModel model(c.layout, folder.Path(), messages, journal);
    EXPECT_EQ(model.LayoutName(), c.layoutName);
    EXPECT_EQ(model.Caption(), c.caption);
    EXPECT_EQ(model.WindowName(), c.windowName);
    // Index 0 is the layout's own file. Any other index adds a space and the number, so 12 gives
    // "Print Shelf Tag n 12.rtm", both under Reports/Misc.
    EXPECT_EQ(model.TemplatePath(0), folder.Path() + "/Reports/Misc/" + c.layoutName + ".rtm");
    EXPECT_EQ(model.TemplatePath(12), folder.Path() + "/Reports/Misc/" + c.layoutName + " 12.rtm");

    model.Activated();
    model.DesignTicked(true);
    model.DesignTicked(false);
    model.RunReport(ReportDialogModel::Run::Preview, false, journal);
    model.Closed();
    // Entries about the layout use code "#3  " with the layout name as subject. Entries about the
    // window use "#2  " with the caption. The Preview entry is written before the preview itself
    // runs.
    const std::string layoutEntry = std::string("log #3  |") + c.layoutName + "|";
    const std::string windowEntry = std::string("log #2  |") + c.caption + "|";
    EXPECT_EQ(journal.lines,
              (std::vector<std::string>{windowEntry + "Activate|", layoutEntry + "Design|Tick",
                                        layoutEntry + "Design|Un-Tick", layoutEntry + "Preview|",
                                        std::string("preview ") + c.layoutName + ".rtm []", windowEntry + "Close|"}));
}

// Layouts 1 and 2 have the caption Reporting and layouts 3 and 4 have Listing, and each window
// name ends in the layout's number.
INSTANTIATE_TEST_SUITE_P(Layouts, ReportDialogLayouts,
                         ::testing::Values(LayoutCase{1, "Print Shelf Tag 1", "Reporting", "TdlgPrintShelf01"},
                                           LayoutCase{2, "Print Shelf Tag 2", "Reporting", "TdlgPrintShelf02"},
                                           LayoutCase{3, "Print Shelf Tag 3", "Listing", "TdlgPrintShelf03"},
                                           LayoutCase{4, "Print Shelf Tag 4", "Listing", "TdlgPrintShelf04"}),
                         [](const ::testing::TestParamInfo<LayoutCase>& row) {
                             // Names each row after its layout number, for example Layout3.
                             return "Layout" + std::to_string(row.param.layout);
                         });

// The constructor refuses any layout outside 1 to 4, zero and negative numbers included.
TEST(ReportDialogModel, LayoutsOutsideOneToFourAreRefused) {
    TempFolder folder;
    MessageRecorder messages;
    Journal journal;
    for (int layout : {0, 5, -1})
        EXPECT_THROW(ReportDialogModel(layout, folder.Path(), messages, journal), std::out_of_range) << layout;
}

// Which template the dialog opens with and runs, and which one a run without the dialog takes.
struct TemplateCase {
    const char* name;
    const char* reportIni; // the layout 2 section's lines; nullptr: no Report.ini
    const char* asked;     // ChooseTemplate's index as typed, "" for the start entry
    int opened;            // the entry the dialog selects as it opens (-1 none)
    const char* runs;      // the file a run of the opened dialog takes
    int chosen;            // the entry ChooseTemplate gives, -1 when it refuses
    const char* refusal;   // its message
};
class ReportDialogTemplates : public ::testing::TestWithParam<TemplateCase> {};

// One model opens the templates as the dialog does and reports its selection and the file a run
// takes. A second, fresh model answers ChooseTemplate as a command run without the dialog would.
TEST_P(ReportDialogTemplates, AreTheStartEntryOrTheOneAskedFor) {
    const TemplateCase& c = GetParam();
    TempFolder folder;
    // The registry section is written only when the case gives one, with CRLF line ends.
    if (c.reportIni)
        folder.Write("Report.ini", std::string("[Print Shelf Tag 2]\r\n") + c.reportIni);
    MessageRecorder messages;
    Journal journal;
    ReportDialogModel dialog(2, folder.Path(), messages, journal);
    dialog.OpenTemplates();
    EXPECT_EQ(dialog.Templates().Selected(), c.opened);
    const std::string runs = dialog.RunTemplatePath();
    EXPECT_EQ(runs.substr(runs.rfind('/') + 1), c.runs);

    ReportDialogModel command(2, folder.Path(), messages, journal);
    if (c.chosen >= 0) {
        EXPECT_EQ(command.ChooseTemplate(c.asked), c.chosen);
    } else {
        try {
            command.ChooseTemplate(c.asked);
            ADD_FAILURE() << "no refusal";
        } catch (const UserError& e) {
            EXPECT_EQ(std::string(e.what()), c.refusal);
        }
    }
    EXPECT_TRUE(journal.lines.empty()) << "choosing a template writes no entry";
}

// With REPORT_COUNT=2 and DEFAULT_REPORT=2 the dialog opens on entry 2 and runs "Print Shelf Tag 2
// 2.rtm". ChooseTemplate gives 2 for "", 1 for "1", and 0, the default template, for "0". A start
// entry beyond REPORT_COUNT leaves the dialog with nothing selected, running the default file. The
// command refuses such an entry, and refuses any index asked for beyond the registry.
INSTANTIATE_TEST_SUITE_P(
    Templates, ReportDialogTemplates,
    ::testing::ValuesIn(std::vector<TemplateCase>{
        {"NoRegistryTakesTheDefaultTemplate", nullptr, "", 0, "Print Shelf Tag 2.rtm", 0, ""},
        {"StartEntryIsDefaultReport", "REPORT_COUNT=2\r\n1=Promo\r\n2=Wide\r\nDEFAULT_REPORT=2\r\n", "", 2,
         "Print Shelf Tag 2 2.rtm", 2, ""},
        {"AnEntryAskedForOverridesTheStartEntry", "REPORT_COUNT=2\r\n1=Promo\r\n2=Wide\r\nDEFAULT_REPORT=2\r\n", "1", 2,
         "Print Shelf Tag 2 2.rtm", 1, ""},
        {"TheDefaultTemplateAskedForByZero", "REPORT_COUNT=2\r\n1=Promo\r\n2=Wide\r\nDEFAULT_REPORT=2\r\n", "0", 2,
         "Print Shelf Tag 2 2.rtm", 0, ""},
        // The dialog shows nothing selected and runs the default template; the command refuses.
        {"StartEntryGone", "REPORT_COUNT=1\r\n1=Big\r\nDEFAULT_REPORT=2\r\n", "", -1, "Print Shelf Tag 2.rtm", -1,
         "There is no template 2 of Print Shelf Tag 2"},
        {"EntryAskedForBeyondTheRegistry", "REPORT_COUNT=1\r\n1=Big\r\n", "3", 0, "Print Shelf Tag 2.rtm", -1,
         "There is no template 3 of Print Shelf Tag 2"},
    }),
    [](const auto& row) { return std::string(row.param.name); });

// REPORT_COUNT is not a number, so both the dialog and the command throw InvalidInteger. The entry
// list still holds the fifth constructor argument, which had been listed before the failing read.
TEST(ReportDialogModel, AnUnreadableRegistryThrowsWithTheEntriesReadBeforeListed) {
    TempFolder folder;
    folder.Write("Report.ini", "[Print Shelf Tag 3]\r\nREPORT_COUNT=many\r\n");
    MessageRecorder messages;
    Journal journal;
    ReportDialogModel dialog(3, folder.Path(), messages, journal, "Format Lalai");
    EXPECT_THROW(dialog.OpenTemplates(), InvalidInteger);
    EXPECT_EQ(dialog.Templates().Entries(), (std::vector<std::string>{"Format Lalai"}));
    EXPECT_THROW(dialog.ChooseTemplate(""), InvalidInteger);
}

// The stored printer name holds the single byte 0xE9. PrinterSetting keeps that byte, while
// PrinterName turns it into U+00E9, and that form is what the engine receives.
TEST(ReportDialogModel, RunsOnThePrinterOfTheShelfModeWithTheDesignerWhenTicked) {
    TempFolder folder;
    folder.Write("Barcode.Ini", "[GENERAL]\r\nMODEL=SHELF\r\n[SHELF]\r\nPRINTER_DRIVER=Caf\xE9 Room\r\n");
    MessageRecorder messages;
    Journal journal;
    ReportDialogModel model(4, folder.Path(), messages, journal);
    model.ReadPrinter(IniFile(folder.File("Barcode.Ini")));
    EXPECT_EQ(model.PrinterSetting(), "Caf\xE9 Room") << "as stored, for the print queue";
    EXPECT_EQ(model.PrinterName(), "Caf\u00E9 Room");

    // When the designer is ticked, both Print and Preview run the designer, but the log entry
    // still names the run that was asked for.
    model.RunReport(ReportDialogModel::Run::Print, false, journal);
    model.RunReport(ReportDialogModel::Run::Print, true, journal);
    model.RunReport(ReportDialogModel::Run::Preview, true, journal);
    EXPECT_EQ(journal.lines,
              (std::vector<std::string>{
                  "log #3  |Print Shelf Tag 4|Print|", "print Print Shelf Tag 4.rtm [Caf\u00E9 Room]",
                  "log #3  |Print Shelf Tag 4|Print|", "design Print Shelf Tag 4.rtm [Caf\u00E9 Room]",
                  "log #3  |Print Shelf Tag 4|Preview|", "design Print Shelf Tag 4.rtm [Caf\u00E9 Room]"}));
}

// The log entry is written before each run, so when it cannot be written the run never reaches the
// engine and the log's message comes through unchanged.
TEST(ReportDialogModel, AnEntryThatCannotBeWrittenStopsItsRunAndTheWindowsEntriesAreWrittenOnce) {
    TempFolder folder;
    MessageRecorder messages;
    Journal journal;
    ReportDialogModel model(1, folder.Path(), messages, journal);
    journal.logFails = true;
    EXPECT_THROW(model.Activated(), UserError);
    for (auto run : {ReportDialogModel::Run::Preview, ReportDialogModel::Run::Print}) {
        try {
            model.RunReport(run, false, journal);
            ADD_FAILURE() << "the run went on";
        } catch (const UserError& e) {
            EXPECT_EQ(std::string(e.what()), "Unable to write to the log");
        }
    }
    EXPECT_TRUE(journal.lines.empty()) << "nothing previewed or printed";

    journal.logFails = false;
    model.Activated(); // the window's entry was due once, when it was first shown
    model.Closed();
    // A second Closed writes no second Close entry: only one is expected below.
    model.Closed();
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"log #2  |Reporting|Close|"}));
}

} // namespace
} // namespace zelkon
