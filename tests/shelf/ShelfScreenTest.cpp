// The shelf tag screen and its report dialogs on the offscreen platform: the list fed a page at a
// time, Print handing the ticked items to the dialog of the chosen layout, the template registry,
// the designer switch, and the activity log entries written before what they record.
#include "log/dm_MMGroupAccess.h"
#include "report/DataSource.h"
#include "shelf/FakeShelf.h"
#include "shelf/dlg_Report.h"
#include "shelf/frm_PrintShelf.h"
#include "support/ModalAnswer.h"
#include "support/ModelChecks.h"
#include "support/TempFolder.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <sstream>

namespace zelkon {
namespace {

using testing::AnswerNextMessageBox;
using testing::OnNextModal;
using testing::TempFolder;

// A program folder with the activity log on, a default template per layout, and the shelf mode's
// printer.
class ShelfFolder : public ::testing::Test {
  protected:
    // Register.ini turns the activity log on. Barcode.Ini puts the program in shelf mode with the
    // printer "Shelf Room". Each layout 1 to 4 gets a default template whose text "template n"
    // identifies it, so a copied file can be traced to its source. The settings are loaded only
    // after these files exist, and the three report actions record their call instead of running a
    // report.
    void SetUp() override {
        folder.Write("Register.ini", "[REPORT]\r\nQTXPOSW_LOG=1\r\n");
        folder.Write("Barcode.Ini", "[GENERAL]\r\nMODEL=SHELF\r\n[SHELF]\r\nPRINTER_DRIVER=Shelf Room\r\n");
        for (int n = 1; n <= 4; ++n)
            folder.Write("Reports/Misc/Print Shelf Tag " + std::to_string(n) + ".rtm", "template " + std::to_string(n));
        settings = LoadAppSettings(folder.Path());
        actions.preview = [this](QWidget*, const std::string& path, report::DataSource& source,
                                 const std::string& printer) { Record("preview", path, source, printer); };
        actions.print = [this](QWidget*, const std::string& path, report::DataSource& source,
                               const std::string& printer) { Record("print", path, source, printer); };
        actions.design = [this](QWidget*, const std::string& path, report::DataSource& source,
                                const std::string& printer) { Record("design", path, source, printer); };
    }
    // Drains the source with Next and joins each row as "link=price1price2 ". The row L1 with "12"
    // and ".45" therefore gives "L1=12.45 ". It stores the verb, the path relative to the folder,
    // the printer in brackets and the keys.
    void Record(const std::string& what, const std::string& path, report::DataSource& source,
                const std::string& printer) {
        std::string keys;
        while (source.Next())
            keys += source.Value("M_PLULINKID") + "=" + source.Value("M_Price1") + source.Value("M_Price2") + " ";
        // The substring drops the folder path and its separator, so "<folder>/Reports/Misc/Print
        // Shelf Tag 2.rtm" is stored as "Reports/Misc/Print Shelf Tag 2.rtm".
        done.push_back(what + " " + path.substr(folder.Path().size() + 1) + " [" + printer + "] " + keys);
    }
    // The activity log's entries: subject, action and detail of each line.
    std::vector<std::string> LogEntries() {
        // Reads every regular file at any depth under Log, in the order the directory iteration
        // yields them, and turns each line into one entry.
        std::vector<std::string> entries;
        for (const auto& year : std::filesystem::recursive_directory_iterator(folder.Path() + "/Log"))
            if (year.is_regular_file()) {
                std::ifstream in(year.path());
                for (std::string line; std::getline(in, line);) {
                    // Everything up to the first "] " is skipped, so each entry starts at the
                    // subject.
                    const auto bracket = line.find("] ");
                    std::string rest = line.substr(bracket + 2);
                    // subject (dots of its padding dropped), action and detail
                    const auto brace = rest.find("{");
                    // "subject : {" for codes #1 and #2, "subject -> : {" for the others
                    std::string subject = rest.substr(0, rest.find(" : {"));
                    // Both subject forms end up as the bare subject: the " ->" marker is cut
                    // first, then the dots that pad the subject.
                    if (subject.ends_with(" ->"))
                        subject.resize(subject.size() - 3);
                    while (!subject.empty() && subject.back() == '.')
                        subject.pop_back();
                    // The action is the text between the first braces with trailing blanks
                    // trimmed, e.g. "Preview".
                    std::string action = rest.substr(brace + 1, rest.find("}") - brace - 1);
                    while (!action.empty() && action.back() == ' ')
                        action.pop_back();
                    // The detail is whatever follows the first "# ", with a line's trailing
                    // carriage return dropped.
                    std::string detail = rest.substr(rest.find("# ") + 2);
                    if (!detail.empty() && detail.back() == '\r')
                        detail.pop_back();
                    // An empty detail adds nothing, so the entry is just subject and action, e.g.
                    // "Reporting Activate".
                    entries.push_back(subject + " " + action + (detail.empty() ? "" : " " + detail));
                }
            }
        return entries;
    }

    TempFolder folder;
    AppSettings settings;
    ReportActions actions;
    // Filled by Record, one string per preview, print or design call, in call order.
    std::vector<std::string> done;
    // A single row whose two price columns concatenate to "12.45" in Record.
    report::TableSource records{{"M_PLULINKID", "M_Price1", "M_Price2"}, {{"L1", "12", ".45"}}};
};

TEST_F(ShelfFolder, DialogListsTheDefaultTemplatePrintsOnTheShelfPrinterAndLogsFirst) {
    // There is no Report.ini, so layout 2 offers only "Default Format", and Save stays disabled
    // until New or Rename asks for a name.
    TdlgPrintShelf02 dialog(settings, records, actions);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Reporting");
    EXPECT_EQ(dialog.rgDocumentItem->text(), "Print Shelf Tag 2");
    ASSERT_EQ(dialog.CBoxReport->count(), 1);
    EXPECT_EQ(dialog.CBoxReport->currentText(), "Default Format");
    EXPECT_FALSE(dialog.SBtnSave->isEnabled());
    // BitBtn1 previews and BitBtn3 prints, both with the Default Format file on the shelf mode's
    // printer.
    dialog.BitBtn1->click();
    dialog.BitBtn3->click();
    EXPECT_EQ(done, (std::vector<std::string>{"preview Reports/Misc/Print Shelf Tag 2.rtm [Shelf Room] L1=12.45 ",
                                              "print Reports/Misc/Print Shelf Tag 2.rtm [Shelf Room] L1=12.45 "}));
    // Ticking the designer makes Print open the designer; nothing is printed.
    dialog.cbDesign->click();
    // With the designer ticked, the same Print button calls the design action instead of the print
    // action.
    dialog.BitBtn3->click();
    EXPECT_EQ(done.back().substr(0, 6), "design");
    dialog.close();
    // Each press and the tick get their own entry. The Print press is logged as "Print" even when
    // it opens the designer. Activate and Close frame the session.
    EXPECT_EQ(LogEntries(), (std::vector<std::string>{"Reporting Activate", "Print Shelf Tag 2 Preview",
                                                      "Print Shelf Tag 2 Print", "Print Shelf Tag 2 Design Tick",
                                                      "Print Shelf Tag 2 Print", "Reporting Close"}));

    // Layout 4's dialog has its own title; it is checked without being shown.
    TdlgPrintShelf04 listing(settings, records, actions);
    EXPECT_EQ(listing.windowTitle(), "Listing");
}

TEST_F(ShelfFolder, NewCopiesTheDefaultTemplateAfterTheExistingAndDefaultSelectsAtStart) {
    // Registers two copies for layout 1. Each copy n has the file "Print Shelf Tag 1 n.rtm", and
    // DEFAULT_REPORT=2 points at the second copy, "Wide". The combo lists Default Format first,
    // then the copies in registry order.
    folder.Write("Report.ini", "[Print Shelf Tag 1]\r\nREPORT_COUNT=2\r\n1=Promo\r\n2=Wide\r\nDEFAULT_REPORT=2\r\n");
    TdlgPrintShelf01 dialog(settings, records, actions);
    dialog.show();
    EXPECT_EQ(dialog.CBoxReport->currentText(), "Wide") << "DEFAULT_REPORT 2 opens with the second copy";
    EXPECT_EQ(dialog.TemplatePath(), folder.Path() + "/Reports/Misc/Print Shelf Tag 1 2.rtm");

    // New reveals the name edit and enables Save.
    dialog.SBtnNew->click();
    EXPECT_TRUE(dialog.edtReport->isVisible());
    EXPECT_TRUE(dialog.SBtnSave->isEnabled());
    dialog.edtReport->setText("Weekend");
    // Save appends a copy as number REPORT_COUNT+1 = 3, copying the default template's bytes
    // ("template 1"). The combo then holds Default Format plus three copies, and the new copy is
    // selected.
    dialog.SBtnSave->click();
    EXPECT_EQ(dialog.CBoxReport->count(), 4);
    EXPECT_EQ(dialog.CBoxReport->currentText(), "Weekend");
    EXPECT_EQ(folder.Read("Reports/Misc/Print Shelf Tag 1 3.rtm"), "template 1");
    EXPECT_NE(folder.Read("Report.ini").find("REPORT_COUNT=3"), std::string::npos);

    // The default template is never renamed.
    dialog.CBoxReport->setCurrentIndex(0);
    QString shown;
    AnswerNextMessageBox(&shown);
    dialog.SBtnRename->click();
    EXPECT_EQ(shown, "Default Report Not Allow To Rename !");

    // Index 1 is "Promo". Answering Yes stores its registry number 1, not its combo index, as
    // DEFAULT_REPORT.
    dialog.CBoxReport->setCurrentIndex(1);
    AnswerNextMessageBox(&shown, QMessageBox::Yes);
    dialog.SBtnDefault->click();
    EXPECT_EQ(shown, "Promo Set As Default Report ?");
    EXPECT_NE(folder.Read("Report.ini").find("DEFAULT_REPORT=1"), std::string::npos);

    // A name with a line break is refused as a template's name, and nothing is written.
    const std::string registry = folder.Read("Report.ini");
    dialog.SBtnRename->click();
    // Such a name would put a section header line into Report.ini.
    dialog.edtReport->setText("Promo\n[Print Shelf Tag 1]");
    AnswerNextMessageBox(&shown);
    dialog.SBtnSave->click();
    EXPECT_EQ(shown, "A template name cannot hold a line break.");
    EXPECT_EQ(folder.Read("Report.ini"), registry);
}

// The log settings are the program's, read once at its start: switching the log off in
// Register.ini afterwards changes nothing until the next start.
TEST_F(ShelfFolder, LogSettingsAreThoseReadAtTheProgramsStart) {
    // Built while the log is still on. Its reading of the log settings is what the later dialog
    // uses, even though the file then says the log is off.
    const TdmMMGroupAccess groupAccess(folder.Path());
    folder.Write("Register.ini", "[REPORT]\r\nQTXPOSW_LOG=0\r\n");
    TdlgPrintShelf01 dialog(settings, records, actions);
    dialog.show();
    // Neither the log switch nor a LOG key written after the start moves the entries away from the
    // Log folder.
    folder.Write("Register.ini", "[REPORT]\r\nQTXPOSW_LOG=0\r\nLOG=Elsewhere\r\n");
    dialog.BitBtn1->click();
    dialog.close();
    EXPECT_EQ(LogEntries(),
              (std::vector<std::string>{"Reporting Activate", "Print Shelf Tag 1 Preview", "Reporting Close"}));
}

// A preview whose log entry cannot be written is not shown: the error is.
TEST_F(ShelfFolder, APreviewWhoseEntryCannotBeWrittenIsNotShown) {
    TdlgPrintShelf03 dialog(settings, records, actions);
    // A plain file named Log stands where the log folder must be created, so writing the entry
    // fails.
    folder.Write("Log", "a file where the log folder should be");
    QString shown;
    // Captures the error box's text and answers it, so the click returns.
    AnswerNextMessageBox(&shown);
    dialog.BitBtn1->click();
    EXPECT_FALSE(shown.isEmpty());
    // The preview action was never called.
    EXPECT_TRUE(done.empty());
}

TEST_F(ShelfFolder, ScreenListsPageByPageAndPrintsTheTickedOnTheChosenLayout) {
    FakeShelf data;
    // 1203 items, each with a code, a name and the link id L1 to L1203; the other columns are
    // empty.
    for (int i = 1; i <= 1203; ++i)
        data.items.push_back({"P" + std::to_string(i), "Item", "", "", "", "", "L" + std::to_string(i)});
    // Only L1 and L2 have prices. The screen hands 7 on as "7.00", as the last expectation shows.
    data.prices = {{"L1", 12.45}, {"L2", 7}};
    // The store code "HQ" is shown by its name in Label18.
    settings.DefaultStore = "HQ";
    testing::WatchedModels models;
    TfrmPrintShelf screen(settings, data, actions);
    models.Watch(screen.rows);
    screen.show();
    EXPECT_EQ(screen.windowTitle(), "Print Shelf Tag");
    EXPECT_EQ(screen.Label18->text(), "Head Office");
    EXPECT_EQ(screen.wwDBLookupCombo1->currentText(), "RETAIL");
    EXPECT_EQ(screen.ComboBox1->currentText(), "2");
    EXPECT_FALSE(screen.LookupComboDg2->isEnabled());
    // Ticking CheckBox1 enables LookupComboDg2 but not wwDBLookupCombo3.
    screen.CheckBox1->click();
    EXPECT_TRUE(screen.LookupComboDg2->isEnabled());
    EXPECT_FALSE(screen.wwDBLookupCombo3->isEnabled());

    // Starts the load. Rows arrive as the event loop runs, and FinishLoading waits for the rest,
    // so the count can be checked.
    screen.BitBtn1->click();
    // The first page comes with the event loop; the buttons work meanwhile.
    QApplication::processEvents();
    EXPECT_GT(screen.rows->rowCount(), 0);
    screen.FinishLoading();
    EXPECT_EQ(screen.rows->rowCount(), 1203);
    EXPECT_EQ(screen.Label17->text(), "# Record : 1203");
    // The last statement selects the active items in the code range and orders them by link id.
    EXPECT_EQ(data.statements.back(), "Select * From Mas_Stock Where M_PluCode Between '100001' And '100099' "
                                      "And M_Active='T' ORDER BY M_PLULINKID ");

    // Space unticks the selected row and ticks it again.
    screen.ListView1->setFocus();
    // Row 2 starts ticked; Space toggles the selected row's check state.
    screen.ListView1->selectRow(2);
    QTest::keyClick(screen.ListView1, Qt::Key_Space);
    EXPECT_FALSE(screen.rows->index(2, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked);
    QTest::keyClick(screen.ListView1, Qt::Key_Space);
    EXPECT_TRUE(screen.rows->index(2, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked);

    // After this, only L1 and L2, the priced rows, stay ticked, and they reach the report in that
    // order.
    screen.BitBtn5->click(); // un-tick the rows without a price
    // Index 0 chooses layout 1 in place of the "2" shown at start.
    screen.ComboBox1->setCurrentIndex(0);
    std::string opened;
    // Runs when the report dialog opens modally. It presses Preview and closes the dialog, so
    // BitBtn6's click returns. A failed ASSERT here leaves only the lambda.
    OnNextModal([&opened](QWidget* modal) {
        auto* dialog = qobject_cast<TdlgReport*>(modal);
        ASSERT_NE(dialog, nullptr);
        opened = dialog->objectName().toStdString();
        dialog->BitBtn1->click();
        dialog->close();
    });
    // Print opens the dialog of the chosen layout, named by its class, over the ticked items.
    screen.BitBtn6->click();
    EXPECT_EQ(opened, "TdlgPrintShelf01");
    EXPECT_EQ(done,
              (std::vector<std::string>{"preview Reports/Misc/Print Shelf Tag 1.rtm [Shelf Room] L1=12.45 L2=7.00 "}))
        << "the dialog of layout 1 opened over the ticked items (its Preview pressed by the test)";
}

} // namespace
} // namespace zelkon
