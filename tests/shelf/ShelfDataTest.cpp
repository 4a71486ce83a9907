// The shelf tag screen's reads over the generated demo shop, on SQLite and on PostgreSQL: the
// search statement as the screen builds it, the prices at a level, and the print query in slices
// of keys, which gives the records one statement with the whole key list gives, in the same order.
#include "data/DataTestSupport.h"
#include "data/SqlText.h"
#include "shelf/DbShelfData.h"

#include <gtest/gtest.h>

#include <optional>

namespace zelkon::testing {
namespace {

TEST(DbShelfData, PrintRecordsInSlicesAreTheRecordsOfOneStatementInOrder) {
    TestShop shop(1400);
    SCOPED_TRACE(BackendName());
    DbShelfData data(shop.Folder());

    ShelfCriteria criteria;
    criteria.pluOnly = true;
    criteria.plu = *data.PluBounds();
    std::unique_ptr<ShelfCursor> cursor = data.Search(ShelfSearchStatement(criteria));
    std::vector<std::string> keys;
    for (std::vector<ShelfItem> page; !(page = cursor->Next(300)).empty();)
        for (const ShelfItem& item : page)
            keys.push_back(item.linkId);
    EXPECT_EQ(QString::number(keys.size()),
              shop.Scalar(Alias::App, "SELECT COUNT(*) FROM Mas_Stock WHERE M_ACTIVE = 'T'"))
        << "every active item, none of the others";
    ASSERT_GT(keys.size(), 1000u) << "more keys than one slice holds";

    const ShelfRecords records = data.PrintRecords(keys, "RETAIL", ShelfPricing::Offer1);
    std::string list;
    for (const std::string& key : keys)
        list += (list.empty() ? "" : ",") + SqlQuoted(key);
    const std::string single = "SELECT S.M_PLULINKID, P.M_DISCPRICE, CASE WHEN P.M_DISCPRICE IS NULL THEN 'N' "
                               "ELSE '' END FROM Mas_Stock S INNER JOIN Mas_Stock_Price P "
                               "ON P.M_PluLinkID = S.M_PluLinkID WHERE S.M_PluLinkID IN (" +
                               list + ") AND P.M_LEVEL = 'RETAIL' ORDER BY S.M_PLULINKID, P.M_OFQTY, P.M_QTY";
    const QStringList links = shop.Column(Alias::App, single, 0);
    const QStringList prices = shop.Column(Alias::App, single, 1);
    const QStringList nulls = shop.Column(Alias::App, single, 2);
    ASSERT_EQ(records.rows.size(), static_cast<std::size_t>(links.size()));
    const int link = records.Column("M_PLULINKID"), offer = records.Column("M_OFFER_PRICE");
    const int level = records.Column("M_LEVEL");
    ASSERT_GE(link, 0);
    ASSERT_GE(offer, 0);
    ASSERT_EQ(records.offerPrices.size(), records.rows.size());
    for (std::size_t i = 0; i < records.rows.size(); ++i) {
        const auto& row = records.rows[i];
        ASSERT_EQ(row[static_cast<std::size_t>(link)], links[static_cast<int>(i)].toStdString()) << i;
        // The offer price in the money type, its text written from it.
        const std::optional<Currency> stored =
            nulls[static_cast<int>(i)] == "N"
                ? std::nullopt
                : std::optional(Currency::FromDouble(prices[static_cast<int>(i)].toDouble()));
        EXPECT_EQ(records.offerPrices[i], stored) << i;
        EXPECT_EQ(row[static_cast<std::size_t>(offer)], stored ? PlainAmount(*stored) : "") << i;
        EXPECT_EQ(row[static_cast<std::size_t>(level)], "RETAIL");
    }
}

TEST(DbShelfData, PricesAtALevelAreTheFirstRowOfTheLevelAndNothingWithoutOne) {
    TestShop shop(40);
    SCOPED_TRACE(BackendName());
    DbShelfData data(shop.Folder());
    const std::string withPrice = shop.Scalar(Alias::App, "SELECT MIN(M_PLULINKID) FROM Mas_Stock_Price WHERE "
                                                          "M_LEVEL = 'RETAIL'")
                                      .toStdString();
    shop.Exec(Alias::App, "DELETE FROM Mas_Stock_Price WHERE M_PLULINKID = 'NOPRICE'");
    const auto prices = data.Prices({withPrice, "NOPRICE"}, "RETAIL", ShelfPricing::Unit);
    ASSERT_EQ(prices.size(), 2u);
    ASSERT_TRUE(prices[0]);
    const QString stored =
        shop.Scalar(Alias::App, "SELECT M_PRICE FROM Mas_Stock_Price WHERE M_PLULINKID = '" + withPrice +
                                    "' AND M_LEVEL = 'RETAIL' ORDER BY M_OFQTY, M_QTY LIMIT 1");
    EXPECT_EQ(*prices[0], Currency::FromDouble(stored.toDouble()));
    EXPECT_FALSE(prices[1]);
    const auto store = data.FindStore("HQ");
    ASSERT_TRUE(store);
    EXPECT_EQ(store->defaultPrice, "RETAIL");
    EXPECT_FALSE(data.Codes(ShelfCodeTable::Brand).empty());
}

// Several rows of one item at the level: the first in the price table's order (offer quantity,
// then quantity, a missing one first on both engines) gives the tag's price, whatever order the
// rows were written in.
TEST(DbShelfData, PricesAtALevelTakeTheFirstOfSeveralRowsInThePriceTablesOrder) {
    struct Row {
        const char* ofQty;
        const char* qty;
        const char* price;
    };
    struct Case {
        const char* name;
        std::vector<Row> rows; // in the order they are inserted
        const char* expected;
    };
    const Case cases[] = {
        {"offer quantity decides", {{"5", "1", "9.90"}, {"1", "1", "1.10"}}, "1.10"},
        {"then the quantity", {{"1", "5", "2.00"}, {"1", "2", "3.00"}, {"1", "9", "4.00"}}, "3.00"},
        {"a missing offer quantity first", {{"1", "1", "5.00"}, {"NULL", "1", "4.00"}}, "4.00"},
    };
    TestShop shop(40);
    SCOPED_TRACE(BackendName());
    DbShelfData data(shop.Folder());
    const std::string item =
        shop.Scalar(Alias::App, "SELECT MIN(M_PLULINKID) FROM Mas_Stock_Price WHERE M_LEVEL = 'RETAIL'").toStdString();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        shop.Exec(Alias::App, "DELETE FROM Mas_Stock_Price WHERE M_PLULINKID = '" + item + "' AND M_LEVEL = 'RETAIL'");
        for (const Row& r : c.rows)
            shop.Exec(Alias::App,
                      std::string("INSERT INTO Mas_Stock_Price (M_PLULINKID, M_LEVEL, M_PRICE, M_DISCPRICE, M_OFQTY, "
                                  "M_QTY) VALUES ('") +
                          item + "', 'RETAIL', " + r.price + ", " + r.price + ", " + r.ofQty + ", " + r.qty + ")");
        for (const ShelfPricing pricing : {ShelfPricing::Unit, ShelfPricing::Offer1}) {
            const auto prices = data.Prices({item}, "RETAIL", pricing);
            ASSERT_EQ(prices.size(), 1u);
            EXPECT_EQ(prices[0], ParseCurrency(c.expected));
        }
    }
}

// Of an item's rows at the level, the first in level, of-quantity and quantity order, nulls first on
// both engines as SQLite sorts them: a row without a level before one with an empty level, a row
// without a quantity break before one from 1. Each item's better row is written last.
TEST(DbShelfData, PricesAtALevelSortNullsFirstOnBothEngines) {
    TestShop shop(1);
    SCOPED_TRACE(BackendName());
    for (const char* row : {"'NL', '', 2.5, 1, 1", "'NL', NULL, 1.25, 1, 1", "'NQ', 'X', 4, 1, 1",
                            "'NQ', 'X', 3, NULL, 1", "'NQ', 'X', 5, NULL, NULL"})
        shop.Exec(Alias::App,
                  std::string("INSERT INTO Mas_Stock_Price (M_PLULINKID, M_LEVEL, M_PRICE, M_OFQTY, M_QTY) VALUES (") +
                      row + ")");
    DbShelfData data(shop.Folder());
    EXPECT_EQ(data.Prices({"NL"}, "", ShelfPricing::Unit), (std::vector<std::optional<Currency>>{Currency{12500}}));
    EXPECT_EQ(data.Prices({"NQ", "NL"}, "X  ", ShelfPricing::Unit),
              (std::vector<std::optional<Currency>>{Currency{50000}, std::nullopt}));
}

} // namespace
} // namespace zelkon::testing
