/*
 * Checks the demo data generator through two sinks: GenerateDemoData hands each row, table by
 * table, to a DemoSink's Row, and the recorders below keep what the tests look at. Recorder
 * flattens every row into text and keeps the stock rows in order, which serves the tests of
 * sameness and of table coverage. TableRecorder keys the rows of four tables by column name for
 * the batch-run checks. A last test calls DemoItemKeys directly to check that item keys are unique
 * and that barcodes carry a correct check digit.
 */
#include "data/DemoData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace zelkon {
namespace {

// Keeps what the tests look at: rows per table and a few columns of the items.
class Recorder : public DemoSink {
  public:
    // Every row adds one line: the table name, then "|" and each value. Text is kept as is, null
    // becomes "~", and any other value is written as std::to_string of d plus i. So i = 3 with d =
    // 0 gives "3.000000", and two rows compare equal only if every such sum matches.
    void Row(const TableDef& table, const std::vector<DemoValue>& values) override {
        ++counts[table.name];
        text += table.name;
        for (const DemoValue& v : values)
            text += "|" + (v.kind == DemoValue::Text   ? v.s
                           : v.kind == DemoValue::Null ? "~"
                                                       : std::to_string(v.d + static_cast<double>(v.i)));
        text += "\n";
        // Stock rows are kept whole and in the order they were generated, so items[7] is the
        // eighth item made.
        if (table.name == "MAS_STOCK")
            items.push_back(values);
    }
    std::map<std::string, std::int64_t> counts;
    std::string text;
    std::vector<std::vector<DemoValue>> items;
};

TEST(DemoData, SameOptionsGiveTheSameRows) {
    Recorder a, b, c;
    DemoOptions options;
    options.items = 200;
    GenerateDemoData(options, a);
    GenerateDemoData(options, b);
    // Only the date differs from the first two runs, so a difference in c shows that today feeds
    // into the rows.
    options.today = "2025-01-01";
    GenerateDemoData(options, c);
    EXPECT_EQ(a.text, b.text);
    EXPECT_NE(a.text, c.text);
}

TEST(DemoData, HoldsEveryKindOfRowTheProgramReads) {
    Recorder r;
    DemoOptions options;
    options.items = 12;
    GenerateDemoData(options, r);
    for (const char* table : {"Mas_Store", "Mas_PriceLevel", "Mas_Brand", "Mas_Category", "Mas_Group", "Mas_Department",
                              "Mas_Supplier", "Mas_Shelf", "MAS_STOCK", "Mas_Stock_Price", "Mas_Stock_Barcode",
                              "Mas_Stock_Supp", "STK_MLEDGER", "STK_SLEDGER", "STK_SLEDGER_SN", "STK_MOVEMENT_SN"})
        EXPECT_GT(r.counts[table], 0) << table;
    EXPECT_EQ(r.counts["MAS_STOCK"], 12);
    // More price rows than items: several levels and quantity breaks.
    EXPECT_GT(r.counts["Mas_Stock_Price"], 12);
    // Searches the whole flattened text, so an accented letter in any text value of any table
    // passes.
    EXPECT_NE(r.text.find("é"), std::string::npos) << "accented text";
    const TableDef* stock = FindTable("MAS_STOCK");
    int csRow = -1, csCol = -1;
    // Column positions are looked up by name in the table definition, so the checks below do not
    // depend on column order.
    for (std::size_t i = 0; i < stock->columns.size(); ++i) {
        if (stock->columns[i].name == "M_CS_ROW")
            csRow = static_cast<int>(i);
        if (stock->columns[i].name == "M_CS_COL")
            csCol = static_cast<int>(i);
    }
    ASSERT_GE(csRow, 0);
    ASSERT_GE(csCol, 0);
    // Item 7 has a negative shelf row and item 8 a negative shelf column, while item 0 has a row
    // of at least 0. The batch test below treats either negative coordinate as a hidden item.
    EXPECT_EQ(r.items[7][static_cast<std::size_t>(csRow)].i, -1);
    EXPECT_EQ(r.items[8][static_cast<std::size_t>(csCol)].i, -1);
    EXPECT_GE(r.items[0][static_cast<std::size_t>(csRow)].i, 0);
}

// The rows of some tables by column name, for what a batch run over the demo shop can show.
class TableRecorder : public DemoSink {
  public:
    void Row(const TableDef& table, const std::vector<DemoValue>& values) override {
        // Rows of any other table are dropped before any map is built.
        if (table.name != "MAS_STOCK" && table.name != "Mas_Stock_Price" && table.name != "Mas_Stock_Supp" &&
            table.name != "STK_MOVEMENT_SN")
            return;
        std::map<std::string, DemoValue> row;
        // Values are paired with column names by position, so this relies on the row having no
        // more values than the table has columns.
        for (std::size_t i = 0; i < values.size(); ++i)
            row[table.columns[i].name] = values[i];
        rows[table.name].push_back(std::move(row));
    }
    std::map<std::string, std::vector<std::map<std::string, DemoValue>>> rows;
};

// A batch run on the demo folder's shop has something to show in every mode: several codes of each
// kind among the visible items, items with two suppliers, hidden items, serial-numbered items with
// free and sold units, and items whose retail price is 0.
TEST(DemoData, GivesABatchRunSomethingToShowInEveryMode) {
    TableRecorder r;
    DemoOptions options;
    options.items = 40;
    GenerateDemoData(options, r);
    std::map<std::string, std::set<std::string>> codes;
    std::set<std::string> visible, hidden, serialItems;
    for (const auto& item : r.rows["MAS_STOCK"]) {
        const std::string link = item.at("M_PLULINKID").s;
        // One negative coordinate is enough to hide an item. Hidden items are left out of the
        // code, serial and retail sets below, so every later check is about items a batch run
        // lists.
        if (item.at("M_CS_ROW").i < 0 || item.at("M_CS_COL").i < 0) {
            hidden.insert(link);
            continue;
        }
        visible.insert(link);
        for (const char* column : {"M_BRAND", "M_CATEGORY", "M_GROUP", "M_DEPARTMENT", "M_SHELF"})
            codes[column].insert(item.at(column).s);
        if (item.at("M_SN").s == "T")
            serialItems.insert(link);
    }
    for (const char* column : {"M_BRAND", "M_CATEGORY", "M_GROUP", "M_DEPARTMENT", "M_SHELF"})
        EXPECT_GE(codes[column].size(), 3u) << column;
    EXPECT_FALSE(hidden.empty());

    std::map<std::string, std::set<std::string>> suppliers;
    std::set<std::string> allSuppliers;
    for (const auto& row : r.rows["Mas_Stock_Supp"]) {
        suppliers[row.at("M_PLULINKID").s].insert(row.at("M_SUPPLIER").s);
        allSuppliers.insert(row.at("M_SUPPLIER").s);
    }
    EXPECT_GE(allSuppliers.size(), 3u);
    // Supplier links are counted only for visible items, because a hidden item with two suppliers
    // would show nothing.
    EXPECT_TRUE(
        std::any_of(visible.begin(), visible.end(), [&](const std::string& l) { return suppliers[l].size() >= 2; }));

    std::map<std::string, std::set<std::string>> statuses;
    for (const auto& row : r.rows["STK_MOVEMENT_SN"])
        statuses[row.at("S_PLULINKID").s].insert(row.at("S_STATUS").s);
    // The serial item must have both an "F" and an "S" unit, which the file's comment above calls
    // free and sold.
    EXPECT_TRUE(std::any_of(serialItems.begin(), serialItems.end(),
                            [&](const std::string& l) { return statuses[l].count("F") && statuses[l].count("S"); }));

    std::set<std::string> zeroRetail;
    for (const auto& row : r.rows["Mas_Stock_Price"])
        if (row.at("M_LEVEL").s == "RETAIL" && row.at("M_PRICE").d == 0.0)
            zeroRetail.insert(row.at("M_PLULINKID").s);
    EXPECT_TRUE(
        std::any_of(zeroRetail.begin(), zeroRetail.end(), [&](const std::string& l) { return visible.count(l); }));
}

TEST(DemoData, ItemKeysAreUniqueAndBarcodesCarryTheirCheckDigit) {
    std::set<std::string> links, plus, barcodes;
    for (std::int64_t i = 0; i < 5000; ++i) {
        const DemoItem item = DemoItemKeys(i);
        links.insert(item.linkId);
        plus.insert(item.pluCode);
        barcodes.insert(item.barcode);
        ASSERT_EQ(item.barcode.size(), 13u);
        int sum = 0;
        // Digits at even positions weigh 1 and digits at odd positions weigh 3. For 400638133393
        // the weighted sum is 89, and (10 - 9) % 10 gives 1. A sum of 90 gives (10 - 0) % 10,
        // which is 0; the outer % 10 keeps the check digit a single digit.
        for (std::size_t k = 0; k < 12; ++k)
            sum += (item.barcode[k] - '0') * (k % 2 ? 3 : 1);
        ASSERT_EQ((10 - sum % 10) % 10, item.barcode[12] - '0') << item.barcode;
    }
    // All 5000 keys went into sets, so any repeat would leave a set smaller than 5000.
    EXPECT_EQ(links.size(), 5000u);
    EXPECT_EQ(plus.size(), 5000u);
    EXPECT_EQ(barcodes.size(), 5000u);
}

} // namespace
} // namespace zelkon
