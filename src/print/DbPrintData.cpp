/*
 * Implements the PrintData reads as SQL over the barcode data module's connections, reached
 * through TdmBarcode::dbApp, dbSys and dbStk. Each call builds one query with bound key values,
 * appends the connection's OrderBy clause and usually LIMIT 1, and maps the rows it reads. Stock
 * reads share one column list that ReadItem maps by position. Store reads share kStoreSql and
 * ReadStore in the same way.
 */
#include "print/DbPrintData.h"

#include "data/Query.h"
#include "data/StockReads.h"
#include "data/dm_Barcode.h"

namespace zelkon {

namespace {

using data::FixedKey;
using data::OrderBy;
using data::Query;
using data::TdmBarcode;
using data::TextKey;

// The position of each column is the index ReadItem reads it at, from 0 for M_PLULINKID to 14 for
// M_BRAND. Adding or moving a column shifts every later index, so this list and ReadItem must
// change together.
constexpr const char* kStockColumns =
    "M_PLULINKID, M_PLUCODE, M_BARCODE, M_ALU, M_DESC, M_ODESC, M_SHORTDESC, M_COLOR, M_SIZE, M_STOCKPACK, "
    "M_EXPIRE, M_GROUP, M_DEPARTMENT, M_CATEGORY, M_BRAND";

// The result is spliced into the SQL text rather than bound, so only these fixed column names can
// reach a query. PluCode, and any value not listed, fall through to M_PLUCODE.
const char* KeyColumn(KeyField field) {
    switch (field) {
    case KeyField::Barcode:
        return "M_BARCODE";
    case KeyField::Alu:
        return "M_ALU";
    case KeyField::PluLinkId:
        return "M_PLULINKID";
    case KeyField::PluCode:
        break;
    }
    return "M_PLUCODE";
}

// Reads the query's current row by position; the caller must have advanced it with Next first.
// Colour, size and stock pack may be absent, and expire is read as a date.
StockItem ReadItem(const Query& q) {
    StockItem i;
    i.linkId = q.StoredText(0);
    i.pluCode = q.StoredText(1);
    i.barcode = q.StoredText(2);
    i.alu = q.StoredText(3);
    i.description = q.StoredText(4);
    i.otherDescription = q.StoredText(5);
    i.shortDescription = q.StoredText(6);
    i.color = q.OptionalStoredText(7);
    i.size = q.OptionalStoredText(8);
    i.stockPack = q.OptionalText(9);
    i.expire = q.Date(10);
    i.group = q.Text(11);
    i.department = q.Text(12);
    i.category = q.Text(13);
    i.brand = q.Text(14);
    return i;
}

// Advances once. An empty result gives nullopt; otherwise the first row is mapped in kStoreSql's
// column order: code, the three descriptions, then the default price.
std::optional<StoreRow> ReadStore(Query& q) {
    if (!q.Next())
        return std::nullopt;
    return StoreRow{q.Text(0), q.StoredText(1), q.StoredText(2), q.StoredText(3), q.Text(4)};
}

// Carries no WHERE or ORDER clause, so FindStore can append a key condition and FirstStore only an
// order.
constexpr const char* kStoreSql = "SELECT M_CODE, M_DESC, M_ODESC, M_SHORTDESC, M_DEFAULTPRICE FROM Mas_Store";

} // namespace

DbPrintData::DbPrintData(data::TdmBarcode& module) : module_(module) {}

std::optional<StockItem> DbPrintData::FindItem(KeyField field, const std::string& key) {
    // Of several items with the key, the first in the stock table's order, which ends in the link id.
    Query q(TdmBarcode::dbApp, "tblStock",
            QString("SELECT %1 FROM MAS_STOCK WHERE %2 = ? AND %3")
                    .arg(kStockColumns, KeyColumn(field), data::VisibleItems) +
                OrderBy(TdmBarcode::dbApp, {"M_PLULINKID"}) + " LIMIT 1",
            {TextKey(key)});
    // Only the first row is read; no match gives nullopt.
    if (!q.Next())
        return std::nullopt;
    return ReadItem(q);
}

// The link-id order sorts by M_PLULINKID alone. Any other key sorts by its own column and breaks
// ties with the link id, so two items sharing ALU "A1" come in link-id order.
std::optional<StockItem> DbPrintData::FirstItem(KeyField order) {
    const QString head = QString("SELECT %1 FROM MAS_STOCK WHERE %2").arg(kStockColumns, data::VisibleItems);
    const QString sql = order == KeyField::PluLinkId
                            ? head + OrderBy(TdmBarcode::dbApp, {"M_PLULINKID"})
                            : head + OrderBy(TdmBarcode::dbApp, {KeyColumn(order), "M_PLULINKID"});
    Query q(TdmBarcode::dbApp, "tblStock", sql + " LIMIT 1");
    if (!q.Next())
        return std::nullopt;
    return ReadItem(q);
}

std::optional<std::string> DbPrintData::ExtraBarcodeLink(const std::string& barcode) {
    // The lowest link id, so that both engines give the same item for a barcode listed twice.
    Query q(TdmBarcode::dbApp, "QueryMbarcode",
            "SELECT M_PLULINKID FROM Mas_Stock_Barcode WHERE M_BARCODE = ?" +
                OrderBy(TdmBarcode::dbApp, {"M_PLULINKID"}) + " LIMIT 1",
            {TextKey(barcode)});
    if (!q.Next())
        return std::nullopt;
    return q.StoredText(0);
}

// Reads all price rows of the item, with no LIMIT; an item without rows gives an empty vector.
// M_PLULINKID is constant under the filter, so level, offer quantity and quantity set the
// effective order.
std::vector<PriceRow> DbPrintData::PriceRows(const std::string& linkId) {
    Query q(TdmBarcode::dbApp, "tblStockPrice",
            QString("SELECT %1 FROM Mas_Stock_Price WHERE M_PLULINKID = ?").arg(data::PriceRowColumns) +
                OrderBy(TdmBarcode::dbApp, {"M_PLULINKID", "M_LEVEL", "M_OFQTY", "M_QTY"}),
            {TextKey(linkId)});
    std::vector<PriceRow> rows;
    while (q.Next())
        rows.push_back(data::ReadPriceRow(q));
    return rows;
}

// Reads all supplier codes of the item in code order; an item without suppliers gives an empty
// vector.
std::vector<std::string> DbPrintData::SupplierCodes(const std::string& linkId) {
    Query q(TdmBarcode::dbApp, "qryStockSupp",
            "SELECT M_SUPPLIER FROM Mas_Stock_Supp WHERE M_PLULINKID = ?" +
                OrderBy(TdmBarcode::dbApp, {"M_PLULINKID", "M_SUPPLIER"}),
            {TextKey(linkId)});
    std::vector<std::string> codes;
    while (q.Next())
        codes.push_back(q.Text(0));
    return codes;
}

// Brand is the default, so CodeTable::Brand and any value not listed read Mas_Brand. The table
// name is spliced into the SQL, while the code is bound as a fixed-width key.
std::optional<std::string> DbPrintData::CodeDescription(CodeTable table, const std::string& code) {
    const char* name = "Mas_Brand";
    const char* dataset = "tblBrand";
    switch (table) {
    case CodeTable::Department:
        name = "Mas_Department", dataset = "tblDepartment";
        break;
    case CodeTable::Category:
        name = "Mas_Category", dataset = "tblCategory";
        break;
    case CodeTable::Group:
        name = "Mas_Group", dataset = "tblGroup";
        break;
    case CodeTable::Supplier:
        name = "Mas_Supplier", dataset = "tblSupplier";
        break;
    case CodeTable::Brand:
        break;
    }
    Query q(TdmBarcode::dbApp, dataset,
            QString("SELECT M_DESC FROM %1 WHERE M_CODE = ?").arg(name) + OrderBy(TdmBarcode::dbApp, {"M_CODE"}) +
                " LIMIT 1",
            {FixedKey(code)});
    if (!q.Next())
        return std::nullopt;
    return q.StoredText(0);
}

// Reads the stock connection, not the application one. Only units with status 'F' in the given
// store are returned, ordered by serial number.
std::vector<std::string> DbPrintData::FreeSerialNumbers(const std::string& linkId, const std::string& store) {
    Query q(TdmBarcode::dbStk, "tblMoveSN",
            "SELECT S_SN FROM STK_MOVEMENT_SN WHERE S_PLULINKID = ? AND S_STATUS = 'F' AND S_STORE = ?" +
                OrderBy(TdmBarcode::dbStk, {"S_PLULINKID", "S_SN"}),
            {TextKey(linkId), FixedKey(store)});
    std::vector<std::string> units;
    while (q.Next())
        units.push_back(q.StoredText(0));
    return units;
}

// Store lookups read the system connection, dbSys.
std::optional<StoreRow> DbPrintData::FindStore(const std::string& code) {
    Query q(TdmBarcode::dbSys, "tblStore",
            QString(kStoreSql) + " WHERE M_CODE = ?" + OrderBy(TdmBarcode::dbSys, {"M_CODE"}) + " LIMIT 1",
            {FixedKey(code)});
    return ReadStore(q);
}

std::optional<StoreRow> DbPrintData::FirstStore() {
    Query q(TdmBarcode::dbSys, "tblStore", QString(kStoreSql) + OrderBy(TdmBarcode::dbSys, {"M_CODE"}) + " LIMIT 1");
    return ReadStore(q);
}

// Returns the code as the database's Text accessor gives it, not the key that was passed in.
std::optional<std::string> DbPrintData::FindPriceLevel(const std::string& code) {
    Query q(TdmBarcode::dbApp, "tblPriceLevel",
            "SELECT M_CODE FROM Mas_PriceLevel WHERE M_CODE = ?" + OrderBy(TdmBarcode::dbApp, {"M_CODE"}) + " LIMIT 1",
            {FixedKey(code)});
    if (!q.Next())
        return std::nullopt;
    return q.Text(0);
}

} // namespace zelkon
