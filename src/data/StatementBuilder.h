#pragma once

#include "data/ColumnType.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The program's own SELECT statements, built with "?" placeholders: the values that come from a
// user or from a row travel beside the text as an ordered list of parameters, so no value is ever
// pasted into a statement.
namespace zelkon {

// A value bound to a placeholder: null, text, a whole number or a fractional one.
using SqlValue = std::variant<std::monostate, std::string, std::int64_t, double>;

// A number as bound: a whole number when the value is one (and fits), else the fraction.
SqlValue NumberValue(double value);

// Statement text with "?" placeholders and the values for them, in the order they appear.
struct BoundSql {
    std::string sql;
    std::vector<SqlValue> parameters;

    bool empty() const { return sql.empty(); }
    BoundSql& operator+=(std::string_view text);
    BoundSql& operator+=(const BoundSql& other);
};

// The conditions joined by " AND " (empty ones left out).
BoundSql AllOf(const std::vector<BoundSql>& conditions);

// How a locate compares text: without regard to letter case (ASCII), and/or the value as a prefix.
struct MatchOptions {
    bool caseInsensitive = false;
    bool partialKey = false;
};

// The condition that a column of the given type matches a value, as a locate or a lookup asks:
//   null                        column IS NULL
//   text, exact                 column = ?          (UPPER(column) = ? without regard to case)
//   text, prefix                column >= ? AND column < ?  (the range an index serves; "1=1" for
//                               an empty prefix; the upper end left out when there is none)
//   other types                 column = ?
// Text of a fixed-width (CHAR) column is compared without trailing blanks, as the server stores it.
// A fraction compared with a whole-number column is written as a number: bound, the server would
// round it to the column's type first.
BoundSql MatchCondition(std::string_view column, ColumnType type, const SqlValue& value, MatchOptions options = {});

// "column = ?" with the value bound, as a restriction to a master row asks (a null value matches no
// row; text is compared as it is). A fraction compared with a whole-number column is written as a
// number, as in MatchCondition.
BoundSql EqualTo(std::string_view column, ColumnType type, const SqlValue& value);

// SELECT columns FROM source [WHERE conditions AND-ed] [ORDER BY order] [LIMIT n [OFFSET m]].
class SelectBuilder {
  public:
    SelectBuilder& columns(std::string list);
    SelectBuilder& from(std::string table);
    // A statement as the source, named `alias`: FROM (statement) alias.
    SelectBuilder& from(const BoundSql& statement, std::string_view alias);
    SelectBuilder& where(BoundSql condition); // added to the others with AND; empty ones ignored
    SelectBuilder& orderBy(std::string list);
    SelectBuilder& limit(int count, int offset = -1);
    BoundSql build() const;

  private:
    std::string columns_ = "*";
    BoundSql from_;
    std::vector<BoundSql> where_;
    std::string order_;
    int limit_ = -1;
    int offset_ = -1;
};

enum class SqlDialect;

// " ORDER BY a, b, ..." in which nulls sort as SQLite sorts them on both engines: below every
// value, so first in an ascending order and last in a descending one. PostgreSQL sorts them above
// every value; its terms say where they go (" NULLS FIRST", " NULLS LAST").
enum class SortDirection { Ascending, Descending };
std::string OrderByClause(SqlDialect dialect, const std::vector<std::string_view>& columns,
                          SortDirection direction = SortDirection::Ascending);

// The statement with each placeholder replaced by its value as a literal (text in single quotes,
// inner quotes doubled; numbers as written; NULL): for logs, messages and the text forms of the
// helpers. Placeholders inside literals and quoted names are not placeholders.
std::string InlineParameters(const BoundSql& statement);

// The statement with its named parameters (":Name") turned into "?" placeholders, and their names
// in the order the placeholders appear (a name used twice appears twice).
BoundSql PositionalParameters(std::string_view sql, std::vector<std::string>* names);

} // namespace zelkon
