// The data module over generated data, on SQLite and on PostgreSQL (see DataTestSupport.h).
#include "data/Connections.h"
#include "data/DataTestSupport.h"
#include "data/DatasetModel.h"
#include "data/SqlText.h"
#include "data/dm_Barcode.h"
#include "support/ModelChecks.h"
#include "support/RowName.h"

#include <QAbstractItemModelTester>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace zelkon::testing {
namespace {

using data::DataError;
using data::Dataset;
using data::LocateOptions;
using data::TdmBarcode;

// Fixture for the module tests: each test gets a fresh shop of 24 generated items and a TdmBarcode
// built over that shop's settings, so no test sees another's edits.
class DataModule : public ::testing::Test {
  protected:
    // The opening test shows what construction does: it opens the datasets and leaves tblStock on
    // its first visible item, 100000.
    void SetUp() override { module = std::make_unique<TdmBarcode>(shop.Settings()); }
    // Dropping the module here lets it release its instance and connections while the shop still
    // exists; the opening test shows that destruction clears Instance() and removes the dbApp
    // connection.
    void TearDown() override { module.reset(); }

    // The caller's habit: first row, then locate.
    bool Find(const QString& field, const QString& value) {
        // Rewinding first is what makes a failed locate leave the cursor on item 100000, which
        // KeySearch checks.
        module->tblStock->first();
        // One field and one value with default options: the KeySearch cases show this is a whole,
        // case-sensitive match.
        return module->tblStock->locate(QStringList{field}, {value});
    }
    // Reads a field's text for each row from first() to eof(), which moves the cursor; callers
    // that need a position call first() or locate again afterwards.
    QStringList Column(Dataset* d, const QString& field) {
        QStringList out;
        for (d->first(); !d->eof(); d->next())
            out << d->asString(field);
        return out;
    }

    // Declared before module, so the shop is built first and is destroyed last.
    TestShop shop{24};
    std::unique_ptr<TdmBarcode> module;
};

// Construction registers one instance, opens the listed datasets, applies field titles and hidden
// flags, and positions tblStock.
TEST_F(DataModule, OpensWithStoresInCodeOrderAndTheFirstItemOfTheMatrixFilter) {
    EXPECT_EQ(TdmBarcode::Instance(), module.get());
    // Store codes are fixed width: "HQ" comes back padded to four characters, so comparisons must
    // include the spaces.
    EXPECT_EQ(Column(module->tblStore, "M_CODE"), (QStringList{"HQ  ", "JB01", "KL01", "PG01"}));
    EXPECT_EQ(module->tblStore->field("M_DESC")->title, "Description");
    EXPECT_TRUE(module->tblStore->field("M_DEFAULTPRICE")->hidden);
    EXPECT_EQ(module->tblStock->asString("M_PLUCODE"), "100000");
    // The title is kept exactly as defined, leading spaces included.
    EXPECT_EQ(module->tblStockPrice->field("M_QTY")->title, "         Qty");
    // These eleven datasets are open right after construction; tblBrand, checked next, is left
    // closed.
    for (const char* d : {"tblStore", "tblStock", "tblStockPrice", "qryStockSupp", "qrySupplier", "qryStock",
                          "tblPriceLevel", "tblMLReceive", "tblSLedSN", "tblSLedSNT", "tblMoveSN"})
        EXPECT_TRUE(module->dataset(d)->isOpen()) << d;
    EXPECT_FALSE(module->tblBrand->isOpen());
    // Destroying the module early checks that it unregisters itself and its application
    // connection.
    module.reset();
    EXPECT_EQ(TdmBarcode::Instance(), nullptr);
    EXPECT_FALSE(QSqlDatabase::contains(TdmBarcode::dbApp));
}

// One locate attempt: name labels the test instance through RowName, field and value go to Find,
// and found is the expected result.
struct KeySearchCase {
    const char* name;
    const char* field;
    QString value;
    bool found;
};

// Lets gtest print a case as "name: field=value" in failure messages instead of raw bytes.
void PrintTo(const KeySearchCase& c, std::ostream* os) {
    *os << c.name << ": " << c.field << "=" << c.value.toStdString();
}

// Reuses the DataModule fixture, so each case gets its own shop and module.
class KeySearch : public DataModule, public ::testing::WithParamInterface<KeySearchCase> {};

TEST_P(KeySearch, MatchesWholeCaseSensitiveKeysOfVisibleItemsOnly) {
    const KeySearchCase& c = GetParam();
    EXPECT_EQ(Find(c.field, c.value), c.found);
    // Found: stands on item 4; not found: stays on the first row the caller moved to.
    EXPECT_EQ(module->tblStock->asString("M_PLUCODE"), c.found ? "100004" : "100000");
}

// Expected keys come from DemoItemKeys, so they follow the generator. Items 7 and 8 exist in the
// table but are hidden by M_CS_ROW and M_CS_COL, so locate must not reach them. The quoted case
// checks that a key holding SQL text matches nothing rather than every row.
INSTANTIATE_TEST_SUITE_P(DataModule, KeySearch,
                         ::testing::ValuesIn(std::vector<KeySearchCase>{
                             {"PLU code", "M_PLUCODE", "100004", true},
                             {"barcode", "M_BARCODE", QString::fromStdString(DemoItemKeys(4).barcode), true},
                             {"ALU", "M_ALU", QString::fromStdString(DemoItemKeys(4).alu), true},
                             {"link id", "M_PLULINKID", QString::fromStdString(DemoItemKeys(4).linkId), true},
                             {"keys are case-sensitive", "M_ALU", QString::fromStdString(DemoItemKeys(4).alu).toLower(),
                              false},
                             {"and not trimmed", "M_PLUCODE", " 100004", false},
                             {"whole keys only", "M_PLUCODE", "10000", false},
                             {"an item of a hidden row", "M_PLUCODE", "100007", false}, // M_CS_ROW < 0
                             {"an item of a hidden column", "M_BARCODE",
                              QString::fromStdString(DemoItemKeys(8).barcode), false}, // M_CS_COL < 0
                             {"a quote in the key", "M_PLUCODE", "1' OR '1'='1", false},
                         }),
                         [](const auto& row) { return RowName(row.param.name); });

// The order is given as a semicolon-separated field list; the LocateOptions then make the match
// case-insensitive and by prefix, as the test name says.
TEST_F(DataModule, CaseInsensitivePrefixLocateFindsTheFirstMatchInOrder) {
    module->tblStock->setOrder("M_Alu;M_PluLinkID");
    // Worked example: "alu000001" is compared as the prefix "ALU000001". In ALU order, ALU0000001
    // to ALU0000009 carry the prefix "ALU000000", so the first row that matches is ALU0000010.
    ASSERT_TRUE(module->tblStock->locate(QStringList{"M_ALU"}, {"alu000001"}, LocateOptions{true, true}));
    EXPECT_EQ(module->tblStock->asString("M_ALU"), "ALU0000010"); // ALU0000001..9 start "ALU000000"
    // Unlike Find, nothing rewinds here, so a failed locate leaves the cursor where the previous
    // one put it.
    EXPECT_FALSE(module->tblStock->locate(QStringList{"M_ALU"}, {"zz"}, LocateOptions{true, true}));
    EXPECT_EQ(module->tblStock->asString("M_ALU"), "ALU0000010");
}

TEST_F(DataModule, PriceAndSupplierRowsFollowTheCurrentItem) {
    // Moving tblStock to item 0 makes the price, supplier and serial-number datasets show that
    // item's rows.
    ASSERT_TRUE(Find("M_PLUCODE", "100000"));
    Dataset* prices = module->tblStockPrice;
    // Levels in order, and the two WHOLE quantity breaks by M_OfQty although stored 10 first.
    EXPECT_EQ(Column(prices, "M_LEVEL"), (QStringList{"MEMBER", "RETAIL", "WHOLE ", "WHOLE "}));
    EXPECT_EQ(Column(prices, "M_OFQTY"), (QStringList{"1", "1", "1", "10"}));
    // The short value "WHOLE" finds the padded "WHOLE " row. Of the two WHOLE rows it stops on the
    // first in order, the one with M_OFQTY 1.
    ASSERT_TRUE(prices->locate(QStringList{"M_LEVEL"}, {"WHOLE"}));
    EXPECT_EQ(prices->asFloat("M_OFQTY"), 1.0);
    EXPECT_FALSE(prices->locate(QStringList{"M_LEVEL"}, {"PROMO"}));
    // The price display format comes from the settings; dates show day first.
    ASSERT_TRUE(prices->locate(QStringList{"M_LEVEL"}, {"RETAIL"}));
    const int priceField = prices->fieldIndex("M_PRICE");
    const double price = prices->asFloat("M_PRICE");
    // Two decimals, matching the format the shop's settings give for prices.
    EXPECT_EQ(prices->displayText(*prices->currentRow(), priceField), QString::number(price, 'f', 2));
    EXPECT_EQ(prices->displayText(*prices->currentRow(), prices->fieldIndex("M_DATEFROM")), "05/06/2024");

    // Item 0 has two suppliers, listed by code, with their names looked up.
    EXPECT_EQ(module->qryStockSupp->recordCount(), 2);
    module->qryStockSupp->first();
    EXPECT_FALSE(module->qryStockSupp->asString("SuppDesc").isEmpty());

    // Item 2: no MEMBER row, one supplier.
    ASSERT_TRUE(Find("M_PLUCODE", "100002"));
    EXPECT_EQ(Column(prices, "M_LEVEL"), (QStringList{"RETAIL", "WHOLE ", "WHOLE "}));
    EXPECT_EQ(module->qryStockSupp->recordCount(), 1);
    // After a failed locate the details stand on the first item of the filtered table.
    EXPECT_FALSE(Find("M_PLUCODE", "nothing"));
    EXPECT_EQ(Column(prices, "M_PLULINKID").value(0), QString::fromStdString(DemoItemKeys(0).linkId));
}

TEST_F(DataModule, SerialNumbersOfTheCurrentItemByStatusAndStore) {
    // Item 3 is generated with serial numbers; its serials are the ones numbered SN000000004.
    ASSERT_TRUE(Find("M_PLUCODE", "100003")); // serial-numbered
    Dataset* sn = module->tblMoveSN;
    EXPECT_EQ(sn->recordCount(), 3); // status F in HQ (2) and KL01 (1); the sold unit is not listed
    // A filter set on the detail narrows its rows; store codes are written padded, as they are
    // stored.
    sn->setFilter("S_Status='F' And S_Store='HQ  '");
    EXPECT_EQ(Column(sn, "S_SN"), (QStringList{"SN000000004-01", "SN000000004-02"}));
    sn->setFilter("S_Status='F' And S_Store='KL01'");
    EXPECT_EQ(Column(sn, "S_SN"), (QStringList{"SN000000004-04"}));
    // Moving to an item without serials empties the detail.
    ASSERT_TRUE(Find("M_PLUCODE", "100000"));
    EXPECT_TRUE(sn->isEmpty());
}

TEST_F(DataModule, TraversalInPagesVisitsEveryVisibleItemOnceAndNextGoesOnAfterALocate) {
    Dataset* stock = module->tblStock;
    // Five-row pages, applied by refresh(), so a traversal over 20 visible items crosses several
    // page boundaries.
    stock->setPageSize(5);
    stock->refresh();
    const QStringList all = Column(stock, "M_PLUCODE");
    EXPECT_EQ(all.size(), 24 - 4); // items 7, 8, 17 and 18 are hidden
    EXPECT_EQ(stock->recordCount(), all.size());
    QStringList sorted = all;
    sorted.sort();
    // Sorted output shows pages are read in PLU code order, and the set size check shows no row
    // repeats across a boundary.
    EXPECT_EQ(all, sorted);
    EXPECT_EQ(QSet<QString>(all.begin(), all.end()).size(), all.size());
    // After the locate, next() continues from the found row in PLU code order rather than from
    // where the previous traversal left off.
    ASSERT_TRUE(Find("M_PLUCODE", "100014"));
    stock->next();
    EXPECT_EQ(stock->asString("M_PLUCODE"), "100015");
    stock->next();
    EXPECT_EQ(stock->asString("M_PLUCODE"), "100016");
    stock->next(); // 17 and 18 are hidden
    EXPECT_EQ(stock->asString("M_PLUCODE"), "100019");
}

TEST_F(DataModule, DocumentsByStoreAndInclusiveDatesWithLinesLookupsAndPostedMarks) {
    Dataset* docs = module->tblMLReceive;
    // A held document (status 'H') for PG01, dated late on the last day of July. The reference
    // O'BRIEN is written with a doubled quote in the SQL literal.
    shop.Exec(Alias::Stk, "INSERT INTO STK_MLEDGER (S_ID, S_DOCUMENT, S_STORE_FROM, S_REFNO, S_SUPPLIER, S_DATE, "
                          "S_PRINTLABEL, S_STATUS) VALUES ('T-1', 'R', 'PG01', 'O''BRIEN', 'SP0001', "
                          "'2024-07-31 18:45:00', 'F', 'H')");
    shop.Exec(Alias::Stk,
              "INSERT INTO STK_SLEDGER VALUES ('T-1', 1, '" + DemoItemKeys(1).linkId + "', '100001', 2.5, 0)");
    shop.Exec(Alias::Stk,
              "INSERT INTO STK_SLEDGER VALUES ('T-1', 2, '" + DemoItemKeys(7).linkId + "', '100007', 1, 1)");
    // Filter dates are written day first. The upper bound 31/07/2024 must still take in 18:45 on
    // that day.
    docs->setFilter("(S_Date >= '01/07/2024') and (S_Date <= '31/07/2024') and (S_Document = 'R') and "
                    "(S_Store_From = 'PG01')");
    ASSERT_EQ(docs->recordCount(), 1); // the end date counts whole
    // The doubled quote reads back as a single one.
    EXPECT_EQ(docs->asString("S_REFNO"), "O'BRIEN");
    // The status code 'H' is displayed as "Hold".
    EXPECT_EQ(docs->displayText(*docs->currentRow(), docs->fieldIndex("S_STATUS")), "Hold");
    EXPECT_FALSE(docs->asString("SuppDesc").isEmpty());
    // An end date of 30 July leaves out the document dated 31 July.
    docs->setFilter("(S_Date >= '01/07/2024') and (S_Date <= '30/07/2024') and (S_Store_From = 'PG01')");
    EXPECT_TRUE(docs->isEmpty());
    // Equality on a date matches a timestamp at any time of that day.
    docs->setFilter("(S_Document = 'R') and (S_Store_From = 'PG01') and (S_Date = '31/07/2024')");
    ASSERT_FALSE(docs->isEmpty());

    // tblSLReceive is opened here by hand; its rows follow the current document, so it lists T-1's
    // two lines.
    Dataset* lines = module->tblSLReceive;
    lines->open();
    EXPECT_EQ(Column(lines, "S_SEQNO"), (QStringList{"1", "2"}));
    lines->first();
    EXPECT_FALSE(lines->asString("StkDesc").isEmpty());
    lines->next();
    EXPECT_EQ(lines->asString("StkDesc"), ""); // item 7 is hidden by the matrix filter

    // The two document columns are written through their own connection, one transaction each.
    docs->edit();
    docs->setFieldValue("S_PRINTLABEL", "T");
    // Columns other than the two writable ones are refused at once, before post() is reached.
    EXPECT_THROW(docs->setFieldValue("S_REFNO", "X"), DataError);
    docs->post();
    lines->first();
    lines->edit();
    lines->setFieldValue("S_LABELQTY", 2.0);
    lines->post();
    // Read back through the shop's own connection, so the check sees what was committed, not what
    // the datasets hold.
    EXPECT_EQ(shop.Scalar(Alias::Stk, "SELECT S_PRINTLABEL FROM STK_MLEDGER WHERE S_ID = 'T-1'"), "T");
    EXPECT_EQ(
        shop.Scalar(Alias::Stk, "SELECT S_LABELQTY FROM STK_SLEDGER WHERE S_ID = 'T-1' AND S_SEQNO = 1").toDouble(),
        2.0);
    // After post() the dataset keeps the written value on its current row.
    EXPECT_EQ(docs->asString("S_PRINTLABEL"), "T");

    // The read connections refuse writes.
    QSqlQuery q(QSqlDatabase::database(TdmBarcode::dbStk));
    EXPECT_FALSE(q.exec("UPDATE STK_MLEDGER SET S_PRINTLABEL = 'F' WHERE S_ID = 'T-1'"));
}

TEST_F(DataModule, PostingARowDeletedMeanwhileFailsWithoutSaving) {
    // The document is read first, then deleted through the shop's connection, out of the module's
    // sight. edit() and setFieldValue() still work on the row already read; only post() reports
    // the loss.
    Dataset* docs = module->tblMLReceive;
    docs->first();
    const std::string id = docs->asString("S_ID").toStdString();
    shop.Exec(Alias::Stk, "DELETE FROM STK_MLEDGER WHERE S_ID = '" + id + "'");
    docs->edit();
    docs->setFieldValue("S_PRINTLABEL", "F");
    EXPECT_THROW(docs->post(), DataError);
}

TEST_F(DataModule, GridModelReadsPagesAndPostsCheckBoxes) {
    Dataset* docs = module->tblMLReceive;
    // The model reads tblMLReceive. The model tester runs its checks in Warning mode, and
    // modelFindings collects what they report so the last assertion can require none.
    data::DatasetModel model(docs);
    ModelTesterFindings modelFindings;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Warning);
    // Loads the first page; rowCount is capped at PageRows even when the dataset holds more rows.
    model.ensureFirstPage();
    const int total = docs->recordCount();
    EXPECT_EQ(model.rowCount(), std::min(total, data::DatasetModel::PageRows));
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), "Doc.Date");
    // The grid shows S_PRINTLABEL as a check box.
    const int check = model.columnOfField("S_PRINTLABEL");
    ASSERT_GE(check, 0);
    // Toggles the first row's box through CheckStateRole and expects the model to report the new
    // state right away.
    const QModelIndex cell = model.index(0, check);
    const bool wasChecked = model.data(cell, Qt::CheckStateRole).toInt() == Qt::Checked;
    ASSERT_TRUE(model.setData(cell, wasChecked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(model.data(cell, Qt::CheckStateRole).toInt() == Qt::Checked, !wasChecked);
    // The test reads S_ID from the dataset after setData, taking that row as the one it changed.
    const QString id = docs->asString("S_ID");
    // A checked box is stored as 'T' and an unchecked one as 'F'.
    EXPECT_EQ(shop.Scalar(Alias::Stk, "SELECT S_PRINTLABEL FROM STK_MLEDGER WHERE S_ID = '" + id.toStdString() + "'"),
              wasChecked ? "F" : "T");
    EXPECT_EQ(modelFindings.findings.join('\n').toStdString(), "") << "the item model tester's findings";
}

// Every search the program runs on a shop's database goes through an index: on a million items a
// statement that reads the whole table takes a second. The statements are written out here as the
// data layer runs them; SQLite tells how it would run each.
struct PlanCase {
    // The name labels the test instance, alias picks the database the statement runs on, and sql
    // is the statement as the data layer sends it.
    const char* name;
    Alias alias;
    std::string sql;
};

// Only the name is printed, since the statements are long.
void PrintTo(const PlanCase& c, std::ostream* os) { *os << c.name; }

// There is no fixture: each case builds its own 40-item shop.
class DataIndexes : public ::testing::TestWithParam<PlanCase> {};

TEST_P(DataIndexes, EverySearchAndOrderIsServedByAnIndex) {
    // EXPLAIN QUERY PLAN is SQLite syntax, so the PostgreSQL run skips these cases.
    if (OnPostgres())
        GTEST_SKIP() << "the plans are checked on SQLite";
    const PlanCase& c = GetParam();
    TestShop shop(40);
    // The plan's steps, one per row (the last column holds the text).
    const QStringList steps = shop.Column(c.alias, "EXPLAIN QUERY PLAN " + c.sql, 3);
    ASSERT_FALSE(steps.isEmpty()) << c.sql;
    for (const QString& step : steps) {
        // SQLite writes "SCAN t" for a full table read and "SCAN t USING INDEX ..." for an index
        // walk, so a full read is a SCAN without " INDEX ". "TEMP B-TREE" means it sorts for ORDER
        // BY or DISTINCT without an index.
        const bool wholeTable = step.startsWith("SCAN ") && !step.contains(" INDEX ");
        EXPECT_FALSE(wholeTable || step.contains("TEMP B-TREE")) << step.toStdString() << "\n" << c.sql;
    }
}

// Literal keys such as '100004' and 'L000000005' are generated items, so each statement runs
// against real rows.
std::vector<PlanCase> SearchStatements() {
    // This prefix applies the same visibility filter as tblStock, so each item search below is
    // tested together with that filter.
    const std::string stock = "SELECT M_BARCODE, M_DESC, M_PLUCODE, M_ALU, M_PLULINKID FROM MAS_STOCK WHERE "
                              "(M_CS_ROW >= 0 AND M_CS_COL >= 0) AND ";
    // SqlE() and SqlG() come from the module itself, so these cases follow any change to its
    // statements.
    const std::string stockSearch = TdmBarcode::SqlE().toStdString();
    const std::string rangeStock = TdmBarcode::SqlG().toStdString();
    // The "found again" cases turn a prefix into a half-open range by raising its last character:
    // 'KOPI' becomes >= 'KOPI' AND < 'KOPJ', and '100005' becomes >= '100005' AND < '100006'.
    return {
        {"item by PLU code", Alias::App, stock + "M_PLUCODE = '100004' ORDER BY M_PLUCODE, M_PLULINKID LIMIT 1"},
        {"item by barcode", Alias::App, stock + "M_BARCODE = '9550000000059' ORDER BY M_BARCODE, M_PLULINKID LIMIT 1"},
        {"item by ALU", Alias::App, stock + "M_ALU = 'ALU0000005' ORDER BY M_ALU, M_PLULINKID LIMIT 1"},
        {"item by link id", Alias::App, stock + "M_PLULINKID = 'L000000005' ORDER BY M_PLUCODE, M_PLULINKID LIMIT 1"},
        {"items in PLU code order", Alias::App,
         "SELECT M_PLUCODE FROM MAS_STOCK WHERE (M_CS_ROW >= 0 AND M_CS_COL >= 0) ORDER BY M_PLUCODE, M_PLULINKID "
         "LIMIT 100 OFFSET 0"},
        {"extra barcode", Alias::App, "Select M_PluLinkID From Mas_Stock_Barcode Where M_Barcode='9550000000059'"},
        {"price rows of the item", Alias::App,
         "Select M_Level, M_Price From Mas_Stock_Price Where M_PluLinkID='L000000005' "
         "Order By M_PluLinkID, M_Level, M_OfQty, M_Qty"},
        {"suppliers of the item", Alias::App,
         "Select M_Supplier From Mas_Stock_Supp Where M_PluLinkID='L000000005' Order By M_Supplier"},
        {"stock search list ordered by description", Alias::App,
         SqlApplySearch(stockSearch, "", "M_DESC") + " LIMIT 100"},
        {"stock search list ordered by PLU code", Alias::App,
         SqlApplySearch(stockSearch, "", "M_PLUCODE") + " LIMIT 100"},
        {"stock search: the chosen row found again", Alias::App,
         "SELECT * FROM (" + stockSearch +
             ") zq WHERE UPPER(M_PLUCODE) >= '100005' AND UPPER(M_PLUCODE) < '100006' "
             "AND UPPER(M_PLULINKID) >= 'L000000005' AND UPPER(M_PLULINKID) < 'L000000006' LIMIT 1"},
        {"PLU range list: the chosen row found again", Alias::App,
         "SELECT * FROM (" + rangeStock +
             ") zq WHERE UPPER(M_PLUCODE) >= '100005' AND UPPER(M_PLUCODE) < '100006' "
             "AND UPPER(M_DESC) >= 'KOPI' AND UPPER(M_DESC) < 'KOPJ' LIMIT 1"},
        {"PLU range list ordered by PLU code", Alias::App, SqlApplySearch(rangeStock, "", "M_PLUCODE") + " LIMIT 100"},
        {"free serial numbers of the item", Alias::Stk,
         "SELECT S_SN FROM STK_MOVEMENT_SN WHERE (S_STATUS = 'F') AND S_PLULINKID = 'L000000004' "
         "ORDER BY S_PLULINKID, S_SN LIMIT 100"},
        {"receiving documents of a store", Alias::Stk,
         "SELECT S_ID FROM STK_MLEDGER WHERE ((S_DATE >= '2024-06-01 00:00:00') AND (S_DATE < '2024-07-01 00:00:00') "
         "AND (S_DOCUMENT = 'R') AND (S_STORE_FROM = 'HQ')) ORDER BY S_STORE_FROM, S_DATE, S_REFNO, S_ID LIMIT 100"},
        {"transfers into a store", Alias::Stk,
         "SELECT S_ID FROM STK_MLEDGER WHERE ((S_DATE >= '2024-06-01 00:00:00') AND (S_DATE < '2024-07-01 00:00:00') "
         "AND (S_DOCUMENT = 'O') AND (S_STORE_TO = 'HQ')) ORDER BY S_STORE_TO, S_DATE, S_REFNO, S_ID LIMIT 100"},
        {"lines of a document", Alias::Stk,
         "SELECT S_SEQNO FROM STK_SLEDGER WHERE S_ID = 'R000001' ORDER BY S_ID, S_SEQNO LIMIT 100"},
        {"serial numbers of a receiving line", Alias::Stk,
         "SELECT S_SN FROM STK_SLEDGER_SN WHERE S_SEQNO = 1 AND S_ID = 'R000001' AND S_PLULINKID = 'L000000004' "
         "ORDER BY S_SEQNO, S_ID, S_PLULINKID, S_SN LIMIT 100"},
    };
}

// Test names come from RowName applied to each case's name.
INSTANTIATE_TEST_SUITE_P(DataIndexes, DataIndexes, ::testing::ValuesIn(SearchStatements()),
                         [](const auto& row) { return RowName(row.param.name); });

TEST(DataModuleFailures, UnreachableDatabaseOrMissingTableIsTheDataLayersMessage) {
    {
        // The second argument false means no databases are made. On PostgreSQL the ini points at a
        // host directory that does not exist, so the connection fails there too.
        TestShop shop(12, false); // no databases made
        if (OnPostgres())
            shop.WriteDatabaseIni("[ZelkSys]\r\nDRIVER=QPSQL\r\nDATABASE=no_such_db\r\nHOST=/nonexistent\r\n");
        try {
            TdmBarcode module(shop.Settings());
            FAIL() << "created without databases";
        } catch (const DataError& e) {
            // The message names the ZelkSys alias of the connection that failed.
            EXPECT_NE(std::string(e.what()).find("Cannot connect to ZelkSys"), std::string::npos) << e.what();
        }
        // A failed construction leaves no dbSys connection registered behind it.
        EXPECT_FALSE(QSqlDatabase::contains(TdmBarcode::dbSys));
    }
    {
        TestShop shop(12);
        // The databases exist but one table the module reads is gone.
        shop.Exec(Alias::App, "DROP TABLE Mas_Stock_Supp");
        try {
            TdmBarcode module(shop.Settings());
            FAIL() << "created with a table missing";
        } catch (const DataError& e) {
            // The name is compared case-insensitively, because a server may report it in lower
            // case.
            EXPECT_NE(QString(e.what()).indexOf("mas_stock_supp", 0, Qt::CaseInsensitive), -1) << e.what();
        }
        // dbApp is removed as well when construction fails after connecting.
        EXPECT_FALSE(QSqlDatabase::contains(TdmBarcode::dbApp));
    }
}

// A server that takes the connection and never answers: the connection gives up after a few
// seconds, or after the time OPTIONS sets, with the usual message.
// The PostgreSQL driver adds the SQLSTATE in parentheses, and empty ones when there is none.
TEST(DataModuleFailures, ErrorTextKeepsAStateAndDropsAnEmptyOne) {
    // ErrorText joins the caller's prefix and the driver text with ":\n". It drops a trailing
    // "\n()", the empty SQLSTATE.
    EXPECT_EQ(data::ErrorText("Cannot read",
                              QSqlError("QPSQL: Unable to create query",
                                        "server closed the connection unexpectedly\n()", QSqlError::StatementError)),
              "Cannot read:\nserver closed the connection unexpectedly");
    // A real SQLSTATE such as (42P01) is kept in the text.
    EXPECT_EQ(data::ErrorText("Cannot read", QSqlError("QPSQL: Unable to create query",
                                                       "ERROR:  relation \"x\" does not exist\n(42P01)",
                                                       QSqlError::StatementError, "42P01")),
              "Cannot read:\nERROR:  relation \"x\" does not exist\n(42P01)");
}

TEST(DataModuleFailures, ServerThatNeverAnswersEndsInTheConnectionMessage) {
    if (!OnPostgres())
        GTEST_SKIP() << "a PostgreSQL connection";
    // A listener that never accepts: the system completes each connection, nobody ever answers.
    const int silent = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Zero-initialised, so port 0 asks the system for a free port; getsockname then reads the
    // chosen one back.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ASSERT_EQ(::bind(silent, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(silent, 8), 0);
    ::getsockname(silent, reinterpret_cast<sockaddr*>(&address), &length);
    const std::string port = std::to_string(ntohs(address.sin_port));

    TestShop shop(12, false);
    // Each attempt writes a fresh ini pointing at the silent port, then times how long
    // construction takes to fail.
    const auto attempt = [&](const std::string& options) {
        shop.WriteDatabaseIni("[ZelkSys]\r\nDRIVER=QPSQL\r\nDATABASE=zelkon\r\nHOST=127.0.0.1\r\nPORT=" + port +
                              "\r\n" + options);
        const auto start = std::chrono::steady_clock::now();
        try {
            TdmBarcode module(shop.Settings());
            ADD_FAILURE() << "connected to a server that never answers";
        } catch (const DataError& e) {
            // rfind(..., 0) == 0 checks that the message starts with the text.
            EXPECT_EQ(std::string(e.what()).rfind("Cannot connect to ZelkSys", 0), 0u) << e.what();
        }
        EXPECT_FALSE(QSqlDatabase::contains(TdmBarcode::dbSys));
        return std::chrono::steady_clock::now() - start;
    };
    const auto byDefault = attempt("");
    const auto byOptions = attempt("OPTIONS=connect_timeout=2\r\n");
    // One second of slack below PostgresConnectTimeoutSeconds allows for rounding in how the
    // driver counts the timeout.
    EXPECT_GE(byDefault, std::chrono::seconds(data::PostgresConnectTimeoutSeconds - 1));
    // connect_timeout=2 in OPTIONS ends sooner, so an option the ini gives wins over the built-in
    // default.
    EXPECT_LT(byOptions, byDefault); // OPTIONS still decides
    ::close(silent);
}

TEST(DataModuleFailures, FailingQueryRaisesAndTheModuleGoesOn) {
    TestShop shop(12);
    TdmBarcode module(shop.Settings());
    // A column that does not exist makes the statement fail on the server.
    module.TempQry->setSql("Select M_Nothing From Mas_Stock");
    // A query that fails raises DataError and leaves TempQry closed.
    EXPECT_THROW(module.TempQry->open(), DataError);
    EXPECT_FALSE(module.TempQry->isOpen());
    // A filter naming an unknown field raises UserError, a different type from DataError.
    EXPECT_THROW(module.tblStock->setFilter("M_Nothing='1'"), UserError);
    // After both failures the module keeps working: a valid filter reopens tblStock on item
    // 100000.
    module.tblStock->setFilter("M_CS_ROW>=0 and M_CS_COL>=0");
    EXPECT_EQ(module.tblStock->asString("M_PLUCODE"), "100000");
}

} // namespace
} // namespace zelkon::testing
