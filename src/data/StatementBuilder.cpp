/*
 * Builds parameterized SQL as BoundSql values, whose parameter list stays in the order of the "?"
 * placeholders in the text. The condition helpers produce BoundSql pieces, and AllOf and
 * SelectBuilder join them with operator+=, which appends text and parameters together.
 * InlineParameters turns a result back into literal text for display. PositionalParameters turns
 * named parameters into placeholders and reports the names, so the caller can bind the values.
 */
#include "data/StatementBuilder.h"

#include "common/Text.h"
#include "data/Schema.h"
#include "data/SqlLexer.h"
#include "data/SqlText.h"

#include <cmath>

namespace zelkon {

SqlValue NumberValue(double value) {
    // Every whole double below 2^63 in magnitude converts exactly.
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 9.2e18)
        return static_cast<std::int64_t>(value);
    return value;
}

BoundSql& BoundSql::operator+=(std::string_view text) {
    // This overload adds no parameters, so text appended through it must hold no placeholder.
    sql.append(text);
    return *this;
}

BoundSql& BoundSql::operator+=(const BoundSql& other) {
    sql += other.sql;
    parameters.insert(parameters.end(), other.parameters.begin(), other.parameters.end());
    return *this;
}

BoundSql AllOf(const std::vector<BoundSql>& conditions) {
    BoundSql out;
    for (const BoundSql& c : conditions) {
        if (c.empty())
            continue;
        if (!out.empty())
            out += " AND ";
        out += c;
    }
    return out;
}

BoundSql MatchCondition(std::string_view column, ColumnType type, const SqlValue& value, MatchOptions options) {
    const std::string name(column);
    if (std::holds_alternative<std::monostate>(value))
        return {name + " IS NULL", {}};
    if (type == ColumnType::Text || type == ColumnType::Fixed) {
        std::string text;
        // A number compared with a text column is written as text first; a double goes through
        // SqlNumber.
        if (const auto* s = std::get_if<std::string>(&value))
            text = *s;
        else if (const auto* i = std::get_if<std::int64_t>(&value))
            text = std::to_string(*i);
        else
            text = SqlNumber(std::get<double>(value));
        const std::string target = options.caseInsensitive ? "UPPER(" + name + ")" : name;
        if (options.caseInsensitive)
            text = ToUpperAscii(text);
        if (type == ColumnType::Fixed) // CHAR compares without trailing blanks (the server drops them)
            text = RightTrimmed(std::move(text));
        if (!options.partialKey)
            return {target + " = ?", {text}};
        // An empty prefix matches every row.
        if (text.empty())
            return {"1=1", {}};
        // A prefix as a range, which an index on the column (or on its upper-case form) serves.
        BoundSql range{target + " >= ?", {text}};
        // Case-insensitive, the prefix "AB" gives UPPER(col) >= ? AND UPPER(col) < ? with 'AB' and
        // 'AC' bound. When no upper bound exists, only the lower end remains.
        if (auto bound = PrefixUpperBound(text)) {
            range.sql += " AND " + target + " < ?";
            range.parameters.emplace_back(*bound);
        }
        return range;
    }
    // Null was handled above; other column types ignore both options.
    return EqualTo(column, type, value);
}

BoundSql EqualTo(std::string_view column, ColumnType type, const SqlValue& value) {
    const std::string name(column);
    if (const auto* d = std::get_if<double>(&value); d && (type == ColumnType::Integer || type == ColumnType::SmallInt))
        return {name + " = " + SqlNumber(*d), {}};
    // A null value is bound as well, and "= NULL" is never true.
    return {name + " = ?", {value}};
}

SelectBuilder& SelectBuilder::columns(std::string list) {
    columns_ = std::move(list);
    return *this;
}

SelectBuilder& SelectBuilder::from(std::string table) {
    from_ = {std::move(table), {}};
    return *this;
}

SelectBuilder& SelectBuilder::from(const BoundSql& statement, std::string_view alias) {
    // The sub-statement's parameters enter from_ here, ahead of any WHERE parameter, which matches
    // their order in the built text.
    from_ = {"(", {}};
    from_ += statement;
    from_ += ") ";
    from_ += alias;
    return *this;
}

SelectBuilder& SelectBuilder::where(BoundSql condition) {
    if (!condition.empty())
        where_.push_back(std::move(condition));
    return *this;
}

SelectBuilder& SelectBuilder::orderBy(std::string list) {
    order_ = std::move(list);
    return *this;
}

SelectBuilder& SelectBuilder::limit(int count, int offset) {
    limit_ = count;
    offset_ = offset;
    return *this;
}

BoundSql SelectBuilder::build() const {
    BoundSql out{"SELECT " + columns_ + " FROM ", {}};
    out += from_;
    if (!where_.empty()) {
        out += " WHERE ";
        out += AllOf(where_);
    }
    if (!order_.empty())
        out += " ORDER BY " + order_;
    // A value of -1 leaves the clause out.
    if (limit_ >= 0)
        out += " LIMIT " + std::to_string(limit_);
    if (offset_ >= 0)
        out += " OFFSET " + std::to_string(offset_);
    return out;
}

std::string InlineParameters(const BoundSql& statement) {
    std::string out;
    const std::string_view sql = statement.sql;
    std::size_t next = 0;
    for (std::size_t i = 0; i < sql.size();) {
        const char c = sql[i];
        if (c == '\'' || c == '"') {
            // Quoted literals and names are copied whole, so a "?" inside them is not taken as a
            // placeholder.
            const std::size_t length = sql::QuotedLength(sql, i);
            out.append(sql.substr(i, length));
            i += length;
            continue;
        }
        // Parameters are used in order, and a "?" past the last parameter is copied as it is.
        if (c == '?' && next < statement.parameters.size()) {
            const SqlValue& v = statement.parameters[next++];
            if (const auto* s = std::get_if<std::string>(&v))
                out += SqlQuoted(*s);
            else if (const auto* n = std::get_if<std::int64_t>(&v))
                out += std::to_string(*n);
            else if (const auto* d = std::get_if<double>(&v))
                out += SqlNumber(*d);
            else
                out += "NULL";
        } else {
            out += c;
        }
        ++i;
    }
    return out;
}

BoundSql PositionalParameters(std::string_view sql, std::vector<std::string>* names) {
    BoundSql out;
    // The result carries no parameters. When names is given, it tells the caller which value goes
    // with each "?", with a repeated name listed once per use.
    out.sql = sql::ReplaceParameters(sql, [&](std::string_view name) {
        if (names)
            names->emplace_back(name);
        return std::string("?");
    });
    return out;
}

std::string OrderByClause(SqlDialect dialect, const std::vector<std::string_view>& columns, SortDirection direction) {
    const bool descending = direction == SortDirection::Descending;
    const std::string_view term = descending ? " DESC" : "";
    // Only PostgreSQL gets NULLS terms: Postgres, descending, with [A, B] gives " ORDER BY A DESC
    // NULLS LAST, B DESC NULLS LAST".
    const std::string_view nulls = dialect != SqlDialect::Postgres ? "" : descending ? " NULLS LAST" : " NULLS FIRST";
    std::string clause = " ORDER BY ";
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (i > 0)
            clause += ", ";
        clause.append(columns[i]).append(term).append(nulls);
    }
    return clause;
}

} // namespace zelkon
