#include "batch/DbDocumentData.h"

#include "data/Connections.h"
#include "data/Query.h"
#include "data/Schema.h"
#include "data/StockReads.h"
#include "data/dm_Barcode.h"

#include <QSqlDatabase>
#include <QSqlError>

#include <algorithm>
#include <functional>
#include <unordered_map>

namespace zelkon {

namespace {

using data::DataError;
using data::OrderBy;
using data::Query;
using data::TdmBarcode;
using data::TextKey;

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
        Query q(connection, what, QString(sql).arg(marks), values);
        while (q.Next())
            names.try_emplace(q.Text(0), q.StoredText(1));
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
                    try {
                        Query q(db, "LBL_PRINTED",
                                QString::fromStdString("CREATE TABLE IF NOT EXISTS " + create.substr(13)));
                    } catch (const DataError&) {
                        // Left to the statements that need the table.
                    }
                }
    }
    return data::Connection(TdmBarcode::dbStkWrite);
}

QString Unsaved(const char* table) { return QString(table) + ": cannot save"; }

[[noreturn]] void SaveFailed(const QSqlDatabase& db, const char* table, const QSqlError& error) {
    throw DataError(data::ErrorText(Unsaved(table), error), data::FailureKind(db, error));
}

// A statement inside the writer's open transaction; the number of rows it changed.
int Exec(QSqlDatabase& db, const char* table, const QString& sql, const QVariantList& values) {
    return Query(db, Unsaved(table), sql, values).RowsAffected();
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
            Query q(TdmBarcode::dbStk, "STK_SLEDGER", read, {id_, seqNo_});
            if (q.Next())
                qty_ = q.Number(0);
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
            Query begin(db_, Unsaved("STK_SLEDGER"), "BEGIN IMMEDIATE");
        }
        open_ = true;
        Read("STK_SLEDGER", read + (postgres_ ? " FOR UPDATE" : ""), {id_, seqNo_}, [this](const Query& row) {
            if (!qty_)
                qty_ = row.Number(0);
        });
        // What was recorded before the mark: a document finished meanwhile by another workstation
        // has its records gone and its mark cleared in one step, so one of the two shows it.
        Read("LBL_PRINTED", "SELECT S_SN FROM LBL_PRINTED WHERE S_ID = ? AND S_SEQNO = ?", {id_, seqNo_},
             [this](const Query& row) { printed_.push_back(row.StoredText(0)); });
        Read("STK_MLEDGER", "SELECT S_PRINTLABEL FROM STK_MLEDGER WHERE S_ID = ?", {id_},
             [this](const Query& row) { marked_ = row.Flag(0); });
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
              const std::function<void(const Query&)>& row) {
        try {
            Query q(db_, Unsaved(table), sql, values);
            while (q.Next())
                row(q);
        } catch (const DataError&) {
            End(false);
            throw;
        }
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
        if (commit) {
            try {
                Query end(db_, Unsaved("STK_SLEDGER"), "COMMIT");
                return;
            } catch (const DataError&) {
                RollBack();
                throw;
            }
        }
        RollBack();
    }
    // Ends the SQLite transaction without its writes; nothing to report when there was none.
    void RollBack() {
        try {
            Query end(db_, Unsaved("STK_SLEDGER"), "ROLLBACK");
        } catch (const DataError&) {
        }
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
    QVariantList values{receiving ? "R" : "O", data::FixedKey(search.store)};
    if (postgres) {
        dates = "S_DATE >= CAST(? AS TIMESTAMP) AND S_DATE < CAST(? AS TIMESTAMP) + INTERVAL '1 day'";
        values << DayText(search.from) + " 00:00:00" << DayText(search.to) + " 00:00:00";
    } else {
        dates = "date(S_DATE) >= ? AND date(S_DATE) <= ?";
        values << DayText(search.from) << DayText(search.to);
    }
    Query s(TdmBarcode::dbStk, receiving ? "tblMLReceive" : "tblMLTransfer",
            QString("SELECT S_ID, S_REFNO, S_STATUS, S_STORE_FROM, S_STORE_TO, S_SUPPLIER, S_DATE, S_PRINTLABEL "
                    "FROM STK_MLEDGER WHERE S_DOCUMENT = ? AND %1 = ? AND %2")
                    .arg(store, dates) +
                OrderBy(TdmBarcode::dbStk, {store, "S_DATE", "S_REFNO", "S_ID"}),
            values);
    std::vector<DocumentRow> rows;
    std::vector<std::string> codes;
    while (s.Next()) {
        DocumentRow r;
        r.id = s.StoredText(0);
        r.refNo = s.StoredText(1);
        r.status = s.Text(2);
        r.storeFrom = s.Text(3);
        r.storeTo = s.Text(4);
        r.supplier = s.Text(5);
        r.date = s.Date(6);
        r.printLabel = s.Text(7);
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
    Query s(TdmBarcode::dbStk, "tblSLReceive",
            "SELECT S_ID, S_SEQNO, S_PLULINKID, S_PLUCODE, S_QTY, S_LABELQTY FROM STK_SLEDGER WHERE S_ID = ?" +
                OrderBy(TdmBarcode::dbStk, {"S_ID", "S_SEQNO"}),
            {TextKey(documentId)});
    std::vector<DocumentLine> lines;
    std::vector<std::string> links;
    while (s.Next()) {
        DocumentLine l;
        l.documentId = s.StoredText(0);
        l.seqNo = static_cast<int>(s.Integer(1));
        l.linkId = s.StoredText(2);
        l.pluCode = s.StoredText(3);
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
        Query item(
            TdmBarcode::dbApp, "tblStock",
            QString("SELECT M_PLULINKID, M_DESC, M_COLOR, M_SIZE FROM MAS_STOCK WHERE %1 AND M_PLULINKID IN (%2)")
                .arg(data::VisibleItems, marks),
            values);
        while (item.Next())
            items.try_emplace(item.StoredText(0), Names{item.StoredText(1), item.StoredText(2), item.StoredText(3)});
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
    Query s(TdmBarcode::dbStk, "tblSLedSN",
            "SELECT S_SN FROM STK_SLEDGER_SN WHERE S_ID = ? AND S_SEQNO = ? AND S_PLULINKID = ?" +
                OrderBy(TdmBarcode::dbStk, {"S_SN"}),
            {TextKey(line.documentId), line.seqNo, TextKey(line.linkId)});
    std::vector<std::string> units;
    while (s.Next())
        units.push_back(s.StoredText(0));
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
