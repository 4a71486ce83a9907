#pragma once

#include "data/Query.h"
#include "data/StockData.h"

#include <QString>
#include <QVariantList>

#include <functional>
#include <string>

namespace zelkon::data {

// Items hidden from the print screen have a negative M_CS_ROW or M_CS_COL; the data module's
// stock table and search list select with the same condition.
inline constexpr const char* VisibleItems = "M_CS_ROW >= 0 AND M_CS_COL >= 0";

// The columns of Mas_Stock_Price that make a PriceRow, in the order ReadPriceRow takes them.
inline constexpr const char* PriceRowColumns =
    "M_LEVEL, M_PRICE, M_DISCPRICE, M_OFQTY, M_QTY, M_DATEACTIVE, M_DATEFROM, M_DATETO";

// The price row whose PriceRowColumns start at column `first` of the current row (the level
// without trailing blanks).
PriceRow ReadPriceRow(const Query& q, int first = 0);

// Each item's price row at one price level, as the price grid locates it: of the item's rows whose
// level, without trailing blanks and null as empty, is `level` without its trailing blanks, the
// first in the grid's order (link id, level, of-quantity, quantity; nulls first on both engines).
// `row` gets the link id and the query on that row, whose column 0 is M_PLULINKID and the next
// ones `columns`. `items` is the condition on M_PLULINKID that follows its name ("IN (?, ?)",
// "IN (SELECT ...)"), `values` the values bound in it. `what` names the read in an error message
// (empty: the statement's text).
void ForEachItemPriceAtLevel(const QString& connection, const QString& what, const QString& columns,
                             const QString& items, const QVariantList& values, const std::string& level,
                             const std::function<void(const std::string& linkId, const Query& row)>& row);

} // namespace zelkon::data
