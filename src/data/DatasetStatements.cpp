#include "data/DatasetStatements.h"

#include "common/Text.h"
#include "data/SqlRewrites.h"

#include <algorithm>

namespace zelkon {

namespace {

std::string Joined(const std::vector<std::string>& parts) {
    std::string out;
    for (const std::string& part : parts) {
        if (!out.empty())
            out += ", ";
        out += part;
    }
    return out;
}

// SQLite: a partial match on the item table reads the rows its substring index gives and sorts
// them when the database has the index (complete, with the triggers that keep it in step) and it
// gives few rows. Otherwise the list's order is walked (an index on the ordered column, when there
// is one) and each row tested, with a LIKE that needs no copy of the text: when many rows match,
// the first page is full after a short walk.
std::string SqliteStatement(const std::string& text, int indexedSearchLimit, SearchFacts& facts) {
    if (const std::optional<std::string> candidates = SearchIndexCandidates(text, indexedSearchLimit))
        if (facts.hasSearchIndexes() && facts.fewCandidates(*candidates))
            return PrefilterBySearchIndex(text);
    // A list ordered by the column it searches, when the column holds few distinct values (as
    // the database's statistics tell): each value is tested once, not each row.
    const std::optional<std::string> column = OrderedSearchColumn(text);
    return column && facts.fewValues(*column) ? SqliteLikeByMatchingValues(text, *column)
                                              : SqliteLikeWithoutUpper(text);
}

std::string PostgresStatement(std::string text, SearchFacts& facts) {
    const std::optional<std::string> column = OrderedSearchColumn(text);
    if (column && facts.fewValues(*column)) {
        // A list ordered by the column it searches, which holds few distinct values: each value
        // is tested once, and the rows of the matching ones are read along the column's index
        // until the page is full, however many rows match.
        text = PostgresLikeByMatchingValues(text, *column);
    } else if (column) {
        // Any other list ordered by the column it searches is sorted from the rows that match
        // (found through the column's trigram index, when the server expects that to be cheaper
        // than reading the table), never read by walking the index its opening uses: this server
        // reads the row of every entry it walks before testing it, and the matches may first come
        // far into the order. The order is the same: "C || ''" is C (null stays null, the
        // collation stays C's).
        const std::size_t at = ToUpperAscii(text).rfind(*column);
        if (at != std::string::npos)
            text.insert(at + column->size(), " || ''");
    } else if (std::string narrowed = PrefilterByTrigramIndexes(text); narrowed != text) {
        // A list in another order: the rows that match are read through the trigram indexes when
        // the database has them, whatever order the server could walk.
        if (facts.hasSearchIndexes())
            text = std::move(narrowed);
    }
    return OrderByNullsAsSqlite(LikeBackslashesAsCharacters(CollateUpperLiterals(text, "\"C\"")));
}

} // namespace

BoundSql FilterCondition(std::string_view filter, const ColumnTypeOf& columnType) {
    if (filter.empty())
        return {};
    BoundSql condition{"(", {}};
    condition += FilterToBoundSql(filter, columnType);
    condition += ")";
    return condition;
}

BoundSql MasterCondition(const std::vector<MasterKey>& keys) {
    std::vector<BoundSql> parts;
    for (const MasterKey& key : keys)
        parts.push_back(EqualTo(key.column, key.type, key.value));
    return AllOf(parts);
}

std::string TableOrderList(std::string_view table, const std::vector<std::string>& order, SqlDialect dialect) {
    std::vector<std::string> columns = order;
    if (const TableDef* t = FindTable(table)) {
        for (const std::string& key : t->rowKey)
            if (std::ranges::none_of(columns, [&](const std::string& c) { return EqualsNoCase(c, key); }))
                columns.push_back(key);
    }
    if (dialect == SqlDialect::Postgres)
        for (std::string& c : columns)
            c += " NULLS FIRST";
    return Joined(columns);
}

BoundSql QueryStatement(std::string_view sql, SqlDialect dialect, int indexedSearchLimit, SearchFacts& facts,
                        std::vector<std::string>* names) {
    const std::string text(sql);
    const std::string sent = dialect == SqlDialect::Postgres ? PostgresStatement(text, facts)
                                                             : SqliteStatement(text, indexedSearchLimit, facts);
    return PositionalParameters(sent, names);
}

BoundSql UpdateStatement(std::string_view table, const std::vector<ColumnValue>& values, const BoundSql& match) {
    BoundSql update{"UPDATE " + std::string(table) + " SET ", {}};
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0)
            update += ", ";
        update += BoundSql{values[i].column + " = ?", {values[i].value}};
    }
    update += " WHERE ";
    update += match;
    return update;
}

DatasetStatements DatasetStatements::Table(std::string table, std::vector<std::string> columns,
                                           std::vector<std::string> order, BoundSql where, SqlDialect dialect) {
    DatasetStatements s;
    s.table_ = std::move(table);
    s.columns_ = std::move(columns);
    s.order_ = std::move(order);
    s.where_ = std::move(where);
    s.dialect_ = dialect;
    return s;
}

DatasetStatements DatasetStatements::Query(BoundSql statement, BoundSql filter, SqlDialect dialect) {
    DatasetStatements s;
    s.query_ = true;
    s.source_ = std::move(statement);
    s.where_ = std::move(filter);
    s.dialect_ = dialect;
    return s;
}

std::string DatasetStatements::selectList() const { return Joined(columns_); }

std::string DatasetStatements::orderList() const { return TableOrderList(table_, order_, dialect_); }

BoundSql DatasetStatements::rows() const {
    if (query_)
        return where_.empty() ? source_ : SelectBuilder().from(source_, "zq").where(where_).build();
    return SelectBuilder().columns(selectList()).from(table_).where(where_).orderBy(orderList()).build();
}

BoundSql DatasetStatements::firstMatch(const BoundSql& match) const {
    if (query_) // the query's own order
        return SelectBuilder().from(rows(), "zq").where(match).limit(1).build();
    return SelectBuilder()
        .columns(selectList())
        .from(table_)
        .where(where_)
        .where(match)
        .orderBy(orderList())
        .limit(1)
        .build();
}

BoundSql DatasetStatements::count() const {
    SelectBuilder count;
    count.columns("COUNT(*)");
    if (query_)
        count.from(rows(), "zc");
    else
        count.from(table_).where(where_);
    return count.build();
}

BoundSql DatasetStatements::position(const BoundSql& match) const {
    BoundSql numbered;
    if (query_) {
        numbered = SelectBuilder().columns("ROW_NUMBER() OVER () AS zrn, zq.*").from(rows(), "zq").build();
    } else {
        const TableDef* t = FindTable(table_);
        const std::string key = t ? Joined(t->rowKey) : std::string();
        numbered = SelectBuilder()
                       .columns("ROW_NUMBER() OVER (ORDER BY " + orderList() + ") AS zrn, " + key)
                       .from(table_)
                       .where(where_)
                       .build();
    }
    return SelectBuilder().columns("zrn").from(numbered, "zz").where(match).limit(1).build();
}

bool DatasetStatements::pagesNeedOutputColumns() const {
    // SQLite returns rows equal in the query's order in the same order on every run of the same
    // plan; adding columns to its ORDER BY would only cost the index that serves the order (a full
    // sort of the table for the lookup list's first page).
    return query_ && dialect_ == SqlDialect::Postgres && where_.empty() && SqlHasOrderBy(source_.sql);
}

BoundSql DatasetStatements::page(int offset, int count, int outputColumns) const {
    BoundSql sql = rows();
    // PostgreSQL still reads the index of the leading column and sorts only the ties.
    if (pagesNeedOutputColumns())
        for (int i = 1; i <= outputColumns; ++i)
            sql += ", " + std::to_string(i) + " NULLS FIRST";
    sql += " LIMIT " + std::to_string(count) + " OFFSET " + std::to_string(offset);
    return sql;
}

BoundSql DatasetStatements::noRows() const {
    BoundSql sql = rows();
    sql += " LIMIT 0";
    return sql;
}

} // namespace zelkon
