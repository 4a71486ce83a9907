// The shelf tag screen's rules: the price texts, the statements, and the list over fake data.
#include "shelf/ShelfModel.h"
#include "common/Errors.h"
#include "shelf/FakeShelf.h"
#include "support/CommaLocale.h"
#include "support/RowName.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iomanip>
#include <limits>
#include <ostream>

namespace zelkon {
namespace {

// Dereferences ParseCurrency's result without a check, so every text handed to Money here has to
// parse.
Currency Money(const char* text) { return *ParseCurrency(text); }

// One item at a stored price (as the database holds it, a double), listed and printed.
struct PriceTextCase {
    double stored;
    const char* list;
    const char* whole;
    const char* fraction;
};
// Names a failing case by its stored double at ten significant digits, so 2.9999999 shows as
// itself and not as the 3 that the stream's default six digits would print.
void PrintTo(const PriceTextCase& c, std::ostream* os) { *os << std::setprecision(10) << c.stored; }

// Each PriceTextCase below runs AlikeInTheListAndOnTheTag once.
class ShelfPriceShown : public ::testing::TestWithParam<PriceTextCase> {};

// The list and the tag show one amount, the stored price to the cent (halves away from zero).
TEST_P(ShelfPriceShown, AlikeInTheListAndOnTheTag) {
    FakeShelf data;
    // The first field is the PLU code and the last is the link key, which data.prices and the
    // printed keys are matched on.
    data.items.push_back({"100001", "Item", "", "", "", "", "L1"});
    data.prices = {{"L1", GetParam().stored}};
    ShelfScreenModel screen(data, "HQ");
    // FormCreate takes HQ's level and widens every range to cover the whole code lists, so Refresh
    // finds the one item without any criteria being set.
    screen.FormCreate();
    screen.Refresh();
    screen.LoadPage();
    ASSERT_EQ(screen.rows.size(), 1u);
    EXPECT_EQ(screen.rows[0].priceText, GetParam().list);
    // The row starts ticked, so PrintRecords gives a record for it; Column finds a tag column by
    // name.
    const auto records = screen.PrintRecords();
    ASSERT_TRUE(records);
    ASSERT_EQ(records->rows.size(), 1u);
    const std::vector<std::string>& tag = records->rows[0];
    EXPECT_EQ(tag[static_cast<std::size_t>(records->Column("M_Price1"))], GetParam().whole);
    EXPECT_EQ(tag[static_cast<std::size_t>(records->Column("M_Price2"))], GetParam().fraction);
}

// 2.675 and 1.005 are held as doubles just under the half cent, yet both are expected to round up.
// The amount must therefore reach cents by some way other than rounding the raw binary value.
INSTANTIATE_TEST_SUITE_P(
    Shelf, ShelfPriceShown,
    ::testing::Values(PriceTextCase{12.45, "12.45", "12", ".45"}, PriceTextCase{7, "7.00", "7", ".00"},
                      PriceTextCase{0.99, "0.99", "0", ".99"}, PriceTextCase{0, "0.00", "0", ".00"},
                      PriceTextCase{1234567.5, "1234567.50", "1234567", ".50"},
                      // whole parts with trailing zeros are digits, never an exponent
                      PriceTextCase{90.74, "90.74", "90", ".74"}, PriceTextCase{100, "100.00", "100", ".00"},
                      // half a cent and more goes up, in the list as on the tag; the tag never shows "12" ".00"
                      PriceTextCase{12.995, "13.00", "13", ".00"}, PriceTextCase{2.675, "2.68", "2", ".68"},
                      PriceTextCase{12.9999, "13.00", "13", ".00"}, PriceTextCase{12.994, "12.99", "12", ".99"},
                      PriceTextCase{1.005, "1.01", "1", ".01"}, PriceTextCase{2.9999999, "3.00", "3", ".00"},
                      // below zero the whole part is rounded down and the cents make up the rest
                      PriceTextCase{-12.45, "-12.45", "-13", ".55"}));

TEST(Shelf, RoundToModeRoundsDownUpAndNearest) {
    // Mode 1 rounds toward minus infinity (-12.45 gives -13), mode 2 rounds up, and mode 0 rounds
    // to the nearest with halves away from zero. The second argument is the number of decimals
    // kept.
    EXPECT_EQ(RoundToMode(Money("12.45"), 0, 1), Money("12"));
    EXPECT_EQ(RoundToMode(Money("-12.45"), 0, 1), Money("-13"));
    EXPECT_EQ(RoundToMode(Money("12.45"), 0, 2), Money("13"));
    EXPECT_EQ(RoundToMode(Money("12.5"), 0, 0), Money("13"));
    EXPECT_EQ(RoundToMode(Money("-12.5"), 0, 0), Money("-13"));
    EXPECT_EQ(RoundToMode(Money("12.345"), 1, 1), Money("12.3"));
    // A negative digit count rounds to tens and hundreds, so -2 turns 1234.5 into 1200.
    EXPECT_EQ(RoundToMode(Money("1234.5"), -2, 0), Money("1200"));
    // Currency holds four decimals, so asking for five keeps four: 1.23456 becomes 1.2346.
    EXPECT_EQ(RoundToMode(Money("1.23456"), 5, 1), Money("1.2346")) << "no finer than the type";
    // With the flag false the amount comes back as given. With it true, 6.9999 rounded down gives
    // 6, and -12.5 to the nearest gives -12 where RoundToMode gives -13.
    EXPECT_EQ(RoundByMode(0, 1, false, Money("12.45")), Money("12.45"));
    EXPECT_EQ(RoundByMode(0, 1, true, Money("0")), Money("0"));
    EXPECT_EQ(RoundByMode(0, 1, true, Money("6.9999")), Money("6")) << "the nudge moves no amount a whole step";
    EXPECT_EQ(RoundByMode(0, 0, true, Money("-12.5")), Money("-12")) << "the nudge sends halves up";
    EXPECT_EQ(RoundByMode(0, 2, true, Money("12.5")), Money("13"));
    // A rounding that fails leaves the value as it was.
    const Currency max{std::numeric_limits<std::int64_t>::max()};
    // Rounding the largest raw value up to a whole unit would leave the int64 range, so
    // RoundToMode throws UserError.
    EXPECT_THROW(RoundToMode(max, 0, 2), UserError);
    EXPECT_EQ(RoundByMode(0, 2, true, max), max);
    // Fifteen digits left of the point fails as well, and RoundByMode again returns the amount
    // untouched.
    EXPECT_EQ(RoundByMode(-15, 1, true, Money("12.45")), Money("12.45"));
}

TEST(Shelf, SearchStatementsAreTheScreensTexts) {
    ShelfCriteria c;
    c.pluOnly = true;
    // The quote in 10'9 comes back doubled as '10''9', so the bound stays one SQL string literal.
    c.plu = {"100001", "10'9"};
    // The expected texts pin the screen's statement to the character, down to the trailing space
    // on the PLU-only form.
    EXPECT_EQ(ShelfSearchStatement(c), "Select * From Mas_Stock Where M_PluCode Between '100001' And '10''9' "
                                       "And M_Active='T' ORDER BY M_PLULINKID ");
    c.pluOnly = false;
    c.brand = {"B1", "B9"};
    c.category = {"C1", "C9"};
    c.group = {"G1", "G9"};
    c.department = {"D1", "D9"};
    c.supplier = {"S1", "S9"};
    // An empty bound still writes its clause, as Between ''.
    c.shelf = {"", "R9"};
    EXPECT_EQ(ShelfSearchStatement(c),
              "Select * From Mas_Stock Where (M_Brand Between 'B1' And 'B9') And \n\r"
              "(M_Category Between 'C1' And 'C9') And \n\r(M_Group Between 'G1' And 'G9') And \n\r"
              "(M_Department Between 'D1' And 'D9') And \n\r(M_Default_Supplier Between 'S1' And 'S9') And \n\r"
              "(M_Shelf Between '' And 'R9')  And M_Active='T' ORDER BY M_PLULINKID");
    // Offer2 takes the price table's columns that end in 2 under the shared names such as
    // M_OFFER_PRICE. The head stops at "in (" for the caller to add the key list.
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

    // A store code the data lacks gives "<Na>" and an empty price level, and creation does not
    // fail.
    ShelfScreenModel unknown(data, "XX");
    unknown.FormCreate();
    EXPECT_EQ(unknown.storeDescription, "<Na>");
    EXPECT_EQ(unknown.priceLevel, "");
}

TEST(ShelfScreen, RefreshListsPageByPageWithPricesTicksAndPrintsTheTicked) {
    FakeShelf data;
    for (int i = 1; i <= 5; ++i) {
        const std::string n = std::to_string(i);
        // Item 2's colour is only blanks and is listed as an empty text.
        data.items.push_back({"10000" + n, "Item " + n, "955" + n, "ALU" + n, i == 2 ? "  " : "Red", "", "L" + n});
    }
    // L3 has no price at the level and lists as 0.00.
    data.prices = {{"L1", 12.45}, {"L2", 0}, {"L4", 3}, {"L5", 0.99}};
    ShelfScreenModel screen(data, "HQ");
    screen.FormCreate();
    screen.Refresh();
    // Pages of two hold 2, then 4, then 5 rows. The third call adds the last row but returns
    // false, because its page came back short.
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

    // L2 at 0 and L3 without a price are unticked, which leaves three of the five ticked.
    screen.UntickZeroPrice();
    EXPECT_EQ(screen.TickedCount(), 3);
    const auto records = screen.PrintRecords();
    ASSERT_TRUE(records);
    // The keys handed to the data are the ticked rows' link keys in list order.
    EXPECT_EQ(data.printed.back(), (std::vector<std::string>{"L1", "L4", "L5"}));
    ASSERT_EQ(records->columns.back(), "M_Price2");
    EXPECT_EQ(records->rows[0], (std::vector<std::string>{"L1", "12.45", "12", ".45"}));

    screen.TickAll(false);
    EXPECT_FALSE(screen.PrintRecords()) << "nothing ticked: nothing printed";
    // With nothing ticked the data is not asked again, so one print stays on record.
    EXPECT_EQ(data.printed.size(), 1u);
    // ClearAll empties the rows but leaves recordText as it was.
    screen.ClearAll();
    EXPECT_TRUE(screen.rows.empty());
    EXPECT_EQ(screen.recordText, "# Record : 5") << "the counter keeps its text";
}

// "Un-Tick Zero Price" reads the listed text: an amount that the list shows as 0.00 is zero.
TEST(ShelfScreen, UntickZeroPriceGoesByTheListedText) {
    FakeShelf data;
    for (int i = 1; i <= 5; ++i)
        data.items.push_back({"10000" + std::to_string(i), "", "", "", "", "", "L" + std::to_string(i)});
    // 0.004 lists as 0.00 and is unticked, while 0.005 rounds half up to 0.01 and stays ticked. -1
    // is unticked, so amounts below zero count the same as zero, and L5 lists as 0.00.
    data.prices = {{"L1", 0.004}, {"L2", 0.005}, {"L3", -1}, {"L4", 1234.5}}; // L5: no row at the level
    ShelfScreenModel screen(data, "HQ");
    screen.FormCreate();
    screen.Refresh();
    screen.LoadPage();
    screen.UntickZeroPrice();
    std::vector<std::pair<std::string, bool>> shown;
    for (const ShelfRow& r : screen.rows)
        shown.emplace_back(r.priceText, r.ticked);
    EXPECT_EQ(shown, (std::vector<std::pair<std::string, bool>>{
                         {"0.00", false}, {"0.01", true}, {"-1.00", false}, {"1234.50", true}, {"0.00", false}}));
}

// A workstation whose decimal separator is a comma lists, tags and unticks as any other: the
// texts never go through the C library's locale.
TEST(ShelfScreen, CommaLocaleChangesNoPriceText) {
    std::string why;
    // An empty folder comes back when no comma locale can be found, with the reason written into
    // why.
    const std::string folder = testing::CommaLocaleFolder(why);
    ASSERT_FALSE(folder.empty()) << why;
    testing::ScopedCommaLocale comma(folder);
    // active reports whether the comma locale was really switched in. Without it the test would
    // prove nothing about the separator.
    ASSERT_TRUE(comma.active) << "the comma locale does not load from " << folder;

    FakeShelf data;
    data.items.push_back({"100000", "Muesli", "", "", "", "", "L1"});
    data.items.push_back({"100001", "Teh", "", "", "", "", "L2"});
    data.prices = {{"L1", 95.21}, {"L2", 0.5}};
    ShelfScreenModel screen(data, "HQ");
    screen.FormCreate();
    screen.Refresh();
    screen.LoadPage();
    ASSERT_EQ(screen.rows.size(), 2u);
    EXPECT_EQ(screen.rows[0].priceText, "95.21");
    EXPECT_EQ(screen.rows[1].priceText, "0.50");
    screen.UntickZeroPrice();
    EXPECT_EQ(screen.TickedCount(), 2) << "0.50 is above zero";
    const auto records = screen.PrintRecords();
    ASSERT_TRUE(records);
    EXPECT_EQ(records->rows[0], (std::vector<std::string>{"L1", "95.21", "95", ".21"}));
    // The price column holds 0.5 while the list shows 0.50. The whole and fraction parts still
    // come out as 0 and .50, with no comma anywhere.
    EXPECT_EQ(records->rows[1], (std::vector<std::string>{"L2", "0.5", "0", ".50"}));
}

} // namespace
} // namespace zelkon
