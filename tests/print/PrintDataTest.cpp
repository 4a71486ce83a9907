// The print rules over the real data module: DbPrintData's reads, and the print screen model
// driven over them, on SQLite and on PostgreSQL (see DataTestSupport.h) with the rows of
// PrintFixture.h.
#include "config/SettingsFiles.h"
#include "data/dm_Barcode.h"
#include "engine/TextHelpers.h"
#include "print/DbPrintData.h"
#include "print/PrintModel.h"
#include "print/PrintScreenOverDb.h"
#include "print/RecordingView.h"
#include "support/RowName.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <vector>

namespace zelkon::testing {
namespace {

using M = PrintScreenModel;

// Turns a decimal text such as "12.5" into a Currency, so that expectations compare directly with
// the amounts the data module and the model return; each text passed here is a plain decimal.
Currency Money(const char* text) { return *ParseCurrency(text); }

// Maps a found item to its link id and a miss to "(none)", so a hit and a miss compare in one
// EXPECT_EQ and the case tables can write "(none)" for no item.
std::string LinkOf(const std::optional<StockItem>& item) { return item ? item->linkId : "(none)"; }

// Each test gets a fresh FixtureShop, whose constructor empties and rewrites every table it uses,
// then a TdmBarcode module over the shop's settings, then a DbPrintData that reads through that
// module.
class DbPrintDataTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The module is made from the shop's settings and the reader from the module, so this
        // order cannot be swapped.
        module = std::make_unique<data::TdmBarcode>(shop.Settings());
        db = std::make_unique<DbPrintData>(*module);
    }
    // Releases the reader and then the module, in reverse of SetUp, so nothing built on the module
    // outlives it; both are gone before the shop is destroyed.
    void TearDown() override {
        db.reset();
        module.reset();
    }

    // Declared first, so the shop and its rows exist before SetUp runs and are destroyed after the
    // module and reader.
    FixtureShop shop;
    std::unique_ptr<data::TdmBarcode> module;
    std::unique_ptr<DbPrintData> db;
};

// One lookup row: the test name, the key column searched, the text typed, and the link id
// expected, or "(none)" for no item.
struct FindCase {
    const char* name;
    KeyField field;
    const char* key;
    const char* link;
};

// Lets gtest print a case by its name in failure output instead of dumping the struct's bytes.
void PrintTo(const FindCase& c, std::ostream* os) { *os << c.name; }

// Each case runs as its own test over a freshly written shop, so no lookup sees state left by
// another.
class FindItemKeys : public DbPrintDataTest, public ::testing::WithParamInterface<FindCase> {};

TEST_P(FindItemKeys, FindsVisibleItemsByWholeCaseSensitiveKeys) {
    const FindCase& c = GetParam();
    // Names the engine and the exact key (with any spaces) in a failure, since the same cases run
    // on SQLite and PostgreSQL.
    SCOPED_TRACE(std::string(BackendName()) + " key '" + c.key + "'");
    EXPECT_EQ(LinkOf(db->FindItem(c.field, c.key)), c.link);
}

// Matches are exact and case-sensitive, with no trimming and no prefix matching. Items with
// M_CS_ROW or M_CS_COL of -1 (L3, L4) are never found. When two visible items share a barcode, the
// lower link id wins: L8 is written before L5, yet 9550000000059 gives L5. A key holding quotes is
// matched as a whole value and finds nothing.
INSTANTIATE_TEST_SUITE_P(DbPrintDataTest, FindItemKeys,
                         ::testing::ValuesIn(std::vector<FindCase>{
                             {"plu code", KeyField::PluCode, "1001", "L1"},
                             {"barcode", KeyField::Barcode, "9550000000011", "L1"},
                             {"alu", KeyField::Alu, "ALU-1001", "L1"},
                             {"link id", KeyField::PluLinkId, "L2", "L2"},
                             {"alu stored in lower case", KeyField::Alu, "alu-1002", "L2"},
                             {"alu not case-folded upwards", KeyField::Alu, "ALU-1002", "(none)"},
                             {"alu not case-folded downwards", KeyField::Alu, "alu-1001", "(none)"},
                             {"link id not case-folded", KeyField::PluLinkId, "l2", "(none)"},
                             {"plu code not trimmed in front", KeyField::PluCode, " 1001", "(none)"},
                             {"plu code not trimmed behind", KeyField::PluCode, "1001 ", "(none)"},
                             {"whole plu codes only", KeyField::PluCode, "100", "(none)"},
                             {"barcode of L5 and L8 gives the lower link id", KeyField::Barcode, "9550000000059", "L5"},
                             {"plu code of an item hidden by M_CS_ROW", KeyField::PluCode, "1000", "(none)"},
                             {"barcode of an item hidden by M_CS_ROW", KeyField::Barcode, "9550000000035", "(none)"},
                             {"alu of an item hidden by M_CS_COL", KeyField::Alu, "ALU-1004", "(none)"},
                             {"link id of an item hidden by M_CS_COL", KeyField::PluLinkId, "L4", "(none)"},
                             {"quoted key is a bound value never SQL", KeyField::PluCode, "1001' OR '1'='1", "(none)"},
                             {"empty key", KeyField::PluCode, "", "(none)"},
                         }),
                         [](const auto& row) { return RowName(row.param.name); });

// Over the visible items only. By PLU code, 1000 belongs to hidden L3, so 1001 (L1) comes first.
// L6 has null barcode and ALU, so it leads those two orders because nulls sort first. By link id,
// L1 leads.
TEST_F(DbPrintDataTest, FirstItemOfEachOrderSkipsHiddenItemsAndPutsNullsFirst) {
    EXPECT_EQ(LinkOf(db->FirstItem(KeyField::PluCode)), "L1"); // 1000 is hidden
    EXPECT_EQ(LinkOf(db->FirstItem(KeyField::Barcode)), "L6"); // no barcode
    EXPECT_EQ(LinkOf(db->FirstItem(KeyField::Alu)), "L6");
    EXPECT_EQ(LinkOf(db->FirstItem(KeyField::PluLinkId)), "L1");
}

// The item's row comes back with its text as stored and its padded codes trimmed; a nullable
// column comes back as an empty optional.
TEST_F(DbPrintDataTest, ItemColumnsComeAsStoredWithCodesUnpaddedAndNullsKept) {
    const std::optional<StockItem> l1 = db->FindItem(KeyField::PluCode, "1001");
    ASSERT_TRUE(l1);
    EXPECT_EQ(l1->description, "Kopi Kampung Caf\xc3\xa9 Cr\xc3\xa8me 1kg"); // UTF-8
    EXPECT_EQ(l1->otherDescription, "Kopi \xc3\x96 \xe2\x98\x95");
    EXPECT_EQ(l1->barcode, "9550000000011");
    EXPECT_EQ(l1->alu, "ALU-1001");
    // The four codes are stored as "D01   " and the like; this joined text only matches when each
    // code's trailing padding has been removed.
    EXPECT_EQ(l1->department + l1->category + l1->group + l1->brand, "D01C01G01B01");
    EXPECT_EQ(l1->stockPack, std::optional<std::string>("PKT"));
    EXPECT_EQ(l1->color, std::optional<std::string>("HITAM"));
    ASSERT_TRUE(l1->expire);
    // Key() packs the timestamp as yyyymmddhhmmss: 2027-03-31 00:00:00 becomes 20270331000000.
    EXPECT_EQ(l1->expire->Key(), 20270331000000);

    const std::optional<StockItem> l2 = db->FindItem(KeyField::PluLinkId, "L2");
    ASSERT_TRUE(l2);
    // Null colour, size and pack stay empty optionals rather than becoming empty strings.
    EXPECT_FALSE(l2->color);
    EXPECT_FALSE(l2->size);
    EXPECT_FALSE(l2->stockPack);
    ASSERT_TRUE(l2->expire);
    // The time of day is kept: 2027-01-05 14:30:00 gives 20270105143000.
    EXPECT_EQ(l2->expire->Key(), 20270105143000);

    const std::optional<StockItem> l6 = db->FindItem(KeyField::PluCode, "1006");
    ASSERT_TRUE(l6);
    // The barcode field is a plain string, so L6's null barcode reads as "", while its null expiry
    // stays an absent optional.
    EXPECT_EQ(l6->barcode, "");
    EXPECT_FALSE(l6->expire);
}

// One extra-barcode lookup: test name, barcode typed, and the expected link id, or "(none)".
struct ExtraBarcodeCase {
    const char* name;
    const char* barcode;
    const char* link;
};

void PrintTo(const ExtraBarcodeCase& c, std::ostream* os) { *os << c.name; }

class ExtraBarcodes : public DbPrintDataTest, public ::testing::WithParamInterface<ExtraBarcodeCase> {};

// Reads Mas_Stock_Barcode alone. 9557777777777 has rows for L2 (written first) and for L1, and
// gives L1, the lowest link id. The hidden L3 is still returned because that table has no hiding
// columns.
TEST_P(ExtraBarcodes, GiveTheLowestLinkIdOfTheirRows) {
    const ExtraBarcodeCase& c = GetParam();
    // value_or turns a miss into the same "(none)" text the case table uses.
    EXPECT_EQ(db->ExtraBarcodeLink(c.barcode).value_or("(none)"), c.link) << BackendName() << " " << c.barcode;
}

INSTANTIATE_TEST_SUITE_P(DbPrintDataTest, ExtraBarcodes,
                         ::testing::ValuesIn(std::vector<ExtraBarcodeCase>{
                             {"one row", "9559999999994", "L1"},
                             {"rows for L2 and L1", "9557777777777", "L1"},
                             {"row of a hidden item: the barcode table knows nothing of hiding", "9558888888888", "L3"},
                             {"not trimmed", "9559999999994 ", "(none)"},
                             {"unknown", "0000000000000", "(none)"},
                         }),
                         [](const auto& row) { return RowName(row.param.name); });

// Rows are ordered by level name, then by M_OFQTY, whatever order they were written in. L1's
// MEMBER row from 10 is written before the row from 1, yet MEMBER/1 comes first.
TEST_F(DbPrintDataTest, PriceRowsInLevelThenQuantityOrderWithNullsKept) {
    const std::vector<PriceRow> rows = db->PriceRows("L1");
    std::vector<std::string> order;
    for (const PriceRow& r : rows)
        order.push_back(r.level + "/" + std::to_string(static_cast<int>(r.ofQty)));
    EXPECT_EQ(order, (std::vector<std::string>{"MEMBER/1", "MEMBER/10", "RETAIL/1", "STAFF/1", "WHOLE/1"}));
    // Checked before indexing, so a short result stops the test instead of reading past the
    // vector.
    ASSERT_EQ(rows.size(), 5u);
    // rows[0] is MEMBER from quantity 1, priced 11.
    EXPECT_EQ(rows[0].price, Money("11"));
    // rows[2] is RETAIL, the only L1 row with an offer and an active flag 'T'; it ends 2026-12-31
    // at midnight.
    EXPECT_EQ(rows[2].discPrice, Money("9.9"));
    EXPECT_EQ(rows[2].dateActive, std::optional<std::string>("T"));
    EXPECT_EQ(rows[2].dateTo->Key(), 20261231000000);
    // rows[3] is STAFF, whose price, offer, flag and dates are all null and come back as empty
    // optionals.
    EXPECT_FALSE(rows[3].price);
    EXPECT_FALSE(rows[3].discPrice);
    EXPECT_FALSE(rows[3].dateActive);
    EXPECT_FALSE(rows[3].dateFrom);

    // L2 has four levels, ordered MEMBER, RETAIL, STAFF, WHOLE. MEMBER keeps its 23:59:59 end, and
    // RETAIL's missing end date stays absent.
    const std::vector<PriceRow> l2 = db->PriceRows("L2");
    ASSERT_EQ(l2.size(), 4u);
    EXPECT_EQ(l2[0].level, "MEMBER");
    EXPECT_EQ(l2[0].dateTo->Key(), 20261210235959);
    EXPECT_EQ(l2[1].level, "RETAIL");
    EXPECT_FALSE(l2[1].dateTo);
    // A link id with no price rows gives an empty list, not an error.
    EXPECT_TRUE(db->PriceRows("L9").empty());

    // Quantity breaks whose M_OFQTY order is not their M_QTY order: M_OFQTY comes first.
    const std::vector<PriceRow> l5 = db->PriceRows("L5");
    ASSERT_EQ(l5.size(), 2u);
    EXPECT_EQ(l5[0].ofQty, 1);
    EXPECT_EQ(l5[0].qty, 5);
    // 2.5 is the row written second, with M_OFQTY 1 and M_QTY 5, so the sort uses M_OFQTY and not
    // M_QTY.
    EXPECT_EQ(l5[0].price, Money("2.5"));
}

// Codes are stored padded ("SUP02 ", then "SUP01 ") and come back trimmed in ascending order; an
// item with no supplier rows gives an empty list.
TEST_F(DbPrintDataTest, SuppliersLowestFirst) {
    EXPECT_EQ(db->SupplierCodes("L1"), (std::vector<std::string>{"SUP01", "SUP02"}));
    EXPECT_TRUE(db->SupplierCodes("L2").empty());
}

// One code lookup: test name, which code table to search, the code typed, and the expected
// description, or "(none)".
struct CodeCase {
    const char* name;
    CodeTable table;
    const char* code;
    const char* description;
};

void PrintTo(const CodeCase& c, std::ostream* os) { *os << c.name; }

class CodeDescriptions : public DbPrintDataTest, public ::testing::WithParamInterface<CodeCase> {};

// The lookup needs both the table and the code; a code from another table finds nothing.
TEST_P(CodeDescriptions, ByTableAndExactCode) {
    const CodeCase& c = GetParam();
    EXPECT_EQ(db->CodeDescription(c.table, c.code).value_or("(none)"), c.description)
        << BackendName() << " '" << c.code << "'";
}

// Codes are stored padded ("D01   "), so trailing spaces in the typed code still match, but a
// leading space, another letter case, or another table's code does not.
INSTANTIATE_TEST_SUITE_P(DbPrintDataTest, CodeDescriptions,
                         ::testing::ValuesIn(std::vector<CodeCase>{
                             {"department", CodeTable::Department, "D01", "Minuman Sejuk"},
                             // as the item row holds it on PostgreSQL
                             {"department padded behind", CodeTable::Department, "D01   ", "Minuman Sejuk"},
                             {"category", CodeTable::Category, "C01", "Kopi"},
                             {"group", CodeTable::Group, "G01", "Runcit"},
                             {"brand in UTF-8", CodeTable::Brand, "B01", "Caf\xc3\xa9 Ma\xc3\xaetre"},
                             {"category not case-folded", CodeTable::Category, "c01", "(none)"},
                             {"another table s code", CodeTable::Group, "D01", "(none)"},
                             {"unknown department", CodeTable::Department, "D99", "(none)"},
                             {"department padded in front", CodeTable::Department, " D01", "(none)"},
                         }),
                         [](const auto& row) { return RowName(row.param.name); });

// Only status 'F' rows for both this item and this store are returned, sorted: SN-003 is written
// before SN-001 yet comes after it. The store "HQ" matches rows stored as "HQ  " and the unpadded
// "HQ" (SN-006) alike.
TEST_F(DbPrintDataTest, FreeSerialNumbersOfTheItemInTheStoreOnly) {
    using List = std::vector<std::string>;
    EXPECT_EQ(db->FreeSerialNumbers("L1", "HQ"), (List{"SN-001", "SN-003", "SN-006"})); // SN-002 is sold
    // A store typed with trailing padding gives the same list, but a store in another case gives
    // none.
    EXPECT_EQ(db->FreeSerialNumbers("L1", "HQ  "), (List{"SN-001", "SN-003", "SN-006"}));
    EXPECT_EQ(db->FreeSerialNumbers("L1", "S02"), (List{"SN-004"}));
    EXPECT_EQ(db->FreeSerialNumbers("L2", "HQ"), (List{"SN-005"}));
    EXPECT_EQ(db->FreeSerialNumbers("L1", "S03"), List{});
    EXPECT_EQ(db->FreeSerialNumbers("L1", "hq"), List{});
}

// Store and price-level codes come back without their padding; lookups ignore trailing spaces but
// not case or partial codes.
TEST_F(DbPrintDataTest, StoresAndPriceLevelsWithoutTheirPadding) {
    const std::optional<StoreRow> hq = db->FindStore("HQ");
    ASSERT_TRUE(hq);
    EXPECT_EQ(hq->code, "HQ");
    EXPECT_EQ(hq->description, "Head Office");
    EXPECT_EQ(hq->otherDescription, "Ibu Pejabat");
    EXPECT_EQ(hq->shortDescription, "KEDAI HQ");
    EXPECT_EQ(hq->defaultPrice, "RETAIL");
    // value_or(StoreRow{}) makes a miss compare as an empty code, so the expectation fails instead
    // of the test dereferencing an empty optional.
    EXPECT_EQ(db->FindStore("HQ  ").value_or(StoreRow{}).code, "HQ");
    EXPECT_EQ(db->FindStore("S03").value_or(StoreRow{}).defaultPrice, "WHOLE");
    EXPECT_FALSE(db->FindStore("hq"));
    EXPECT_FALSE(db->FindStore("S0"));
    // With no store chosen, FirstStore gives the lowest code, HQ.
    EXPECT_EQ(db->FirstStore().value_or(StoreRow{}).code, "HQ");

    EXPECT_EQ(db->FindPriceLevel("WHOLE").value_or("(none)"), "WHOLE");
    EXPECT_EQ(db->FindPriceLevel("WHOLE ").value_or("(none)"), "WHOLE");
    EXPECT_EQ(db->FindPriceLevel("whole").value_or("(none)"), "(none)");
}

// ---- the print screen model over the database ----------------------------------------------

TEST_F(PrintScreenOverDb, KeySearchFillsTheLabelFieldsAsWindows1252) {
    // Settings are passed as CRLF-separated lines. Department, brand and group are set to show
    // their descriptions, while the category setting is left out, which the category check below
    // relies on.
    Open("DESC_TYPE=0\r\nBARCODE_TYPE=1\r\nPRICE_TYPE=0\r\nDEPARTMENT_CODE_DESC=1\r\nBRAND_CODE_DESC=1\r\n"
         "GROUP_CODE_DESC=1\r\n");
    Key("1001");
    // A reference, so the checks after the second key read the item as that key left it.
    const LabelItem& i = model->item;
    // The header is the start store's short description, and the start store here is HQ, the
    // lowest code.
    EXPECT_EQ(i.company, "KEDAI HQ");
    // Each two-byte UTF-8 accented letter from the database becomes one Windows-1252 byte.
    EXPECT_EQ(i.description, "Kopi Kampung Caf\xe9 Cr\xe8me 1kg");
    EXPECT_EQ(i.otherDescription, "Kopi \xd6 ?"); // no cup in Windows-1252
    EXPECT_EQ(i.shortDescription, "Kopi Kampung");
    EXPECT_EQ(i.scanCode, "9550000000011");
    EXPECT_EQ(i.pluText + "|" + i.barcodeText + "|" + i.aluText, "1001|9550000000011|ALU-1001");
    EXPECT_EQ(i.department, "Minuman Sejuk");
    EXPECT_EQ(i.category, "C01"); // CATEGORY_CODE_DESC not set: the code, without its padding
    EXPECT_EQ(i.group, "Runcit");
    EXPECT_EQ(i.brand, "Caf\xe9 Ma\xeetre");
    EXPECT_EQ(i.attribute + "|" + i.size + "|" + i.unitOfMeasure, "HITAM|1KG|PKT");
    // An expiry at midnight prints as a date only, month first and without leading zeros; one with
    // a time of day adds hours and minutes.
    EXPECT_EQ(i.expiryDate, "3/31/2027");
    // The document date is the view's today.
    EXPECT_EQ(i.documentDate, "11/12/2026");
    // SUP01 is the lowest of L1's two suppliers, so it is the one shown.
    EXPECT_EQ(i.supplier, "SUP01");
    // HQ's default level is RETAIL, and L1's RETAIL unit price is 12.50.
    EXPECT_EQ(i.unitPrice, Money("12.5"));

    // The next item: a code without a row stays the code; null attribute, size and pack and no
    // supplier leave the previous item's texts.
    Key("1002");
    EXPECT_EQ(i.description, "Teh Tarik");
    // D99 has no Mas_Department row, so the department falls back to the code itself.
    EXPECT_EQ(i.department, "D99");
    EXPECT_EQ(i.attribute + "|" + i.size + "|" + i.unitOfMeasure, "HITAM|1KG|PKT");
    EXPECT_EQ(i.expiryDate, "1/5/2027 14:30");
    EXPECT_EQ(i.supplier, "SUP01");
    // L2's RETAIL unit price.
    EXPECT_EQ(i.unitPrice, Money("5"));
}

// One clearing case: test name, the ONLY_EXISTING_PLU value, and the key typed over a loaded item.
struct ClearingKeyCase {
    const char* name;
    const char* onlyExisting; // ONLY_EXISTING_PLU
    const char* key;
};

void PrintTo(const ClearingKeyCase& c, std::ostream* os) { *os << c.name; }

class HiddenOrUnknownKey : public PrintScreenOverDb, public ::testing::WithParamInterface<ClearingKeyCase> {};

// 1001 is loaded first, so clearing the item is visible as a change and not as a screen that was
// already empty.
TEST_P(HiddenOrUnknownKey, ClearsTheItem) {
    const ClearingKeyCase& c = GetParam();
    SCOPED_TRACE(std::string(BackendName()) + " ONLY_EXISTING_PLU=" + c.onlyExisting);
    Open(std::string("PRICE_TYPE=0\r\nONLY_EXISTING_PLU=") + c.onlyExisting + "\r\n");
    Key("1001");
    ASSERT_EQ(model->item.pluText, "1001");
    Key(c.key);
    EXPECT_EQ(model->item.pluText, "") << c.key;
    EXPECT_EQ(model->item.description, "") << c.key;
    EXPECT_EQ(model->item.unitPrice, Currency{}) << c.key;
    // With ONLY_EXISTING_PLU=1 the key box is emptied too; with 0 the typed key stays.
    EXPECT_EQ(model->item.pluCode, std::string(c.onlyExisting) == "1" ? "" : c.key);
}

// Hidden, untrimmed and unknown keys each run under both settings, and every one clears the item.
INSTANTIATE_TEST_SUITE_P(PrintScreenOverDb, HiddenOrUnknownKey,
                         ::testing::ValuesIn(std::vector<ClearingKeyCase>{
                             {"item hidden by M_CS_ROW, key kept", "0", "1000"},
                             {"item hidden by M_CS_COL, key kept", "0", "1004"},
                             {"key not trimmed, key kept", "0", "1001 "},
                             {"unknown key, key kept", "0", "9999"},
                             {"item hidden by M_CS_ROW, only existing keys", "1", "1000"},
                             {"item hidden by M_CS_COL, only existing keys", "1", "1004"},
                             {"key not trimmed, only existing keys", "1", "1001 "},
                             {"unknown key, only existing keys", "1", "9999"},
                         }),
                         [](const auto& row) { return RowName(row.param.name); });

// One barcode search: the text typed, the expected key box afterwards, the expected first message,
// and the PLU of the item shown.
struct BarcodeSearchCase {
    const char* name;
    const char* typed;
    const char* key;     // edtPlu afterwards
    const char* message; // "" for none
    const char* plu;     // the item found, "" for none
};

void PrintTo(const BarcodeSearchCase& c, std::ostream* os) { *os << c.name; }

class BarcodeSearch : public PrintScreenOverDb, public ::testing::WithParamInterface<BarcodeSearchCase> {};

TEST_P(BarcodeSearch, TurnsExtraBarcodesIntoTheMainOne) {
    const BarcodeSearchCase& c = GetParam();
    SCOPED_TRACE(std::string(BackendName()) + " " + c.typed);
    // With SEARCH_TYPE=1, a typed key is looked up as a barcode, as the first key here shows by
    // loading 1001.
    Open("SEARCH_TYPE=1\r\nPRICE_TYPE=0\r\n");
    // Typed over an item already on the screen, so a search that finds nothing must clear it.
    Key("9550000000011");
    ASSERT_EQ(model->item.pluText, "1001");
    // Cleared so that only messages from the second search are compared.
    view.messages.clear();
    Key(c.typed);
    EXPECT_EQ(model->item.pluCode, c.key);
    EXPECT_EQ(view.messages.empty() ? "" : view.messages.front(), c.message);
    EXPECT_EQ(model->item.pluText, c.plu);
}

// An extra barcode is replaced by the main barcode of the lowest link id in its rows, and a
// "Multiple Barcode Found!" message names both. 9550000000011 is also listed as an extra barcode
// of L1 itself, yet it gives no message. A hidden item's extra barcode stays as typed and clears
// the item.
INSTANTIATE_TEST_SUITE_P(PrintScreenOverDb, BarcodeSearch,
                         ::testing::ValuesIn(std::vector<BarcodeSearchCase>{
                             {"main barcode", "9550000000011", "9550000000011", "", "1001"},
                             {"extra barcode", "9559999999994", "9550000000011",
                              "Multiple Barcode Found!\n\r9559999999994 -> 9550000000011", "1001"},
                             // Listed for L5 although it is L2's main barcode: it leads to L5.
                             {"another item s main barcode listed as extra", "9550000000028", "9550000000059",
                              "Multiple Barcode Found!\n\r9550000000028 -> 9550000000059", "1005"},
                             {"extra barcode of two items", "9557777777777", "9550000000011",
                              "Multiple Barcode Found!\n\r9557777777777 -> 9550000000011", "1001"},
                             // its item is hidden: nothing changes, nothing found
                             {"extra barcode of a hidden item", "9558888888888", "9558888888888", "", ""},
                         }),
                         [](const auto& row) { return RowName(row.param.name); });

// Match date 11/12/2026 (the view's today).
struct PriceCase {
    // One pricing case: test name, key, price level chosen, PRICE_TYPE value, whether Active is
    // ticked, and the expected unit price.
    const char* name;
    const char* key;
    const char* level;
    const char* priceType;
    bool active;
    const char* price;
};

void PrintTo(const PriceCase& c, std::ostream* os) { *os << c.name; }

class PriceRule : public PrintScreenOverDb, public ::testing::WithParamInterface<PriceCase> {};

// Active is set and the level chosen before the key is typed, so the price is worked out with both
// already in place.
TEST_P(PriceRule, OverRealRows) {
    const PriceCase& c = GetParam();
    SCOPED_TRACE(std::string(BackendName()) + ": " + c.name);
    // Cleared before Open, so no error from an earlier run is left in the view.
    view.errors.clear();
    Open(std::string("PRICE_TYPE=") + c.priceType + "\r\n");
    model->activeOffer = c.active;
    model->ChoosePriceLevel(c.level);
    Key(c.key);
    EXPECT_EQ(model->item.unitPrice, Money(c.price));
}

// With PRICE_TYPE 0, the price is the level's first row by M_OFQTY, and a null price or a missing
// level gives 0. With PRICE_TYPE 1, the offer price is used only when the row's flag matches the
// Active tick, with a null flag counting as unticked, and the match day lies between both dates,
// each inclusive: WHOLE's one-day offer on 11/12 gives 8. An offer with no end date, one ending
// the day before at 23:59:59, or one starting at 08:00 on the match day gives 0. An empty
// PRICE_TYPE gives 0.
INSTANTIATE_TEST_SUITE_P(PrintScreenOverDb, PriceRule,
                         ::testing::ValuesIn(std::vector<PriceCase>{
                             {"unit price of the level", "1001", "RETAIL", "0", false, "12.5"},
                             {"first quantity break of the level", "1001", "MEMBER", "0", false, "11"},
                             {"first quantity break by Of Qty, whatever the Qty", "1005", "RETAIL", "0", false, "2.5"},
                             {"null unit price", "1001", "STAFF", "0", false, "0"},
                             {"no row of the level", "1001", "PROMO", "0", false, "0"},
                             {"active offer in its period, Active ticked", "1001", "RETAIL", "1", true, "9.9"},
                             {"active offer, Active not ticked", "1001", "RETAIL", "1", false, "0"},
                             {"inactive offer on its only day, both ends inclusive", "1001", "WHOLE", "1", false, "8"},
                             {"inactive offer, Active ticked", "1001", "WHOLE", "1", true, "0"},
                             {"offer without an end date", "1002", "RETAIL", "1", true, "0"},
                             {"offer that ended at 23:59:59 the day before", "1002", "MEMBER", "1", false, "0"},
                             {"offer that starts at 08:00 on the match day", "1002", "WHOLE", "1", false, "0"},
                             {"null active flag matches Active not ticked", "1002", "STAFF", "1", false, "2"},
                             {"null active flag, Active ticked", "1002", "STAFF", "1", true, "0"},
                             {"no type of pricing", "1001", "RETAIL", "", false, "0"},
                         }),
                         [](const auto& row) { return RowName(row.param.name); });

// One start-store case: the default store setting, the header expected, the print level expected,
// and 1001's price at that level.
struct StartStoreCase {
    const char* name;
    const char* defaultStore;
    const char* company;
    const char* level;
    const char* price; // of 1001
};

void PrintTo(const StartStoreCase& c, std::ostream* os) { *os << c.name; }

class StartStore : public PrintScreenOverDb, public ::testing::WithParamInterface<StartStoreCase> {};

// The second argument to Open is the default store.
TEST_P(StartStore, GivesTheHeaderAndThePrintLevel) {
    const StartStoreCase& c = GetParam();
    SCOPED_TRACE(std::string(BackendName()) + " DEFAULT_STORE=" + c.defaultStore);
    Open("PRICE_TYPE=0\r\n", c.defaultStore);
    EXPECT_EQ(model->printLevel, c.level);
    Key("1001");
    EXPECT_EQ(model->item.company, c.company);
    EXPECT_EQ(model->item.unitPrice, Money(c.price));
}

// S03's level is stored as "WHOLE" while its price rows say "WHOLE ", yet they still match and
// give 9. An unknown or empty store falls back to the lowest code, HQ.
INSTANTIATE_TEST_SUITE_P(PrintScreenOverDb, StartStore,
                         ::testing::ValuesIn(std::vector<StartStoreCase>{
                             {"head office", "HQ", "KEDAI HQ", "RETAIL", "12.5"},
                             {"second store", "S02", "KEDAI DUA", "MEMBER", "11"},
                             // level written without padding, rows with it
                             {"third store, level padded in the price rows", "S03", "KEDAI TIGA", "WHOLE", "9"},
                             {"unknown store: the lowest code", "XX", "KEDAI HQ", "RETAIL", "12.5"},
                             {"no store: the lowest code", "", "KEDAI HQ", "RETAIL", "12.5"},
                         }),
                         [](const auto& row) { return RowName(row.param.name); });

// BARCODE_TYPE=3 makes a key offer the item's free serial numbers for the current store through
// the view; the picked one becomes the scan code and serial number.
TEST_F(PrintScreenOverDb, SerialNumberPromptOffersFreeUnitsOfTheCurrentStore) {
    Open("BARCODE_TYPE=3\r\nPRICE_TYPE=0\r\n");
    view.pick = "SN-003";
    Key("1001");
    ASSERT_EQ(view.offered.size(), 1u);
    EXPECT_EQ(view.offered[0], (std::vector<std::string>{"SN-001", "SN-003", "SN-006"}));
    EXPECT_EQ(model->item.scanCode, "SN-003");
    EXPECT_EQ(model->item.serialNumber, "SN-003");

    // After switching to S02, only S02's free unit is offered, and the header follows the new
    // store.
    model->ChooseStore("S02");
    view.pick.reset(); // cancelled: the barcode stays empty
    Key("1001");
    ASSERT_EQ(view.offered.size(), 2u);
    EXPECT_EQ(view.offered[1], (std::vector<std::string>{"SN-004"}));
    EXPECT_EQ(model->item.scanCode, "");
    EXPECT_EQ(model->item.company, "KEDAI DUA");
}

} // namespace
} // namespace zelkon::testing
