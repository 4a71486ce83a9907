/*
 * Reads the data for shelf labels through two read-only database connections, which are opened in
 * the constructor and closed in the destructor. Lookups return stores, price levels, code tables
 * and the range of active PLU codes; Search wraps a caller-supplied statement in a cursor that
 * hands out ShelfItems in batches. Prices and PrintRecords run their queries one slice of link
 * keys at a time and combine the results, so that a long key list never ends up in a single
 * statement.
 */
#include "shelf/DbShelfData.h"

#include "common/Text.h"
#include "data/Connections.h"
#include "data/Query.h"
#include "data/StockReads.h"

#include <QDate>
#include <QDateTime>
#include <QVariant>

#include <unordered_map>

namespace zelkon {

namespace {

using data::OrderBy;
using data::Query;

// A statement of the shelf screen; an error names the statement.
std::unique_ptr<Query> Run(const char* connection, const QString& sql, const QVariantList& values = {}) {
    return std::make_unique<Query>(connection, sql, sql, values);
}

// The text a record column holds: codes without their trailing blanks, numbers in their shortest
// form, dates as "yyyy-MM-dd HH:mm:ss", null as empty.
std::string RecordText(const QVariant& value) {
    // Examples for a Double: 2.5 gives `2.5` and 1e20 gives `1e+20`, at up to 15 significant
    // digits.
    if (value.isNull())
        return {};
    switch (value.metaType().id()) {
    case QMetaType::QDateTime:
        return value.toDateTime().toString("yyyy-MM-dd HH:mm:ss").toStdString();
    case QMetaType::QDate:
        return value.toDate().toString("yyyy-MM-dd").toStdString();
    case QMetaType::Double:
        return QString::number(value.toDouble(), 'g', 15).toStdString();
    default:
        return RightTrimmed(value.toString().toStdString());
    }
}

// Finds each column's index by name once; a column the statement does not return has a negative
// index and reads as empty text. The order of the names matches the order of the ShelfItem fields
// it fills.
class QueryCursor : public ShelfCursor {
  public:
    explicit QueryCursor(std::unique_ptr<Query> query) : query_(std::move(query)) {
        for (const char* name : {"M_PLUCODE", "M_SHORTDESC", "M_BARCODE", "M_ALU", "M_COLOR", "M_SIZE", "M_PLULINKID"})
            columns_.push_back(query_->ColumnIndex(name));
    }
    // Returns up to `count` items, so a batch with fewer items than asked for means the statement
    // has run out of rows.
    std::vector<ShelfItem> Next(int count) override {
        std::vector<ShelfItem> items;
        while (static_cast<int>(items.size()) < count && query_->Next()) {
            const auto text = [this](std::size_t c) {
                return columns_[c] < 0 ? std::string() : query_->StoredText(columns_[c]);
            };
            items.push_back({RightTrimmed(text(0)), text(1), text(2), text(3), text(4), text(5), text(6)});
        }
        return items;
    }

  private:
    std::unique_ptr<Query> query_;
    std::vector<int> columns_;
};

// Unit selects M_PRICE, Offer1 selects M_DISCPRICE, and every other pricing selects M_DISCPRICE2.
const char* PriceColumn(ShelfPricing pricing) {
    return pricing == ShelfPricing::Unit ? "M_PRICE" : pricing == ShelfPricing::Offer1 ? "M_DISCPRICE" : "M_DISCPRICE2";
}

} // namespace

// If the second open throws, the first connection is closed here, because the destructor does not
// run for an object whose constructor threw.
DbShelfData::DbShelfData(const std::string& programFolder) {
    data::OpenConnection(programFolder, Alias::App, Database1, data::Access::ReadOnly);
    try {
        data::OpenConnection(programFolder, Alias::Sys, Database2, data::Access::ReadOnly);
    } catch (...) {
        data::CloseConnection(Database1);
        throw;
    }
}

DbShelfData::~DbShelfData() {
    data::CloseConnection(Database1);
    data::CloseConnection(Database2);
}

std::optional<StoreRow> DbShelfData::FindStore(const std::string& code) {
    const auto q =
        Run(Database2, "SELECT M_CODE, M_DESC, M_ODESC, M_SHORTDESC, M_DEFAULTPRICE FROM Mas_Store WHERE M_CODE = ?",
            {data::FixedKey(code)});
    // No matching row gives nullopt.
    if (!q->Next())
        return std::nullopt;
    return StoreRow{q->Text(0), q->StoredText(1), q->StoredText(2), q->StoredText(3), q->Text(4)};
}

std::vector<ShelfCode> DbShelfData::PriceLevels() {
    const auto q = Run(Database1, "SELECT M_CODE, M_DESC FROM Mas_PriceLevel" + OrderBy(Database1, {"M_CODE"}));
    std::vector<ShelfCode> levels;
    while (q->Next())
        levels.push_back({q->Text(0), q->StoredText(1)});
    return levels;
}

// The enum value indexes `tables`, so the array must follow ShelfCodeTable's order.
std::vector<ShelfCode> DbShelfData::Codes(ShelfCodeTable table) {
    static const char* const tables[] = {"Mas_Brand",      "Mas_Category", "Mas_Group",
                                         "Mas_Department", "Mas_Supplier", "Mas_Shelf"};
    const auto q = Run(Database1, QString("SELECT M_CODE, M_DESC FROM %1").arg(tables[static_cast<int>(table)]) +
                                      OrderBy(Database1, {"M_CODE"}));
    std::vector<ShelfCode> codes;
    while (q->Next())
        codes.push_back({q->Text(0), q->StoredText(1)});
    return codes;
}

std::optional<ShelfRange> DbShelfData::PluBounds() {
    const auto q = Run(Database1, "SELECT MIN(M_PLUCODE), MAX(M_PLUCODE) FROM Mas_Stock WHERE M_ACTIVE = 'T'");
    // MIN and MAX always return one row; a null minimum means there is no active item, and the
    // result is then nullopt.
    if (!q->Next() || q->IsNull(0))
        return std::nullopt;
    return ShelfRange{q->Text(0), q->Text(1)};
}

std::unique_ptr<ShelfCursor> DbShelfData::Search(const std::string& statement) {
    return std::make_unique<QueryCursor>(Run(Database1, QString::fromStdString(statement)));
}

// The result has the same length and order as `linkIds`. A key with no price row at the level
// gives nullopt, a row with a null amount gives a zero Currency, and duplicate keys get the same
// price.
std::vector<std::optional<Currency>> DbShelfData::Prices(const std::vector<std::string>& linkIds,
                                                         const std::string& level, ShelfPricing pricing) {
    // The first row of the level per item, in the price table's order, as a locate finds it.
    std::unordered_map<std::string, Currency> found;
    data::ForEachKeySlice(linkIds, [&](const QString& marks, const QVariantList& keys) {
        data::ForEachItemPriceAtLevel(Database1, {}, PriceColumn(pricing), "IN (" + marks + ")", keys, level,
                                      [&](const std::string& linkId, const Query& row) {
                                          // try_emplace keeps the first row seen for each link id
                                          // and ignores later ones.
                                          found.try_emplace(linkId, row.Amount(1).value_or(Currency{}));
                                      });
    });
    std::vector<std::optional<Currency>> prices;
    prices.reserve(linkIds.size());
    for (const std::string& key : linkIds) {
        const auto at = found.find(key);
        prices.push_back(at == found.end() ? std::nullopt : std::optional(at->second));
    }
    return prices;
}

ShelfRecords DbShelfData::PrintRecords(const std::vector<std::string>& linkIds, const std::string& level,
                                       ShelfPricing pricing) {
    // One statement per slice of keys, the slices in the keys' order and each slice's records in
    // link key order: the records of the whole key list in one statement, ordered by link key.
    ShelfRecords records;
    // The head ends inside an open IN list; the slice's placeholder marks and the closing
    // parenthesis complete it, and the level value goes after the keys in the bound values.
    const QString head = QString::fromStdString(ShelfPrintStatementHead(pricing));
    const QString order = OrderBy(Database1, {"S.M_PLULINKID", "P.M_OFQTY", "P.M_QTY"});
    data::ForEachKeySlice(linkIds, [&](const QString& marks, const QVariantList& keys) {
        QVariantList values = keys;
        values.push_back(data::FixedKey(level));
        const auto q = Run(Database1, head + marks + ") And COALESCE(RTRIM(P.M_LEVEL), '') = ?" + order, values);
        const int count = q->ColumnCount();
        // Column names come from the first slice and are upper-cased. Later slices are read
        // against that list and are assumed to have the same layout.
        if (records.columns.empty())
            for (int c = 0; c < count; ++c)
                records.columns.push_back(q->ColumnName(c).toUpper().toStdString());
        // The price columns are money: read as such, their text written from the amount read.
        std::vector<bool> money;
        for (const std::string& column : records.columns)
            money.push_back(ShelfMoneyColumn(column));
        const int offer = records.Column("M_OFFER_PRICE");
        while (q->Next()) {
            std::vector<std::string> row;
            row.reserve(static_cast<std::size_t>(count));
            std::optional<Currency> offerPrice;
            for (int c = 0; c < count; ++c) {
                if (!money[static_cast<std::size_t>(c)]) {
                    row.push_back(RecordText(q->Value(c)));
                    continue;
                }
                const std::optional<Currency> amount = q->Amount(c);
                row.push_back(amount ? PlainAmount(*amount) : std::string());
                // The offer amount is also kept beside the row, so `offerPrices` stays parallel to
                // `rows` with one entry per row, nullopt when it is null or absent.
                if (c == offer)
                    offerPrice = amount;
            }
            records.rows.push_back(std::move(row));
            records.offerPrices.push_back(offerPrice);
        }
    });
    return records;
}

} // namespace zelkon
