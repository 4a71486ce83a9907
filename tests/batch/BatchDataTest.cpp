// The batch's reads over the real data module (DbBatchData), on SQLite and on PostgreSQL (see
// DataTestSupport.h) with the rows of print/PrintFixture.h, and its listed prices against the print
// screen model's own price selection over the same rows.
#include "batch/BatchModel.h"
#include "batch/DbBatchData.h"
#include "common/Text.h"
#include "engine/TextHelpers.h"
#include "print/PrintModelTargets.h"
#include "print/PrintScreenOverDb.h"
#include "support/RowName.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace zelkon::testing {
namespace {

// Runs the batch data reads against the fixture shop's rows on the database backend of the run,
// and checks that the batch list's price texts match what the print screen model picks for each
// item. DbBatchDataTest pairs a FixtureShop with a data module built from its settings. The
// selection cases are rows of criteria with the expected link ids joined by spaces. The price test
// sweeps price type, search type, level, offer flag and day, and compares the batch list row by
// row with the model's own SearchPrice calls. Money dereferences the parse unchecked, so each text
// must parse.
Currency Money(const char* text) { return *ParseCurrency(text); }

// The shop and the data module the batch's reads go through.
class DbBatchDataTest : public ::testing::Test {
  protected:
    // The module is built from the shop's settings for each test, and TearDown drops it at the end
    // of that test.
    void SetUp() override { module = std::make_unique<data::TdmBarcode>(shop.Settings()); }
    void TearDown() override { module.reset(); }

    FixtureShop shop;
    std::unique_ptr<data::TdmBarcode> module;
};

// Every range's "to" becomes "ZZZZZZ" and its "from" is left as the struct leaves it, in the given
// mode (Linkage unless asked). The cases narrow one range from here.
BatchCriteria AllCodes(BatchMode mode = BatchMode::Linkage) {
    BatchCriteria c;
    c.mode = mode;
    for (CodeRange* r : {&c.plu, &c.brand, &c.category, &c.group, &c.department, &c.supplier, &c.shelf})
        r->to = "ZZZZZZ";
    return c;
}

// Joins the link ids in list order with single spaces, so two items give "L1 L2" and none gives an
// empty string.
std::string Links(const std::vector<BatchItem>& items) {
    std::string links;
    for (const BatchItem& i : items)
        links += (links.empty() ? "" : " ") + i.linkId;
    return links;
}

struct SelectionCase {
    const char* name;
    BatchCriteria criteria;
    const char* links;
};
void PrintTo(const SelectionCase& c, std::ostream* os) { *os << c.name; }

class BatchSelection : public DbBatchDataTest, public ::testing::WithParamInterface<SelectionCase> {};

// Links compares order as well as content, so a duplicated or reordered item fails the case just
// as a missing one does.
TEST_P(BatchSelection, ListsVisibleItemsOnceInLinkOrder) {
    SCOPED_TRACE(BackendName());
    DbBatchData batch;
    EXPECT_EQ(Links(batch.SearchItems(GetParam().criteria)), GetParam().links);
}

// Each expected list comes from the fixture rows: the first case gives every visible item, and
// each later case narrows one range from it.
INSTANTIATE_TEST_SUITE_P(DbBatchData, BatchSelection,
                         ::testing::ValuesIn(std::vector<SelectionCase>{
                             {"every code skips items hidden by row or column", AllCodes(), "L1 L2 L5 L6 L8"},
                             {"plu range",
                              [] {
                                  auto c = AllCodes();
                                  c.pluOnly = true;
                                  c.plu = {"1002", "1005"};
                                  return c;
                              }(),
                              "L2 L5"},
                             {"from above to finds nothing",
                              [] {
                                  auto c = AllCodes();
                                  c.pluOnly = true;
                                  c.plu = {"1005", "1002"};
                                  return c;
                              }(),
                              ""},
                             {"a quote in a bound is a literal",
                              [] {
                                  auto c = AllCodes();
                                  c.pluOnly = true;
                                  // Both bounds carry quotes and no PLU code equals this text, so
                                  // an empty list shows the bound was compared as text and not
                                  // read as part of the statement.
                                  c.plu = {"1001' or '1'='1", "1001' or '1'='1"};
                                  return c;
                              }(),
                              ""},
                             {"an item of two suppliers in range once",
                              [] {
                                  // Supplier mode ignores the PLU box, and L1, stocked by both
                                  // suppliers in the range, is still listed only once.
                                  auto c = AllCodes(BatchMode::Supplier);
                                  c.supplier = {"SUP01", "SUP02"};
                                  return c;
                              }(),
                              "L1"},
                             {"department range",
                              [] {
                                  auto c = AllCodes();
                                  c.department = {"D50", "D99"};
                                  return c;
                              }(),
                              "L2"},
                         }),
                         [](const auto& row) { return RowName(row.param.name); });

TEST_F(DbBatchDataTest, BatchReadsSerialNumbersOfEveryStoreAndTheDefaultBounds) {
    SCOPED_TRACE(BackendName());
    DbBatchData batch;
    // L5 has no free serial numbers, so it gets no key in the map at all rather than an empty
    // list; L1 gathers the numbers of every store.
    auto units = batch.FreeSerialNumbers({"L1", "L2", "L5"});
    EXPECT_EQ(units["L1"], (std::vector<std::string>{"SN-001", "SN-003", "SN-004", "SN-006"}));
    EXPECT_EQ(units["L2"], std::vector<std::string>{"SN-005"});
    EXPECT_EQ(units.count("L5"), 0u);
    EXPECT_EQ(batch.MaxPluCode().value_or("(none)"), "1008"); // hidden items count
    // The brand code is compared right-trimmed, so trailing blanks in the stored code do not
    // matter.
    EXPECT_EQ(RightTrimmed(batch.LastCode(BatchCodeTable::Brand).value_or("(none)")), "B01");
    EXPECT_FALSE(batch.LastCode(BatchCodeTable::Supplier)); // the shop has no supplier rows
}

// The listed prices against the print screen's own price selection, item by item, over rows
// built to tell levels, quantity breaks, offer dates and times and the active flag apart.
class BatchPricesOverDb : public PrintScreenOverDb, public ::testing::WithParamInterface<const char*> {};

TEST_P(BatchPricesOverDb, EqualThePerItemPriceSelection) {
    // Price types "0", "1" and empty, each with both search types, make up the settings text that
    // Open loads; search type 1 keys each item by its barcode and 0 keys it by its PLU code.
    for (const char* priceType : {"0", "1", ""}) {
        for (int searchType : {0, 1}) {
            Open(std::string("PRICE_TYPE=") + priceType + "\r\nSEARCH_TYPE=" + std::to_string(searchType) + "\r\n");
            model->ChoosePriceLevel(GetParam());
            model->item.unitPrice = Money("77"); // shown before the search
            for (bool active : {false, true}) {
                for (DateTime day : {DateTime{2026, 12, 11}, DateTime{2026, 12, 31}, DateTime{2027, 1, 1}}) {
                    SCOPED_TRACE(std::string(BackendName()) + " type '" + priceType + "' search " +
                                 std::to_string(searchType) + (active ? " active " : " ") + std::to_string(day.Key()));
                    model->activeOffer = active;
                    model->matchDate = day;
                    // The price on screen before this list's search is kept, so the per-item calls
                    // below can start from the same price.
                    const Currency shown = model->item.unitPrice;
                    DbBatchData batch;
                    PrintModelBatchTarget target(*model, [](const LabelJob&) {});
                    BatchModel list(batch, target);
                    list.FormCreate();
                    list.criteria = AllCodes();
                    list.Search();
                    // The same search run directly gives the items in the list's row order, so row
                    // i and found[i] are the same item.
                    const std::vector<BatchItem> found = batch.SearchItems(list.criteria);
                    ASSERT_EQ(list.rows.size(), found.size());
                    // SearchPrice can keep the previous price for an item it does not find, so the
                    // per-item calls must start from the price the list's search started from.
                    model->item.unitPrice = shown;
                    for (std::size_t i = 0; i < found.size(); ++i) {
                        const BatchItem& item = found[i];
                        const std::string& key = searchType == 1 ? item.barcode : item.pluCode;
                        const Currency price = model->SearchPrice(item.linkId, key);
                        EXPECT_EQ(list.rows[i].priceText, AmountText(price, settings.AmountPicture)) << item.linkId;
                    }
                }
            }
        }
    }
}

// An empty level cannot name a test, so that case is named "none".
INSTANTIATE_TEST_SUITE_P(PrintScreenOverDb, BatchPricesOverDb,
                         ::testing::Values("RETAIL", "MEMBER", "WHOLE", "STAFF", "PROMO", ""),
                         [](const auto& row) { return row.param[0] ? std::string(row.param) : std::string("none"); });

} // namespace
} // namespace zelkon::testing
