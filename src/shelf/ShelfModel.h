#pragma once

#include "batch/BatchModel.h"
#include "data/StockData.h"
#include "engine/Currency.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zelkon {

// The maths library's rounding of an amount to `digits` decimals (4 or more: unchanged; -1 tens,
// -2 hundreds, ... down to -14): down (toward minus infinity) for mode 1, up for mode 2, to the
// nearest (halves away from zero) otherwise. Throws UserError for digits below -14 and for a
// result beyond the type's range.
Currency RoundToMode(Currency value, int digits, int mode);

// The shelf tag's rounding of a price: unchanged when it is 0 or rounding is off; otherwise
// RoundToMode of the value nudged by a millionth (down for mode 2, up for any other mode), and the
// value unchanged when that fails. A millionth is below the money type's ten-thousandth, so the
// nudge moves no amount across a whole step: it only sends halves up under the nearest modes.
Currency RoundByMode(int digits, int mode, bool enabled, Currency value);

// The price that a shelf tag and the screen's list show: the stored amount to the cent, halves
// away from zero (12.995 and 12.9999 show 13.00, 2.675 shows 2.68).
Currency ShelfShownPrice(Currency price);

// The list's price text: the shown price with two decimals, without the C library ("12.45").
std::string ShelfListPriceText(Currency price);

// The picture of the list's price texts, through which "Un-Tick Zero Price" reads them back.
inline constexpr const char* ShelfListPicture = "0.00";

// The two price texts of a shelf tag: the whole part of the price ("12") and the point with two
// digits of the rest (".45").
struct ShelfPriceTexts {
    std::string whole;    // M_Price1
    std::string fraction; // M_Price2
};
// The shown price (ShelfShownPrice) split, so that the tag and the list agree: 12.9999 makes "13"
// and ".00", never "12" and ".00"; 12.45 makes "12" and ".45", 7 makes "7" and ".00", 0.99 makes
// "0" and ".99", 0 makes "0" and ".00".
ShelfPriceTexts ShelfPriceText(Currency price);

// The type of pricing of the shelf tag screen, by its list index.
enum class ShelfPricing { Unit = 0, Offer1 = 1, Offer2 = 2 };

inline constexpr const char* ShelfPricingCaptions[] = {"Unit Price", "Offer Price 1", "Offer Price 2"};

// A range of codes as typed: both bounds are included.
using ShelfRange = CodeRange;

// What Refresh searches by: the PLU range, or the six code ranges.
struct ShelfCriteria {
    bool pluOnly = false;
    ShelfRange plu, brand, category, group, department, supplier, shelf;
};

// The Refresh statement as the screen builds it: the active items of the ranges, in link key
// order. Values are quoted (single quotes, inner quotes doubled); the code-range form breaks its
// lines with LF CR.
std::string ShelfSearchStatement(const ShelfCriteria& criteria);

// The print statement's text before its key list (the item columns, the level's price columns of
// the type of pricing, the join), ending in "in (".
std::string ShelfPrintStatementHead(ShelfPricing pricing);

// One row of the found items list.
struct ShelfRow {
    std::string pluCode, shortDescription, priceText, barcode, alu, color, size, linkId;
    bool ticked = true;
};

// A found item as the search reads it, before its price is looked up.
struct ShelfItem {
    std::string pluCode, shortDescription, barcode, alu, color, size, linkId;
};

// The found items, read a page at a time.
class ShelfCursor {
  public:
    virtual ~ShelfCursor() = default;
    // Up to `count` more items; fewer (or none) at the end.
    virtual std::vector<ShelfItem> Next(int count) = 0;
};

// The print query: every column of the item table, the level's price columns, and the two price
// texts, one record per ticked item that has a row at the level, in the list's order.
struct ShelfRecords {
    std::vector<std::string> columns;
    std::vector<std::vector<std::string>> rows;
    // Each row's M_OFFER_PRICE in the money type (nothing when null), from which the tag's price
    // texts are made; the column's text is written from the same amount.
    std::vector<std::optional<Currency>> offerPrices;
    int Column(const std::string& name) const; // case-insensitive; -1 when absent
};

// True for the print query's price columns (M_NORMAL_PRICE, M_OFFER_PRICE, any case): money,
// read as Currency and written in plain decimal form with a point.
bool ShelfMoneyColumn(std::string_view column);

// A code table's row for the range lists.
struct ShelfCode {
    std::string code, description;
};
enum class ShelfCodeTable { Brand, Category, Group, Department, Supplier, Shelf };

// What the shelf tag screen reads from the suite's database.
class ShelfData {
  public:
    virtual ~ShelfData() = default;
    virtual std::optional<StoreRow> FindStore(const std::string& code) = 0;
    virtual std::vector<ShelfCode> PriceLevels() = 0;
    // A code table in code order.
    virtual std::vector<ShelfCode> Codes(ShelfCodeTable table) = 0;
    // The lowest and highest PLU codes of the active items.
    virtual std::optional<ShelfRange> PluBounds() = 0;
    // Runs the search statement; the items come a page at a time.
    virtual std::unique_ptr<ShelfCursor> Search(const std::string& statement) = 0;
    // The price of each item at the level for the type of pricing (nothing for an item without a
    // row at the level; a row without a price is 0).
    virtual std::vector<std::optional<Currency>> Prices(const std::vector<std::string>& linkIds,
                                                        const std::string& level, ShelfPricing pricing) = 0;
    // The print query for the keys (in this order), at the level, for the type of pricing.
    virtual ShelfRecords PrintRecords(const std::vector<std::string>& linkIds, const std::string& level,
                                      ShelfPricing pricing) = 0;
};

// The shelf tag screen without its widgets: the store, the price level, the tag layout and the type
// of pricing, the ranges, the found items with their ticks and prices (read a page at a time, so
// that the screen stays usable), and the print query of the ticked items.
class ShelfScreenModel {
  public:
    ShelfScreenModel(ShelfData& data, std::string defaultStore);

    static constexpr const char* Caption = "Print Shelf Tag";

    // The store panel: its code, description and short description ("<Na>" when not found).
    std::string storeCode, storeDescription = "<Na>", storeShortDescription = "<Na>";
    std::string priceLevel;
    int layout = 1; // the tag layout's index: 0 to 3 for "1" to "4"
    ShelfPricing pricing = ShelfPricing::Unit;
    ShelfCriteria criteria;

    std::vector<ShelfRow> rows;
    std::string recordText = "# Record : 0";
    bool loading = false;

    // Creation: the store and its price level, the layout "2", unit prices, each range from its
    // list's first code to its last, code ranges.
    void FormCreate();
    // Refresh: starts the search of the criteria; the list is emptied and filled by LoadPage.
    void Refresh();
    // Reads one more page of the search into the list; false when the search has ended.
    bool LoadPage(int count = 500);
    // "Clear All": the list is emptied (a search under way stops); the counter keeps its text.
    void ClearAll();
    void TickAll(bool ticked);
    // Unticks every row whose price text, read back through the list's picture, is not above 0.
    void UntickZeroPrice();
    int TickedCount() const;
    // The print query of the ticked rows; nothing when no row is ticked.
    std::optional<ShelfRecords> PrintRecords();

  private:
    ShelfData& data_;
    std::string defaultStore_;
    std::unique_ptr<ShelfCursor> cursor_;
    std::string searchLevel_;
    ShelfPricing searchPricing_ = ShelfPricing::Unit;
};

// Adds M_Price1 and M_Price2 to the records, from their offer prices (0 when null).
void AddShelfPriceTexts(ShelfRecords& records);

} // namespace zelkon
