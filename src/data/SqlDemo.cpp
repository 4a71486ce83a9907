/*
 * Loads the demo data into open Qt connections. Tables are created first, then one transaction is
 * begun per distinct connection. The generated rows are streamed through BatchSink, which gathers
 * them per table into multi-row INSERT statements. Once the rows are committed, indexes are
 * created and ANALYZE runs. ExecStatements is the single path by which every statement is
 * executed.
 */
#include "data/SqlDemo.h"

#include "data/Connections.h"

#include "data/Query.h"
#include "data/SqlText.h"

#include <QSqlDatabase>
#include <QSqlError>

#include <unordered_map>

namespace zelkon::data {

void ExecStatements(const QString& connection, const std::vector<std::string>& statements) {
    QSqlDatabase db = Connection(connection);
    // The first 60 characters go along with the full text, so that a failure can name the
    // statement.
    for (const std::string& sql : statements)
        Query(db, QString::fromStdString(sql.substr(0, 60)), QString::fromStdString(sql));
}

namespace {

class BatchSink : public DemoSink {
  public:
    explicit BatchSink(const std::map<Alias, QString>& connections) : connections_(connections) {}

    void Row(const TableDef& table, const std::vector<DemoValue>& values) override {
        auto connection = connections_.find(table.alias);
        // Rows of an alias that has no connection are dropped.
        if (connection == connections_.end())
            return;
        // Batches are keyed by the TableDef's address, so each table must be passed as the same
        // object every time.
        Batch& batch = batches_[&table];
        batch.connection = connection->second;
        std::string& sql = batch.sql;
        // The first row opens the statement, and later rows append to it: two rows become "INSERT
        // INTO t VALUES (1,'a'),(2,NULL)".
        sql += sql.empty() ? "INSERT INTO " + table.name + " VALUES (" : ",(";
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (i)
                sql += ',';
            const DemoValue& v = values[i];
            switch (v.kind) {
            case DemoValue::Null:
                sql += "NULL";
                break;
            case DemoValue::Int:
                sql += std::to_string(v.i);
                break;
            case DemoValue::Real:
                sql += SqlNumber(v.d);
                break;
            case DemoValue::Text:
                sql += SqlQuoted(v.s);
                break;
            }
        }
        sql += ')';
        // A full batch runs at 500 rows. Any remainder waits for FlushAll.
        if (++batch.rows == 500)
            Flush(batch);
    }

    void FlushAll() {
        for (auto& [table, batch] : batches_)
            Flush(batch);
    }

  private:
    struct Batch {
        QString connection;
        std::string sql;
        int rows = 0;
    };
    // This is only a reference, so the map must outlive the sink, as it does inside LoadDemoData.
    const std::map<Alias, QString>& connections_;
    std::unordered_map<const TableDef*, Batch> batches_;

    static void Flush(Batch& batch) {
        // This guard stops an empty statement from running when a batch was just flushed at
        // exactly 500 rows.
        if (batch.rows == 0)
            return;
        ExecStatements(batch.connection, {batch.sql});
        batch.sql.clear();
        batch.rows = 0;
    }
};

} // namespace

DemoCounts LoadDemoData(const std::map<Alias, QString>& connections, const DemoOptions& options) {
    for (const auto& [alias, connection] : connections)
        ExecStatements(connection, CreateTableStatements(alias, DialectOf(Connection(connection))));
    // Several aliases may share one connection. This map ensures each connection begins only one
    // transaction, and it later drives commit, rollback and ANALYZE once per connection.
    std::map<QString, bool> begun;
    for (const auto& [alias, connection] : connections) {
        if (!begun[connection] && !Connection(connection).transaction())
            throw DataError(ErrorText("Cannot begin a transaction", Connection(connection).lastError()),
                            DataError::Kind::Connection);
        begun[connection] = true;
    }
    BatchSink sink(connections);
    DemoCounts counts;
    try {
        counts = GenerateDemoData(options, sink);
        // The remaining partial batches are flushed inside the try, so their failure also rolls
        // everything back.
        sink.FlushAll();
    } catch (...) {
        // Every begun transaction is undone before the original exception propagates.
        for (const auto& [connection, yes] : begun)
            Connection(connection).rollback();
        throw;
    }
    for (const auto& [connection, yes] : begun)
        if (!Connection(connection).commit())
            throw DataError(ErrorText("Cannot commit the demo data", Connection(connection).lastError()),
                            DataError::Kind::Connection);
    // Indexes are created only after the rows are committed, so inserting the rows never updates
    // them.
    for (const auto& [alias, connection] : connections) {
        const SqlDialect dialect = DialectOf(Connection(connection));
        ExecStatements(connection, CreateIndexStatements(alias, dialect));
    }
    for (const auto& [connection, yes] : begun)
        ExecStatements(connection, {"ANALYZE"});
    return counts;
}

} // namespace zelkon::data
