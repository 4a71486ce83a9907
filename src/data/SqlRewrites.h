#pragma once

#include <optional>
#include <string>
#include <string_view>

// Rewrites of a statement for the engine it runs on, so that PostgreSQL answers as SQLite does.
namespace zelkon {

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

// For SQLite with the substring index of the item table (SearchIndexes in data/Schema.h): in a
// statement that reads MAS_STOCK alone, each condition UPPER(C) LIKE UPPER('pattern') outside
// parentheses, on a column C of SearchIndexColumns(), whose pattern holds a run of at least three
// characters other than "%" and "_", becomes
//   (UPPER(C) LIKE UPPER('pattern') AND ROWID IN (SELECT ROWID FROM MAS_STOCK_SEARCH WHERE
//    MAS_STOCK_SEARCH MATCH '{C} : "run" AND ...'))
// with one phrase per such run. The index finds every row whose column holds each run, case
// folded more widely than LIKE folds it, so it only narrows the rows the unchanged condition
// then checks: the rows found are those of the condition alone. Anything else (a negated or
// escaped LIKE, a join, a pattern of shorter pieces, text that is not UTF-8) is left as it is.
std::string PrefilterBySearchIndex(std::string_view sql);

// For PostgreSQL with the trigram indexes of the item table: the same conditions as
// PrefilterBySearchIndex narrows become
//   (UPPER(C) LIKE UPPER('pattern') AND ctid = ANY(ARRAY(SELECT ctid FROM MAS_STOCK WHERE
//    UPPER(C) LIKE UPPER('pattern'))))
// The inner statement is answered from the trigram index; the outer one then reads those rows
// alone and sorts them, rather than walking an index in the list's order and reading every row
// it passes, which the server may choose when it expects many rows to match. The rows are those
// of the condition alone: the statement reads one snapshot.
std::string PrefilterByTrigramIndexes(std::string_view sql);

// The statement that counts, up to limit + 1, the rows the substring index gives for the
// conditions PrefilterBySearchIndex narrows (all of them at once); nothing when it narrows none.
// The count tells how many rows the narrowed statement would read and sort, so the caller can
// choose it when they are few, and otherwise walk the list's order.
std::optional<std::string> SearchIndexCandidates(std::string_view sql, int limit);

// For SQLite, whose LIKE folds the case of the ASCII letters only, as its UPPER changes only
// them: in a statement over the item table alone, each condition UPPER(C) LIKE UPPER('pattern')
// that PrefilterBySearchIndex would consider (whatever the length of the pattern's pieces)
// becomes the same test C LIKE 'pattern', which needs no copy of the text per row and is
// answered from an index on C without reading the row.
std::string SqliteLikeWithoutUpper(std::string_view sql);

// The column C when the statement, one SqliteLikeWithoutUpper rewrites, ends with "ORDER BY C"
// and has such a condition on C: the list is ordered by the column it searches.
std::optional<std::string> OrderedSearchColumn(std::string_view sql);

// For SQLite, when the ordered column C of OrderedSearchColumn holds few distinct values: the
// statement of SqliteLikeWithoutUpper with the condition on C written
//   C LIKE 'pattern' AND C IN (the distinct values of C, each found by one step along the index
//                              on C, that are LIKE 'pattern')
// The values are tested once each rather than once per row, and the rows are then read from the
// index on C value by value, in its order, until the page is full: the rows and their order are
// those of the walk along that index.
std::string SqliteLikeByMatchingValues(std::string_view sql, std::string_view column);

// For PostgreSQL, when the ordered column C of OrderedSearchColumn holds few distinct values and
// an index starts with C: the statement with each condition UPPER(C) LIKE UPPER('pattern') on C
// written
//   C = ANY(ARRAY(the distinct values of C, each found by one step along that index, whose
//                 UPPER(value) LIKE UPPER('pattern')))
// and its final "ORDER BY C" as "ORDER BY C NULLS FIRST" (the same order: no row it keeps has a
// null C). The values are tested once each; the server then reads the rows of the matching values
// along the index, in its order, until the page is full, rather than reading every matching row
// and sorting them. A value equals the column byte for byte, so the rows are those of the
// condition. Conditions on other columns are left as they are.
std::string PostgresLikeByMatchingValues(std::string_view sql, std::string_view column);

// True when the statement ends with an ORDER BY clause outside parentheses and literals.
bool SqlHasOrderBy(std::string_view sql);

} // namespace zelkon
