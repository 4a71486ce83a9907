// The document label dialog on the offscreen platform: what only the screen does (captions and
// names, the panels and grids over the model, the grids' edits, the tick buttons, a run that keeps
// the window alive and stops on "&Cancel").
#include "batch/FakeDocument.h"
#include "batch/dlg_CallReceive.h"
#include "support/ModalAnswer.h"
#include "support/ModelChecks.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace zelkon {
namespace {

using testing::AnswerNextMessageBox;
using testing::MessageBoxes;
using testing::OnceWhen;

// Two receiving documents of HQ: R1 marked, with lines of quantities 3 (labels 3), 2.5 (0) and
// 3.5 (2); R2 not marked, one line of quantity 1. Serial numbers on R1's first line.
class DocumentDialog : public ::testing::Test {
  protected:
    void SetUp() override {
        DocumentRow r1;
        r1.id = "R1";
        r1.refNo = "GRN-1";
        r1.status = "P";
        r1.storeFrom = "HQ";
        r1.supplier = "SUP01";
        r1.description = "Pembekal Satu";
        r1.date = DateTime{2026, 12, 3};
        r1.printLabel = "T";
        DocumentRow r2 = r1;
        r2.id = "R2";
        r2.refNo = "GRN-2";
        r2.status = "H";
        r2.printLabel = "F";
        data.documents = {r1, r2};
        data.lines = {Line("R1", 1, "L1", 3, 3), Line("R1", 2, "L2", 2.5, 0), Line("R1", 3, "L3", 3.5, 2),
                      Line("R2", 1, "L4", 1, 1)};
        data.serials[{"R1", 1}] = {"SN-1", "SN-2"};
    }
    static DocumentLine Line(const char* id, int seqNo, const char* link, double qty, double labels) {
        DocumentLine l;
        l.documentId = id;
        l.seqNo = seqNo;
        l.linkId = link;
        l.pluCode = std::string("P") + link;
        l.description = std::string("Item ") + link;
        l.quantity = qty;
        l.labelQty = labels;
        return l;
    }
    std::unique_ptr<TdlgCallReceive> Open() {
        auto d = std::make_unique<TdlgCallReceive>(data, target, DateTime{2026, 12, 13});
        for (QTableView* grid : {d->wwDBGrid1, d->wwDBGrid5, d->wwDBGrid2, d->wwDBGrid3, d->wwDBGrid4, d->wwDBGrid6})
            models.Watch(grid->model());
        d->show();
        return d;
    }
    static std::vector<std::string> Column(QTableView* grid, int column, int role = Qt::DisplayRole) {
        std::vector<std::string> texts;
        for (int r = 0; r < grid->model()->rowCount(); ++r)
            texts.push_back(grid->model()->index(r, column).data(role).toString().toStdString());
        return texts;
    }
    static std::vector<std::string> Headers(QTableView* grid) {
        std::vector<std::string> titles;
        for (int c = 0; c < grid->model()->columnCount(); ++c)
            titles.push_back(grid->model()->headerData(c, Qt::Horizontal).toString().toStdString());
        return titles;
    }

    testing::WatchedModels models;
    EventLog log;
    FakeDocumentData data{log};
    FakeDocumentTarget target{log};
};

TEST_F(DocumentDialog, CreationAndShowingSetTheDatesSearchAndNameTheStore) {
    auto d = Open();
    EXPECT_EQ(d->windowTitle(), "Retrieve Document For Label Printing [Head Office]");
    EXPECT_EQ(d->wwDBDateTimePicker1->date(), QDate(2026, 12, 1));
    EXPECT_EQ(d->wwDBDateTimePicker2->date(), QDate(2026, 12, 13));
    EXPECT_EQ(d->wwDBDateTimePicker1->displayFormat(), "dd/MM/yyyy");
    ASSERT_EQ(data.searches.size(), 1u) << "searched once, when shown";
    EXPECT_EQ(data.searches[0].store, "HQ");
    EXPECT_EQ(data.searches[0].kind, DocumentKind::Receiving);
    EXPECT_EQ(data.searches[0].from.day, 1);
    EXPECT_TRUE(target.dialogDriven);

    const std::vector<std::pair<QPushButton*, const char*>> buttons{{d->BitBtn7, "&Search >>"},
                                                                    {d->BitBtn3, "&1. Tick all documents"},
                                                                    {d->BitBtn4, "&2. Un-tick all documents"},
                                                                    {d->BitBtn5, "&3. Tick all details"},
                                                                    {d->BitBtn6, "&4. Un-tick all details"},
                                                                    {d->BitBtn8, "&5. Tick all doc. && details"},
                                                                    {d->BitBtn9, "&6. Un-tick all doc. && details"},
                                                                    {d->BitBtn1, "&Print"},
                                                                    {d->BitBtn2, "&Cancel"}};
    for (const auto& [button, caption] : buttons)
        EXPECT_EQ(button->text(), caption) << button->objectName().toStdString();
    EXPECT_EQ(d->ComboBox1->itemText(0), "Stock Receiving");
    EXPECT_EQ(d->ComboBox1->itemText(1), "Stock Transfer");

    EXPECT_TRUE(d->Panel1->isVisible());
    EXPECT_FALSE(d->Panel2->isVisible());
    EXPECT_EQ(Headers(d->wwDBGrid1),
              (std::vector<std::string>{"Doc.Date", "Ref.No.", "Status", "Store", "Description", "Print Label"}));
    EXPECT_EQ(Headers(d->wwDBGrid5),
              (std::vector<std::string>{"Plu Code", "Description", "Attribute", "Size", "   Quantity", "  Label Qty"}));
    EXPECT_EQ(Column(d->wwDBGrid1, 0), (std::vector<std::string>{"03/12/2026", "03/12/2026"}));
    EXPECT_EQ(Column(d->wwDBGrid1, 2), (std::vector<std::string>{"Post", "Hold"}));
    EXPECT_EQ(Column(d->wwDBGrid1, 5, Qt::CheckStateRole),
              (std::vector<std::string>{std::to_string(Qt::Checked), std::to_string(Qt::Unchecked)}));
    EXPECT_EQ(Column(d->wwDBGrid5, 4), (std::vector<std::string>{"3", "2.5", "3.5"}));

    d->BitBtn2->click();
    EXPECT_FALSE(d->isVisible());
    EXPECT_FALSE(target.dialogDriven);
}

// The serial number grids are collapsed unless the print screen scans serial numbers.
TEST_F(DocumentDialog, SerialGridsOnlyInSerialMode) {
    for (const bool serial : {false, true}) {
        target.serial = serial;
        auto d = Open();
        EXPECT_EQ(d->wwDBGrid2->isVisible(), serial);
        if (serial) {
            EXPECT_EQ(Column(d->wwDBGrid2, 1), (std::vector<std::string>{"SN-1", "SN-2"}));
            EXPECT_EQ(Column(d->wwDBGrid2, 0), (std::vector<std::string>{"1", "1"}));
        }
    }
}

TEST_F(DocumentDialog, ChangingTheKindSearchesAndShowsTheTransferPanel) {
    auto d = Open();
    d->ComboBox1->setCurrentIndex(1);
    ASSERT_EQ(data.searches.size(), 2u);
    EXPECT_EQ(data.searches[1].kind, DocumentKind::Transfer);
    EXPECT_FALSE(d->Panel1->isVisible());
    EXPECT_TRUE(d->Panel2->isVisible());
    EXPECT_EQ(Headers(d->wwDBGrid3)[3], "Trf.From");
    EXPECT_EQ(d->wwDBGrid3->model()->rowCount(), 2);
    EXPECT_EQ(d->wwDBGrid1->model()->rowCount(), 0);

    // The dates as picked go into the search.
    d->wwDBDateTimePicker1->setDate(QDate(2026, 11, 30));
    d->BitBtn7->click();
    EXPECT_EQ(data.searches.back().from.month, 11);
    EXPECT_EQ(data.searches.back().from.day, 30);
}

// Choosing a document shows its lines; the grids' edits are saved at once, a value that cannot be
// read or saved is reported and the grid shows what is stored.
TEST_F(DocumentDialog, GridEditsAreSavedAtOnce) {
    auto d = Open();
    d->wwDBGrid1->setCurrentIndex(d->wwDBGrid1->model()->index(1, 0));
    EXPECT_EQ(Column(d->wwDBGrid5, 0), std::vector<std::string>{"PL4"});
    d->wwDBGrid1->setCurrentIndex(d->wwDBGrid1->model()->index(0, 0));
    ASSERT_EQ(d->wwDBGrid5->model()->rowCount(), 3);

    QAbstractItemModel* documents = d->wwDBGrid1->model();
    EXPECT_TRUE(documents->setData(documents->index(1, 5), Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(data.Document("R2").printLabel, "T");

    QAbstractItemModel* lines = d->wwDBGrid5->model();
    EXPECT_TRUE(lines->setData(lines->index(1, 5), "4.5", Qt::EditRole));
    EXPECT_EQ(data.Line("R1", 2).labelQty, 4.5);
    EXPECT_EQ(lines->index(1, 5).data().toString(), "4.5");

    QString shown;
    AnswerNextMessageBox(&shown);
    EXPECT_FALSE(lines->setData(lines->index(1, 5), "4 labels", Qt::EditRole));
    EXPECT_EQ(shown, "'4 labels' is not a valid label quantity");
    EXPECT_EQ(data.Line("R1", 2).labelQty, 4.5);
    // Beyond what one job prints the quantity is refused, not printed as fewer and paced as asked.
    for (const char* typed : {"10000", "1e300", "-9999.5"}) {
        AnswerNextMessageBox(&shown);
        EXPECT_FALSE(lines->setData(lines->index(1, 5), typed, Qt::EditRole)) << typed;
        EXPECT_EQ(shown,
                  QString("'%1' is not a valid label quantity: a number from -9999 to 9999 is needed").arg(typed));
        EXPECT_EQ(data.Line("R1", 2).labelQty, 4.5);
    }
    EXPECT_TRUE(lines->setData(lines->index(1, 5), "9999", Qt::EditRole));
    EXPECT_EQ(data.Line("R1", 2).labelQty, 9999);
    EXPECT_TRUE(lines->setData(lines->index(1, 5), "4.5", Qt::EditRole));

    data.failSave = data.saves + 1;
    AnswerNextMessageBox(&shown);
    EXPECT_FALSE(lines->setData(lines->index(1, 5), "7", Qt::EditRole));
    EXPECT_EQ(shown, "STK_SLEDGER: cannot save");
    EXPECT_EQ(lines->index(1, 5).data().toString(), "4.5");
    EXPECT_FALSE(lines->flags(lines->index(1, 4)) & Qt::ItemIsEditable) << "the quantity is not edited here";
}

TEST_F(DocumentDialog, TickButtonsWriteMarksAndQuantities) {
    auto d = Open();
    d->BitBtn8->click(); // every document and its lines
    EXPECT_EQ(data.Document("R2").printLabel, "T");
    EXPECT_EQ(Column(d->wwDBGrid5, 5), (std::vector<std::string>{"3", "2", "4"}));
    EXPECT_EQ(data.Line("R2", 1).labelQty, 1);
    d->BitBtn6->click(); // the current document's lines only
    EXPECT_EQ(Column(d->wwDBGrid5, 5), (std::vector<std::string>{"0", "0", "0"}));
    EXPECT_EQ(data.Line("R2", 1).labelQty, 1);
    d->BitBtn4->click();
    EXPECT_EQ(Column(d->wwDBGrid1, 5, Qt::CheckStateRole),
              (std::vector<std::string>{std::to_string(Qt::Unchecked), std::to_string(Qt::Unchecked)}));
}

// A whole run: the marked document's lines printed and paced, "Print Completed.", the tick buttons
// off during the run and on again after it, the grids showing what was written back as it is and
// the progress counting the lines.
TEST_F(DocumentDialog, PrintRunsTheMarkedDocumentsAndShowsWhatWasWrittenBack) {
    target.delay = 10;
    target.zero = true;
    target.untick = true;
    auto d = Open();
    std::vector<bool> tickButtonsDuringRun;
    QString progressDuringRun;
    std::vector<std::string> quantitiesDuringRun;
    target.failAt = 2; // looks on at the second line's print
    target.failure = [&] {
        for (QPushButton* b : {d->BitBtn3, d->BitBtn4, d->BitBtn5, d->BitBtn6, d->BitBtn8, d->BitBtn9})
            tickButtonsDuringRun.push_back(b->isEnabled());
        progressDuringRun = d->Label15->text();
        quantitiesDuringRun = Column(d->wwDBGrid5, 5);
    };
    QString shown;
    AnswerNextMessageBox(&shown);
    d->BitBtn1->click();
    EXPECT_EQ(shown, "Print Completed.");
    EXPECT_EQ(tickButtonsDuringRun, std::vector<bool>(6, false));
    EXPECT_EQ(progressDuringRun, "# Print : 1/2") << "while the second line prints";
    EXPECT_EQ(quantitiesDuringRun, (std::vector<std::string>{"0", "0", "2"})) << "the first line written back";
    EXPECT_EQ(d->Label15->text(), "# Print : 2/2");
    EXPECT_EQ(d->Waits(), (std::vector<int>{30, 20, 10}));
    EXPECT_EQ(Column(d->wwDBGrid5, 5), (std::vector<std::string>{"0", "0", "0"}));
    EXPECT_EQ(d->wwDBGrid1->model()->index(0, 5).data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    EXPECT_TRUE(d->BitBtn3->isEnabled());
}

// Lines whose item cannot be found are named in one message at the end of the run; the rest is
// printed, and they and their document stay as they were.
TEST_F(DocumentDialog, SkippedLinesAreNamedInOneMessage) {
    target.zero = true;
    target.untick = true;
    data.Line("R1", 1).linkId = "";
    data.Line("R1", 3).itemFound = false;
    data.Line("R1", 2).labelQty = 1;
    auto d = Open();
    const MessageBoxes boxes;
    d->BitBtn1->click();
    EXPECT_EQ(boxes.Texts(), QStringList{"These marked lines were not printed and were left as they were:\n"
                                         "Document GRN-1, line 1: the line names no item\n"
                                         "Document GRN-1, line 3: item L3 (PLU PL3) is not found or is hidden"});
    EXPECT_EQ(target.prints, 1);
    EXPECT_EQ(Column(d->wwDBGrid5, 5), (std::vector<std::string>{"3", "0", "2"}));
    EXPECT_EQ(data.Document("R1").printLabel, "T");
    EXPECT_TRUE(d->BitBtn3->isEnabled());
}

// "&Cancel" during a wait ends the run after the line being printed, which is written back; the
// next line is not printed and "Print Completed." is not shown. The dialog stays open.
TEST_F(DocumentDialog, CancelDuringTheWaitStopsAfterTheLineBeingPrinted) {
    target.delay = 1000;
    target.zero = true;
    auto d = Open();
    OnceWhen(
        d.get(), [&] { return target.prints == 1; }, [&] { QTest::mouseClick(d->BitBtn2, Qt::LeftButton); });
    const MessageBoxes boxes;
    d->BitBtn1->click();
    EXPECT_EQ(boxes.Last(), "");
    EXPECT_EQ(data.Line("R1", 1).labelQty, 0);
    EXPECT_EQ(data.Line("R1", 3).labelQty, 2) << "not printed";
    EXPECT_EQ(target.prints, 1);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(data.Document("R1").printLabel, "T");
}

} // namespace
} // namespace zelkon
