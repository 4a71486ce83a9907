// The dataset's statements: their inputs gathered from the dataset, its fields and its master,
// composed by DatasetStatements, and run.
#include "data/Dataset.h"

#include "data/DatasetStatements.h"
#include "data/DatasetSupport.h"
#include "data/Query.h"

#include <QSqlError>
#include <QSqlField>
#include <algorithm>

namespace zelkon::data {

namespace {

// How many distinct values the item table's column holds, by the statistics the database keeps
// (ANALYZE), when an index starts with the column (so that each value is one step along it);
// nothing when there are no statistics or no such index.
// A statistics table that is not there (no ANALYZE yet) counts as no statistics.
std::optional<double> DistinctValueCount(const QSqlDatabase& db, SqlDialect dialect, const std::string& column) try {
    const QVariantList values{QString::fromStdString(column)};
    if (dialect == SqlDialect::Postgres) {
        // n_distinct: the count, or minus the fraction of the rows when it grows with the table.
        Query q(db, "statistics",
                "SELECT s.n_distinct, c.reltuples FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace "
                "JOIN pg_stats s ON s.schemaname = n.nspname AND s.tablename = c.relname "
                "WHERE c.oid = to_regclass('mas_stock') AND s.attname = lower(?) AND EXISTS (SELECT 1 FROM pg_index i "
                "JOIN pg_attribute a ON a.attrelid = i.indrelid AND a.attnum = i.indkey[0] "
                "JOIN pg_class ic ON ic.oid = i.indexrelid JOIN pg_am am ON am.oid = ic.relam "
                "WHERE i.indrelid = c.oid AND a.attname = s.attname AND am.amname = 'btree' AND i.indpred IS NULL)",
                values);
        if (!q.Next())
            return std::nullopt;
        const double distinct = q.Number(0), rows = q.Number(1);
        if (distinct > 0)
            return distinct;
        if (distinct < 0 && rows >= 0)
            return -distinct * rows;
        return std::nullopt;
    }
    // sqlite_stat1 holds, per index, the rows and the rows per value of its first column.
    Query q(db, "statistics",
            "SELECT s.stat FROM sqlite_stat1 s, pragma_index_info(s.idx) i WHERE s.tbl = 'MAS_STOCK' COLLATE NOCASE "
            "AND i.seqno = 0 AND i.name = ? COLLATE NOCASE",
            values);
    if (!q.Next())
        return std::nullopt;
    const QStringList numbers = q.Value(0).toString().split(' ', Qt::SkipEmptyParts);
    if (numbers.size() < 2)
        return std::nullopt;
    const double rows = numbers[0].toDouble(), perValue = numbers[1].toDouble();
    if (perValue <= 0)
        return std::nullopt;
    return rows / perValue;
} catch (const DataError&) {
    return std::nullopt;
}

QString CleanStatement(const QString& sql) {
    QString s = sql.trimmed();
    while (s.endsWith(';'))
        s = s.chopped(1).trimmed();
    return s;
}

} // namespace

BoundSql Dataset::boundSql() const {
    // What the database tells about the query's partial matches, asked once per SQL text.
    class Facts final : public SearchFacts {
      public:
        explicit Facts(const Dataset& dataset) : d_(dataset) {}
        bool hasSearchIndexes() override {
            if (!d_.searchIndex_)
                d_.searchIndex_ =
                    std::ranges::none_of(MissingSearchIndexes(d_.db(), Alias::App), &SearchIndexDef::narrows);
            return *d_.searchIndex_;
        }
        bool fewCandidates(const std::string& countStatement) override {
            if (!d_.fewCandidates_) {
                Query q(d_.db(), d_.name_, QString::fromStdString(countStatement));
                d_.fewCandidates_ = q.Next() && q.Integer(0) <= d_.indexedSearchLimit_;
            }
            return *d_.fewCandidates_;
        }
        bool fewValues(const std::string& column) override { return d_.searchByValues(column); }

      private:
        const Dataset& d_;
    } facts(*this);
    std::vector<std::string> names;
    BoundSql bound = QueryStatement(CleanStatement(sql_).toStdString(), dialect(), indexedSearchLimit_, facts, &names);
    // Each parameter is bound to the master's column of the same name (null while the master has
    // no current row).
    const bool ready = masterReady();
    for (const std::string& name : names) {
        const QString column = QString::fromStdString(name);
        const Field* f = master_ ? master_->field(column) : nullptr;
        if (!f)
            throw UserError("Parameter '" + name + "' has no value");
        bound.parameters.push_back(ready ? BindValue(master_->value(column), f->type) : SqlValue{});
    }
    return bound;
}

bool Dataset::searchByValues(const std::string& column) const {
    if (!fewValues_) {
        // A step along an index costs about a microsecond on SQLite and several on PostgreSQL:
        // these many values are tested well within the time of a page.
        const int limit = distinctValueLimit_.value_or(dialect() == SqlDialect::Postgres ? 2000 : 5000);
        const std::optional<double> count = DistinctValueCount(db(), dialect(), column);
        fewValues_ = count && *count <= limit;
    }
    return *fewValues_;
}

BoundSql Dataset::whereClause() const {
    BoundSql filter = FilterCondition(
        filter_.trimmed().isEmpty() ? std::string() : filter_.toStdString(), [this](std::string_view c) {
            return columnType(QString::fromUtf8(c.data(), static_cast<qsizetype>(c.size())));
        });
    std::vector<MasterKey> keys;
    if (master_) {
        for (int k = 0; k < detailFields_.size(); ++k) {
            const QString& f = detailFields_[k];
            const QString m = k < masterFields_.size() ? masterFields_[k] : f;
            const std::optional<ColumnType> type = columnType(f);
            if (!master_->field(m) || !type)
                throw DataError(name_.toStdString() + ": Field '" + f.toStdString() + "' not found",
                                DataError::Kind::Rejected);
            keys.push_back({f.toStdString(), *type, BindValue(master_->value(m), *type)});
        }
    }
    return AllOf({std::move(filter), MasterCondition(keys)});
}

DatasetStatements Dataset::statements() const {
    if (isQuery()) {
        BoundSql query = boundSql();
        BoundSql filter = filter_.trimmed().isEmpty() ? BoundSql{} : whereClause();
        return DatasetStatements::Query(std::move(query), std::move(filter), dialect());
    }
    BoundSql where = whereClause();
    std::vector<std::string> columns, order;
    for (const QString& c : columns_)
        columns.push_back(c.toStdString());
    for (const QString& c : order_)
        order.push_back(c.toStdString());
    return DatasetStatements::Table(table_.toStdString(), std::move(columns), std::move(order), std::move(where),
                                    dialect());
}

BoundSql Dataset::pageSql(int offset, int count) {
    const DatasetStatements sql = statements();
    int columns = 0;
    if (sql.pagesNeedOutputColumns()) {
        // The query's output columns, learnt once per SQL text.
        auto known = orderedColumnCount_.constFind(sql_);
        if (known != orderedColumnCount_.constEnd()) {
            columns = *known;
        } else {
            columns = Query(db(), name_, sql.noRows()).ColumnCount();
            orderedColumnCount_.insert(sql_, columns);
        }
    }
    return sql.page(offset, count, columns);
}

QVector<Row> Dataset::runRows(const BoundSql& sql, const QString& what) {
    Query q(db(), what.isEmpty() ? name_ : name_ + " (" + what + ")", sql);
    if (isQuery() && fieldsSql_ != sql_) {
        const QSqlRecord record = q.Record();
        QStringList names;
        QList<QMetaType> types;
        for (int i = 0; i < record.count(); ++i) {
            names << record.fieldName(i);
            types << record.field(i).metaType();
        }
        buildFields(names, types);
        fieldsSql_ = sql_;
    }
    QVector<Row> rows;
    while (q.Next())
        rows.append(normaliseRow(q.Record()));
    q.Finish();
    return rows;
}

} // namespace zelkon::data
