#include "shelf/DbShelfData.h"

#include "data/Connections.h"
#include "data/Dataset.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

#include <unordered_map>

namespace zelkon {

namespace {

std::string RightTrimmed(std::string text) {
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

QSqlQuery Run(const char* connection, const QString& sql, const QVariantList& values = {}) {
    QSqlQuery query(data::Connection(connection));
    query.setForwardOnly(true);
    if (!query.prepare(sql))
        throw data::DataError(data::ErrorText(sql, query.lastError()), data::DataError::Kind::Rejected);
    for (const QVariant& v : values)
        query.addBindValue(v);
    if (!query.exec())
        throw data::DataError(data::ErrorText(sql, query.lastError()),
                              data::FailureKind(data::Connection(connection), query.lastError()));
    return query;
}

bool Postgres(const char* connection) { return data::DialectOf(data::Connection(connection)) == SqlDialect::Postgres; }

// The text a record column holds: codes without their trailing blanks, numbers in their shortest
// form, dates as "yyyy-MM-dd HH:mm:ss", null as empty.
std::string RecordText(const QVariant& value) {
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

class QueryCursor : public ShelfCursor {
  public:
    explicit QueryCursor(QSqlQuery query) : query_(std::move(query)) {
        const QSqlRecord r = query_.record();
        for (const char* name : {"M_PLUCODE", "M_SHORTDESC", "M_BARCODE", "M_ALU", "M_COLOR", "M_SIZE", "M_PLULINKID"})
            columns_.push_back(r.indexOf(name));
    }
    std::vector<ShelfItem> Next(int count) override {
        std::vector<ShelfItem> items;
        while (static_cast<int>(items.size()) < count && query_.next()) {
            const auto text = [this](std::size_t c) {
                return columns_[c] < 0 ? std::string() : query_.value(columns_[c]).toString().toStdString();
            };
            items.push_back({RightTrimmed(text(0)), text(1), text(2), text(3), text(4), text(5), text(6)});
        }
        return items;
    }

  private:
    QSqlQuery query_;
    std::vector<int> columns_;
};

const char* PriceColumn(ShelfPricing pricing) {
    return pricing == ShelfPricing::Unit ? "M_PRICE" : pricing == ShelfPricing::Offer1 ? "M_DISCPRICE" : "M_DISCPRICE2";
}

} // namespace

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
    QSqlQuery q =
        Run(Database2, "SELECT M_CODE, M_DESC, M_ODESC, M_SHORTDESC, M_DEFAULTPRICE FROM Mas_Store WHERE M_CODE = ?",
            {QString::fromStdString(RightTrimmed(code))});
    if (!q.next())
        return std::nullopt;
    const auto text = [&q](int c) { return q.value(c).toString().toStdString(); };
    return StoreRow{RightTrimmed(text(0)), text(1), text(2), text(3), RightTrimmed(text(4))};
}

std::vector<ShelfCode> DbShelfData::PriceLevels() {
    QSqlQuery q = Run(Database1, "SELECT M_CODE, M_DESC FROM Mas_PriceLevel ORDER BY M_CODE");
    std::vector<ShelfCode> levels;
    while (q.next())
        levels.push_back({RightTrimmed(q.value(0).toString().toStdString()), q.value(1).toString().toStdString()});
    return levels;
}

std::vector<ShelfCode> DbShelfData::Codes(ShelfCodeTable table) {
    static const char* const tables[] = {"Mas_Brand",      "Mas_Category", "Mas_Group",
                                         "Mas_Department", "Mas_Supplier", "Mas_Shelf"};
    const QString order = Postgres(Database1) ? " ORDER BY M_CODE NULLS FIRST" : " ORDER BY M_CODE";
    QSqlQuery q = Run(Database1, QString("SELECT M_CODE, M_DESC FROM %1").arg(tables[static_cast<int>(table)]) + order);
    std::vector<ShelfCode> codes;
    while (q.next())
        codes.push_back({RightTrimmed(q.value(0).toString().toStdString()), q.value(1).toString().toStdString()});
    return codes;
}

std::optional<ShelfRange> DbShelfData::PluBounds() {
    QSqlQuery q = Run(Database1, "SELECT MIN(M_PLUCODE), MAX(M_PLUCODE) FROM Mas_Stock WHERE M_ACTIVE = 'T'");
    if (!q.next() || q.value(0).isNull())
        return std::nullopt;
    return ShelfRange{RightTrimmed(q.value(0).toString().toStdString()),
                      RightTrimmed(q.value(1).toString().toStdString())};
}

std::unique_ptr<ShelfCursor> DbShelfData::Search(const std::string& statement) {
    return std::make_unique<QueryCursor>(Run(Database1, QString::fromStdString(statement)));
}

std::vector<std::optional<Currency>> DbShelfData::Prices(const std::vector<std::string>& linkIds,
                                                         const std::string& level, ShelfPricing pricing) {
    // The first row of the level per item, in the price table's order, as a locate finds it.
    std::unordered_map<std::string, Currency> found;
    const QString order = Postgres(Database1) ? " ORDER BY M_PLULINKID, M_LEVEL, M_OFQTY NULLS FIRST, M_QTY NULLS FIRST"
                                              : " ORDER BY M_PLULINKID, M_LEVEL, M_OFQTY, M_QTY";
    data::ForEachKeySlice(linkIds, [&](const QString& marks, const QVariantList& keys) {
        QVariantList values = keys;
        values.push_back(QString::fromStdString(RightTrimmed(level)));
        QSqlQuery q = Run(Database1,
                          QString("SELECT M_PLULINKID, %1 FROM Mas_Stock_Price WHERE M_PLULINKID IN (%2) "
                                  "AND COALESCE(RTRIM(M_LEVEL), '') = ?")
                                  .arg(PriceColumn(pricing), marks) +
                              order,
                          values);
        while (q.next())
            found.try_emplace(q.value(0).toString().toStdString(), data::StoredAmount(q.value(1)).value_or(Currency{}));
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
    const QString head = QString::fromStdString(ShelfPrintStatementHead(pricing));
    const QString order = Postgres(Database1) ? " ORDER BY S.M_PLULINKID, P.M_OFQTY NULLS FIRST, P.M_QTY NULLS FIRST"
                                              : " ORDER BY S.M_PLULINKID, P.M_OFQTY, P.M_QTY";
    data::ForEachKeySlice(linkIds, [&](const QString& marks, const QVariantList& keys) {
        QVariantList values = keys;
        values.push_back(QString::fromStdString(RightTrimmed(level)));
        QSqlQuery q = Run(Database1, head + marks + ") And COALESCE(RTRIM(P.M_LEVEL), '') = ?" + order, values);
        const QSqlRecord r = q.record();
        if (records.columns.empty())
            for (int c = 0; c < r.count(); ++c)
                records.columns.push_back(r.fieldName(c).toUpper().toStdString());
        // The price columns are money: read as such, their text written from the amount read.
        std::vector<bool> money;
        for (const std::string& column : records.columns)
            money.push_back(ShelfMoneyColumn(column));
        const int offer = records.Column("M_OFFER_PRICE");
        while (q.next()) {
            std::vector<std::string> row;
            row.reserve(static_cast<std::size_t>(r.count()));
            std::optional<Currency> offerPrice;
            for (int c = 0; c < r.count(); ++c) {
                if (!money[static_cast<std::size_t>(c)]) {
                    row.push_back(RecordText(q.value(c)));
                    continue;
                }
                const std::optional<Currency> amount = data::StoredAmount(q.value(c));
                row.push_back(amount ? PlainAmount(*amount) : std::string());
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
