/*
 * Reads the batch screen's items, prices, serial numbers and highest codes from the data module's
 * connections. SearchItems and LevelPriceRows work from the same criteria: the first runs the
 * search statement, the second reads one price level for the items matched by the criteria's
 * conditions. FreeSerialNumbers reads free serials for many link ids, a slice of ids per
 * statement. Each method opens its own Query and returns the rows it gathered by value.
 */
#include "batch/DbBatchData.h"

#include "common/Text.h"
#include "data/Connections.h"
#include "data/Query.h"
#include "data/StockReads.h"
#include "data/dm_Barcode.h"

namespace zelkon {

using data::OrderBy;
using data::Query;
using data::TdmBarcode;

// Each row becomes a BatchItem from its first five columns as stored, in the order the statement
// returns them.
std::vector<BatchItem> DbBatchData::SearchItems(const BatchCriteria& criteria) {
    Query q(TdmBarcode::dbApp, "TempQry", QString::fromStdString(BatchSearchStatement(criteria)));
    std::vector<BatchItem> items;
    while (q.Next())
        items.push_back({q.StoredText(0), q.StoredText(1), q.StoredText(2), q.StoredText(3), q.StoredText(4)});
    return items;
}

std::unordered_map<std::string, PriceRow> DbBatchData::LevelPriceRows(const BatchCriteria& criteria,
                                                                      const std::string& level) {
    // The level read back is the one asked for: every row read has it, give or take trailing blanks.
    const std::string shownLevel = RightTrimmed(level);
    std::unordered_map<std::string, PriceRow> rows;
    // A subquery on Mas_Stock picks the link ids from the criteria's conditions, so one statement
    // reads the prices of every matching item.
    data::ForEachItemPriceAtLevel(TdmBarcode::dbApp, "tblStockPrice", data::PriceRowColumns,
                                  "IN (SELECT M_PluLinkID FROM Mas_Stock WHERE " +
                                      QString::fromStdString(BatchSearchConditions(criteria)) + ")",
                                  {}, level, [&](const std::string& linkId, const Query& q) {
                                      PriceRow r = data::ReadPriceRow(q, 1);
                                      r.level = shownLevel;
                                      // emplace keeps the first row for a link id and drops any
                                      // later duplicate.
                                      rows.emplace(linkId, std::move(r));
                                  });
    return rows;
}

std::unordered_map<std::string, std::vector<std::string>>
DbBatchData::FreeSerialNumbers(const std::vector<std::string>& linkIds) {
    std::unordered_map<std::string, std::vector<std::string>> units;
    // Each slice has its own placeholder list and bound values, and rows from every slice go into
    // the same map.
    data::ForEachKeySlice(linkIds, [&](const QString& marks, const QVariantList& values) {
        Query q(TdmBarcode::dbStk, "TempSNBatch",
                "SELECT S_PLULINKID, S_SN FROM STK_MOVEMENT_SN WHERE S_STATUS = 'F' AND S_PLULINKID IN (" + marks +
                    ")" + OrderBy(TdmBarcode::dbStk, {"S_PLULINKID", "S_SN"}),
                values);
        // Rows come sorted by link id, then serial, so each item's list is in serial order; items
        // with no free serial get no entry.
        while (q.Next())
            units[q.StoredText(0)].push_back(q.StoredText(1));
    });
    return units;
}

std::optional<std::string> DbBatchData::MaxPluCode() {
    Query q(TdmBarcode::dbApp, "TempQry", "Select Max(M_PluCode) From Mas_Stock");
    if (!q.Next())
        return std::nullopt;
    return q.StoredText(0);
}

std::optional<std::string> DbBatchData::LastCode(BatchCodeTable table) {
    // The table is indexed by the enum's value, so its entries must follow BatchCodeTable's order:
    // the table queried, then the Query's dataset name.
    static const std::pair<const char*, const char*> tables[] = {
        {"Mas_Brand", "tblBrand"},           {"Mas_Category", "tblCategory"}, {"Mas_Group", "tblGroup"},
        {"Mas_Department", "tblDepartment"}, {"Mas_Supplier", "tblSupplier"}, {"Mas_Shelf", "tblShelf"}};
    const auto& [name, dataset] = tables[static_cast<std::size_t>(table)];
    Query q(TdmBarcode::dbApp, dataset,
            QString("SELECT M_CODE FROM %1").arg(name) +
                OrderBy(TdmBarcode::dbApp, {"M_CODE"}, SortDirection::Descending) + " LIMIT 1");
    if (!q.Next())
        return std::nullopt;
    return q.StoredText(0); // as stored, so that the bound admits the code on every engine
}

} // namespace zelkon
