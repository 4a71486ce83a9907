#include "print/DbPrintData.h"

#include "data/Connections.h"
#include "data/Dataset.h"
#include "data/Schema.h"
#include "data/dm_Barcode.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <functional>
#include <memory>
#include <unordered_map>

namespace zelkon {

namespace {

using data::DataError;
using data::TdmBarcode;

// Items hidden from the print screen have a negative M_CS_ROW or M_CS_COL; the data module's
// stock table and search list select with the same condition.
constexpr const char* kVisible = "M_CS_ROW >= 0 AND M_CS_COL >= 0";
constexpr const char* kStockColumns =
    "M_PLULINKID, M_PLUCODE, M_BARCODE, M_ALU, M_DESC, M_ODESC, M_SHORTDESC, M_COLOR, M_SIZE, M_STOCKPACK, "
    "M_EXPIRE, M_GROUP, M_DEPARTMENT, M_CATEGORY, M_BRAND";

std::string RightTrimmed(std::string text) {
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

// A bound value for a fixed-width column: the databases compare CHAR without trailing blanks, and
// a text parameter compared with a CHAR column may not.
QVariant FixedKey(const std::string& code) { return QString::fromStdString(RightTrimmed(code)); }
QVariant TextKey(const std::string& text) { return QString::fromStdString(text); }

// A date stored as text in the usual forms ("yyyy-MM-dd", then " HH:mm:ss" or "THH:mm:ss", then
// ".zzz"), read digit by digit: the general reading goes through the time zone, which costs more
// than the rest of a row when a hundred thousand price rows are read. Nothing for another form.
std::optional<DateTime> PlainDateTime(const QString& text) {
    const QString t = text.trimmed();
    const auto number = [&t](qsizetype at, int digits, int& out) {
        out = 0;
        for (int k = 0; k < digits; ++k) {
            const QChar c = t[at + k];
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return false;
            out = out * 10 + (c.unicode() - '0');
        }
        return true;
    };
    DateTime d;
    if (t.size() < 10 || t[4] != QLatin1Char('-') || t[7] != QLatin1Char('-') || !number(0, 4, d.year) ||
        !number(5, 2, d.month) || !number(8, 2, d.day))
        return std::nullopt;
    if (t.size() > 10) {
        if ((t.size() != 19 && !(t.size() == 23 && t[19] == QLatin1Char('.'))) ||
            (t[10] != QLatin1Char(' ') && t[10] != QLatin1Char('T')) || t[13] != QLatin1Char(':') ||
            t[16] != QLatin1Char(':') || !number(11, 2, d.hour) || !number(14, 2, d.minute) || !number(17, 2, d.second))
            return std::nullopt;
        int milliseconds = 0;
        if (t.size() == 23 && !number(20, 3, milliseconds))
            return std::nullopt;
    }
    if (!QDate::isValid(d.year, d.month, d.day) || !QTime::isValid(d.hour, d.minute, d.second))
        return std::nullopt;
    return d;
}

// One statement on one of the module's connections, its values bound in order.
class Select {
  public:
    // `what` names the dataset the screen reads these rows through, for the error message.
    Select(const char* connection, const char* what, const QString& sql, const QVariantList& values)
        : database_(data::Connection(connection)), query_(database_), what_(what) {
        query_.setForwardOnly(true);
        if (!query_.prepare(sql))
            Fail();
        for (const QVariant& v : values)
            query_.addBindValue(v);
        if (!query_.exec())
            Fail();
    }
    bool Next() { return query_.next(); }

    // Null text reads as empty.
    std::string Text(int column) const { return query_.value(column).toString().toStdString(); }
    std::string Fixed(int column) const { return RightTrimmed(Text(column)); }
    std::optional<std::string> OptionalText(int column) const {
        return query_.isNull(column) ? std::nullopt : std::optional(Text(column));
    }
    std::optional<std::string> OptionalFixed(int column) const {
        return query_.isNull(column) ? std::nullopt : std::optional(Fixed(column));
    }
    double Number(int column) const { return query_.value(column).toDouble(); }
    std::optional<Currency> Amount(int column) const { return data::StoredAmount(query_.value(column)); }
    std::optional<DateTime> Date(int column) const {
        const QVariant value = query_.value(column);
        if (value.isNull())
            return std::nullopt;
        if (value.metaType().id() == QMetaType::QString)
            if (const auto plain = PlainDateTime(value.toString()))
                return plain;
        const QDateTime dt = data::StoredDateTime(value);
        if (!dt.isValid())
            return std::nullopt;
        const QDate d = dt.date();
        const QTime t = dt.time();
        return DateTime{d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second()};
    }

  private:
    [[noreturn]] void Fail() const {
        const QSqlError error = query_.lastError();
        throw DataError(data::ErrorText(what_, error), data::FailureKind(database_, error));
    }
    QSqlDatabase database_;
    QSqlQuery query_;
    QString what_;
};

// An ORDER BY list in which nulls sort first on both engines, as SQLite sorts them.
QString OrderBy(const char* connection, std::initializer_list<const char*> columns) {
    const bool postgres = data::DialectOf(data::Connection(connection)) == SqlDialect::Postgres;
    QString sql = " ORDER BY ";
    bool first = true;
    for (const char* c : columns) {
        sql += (first ? "" : ", ") + QString(c) + (postgres ? " NULLS FIRST" : "");
        first = false;
    }
    return sql;
}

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

StockItem ReadItem(const Select& s) {
    StockItem i;
    i.linkId = s.Text(0);
    i.pluCode = s.Text(1);
    i.barcode = s.Text(2);
    i.alu = s.Text(3);
    i.description = s.Text(4);
    i.otherDescription = s.Text(5);
    i.shortDescription = s.Text(6);
    i.color = s.OptionalText(7);
    i.size = s.OptionalText(8);
    i.stockPack = s.OptionalFixed(9);
    i.expire = s.Date(10);
    i.group = s.Fixed(11);
    i.department = s.Fixed(12);
    i.category = s.Fixed(13);
    i.brand = s.Fixed(14);
    return i;
}

std::optional<StoreRow> ReadStore(Select& s) {
    if (!s.Next())
        return std::nullopt;
    return StoreRow{s.Fixed(0), s.Text(1), s.Text(2), s.Text(3), s.Fixed(4)};
}

constexpr const char* kStoreSql = "SELECT M_CODE, M_DESC, M_ODESC, M_SHORTDESC, M_DEFAULTPRICE FROM Mas_Store";

} // namespace

DbPrintData::DbPrintData(data::TdmBarcode& module) : module_(module) {}

std::optional<StockItem> DbPrintData::FindItem(KeyField field, const std::string& key) {
    // Of several items with the key, the first in the stock table's order, which ends in the link id.
    Select s(TdmBarcode::dbApp, "tblStock",
             QString("SELECT %1 FROM MAS_STOCK WHERE %2 = ? AND %3").arg(kStockColumns, KeyColumn(field), kVisible) +
                 OrderBy(TdmBarcode::dbApp, {"M_PLULINKID"}) + " LIMIT 1",
             {TextKey(key)});
    if (!s.Next())
        return std::nullopt;
    return ReadItem(s);
}

std::optional<StockItem> DbPrintData::FirstItem(KeyField order) {
    const QString head = QString("SELECT %1 FROM MAS_STOCK WHERE %2").arg(kStockColumns, kVisible);
    const QString sql = order == KeyField::PluLinkId
                            ? head + OrderBy(TdmBarcode::dbApp, {"M_PLULINKID"})
                            : head + OrderBy(TdmBarcode::dbApp, {KeyColumn(order), "M_PLULINKID"});
    Select s(TdmBarcode::dbApp, "tblStock", sql + " LIMIT 1", {});
    if (!s.Next())
        return std::nullopt;
    return ReadItem(s);
}

std::optional<std::string> DbPrintData::ExtraBarcodeLink(const std::string& barcode) {
    // The lowest link id, so that both engines give the same item for a barcode listed twice.
    Select s(TdmBarcode::dbApp, "QueryMbarcode",
             "SELECT M_PLULINKID FROM Mas_Stock_Barcode WHERE M_BARCODE = ?" +
                 OrderBy(TdmBarcode::dbApp, {"M_PLULINKID"}) + " LIMIT 1",
             {TextKey(barcode)});
    if (!s.Next())
        return std::nullopt;
    return s.Text(0);
}

std::vector<PriceRow> DbPrintData::PriceRows(const std::string& linkId) {
    Select s(TdmBarcode::dbApp, "tblStockPrice",
             "SELECT M_LEVEL, M_PRICE, M_DISCPRICE, M_OFQTY, M_QTY, M_DATEACTIVE, M_DATEFROM, M_DATETO "
             "FROM Mas_Stock_Price WHERE M_PLULINKID = ?" +
                 OrderBy(TdmBarcode::dbApp, {"M_PLULINKID", "M_LEVEL", "M_OFQTY", "M_QTY"}),
             {TextKey(linkId)});
    std::vector<PriceRow> rows;
    while (s.Next()) {
        PriceRow r;
        r.level = s.Fixed(0);
        r.price = s.Amount(1);
        r.discPrice = s.Amount(2);
        r.ofQty = s.Number(3);
        r.qty = s.Number(4);
        r.dateActive = s.OptionalFixed(5);
        r.dateFrom = s.Date(6);
        r.dateTo = s.Date(7);
        rows.push_back(std::move(r));
    }
    return rows;
}

std::vector<std::string> DbPrintData::SupplierCodes(const std::string& linkId) {
    Select s(TdmBarcode::dbApp, "qryStockSupp",
             "SELECT M_SUPPLIER FROM Mas_Stock_Supp WHERE M_PLULINKID = ?" +
                 OrderBy(TdmBarcode::dbApp, {"M_PLULINKID", "M_SUPPLIER"}),
             {TextKey(linkId)});
    std::vector<std::string> codes;
    while (s.Next())
        codes.push_back(s.Fixed(0));
    return codes;
}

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
    Select s(TdmBarcode::dbApp, dataset,
             QString("SELECT M_DESC FROM %1 WHERE M_CODE = ?").arg(name) + OrderBy(TdmBarcode::dbApp, {"M_CODE"}) +
                 " LIMIT 1",
             {FixedKey(code)});
    if (!s.Next())
        return std::nullopt;
    return s.Text(0);
}

std::vector<std::string> DbPrintData::FreeSerialNumbers(const std::string& linkId, const std::string& store) {
    Select s(TdmBarcode::dbStk, "tblMoveSN",
             "SELECT S_SN FROM STK_MOVEMENT_SN WHERE S_PLULINKID = ? AND S_STATUS = 'F' AND S_STORE = ?" +
                 OrderBy(TdmBarcode::dbStk, {"S_PLULINKID", "S_SN"}),
             {TextKey(linkId), FixedKey(store)});
    std::vector<std::string> units;
    while (s.Next())
        units.push_back(s.Text(0));
    return units;
}

std::optional<StoreRow> DbPrintData::FindStore(const std::string& code) {
    Select s(TdmBarcode::dbSys, "tblStore",
             QString(kStoreSql) + " WHERE M_CODE = ?" + OrderBy(TdmBarcode::dbSys, {"M_CODE"}) + " LIMIT 1",
             {FixedKey(code)});
    return ReadStore(s);
}

std::optional<StoreRow> DbPrintData::FirstStore() {
    Select s(TdmBarcode::dbSys, "tblStore", QString(kStoreSql) + OrderBy(TdmBarcode::dbSys, {"M_CODE"}) + " LIMIT 1",
             {});
    return ReadStore(s);
}

std::optional<std::string> DbPrintData::FindPriceLevel(const std::string& code) {
    Select s(TdmBarcode::dbApp, "tblPriceLevel",
             "SELECT M_CODE FROM Mas_PriceLevel WHERE M_CODE = ?" + OrderBy(TdmBarcode::dbApp, {"M_CODE"}) + " LIMIT 1",
             {FixedKey(code)});
    if (!s.Next())
        return std::nullopt;
    return s.Fixed(0);
}

std::vector<BatchItem> DbBatchData::SearchItems(const BatchCriteria& criteria) {
    Select s(TdmBarcode::dbApp, "TempQry", QString::fromStdString(BatchSearchStatement(criteria)), {});
    std::vector<BatchItem> items;
    while (s.Next())
        items.push_back({s.Text(0), s.Text(1), s.Text(2), s.Text(3), s.Text(4)});
    return items;
}

std::unordered_map<std::string, PriceRow> DbBatchData::LevelPriceRows(const BatchCriteria& criteria,
                                                                      const std::string& level) {
    // The rows in the price grid's order; the first of the level per item is the one the grid
    // locates. The level compares as the grid compares it: without trailing blanks, null as empty.
    // The level read back is the one asked for: every row read has it, give or take trailing blanks.
    Select s(TdmBarcode::dbApp, "tblStockPrice",
             "SELECT M_PLULINKID, M_PRICE, M_DISCPRICE, M_OFQTY, M_QTY, M_DATEACTIVE, M_DATEFROM, M_DATETO "
             "FROM Mas_Stock_Price WHERE COALESCE(RTRIM(M_LEVEL), '') = ? AND M_PLULINKID IN "
             "(SELECT M_PluLinkID FROM Mas_Stock WHERE " +
                 QString::fromStdString(BatchSearchConditions(criteria)) + ")" +
                 OrderBy(TdmBarcode::dbApp, {"M_PLULINKID", "M_LEVEL", "M_OFQTY", "M_QTY"}),
             {TextKey(RightTrimmed(level))});
    const std::string shownLevel = RightTrimmed(level);
    std::unordered_map<std::string, PriceRow> rows;
    while (s.Next()) {
        auto [at, first] = rows.try_emplace(s.Text(0));
        if (!first)
            continue;
        PriceRow& r = at->second;
        r.level = shownLevel;
        r.price = s.Amount(1);
        r.discPrice = s.Amount(2);
        r.ofQty = s.Number(3);
        r.qty = s.Number(4);
        r.dateActive = s.OptionalFixed(5);
        r.dateFrom = s.Date(6);
        r.dateTo = s.Date(7);
    }
    return rows;
}

std::unordered_map<std::string, std::vector<std::string>>
DbBatchData::FreeSerialNumbers(const std::vector<std::string>& linkIds) {
    std::unordered_map<std::string, std::vector<std::string>> units;
    data::ForEachKeySlice(linkIds, [&](const QString& marks, const QVariantList& values) {
        Select s(TdmBarcode::dbStk, "TempSNBatch",
                 "SELECT S_PLULINKID, S_SN FROM STK_MOVEMENT_SN WHERE S_STATUS = 'F' AND S_PLULINKID IN (" + marks +
                     ")" + OrderBy(TdmBarcode::dbStk, {"S_PLULINKID", "S_SN"}),
                 values);
        while (s.Next())
            units[s.Text(0)].push_back(s.Text(1));
    });
    return units;
}

std::optional<std::string> DbBatchData::MaxPluCode() {
    Select s(TdmBarcode::dbApp, "TempQry", "Select Max(M_PluCode) From Mas_Stock", {});
    if (!s.Next())
        return std::nullopt;
    return s.Text(0);
}

std::optional<std::string> DbBatchData::LastCode(BatchCodeTable table) {
    static const std::pair<const char*, const char*> tables[] = {
        {"Mas_Brand", "tblBrand"},           {"Mas_Category", "tblCategory"}, {"Mas_Group", "tblGroup"},
        {"Mas_Department", "tblDepartment"}, {"Mas_Supplier", "tblSupplier"}, {"Mas_Shelf", "tblShelf"}};
    const auto& [name, dataset] = tables[static_cast<std::size_t>(table)];
    const bool postgres = data::DialectOf(data::Connection(TdmBarcode::dbApp)) == SqlDialect::Postgres;
    Select s(TdmBarcode::dbApp, dataset,
             QString("SELECT M_CODE FROM %1 ORDER BY M_CODE DESC%2 LIMIT 1").arg(name, postgres ? " NULLS LAST" : ""),
             {});
    if (!s.Next())
        return std::nullopt;
    return s.Text(0); // as stored, so that the bound admits the code on every engine
}

} // namespace zelkon

namespace zelkon {

namespace {

// "YYYY-MM-DD" of a date.
QString DayText(const DateTime& d) {
    return QString::asprintf("%04d-%02d-%02d", d.year % 10000, d.month % 100, d.day % 100);
}

// The names of the codes (without trailing blanks) in a code table, a few hundred codes
// per statement.
std::unordered_map<std::string, std::string> NamesByCode(const char* connection, const char* what, const char* sql,
                                                         const std::vector<std::string>& codes) {
    std::unordered_map<std::string, std::string> names;
    data::ForEachKeySlice(codes, [&](const QString& marks, const QVariantList& values) {
        Select s(connection, what, QString(sql).arg(marks), values);
        while (s.Next())
            names.try_emplace(s.Fixed(0), s.Text(1));
    });
    return names;
}

std::vector<std::string> Distinct(std::vector<std::string> codes) {
    std::sort(codes.begin(), codes.end());
    codes.erase(std::unique(codes.begin(), codes.end()), codes.end());
    codes.erase(std::remove(codes.begin(), codes.end(), std::string{}), codes.end());
    return codes;
}

// The writable stock connection, opened on first use. A database made before the program kept its
// record of printed labels gets the table then, when the account may create it; otherwise the
// statements that need it say that it is missing (and zelkon-label check names it).
QSqlDatabase Writer(const data::TdmBarcode& module) {
    if (!QSqlDatabase::contains(TdmBarcode::dbStkWrite)) {
        data::OpenConnection(module.programFolder(), Alias::Stk, TdmBarcode::dbStkWrite, data::Access::ReadWrite);
        QSqlDatabase db = data::Connection(TdmBarcode::dbStkWrite);
        if (!db.tables().contains("lbl_printed", Qt::CaseInsensitive))
            for (const std::string& create : CreateTableStatements(Alias::Stk, data::DialectOf(db)))
                if (create.starts_with("CREATE TABLE LBL_PRINTED ")) {
                    QSqlQuery q(db);
                    q.exec(QString::fromStdString("CREATE TABLE IF NOT EXISTS " + create.substr(13)));
                }
    }
    return data::Connection(TdmBarcode::dbStkWrite);
}

[[noreturn]] void SaveFailed(const QSqlDatabase& db, const char* table, const QSqlError& error) {
    throw DataError(data::ErrorText(QString(table) + ": cannot save", error), data::FailureKind(db, error));
}

// A statement inside the writer's open transaction; the number of rows it changed.
int Exec(QSqlDatabase& db, const char* table, const QString& sql, const QVariantList& values) {
    QSqlQuery q(db);
    if (!q.prepare(sql))
        SaveFailed(db, table, q.lastError());
    for (const QVariant& v : values)
        q.addBindValue(v);
    if (!q.exec())
        SaveFailed(db, table, q.lastError());
    return q.numRowsAffected();
}

// An UPDATE of one row by its key inside the writer's open transaction; the row must exist.
void UpdateOne(QSqlDatabase& db, const char* table, const QString& sql, const QVariantList& values) {
    if (Exec(db, table, sql, values) != 1)
        throw DataError(std::string(table) + ": Record/Key deleted.", DataError::Kind::Rejected);
}

constexpr const char* kForgetLineSql = "DELETE FROM LBL_PRINTED WHERE S_ID = ? AND S_SEQNO = ?";

// One row saved in a transaction of its own, with what the record of printed labels forgets
// (`forget`, its values the row's key: the last of `values`); a failure leaves both as they were.
void SaveOne(const data::TdmBarcode& module, const char* table, const QString& sql, const QVariantList& values,
             const QString& forget, const QVariantList& forgetValues) {
    QSqlDatabase db = Writer(module);
    if (!db.transaction())
        SaveFailed(db, table, db.lastError());
    try {
        UpdateOne(db, table, sql, values);
        Exec(db, "LBL_PRINTED", forget, forgetValues);
    } catch (...) {
        db.rollback();
        throw;
    }
    if (!db.commit()) {
        const QSqlError error = db.lastError();
        db.rollback();
        SaveFailed(db, table, error);
    }
}

constexpr const char* kLabelQtySql = "UPDATE STK_SLEDGER SET S_LABELQTY = ? WHERE S_ID = ? AND S_SEQNO = ?";

// A line read for printing. Held, it is read and written in one transaction of the writable
// connection that locks it against every other writer until Commit or the end of the claim.
class DbLineClaim : public LineClaim {
  public:
    DbLineClaim(const data::TdmBarcode& module, const std::string& documentId, int seqNo, bool hold)
        : id_(QString::fromStdString(documentId)), seqNo_(seqNo) {
        const QString read = "SELECT S_LABELQTY FROM STK_SLEDGER WHERE S_ID = ? AND S_SEQNO = ?";
        if (!hold) {
            Select s(TdmBarcode::dbStk, "STK_SLEDGER", read, {id_, seqNo_});
            if (s.Next())
                qty_ = s.Number(0);
            return;
        }
        db_ = Writer(module);
        postgres_ = data::DialectOf(db_) == SqlDialect::Postgres;
        if (postgres_) {
            if (!db_.transaction())
                SaveFailed(db_, "STK_SLEDGER", db_.lastError());
        } else {
            // Immediate: the write lock is taken now, not at the first write, so that two
            // workstations cannot both read the quantity before either clears it.
            QSqlQuery begin(db_);
            if (!begin.exec("BEGIN IMMEDIATE"))
                SaveFailed(db_, "STK_SLEDGER", begin.lastError());
        }
        open_ = true;
        QSqlQuery q(db_);
        q.setForwardOnly(true);
        if (!q.prepare(read + (postgres_ ? " FOR UPDATE" : "")) ||
            (q.addBindValue(id_), q.addBindValue(seqNo_), !q.exec())) {
            const QSqlError error = q.lastError();
            q = QSqlQuery();
            End(false);
            SaveFailed(db_, "STK_SLEDGER", error);
        }
        if (q.next())
            qty_ = q.value(0).toDouble();
        q = QSqlQuery();
        // What was recorded before the mark: a document finished meanwhile by another workstation
        // has its records gone and its mark cleared in one step, so one of the two shows it.
        Read("LBL_PRINTED", "SELECT S_SN FROM LBL_PRINTED WHERE S_ID = ? AND S_SEQNO = ?", {id_, seqNo_},
             [this](const QSqlQuery& row) { printed_.push_back(row.value(0).toString().toStdString()); });
        Read("STK_MLEDGER", "SELECT S_PRINTLABEL FROM STK_MLEDGER WHERE S_ID = ?", {id_},
             [this](const QSqlQuery& row) { marked_ = RightTrimmed(row.value(0).toString().toStdString()) == "T"; });
    }
    ~DbLineClaim() override {
        try {
            End(false);
        } catch (...) {
        }
    }

    std::optional<double> LabelQty() const override { return qty_; }
    bool Marked() const override { return marked_; }
    std::vector<std::string> Printed() const override { return printed_; }

    void Save(double labelQty) override {
        Held();
        UpdateOne(db_, "STK_SLEDGER", kLabelQtySql, {labelQty, id_, seqNo_});
        if (labelQty <= 0)
            Exec(db_, "LBL_PRINTED", kForgetLineSql, {id_, seqNo_});
        qty_ = labelQty;
    }

    void Record(const std::string& unit) override {
        Held();
        Exec(db_, "LBL_PRINTED", "INSERT INTO LBL_PRINTED (S_ID, S_SEQNO, S_SN) VALUES (?, ?, ?)",
             {id_, seqNo_, QString::fromStdString(unit)});
        printed_.push_back(unit);
    }

    void Commit() override {
        if (!open_)
            return;
        End(true);
    }

  private:
    void Held() const {
        if (!open_)
            throw DataError("STK_SLEDGER: cannot save: the line is not held", DataError::Kind::Rejected);
    }
    // A read inside the claim's transaction; a failure ends the claim.
    void Read(const char* table, const QString& sql, const QVariantList& values,
              const std::function<void(const QSqlQuery&)>& row) {
        QSqlQuery q(db_);
        q.setForwardOnly(true);
        bool ok = q.prepare(sql);
        for (const QVariant& v : values)
            q.addBindValue(v);
        if (!ok || !q.exec()) {
            const QSqlError error = q.lastError();
            q = QSqlQuery();
            End(false);
            SaveFailed(db_, table, error);
        }
        while (q.next())
            row(q);
    }

    void End(bool commit) {
        if (!open_)
            return;
        open_ = false;
        if (postgres_) {
            if (commit && !db_.commit()) {
                const QSqlError error = db_.lastError();
                db_.rollback();
                SaveFailed(db_, "STK_SLEDGER", error);
            }
            if (!commit)
                db_.rollback();
            return;
        }
        QSqlQuery q(db_);
        if (commit && !q.exec("COMMIT")) {
            const QSqlError error = q.lastError();
            q.exec("ROLLBACK");
            SaveFailed(db_, "STK_SLEDGER", error);
        }
        if (!commit)
            q.exec("ROLLBACK");
    }

    QString id_;
    int seqNo_;
    QSqlDatabase db_;
    bool postgres_ = false;
    bool open_ = false;
    std::optional<double> qty_;
    bool marked_ = true;
    std::vector<std::string> printed_;
};

} // namespace

DbDocumentData::DbDocumentData(data::TdmBarcode& module) : module_(module) {}

std::vector<DocumentRow> DbDocumentData::Documents(const DocumentSearch& search) {
    const bool receiving = search.kind == DocumentKind::Receiving;
    const char* store = receiving ? "S_STORE_FROM" : "S_STORE_TO";
    const bool postgres = data::DialectOf(data::Connection(TdmBarcode::dbStk)) == SqlDialect::Postgres;
    // The days compare as dates whatever the time of day stored and, on SQLite, whichever text
    // form the date was written in.
    QString dates;
    QVariantList values{receiving ? "R" : "O", FixedKey(search.store)};
    if (postgres) {
        dates = "S_DATE >= CAST(? AS TIMESTAMP) AND S_DATE < CAST(? AS TIMESTAMP) + INTERVAL '1 day'";
        values << DayText(search.from) + " 00:00:00" << DayText(search.to) + " 00:00:00";
    } else {
        dates = "date(S_DATE) >= ? AND date(S_DATE) <= ?";
        values << DayText(search.from) << DayText(search.to);
    }
    Select s(TdmBarcode::dbStk, receiving ? "tblMLReceive" : "tblMLTransfer",
             QString("SELECT S_ID, S_REFNO, S_STATUS, S_STORE_FROM, S_STORE_TO, S_SUPPLIER, S_DATE, S_PRINTLABEL "
                     "FROM STK_MLEDGER WHERE S_DOCUMENT = ? AND %1 = ? AND %2")
                     .arg(store, dates) +
                 OrderBy(TdmBarcode::dbStk, {store, "S_DATE", "S_REFNO", "S_ID"}),
             values);
    std::vector<DocumentRow> rows;
    std::vector<std::string> codes;
    while (s.Next()) {
        DocumentRow r;
        r.id = s.Text(0);
        r.refNo = s.Text(1);
        r.status = s.Fixed(2);
        r.storeFrom = s.Fixed(3);
        r.storeTo = s.Fixed(4);
        r.supplier = s.Fixed(5);
        r.date = s.Date(6);
        r.printLabel = s.Fixed(7);
        codes.push_back(receiving ? r.supplier : r.storeTo);
        rows.push_back(std::move(r));
    }
    const auto names =
        receiving ? NamesByCode(TdmBarcode::dbApp, "qrySupplier",
                                "SELECT M_CODE, M_DESC FROM Mas_Supplier WHERE M_CODE IN (%1)", Distinct(codes))
                  : NamesByCode(TdmBarcode::dbSys, "tblStore",
                                "SELECT M_CODE, M_DESC FROM Mas_Store WHERE M_CODE IN (%1)", Distinct(codes));
    for (DocumentRow& r : rows) {
        const auto name = names.find(receiving ? r.supplier : r.storeTo);
        if (name != names.end())
            r.description = name->second;
    }
    return rows;
}

std::vector<DocumentLine> DbDocumentData::Lines(const std::string& documentId) {
    Select s(TdmBarcode::dbStk, "tblSLReceive",
             "SELECT S_ID, S_SEQNO, S_PLULINKID, S_PLUCODE, S_QTY, S_LABELQTY FROM STK_SLEDGER WHERE S_ID = ?" +
                 OrderBy(TdmBarcode::dbStk, {"S_ID", "S_SEQNO"}),
             {TextKey(documentId)});
    std::vector<DocumentLine> lines;
    std::vector<std::string> links;
    while (s.Next()) {
        DocumentLine l;
        l.documentId = s.Text(0);
        l.seqNo = static_cast<int>(s.Number(1));
        l.linkId = s.Text(2);
        l.pluCode = s.Text(3);
        l.quantity = s.Number(4);
        l.labelQty = s.Number(5);
        links.push_back(l.linkId);
        lines.push_back(std::move(l));
    }
    // The items as the stock table shows them: hidden items leave the descriptions empty.
    links = Distinct(links);
    struct Names {
        std::string description, attribute, size;
    };
    std::unordered_map<std::string, Names> items;
    data::ForEachKeySlice(links, [&](const QString& marks, const QVariantList& values) {
        Select item(
            TdmBarcode::dbApp, "tblStock",
            QString("SELECT M_PLULINKID, M_DESC, M_COLOR, M_SIZE FROM MAS_STOCK WHERE %1 AND M_PLULINKID IN (%2)")
                .arg(kVisible, marks),
            values);
        while (item.Next())
            items.try_emplace(item.Text(0), Names{item.Text(1), item.Text(2), item.Text(3)});
    });
    for (DocumentLine& l : lines) {
        const auto it = items.find(l.linkId);
        l.itemFound = it != items.end();
        if (it != items.end()) {
            l.description = it->second.description;
            l.attribute = it->second.attribute;
            l.size = it->second.size;
        }
    }
    return lines;
}

std::vector<std::string> DbDocumentData::SerialNumbers(const DocumentLine& line) {
    Select s(TdmBarcode::dbStk, "tblSLedSN",
             "SELECT S_SN FROM STK_SLEDGER_SN WHERE S_ID = ? AND S_SEQNO = ? AND S_PLULINKID = ?" +
                 OrderBy(TdmBarcode::dbStk, {"S_SN"}),
             {TextKey(line.documentId), line.seqNo, TextKey(line.linkId)});
    std::vector<std::string> units;
    while (s.Next())
        units.push_back(s.Text(0));
    return units;
}

void DbDocumentData::SavePrintLabel(const std::string& documentId, bool mark) {
    SaveOne(module_, "STK_MLEDGER", "UPDATE STK_MLEDGER SET S_PRINTLABEL = ? WHERE S_ID = ?",
            {QString(mark ? "T" : "F"), TextKey(documentId)}, "DELETE FROM LBL_PRINTED WHERE S_ID = ?",
            {TextKey(documentId)});
}

void DbDocumentData::SaveLabelQty(const std::string& documentId, int seqNo, double labelQty) {
    SaveOne(module_, "STK_SLEDGER", kLabelQtySql, {labelQty, TextKey(documentId), seqNo}, kForgetLineSql,
            {TextKey(documentId), seqNo});
}

std::unique_ptr<LineClaim> DbDocumentData::ClaimLine(const std::string& documentId, int seqNo, bool hold) {
    return std::make_unique<DbLineClaim>(module_, documentId, seqNo, hold);
}

} // namespace zelkon
