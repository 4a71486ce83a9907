// The batch label dialog on the offscreen platform: what only the screen does (captions, the list
// over the model, enabling by mode, a run that keeps the window alive and stops on "&Cancel").
#include "batch/FakeBatch.h"
#include "batch/dlg_BatchLabel.h"
#include "support/ModalAnswer.h"
#include "support/ModelChecks.h"
#include "support/RowName.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <ostream>

namespace zelkon {
namespace {

using testing::AnswerNextMessageBox;
using testing::MessageBoxes;
using testing::OnceWhen;
using testing::RowName;

// Drives the batch label dialog over fake data and a fake print target, and checks what only the
// screen does: captions and column headers, the table model over the batch model's rows, which
// range controls each mode enables, and a print run that shows progress, can be cancelled or
// closed during a wait, and reports errors. The fixture seeds the price settings and the upper
// bounds, adds items on demand, and opens a shown dialog whose services record each dialog-driven
// switch in dialogDriven. Tests click buttons, set check states through the table model, and read
// the results back from the model and the labels.
class BatchDialog : public ::testing::Test {
  protected:
    void SetUp() override {
        target.pricing.priceType = 0;
        target.pricing.printLevel = "L1";
        data.maxPlu = "100040";
        data.lastCodes = {{BatchCodeTable::Brand, "BR9"}, {BatchCodeTable::Supplier, "S9"}};
    }
    // Items "1".."n" at the given prices (1 when none is given).
    void Items(int n, std::vector<const char*> prices = {}) {
        for (int i = 1; i <= n; ++i) {
            const std::string key = std::to_string(i);
            // Link id "L" + i keys both the found row and its level row, so the price lookup for
            // item i finds exactly this row.
            data.found.push_back({"L" + key, key, "Item " + key, "", ""});
            PriceRow r;
            r.level = "L1";
            r.price = *ParseCurrency(
                static_cast<std::size_t>(i) <= prices.size() ? prices[static_cast<std::size_t>(i) - 1] : "1");
            data.levelRows["L" + key] = r;
        }
    }
    std::unique_ptr<TdlgBatchLabel> Open() {
        BatchDialogServices services;
        // Each call records its flag, so a test can see dialog-driven mode switched on at opening
        // and off at closing.
        services.setDialogDriven = [this](bool on) { dialogDriven.push_back(on); };
        // Every code table offers the same two rows, which the lookup combo's count of 2 checks.
        services.codes = [](BatchCodeTable) {
            return std::vector<BatchCodeRow>{{"A1", "First", ""}, {"B2", "Second", ""}};
        };
        auto d = std::make_unique<TdlgBatchLabel>(data, target, std::move(services));
        models.Watch(d->rows);
        // Shown because isVisible is false for the widgets of a window that was never shown, which
        // would defeat the mode checks.
        d->show();
        return d;
    }
    // The display text of one column for every row, read through the table model as the view reads
    // it.
    static std::vector<std::string> Column(const TdlgBatchLabel& d, int column) {
        std::vector<std::string> texts;
        for (int r = 0; r < d.rows->rowCount(); ++r)
            texts.push_back(d.rows->index(r, column).data().toString().toStdString());
        return texts;
    }
    // The tick state of each row, read from column 0's check state.
    static std::vector<bool> Ticks(const TdlgBatchLabel& d) {
        std::vector<bool> ticks;
        for (int r = 0; r < d.rows->rowCount(); ++r)
            ticks.push_back(d.rows->index(r, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked);
        return ticks;
    }

    testing::WatchedModels models;
    FakeBatchData data;
    FakeTarget target;
    std::vector<bool> dialogDriven;
};

TEST_F(BatchDialog, ControlsCarryTheirCaptions) {
    auto d = Open();
    EXPECT_EQ(d->windowTitle(), "Filter Criteria For Batch Label Printing");
    // Buttons are looked up by object name, so a renamed button fails here with its name in the
    // message.
    const std::pair<const char*, const char*> buttons[] = {
        {"BitBtn1", "&Search >>"},          {"BitBtn3", "&Tick All"}, {"BitBtn4", "&Un-Tick All"},
        {"BitBtn5", "Un-Tick &Zero Price"}, {"BitBtn6", "&Print"},    {"BitBtn2", "&Cancel"}};
    for (const auto& [name, caption] : buttons) {
        auto* b = d->findChild<QPushButton*>(name);
        ASSERT_NE(b, nullptr) << name;
        EXPECT_EQ(b->text(), caption) << name;
    }
    EXPECT_EQ(d->cbPluOnly->text(), "Plu Code");
    EXPECT_EQ(d->Tick1->text(), "&Tick");
    EXPECT_EQ(d->UnTick1->text(), "&Un-Tick");
    ASSERT_EQ(d->ComboBox1->count(), 3);
    EXPECT_EQ(d->ComboBox1->itemText(0), "Group By Linkage");
    EXPECT_EQ(d->ComboBox1->itemText(1), "Group By Supplier");
    EXPECT_EQ(d->ComboBox1->itemText(2), "Group By Shelf");
    EXPECT_EQ(qobject_cast<QGroupBox*>(d->ComboBox1->parentWidget())->title(), "Filter By");
    EXPECT_EQ(qobject_cast<QGroupBox*>(d->SpinEdit1->parentWidget())->title(), "Print Qty");
    EXPECT_EQ(d->SpinEdit1->minimum(), 1);
    EXPECT_EQ(d->SpinEdit1->maximum(), 9999) << "at most what one job asks for";
    EXPECT_EQ(d->Label14->text(), "# Record : 0");
    EXPECT_EQ(d->Label15->text(), "# Print : 0/0");
    const char* titles[] = {"Plu Code", "Description", "Unit Price", "Remark"};
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(d->rows->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString(), titles[c]);
    // The designed widths, wider where a title needs it.
    QHeaderView* header = d->ListView1->horizontalHeader();
    // Each width must be at least the designed one and at least what its title needs, so a longer
    // title widens its column rather than being clipped.
    for (const auto& [column, width] : {std::pair{0, 125}, std::pair{2, 65}, std::pair{3, 100}}) {
        EXPECT_GE(header->sectionSize(column), width) << column;
        EXPECT_GE(header->sectionSize(column), header->sectionSizeHint(column)) << column;
    }
    EXPECT_EQ(header->sectionResizeMode(1), QHeaderView::Stretch);
    // The tick and print buttons stay off until a search lists rows.
    for (QPushButton* b : {d->BitBtn3, d->BitBtn4, d->BitBtn5, d->BitBtn6})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    // Every range spans all codes: "from" empty, "to" the last code.
    EXPECT_EQ(d->LookupComboDg1->text(), "");
    // 100040 is data.maxPlu from SetUp, and BR9 and S9 below are the last brand and supplier codes
    // seeded there.
    EXPECT_EQ(d->LookupComboDg2->text(), "100040");
    EXPECT_EQ(d->wwDBLookupCombo3->currentText(), "");
    EXPECT_EQ(d->wwDBLookupCombo4->currentText(), "BR9");
    EXPECT_EQ(d->wwDBLookupCombo12->currentText(), "S9");
    EXPECT_EQ(d->wwDBLookupCombo5->count(), 2) << "the code table's rows";
    // Opening switched dialog-driven mode on once, and closing through "&Cancel" switches it off
    // again.
    EXPECT_EQ(dialogDriven, std::vector<bool>{true});
    d->BitBtn2->click();
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(dialogDriven, (std::vector<bool>{true, false}));
}

struct ModeRow {
    const char* name;
    int mode;
    bool pluTicked;
    // What one mode should show: the PLU box's visibility and enabling, which range pairs are
    // enabled, and whether the shelf pair is shown.
    bool pluBoxShown, pluBoxEnabled, pluPair, codePairs, supplierPair, shelfShown;
};
void PrintTo(const ModeRow& r, std::ostream* os) { *os << r.name; }
class BatchDialogMode : public BatchDialog, public ::testing::WithParamInterface<ModeRow> {};

TEST_P(BatchDialogMode, ControlsFollowTheMode) {
    const ModeRow& r = GetParam();
    auto d = Open();
    // The box is ticked before the mode changes, so the supplier and shelf rows show the mode
    // clearing or hiding a tick.
    if (r.pluTicked)
        d->cbPluOnly->click();
    d->ComboBox1->setCurrentIndex(r.mode);
    EXPECT_EQ(d->cbPluOnly->isVisible(), r.pluBoxShown);
    EXPECT_EQ(d->cbPluOnly->isEnabled(), r.pluBoxEnabled);
    EXPECT_EQ(d->LookupComboDg1->isEnabled(), r.pluPair);
    EXPECT_EQ(d->LookupComboDg2->isEnabled(), r.pluPair);
    EXPECT_EQ(d->wwDBLookupCombo3->isEnabled(), r.codePairs);
    EXPECT_EQ(d->wwDBLookupCombo10->isEnabled(), r.codePairs);
    EXPECT_EQ(d->wwDBLookupCombo11->isEnabled(), r.supplierPair);
    EXPECT_EQ(d->wwDBLookupCombo12->isEnabled(), r.supplierPair);
    EXPECT_EQ(d->wwDBLookupCombo1->isVisible(), r.shelfShown);
    EXPECT_EQ(d->LabelShelf->isVisible(), r.shelfShown);
    EXPECT_EQ(d->LabelShelfTo->isVisible(), r.shelfShown);
    // What the user sees is what the search uses.
    d->BitBtn1->click();
    // The search takes the PLU-only choice from the screen, so it must equal whether the PLU pair
    // is enabled.
    EXPECT_EQ(d->Model().criteria.pluOnly, r.pluPair);
}

INSTANTIATE_TEST_SUITE_P(Screen, BatchDialogMode,
                         ::testing::Values(ModeRow{"linkage by codes", 0, false, true, true, false, true, false, false},
                                           ModeRow{"linkage by plu", 0, true, true, true, true, false, false, false},
                                           ModeRow{"supplier unticks plu", 1, true, true, false, false, false, true,
                                                   false},
                                           ModeRow{"shelf hides plu", 2, true, false, false, false, true, false, true}),
                         [](const ::testing::TestParamInfo<ModeRow>& row) { return RowName(row.param.name); });

// The list is a view over the model's rows: a hundred thousand rows without a widget each, ticks
// from the list and the buttons reach the model.
TEST_F(BatchDialog, ListShowsTheSearchAndTicksReachTheModel) {
    Items(100000);
    auto d = Open();
    // Widgets are counted before the search, so the same count after it shows that the rows added
    // none.
    const int widgets = static_cast<int>(d->findChildren<QWidget*>().size());
    d->BitBtn1->click();
    ASSERT_EQ(d->rows->rowCount(), 100000);
    EXPECT_EQ(d->Label14->text(), "# Record : 100000");
    EXPECT_EQ(static_cast<int>(d->findChildren<QWidget*>().size()), widgets) << "no widget per row";
    EXPECT_EQ(d->rows->index(99999, 0).data().toString(), "100000");
    EXPECT_EQ(d->rows->index(99999, 1).data().toString(), "Item 100000");
    EXPECT_EQ(d->rows->index(99999, 2).data().toString(), "1");
    for (QPushButton* b : {d->BitBtn3, d->BitBtn4, d->BitBtn5, d->BitBtn6})
        EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();

    // Setting the check state through the table model writes straight to the model's row.
    d->rows->setData(d->rows->index(1, 0), Qt::Checked, Qt::CheckStateRole);
    EXPECT_TRUE(d->Model().rows[1].ticked);
    d->BitBtn3->click();
    EXPECT_TRUE(d->Model().rows[99999].ticked);
    // UnTick1 acts on the selected row only, so row 5 loses its tick while row 4, ticked by "&Tick
    // All", keeps its tick.
    d->ListView1->selectRow(5);
    d->UnTick1->trigger();
    EXPECT_FALSE(d->Model().rows[5].ticked);
    EXPECT_TRUE(d->Model().rows[4].ticked);
    d->BitBtn4->click();
    EXPECT_FALSE(d->Model().rows[1].ticked);

    // Space ticks the selected rows, or unticks them when the current one is ticked.
    d->rows->setData(d->rows->index(7, 0), Qt::Checked, Qt::CheckStateRole);
    d->ListView1->setFocus();
    d->ListView1->setCurrentIndex(d->rows->index(6, 1));
    d->ListView1->selectionModel()->select(d->rows->index(7, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QTest::keyClick(d->ListView1, Qt::Key_Space);
    EXPECT_TRUE(d->Model().rows[6].ticked);
    EXPECT_TRUE(d->Model().rows[7].ticked);
    EXPECT_FALSE(d->Model().rows[5].ticked) << "only the selected rows";
    QTest::keyClick(d->ListView1, Qt::Key_Space);
    EXPECT_FALSE(d->Model().rows[6].ticked);
    EXPECT_FALSE(d->Model().rows[7].ticked);
}

TEST_F(BatchDialog, UntickZeroPriceUsesTheListedPriceText) {
    // 1250 lists as "1,250" and 0.40 as "0". After ticking all, "Un-Tick Zero Price" unticks the
    // second and third rows by their text and keeps the first.
    Items(3, {"1250", "0.40", "0"});
    auto d = Open();
    d->BitBtn1->click();
    EXPECT_EQ(Column(*d, 2), (std::vector<std::string>{"1,250", "0", "0"}));
    d->BitBtn3->click();
    d->BitBtn5->click();
    EXPECT_EQ(Ticks(*d), (std::vector<bool>{true, false, false}));
}

// A whole run: every ticked row is printed with the dialog's quantity, "Print Completed." is
// shown, and the buttons come back.
TEST_F(BatchDialog, PrintRunsEveryTickedRowAndCompletes) {
    Items(3);
    auto d = Open();
    d->BitBtn1->click();
    d->BitBtn3->click();
    // Row 1 (link L2) is unticked, so the log shows only L1 and L3, each printed with the spin
    // box's 4.
    d->rows->setData(d->rows->index(1, 0), Qt::Unchecked, Qt::CheckStateRole);
    d->SpinEdit1->setValue(4);
    QString shown;
    // The next message box is answered and its text kept, so the run's closing message can be
    // checked without a user.
    AnswerNextMessageBox(&shown);
    d->BitBtn6->click();
    EXPECT_EQ(shown, "Print Completed.");
    EXPECT_EQ(target.log, (std::vector<std::string>{"fill L1", "print 4", "fill L3", "print 4"}));
    EXPECT_EQ(d->Label15->text(), "# Print : 2/2");
    for (QPushButton* b : {d->BitBtn1, d->BitBtn3, d->BitBtn4, d->BitBtn5, d->BitBtn6})
        EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
}

// The Print Qty box keeps its last accepted value while its text is edited; "&Print" reads what it
// shows. Typed empty it is refused with its text named and no row is printed; the number typed
// next is what every row gets.
TEST_F(BatchDialog, PrintQtyIsWhatTheBoxShows) {
    Items(2);
    auto d = Open();
    // Made the active window so that the key clicks below reach the focused spin box.
    QApplication::setActiveWindow(d.get());
    d->BitBtn1->click();
    d->BitBtn3->click();
    d->SpinEdit1->setValue(4);
    d->SpinEdit1->setFocus();
    // Select-all then Backspace empties the text while the box's value is still the last accepted
    // 4.
    QTest::keyClick(d->SpinEdit1, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(d->SpinEdit1, Qt::Key_Backspace);
    ASSERT_EQ(d->SpinEdit1->text(), "");
    QString shown;
    AnswerNextMessageBox(&shown);
    d->BitBtn6->click();
    // The refusal names the empty text, nothing is sent to the target, and the progress label
    // keeps its 0/0.
    EXPECT_EQ(shown, "'' is not a valid integer value");
    EXPECT_TRUE(target.log.empty());
    EXPECT_EQ(d->Label15->text(), "# Print : 0/0");

    d->SpinEdit1->setFocus();
    QTest::keyClick(d->SpinEdit1, Qt::Key_A, Qt::ControlModifier);
    // Typing 3 replaces the selected text, so both rows print 3 and not the earlier 4.
    QTest::keyClicks(d->SpinEdit1, "3");
    AnswerNextMessageBox(&shown);
    d->BitBtn6->click();
    EXPECT_EQ(shown, "Print Completed.");
    EXPECT_EQ(target.log, (std::vector<std::string>{"fill L1", "print 3", "fill L2", "print 3"}));
}

// During a wait the window is alive: the progress shows the printed row, the next row's job has
// not been sent, and "&Cancel" ends the run after that row without "Print Completed.". The dialog
// stays open.
TEST_F(BatchDialog, CancelDuringTheWaitStopsAfterTheRowBeingPrinted) {
    Items(3);
    // A delay of 1000 with quantity 5 gives one wait of 5000 ms after the first row, the only wait
    // recorded once the cancel stops the run.
    target.delay = 1000;
    auto d = Open();
    d->BitBtn1->click();
    d->BitBtn3->click();
    d->SpinEdit1->setValue(5);
    QString progressInWait;
    std::vector<std::string> logInWait;
    bool searchEnabledInWait = true;
    // Fires once the first row has been filled and printed, which is during that row's wait; it
    // records what the user sees then and clicks "&Cancel".
    OnceWhen(
        d.get(), [&] { return target.log.size() == 2; },
        [&] {
            progressInWait = d->Label15->text();
            logInWait = target.log;
            searchEnabledInWait = d->BitBtn1->isEnabled();
            QTest::mouseClick(d->BitBtn2, Qt::LeftButton);
        });
    // Records the message boxes the run shows, read back at the end.
    const MessageBoxes boxes;
    d->BitBtn6->click();
    EXPECT_EQ(progressInWait, "# Print : 1/3");
    EXPECT_EQ(logInWait, (std::vector<std::string>{"fill L1", "print 5"}));
    EXPECT_FALSE(searchEnabledInWait);
    EXPECT_EQ(target.log, (std::vector<std::string>{"fill L1", "print 5"}));
    EXPECT_EQ(d->Waits(), std::vector<int>{5000});
    EXPECT_TRUE(d->isVisible());
    EXPECT_TRUE(d->BitBtn1->isEnabled());
    EXPECT_EQ(boxes.Last(), "") << "no Print Completed. after a stop";
}

// The close box during a run stops it as "&Cancel" does, and the dialog closes once the row is
// done.
TEST_F(BatchDialog, ClosingDuringARunStopsItThenCloses) {
    Items(2);
    // A long delay keeps the run in its first wait when the close arrives, so only L1 is printed.
    target.delay = 5000;
    auto d = Open();
    d->BitBtn1->click();
    d->BitBtn3->click();
    OnceWhen(
        d.get(), [&] { return target.log.size() == 2; }, [&] { d->close(); });
    d->BitBtn6->click();
    EXPECT_EQ(target.log, (std::vector<std::string>{"fill L1", "print 1"}));
    EXPECT_FALSE(d->isVisible());
    // Closing during a run still ends dialog-driven mode, and only once.
    EXPECT_EQ(dialogDriven, (std::vector<bool>{true, false}));
}

// An error in the middle of a run is shown with its own message and ends the run.
TEST_F(BatchDialog, AnErrorEndsTheRunWithItsMessage) {
    Items(3);
    // The failure is thrown on the second row after its fill, so the log ends at "fill L2" and the
    // progress counts that row as 2 of 3.
    target.failAt = 2;
    target.failure = [] { throw UserError("Printer name does not exists."); };
    auto d = Open();
    d->BitBtn1->click();
    d->BitBtn3->click();
    QString shown;
    AnswerNextMessageBox(&shown);
    d->BitBtn6->click();
    EXPECT_EQ(shown, "Printer name does not exists.");
    EXPECT_EQ(target.log, (std::vector<std::string>{"fill L1", "print 1", "fill L2"}));
    EXPECT_EQ(d->Label15->text(), "# Print : 2/3");
    // Search is enabled again after the failed run.
    EXPECT_TRUE(d->BitBtn1->isEnabled());
}

TEST_F(BatchDialog, SerialNumberModeNamesTheColumnsAndListsEachUnit) {
    Items(1);
    // Serial mode with an offer caption renames the columns as soon as the dialog opens, before
    // any search.
    target.serial = true;
    target.priceCaption = "Offer Price";
    data.units["L1"] = {"SN-1", "SN-2"};
    auto d = Open();
    const char* titles[] = {"Serial Number", "Plu Code / Description", "Offer Price", "Remark"};
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(d->rows->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString(), titles[c]);
    d->BitBtn1->click();
    // One row per free unit of L1, each carrying the item's link id as its remark.
    EXPECT_EQ(Column(*d, 0), (std::vector<std::string>{"SN-1", "SN-2"}));
    EXPECT_EQ(Column(*d, 3), (std::vector<std::string>{"L1", "L1"}));
}

} // namespace
} // namespace zelkon
