/*
 * Reads price rows from a Query, and walks the price rows of many items at one level, passing each
 * item's first matching row to a callback. ReadPriceRow takes eight consecutive columns from a
 * given start. ForEachItemPriceAtLevel builds and runs one select, then drops every later row of
 * an item already seen.
 */
#include "data/StockReads.h"

#include "common/Text.h"

#include <unordered_set>

namespace zelkon::data {

// The columns are read in PriceRowColumns order, so a caller selecting them after other columns
// must pass the position of M_LEVEL as `first`.
PriceRow ReadPriceRow(const Query& q, int first) {
    PriceRow r;
    r.level = q.Text(first);
    r.price = q.Amount(first + 1);
    r.discPrice = q.Amount(first + 2);
    r.ofQty = q.Number(first + 3);
    r.qty = q.Number(first + 4);
    r.dateActive = q.OptionalText(first + 5);
    r.dateFrom = q.Date(first + 6);
    r.dateTo = q.Date(first + 7);
    return r;
}

void ForEachItemPriceAtLevel(const QString& connection, const QString& what, const QString& columns,
                             const QString& items, const QVariantList& values, const std::string& level,
                             const std::function<void(const std::string& linkId, const Query& row)>& row) {
    const QString sql = "SELECT M_PLULINKID, " + columns +
                        " FROM Mas_Stock_Price WHERE COALESCE(RTRIM(M_LEVEL), '') = ? AND M_PLULINKID " + items +
                        OrderBy(connection, {"M_PLULINKID", "M_LEVEL", "M_OFQTY", "M_QTY"});
    // The level's placeholder comes before any placeholder in `items`, so it is bound first and
    // `values` follow in their own order.
    QVariantList bound{FixedKey(level)};
    bound.append(values);
    Query q(connection, what.isEmpty() ? sql : what, sql, bound);
    // Rows arrive sorted by link id, level, of-quantity and quantity, so the first row seen for a
    // link id is the one the grid would show; later rows of that item are skipped.
    std::unordered_set<std::string> seen;
    while (q.Next()) {
        std::string linkId = q.StoredText(0);
        if (seen.insert(linkId).second)
            row(linkId, q);
    }
}

} // namespace zelkon::data
