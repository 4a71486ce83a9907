// The print rules behind the print screen: the key search and what it fills, descriptions, prices
// and offers by level, the store, the search list and serial numbers.
#include "print/PrintRulesFixture.h"
#include "support/RowName.h"

#include <ostream>

namespace zelkon {
namespace {

using testing::Item;
using testing::Money;
using testing::PrintRules;
using M = PrintScreenModel;

TEST_F(PrintRules, KeySearchFillsEveryField) {
    M& m = Find("1001");
    // The description is cut after 15 characters and the rest goes to description2, so "Kopi O Kaw
    // Serb" plus "uk Premium 20 x 25g Bungk" make up the item's 40-character text.
    EXPECT_EQ(m.item.description, "Kopi O Kaw Serb");
    EXPECT_EQ(m.item.description2, "uk Premium 20 x 25g Bungk"); // characters 16 to 40
    EXPECT_EQ(m.item.otherDescription, "Caf\xe9 noir");          // in the label's code page
    EXPECT_EQ(m.item.scanCode, "9556001002347");
    EXPECT_EQ(m.item.pluText, "1001");
    EXPECT_EQ(m.item.aluText, "A-1001");
    EXPECT_EQ(m.item.attribute, "BLACK");
    EXPECT_EQ(m.item.unitOfMeasure, "PKT");
    EXPECT_EQ(m.item.expiryDate, "3/31/2027");
    EXPECT_EQ(m.item.supplier, "S001");
    EXPECT_EQ(m.item.documentDate, "11/12/2026");
    EXPECT_EQ(m.item.company, "KEDAI HQ");
    EXPECT_EQ(m.item.unitPrice, Money("12.5"));
    EXPECT_TRUE(m.priceGridShown);
    // A key search starts the count of labels at one and hands the focus to the quantity for the
    // user to change it.
    EXPECT_EQ(m.item.quantity, 1);
    EXPECT_EQ(view.focus.back(), PrintControl::Quantity);
}

// One row of the split: type is M::Description, M::ShortDescription or -1 for none, first is the
// format's firstDescriptionLength, and desc and desc2 are the two expected halves.
struct DescriptionCase {
    const char* name;
    int type;
    int first;
    const char* desc;
    const char* desc2;
};
void PrintTo(const DescriptionCase& c, std::ostream* os) { *os << c.name; }

class DescriptionSplit : public PrintRules, public ::testing::WithParamInterface<DescriptionCase> {};

// The short text "Kopi O Kaw 20x25g Pk" cut at 15 gives "Kopi O Kaw 20x2" and "5g Pk"; with a
// length of 40 the whole 40-character description fits and description2 stays empty.
TEST_P(DescriptionSplit, ByTypeAndLength) {
    const DescriptionCase& c = GetParam();
    M& m = Find("1001");
    // The new length shows in the item through the ChooseDescriptionType call that follows; the
    // fields are not read between the two steps.
    m.session.format.firstDescriptionLength = c.first;
    m.ChooseDescriptionType(c.type);
    EXPECT_EQ(m.item.description, c.desc) << c.type << "/" << c.first;
    EXPECT_EQ(m.item.description2, c.desc2);
}

INSTANTIATE_TEST_SUITE_P(PrintRules, DescriptionSplit,
                         ::testing::ValuesIn(std::vector<DescriptionCase>{
                             {"description_15", M::Description, 15, "Kopi O Kaw Serb", "uk Premium 20 x 25g Bungk"},
                             {"short_description_15", M::ShortDescription, 15, "Kopi O Kaw 20x2", "5g Pk"},
                             {"description_40", M::Description, 40, "Kopi O Kaw Serbuk Premium 20 x 25g Bungk", ""},
                             {"no_description_type", -1, 15, "", ""},
                         }),
                         [](const auto& row) { return testing::RowName(row.param.name); });

// Choosing a type first and then -1 checks that "none" overwrites a stored choice rather than
// leaving it.
TEST_F(PrintRules, NoDescriptionTypeIsStoredBlankAndShownAsNil) {
    M& m = Find("1001");
    m.ChooseDescriptionType(M::Description);
    m.ChooseDescriptionType(-1);
    // The "?" default tells a missing DESC_TYPE key apart from the blank value that -1 must store.
    EXPECT_EQ(IniFile(dir.File("Barcode.Ini")).ReadString("GENERAL", "DESC_TYPE", "?"), "");
    EXPECT_EQ(model->descriptionCaption, "Nil");
}

// Each parameter misses "AB1" in one way: letter case, a leading space, a missing character, or no
// key at all.
class KeysMatchWholeAndCaseSensitively : public PrintRules, public ::testing::WithParamInterface<const char*> {};

TEST_P(KeysMatchWholeAndCaseSensitively, ANearMissFindsNothing) {
    // The first fixture item gets a code with letters, so the case of the key can be tested.
    data.items[0].pluCode = "AB1";
    M& m = Find(GetParam());
    EXPECT_EQ(m.item.pluText, "") << GetParam();
    EXPECT_EQ(m.item.unitPrice, Currency{});
    EXPECT_FALSE(m.priceGridShown);
    // The exact code still finds the item, so each miss comes from the key and not from the data.
    EXPECT_EQ(Find("AB1").item.pluText, "AB1");
}

INSTANTIATE_TEST_SUITE_P(PrintRules, KeysMatchWholeAndCaseSensitively, ::testing::Values("ab1", " AB1", "AB", ""),
                         [](const auto& row) {
                             // The empty key is named by hand, because a parameter name made from
                             // an empty string would be empty and gtest refuses that.
                             return row.index == 3 ? std::string("empty") : testing::RowName(row.param);
                         });

// ChooseSearchType stores the choice as SEARCH_TYPE in Barcode.Ini, so the setting outlasts the
// screen.
TEST_F(PrintRules, ExtraBarcodeBecomesTheMainBarcode) {
    M& m = Open();
    m.ChooseSearchType(M::Barcode);
    EXPECT_EQ(IniFile(dir.File("Barcode.Ini")).ReadString("GENERAL", "SEARCH_TYPE", ""), "1");
    // "111" is an extra barcode of item 1001: the search reports the mapping once, puts the main
    // barcode in the key, and shows the item's PLU in pluText.
    Find("111");
    EXPECT_EQ(view.messages, (std::vector<std::string>{"Multiple Barcode Found!\n\r111 -> 9556001002347"}));
    EXPECT_EQ(m.item.pluCode, "9556001002347");
    EXPECT_EQ(m.item.pluText, "1001");
    Find("9556001002347"); // the main barcode passes without a message
    EXPECT_EQ(view.messages.size(), 1u);
}

// With ONLY_EXISTING_PLU on, a key that finds nothing is wiped, together with the text from the
// earlier search, and the focus returns to the key for a new entry.
TEST_F(PrintRules, OnlyExistingPluWipesAnUnknownKey) {
    IniFile(dir.File("Barcode.Ini")).WriteBool("GENERAL", "ONLY_EXISTING_PLU", true);
    M& m = Find("1001");
    Find("9999");
    EXPECT_EQ(m.item.pluCode, "");
    EXPECT_EQ(m.item.pluText, "");
    EXPECT_EQ(view.focus.back(), PrintControl::Key);
}

// Item 2001 has no attribute, so a search for it right after 1001 keeps "BLACK"; only ClearItem
// before the search empties the field.
TEST_F(PrintRules, NullAttributeKeepsThePreviousItemsValue) {
    M& m = Find("1001");
    Find("2001");
    EXPECT_EQ(m.item.attribute, "BLACK"); // 2001 has no colour
    m.ClearItem();
    Find("2001");
    EXPECT_EQ(m.item.attribute, "");
}

// BRAND_CODE_DESC and GROUP_CODE_DESC set to 1 ask for the description instead of the code; the
// category has no such switch here and keeps its code.
TEST_F(PrintRules, CodeOrItsDescription) {
    IniFile(dir.File("Barcode.Ini")).WriteString("GENERAL", "BRAND_CODE_DESC", "1");
    IniFile(dir.File("Barcode.Ini")).WriteString("GENERAL", "GROUP_CODE_DESC", "1");
    M& m = Find("1001");
    EXPECT_EQ(m.item.brand, "Aroma");
    EXPECT_EQ(m.item.group, "G01"); // no row in the group table: the code stays
    EXPECT_EQ(m.item.category, "C01");
}

// In dialog-driven use the key holds the link id "L1001", and FillItem locates by it while the
// supplier and document date filled in before are left as they were.
TEST_F(PrintRules, DialogDrivenKeepsSupplierAndDateAndLocatesByLinkId) {
    M& m = Open();
    m.DialogDriven = true;
    m.item.pluCode = "L1001";
    m.item.supplier = "S777";
    m.item.documentDate = "01/11/2026";
    m.FillItem();
    EXPECT_EQ(m.item.pluText, "1001");
    EXPECT_EQ(m.item.supplier, "S777");
    EXPECT_EQ(m.item.documentDate, "01/11/2026");
}

// When the link id finds nothing, the current record is the first in the chosen search order, so
// under barcode order it is item 2001.
TEST_F(PrintRules, FailedLinkIdLocateLeavesTheTableOnTheFirstItemOfTheSearchOrder) {
    M& m = Open();
    m.ChooseSearchType(M::Barcode);
    m.DialogDriven = true;
    m.item.pluCode = "L9999";
    m.FillItem();
    ASSERT_TRUE(m.current.has_value());
    EXPECT_EQ(m.current->pluCode, "2001"); // barcode 20010000 comes first; in PLU order it would be 1001
}

// A case of the offer check: whether "Active" is ticked, the date the offer is matched against,
// and the price expected after repricing.
struct OfferCase {
    const char* name;
    bool active;
    DateTime matchDate;
    const char* expected;
};
void PrintTo(const OfferCase& c, std::ostream* os) { *os << c.name; }

class OfferPrice : public PrintRules, public ::testing::WithParamInterface<OfferCase> {};

// Repricing with the ActiveOffer sender reads the offer row of the print level against matchDate;
// without "Active" the price is zero.
TEST_P(OfferPrice, FollowsActiveFlagAndDates) {
    const OfferCase& c = GetParam();
    M& m = Find("1001");
    m.priceType = M::OfferPrice;
    m.activeOffer = c.active;
    m.matchDate = c.matchDate;
    m.Reprice(M::PriceChange::ActiveOffer);
    EXPECT_EQ(m.item.unitPrice, Money(c.expected)) << c.name;
}

// The offer row of 1001 runs from 1 to 31 December 2026 and both ends count, so the 30 November
// and 1 January rows give zero.
INSTANTIATE_TEST_SUITE_P(PrintRules, OfferPrice,
                         ::testing::ValuesIn(std::vector<OfferCase>{
                             {"active_row_with_active_ticked", true, {2026, 12, 11}, "9.9"},
                             {"active_row_with_active_not_ticked", false, {2026, 12, 11}, "0"},
                             {"first_day_of_offer", true, {2026, 12, 1}, "9.9"},
                             {"last_day_of_offer", true, {2026, 12, 31}, "9.9"},
                             {"day_after_offer", true, {2027, 1, 1}, "0"},
                             {"day_before_offer", true, {2026, 11, 30}, "0"},
                         }),
                         [](const auto& row) { return testing::RowName(row.param.name); });

// On 30 November the offer has not begun, yet the caption, the offer controls and the stored
// PRICE_TYPE of "1" still follow the chosen type of pricing.
TEST_F(PrintRules, OfferPriceCaptionControlsAndOtherRows) {
    M& m = Find("1001");
    m.priceType = M::OfferPrice;
    m.activeOffer = true;
    m.matchDate = {2026, 11, 30};
    m.Reprice(M::PriceChange::ActiveOffer);
    EXPECT_EQ(m.priceCaption, "Offer Price");
    EXPECT_TRUE(m.offerControlsEnabled);
    EXPECT_EQ(IniFile(dir.File("Barcode.Ini")).ReadString("GENERAL", "PRICE_TYPE", ""), "1");

    m.ChoosePriceLevel("L2"); // an "F" row applies only without "Active", up to its last day
    m.activeOffer = false;
    m.matchDate = {2026, 12, 11};
    m.Reprice(M::PriceChange::OfferDate);
    EXPECT_EQ(m.item.unitPrice, Money("10"));
    m.ChoosePriceRow(1); // the L1 row with OfQty 10 has no offer price
    EXPECT_EQ(m.item.unitPrice, Currency{});
}

// The rows of a level are ordered by OfQty, so row 0 is the one for a single unit and row 1 the
// one at 11.
TEST_F(PrintRules, LevelRowsAndGrid) {
    M& m = Find("1001");
    EXPECT_EQ(m.priceRow, 0); // OfQty 1 row first
    m.ChoosePriceRow(1);
    EXPECT_EQ(m.item.unitPrice, Money("11"));
    // A level with no row prices zero but does not hide the grid; choosing L2 after it prices
    // again at 13.
    m.ChoosePriceLevel("L9"); // no row of that level
    EXPECT_EQ(m.item.unitPrice, Currency{});
    EXPECT_TRUE(m.priceGridShown); // the grid stays as it was
    m.ChoosePriceLevel("L2");
    EXPECT_EQ(m.item.unitPrice, Money("13"));
}

// Barcode.Ini is rewritten without PRICE_TYPE and with PRICING_GRID=0, so every price is zero, the
// caption reads "Nil", the grid is hidden and scanning falls back to the barcode.
TEST_F(PrintRules, MissingPriceTypeAlwaysPricesZero) {
    dir.Write("Barcode.Ini", "[GENERAL]\r\nMODEL=CX200\r\nPRICING_GRID=0\r\n");
    M& m = Find("1001");
    EXPECT_EQ(m.priceCaption, "Nil");
    EXPECT_EQ(m.item.unitPrice, Currency{});
    EXPECT_FALSE(m.priceGridShown); // PRICING_GRID off
    EXPECT_EQ(m.scanCaption, "(Code For Scanning)");
    EXPECT_EQ(m.scanType, M::ScanBarcode);
}

// After a key search every repricing of the current row (ticking "Active", leaving the offer
// date, changing the type of pricing) works on the row of the print price level, also when that
// level is not the item's first.
struct RepricingCase {
    // A case of repricing: the store sets the print level, then the type of pricing, the "Active"
    // tick, the date and the control that sent the change are set before Reprice runs.
    const char* name;
    const char* store;    // S03 prints on level B, the second of three; S04 on Z, which the item lacks
    const char* searched; // the price the key search gave
    int priceType;
    bool active;
    DateTime matchDate;
    M::PriceChange sender;
    const char* repriced;
};
void PrintTo(const RepricingCase& c, std::ostream* os) { *os << c.name; }

class RepricingAfterAKeySearch : public PrintRules, public ::testing::WithParamInterface<RepricingCase> {
  protected:
    // Item 3001 has three level rows; only B's offer is limited to December 2026, so a date after
    // it gives zero on B while A and C would still give 18 and 8, which shows that the print
    // level's own row is used.
    void SetUp() override {
        PrintRules::SetUp();
        data.items.push_back(Item("3001", "9556001003009", "A-3001", "L3001"));
        data.prices["L3001"] = {
            {"A", Money("20"), Money("18"), 1, 0, "T", DateTime{2026, 1, 1}, DateTime{2027, 12, 31}},
            {"B", Money("15"), Money("12"), 1, 0, "T", DateTime{2026, 12, 1}, DateTime{2026, 12, 31}},
            {"C", Money("10"), Money("8"), 1, 0, "T", DateTime{2026, 1, 1}, DateTime{2027, 12, 31}},
        };
        // The last field of a store row is its print level: S03 prints on B, and S04 on Z, a level
        // item 3001 has no row for.
        data.stores.push_back({"S03", "Branch 3", "", "KEDAI 3", "B"});
        data.stores.push_back({"S04", "Branch 4", "", "KEDAI 4", "Z"});
    }
};

TEST_P(RepricingAfterAKeySearch, StartsFromThePrintLevelsRow) {
    const RepricingCase& c = GetParam();
    settings.DefaultStore = c.store;
    M& m = Find("3001"); // unit pricing
    ASSERT_EQ(m.item.unitPrice, Money(c.searched));
    m.priceType = c.priceType;
    m.activeOffer = c.active;
    m.matchDate = c.matchDate;
    // For S03 on 11 December 2026 ticking "Active" gives B's offer of 12; on 1 January 2027 B's
    // offer has ended and the price is zero.
    m.Reprice(c.sender);
    EXPECT_EQ(m.item.unitPrice, Money(c.repriced));
}

INSTANTIATE_TEST_SUITE_P(PrintRules, RepricingAfterAKeySearch,
                         ::testing::Values(RepricingCase{"ticking_active_gives_the_levels_offer",
                                                         "S03",
                                                         "15",
                                                         M::OfferPrice,
                                                         true,
                                                         {2026, 12, 11},
                                                         M::PriceChange::ActiveOffer,
                                                         "12"},
                                           RepricingCase{"leaving_a_date_after_the_levels_offer_ended",
                                                         "S03",
                                                         "15",
                                                         M::OfferPrice,
                                                         true,
                                                         {2027, 1, 1},
                                                         M::PriceChange::OfferDate,
                                                         "0"},
                                           RepricingCase{"back_to_unit_price_gives_the_levels_price",
                                                         "S03",
                                                         "15",
                                                         M::UnitPrice,
                                                         false,
                                                         {2026, 12, 11},
                                                         M::PriceChange::PriceType,
                                                         "15"},
                                           // No row of the level: no other level's row stands in for it.
                                           RepricingCase{"level_the_item_lacks_stays_at_zero",
                                                         "S04",
                                                         "0",
                                                         M::OfferPrice,
                                                         true,
                                                         {2026, 12, 11},
                                                         M::PriceChange::ActiveOffer,
                                                         "0"},
                                           RepricingCase{"level_the_item_lacks_stays_at_zero_for_unit_price",
                                                         "S04",
                                                         "0",
                                                         M::UnitPrice,
                                                         false,
                                                         {2026, 12, 11},
                                                         M::PriceChange::PriceType,
                                                         "0"}),
                         [](const ::testing::TestParamInfo<RepricingCase>& row) {
                             return std::string(row.param.name);
                         });

// No store is coded "NONE", so opening falls back to the lowest code, HQ.
TEST_F(PrintRules, StoreSelection) {
    settings.DefaultStore = "NONE";
    M& m = Open();
    EXPECT_EQ(m.CurrentStoreCode, "HQ"); // the lowest code
    Find("1001");
    // Choosing a store takes its print level and company and clears the key, so the next search
    // prices at L2, giving 13.
    m.ChooseStore("S02");
    EXPECT_EQ(m.CurrentStoreCode, "S02");
    EXPECT_EQ(m.printLevel, "L2");
    EXPECT_EQ(m.item.company, "KEDAI 2");
    EXPECT_EQ(m.item.pluCode, "");
    EXPECT_EQ(m.item.pluText, "");
    // A cancelled store choice keeps the store that was current.
    m.ChooseStore(std::nullopt);
    EXPECT_EQ(m.CurrentStoreCode, "S02");
    Find("1001");
    EXPECT_EQ(m.item.unitPrice, Money("13"));
}

// Under ALU search, choosing link id "L1002" from the list puts the item's ALU in the key and its
// PLU in pluText; a cancelled choice clears both.
TEST_F(PrintRules, SearchListChoiceFillsFromTheChosenItem) {
    M& m = Open();
    m.ChooseSearchType(M::Alu);
    m.ChooseItem("L1002");
    EXPECT_EQ(m.item.pluCode, "A-1002");
    EXPECT_EQ(m.item.pluText, "1002");
    EXPECT_EQ(view.focus.back(), PrintControl::Quantity);
    m.ChooseItem(std::nullopt);
    EXPECT_EQ(m.item.pluCode, "");
    EXPECT_EQ(m.item.pluText, "");
}

TEST_F(PrintRules, SerialNumberPick) {
    // Each unit row is serial number, link id, store and status; of the five only SN-1 and SN-4
    // belong to 1001, stand in HQ and have status "F".
    data.units = {{"SN-1", "L1001", "HQ", "F"},
                  {"SN-2", "L1001", "HQ", "S"},
                  {"SN-3", "L1001", "S02", "F"},
                  {"SN-4", "L1001", "HQ", "F"},
                  {"SN-5", "L1002", "HQ", "F"}};
    M& m = Open();
    m.ChooseScanType(M::ScanSerialNumber);
    // The test view answers the next serial number prompt with SN-4, which becomes both the scan
    // code and the serial number.
    view.pick = "SN-4";
    Find("1001");
    ASSERT_EQ(view.offered.size(), 1u);
    EXPECT_EQ(view.offered[0], (std::vector<std::string>{"SN-1", "SN-4"})); // free units of this store only
    EXPECT_EQ(m.item.scanCode, "SN-4");
    EXPECT_EQ(m.item.serialNumber, "SN-4");

    view.pick.reset(); // cancel: the barcode stays empty, the serial number text as it was
    Find("1001");
    EXPECT_EQ(m.item.scanCode, "");
    EXPECT_EQ(m.item.serialNumber, "SN-4");

    // A search outside interactive use and a dialog-driven FillItem both skip the prompt, so only
    // the two interactive searches added lists.
    m.InteractiveMode = false;
    Find("1001");
    m.InteractiveMode = true;
    m.DialogDriven = true;
    m.item.pluCode = "L1001";
    m.FillItem();
    EXPECT_EQ(view.offered.size(), 2u) << "no prompt outside interactive use";
}

} // namespace
} // namespace zelkon
