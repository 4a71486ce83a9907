#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zelkon {

// SQL built as text. Every value a user typed goes in through SqlQuoted, so nothing typed can end
// a literal.

// The value as an SQL string literal: in single quotes, each single quote inside doubled.
std::string SqlQuoted(std::string_view value);

// Every occurrence of `what`, scanned from the left without overlap, replaced by `by`.
// An empty `what` leaves the text as it is.
std::string ReplaceAll(std::string_view text, std::string_view what, std::string_view by);

// The first character, and every character after one of " ,.;:-!?/{([<", in upper case; every
// other character in lower case ("PLU CODE" gives "Plu Code"). ASCII letters only: other bytes
// (UTF-8 sequences) keep their value.
std::string TitleCase(std::string_view text);

// Clauses are found outside the statement's literals and quoted names.
// The condition put into the statement (the statement is expected upper-cased already):
// after the first "WHERE" as "WHERE" + the character after it + condition + " AND " + the rest
// from that character on; else before the first "GROUP BY", else before the first "ORDER BY",
// else at the end.
std::string SqlAddWhere(std::string_view sql, std::string_view condition);

// The order field put first into the first "ORDER BY" ("ORDER BY" + field + "," + the rest),
// or " ORDER BY field" appended.
std::string SqlAddOrderBy(std::string_view sql, std::string_view field);

// The lookup list's statement: the base statement upper-cased entirely, then the condition
// (when not empty) and the order field (when not empty) added, each part of a UNION on its own.
std::string SqlApplySearch(std::string_view sql, std::string_view condition, std::string_view field);

// Match modes of the lookup list, from the first letter of the setting compared upper-cased:
// "E" exact, "B" begin, anything else partial.
enum class MatchMode { Exact, Begin, Partial };
MatchMode MatchModeFromText(std::string_view text);

// The lookup list's condition for the search text on the search field:
//   partial  Upper(F) LIKE Upper('%T%')
//   begin    Upper(F) LIKE Upper('T%')
//   exact    Upper(F) = Upper('T')
// "%" and "_" typed by the user act as the engine's wildcards.
std::string LookupCondition(MatchMode mode, std::string_view field, std::string_view text);

// One line of a lookup list's column set: field name, width in characters and title, separated
// by tabs. NormaliseColumnLine turns "#9" and tabs into commas, splits the line as a
// comma-separated list in which blanks also separate parts unless a part is in double quotes
// (a doubled quote inside stands for one), trims each part and joins the parts with tabs.
std::string NormaliseColumnLine(std::string_view line);
struct ColumnLine {
    std::string field;
    std::string width;
    std::string title;
};
// Split at the tabs; missing parts are empty, parts after the third are dropped.
ColumnLine SplitColumnLine(std::string_view line);
// The column line made for a visible field when none are given: the width is
// min(40, display width + 2), the title the field's title with "_" as blanks, in TitleCase.
std::string DefaultColumnLine(std::string_view field, int displayWidth, std::string_view title);

// Each string literal that stands alone as the argument of UPPER (any letter case), such as the
// lookup list's Upper('%abc%'), followed by " COLLATE <collation>": on PostgreSQL the literal is
// then upper-cased by the same rules as the columns it is compared with. Other literals, and
// literals inside literals, are left as they are.
std::string CollateUpperLiterals(std::string_view sql, std::string_view collation);

// For PostgreSQL, whose LIKE takes the backslash as its escape character where SQLite's LIKE has
// none: the backslashes of every string literal that is the pattern of a LIKE (the literal itself,
// or the whole argument of UPPER or LOWER, such as the lookup list's Upper('%a\b%')) doubled, so
// that a backslash in a search text matches itself on both engines. "%" and "_" stay wildcards.
// Other literals, and escape-string literals (E'...'), are left as they are.
std::string LikeBackslashesAsCharacters(std::string_view sql);

// The statement with every item of its final ORDER BY clause (outside parentheses and literals)
// ordering nulls as SQLite does, for PostgreSQL, whose default is the other way round: an
// expression E becomes "(E) IS NULL DESC, E" ("(E) IS NULL, E DESC" when descending), a column
// number gets " NULLS FIRST" (" NULLS LAST"), and so does every item of the order of a UNION or
// SELECT DISTINCT (which may only name output columns); items that already say where nulls go are
// left alone.
std::string OrderByNullsAsSqlite(std::string_view sql);

// True when the statement ends with an ORDER BY clause outside parentheses and literals.
bool SqlHasOrderBy(std::string_view sql);

// Types of the columns that filters and conversions need to know.
enum class ColumnType { Text, Fixed, SmallInt, Integer, Float, DateTime, Blob };

// A filter expression of the datasets ("S_Status='F' And S_Store='HQ  '", "(S_Date >= '01/05/2024')
// and ...") turned into an SQL condition. Grammar: comparisons of a column with a quoted or numeric
// constant (=, <>, <, >, <=, >=), "IS [NOT] NULL", joined by AND / OR, with NOT and parentheses;
// keywords in any case. Column names must be known to `columnType` (which gives nothing for an
// unknown name). A constant compared with a date-time column is read as a day/month/year date,
// optionally with a time; a date without a time compares the date alone, both ends inclusive
// (`S_Date <= '31/05/2024'` admits any time on that day). Throws UserError for an unknown
// column, a malformed expression or a date that cannot be read.
using ColumnTypeOf = std::function<std::optional<ColumnType>(std::string_view column)>;
std::string FilterToSql(std::string_view filter, const ColumnTypeOf& columnType);

// "dd/mm/yyyy" with an optional " hh:mm" or " hh:mm:ss" read into the stored form
// "YYYY-MM-DD HH:MM:SS"; nothing when the text is not such a date. `hasTime` tells whether a
// time was given.
std::optional<std::string> DayMonthYearToSql(std::string_view text, bool* hasTime = nullptr);

// The day after a stored date-time's date, as "YYYY-MM-DD 00:00:00".
std::string NextDaySql(std::string_view sqlDateTime);

// The smallest text greater than every text that starts with `prefix` in binary (code point)
// order, or nothing when there is none (empty prefix). Works on UTF-8.
std::optional<std::string> PrefixUpperBound(std::string_view prefix);

// Named parameters (":Name", not "::") outside literals replaced by the SQL literal that `value`
// gives for the name (matched without regard to case). Throws UserError naming a parameter that
// `value` does not know.
std::string BindParameters(std::string_view sql,
                           const std::function<std::optional<std::string>(std::string_view)>& value);

// The names of the named parameters of a statement, in order of appearance, each once.
std::vector<std::string> ParameterNames(std::string_view sql);

} // namespace zelkon
