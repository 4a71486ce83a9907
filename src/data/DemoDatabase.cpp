/*
 * Builds a demo database for one alias: it creates the tables, fills them inside a single
 * transaction through a row sink chosen by dialect, then commits, adds indexes and runs ANALYZE.
 * SqliteSink binds each row to one prepared INSERT, while PostgresSink writes literal rows into
 * multi-row INSERTs that are sent every 1000 rows and at End. Both sinks pad text for Fixed
 * columns to the column size. Begin must run for a table before its rows, because it sets the
 * column definitions that Row indexes by position.
 */
#include "data/DemoDatabase.h"

#include "data/Connections.h"
#include "data/SqlText.h"

#include <QSqlQuery>

#include <cstdio>

namespace zelkon {

namespace {

// Runs one statement and turns any failure into a thrown database error that names the database.
void Exec(QSqlDatabase& db, const QString& sql) {
    QSqlQuery q(db);
    if (!q.exec(sql))
        ThrowDatabaseError("Unable to build the demo database " + db.databaseName(), q.lastError());
}

// Pads only Fixed columns, and only text shorter than the size: "HQ" in a 4-wide column becomes
// "HQ  ". Longer text is never cut.
std::string PaddedText(const std::string& text, const ColumnDef& column) {
    if (column.type != ColumnType::Fixed || static_cast<int>(text.size()) >= column.size)
        return text;
    return text + std::string(static_cast<std::size_t>(column.size) - text.size(), ' ');
}

// SQLite: one prepared statement, values bound row by row.
class SqliteSink : public RowSink {
public:
    // query_ is built on db_, which works because db_ is declared first and so is initialized
    // first.
    explicit SqliteSink(QSqlDatabase db) : db_(std::move(db)), query_(db_) {}
    // Values given to Row must come in this column order, since value i is padded using
    // columns_[i].
    void Begin(const TableDef& table, const std::vector<std::string>& columns) override {
        columns_.clear();
        QStringList names, marks;
        for (const std::string& c : columns) {
            columns_.push_back(table.Column(c));
            names << ToQ(c);
            marks << "?";
        }
        if (!query_.prepare("INSERT INTO " + ToQ(table.name) + " (" + names.join(", ") + ") VALUES (" +
                            marks.join(", ") + ")"))
            ThrowDatabaseError("Unable to build the demo database", query_.lastError());
    }
    // Binds by position. A monostate value becomes an invalid QVariant, which is bound as NULL.
    void Row(const std::vector<SqlValue>& values) override {
        for (std::size_t i = 0; i < values.size(); ++i) {
            const SqlValue& v = values[i];
            if (std::holds_alternative<std::monostate>(v))
                query_.bindValue(static_cast<int>(i), QVariant());
            else if (auto* s = std::get_if<std::string>(&v))
                query_.bindValue(static_cast<int>(i), QString::fromStdString(PaddedText(*s, *columns_[i])));
            else if (auto* n = std::get_if<std::int64_t>(&v))
                query_.bindValue(static_cast<int>(i), static_cast<qlonglong>(*n));
            else
                query_.bindValue(static_cast<int>(i), std::get<double>(v));
        }
        if (!query_.exec())
            ThrowDatabaseError("Unable to build the demo database", query_.lastError());
    }
    void End() override {}

private:
    QSqlDatabase db_;
    QSqlQuery query_;
    std::vector<const ColumnDef*> columns_;
};

// PostgreSQL: rows gathered into multi-row INSERT statements, one round trip per batch.
class PostgresSink : public RowSink {
public:
    explicit PostgresSink(QSqlDatabase db) : db_(std::move(db)) {}
    void Begin(const TableDef& table, const std::vector<std::string>& columns) override {
        columns_.clear();
        QStringList names;
        for (const std::string& c : columns) {
            columns_.push_back(table.Column(c));
            names << ToQ(c);
        }
        head_ = "INSERT INTO " + table.name + " (" + ToStd(names.join(", ")) + ") VALUES ";
        sql_.clear();
        count_ = 0;
    }
    void Row(const std::vector<SqlValue>& values) override {
        // The first row of a batch opens with the INSERT head and later rows with a comma, e.g.
        // "INSERT INTO t (a,b) VALUES (1,'x'),(2,'y')".
        sql_ += count_ == 0 ? head_ : ",";
        sql_ += '(';
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (i)
                sql_ += ',';
            const SqlValue& v = values[i];
            if (std::holds_alternative<std::monostate>(v)) {
                sql_ += "NULL";
            } else if (auto* s = std::get_if<std::string>(&v)) {
                // Text is padded first, so the literal already holds the trailing spaces.
                sql_ += SqlQuote(PaddedText(*s, *columns_[i]));
            } else if (auto* n = std::get_if<std::int64_t>(&v)) {
                sql_ += std::to_string(*n);
            } else {
                char buf[32];
                // 17 significant digits are enough for a double to read back as the same value.
                std::snprintf(buf, sizeof buf, "%.17g", std::get<double>(v));
                sql_ += buf;
            }
        }
        sql_ += ')';
        // Caps each statement at 1000 rows.
        if (++count_ == 1000)
            Flush();
    }
    // Without End, the last partial batch would never be executed.
    void End() override { Flush(); }

private:
    void Flush() {
        // An empty batch sends nothing, so End after exactly 1000 rows issues no bare INSERT head.
        if (count_ == 0)
            return;
        Exec(db_, QString::fromStdString(sql_));
        sql_.clear();
        count_ = 0;
    }
    QSqlDatabase db_;
    std::vector<const ColumnDef*> columns_;
    std::string head_, sql_;
    int count_ = 0;
};

} // namespace

SqlDialect DialectOf(const QSqlDatabase& db) { return IsPostgres(db) ? SqlDialect::Postgres : SqlDialect::Sqlite; }

// Table names are matched case-insensitively, and the function returns true as soon as any table
// of the alias exists.
bool HasSchemaTables(const QSqlDatabase& db, Alias alias) {
    const QStringList existing = db.tables();
    for (const TableDef& t : SchemaTables())
        if (t.alias == alias)
            for (const QString& e : existing)
                if (e.compare(ToQ(t.name), Qt::CaseInsensitive) == 0)
                    return true;
    return false;
}

// Drops only the tables of this alias that already exist, so a partly built schema can still be
// cleared.
void DropSchemaTables(QSqlDatabase db, Alias alias) {
    const QStringList existing = db.tables();
    for (const TableDef& t : SchemaTables())
        if (t.alias == alias)
            for (const QString& e : existing)
                if (e.compare(ToQ(t.name), Qt::CaseInsensitive) == 0)
                    Exec(db, "DROP TABLE " + ToQ(t.name));
}

// Index creation is optional so that a bulk load can add the indexes after filling.
void CreateSchema(QSqlDatabase db, Alias alias, bool withIndexes) {
    const SqlDialect dialect = DialectOf(db);
    for (const std::string& s : CreateTableStatements(alias, dialect))
        Exec(db, ToQ(s));
    if (withIndexes)
        for (const std::string& s : CreateIndexStatements(alias, dialect))
            Exec(db, ToQ(s));
}

void BuildDemoDatabase(QSqlDatabase db, Alias alias, const DemoOptions& options) {
    const SqlDialect dialect = DialectOf(db);
    if (dialect == SqlDialect::Sqlite) {
        // A fresh file that nobody else uses yet: no journal and no syncing while it is filled.
        Exec(db, "PRAGMA journal_mode=OFF");
        Exec(db, "PRAGMA synchronous=OFF");
        // A negative cache_size counts KiB, so this gives about 200 MB of cache.
        Exec(db, "PRAGMA cache_size=-200000");
    }
    // Indexes are left out here, so inserts do not have to maintain them.
    CreateSchema(db, alias, false);
    if (!db.transaction())
        ThrowDatabaseError("Unable to build the demo database", db.lastError());
    try {
        if (dialect == SqlDialect::Sqlite) {
            SqliteSink sink(db);
            GenerateDemoData(alias, options, sink);
        } else {
            PostgresSink sink(db);
            GenerateDemoData(alias, options, sink);
        }
    } catch (...) {
        // On any error, the partial data is rolled back before the exception is rethrown.
        db.rollback();
        throw;
    }
    if (!db.commit())
        ThrowDatabaseError("Unable to build the demo database", db.lastError());
    // Indexes are built in one pass over the committed data.
    for (const std::string& s : CreateIndexStatements(alias, dialect))
        Exec(db, ToQ(s));
    // Gathers planner statistics over the newly filled tables.
    Exec(db, "ANALYZE");
    if (dialect == SqlDialect::Sqlite) {
        // Restores the normal journal and full syncing for later writers.
        Exec(db, "PRAGMA journal_mode=DELETE");
        Exec(db, "PRAGMA synchronous=FULL");
    }
}

} // namespace zelkon
