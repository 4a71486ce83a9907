/*
 * Picks a price from a row: the regular price for type 0, the discount price for type 1 when its
 * offer applies on the date, and zero otherwise.
 */
#include "data/StockData.h"

namespace zelkon {

Currency PriceOfRow(const PriceRow& row, int priceType, bool activeOffer, const DateTime& matchDate) {
    if (priceType == 0)
        return row.price.value_or(Currency{});
    if (priceType != 1 || !row.discPrice)
        return {};
    const bool rowActive = row.dateActive && *row.dateActive == "T";
    // The time of day is dropped, so only whole days are compared.
    const DateTime day{matchDate.year, matchDate.month, matchDate.day};
    const long long from = row.dateFrom ? row.dateFrom->Key() : 0;
    const long long to = row.dateTo ? row.dateTo->Key() : 0;
    return rowActive == activeOffer && day.Key() >= from && day.Key() <= to ? *row.discPrice : Currency{};
}

} // namespace zelkon
