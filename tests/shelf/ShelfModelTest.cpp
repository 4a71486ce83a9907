// The shelf tag screen's rules: the price texts, the statements, and the list over fake data.
#include "shelf/FakeShelf.h"
#include "shelf/ShelfModel.h"
#include "support/RowName.h"

#include <gtest/gtest.h>


namespace zelkon {
namespace {

struct PriceTextCase {
    double price;
    const char* whole;
    const char* fraction;
};

class ShelfPriceSplit : public ::testing::TestWithParam<PriceTextCase> {};

TEST_P(ShelfPriceSplit, IntoItsWholeAndCents) {
    const ShelfPriceTexts texts = ShelfPriceText(GetParam().price);
    EXPECT_EQ(texts.whole, GetParam().whole);
    EXPECT_EQ(texts.fraction, GetParam().fraction);
}

INSTANTIATE_TEST_SUITE_P(Shelf, ShelfPriceSplit, ::testing::Values(
    PriceTextCase{12.45, "12", ".45"}, PriceTextCase{7, "7", ".00"}, PriceTextCase{0.99, "0", ".99"},
    PriceTextCase{0, "0", ".00"}, PriceTextCase{1234567.5, "1234567", ".50"},
    // whole parts with trailing zeros are digits, never an exponent
    PriceTextCase{90.74, "90", ".74"}, PriceTextCase{100, "100", ".00"},
    // a price that rounds to the next whole amount is shown as that amount, never as "12" ".00"
    PriceTextCase{12.9999, "13", ".00"}, PriceTextCase{12.995, "13", ".00"}, PriceTextCase{12.994, "12", ".99"},
    // a price just below a whole amount by less than the nudge
    PriceTextCase{2.9999999, "3", ".00"}));

TEST(Shelf, RoundToModeRoundsDownUpAndNearest) {
    EXPECT_EQ(RoundToMode(12.45, 0, 1), 12);
    EXPECT_EQ(RoundToMode(-12.45, 0, 1), -13);
    EXPECT_EQ(RoundToMode(12.45, 0, 2), 13);
    EXPECT_EQ(RoundToMode(12.5, 0, 0), 13);
    EXPECT_EQ(RoundToMode(12.345, 1, 1), 12.3);
    EXPECT_EQ(RoundByMode(0, 1, false, 12.45), 12.45);
    EXPECT_EQ(RoundByMode(0, 1, true, 0), 0);
    EXPECT_EQ(RoundByMode(0, 1, true, 6.9999995), 7) << "nudged up before rounding down";
}

TEST(Shelf, SearchStatementsAreTheScreensTexts) {
    ShelfCriteria c;
    c.pluOnly = true;
    c.plu = {"100001", "10'9"};
    EXPECT_EQ(ShelfSearchStatement(c), "Select * From Mas_Stock Where M_PluCode Between '100001' And '10''9' "
                                       "And M_Active='T' ORDER BY M_PLULINKID ");
    c.pluOnly = false;
    c.brand = {"B1", "B9"};
    c.category = {"C1", "C9"};
    c.group = {"G1", "G9"};
    c.department = {"D1", "D9"};
    c.supplier = {"S1", "S9"};
    c.shelf = {"", "R9"};
    EXPECT_EQ(ShelfSearchStatement(c),
              "Select * From Mas_Stock Where (M_Brand Between 'B1' And 'B9') And \n\r"
              "(M_Category Between 'C1' And 'C9') And \n\r(M_Group Between 'G1' And 'G9') And \n\r"
              "(M_Department Between 'D1' And 'D9') And \n\r(M_Default_Supplier Between 'S1' And 'S9') And \n\r"
              "(M_Shelf Between '' And 'R9')  And M_Active='T' ORDER BY M_PLULINKID");
    EXPECT_EQ(ShelfPrintStatementHead(ShelfPricing::Offer2),
              "Select S.*, P.M_LEVEL, P.M_PRICE M_NORMAL_PRICE, P.M_DATEFROM2 M_DATE_FROM, P.M_DATETO2 M_DATE_TO, "
              "P.M_TIMEFROM2 M_TIME_FROM, P.M_TIMETO2 M_TIME_TO, P.M_DISCPRICE2 M_OFFER_PRICE, P.M_DISCPERC2 "
              "M_OFFER_PERC From Mas_Stock S Inner Join Mas_Stock_Price P on P.M_PluLinkID=S.M_PluLinkID Where "
              "S.M_PluLinkID in (");
}

TEST(ShelfScreen, CreationTakesTheStoreItsLevelAndEveryRangeFromFirstToLast) {
    FakeShelf data;
    ShelfScreenModel screen(data, "HQ");
    screen.FormCreate();
    EXPECT_EQ(screen.storeDescription, "Head Office");
    EXPECT_EQ(screen.storeShortDescription, "HQ Shop");
    EXPECT_EQ(screen.priceLevel, "RETAIL");
    EXPECT_EQ(screen.layout, 1);
    EXPECT_EQ(screen.criteria.plu.to, "100099");
    EXPECT_EQ(screen.criteria.brand.from, "A1");
    EXPECT_EQ(screen.criteria.brand.to, "Z9");
    EXPECT_EQ(screen.criteria.shelf.from, "") << "an empty list leaves its range empty";
    EXPECT_FALSE(screen.criteria.pluOnly);

    ShelfScreenModel unknown(data, "XX");
    unknown.FormCreate();
    EXPECT_EQ(unknown.storeDescription, "<Na>");
    EXPECT_EQ(unknown.priceLevel, "");
}

TEST(ShelfScreen, RefreshListsPageByPageWithPricesTicksAndPrintsTheTicked) {
    FakeShelf data;
    for (int i = 1; i <= 5; ++i) {
        const std::string n = std::to_string(i);
        data.items.push_back({"10000" + n, "Item " + n, "955" + n, "ALU" + n, i == 2 ? "  " : "Red", "", "L" + n});
    }
    data.prices = {{"L1", 12.45}, {"L2", 0}, {"L4", 3}, {"L5", 0.99}};
    ShelfScreenModel screen(data, "HQ");
    screen.FormCreate();
    screen.Refresh();
    EXPECT_TRUE(screen.LoadPage(2));
    EXPECT_EQ(screen.recordText, "# Record : 2");
    EXPECT_TRUE(screen.LoadPage(2));
    EXPECT_FALSE(screen.LoadPage(2));
    EXPECT_FALSE(screen.loading);
    ASSERT_EQ(screen.rows.size(), 5u);
    EXPECT_EQ(screen.recordText, "# Record : 5");
    std::vector<std::string> prices, colors;
    for (const ShelfRow& r : screen.rows) {
        prices.push_back(r.priceText);
        colors.push_back(r.color);
    }
    EXPECT_EQ(prices, (std::vector<std::string>{"12.45", "0.00", "0.00", "3.00", "0.99"}));
    EXPECT_EQ(colors, (std::vector<std::string>{"Red", "", "Red", "Red", "Red"}));

    screen.UntickZeroPrice();
    EXPECT_EQ(screen.TickedCount(), 3);
    const auto records = screen.PrintRecords();
    ASSERT_TRUE(records);
    EXPECT_EQ(data.printed.back(), (std::vector<std::string>{"L1", "L4", "L5"}));
    ASSERT_EQ(records->columns.back(), "M_Price2");
    EXPECT_EQ(records->rows[0], (std::vector<std::string>{"L1", std::to_string(12.45), "12", ".45"}));

    screen.TickAll(false);
    EXPECT_FALSE(screen.PrintRecords()) << "nothing ticked: nothing printed";
    EXPECT_EQ(data.printed.size(), 1u);
    screen.ClearAll();
    EXPECT_TRUE(screen.rows.empty());
    EXPECT_EQ(screen.recordText, "# Record : 5") << "the counter keeps its text";
}

} // namespace
} // namespace zelkon
