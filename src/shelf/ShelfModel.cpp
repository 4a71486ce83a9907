/*
 * Computes the shelf tag screen's money rounding, price texts and SQL text, and runs the screen
 * model over a ShelfData source. Amounts are Currency in ten-thousandths: four decimals need no
 * rounding, and a step is 10^(4-digits) units. FormCreate sets the store and each range's
 * defaults. Refresh builds the search statement and opens a cursor, and it fixes the price level
 * and pricing for that search. LoadPage pulls items page by page and looks up each page's prices
 * at those fixed values. PrintRecords fetches the ticked rows' records at the current level and
 * pricing, then appends the M_Price1 and M_Price2 texts.
 */
#include "shelf/ShelfModel.h"

#include "common/Errors.h"
#include "common/Text.h"
#include "data/SqlText.h"
#include "engine/TextHelpers.h"

#include <cstdint>

namespace zelkon {

namespace {

enum class Rounding { Down, Up, NearestAwayFromZero, NearestUp };

// `value` rounded to a multiple of 10^-digits in the given direction. The remainder of a step is
// at most 10^18 units, so twice it stays in range; only the result can leave the range.
Currency Rounded(Currency value, int digits, Rounding rounding) {
    if (digits >= 4)
        return value;
    // At -14 decimals the step is 10^18 units, the largest power of ten that fits in int64, so
    // lower digits are refused.
    if (digits < -14)
        throw UserError(
            Message(QT_TRANSLATE_NOOP("Messages", "Cannot round to %1 decimals"), {std::to_string(digits)}));
    std::int64_t step = 1;
    for (int i = digits; i < 4; ++i)
        step *= 10;
    // C++ division truncates toward zero and % takes the dividend's sign. Example: 12.345 (123450
    // units) at 2 digits gives step 100, steps 1234 and rest 50.
    std::int64_t steps = value.units / step; // toward zero
    const std::int64_t rest = value.units % step;
    const std::int64_t twice = rest < 0 ? -2 * rest : 2 * rest;
    switch (rounding) {
    case Rounding::Down:
        // A positive rest was already truncated downward, so only a negative rest needs one more
        // step to reach the floor. Example: -12.345 becomes -12.35.
        steps -= rest < 0 ? 1 : 0;
        break;
    case Rounding::Up:
        steps += rest > 0 ? 1 : 0;
        break;
    case Rounding::NearestAwayFromZero:
        // Continuing 12.345: twice is 100, which equals the step, so steps becomes 1235 and the
        // result is 12.35. The value -12.345 becomes -12.35 the same way.
        if (twice >= step)
            steps += rest < 0 ? -1 : 1;
        break;
    case Rounding::NearestUp:
        // A negative exact half is left truncated, that is moved up: -12.345 gives -12.34, while
        // 12.345 gives 12.35.
        if (twice > step || (twice == step && rest > 0))
            steps += rest < 0 ? -1 : 1;
        break;
    }
    Currency out;
    // Rounding outward near the type's limit can overflow steps*step, which this multiply detects
    // instead of wrapping.
    if (__builtin_mul_overflow(steps, step, &out.units))
        throw UserError(AmountOutOfRangeMessage(PlainAmount(value) + " rounded"));
    return out;
}

} // namespace

Currency RoundToMode(Currency value, int digits, int mode) {
    // Any mode other than 1 or 2, including 0, rounds to the nearest, with halves away from zero.
    const Rounding rounding = mode == 1 ? Rounding::Down : mode == 2 ? Rounding::Up : Rounding::NearestAwayFromZero;
    return Rounded(value, digits, rounding);
}

Currency RoundByMode(int digits, int mode, bool enabled, Currency value) {
    // Zero is returned unrounded even when rounding is on.
    if (value == Currency{} || !enabled)
        return value;
    // Unlike RoundToMode, modes other than 1 and 2 send negative halves up (toward zero) rather
    // than away from zero.
    const Rounding rounding = mode == 1 ? Rounding::Down : mode == 2 ? Rounding::Up : Rounding::NearestUp;
    try {
        return Rounded(value, digits, rounding);
    } catch (const UserError&) {
        // A refused digit count or an overflow falls back to the unrounded amount instead of
        // failing.
        return value;
    }
}

// Example: 2.675 is 26750 units; with step 100 the rest is 50, a half, so it rounds away from zero
// to 2.68.
Currency ShelfShownPrice(Currency price) { return RoundToMode(price, 2, 0); }

std::string ShelfListPriceText(Currency price) { return AmountText(ShelfShownPrice(price), ShelfListPicture); }

ShelfPriceTexts ShelfPriceText(Currency price) {
    const Currency shown = ShelfShownPrice(price);
    // Mode 1 at 0 digits is the floor, so shown - whole always lies in [0, 1). For example, -1.25
    // gives whole -2.00 and remainder 0.75.
    const Currency whole = RoundByMode(0, 1, true, shown);
    // "0.45" without its first character; the rest lies from 0 up to, not including, 1.
    return {PlainAmount(whole), AmountText(shown - whole, ShelfListPicture).substr(1)};
}

std::string ShelfSearchStatement(const ShelfCriteria& c) {
    const auto between = [](const ShelfRange& r) { return SqlQuoted(r.from) + " And " + SqlQuoted(r.to); };
    // The PLU form ignores all six code ranges.
    if (c.pluOnly)
        return "Select * From Mas_Stock Where M_PluCode Between " + between(c.plu) +
               " And M_Active='T' ORDER BY M_PLULINKID ";
    const std::string lineBreak = "\n\r";
    return "Select * From Mas_Stock Where (M_Brand Between " + between(c.brand) + ") And " + lineBreak +
           "(M_Category Between " + between(c.category) + ") And " + lineBreak + "(M_Group Between " +
           between(c.group) + ") And " + lineBreak + "(M_Department Between " + between(c.department) + ") And " +
           lineBreak + "(M_Default_Supplier Between " + between(c.supplier) + ") And " + lineBreak +
           "(M_Shelf Between " + between(c.shelf) + ") " + " And M_Active='T' " + "ORDER BY M_PLULINKID";
}

std::string ShelfPrintStatementHead(ShelfPricing pricing) {
    // Offer Price 2 reads the second set of date and time columns, while Unit and Offer Price 1
    // share the first set.
    const char* dates = pricing == ShelfPricing::Offer2
                            ? "P.M_DATEFROM2 M_DATE_FROM, P.M_DATETO2 M_DATE_TO, P.M_TIMEFROM2 M_TIME_FROM, "
                              "P.M_TIMETO2 M_TIME_TO, "
                            : "P.M_DATEFROM M_DATE_FROM, P.M_DATETO M_DATE_TO, P.M_TIMEFROM M_TIME_FROM, "
                              "P.M_TIMETO M_TIME_TO, ";
    // The aliases give every pricing the same column names (M_OFFER_PRICE, M_OFFER_PERC,
    // M_DATE_FROM, ...), so a template reads fixed names. Any value other than Unit or Offer1
    // takes the second discount columns.
    const char* offer = pricing == ShelfPricing::Unit     ? "P.M_PRICE M_OFFER_PRICE, P.M_DISCPERC M_OFFER_PERC "
                        : pricing == ShelfPricing::Offer1 ? "P.M_DISCPRICE M_OFFER_PRICE, P.M_DISCPERC M_OFFER_PERC "
                                                          : "P.M_DISCPRICE2 M_OFFER_PRICE, P.M_DISCPERC2 M_OFFER_PERC ";
    return std::string("Select S.*, P.M_LEVEL, P.M_PRICE M_NORMAL_PRICE, ") + dates + offer +
           "From Mas_Stock S Inner Join Mas_Stock_Price P on P.M_PluLinkID=S.M_PluLinkID Where S.M_PluLinkID in (";
}

int ShelfRecords::Column(const std::string& name) const {
    // A linear scan in which the first match wins if names repeat.
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (EqualsNoCase(columns[i], name))
            return static_cast<int>(i);
    return -1;
}

bool ShelfMoneyColumn(std::string_view column) {
    return EqualsNoCase(column, "M_NORMAL_PRICE") || EqualsNoCase(column, "M_OFFER_PRICE");
}

void AddShelfPriceTexts(ShelfRecords& records) {
    // The two columns are added even when there are no rows.
    records.columns.push_back("M_Price1");
    records.columns.push_back("M_Price2");
    for (std::size_t i = 0; i < records.rows.size(); ++i) {
        // A row with no matching offer price, because the list is short or holds null, gets the
        // texts of 0: "0" and ".00".
        const std::optional<Currency> price = i < records.offerPrices.size() ? records.offerPrices[i] : std::nullopt;
        const ShelfPriceTexts texts = ShelfPriceText(price.value_or(Currency{}));
        records.rows[i].push_back(texts.whole);
        records.rows[i].push_back(texts.fraction);
    }
}

ShelfScreenModel::ShelfScreenModel(ShelfData& data, std::string defaultStore)
    : data_(data), defaultStore_(std::move(defaultStore)) {}

void ShelfScreenModel::FormCreate() {
    storeCode = defaultStore_;
    // If the store is not found, the descriptions stay "<Na>" and priceLevel keeps its previous
    // value.
    storeDescription = storeShortDescription = "<Na>";
    if (const auto store = data_.FindStore(defaultStore_)) {
        storeDescription = store->description;
        storeShortDescription = store->shortDescription;
        priceLevel = store->defaultPrice;
    }
    layout = 1;
    pricing = ShelfPricing::Unit;
    // Each range spans its list: from the first code to the last, the lists in code order.
    if (const auto plu = data_.PluBounds())
        criteria.plu = *plu;
    const std::pair<ShelfCodeTable, ShelfRange*> ranges[] = {
        {ShelfCodeTable::Brand, &criteria.brand},       {ShelfCodeTable::Category, &criteria.category},
        {ShelfCodeTable::Group, &criteria.group},       {ShelfCodeTable::Department, &criteria.department},
        {ShelfCodeTable::Supplier, &criteria.supplier}, {ShelfCodeTable::Shelf, &criteria.shelf}};
    for (const auto& [table, range] : ranges) {
        const std::vector<ShelfCode> codes = data_.Codes(table);
        if (!codes.empty())
            *range = {codes.front().code, codes.back().code};
    }
    criteria.pluOnly = false;
}

void ShelfScreenModel::Refresh() {
    // The old cursor is dropped first, so if Search throws the model is left empty, with no cursor
    // and loading false.
    cursor_.reset();
    loading = false;
    rows.clear();
    // The level and pricing are captured so that edits made during paging do not mix prices from
    // two levels in one list.
    searchLevel_ = priceLevel;
    searchPricing_ = pricing;
    cursor_ = data_.Search(ShelfSearchStatement(criteria));
    loading = true;
}

bool ShelfScreenModel::LoadPage(int count) {
    // With no search under way (never refreshed, finished or cleared) nothing is read.
    if (!cursor_)
        return false;
    const std::vector<ShelfItem> items = cursor_->Next(count);
    std::vector<std::string> keys;
    keys.reserve(items.size());
    for (const ShelfItem& item : items)
        keys.push_back(item.linkId);
    const std::vector<std::optional<Currency>> prices =
        keys.empty() ? std::vector<std::optional<Currency>>{} : data_.Prices(keys, searchLevel_, searchPricing_);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const ShelfItem& item = items[i];
        // An item without a row at the level lists 0.00.
        const std::string price = ShelfListPriceText(i < prices.size() && prices[i] ? *prices[i] : Currency{});
        // An attribute or size that is only blanks shows empty.
        const auto shown = [](const std::string& text) { return Trim(text).empty() ? std::string() : text; };
        rows.push_back({item.pluCode, item.shortDescription, price, item.barcode, item.alu, shown(item.color),
                        shown(item.size), item.linkId, true});
    }
    // Counts every row listed so far, not just this page.
    recordText = "# Record : " + std::to_string(rows.size());
    // A short page ends the search: with count 500, a page of 320 items drops the cursor and
    // returns false. A last page of exactly 500 returns true, and the next call reads 0 items and
    // ends.
    if (static_cast<int>(items.size()) < count) {
        cursor_.reset();
        loading = false;
        return false;
    }
    return true;
}

void ShelfScreenModel::ClearAll() {
    cursor_.reset();
    loading = false;
    rows.clear();
}

void ShelfScreenModel::TickAll(bool ticked) {
    for (ShelfRow& row : rows)
        row.ticked = ticked;
}

void ShelfScreenModel::UntickZeroPrice() {
    // Text that does not parse counts as 0, so such rows are unticked, as are negative prices.
    const AmountFormatter picture(ShelfListPicture);
    for (ShelfRow& row : rows)
        if (picture.Read(row.priceText).value_or(Currency{}) <= Currency{})
            row.ticked = false;
}

int ShelfScreenModel::TickedCount() const {
    int n = 0;
    for (const ShelfRow& row : rows)
        n += row.ticked ? 1 : 0;
    return n;
}

std::optional<ShelfRecords> ShelfScreenModel::PrintRecords() {
    std::vector<std::string> keys;
    for (const ShelfRow& row : rows)
        if (row.ticked)
            keys.push_back(row.linkId);
    if (keys.empty())
        return std::nullopt;
    // Uses the current priceLevel and pricing, not the values Refresh captured for the list.
    ShelfRecords records = data_.PrintRecords(keys, priceLevel, pricing);
    AddShelfPriceTexts(records);
    return records;
}

} // namespace zelkon
