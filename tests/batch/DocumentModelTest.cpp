/*
 * Tests the label-printing document rules and DocumentModel against fakes that all share one
 * EventLog, so each test compares the exact order of prints, quantity write-backs, waits, mark
 * changes and messages. The pure functions are checked first: the wait per label, half-to-even
 * rounding and the grid cell texts. The fixture fills FakeDocumentData with receiving documents,
 * then FormCreate and FormShow must run before Print or a tick operation. The parameterized suites
 * cover the print settings, serial mode, failures part-way through a run, work recorded by another
 * workstation, and the tick operations with their write-backs.
 */
#include "batch/DocumentModel.h"
#include "batch/FakeDocument.h"
#include "common/Errors.h"
#include "support/CommaLocale.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace zelkon {
namespace {

// ---------------------------------------------------------------------------------------------
// Rounding and the waits.

struct WaitCase {
    // One row of the wait table: the label quantity, the held quantity, the column count as text
    // (parsed, so it can fail), the delay per label, and the expected wait in milliseconds.
    const char* name;
    double labelQty;
    int held;
    const char* columns;
    int delay;
    long long wait;
};
// Lets gtest name each parameter by its case name in failure output instead of dumping the
// struct's bytes.
void PrintTo(const WaitCase& c, std::ostream* os) { *os << c.name; }

class DocumentWait : public ::testing::TestWithParam<WaitCase> {};

// The wait is delay times the rounded label count. For example, with quantity 5, held 3 and 2
// columns, held is above the columns, so 5 / 2 = 2.5, which rounds to 2 and gives 200 ms. With
// held 2 the quantity is used whole, giving 500 ms.
TEST_P(DocumentWait, IsTheDelayTimesTheRoundedLabelCount) {
    const WaitCase& c = GetParam();
    EXPECT_EQ(DocumentWaitMilliseconds(c.labelQty, c.held, c.columns, c.delay), c.wait);
}

// The last two rows expect a quantity of 1e12 to count as 9999 labels. With 1 column that gives
// 9999 * 100 = 999900. Over 2 columns it gives 9999 / 2 = 4999.5, which rounds half to even to
// 5000, so 500000.
INSTANTIATE_TEST_SUITE_P(
    DocumentRules, DocumentWait,
    ::testing::Values(WaitCase{"printed line: D x L", 3, 1, "1", 100, 300},
                      WaitCase{"half rounds down to even", 2.5, 1, "1", 100, 200},
                      WaitCase{"half rounds up to even", 3.5, 1, "1", 100, 400},
                      WaitCase{"below a half rounds down", 2.4, 1, "2", 100, 200},
                      WaitCase{"held quantity above the columns: L / C", 5, 3, "2", 100, 200},
                      WaitCase{"L / C of 3.5 gives 4", 7, 3, "2", 100, 400},
                      WaitCase{"held quantity equal to the columns: L", 5, 2, "2", 100, 500},
                      WaitCase{"no delay", 9, 1, "1", 0, 0},
                      WaitCase{"beyond the screen's 9999: the labels printed", 1e12, 1, "1", 100, 999900},
                      WaitCase{"beyond the screen's 9999 over two columns", 1e12, 9999, "2", 100, 500000}));

// The column count comes as text, and text that does not parse as an integer must throw
// InvalidInteger rather than fall back to a default.
TEST(DocumentRules, ColumnsThatAreNotANumberAreAnInvalidInteger) {
    EXPECT_THROW(DocumentWaitMilliseconds(2, 5, "two", 100), InvalidInteger);
}

// Ties go to the even neighbour on both signs: -1.5 gives -2 and -0.5 gives 0. Values just past a
// half, such as 2.51, still round away.
TEST(DocumentRules, RoundingGoesHalfToEvenOnBothSidesOfZero) {
    const std::vector<std::pair<double, double>> cases{{0.5, 0},  {1.5, 2},   {2.5, 2},   {3.5, 4}, {2.51, 3},
                                                       {-0.5, 0}, {-1.5, -2}, {-2.4, -2}, {7, 7}};
    for (const auto& [value, rounded] : cases)
        EXPECT_EQ(RoundHalfEven(value), rounded) << value;
}

// The document grid shows the date as dd/mm/yyyy with the time dropped, the status "T" as "Trash",
// and other columns as stored.
TEST(DocumentRules, GridTextsShowDatesStatusesAndPlainQuantities) {
    DocumentRow row;
    row.date = DateTime{2026, 3, 7, 23, 59, 59};
    row.refNo = "GRN-1";
    row.status = "T";
    row.storeFrom = "S02";
    row.description = "Pembekal";
    row.printLabel = "T";
    std::vector<std::string> shown;
    for (int c = 0; c < 6; ++c)
        shown.push_back(DocumentCellText(row, c));
    EXPECT_EQ(shown, (std::vector<std::string>{"07/03/2026", "GRN-1", "Trash", "S02", "Pembekal", "T"}));
    // Any status other than "T" shows unchanged, and a row with no date shows an empty cell
    // instead of throwing.
    row.status = "X";
    row.date.reset();
    EXPECT_EQ(DocumentCellText(row, 2), "X");
    EXPECT_EQ(DocumentCellText(row, 0), "");

    DocumentLine line;
    line.pluCode = "1001";
    line.quantity = 3;
    line.labelQty = -0.5;
    EXPECT_EQ(LineCellText(line, 4), "3");
    EXPECT_EQ(LineCellText(line, 5), "-0.5");
    // Quantities print in their shortest form, so the binary sum 0.1 + 0.2 still shows as "0.3".
    EXPECT_EQ(QuantityText(0.1 + 0.2), "0.3");
    {
        // A workstation whose decimal separator is a comma shows the same quantities.
        std::string why;
        // The comma-decimal locale must load, otherwise the checks below would pass without
        // testing anything; both asserts end the test early when it can't be set up.
        const std::string folder = testing::CommaLocaleFolder(why);
        ASSERT_FALSE(folder.empty()) << why;
        testing::ScopedCommaLocale comma(folder);
        ASSERT_TRUE(comma.active) << "the comma locale does not load from " << folder;
        EXPECT_EQ(LineCellText(line, 5), "-0.5");
        EXPECT_EQ(QuantityText(1234.25), "1234.25");
    }
    // The column titles and fields depend on the document kind: column 3 reads Store for receiving
    // and Trf.From for transfers.
    EXPECT_EQ(DocumentGridColumns(DocumentKind::Receiving)[3].title, std::string("Store"));
    EXPECT_EQ(DocumentGridColumns(DocumentKind::Transfer)[3].title, std::string("Trf.From"));
    EXPECT_EQ(DocumentGridColumns(DocumentKind::Transfer)[4].field, std::string("StoreToDesc"));
}

// ---------------------------------------------------------------------------------------------
// The model over the fakes.

class DocumentModelTest : public ::testing::Test {
  protected:
    // One log shared by the data fake, the printer fake and the run view, so their entries
    // interleave in call order.
    EventLog log;
    FakeDocumentData data{log};
    FakeDocumentTarget target{log};
    LoggingRunView view{log};
    // Declared after data and target because it takes them by reference, and members are built in
    // declaration order.
    DocumentModel model{data, target};

    // A marked receiving document R1 dated 05/12/2026 from supplier SUP01 with these label
    // quantities on lines 1, 2, ... (items L1, L2, ...); the quantities S_QTY are 10 each.
    void Receiving(const std::string& id, const std::vector<double>& labelQtys, const char* mark = "T") {
        // Each document is pushed with its id, "REF-" plus the id as reference, store HQ, supplier
        // SUP01 and the mark given, default "T".
        DocumentRow d;
        d.id = id;
        d.refNo = "REF-" + id;
        d.storeFrom = "HQ";
        d.supplier = "SUP01";
        d.date = DateTime{2026, 12, 5, 14, 30, 0};
        d.printLabel = mark;
        data.documents.push_back(d);
        int seq = 1;
        for (double q : labelQtys) {
            DocumentLine l;
            l.documentId = id;
            l.seqNo = seq;
            l.linkId = "L" + std::to_string(seq);
            l.pluCode = "100" + std::to_string(seq);
            l.quantity = 10;
            l.labelQty = q;
            data.lines.push_back(l);
            ++seq;
        }
    }
    // The search date is 13/12/2026, so the default search runs from the first of that month.
    void Show() {
        model.FormCreate(DateTime{2026, 12, 13});
        model.FormShow();
        // Clearing here drops whatever creating and showing logged, so each test compares only its
        // own run.
        log.clear();
    }
    // Reads the label quantities back from the data fake, so the checks see what was written back
    // rather than the model's copy.
    std::vector<double> Quantities(const std::string& id) {
        std::vector<double> out;
        for (const DocumentLine& l : data.Lines(id))
            out.push_back(l.labelQty);
        return out;
    }
};

// With serial mode off, the serial grids stay hidden. Showing searches once, for receiving
// documents from the first of the month to the creation date, in store HQ, and selects the first
// document and its single line.
TEST_F(DocumentModelTest, CreationShowingAndClosing) {
    Receiving("R1", {1});
    target.serial = false;
    model.FormCreate(DateTime{2026, 12, 13, 9, 15, 0});
    EXPECT_TRUE(target.dialogDriven);
    model.FormShow();
    ASSERT_EQ(data.searches.size(), 1u);
    const DocumentSearch& s = data.searches[0];
    EXPECT_EQ(s.kind, DocumentKind::Receiving);
    EXPECT_EQ(DocumentDateText(s.from), "01/12/2026");
    EXPECT_EQ(DocumentDateText(s.to), "13/12/2026");
    EXPECT_EQ(s.store, "HQ");
    EXPECT_EQ(model.caption, "Retrieve Document For Label Printing [Head Office]");
    EXPECT_FALSE(model.serialGridsShown);
    EXPECT_EQ(model.currentDocument, 0);
    EXPECT_EQ(model.lines.size(), 1u);
    // Changing the kind searches again with the new kind; closing the form releases the
    // dialog-driven state that creation set on the target.
    model.ChangeKind(DocumentKind::Transfer);
    EXPECT_EQ(data.searches.back().kind, DocumentKind::Transfer);
    model.FormClose();
    EXPECT_FALSE(target.dialogDriven);
}

// One print run and what it leaves behind.
struct RunCase {
    // Expected run outcome: the log entries, the label quantities afterwards and R1's mark
    // afterwards.
    const char* name;
    std::vector<double> labelQtys;
    // Serial numbers stored per line in order: entry i belongs to line i + 1.
    std::vector<std::vector<std::string>> serials; // per line, in serial mode
    // The target settings: serial prints one label per serial number, untick clears the document
    // mark when it is done, and zero writes the remaining label quantity back after each print.
    bool serial, untick, zero;
    std::vector<std::string> log;
    std::vector<double> after;
    const char* markAfter;
};
void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }

class DocumentRun : public DocumentModelTest, public ::testing::WithParamInterface<RunCase> {};

TEST_P(DocumentRun, PrintsPacesAndWritesBack) {
    const RunCase& c = GetParam();
    Receiving("R1", c.labelQtys);
    // The serials map is keyed by document id and 1-based line number, matching the seqNo values
    // Receiving gives.
    for (std::size_t i = 0; i < c.serials.size(); ++i)
        data.serials[{"R1", static_cast<int>(i + 1)}] = c.serials[i];
    target.serial = c.serial;
    target.untick = c.untick;
    target.zero = c.zero;
    target.delay = 100;
    view.data = &data;
    // Showing comes after the setup because FormShow reads the target settings and the documents.
    Show();
    model.Print(view);
    EXPECT_EQ(log, c.log);
    // The view counts lines still held during a wait; the run must release each line before it
    // waits.
    EXPECT_EQ(view.heldDuringWaits, 0) << "no line is held across a wait";
    EXPECT_EQ(Quantities("R1"), c.after);
    EXPECT_EQ(data.documents[0].printLabel, c.markAfter);
    EXPECT_EQ(model.documents[0].printLabel, c.markAfter);
    EXPECT_EQ(model.lines[0].labelQty, c.after[0]);
    EXPECT_TRUE(model.tickButtonsEnabled);
    // A line is claimed (held) exactly when zero or untick will write something back, so a run
    // that writes nothing claims nothing.
    for (bool hold : data.holds)
        EXPECT_EQ(hold, c.zero || c.untick) << "jobs are claimed whenever something is written back";
}

// The message the run logs only after reaching its end; runs that fail or are stopped never log
// it.
const char* const kDone = "info Print Completed.";

// In every run, a line with a quantity of zero or below is skipped without a wait, and a marked
// document ends with one extra wait of the delay. In serial mode, each serial prints one label and
// waits 100. Counting down stops once the quantity reaches exactly 0, so 2 prints two of three
// serials, while 2.5 goes 1.5, 0.5, -0.5 and uses all three.
INSTANTIATE_TEST_SUITE_P(
    DocumentRules, DocumentRun,
    ::testing::Values(RunCase{"3, 0 and 2 with both settings on",
                              {3, 0, 2},
                              {},
                              false,
                              true,
                              true,
                              {"print 3 L1 05/12/2026 SUP01", "qty R1/1 0", "wait 300", "print 2 L3 05/12/2026 SUP01",
                               "qty R1/3 0", "wait 200", "wait 100", "mark R1 F", kDone},
                              {0, 0, 0},
                              "F"},
                      RunCase{"both settings off: the same labels again next time",
                              {3, 0, 2},
                              {},
                              false,
                              false,
                              false,
                              {"print 3 L1 05/12/2026 SUP01", "wait 300", "print 2 L3 05/12/2026 SUP01", "wait 200",
                               "wait 100", kDone},
                              {3, 0, 2},
                              "T"},
                      RunCase{"quantities rounded half to even",
                              {2.5, 3.5},
                              {},
                              false,
                              false,
                              true,
                              {"print 2 L1 05/12/2026 SUP01", "qty R1/1 0", "wait 200", "print 4 L2 05/12/2026 SUP01",
                               "qty R1/2 0", "wait 400", "wait 100", kDone},
                              {0, 0},
                              "T"},
                      RunCase{"negative and zero quantities are skipped",
                              {-1, 0},
                              {},
                              false,
                              true,
                              true,
                              {"wait 100", "mark R1 F", kDone},
                              {-1, 0},
                              "F"},
                      RunCase{"serial mode counted down: two of three serials",
                              {2},
                              {{"SN-1", "SN-2", "SN-3"}},
                              true,
                              false,
                              true,
                              {"print 1 L1 05/12/2026 SUP01 SN-1", "qty R1/1 1", "wait 100",
                               "print 1 L1 05/12/2026 SUP01 SN-2", "qty R1/1 0", "wait 100", "wait 100", kDone},
                              {0},
                              "T"},
                      RunCase{"serial mode not counted: every serial",
                              {2},
                              {{"SN-1", "SN-2", "SN-3"}},
                              true,
                              false,
                              false,
                              {"print 1 L1 05/12/2026 SUP01 SN-1", "wait 100", "print 1 L1 05/12/2026 SUP01 SN-2",
                               "wait 100", "print 1 L1 05/12/2026 SUP01 SN-3", "wait 100", "wait 100", kDone},
                              {2},
                              "T"},
                      RunCase{"a fraction never reaches 0: every serial",
                              {2.5},
                              {{"SN-1", "SN-2", "SN-3"}},
                              true,
                              false,
                              true,
                              {"print 1 L1 05/12/2026 SUP01 SN-1", "qty R1/1 1.5", "wait 100",
                               "print 1 L1 05/12/2026 SUP01 SN-2", "qty R1/1 0.5", "wait 100",
                               "print 1 L1 05/12/2026 SUP01 SN-3", "qty R1/1 -0.5", "wait 100", "wait 100", kDone},
                              {-0.5},
                              "T"},
                      RunCase{"serial mode, only un-ticked: every serial, the mark cleared",
                              {2},
                              {{"SN-1", "SN-2", "SN-3"}},
                              true,
                              true,
                              false,
                              {"print 1 L1 05/12/2026 SUP01 SN-1", "wait 100", "print 1 L1 05/12/2026 SUP01 SN-2",
                               "wait 100", "print 1 L1 05/12/2026 SUP01 SN-3", "wait 100", "wait 100", "mark R1 F",
                               kDone},
                              {2},
                              "F"},
                      RunCase{"only un-ticked: the quantities stay",
                              {3, 0, 2},
                              {},
                              false,
                              true,
                              false,
                              {"print 3 L1 05/12/2026 SUP01", "wait 300", "print 2 L3 05/12/2026 SUP01", "wait 200",
                               "wait 100", "mark R1 F", kDone},
                              {3, 0, 2},
                              "F"},
                      RunCase{"a serial line without serials prints nothing",
                              {2},
                              {{}},
                              true,
                              true,
                              true,
                              {"wait 100", "mark R1 F", kDone},
                              {2},
                              "F"}));

// The progress counts the lines that ask for labels in every marked document, one as each is
// done, and when it is shown the model's rows (what the grids show) hold what was written back.
TEST_F(DocumentModelTest, ProgressCountsTheLinesAsTheyAreDoneAndShowsTheWriteBacks) {
    Receiving("R1", {3, 0, 2});
    Receiving("R2", {1});
    Receiving("R3", {4}, "F"); // not marked
    target.zero = true;
    target.untick = true;
    Show();
    std::vector<std::string> firstLine; // R1's first line and mark as the grids hold them
    // Runs at each progress report and records R1's first line quantity and mark as the model's
    // rows hold them at that moment.
    view.onProgress = [&] {
        firstLine.push_back(QuantityText(model.lines[0].labelQty) + " " + model.documents[0].printLabel);
    };
    model.Print(view);
    // R3 is unmarked, and R1's second line asks for no labels, so three lines count. The count is
    // reported at the start, after each line, and again as each document ends, which is why 2/3
    // and 3/3 repeat.
    EXPECT_EQ(view.progress, (std::vector<std::string>{"# Print : 0/3", "# Print : 1/3", "# Print : 2/3",
                                                       "# Print : 2/3", "# Print : 3/3", "# Print : 3/3"}));
    // The mark changes to F only at the report for R1's end, after both of its lines were written
    // down to 0.
    EXPECT_EQ(firstLine, (std::vector<std::string>{"3 T", "0 T", "0 T", "0 F", "0 F", "0 F"}));
}

// R0 is unmarked and never printed. After switching to transfers, the label carries the source
// store S02 where a receiving label carries the supplier.
TEST_F(DocumentModelTest, UnmarkedDocumentsAreSkippedAndTransfersCarryTheSourceStore) {
    Receiving("R0", {5}, "F");
    Receiving("O1", {1});
    data.documents[1].storeFrom = "S02";
    data.documents[1].storeTo = "HQ";
    data.documents[1].supplier = "";
    target.delay = 10;
    Show();
    model.ChangeKind(DocumentKind::Transfer);
    log.clear();
    model.Print(view);
    // One label at delay 10 gives one wait of 10, then the end-of-document wait; neither setting
    // is on, so no quantity or mark entry appears.
    EXPECT_EQ(log, (EventLog{"print 1 L1 05/12/2026 S02", "wait 10", "wait 10", kDone}));
}

TEST_F(DocumentModelTest, AReceivingDocumentWithoutSupplierKeepsTheItemsOwn) {
    Receiving("R1", {1});
    data.documents[0].supplier = "";
    Show();
    model.Print(view);
    // With no supplier on the document, the label takes the item's own supplier from the data
    // fake, and no wait entries are expected here.
    EXPECT_EQ(log, (EventLog{"print 1 L1 05/12/2026 ITEM-SUPP", kDone}));
}

// A failure ends the run: the failing line and its document stay as they were, the lines before it
// keep what was written for them, the wait of the failing label is still done.
struct FailureCase {
    // A failure case: which print (from 1) or save (from 1) fails, 0 meaning none, and whether the
    // failure is a SilentAbort instead of a UserError.
    const char* name;
    bool serial;
    int failPrint; // print action that fails, from 1
    int failSave;  // save that fails, from 1
    bool silent;
    std::vector<std::string> log;
    std::vector<double> after;
};
void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class DocumentRunFailure : public DocumentModelTest, public ::testing::WithParamInterface<FailureCase> {};

// After any failure, R1 keeps its mark, the tick buttons are enabled again, the model is no longer
// running, and the target is back to interactive.
TEST_P(DocumentRunFailure, EndsTheRunWithoutLosingOrInventingLabels) {
    const FailureCase& c = GetParam();
    Receiving("R1", {3, 2, 4});
    data.serials[{"R1", 1}] = {"SN-1", "SN-2", "SN-3"};
    data.serials[{"R1", 2}] = {"SN-4", "SN-5"};
    target.serial = c.serial;
    target.untick = target.zero = true;
    target.delay = 100;
    // failAt counts print calls from 1, so 2 lets the first label through and fails the second.
    target.failAt = c.failPrint;
    target.failure = c.silent ? std::function<void()>([] { throw SilentAbort(); })
                              : std::function<void()>([] { throw UserError("Cannot open COM1"); });
    Show();
    data.failSave = c.failSave;
    if (c.silent)
        EXPECT_THROW(model.Print(view), SilentAbort);
    else
        EXPECT_THROW(model.Print(view), UserError);
    EXPECT_EQ(log, c.log);
    EXPECT_EQ(Quantities("R1"), c.after);
    EXPECT_EQ(data.documents[0].printLabel, "T");
    EXPECT_TRUE(model.tickButtonsEnabled);
    EXPECT_FALSE(model.running);
    EXPECT_TRUE(target.interactive);
}

INSTANTIATE_TEST_SUITE_P(
    DocumentRules, DocumentRunFailure,
    ::testing::Values(FailureCase{"second line's print fails",
                                  false,
                                  2,
                                  0,
                                  false,
                                  {"print 3 L1 05/12/2026 SUP01", "qty R1/1 0", "wait 300", "wait 200"},
                                  {0, 2, 4}},
                      FailureCase{"silent abort of the first print", false, 1, 0, true, {"wait 300"}, {3, 2, 4}},
                      FailureCase{"the write-back of the first printed line fails",
                                  false,
                                  0,
                                  1,
                                  false,
                                  {"print 3 L1 05/12/2026 SUP01", "wait 300"},
                                  {3, 2, 4}},
                      FailureCase{"second serial fails: the first stays counted",
                                  true,
                                  2,
                                  0,
                                  false,
                                  {"print 1 L1 05/12/2026 SUP01 SN-1", "qty R1/1 2", "wait 100", "wait 100"},
                                  {2, 2, 4}}));

// After a failure in serial mode the next run prints exactly the serial numbers that have no label
// yet, whichever setting records the progress.
TEST_F(DocumentModelTest, ARunAfterAFailurePrintsOnlyTheSerialNumbersWithoutALabel) {
    // Each pass runs with a different mix of settings, and both settings on is included. The
    // fixture persists across passes, so the documents, lines, recorded prints, log and print
    // counter are reset by hand.
    for (const auto& [zero, untick] : {std::pair{true, false}, std::pair{false, true}, std::pair{true, true}}) {
        SCOPED_TRACE(std::string(zero ? "counted down" : "") + (untick ? " un-ticked" : ""));
        log.clear();
        data.documents.clear();
        data.lines.clear();
        data.printed.clear();
        // Resetting the counter makes failAt = 2 mean the second print of this pass, not of the
        // whole test.
        target.prints = 0;
        Receiving("R1", {3});
        data.serials[{"R1", 1}] = {"SNA1", "SNA2", "SNA3"};
        target.serial = true;
        target.zero = zero;
        target.untick = untick;
        target.failAt = 2; // the printer is gone after the first label
        target.failure = [] { throw UserError("Cannot open COM1"); };
        Show();
        EXPECT_THROW(model.Print(view), UserError);
        log.clear();
        target.failAt = 0;
        // Search reloads the documents so the second run starts from what the failed run wrote
        // back.
        model.Search();
        model.Print(view);
        std::vector<std::string> prints;
        // Keeps the last word of each print entry, which in serial mode is the serial number.
        for (const std::string& entry : log)
            if (entry.starts_with("print"))
                prints.push_back(entry.substr(entry.rfind(' ') + 1));
        EXPECT_EQ(prints, (std::vector<std::string>{"SNA2", "SNA3"}));
        // Counted down, 3 minus the three labels in total reaches 0. Without counting, the 3
        // stays, and the progress must have been kept elsewhere for only SNA2 and SNA3 to print.
        EXPECT_EQ(Quantities("R1"), std::vector<double>{zero ? 0.0 : 3.0});
        EXPECT_EQ(data.documents[0].printLabel, untick ? "F" : "T");
        EXPECT_TRUE(data.printed.empty()) << "a line or document done forgets what it recorded";
    }
}

// Lines whose item cannot be found are never printed: they are left as they were, the rest is
// printed, and the run ends naming them (the document keeps its mark for them).
TEST_F(DocumentModelTest, LinesWithoutAnItemThatCanBeFoundAreSkippedAndNamed) {
    Receiving("R1", {2, 3, 1, 4});
    data.Line("R1", 2).linkId = "";
    data.Line("R1", 3).itemFound = false; // hidden or missing
    Receiving("R2", {5});
    target.zero = target.untick = true;
    target.delay = 100;
    Show();
    try {
        model.Print(view);
        ADD_FAILURE() << "no error";
    } catch (const UserError& e) {
        EXPECT_STREQ(e.what(), "These marked lines were not printed and were left as they were:\n"
                               "Document REF-R1, line 2: the line names no item\n"
                               "Document REF-R1, line 3: item L3 (PLU 1003) is not found or is hidden");
    }
    // R1 gets its end-of-document wait but no mark entry, because its skipped lines keep it
    // marked; R2 is cleared to F, and no completion message is logged.
    EXPECT_EQ(log, (EventLog{"print 2 L1 05/12/2026 SUP01", "qty R1/1 0", "wait 200", "print 4 L4 05/12/2026 SUP01",
                             "qty R1/4 0", "wait 400", "wait 100", "print 5 L1 05/12/2026 SUP01", "qty R2/1 0",
                             "wait 500", "wait 100", "mark R2 F"}));
    EXPECT_EQ(Quantities("R1"), (std::vector<double>{0, 3, 1, 0}));
    EXPECT_EQ(data.documents[0].printLabel, "T");
    EXPECT_TRUE(model.tickButtonsEnabled);
}

// Another workstation printing the same document: what it claimed and recorded is not printed
// again, whichever setting writes back.
TEST_F(DocumentModelTest, WhatAnotherWorkstationRecordedIsNotPrintedAgain) {
    // Only untick is on, so the run records per line which labels were printed instead of zeroing
    // quantities.
    Receiving("R1", {3, 2});
    target.untick = true;
    target.delay = 100;
    Show();
    // The hook runs as each line is about to be claimed, so it imitates another workstation
    // changing the data after the list was read.
    data.beforeClaim = [this](DocumentLine& line) {
        if (line.seqNo == 1)
            data.printed.insert({"R1", 1, ""}); // printed elsewhere since the list was read
    };
    model.Print(view);
    EXPECT_EQ(log, (EventLog{"print 2 L2 05/12/2026 SUP01", "wait 200", "wait 100", "mark R1 F", kDone}));
    EXPECT_TRUE(data.printed.empty());

    // The document finished elsewhere meanwhile: its mark is cleared, nothing is printed.
    log.clear();
    data.documents[0].printLabel = "T";
    model.Search();
    // Now the document itself is already unmarked when claimed: nothing prints, yet the end wait
    // and the mark write still happen.
    data.beforeClaim = [this](DocumentLine&) { data.documents[0].printLabel = "F"; };
    model.Print(view);
    EXPECT_EQ(log, (EventLog{"wait 100", "mark R1 F", kDone}));
}

TEST_F(DocumentModelTest, ALineClearedByAnotherWorkstationIsNotPrintedAgain) {
    Receiving("R1", {3, 2});
    target.zero = true;
    target.delay = 100;
    Show();
    data.beforeClaim = [](DocumentLine& line) {
        if (line.seqNo == 1)
            line.labelQty = 0; // printed elsewhere since the list was read
    };
    model.Print(view);
    EXPECT_EQ(log, (EventLog{"print 2 L2 05/12/2026 SUP01", "qty R1/2 0", "wait 200", "wait 100", kDone}));
}

TEST_F(DocumentModelTest, AStopBetweenLinesEndsTheRunQuietly) {
    Receiving("R1", {1, 1});
    target.untick = true;
    target.delay = 100;
    view.stopAfterWaits = 1;
    Show();
    model.Print(view);
    EXPECT_EQ(log, (EventLog{"print 1 L1 05/12/2026 SUP01", "wait 100"}));
    EXPECT_EQ(data.documents[0].printLabel, "T");
}

// ---------------------------------------------------------------------------------------------
// The tick operations.

struct TickCase {
    // A tick case: the operation on the shown model, then R1 and R2's marks and label quantities
    // as stored afterwards.
    const char* name;
    std::function<void(DocumentModel&)> operation;
    std::vector<std::string> marks; // R1, R2 afterwards
    std::vector<double> r1, r2;     // label quantities afterwards
};
void PrintTo(const TickCase& c, std::ostream* os) { *os << c.name; }

class DocumentTicks : public DocumentModelTest, public ::testing::WithParamInterface<TickCase> {};

// Both lines of R1 and the one of R2 start with label quantity 7; only the quantities differ, so a
// tick of details shows whether it copies them rounded.
TEST_P(DocumentTicks, WriteMarksAndQuantities) {
    const TickCase& c = GetParam();
    Receiving("R1", {7, 7}, "F");
    Receiving("R2", {7}, "T");
    data.Line("R1", 1).quantity = 2.5;
    data.Line("R1", 2).quantity = 3.5;
    data.Line("R2", 1).quantity = 1.2;
    Show();
    c.operation(model);
    EXPECT_EQ((std::vector<std::string>{data.documents[0].printLabel, data.documents[1].printLabel}), c.marks);
    EXPECT_EQ(Quantities("R1"), c.r1);
    EXPECT_EQ(Quantities("R2"), c.r2);
    EXPECT_EQ(model.documents[0].printLabel, c.marks[0]);
    EXPECT_EQ(model.lines[0].labelQty, c.r1[0]); // the grid shows what was written
}

// Ticking details copies each quantity rounded half to even into the label quantity (2.5 gives 2,
// 3.5 gives 4), and unticking writes 0. TickDetails touches only the current document R1, while
// TickDocuments with details true does every document, so R2's 1.2 becomes 1.
INSTANTIATE_TEST_SUITE_P(
    DocumentRules, DocumentTicks,
    ::testing::Values(
        TickCase{
            "1. tick all documents", [](DocumentModel& m) { m.TickDocuments(true, false); }, {"T", "T"}, {7, 7}, {7}},
        TickCase{"2. untick all documents",
                 [](DocumentModel& m) { m.TickDocuments(false, false); },
                 {"F", "F"},
                 {7, 7},
                 {7}},
        TickCase{"3. tick details: 2.5 gives 2, 3.5 gives 4",
                 [](DocumentModel& m) { m.TickDetails(true); },
                 {"F", "T"},
                 {2, 4},
                 {7}},
        TickCase{"4. untick details", [](DocumentModel& m) { m.TickDetails(false); }, {"F", "T"}, {0, 0}, {7}},
        TickCase{"5. tick documents and details",
                 [](DocumentModel& m) { m.TickDocuments(true, true); },
                 {"T", "T"},
                 {2, 4},
                 {1}},
        TickCase{"6. untick documents and details",
                 [](DocumentModel& m) { m.TickDocuments(false, true); },
                 {"F", "F"},
                 {0, 0},
                 {0}},
        TickCase{"grid edits",
                 [](DocumentModel& m) {
                     // A grid edit acts on the row given: row 1 is R2, and a label quantity typed
                     // into the grid is stored unrounded.
                     m.SetPrintLabel(1, false);
                     m.SetLabelQty(0, 1.5);
                 },
                 {"F", "F"},
                 {1.5, 7},
                 {7}}));

// Saves are written one document at a time with no undo, so a failure on the second save leaves R1
// marked in both the data and the model, while R2 and R3 stay unmarked.
TEST_F(DocumentModelTest, AFailedSaveStopsTheTickWalkWhereItFailed) {
    Receiving("R1", {7}, "F");
    Receiving("R2", {7}, "F");
    Receiving("R3", {7}, "F");
    Show();
    // The save numbering counts from 1, so 2 lets R1's mark through and fails R2's.
    data.failSave = 2;
    EXPECT_THROW(model.TickDocuments(true, false), UserError);
    EXPECT_EQ(data.documents[0].printLabel, "T");
    EXPECT_EQ(data.documents[1].printLabel, "F");
    EXPECT_EQ(data.documents[2].printLabel, "F");
    EXPECT_EQ(model.documents[0].printLabel, "T");
    EXPECT_EQ(model.documents[1].printLabel, "F");
}

} // namespace
} // namespace zelkon
