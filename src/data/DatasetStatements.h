#pragma once

#include "data/FilterParser.h"
#include "data/Schema.h"
#include "data/StatementBuilder.h"

#include <string>
#include <string_view>
#include <vector>

// The statements a dataset reads its rows with, composed from plain inputs: a table with its
// columns, order, filter and master restriction, or a query's text. The values travel as bound
// parameters; the dataset gathers the inputs from its fields and its master and runs the result.
namespace zelkon {

// The filter expression (FilterToBoundSql) in parentheses, so that it can be AND-ed with other
// conditions; empty for an empty filter.
BoundSql FilterCondition(std::string_view filter, const ColumnTypeOf& columnType);

// A detail column that must equal the value of its master's column.
struct MasterKey {
    std::string column;
    ColumnType type = ColumnType::Text;
    SqlValue value;
};
// Each key as "column = ?" (EqualTo), AND-ed; empty without keys.
BoundSql MasterCondition(const std::vector<MasterKey>& keys);

// The ORDER BY list of a table: the columns asked for, then the columns of the table's row key
// that are not among them (so that rows equal in the order come the same way each time). On
// PostgreSQL each column sorts its nulls first, as SQLite does.
std::string TableOrderList(std::string_view table, const std::vector<std::string>& order, SqlDialect dialect);

// What the database tells about a query's partial matches on the item table; asked only when the
// rewrite depends on it, so an implementation may ask the database and keep the answer.
class SearchFacts {
  public:
    virtual ~SearchFacts() = default;
    // The database has the item table's substring indexes (every one that narrows a search).
    virtual bool hasSearchIndexes() = 0;
    // The count statement of SearchIndexCandidates gives at most the limit.
    virtual bool fewCandidates(const std::string& countStatement) = 0;
    // The item table's column holds few distinct values and an index starts with it.
    virtual bool fewValues(const std::string& column) = 0;
};

// A query's statement as it is sent to its database, its named parameters as "?" placeholders
// (their names in `names`, in placeholder order; the values are the caller's). The text columns
// compare by code point and upper-case ASCII letters only on both engines, so on PostgreSQL the
// literals upper-cased beside them use the "C" collation, the query's own order puts nulls first
// and a backslash in a LIKE pattern is a character, as on SQLite. A partial match on the item
// table is rewritten to be served by its indexes (see SqlRewrites.h), as `facts` allow;
// `indexedSearchLimit` is the most rows SQLite's substring index may give for them to be read
// and sorted rather than the list's order walked. Either way the rows and their order are those
// of the statement as written.
BoundSql QueryStatement(std::string_view sql, SqlDialect dialect, int indexedSearchLimit, SearchFacts& facts,
                        std::vector<std::string>* names);

// A column and the value it is set to.
struct ColumnValue {
    std::string column;
    SqlValue value;
};
// UPDATE table SET column = ?, ... WHERE match.
BoundSql UpdateStatement(std::string_view table, const std::vector<ColumnValue>& values, const BoundSql& match);

// The statements of one dataset. A table dataset reads its columns in its order with the row key
// added; a query dataset reads its query in the query's own order, through a sub-select when
// filtered.
class DatasetStatements {
  public:
    // `where`: the filter and the master restriction (see FilterCondition, MasterCondition).
    static DatasetStatements Table(std::string table, std::vector<std::string> columns, std::vector<std::string> order,
                                   BoundSql where, SqlDialect dialect);
    // `statement`: the query as QueryStatement gives it, bound; `filter`: empty when unfiltered.
    static DatasetStatements Query(BoundSql statement, BoundSql filter, SqlDialect dialect);

    // Every row, in order.
    BoundSql rows() const;
    // The first row, in order, that meets `match` (a locate or a lookup).
    BoundSql firstMatch(const BoundSql& match) const;
    // How many rows there are.
    BoundSql count() const;
    // The number, from 1, of the first row that meets `match`: a table numbers its rows in its
    // order and reads only their row key (`match` is a condition on the key); a query numbers
    // its own order (`match` as for firstMatch).
    BoundSql position(const BoundSql& match) const;
    // Rows from `offset`, at most `count`. Pages of an unfiltered query with its own order on
    // PostgreSQL, which returns rows equal in that order in any order from one run to the next,
    // add each of the query's `outputColumns` to the order so that pages never overlap or leave
    // gaps (see pagesNeedOutputColumns; ignored otherwise).
    BoundSql page(int offset, int count, int outputColumns = 0) const;
    bool pagesNeedOutputColumns() const;
    // The statement of rows() without rows, to learn its columns.
    BoundSql noRows() const;

  private:
    DatasetStatements() = default;
    bool query_ = false;
    BoundSql source_; // queries: the statement
    std::string table_;
    std::vector<std::string> columns_;
    std::vector<std::string> order_;
    BoundSql where_;
    SqlDialect dialect_ = SqlDialect::Sqlite;

    std::string selectList() const;
    std::string orderList() const;
};

} // namespace zelkon
