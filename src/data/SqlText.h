#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The SQL helpers kept in files of their own, for the callers of this header.
#include "data/FilterParser.h"
#include "data/LookupColumns.h"
#include "data/SqlRewrites.h"

namespace zelkon {

// SQL built as text. Every value a user typed goes in through SqlQuoted, so nothing typed can end
// a literal.

// The value as an SQL string literal: in single quotes, each single quote inside doubled.
std::string SqlQuoted(std::string_view value);

// A number as an SQL literal: the shortest text that reads back as the same double, with a point
// whatever the C library's locale.
std::string SqlNumber(double value);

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