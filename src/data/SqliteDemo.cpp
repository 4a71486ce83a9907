#include "data/SqliteDemo.h"

#include "common/Errors.h"
#include "common/Files.h"

#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <unordered_map>

namespace zelkon {

namespace {

class SqliteFile {
  public:
    explicit SqliteFile(const std::string& path) : path_(path) {
        // sqlite3_open_v2 can return a handle even when it fails, so the message is read from that
        // handle and the handle is closed before throwing.
        if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
            const std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
            sqlite3_close(db_);
            db_ = nullptr;
            throw UserError("Cannot create the database " + path + ": " + message);
        }
    }
    ~SqliteFile() {
        // Statements are finalized before the connection is closed, because sqlite3_close refuses
        // a connection that still has unfinalized statements.
        for (auto& [table, statement] : inserts_)
            sqlite3_finalize(statement);
        if (db_)
            sqlite3_close(db_);
    }
    SqliteFile(const SqliteFile&) = delete;
    SqliteFile& operator=(const SqliteFile&) = delete;

    void Exec(const std::string& sql) {
        char* error = nullptr;
        if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
            const std::string message = error ? error : "unknown error";
            sqlite3_free(error);
            throw UserError("Cannot write the database " + path_ + ": " + message);
        }
    }

    void Insert(const TableDef& table, const std::vector<DemoValue>& values) {
        // operator[] adds a null entry on a table's first row, so the statement is prepared once
        // per table and then reused. Its placeholder count comes from that first row, so every
        // later row of the table needs the same number of values.
        sqlite3_stmt*& statement = inserts_[&table];
        if (!statement) {
            std::string sql = "INSERT INTO " + table.name + " VALUES (";
            for (std::size_t i = 0; i < values.size(); ++i)
                sql += i ? ",?" : "?";
            sql += ")";
            if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
                throw UserError("Cannot write the database " + path_ + ": " + sqlite3_errmsg(db_));
        }
        for (std::size_t i = 0; i < values.size(); ++i) {
            const DemoValue& v = values[i];
            // SQLite parameter indexes start at 1.
            const int at = static_cast<int>(i + 1);
            switch (v.kind) {
            case DemoValue::Null:
                sqlite3_bind_null(statement, at);
                break;
            case DemoValue::Int:
                sqlite3_bind_int64(statement, at, v.i);
                break;
            case DemoValue::Real:
                sqlite3_bind_double(statement, at, v.d);
                break;
            case DemoValue::Text:
                sqlite3_bind_text(statement, at, v.s.data(), static_cast<int>(v.s.size()), SQLITE_STATIC);
                break;
            }
        }
        if (sqlite3_step(statement) != SQLITE_DONE)
            throw UserError("Cannot write the database " + path_ + ": " + sqlite3_errmsg(db_));
        // The reset readies the statement for the next row.
        sqlite3_reset(statement);
    }

    void Close() {
        for (auto& [table, statement] : inserts_)
            sqlite3_finalize(statement);
        inserts_.clear();
        // db_ is cleared only when the close succeeds; after a failed close, the destructor calls
        // sqlite3_close again.
        if (sqlite3_close(db_) != SQLITE_OK)
            throw UserError("Cannot close the database " + path_ + ": " + sqlite3_errmsg(db_));
        db_ = nullptr;
    }

  private:
    std::string path_;
    sqlite3* db_ = nullptr;
    std::unordered_map<const TableDef*, sqlite3_stmt*> inserts_;
};

class SqliteSink : public DemoSink {
  public:
    explicit SqliteSink(std::map<Alias, std::unique_ptr<SqliteFile>>& files) : files_(files) {}
    void Row(const TableDef& table, const std::vector<DemoValue>& values) override {
        // Rows for an alias that has no file are dropped. The sink holds a reference to the map,
        // so the map must outlive it.
        if (auto it = files_.find(table.alias); it != files_.end())
            it->second->Insert(table, values);
    }

  private:
    std::map<Alias, std::unique_ptr<SqliteFile>>& files_;
};

} // namespace

DemoCounts WriteSqliteDemo(const std::map<Alias, std::string>& paths, const DemoOptions& options, bool overwrite) {
    namespace fs = std::filesystem;
    // All targets are checked and their folders made before any file is written, so a refusal
    // leaves nothing behind.
    for (const auto& [alias, path] : paths) {
        if (!overwrite && fs::exists(path))
            throw UserError("The database " + path + " exists already; use --overwrite to replace it");
        const fs::path parent = fs::path(path).parent_path();
        if (!parent.empty() && !MakeFolders(parent.string()))
            throw UserError("Cannot create the folder " + parent.string());
    }
    std::map<Alias, std::string> temporary;
    std::map<Alias, std::unique_ptr<SqliteFile>> files;
    // Clearing files first destroys the connections, so each file is closed before it is removed;
    // removal errors are ignored.
    auto removeTemporary = [&] {
        files.clear();
        std::error_code ec;
        for (const auto& [alias, path] : temporary)
            fs::remove(path, ec);
    };
    try {
        for (const auto& [alias, path] : paths) {
            temporary[alias] = path + ".part";
            std::error_code ec;
            // Any existing ".part" file is removed, so the database starts empty.
            fs::remove(temporary[alias], ec);
            auto file = std::make_unique<SqliteFile>(temporary[alias]);
            // Bulk load: no journal, no syncs; the file only becomes the database once complete.
            file->Exec("PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; PRAGMA locking_mode=EXCLUSIVE;"
                       "PRAGMA cache_size=-262144; PRAGMA temp_store=MEMORY; PRAGMA threads=4");
            for (const std::string& sql : CreateTableStatements(alias, SqlDialect::Sqlite))
                file->Exec(sql);
            // All rows go in within this one transaction, which is committed in the loop below.
            file->Exec("BEGIN");
            files[alias] = std::move(file);
        }
        SqliteSink sink(files);
        DemoCounts counts = GenerateDemoData(options, sink);
        for (auto& [alias, file] : files) {
            file->Exec("COMMIT");
            // The indexes are made after the rows are in, so the inserts need not update them.
            for (const std::string& sql : CreateIndexStatements(alias, SqlDialect::Sqlite))
                file->Exec(sql);
            // journal_mode goes back to DELETE, so the finished file has a normal rollback
            // journal.
            file->Exec("PRAGMA analysis_limit=1000; ANALYZE; PRAGMA journal_mode=DELETE");
            file->Close();
        }
        // The connections are released before the renames.
        files.clear();
        for (const auto& [alias, path] : paths)
            fs::rename(temporary[alias], path);
        return counts;
    } catch (...) {
        removeTemporary();
        throw;
    }
}

} // namespace zelkon
