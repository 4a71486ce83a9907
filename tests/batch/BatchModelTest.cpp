/*
 * Tests the batch model's rules without a screen: the search statement text, the wait after each
 * printed row, a print run over fakes with a view whose clock only the waits move, the tick
 * operations and listed prices, the control states for each mode, and a full run through the print
 * screen model that builds label jobs. Most tests use the BatchRun fixture, which wires
 * FakeBatchData and FakeTarget into a BatchModel and gives the FakeRunView that same target.
 * ListTicked then searches and ticks n items priced 1. Each parameter table names its cases
 * through RowName.
 */
#include "batch/BatchModel.h"
#include "batch/FakeBatch.h"
#include "common/Errors.h"
#include "print/FakePrintData.h"
#include "print/PrintModel.h"
#include "print/PrintModelTargets.h"
#include "print/RecordingView.h"
#include "support/RowName.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ostream>

namespace zelkon {
namespace {

using testing::RowName;

// Parses a price text; the result is dereferenced unchecked, so every text given here must parse.
Currency Money(const char* text) { return *ParseCurrency(text); }

// ---------------------------------------------------------------------------------------------
// The search statement.

struct StatementCase {
    const char* name;
    BatchCriteria criteria;
    const char* statement;
};
void PrintTo(const StatementCase& c, std::ostream* os) { *os << c.name; }

class SearchStatement : public ::testing::TestWithParam<StatementCase> {};

// The statement is compared as exact text, CR-LF line breaks included, so any change in spacing or
// clause order fails every case.
TEST_P(SearchStatement, IsTheFixedTextWithQuotedBounds) {
    EXPECT_EQ(BatchSearchStatement(GetParam().criteria), GetParam().statement);
}

// Bounds chosen to show each rule: an empty "from", quotes inside the category and supplier codes,
// a group range whose "from" is above its "to", an all-empty department range, and a shelf pair
// that only shelf mode uses.
BatchCriteria Criteria(BatchMode mode, bool pluOnly) {
    BatchCriteria c;
    c.mode = mode;
    c.pluOnly = pluOnly;
    c.plu = {"1001", "2001"};
    c.brand = {"", "ZZ"};
    c.category = {"C'1", "C'9"};
    c.group = {"G9", "G1"};
    c.department = {"", ""};
    c.supplier = {"S01", "S0'5"};
    c.shelf = {"A", "B"};
    return c;
}

// Supplier mode replaces the code pairs with a Distinct subquery on Mas_Stock_Supp, so an item
// with several suppliers in range is selected once. Shelf mode keeps the four code pairs and adds
// M_Shelf, and neither mode uses the PLU pair even with the box ticked. Every statement ends with
// the M_CS_ROW and M_CS_COL checks and orders by M_PluLinkID.
INSTANTIATE_TEST_SUITE_P(
    BatchRules, SearchStatement,
    ::testing::Values(StatementCase{"linkage by plu code", Criteria(BatchMode::Linkage, true),
                                    "Select M_PluLinkID, M_PluCode, M_Desc, M_Barcode, M_ALU From Mas_Stock Where\r\n"
                                    "M_PluCode >= '1001' and M_PluCode <= '2001' and \r\n"
                                    "M_CS_ROW >= 0 and M_CS_COL >= 0\r\n"
                                    "Order By M_PluLinkID"},
                      // An empty bound is '', a quote inside is doubled, a from above its to is kept as typed.
                      StatementCase{"linkage by codes with empty, quoted and crossed bounds",
                                    Criteria(BatchMode::Linkage, false),
                                    "Select M_PluLinkID, M_PluCode, M_Desc, M_Barcode, M_ALU From Mas_Stock Where\r\n"
                                    "M_Brand >= '' and M_Brand <= 'ZZ' and \r\n"
                                    "M_Category >= 'C''1' and M_Category <= 'C''9' and \r\n"
                                    "M_Group >= 'G9' and M_Group <= 'G1' and \r\n"
                                    "M_Department >= '' and M_Department <= '' and \r\n"
                                    "M_CS_ROW >= 0 and M_CS_COL >= 0\r\n"
                                    "Order By M_PluLinkID"},
                      StatementCase{"supplier ignores the plu box", Criteria(BatchMode::Supplier, true),
                                    "Select M_PluLinkID, M_PluCode, M_Desc, M_Barcode, M_ALU From Mas_Stock Where\r\n"
                                    "M_PluLinkID In (Select Distinct M_PluLinkID From Mas_Stock_Supp Where\r\n"
                                    "M_Supplier >= 'S01' and M_Supplier <= 'S0''5') and \r\n"
                                    "M_CS_ROW >= 0 and M_CS_COL >= 0\r\n"
                                    "Order By M_PluLinkID"},
                      StatementCase{"shelf ignores the plu box", Criteria(BatchMode::Shelf, true),
                                    "Select M_PluLinkID, M_PluCode, M_Desc, M_Barcode, M_ALU From Mas_Stock Where\r\n"
                                    "M_Brand >= '' and M_Brand <= 'ZZ' and \r\n"
                                    "M_Category >= 'C''1' and M_Category <= 'C''9' and \r\n"
                                    "M_Group >= 'G9' and M_Group <= 'G1' and \r\n"
                                    "M_Department >= '' and M_Department <= '' and \r\n"
                                    "M_Shelf >= 'A' and M_Shelf <= 'B' and \r\n"
                                    "M_CS_ROW >= 0 and M_CS_COL >= 0\r\n"
                                    "Order By M_PluLinkID"},
                      StatementCase{"a bound that tries to end the literal",
                                    [] {
                                        // The mode is left as constructed. With the PLU box ticked
                                        // the expected text uses the PLU pair, and each quote in
                                        // both bounds is doubled, so "''" becomes "''''" inside
                                        // its own quotes.
                                        BatchCriteria c;
                                        c.pluOnly = true;
                                        c.plu = {"' or 1=1 --", "''"};
                                        return c;
                                    }(),
                                    "Select M_PluLinkID, M_PluCode, M_Desc, M_Barcode, M_ALU From Mas_Stock Where\r\n"
                                    "M_PluCode >= ''' or 1=1 --' and M_PluCode <= '''''' and \r\n"
                                    "M_CS_ROW >= 0 and M_CS_COL >= 0\r\n"
                                    "Order By M_PluLinkID"}),
    [](const ::testing::TestParamInfo<StatementCase>& row) { return RowName(row.param.name); });

// ---------------------------------------------------------------------------------------------
// The wait after a row.

struct WaitCase {
    const char* name;
    // quantity is what the run prints, held is what the screen holds, columns is the label column
    // count as text, delay is per label, and wait is the expected milliseconds.
    int quantity, held;
    const char* columns;
    int delay;
    long long wait;
};
void PrintTo(const WaitCase& c, std::ostream* os) { *os << c.name; }

class RowWait : public ::testing::TestWithParam<WaitCase> {};

TEST_P(RowWait, FollowsTheQuantityTheScreenHolds) {
    const WaitCase& c = GetParam();
    EXPECT_EQ(BatchWaitMilliseconds(c.quantity, c.held, c.columns, c.delay), c.wait);
}

// In these rows, a held quantity at or below the columns waits delay × quantity (200 × 5 = 1000).
// Above the columns the wait is delay × (quantity ÷ columns, rounded half to even): 7 on 2 columns
// gives 3.5 → 4, × 100 = 400, and 9999 held on 1 column gives 1 × 20000 = 20000.
INSTANTIATE_TEST_SUITE_P(BatchRules, RowWait,
                         ::testing::Values(WaitCase{"printed row waits delay times quantity", 5, 1, "1", 200, 1000},
                                           WaitCase{"no delay no wait", 5, 1, "1", 0, 0},
                                           WaitCase{"held 2 on 2 columns is not more", 2, 2, "2", 100, 200},
                                           // 5 / 2 = 2.5 goes to the even 2; 7 / 2 = 3.5 to the even 4
                                           WaitCase{"half rounds down to even", 5, 5, "2", 200, 400},
                                           WaitCase{"half rounds up to even", 7, 7, "2", 100, 400},
                                           WaitCase{"third rounds down", 4, 4, "3", 10, 10},   // 1.33 -> 1
                                           WaitCase{"two thirds round up", 5, 5, "3", 10, 20}, // 1.67 -> 2
                                           WaitCase{"held quantity decides, print quantity counts", 20000, 9999, "1", 1,
                                                    20000}),
                         [](const ::testing::TestParamInfo<WaitCase>& row) { return RowName(row.param.name); });

// No wait is computed when the column count cannot be read as an integer; the error reaches the
// caller.
TEST(BatchRules, ColumnsThatAreNotANumberFailTheWait) {
    EXPECT_THROW(BatchWaitMilliseconds(3, 3, "two", 10), InvalidInteger);
}

// ---------------------------------------------------------------------------------------------
// The dialog's model over fakes.

// The dialog during a run, with a clock that only the waits move.
struct FakeRunView : BatchRunView {
    // Milliseconds on the fake clock, advanced only by Wait.
    long long now = 0;
    std::vector<std::string> waits; // "<ms> after <progress>"
    std::vector<std::string> progress, information;
    // The number of prints after which StopRequested answers true; -1 never stops, and any other
    // value needs target set.
    int stopAfterPrints = -1;
    FakeTarget* target = nullptr;

    void Wait(int ms) override {
        // Labels each wait with the latest progress text, so it relies on a progress line already
        // being shown; the run shows "# Print : 0/n" first.
        waits.push_back(std::to_string(ms) + " after " + progress.back());
        now += ms;
    }
    void ShowProgress(const std::string& text) override { progress.push_back(text); }
    // Read against the target's print count, so the stop takes effect at the first check after
    // that many prints.
    bool StopRequested() override { return stopAfterPrints >= 0 && target->prints >= stopAfterPrints; }
    void ShowInformation(const Message& message) override { information.push_back(message.Text()); }
};

// Item n gets link "L" + n, PLU n unless one is given, description "Item n", barcode "955" + n and
// "A" + n as its last field.
BatchItem Found(const std::string& n, std::string plu = {}) {
    return {"L" + n, plu.empty() ? n : plu, "Item " + n, "955" + n, "A" + n};
}

// A price row at level L1, the level the fixture prints, holding only the given unit price.
PriceRow UnitRow(const char* price) {
    PriceRow r;
    r.level = "L1";
    r.price = Money(price);
    return r;
}

class BatchRun : public ::testing::Test {
  protected:
    // Price type 0 at level L1, and the view reads this fixture's target for its stop checks.
    void SetUp() override {
        target.pricing.priceType = 0;
        target.pricing.printLevel = "L1";
        view.target = &target;
    }
    // Lists `n` items priced 1 each, ticks them all.
    void ListTicked(int n) {
        for (int i = 1; i <= n; ++i) {
            data.found.push_back(Found(std::to_string(i)));
            data.levelRows["L" + std::to_string(i)] = UnitRow("1");
        }
        model.FormCreate();
        model.Search();
        model.TickAll(true);
    }
    FakeBatchData data;
    FakeTarget target;
    FakeRunView view;
    // Declared after data and target, so both exist when the model is built over them.
    BatchModel model{data, target};
};

// Each row waits delay × quantity, 200 × 5 = 1000 ms, so three rows move the clock to 3000, and
// the buttons are enabled again at the end.
TEST_F(BatchRun, QuantityFiveAndDelay200WaitsOneSecondAfterEachRow) {
    ListTicked(3);
    target.delay = 200;
    model.printQuantity = 5;
    model.PrintTicked(view);
    EXPECT_EQ(view.waits, (std::vector<std::string>{"1000 after # Print : 1/3", "1000 after # Print : 2/3",
                                                    "1000 after # Print : 3/3"}));
    EXPECT_EQ(view.now, 3000);
    EXPECT_EQ(target.log, (std::vector<std::string>{"fill L1", "print 5", "fill L2", "print 5", "fill L3", "print 5"}));
    EXPECT_EQ(view.information, std::vector<std::string>{"Print Completed."});
    EXPECT_TRUE(model.searchEnabled);
    EXPECT_TRUE(model.tickButtonsEnabled);
}

// With no delay set, no Wait call is made, yet the run still reports completion.
TEST_F(BatchRun, NoDelayNoWait) {
    ListTicked(2);
    model.PrintTicked(view);
    EXPECT_TRUE(view.waits.empty());
    EXPECT_EQ(view.information, std::vector<std::string>{"Print Completed."});
}

TEST_F(BatchRun, ProgressAfterTheThirdOfTenComesBeforeItsWait) {
    ListTicked(10);
    target.delay = 1;
    model.PrintTicked(view);
    ASSERT_EQ(view.waits.size(), 10u);
    EXPECT_EQ(view.waits[2], "1 after # Print : 3/10");
    // The 0/10 line is shown before any row, and each row's progress line comes before its wait.
    EXPECT_EQ(view.progress.front(), "# Print : 0/10");
}

TEST_F(BatchRun, OnlyTickedRowsPrintAndTheTicksStay) {
    ListTicked(4);
    // Indexes 1 and 3 are L2 and L4. Their ticks are still off after the run, so the run reads
    // ticks without changing them.
    model.TickRows({1, 3}, false);
    model.PrintTicked(view);
    EXPECT_EQ(target.log, (std::vector<std::string>{"fill L1", "print 1", "fill L3", "print 1"}));
    EXPECT_EQ(view.progress.back(), "# Print : 2/2");
    EXPECT_FALSE(model.rows[1].ticked);
    EXPECT_TRUE(model.rows[2].ticked);
}

TEST_F(BatchRun, NothingTickedStillCompletes) {
    ListTicked(3);
    model.TickAll(false);
    model.PrintTicked(view);
    // With nothing ticked, the only progress line is 0/0 and no job is sent, but the completion
    // message still shows.
    EXPECT_EQ(view.progress, std::vector<std::string>{"# Print : 0/0"});
    EXPECT_TRUE(target.log.empty());
    EXPECT_EQ(view.information, std::vector<std::string>{"Print Completed."});
}

struct FailureCase {
    const char* name;
    std::function<void()> failure;
    bool silent;
};
void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class BatchRunFailure : public BatchRun, public ::testing::WithParamInterface<FailureCase> {};

// The failed row is counted and its wait is done; the rows after it are not printed.
TEST_P(BatchRunFailure, EndsTheRunAfterTheRowIsCounted) {
    ListTicked(5);
    target.delay = 10;
    target.columns = "2";
    model.printQuantity = 5;
    target.failAt = 3;
    // The failure is thrown at the third row after its fill, so L3 is filled but never printed.
    target.failure = GetParam().failure;
    if (GetParam().silent)
        EXPECT_THROW(model.PrintTicked(view), SilentAbort);
    else
        EXPECT_THROW(model.PrintTicked(view), UserError);
    EXPECT_EQ(target.log, (std::vector<std::string>{"fill L1", "print 5", "fill L2", "print 5", "fill L3"}));
    EXPECT_EQ(view.progress.back(), "# Print : 3/5");
    // A failed print leaves 5 on the screen, more than the 2 columns: 10 x (5 / 2 = 2.5 -> 2).
    EXPECT_EQ(view.waits.back(), "20 after # Print : 3/5");
    EXPECT_TRUE(view.information.empty());
    EXPECT_TRUE(model.searchEnabled);
    EXPECT_TRUE(model.tickButtonsEnabled);
    // Every flag is restored before the exception leaves PrintTicked, so the user can search and
    // tick again.
    EXPECT_FALSE(model.running);
}

INSTANTIATE_TEST_SUITE_P(BatchRules, BatchRunFailure,
                         ::testing::Values(FailureCase{"an error",
                                                       [] { throw UserError("Unable to open com port: 2"); }, false},
                                           FailureCase{"a silent abort", [] { throw SilentAbort(); }, true}),
                         [](const ::testing::TestParamInfo<FailureCase>& row) { return RowName(row.param.name); });

TEST_F(BatchRun, StopBetweenRowsEndsWithoutCompletedMessage) {
    ListTicked(5);
    target.delay = 7;
    // The view asks to stop once two labels are printed. Both rows' waits are done before the run
    // stops, and no third fill happens.
    view.stopAfterPrints = 2;
    model.PrintTicked(view);
    EXPECT_EQ(target.prints, 2);
    EXPECT_EQ(view.progress.back(), "# Print : 2/5");
    EXPECT_EQ(view.waits.size(), 2u);
    EXPECT_TRUE(view.information.empty());
    EXPECT_TRUE(model.searchEnabled);
}

// ---------------------------------------------------------------------------------------------
// The search rows and the tick operations.

// "Un-Tick Zero Price" reads each listed text back through the amount picture that wrote it:
// the picture's own text and its group separators are no part of the number, and what the text
// shows decides (0.40 shown as "0" is zero). Row 4 was unticked before and stays so.
struct UntickCase {
    // texts are the listed price texts of L1 to L5 under this picture; ticks are the expected
    // ticks after "Un-Tick Zero Price".
    const char* picture;
    std::vector<std::string> texts;
    std::vector<bool> ticks;
};
void PrintTo(const UntickCase& c, std::ostream* os) { *os << '"' << c.picture << '"'; }
class UntickZeroPrice : public BatchRun, public ::testing::WithParamInterface<UntickCase> {};

TEST_P(UntickZeroPrice, ReadsThePriceTextBackThroughThePicture) {
    data.found = {Found("1"), Found("2"), Found("3"), Found("4"), Found("5")};
    data.levelRows["L1"] = UnitRow("1250");
    data.levelRows["L2"] = UnitRow("0.40");
    data.levelRows["L3"] = UnitRow("0");
    data.levelRows["L4"] = UnitRow("7");
    data.levelRows["L5"] = UnitRow("0.004");
    target.pricing.amountPicture = GetParam().picture;
    model.FormCreate();
    model.Search();
    std::vector<std::string> texts;
    for (const BatchRow& r : model.rows)
        texts.push_back(r.priceText);
    EXPECT_EQ(texts, GetParam().texts);
    model.TickAll(true);
    // Index 3 is L4, priced 7 and unticked by hand, so the result shows the operation never ticks
    // a row back.
    model.TickRows({3}, false);
    model.UntickZeroPrice();
    std::vector<bool> ticks;
    for (const BatchRow& r : model.rows)
        ticks.push_back(r.ticked);
    EXPECT_EQ(ticks, GetParam().ticks);
}

// With "#,###,##0", 0.40 and 0.004 show as "0" and are unticked. Two-decimal pictures keep "0.40"
// but show 0.004 as "0.00". With no picture the raw "0.004" is not zero and stays ticked.
INSTANTIATE_TEST_SUITE_P(
    BatchRules, UntickZeroPrice,
    ::testing::Values(UntickCase{"#,###,##0", {"1,250", "0", "0", "7", "0"}, {true, false, false, false, false}},
                      UntickCase{"RM #,##0.00",
                                 {"RM 1,250.00", "RM 0.40", "RM 0.00", "RM 7.00", "RM 0.00"},
                                 {true, true, false, false, false}},
                      UntickCase{"#,##0.00 MYR",
                                 {"1,250.00 MYR", "0.40 MYR", "0.00 MYR", "7.00 MYR", "0.00 MYR"},
                                 {true, true, false, false, false}},
                      UntickCase{"", {"1250", "0.4", "0", "7", "0.004"}, {true, true, false, false, true}}));

TEST_F(BatchRun, PricesFollowThePrintScreensKeyAndChoices) {
    // Item 2 has no barcode: the screen's key is blank and its price stays the one shown before.
    data.found = {Found("1"), Found("2"), Found("3"), Found("4")};
    data.found[1].barcode = "  ";
    data.levelRows["L1"] = UnitRow("3");
    data.levelRows["L2"] = UnitRow("99");
    PriceRow offer = UnitRow("10");
    offer.discPrice = Money("8");
    offer.dateActive = "T";
    offer.dateFrom = DateTime{2026, 12, 1};
    offer.dateTo = DateTime{2026, 12, 31};
    data.levelRows["L3"] = offer; // L4 has no row of the level: 0
    target.pricing.searchType = 1;
    target.pricing.amountPicture = "#,##0.00";
    model.FormCreate();
    model.Search();
    // The level asked for is the target's print level.
    EXPECT_EQ(data.levelAsked, "L1");
    std::vector<std::string> prices;
    for (const BatchRow& r : model.rows)
        prices.push_back(r.priceText);
    // Item 2's blank barcode keeps the previous item's 3.00, and item 3 lists its plain price of
    // 10.00 at price type 0.
    EXPECT_EQ(prices, (std::vector<std::string>{"3.00", "3.00", "10.00", "0.00"}));

    // Price type 1 with the active flag picks the discount of 8 on a day inside the offer's dates,
    // and 0.00 on the day after they end.
    target.pricing.priceType = 1;
    target.pricing.activeOffer = true;
    target.pricing.matchDate = DateTime{2026, 12, 31};
    model.Search();
    EXPECT_EQ(model.rows[2].priceText, "8.00");
    target.pricing.matchDate = DateTime{2027, 1, 1};
    model.Search();
    EXPECT_EQ(model.rows[2].priceText, "0.00");
}

TEST_F(BatchRun, SerialModeListsOneRowPerFreeUnit) {
    target.serial = true;
    data.found = {Found("1"), Found("2"), Found("3")};
    // L2 has no free units and lists no row, so the 3 units of L1 and the 1 unit of L3 make 4
    // rows.
    data.units["L1"] = {"SN-A", "SN-B", "SN-C"};
    data.units["L3"] = {"SN-Z"};
    data.levelRows["L1"] = UnitRow("5");
    model.FormCreate();
    EXPECT_EQ(model.columnCaptions,
              (std::vector<std::string>{"Serial Number", "Plu Code / Description", "Unit Price", "Remark"}));
    model.Search();
    ASSERT_EQ(model.rows.size(), 4u);
    EXPECT_EQ(model.rows[1].caption, "SN-B");
    EXPECT_EQ(model.rows[1].description, "Item 1");
    EXPECT_EQ(model.rows[1].priceText, "5");
    EXPECT_EQ(model.rows[1].remark, "L1");
    EXPECT_EQ(model.rows[3].remark, "L3");
    EXPECT_EQ(model.recordText, "# Record : 4");
    model.TickAll(true);
    EXPECT_EQ(model.recordText, "# Record : 3"); // the items found, not the rows shown
    model.printQuantity = 2;
    // Each unit is filled, scanned and printed on its own, with the run's quantity of 2 each time.
    model.PrintTicked(view);
    EXPECT_EQ(target.log,
              (std::vector<std::string>{"fill L1", "scan SN-A", "print 2", "fill L1", "scan SN-B", "print 2", "fill L1",
                                        "scan SN-C", "print 2", "fill L3", "scan SN-Z", "print 2"}));
}

TEST_F(BatchRun, EmptySearchDisablesTheButtonsAndAFailedOneKeepsTheList) {
    ListTicked(2);
    EXPECT_TRUE(model.printEnabled);
    model.PrintTicked(view);
    EXPECT_EQ(model.printText, "# Print : 2/2");
    data.failSearch = true;
    // A failing search throws and leaves the previous rows and record count as they were.
    EXPECT_THROW(model.Search(), UserError);
    EXPECT_EQ(model.rows.size(), 2u);
    EXPECT_EQ(model.recordCount, 2);
    data.failSearch = false;
    data.found.clear();
    model.Search();
    EXPECT_EQ(model.recordText, "# Record : 0");
    EXPECT_EQ(model.printText, "# Print : 0/0") << "the last run's count goes with its list";
    EXPECT_FALSE(model.printEnabled);
    EXPECT_FALSE(model.tickButtonsEnabled);
}

TEST_F(BatchRun, ShowingSetsTheToBoundsAndThePriceCaption) {
    data.maxPlu = "99999";
    data.lastCodes = {{BatchCodeTable::Brand, "BZ"}, {BatchCodeTable::Shelf, "SH9"}, {BatchCodeTable::Supplier, "S99"}};
    target.priceCaption = "Offer Price";
    model.FormCreate();
    // FormShow copies the data's largest PLU and each table's last code into the "to" bounds,
    // leaves "from" empty, and puts the target's price caption into the third column title.
    model.FormShow();
    EXPECT_EQ(model.criteria.plu.to, "99999");
    EXPECT_EQ(model.criteria.brand.to, "BZ");
    EXPECT_EQ(model.criteria.category.to, ""); // an empty table leaves it
    EXPECT_EQ(model.criteria.supplier.to, "S99");
    EXPECT_EQ(model.criteria.shelf.to, "SH9");
    EXPECT_EQ(model.criteria.brand.from, "");
    EXPECT_EQ(model.columnCaptions[2], "Offer Price");
}

struct ModeCase {
    const char* name;
    BatchMode mode;
    bool pluOnly;
    BatchControlState state;
};
void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }
class ModeSwitch : public ::testing::TestWithParam<ModeCase> {};

TEST_P(ModeSwitch, EnablesThePairsTheSearchUses) {
    FakeBatchData data;
    FakeTarget target;
    BatchModel model(data, target);
    model.criteria.mode = GetParam().mode;
    model.criteria.pluOnly = GetParam().pluOnly;
    // ModeChange derives the control states from the mode and the PLU box, and may clear the box
    // itself, as the supplier and shelf rows expect.
    model.ModeChange();
    const BatchControlState &s = model.controls, &e = GetParam().state;
    EXPECT_EQ(s.pluOnlyEnabled, e.pluOnlyEnabled);
    EXPECT_EQ(s.pluOnlyChecked, e.pluOnlyChecked);
    // The criteria's own flag must agree with the shown tick, so a cleared box also stops the
    // search from using the PLU pair.
    EXPECT_EQ(model.criteria.pluOnly, e.pluOnlyChecked);
    EXPECT_EQ(s.pluOnlyVisible, e.pluOnlyVisible);
    EXPECT_EQ(s.pluPair, e.pluPair);
    EXPECT_EQ(s.codePairs, e.codePairs);
    EXPECT_EQ(s.supplierPair, e.supplierPair);
    EXPECT_EQ(s.shelfVisible, e.shelfVisible);
}

// {pluOnlyEnabled, pluOnlyChecked, pluOnlyVisible, pluPair, codePairs, supplierPair, shelfVisible}
INSTANTIATE_TEST_SUITE_P(
    BatchRules, ModeSwitch,
    ::testing::Values(
        ModeCase{"linkage by codes", BatchMode::Linkage, false, {true, false, true, false, true, false, false}},
        ModeCase{"linkage by plu", BatchMode::Linkage, true, {true, true, true, true, false, false, false}},
        ModeCase{"supplier unticks plu", BatchMode::Supplier, true, {false, false, true, false, false, true, false}},
        ModeCase{"shelf hides plu", BatchMode::Shelf, true, {false, false, false, false, true, false, true}}),
    [](const ::testing::TestParamInfo<ModeCase>& row) { return RowName(row.param.name); });

// The dialog opens in "Group By Linkage" by its codes: the "Plu Code" box can be ticked, the PLU,
// supplier and shelf pairs are off.
TEST(BatchRules, CreatedDialogIsTheLinkageModeByCodes) {
    FakeBatchData data;
    FakeTarget target;
    BatchModel model(data, target);
    // Set to false first, so the check below shows that FormCreate enables it and that the value
    // is not just a default.
    model.controls.pluOnlyEnabled = false;
    model.FormCreate();
    const BatchControlState& s = model.controls;
    EXPECT_TRUE(s.pluOnlyEnabled);
    EXPECT_FALSE(s.pluOnlyChecked);
    EXPECT_TRUE(s.pluOnlyVisible);
    EXPECT_FALSE(s.pluPair);
    EXPECT_TRUE(s.codePairs);
    EXPECT_FALSE(s.supplierPair);
    EXPECT_FALSE(s.shelfVisible);
}

// ---------------------------------------------------------------------------------------------
// The run through the print screen's own rules.

TEST(BatchOnPrintScreen, ThreeFreeUnitsWithQuantityTwoPrintSixLabelsEachWithItsSerialNumber) {
    testing::TempFolder dir;
    // The print screen's settings are read from this file in a temporary folder, with the format
    // section for the named model left empty.
    dir.Write("Barcode.Ini",
              "[GENERAL]\r\nMODEL=CX200\r\nPRICE_TYPE=0\r\nDESC_TYPE=0\r\nBARCODE_TYPE=3\r\n[CX200]\r\n");
    AppSettings settings = LoadAppSettings(dir.Path());
    testing::FakePrintData shop;
    // One store at level L1 and one stock item, L7, form the print screen's own data.
    shop.stores = {{"HQ", "Head Office", "", "KEDAI HQ", "L1"}};
    StockItem phone;
    phone.linkId = "L7";
    phone.pluCode = "7001";
    phone.barcode = "9557001";
    phone.description = "Phone";
    shop.items = {phone};
    testing::RecordingView screenView;
    PrintScreenModel screen(settings, shop, screenView);
    screen.FormCreate();
    screen.FormShow();
    // A minimal label format: start, quantity and end commands as single letters, one column, and
    // Code 39 and bar text lines on template 1, so each job's text can be compared whole.
    LabelFormat& f = screen.session.format;
    f.startPrint = "S";
    f.quantity = "Q";
    f.endPrint = "E";
    f.columns = "1";
    f.SetFlag(LabelField::Code39, true);
    f.Template(1, LabelField::Code39) = "B";
    f.SetFlag(LabelField::BarText, true);
    f.Template(1, LabelField::BarText) = "T";

    std::vector<LabelJob> jobs;
    // The jobs the screen would send are collected here instead.
    PrintModelBatchTarget target(screen, [&](const LabelJob& job) { jobs.push_back(job); });
    FakeBatchData data;
    data.found = {{"L7", "7001", "Phone", "9557001", ""}};
    data.units["L7"] = {"SN1", "SN2", "SN3"};
    BatchModel model(data, target);
    model.FormCreate();
    // Dialog-driven mode, which the real dialog's service switches on, is set by hand here before
    // the search.
    screen.DialogDriven = true;
    model.Search();
    model.TickAll(true);
    // The quantity of 2 reaches each job as "Q2", and the three units make three jobs, six labels
    // in all.
    model.printQuantity = 2;
    // The fake's target stays null here, so the stop check is replaced by one that never stops.
    struct NoStop : FakeRunView {
        bool StopRequested() override { return false; }
    } run;
    model.PrintTicked(run);
    // Sato: start, the Code 39 line between asterisks, its digits line, the count and the end.
    EXPECT_EQ(jobs, (std::vector<LabelJob>{"S\r\nB*SN1*\r\nTSN1\r\nQ2\r\nE\r\n", "S\r\nB*SN2*\r\nTSN2\r\nQ2\r\nE\r\n",
                                           "S\r\nB*SN3*\r\nTSN3\r\nQ2\r\nE\r\n"}));
    EXPECT_TRUE(screenView.offered.empty()); // no serial number dialog while dialog driven
    EXPECT_EQ(run.information, std::vector<std::string>{"Print Completed."});
}

} // namespace
} // namespace zelkon
