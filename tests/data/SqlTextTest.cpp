/*
 * Pins, as exact expected strings, the rewrites the data layer makes to SQL text: placing a search
 * condition and its order into a statement, building lookup conditions, marking or doubling parts
 * of the literals of a case-folded match, narrowing a partial match on the item table through its
 * indexes or through the ordered column's distinct values, and giving nulls one place in an order.
 * Each function takes text and returns text, so blanks, line breaks and case in the expected
 * strings are part of what is checked. Clause words and matches count only outside quoted literals
 * and at the statement's top level, and a form a rewrite does not handle comes back unchanged.
 */
#include "data/SqlText.h"
#include "common/Errors.h"
#include "support/RowName.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace zelkon {
namespace {

// The stock search statement of the data module, lines joined by "\n".
const char* const kStockSql = "Select\nM_BARCODE, M_DESC, M_ODESC, M_COLOR,  M_SIZE,\n"
                              "M_PLUCODE, M_ALU, M_SHORTDESC, M_STOCKPACK, M_EXPIRE,\n"
                              "M_GROUP, M_DEPARTMENT, M_CATEGORY, M_BRAND,\n"
                              "M_PLULINKID, M_LINKCODE, M_CS_ROW, M_CS_COL\nFrom\nMas_Stock\nWhere\n"
                              "M_CS_ROW>=0 and M_CS_COL>=0";

// Upper-cases the statement's own words but not the condition, puts the condition right after the
// WHERE line as "condition AND " so the original line break follows it, and appends ORDER BY with
// the field at the end.
TEST(SqlApplySearch, StockSearchByDescriptionKeepsTheLineBreakOnBothSidesOfTheCondition) {
    const std::string condition = LookupCondition(MatchMode::Partial, "M_DESC", "abc");
    // A partial match puts % on both sides of the text and folds both sides with Upper.
    EXPECT_EQ(condition, "Upper(M_DESC) LIKE Upper('%abc%')");
    EXPECT_EQ(SqlApplySearch(kStockSql, condition, "M_DESC"),
              "SELECT\nM_BARCODE, M_DESC, M_ODESC, M_COLOR,  M_SIZE,\n"
              "M_PLUCODE, M_ALU, M_SHORTDESC, M_STOCKPACK, M_EXPIRE,\n"
              "M_GROUP, M_DEPARTMENT, M_CATEGORY, M_BRAND,\n"
              "M_PLULINKID, M_LINKCODE, M_CS_ROW, M_CS_COL\nFROM\nMAS_STOCK\nWHERE\n"
              "Upper(M_DESC) LIKE Upper('%abc%') AND \nM_CS_ROW>=0 AND M_CS_COL>=0 ORDER BY M_DESC");
}

// An empty condition adds only the order, and an empty field adds only the condition.
struct SearchPlacementCase {
    const char* name;
    const char* sql;
    const char* condition;
    const char* field;
    const char* expected;
};

// Lets gtest print a case by its name and statement when a parameter appears in a failure message.
void PrintTo(const SearchPlacementCase& c, std::ostream* os) { *os << c.name << ": " << c.sql; }

class SearchPlacement : public ::testing::TestWithParam<SearchPlacementCase> {};

TEST_P(SearchPlacement, PlacesConditionAndOrderByTheClausesPresent) {
    const SearchPlacementCase& c = GetParam();
    // Each expected string is the whole rewritten statement.
    EXPECT_EQ(SqlApplySearch(c.sql, c.condition, c.field), c.expected);
}

// The doubled blanks in the expected strings come from where the condition is cut in and are part
// of the output. With GROUP BY or ORDER BY present the WHERE goes in before it, an existing ORDER
// BY gets the field as its first item, and a UNION gets the condition and the order in each half.
// Everything but the condition is upper-cased, the statement's literals included, while clause
// words inside those literals are not taken as clauses.
INSTANTIATE_TEST_SUITE_P(
    SqlApplySearch, SearchPlacement,
    ::testing::ValuesIn(std::vector<SearchPlacementCase>{
        {"no where: appended", "select a from t", "X=1", "A", "SELECT A FROM T WHERE X=1 ORDER BY A"},
        {"before group by", "select a from t group by a", "X=1", "", "SELECT A FROM T  WHERE X=1 GROUP BY A"},
        {"before order by; field first in it", "select a from t order by b", "X=1", "A",
         "SELECT A FROM T  WHERE X=1 ORDER BY A, B"},
        {"empty condition: order only", "select a from t where b=1", "", "A", "SELECT A FROM T WHERE B=1 ORDER BY A"},
        {"empty field: condition only", "select a from t where b=1", "X=1", "", "SELECT A FROM T WHERE X=1 AND  B=1"},
        {"string constants are upper-cased too", "select a from t where b='abc'", "", "A",
         "SELECT A FROM T WHERE B='ABC' ORDER BY A"},
        {"each half of a union", "select a from t where b=1 union select a from u", "X=1", "A",
         "SELECT A FROM T WHERE X=1 AND  B=1  ORDER BY A UNION  SELECT A FROM U WHERE X=1 ORDER BY A"},
        {"search text holding clause words stays as typed", "select a from t where b=1 order by a",
         "Upper(D) LIKE Upper('%ORDER BY UNION WHERE%')", "D",
         "SELECT A FROM T WHERE Upper(D) LIKE Upper('%ORDER BY UNION WHERE%') AND  B=1 ORDER BY D, A"},
        {"clause words in a literal of the statement are not clauses", "select a from t where b='x order by y'", "X=1",
         "A", "SELECT A FROM T WHERE X=1 AND  B='X ORDER BY Y' ORDER BY A"},
    }),
    [](const auto& row) { return testing::RowName(row.param.name); });

TEST(LookupCondition, ModesQuotesAndWildcards) {
    // Begin puts % only after the text, and Exact compares with = instead of LIKE.
    EXPECT_EQ(LookupCondition(MatchMode::Begin, "M_PLUCODE", "10"), "Upper(M_PLUCODE) LIKE Upper('10%')");
    // The quote in O'Neil is doubled so the literal stays one literal.
    EXPECT_EQ(LookupCondition(MatchMode::Exact, "M_DESC", "O'Neil"), "Upper(M_DESC) = Upper('O''Neil')");
    // A quote cannot end the literal; "%" and "_" stay the engine's wildcards.
    EXPECT_EQ(LookupCondition(MatchMode::Partial, "M_DESC", "a'; drop table x; --"),
              "Upper(M_DESC) LIKE Upper('%a''; drop table x; --%')");
    EXPECT_EQ(LookupCondition(MatchMode::Partial, "M_DESC", "5%_"), "Upper(M_DESC) LIKE Upper('%5%_%')");
    // MatchModeFromText ignores case and falls back to Partial for a letter it does not know, as
    // "x" shows.
    EXPECT_EQ(MatchModeFromText("e"), MatchMode::Exact);
    EXPECT_EQ(MatchModeFromText("B"), MatchMode::Begin);
    EXPECT_EQ(MatchModeFromText("P"), MatchMode::Partial);
    EXPECT_EQ(MatchModeFromText("x"), MatchMode::Partial);
}

struct UpperLiteralCase {
    const char* name;
    const char* sql;
    const char* expected;
};

void PrintTo(const UpperLiteralCase& c, std::ostream* os) { *os << c.name << ": " << c.sql; }

class UpperLiteral : public ::testing::TestWithParam<UpperLiteralCase> {};

TEST_P(UpperLiteral, MarksOnlyALiteralThatIsTheWholeArgumentOfUpper) {
    const UpperLiteralCase& c = GetParam();
    // The collation name is passed in and inserted as given, after the literal and inside the
    // Upper parentheses.
    EXPECT_EQ(CollateUpperLiterals(c.sql, "\"C\""), c.expected);
}

// Only an Upper whose whole argument is one literal gets the collation, with blanks around the
// literal and doubled quotes inside it allowed. A literal with more around it, a longer word
// ending in UPPER, text inside a literal and a literal never closed are all left as they are.
INSTANTIATE_TEST_SUITE_P(
    CollateUpperLiterals, UpperLiteral,
    ::testing::ValuesIn(std::vector<UpperLiteralCase>{
        {"the lookup list's condition", "SELECT A FROM T WHERE Upper(M_DESC) LIKE Upper('%café%') AND B=1",
         "SELECT A FROM T WHERE Upper(M_DESC) LIKE Upper('%café%' COLLATE \"C\") AND B=1"},
        {"blanks and a doubled quote", "upper ( 'it''s' )", "upper ( 'it''s' COLLATE \"C\" )"},
        {"exact match", "Upper(M_PLUCODE) = Upper('10')", "Upper(M_PLUCODE) = Upper('10' COLLATE \"C\")"},
        {"other literals stay", "Upper(M_DESC) = Upper('x') AND S_DATE >= '2024-01-01'",
         "Upper(M_DESC) = Upper('x' COLLATE \"C\") AND S_DATE >= '2024-01-01'"},
        {"a literal that is only part of the argument", "Upper('a' || M_X)", "Upper('a' || M_X)"},
        {"a word that only ends in UPPER", "SUPPER('x')", "SUPPER('x')"},
        {"inside a literal", "M_DESC = 'Upper(''x'')'", "M_DESC = 'Upper(''x'')'"},
        {"a literal left open", "Upper('x", "Upper('x"},
    }),
    [](const auto& row) { return testing::RowName(row.param.name); });

struct LikeBackslashesCase {
    const char* name;
    const char* sql;
    const char* expected;
};

void PrintTo(const LikeBackslashesCase& c, std::ostream* os) { *os << c.name << ": " << c.sql; }

class LikeBackslashes : public ::testing::TestWithParam<LikeBackslashesCase> {};

TEST_P(LikeBackslashes, DoublesTheBackslashesOfLikePatternsOnly) {
    const LikeBackslashesCase& c = GetParam();
    // Each backslash in a pattern literal is doubled, so '%A\B%' becomes '%A\\B%'; in the C++
    // source every backslash is written twice again.
    EXPECT_EQ(LikeBackslashesAsCharacters(c.sql), c.expected);
}

// A literal counts as a pattern when it follows LIKE or NOT LIKE directly or is the sole argument
// of UPPER or LOWER after it, a doubled quote inside it included. Literals elsewhere, a pattern
// built with ||, an E'...' literal and LIKE written inside a literal are left alone.
INSTANTIATE_TEST_SUITE_P(
    LikeBackslashesAsCharacters, LikeBackslashes,
    ::testing::ValuesIn(std::vector<LikeBackslashesCase>{
        {"the lookup list's partial match", "WHERE UPPER(M_DESC) LIKE UPPER('%A\\B%') AND M_CS_ROW>=0",
         "WHERE UPPER(M_DESC) LIKE UPPER('%A\\\\B%') AND M_CS_ROW>=0"},
        {"a pattern literal without a function", "M_DESC like '\\%' or x", "M_DESC like '\\\\%' or x"},
        {"lower and blanks", "a NOT LIKE lower ( 'x\\y' )", "a NOT LIKE lower ( 'x\\\\y' )"},
        {"a doubled quote inside the pattern", "a LIKE UPPER('%\\''%')", "a LIKE UPPER('%\\\\''%')"},
        {"other literals stay", "M_DESC = 'a\\b' AND M_X LIKE 'c'", "M_DESC = 'a\\b' AND M_X LIKE 'c'"},
        {"a pattern that is no literal", "a LIKE b || '\\'", "a LIKE b || '\\'"},
        {"an escape-string literal", "a LIKE E'\\\\%'", "a LIKE E'\\\\%'"},
        {"LIKE inside a literal", "M_DESC = 'LIKE' AND M_X = '\\'", "M_DESC = 'LIKE' AND M_X = '\\'"},
    }),
    [](const auto& row) { return testing::RowName(row.param.name); });

// The substring index's narrowing of a statement over the item table.
struct SearchIndexCase {
    const char* name;
    // The statements are std::string so cases can be built from kFrom and Match.
    std::string sql;
    std::string expected;
};

void PrintTo(const SearchIndexCase& c, std::ostream* os) { *os << c.name << ": " << c.sql; }

class SearchIndexPrefilter : public ::testing::TestWithParam<SearchIndexCase> {};

TEST_P(SearchIndexPrefilter, NarrowsOnlyAPlainPartialMatchOnAnIndexedColumnOfTheItemTableAlone) {
    const SearchIndexCase& c = GetParam();
    // The rewrite wraps the matched condition in parentheses and ANDs a ROWID lookup in
    // MAS_STOCK_SEARCH to it; the rest of the statement follows unchanged.
    EXPECT_EQ(PrefilterBySearchIndex(c.sql), c.expected);
}

// What the index is asked for, as it stands in the statement.
std::string Match(const std::string& query) {
    // The closing parenthesis ends the one opened before the condition, so condition and index
    // test stay a single term before any following AND.
    return " AND ROWID IN (SELECT ROWID FROM MAS_STOCK_SEARCH WHERE MAS_STOCK_SEARCH MATCH '" + query + "'))";
}
// Prefix shared by the statements over the item table alone.
const std::string kFrom = "SELECT M_DESC FROM MAS_STOCK WHERE ";

// The index is asked for the pieces of the pattern between % and _ that are at least three
// characters long: '%ab_cde%fgh_i%' gives ab, cde, fgh and i, of which only cde and fgh are asked
// for, joined by AND. Length counts characters, so 'éà' stays and 'çaí' is narrowed. In the MATCH
// phrase a double quote is doubled and a SQL quote stays doubled. NOT, ESCAPE, a tested or
// compared match, an OR group, another table, a join, a union and non-UTF-8 text are left
// unchanged; an alias on MAS_STOCK is not.
INSTANTIATE_TEST_SUITE_P(
    PrefilterBySearchIndex, SearchIndexPrefilter,
    ::testing::ValuesIn(std::vector<SearchIndexCase>{
        {"the lookup list's partial match",
         kFrom + "Upper(M_DESC) LIKE Upper('%kopi%') AND \nM_CS_ROW>=0 ORDER BY M_DESC",
         kFrom + "(Upper(M_DESC) LIKE Upper('%kopi%')" + Match("{M_DESC} : \"kopi\"") +
             " AND \nM_CS_ROW>=0 ORDER BY M_DESC"},
        {"pieces between wildcards, the short ones left out", kFrom + "UPPER(M_PLUCODE) LIKE UPPER('%ab_cde%fgh_i%')",
         kFrom + "(UPPER(M_PLUCODE) LIKE UPPER('%ab_cde%fgh_i%')" +
             Match("{M_PLUCODE} : \"cde\" AND {M_PLUCODE} : \"fgh\"")},
        {"a begin match", kFrom + "UPPER(M_ALU) LIKE UPPER('alu1%')",
         kFrom + "(UPPER(M_ALU) LIKE UPPER('alu1%')" + Match("{M_ALU} : \"alu1\"")},
        {"two characters scan", kFrom + "UPPER(M_DESC) LIKE UPPER('%ko%')", kFrom + "UPPER(M_DESC) LIKE UPPER('%ko%')"},
        {"no three characters between wildcards", kFrom + "UPPER(M_DESC) LIKE UPPER('%ko_pi%')",
         kFrom + "UPPER(M_DESC) LIKE UPPER('%ko_pi%')"},
        {"characters, not bytes: two accented letters", kFrom + "UPPER(M_DESC) LIKE UPPER('%éà%')",
         kFrom + "UPPER(M_DESC) LIKE UPPER('%éà%')"},
        {"characters, not bytes: three accented letters", kFrom + "UPPER(M_DESC) LIKE UPPER('%çaí%')",
         kFrom + "(UPPER(M_DESC) LIKE UPPER('%çaí%')" + Match("{M_DESC} : \"çaí\"")},
        {"a quote in the text", kFrom + "UPPER(M_DESC) LIKE UPPER('%it''s%')",
         kFrom + "(UPPER(M_DESC) LIKE UPPER('%it''s%')" + Match("{M_DESC} : \"it''s\"")},
        {"a double quote and a backslash in the text", kFrom + "UPPER(M_ODESC) LIKE UPPER('%a\"b\\c%')",
         kFrom + "(UPPER(M_ODESC) LIKE UPPER('%a\"b\\c%')" + Match("{M_ODESC} : \"a\"\"b\\c\"")},
        {"text that is not UTF-8", kFrom + "UPPER(M_DESC) LIKE UPPER('%abc\xff%')",
         kFrom + "UPPER(M_DESC) LIKE UPPER('%abc\xff%')"},
        {"a column without the index", kFrom + "UPPER(M_COLOR) LIKE UPPER('%merah%')",
         kFrom + "UPPER(M_COLOR) LIKE UPPER('%merah%')"},
        {"a negated match", kFrom + "NOT UPPER(M_DESC) LIKE UPPER('%kopi%')",
         kFrom + "NOT UPPER(M_DESC) LIKE UPPER('%kopi%')"},
        {"an escape character", kFrom + "UPPER(M_DESC) LIKE UPPER('%k!%pi%') ESCAPE '!'",
         kFrom + "UPPER(M_DESC) LIKE UPPER('%k!%pi%') ESCAPE '!'"},
        {"a match whose outcome is tested", kFrom + "UPPER(M_DESC) LIKE UPPER('%kopi%') IS NULL",
         kFrom + "UPPER(M_DESC) LIKE UPPER('%kopi%') IS NULL"},
        {"a match compared with a value", kFrom + "M_CS_ROW = 0 = UPPER(M_DESC) LIKE UPPER('%kopi%')",
         kFrom + "M_CS_ROW = 0 = UPPER(M_DESC) LIKE UPPER('%kopi%')"},
        {"inside parentheses", kFrom + "(UPPER(M_DESC) LIKE UPPER('%kopi%') OR M_DESC IS NULL)",
         kFrom + "(UPPER(M_DESC) LIKE UPPER('%kopi%') OR M_DESC IS NULL)"},
        {"the table under a name of its own", "SELECT * FROM MAS_STOCK S WHERE UPPER(M_DESC) LIKE UPPER('%kopi%')",
         "SELECT * FROM MAS_STOCK S WHERE (UPPER(M_DESC) LIKE UPPER('%kopi%')" + Match("{M_DESC} : \"kopi\"")},
        {"another table", "SELECT * FROM MAS_BRAND WHERE UPPER(M_DESC) LIKE UPPER('%kopi%')",
         "SELECT * FROM MAS_BRAND WHERE UPPER(M_DESC) LIKE UPPER('%kopi%')"},
        {"a join", "SELECT * FROM MAS_STOCK, MAS_BRAND WHERE UPPER(M_DESC) LIKE UPPER('%kopi%')",
         "SELECT * FROM MAS_STOCK, MAS_BRAND WHERE UPPER(M_DESC) LIKE UPPER('%kopi%')"},
        {"a union", kFrom + "UPPER(M_DESC) LIKE UPPER('%kopi%') UNION " + kFrom + "UPPER(M_DESC) LIKE UPPER('%teh%')",
         kFrom + "UPPER(M_DESC) LIKE UPPER('%kopi%') UNION " + kFrom + "UPPER(M_DESC) LIKE UPPER('%teh%')"},
        {"a condition inside a literal", kFrom + "M_DESC = 'UPPER(M_DESC) LIKE UPPER(''%kopi%'')'",
         kFrom + "M_DESC = 'UPPER(M_DESC) LIKE UPPER(''%kopi%'')'"},
    }),
    [](const auto& row) { return testing::RowName(row.param.name); });

// The other ways a partial match on the item table is written: the LIKE SQLite answers from an
// index on the column, the test of the ordered column's distinct values (SQLite's and
// PostgreSQL's), PostgreSQL's narrowing by the trigram indexes, and the count that chooses between
// narrowing and walking the order on SQLite.
enum class Rewrite { SqliteLike, Trigram, Candidates, Values, PostgresValues };

struct ItemSearchCase {
    const char* name;
    Rewrite rewrite;
    std::string sql;
    std::string expected; // empty: no count statement, no ordered search column
};

void PrintTo(const ItemSearchCase& c, std::ostream* os) { *os << c.name << ": " << c.sql; }

class ItemSearchRewrite : public ::testing::TestWithParam<ItemSearchCase> {};

// Values and PostgresValues rewrite only when OrderedSearchColumn finds the searched column as the
// order; otherwise the case expects the empty string.
TEST_P(ItemSearchRewrite, WritesOnlyAPlainPartialMatchOnAnIndexedColumnOfTheItemTableAlone) {
    const ItemSearchCase& c = GetParam();
    switch (c.rewrite) {
    case Rewrite::SqliteLike:
        EXPECT_EQ(SqliteLikeWithoutUpper(c.sql), c.expected);
        break;
    case Rewrite::Trigram:
        EXPECT_EQ(PrefilterByTrigramIndexes(c.sql), c.expected);
        break;
    case Rewrite::Candidates:
        // With a limit of 10 the count statement reads at most 11 index rows, enough to tell more
        // than 10 candidates from exactly 10; nullopt, when nothing is narrowed, compares as "".
        EXPECT_EQ(SearchIndexCandidates(c.sql, 10).value_or(""), c.expected);
        break;
    case Rewrite::Values: {
        const std::optional<std::string> column = OrderedSearchColumn(c.sql);
        EXPECT_EQ(column ? SqliteLikeByMatchingValues(c.sql, *column) : "", c.expected);
        break;
    }
    case Rewrite::PostgresValues: {
        const std::optional<std::string> column = OrderedSearchColumn(c.sql);
        EXPECT_EQ(column ? PostgresLikeByMatchingValues(c.sql, *column) : "", c.expected);
        break;
    }
    }
}

// The trigram form keeps the condition on the row and repeats it in a subquery over MAS_STOCK
// whose array of ctid values the row's ctid must be in.
std::string InTrigram(const std::string& condition) {
    return "(" + condition + " AND ctid = ANY(ARRAY(SELECT ctid FROM MAS_STOCK WHERE " + condition + ")))";
}
// Walks the column's distinct values in order: it starts at MIN, each step takes the least value
// above the last, and the walk ends when that is NULL. The row must match the pattern and be among
// the walked values that match; Upper is gone on both sides.
std::string Values(const std::string& column, const std::string& pattern) {
    return column + " LIKE " + pattern + " AND " + column + " IN (WITH RECURSIVE ZV(ZX) AS (SELECT MIN(" + column +
           ") FROM MAS_STOCK UNION ALL SELECT (SELECT MIN(" + column + ") FROM MAS_STOCK WHERE " + column +
           " > ZV.ZX) FROM ZV WHERE ZV.ZX IS NOT NULL) SELECT ZX FROM ZV WHERE ZX LIKE " + pattern + ")";
}
// Keeps UPPER on the walked values' match and tests the row's column by equality against the array
// of values that pass.
std::string PostgresValues(const std::string& column, const std::string& pattern) {
    return column + " = ANY(ARRAY(WITH RECURSIVE ZV(ZX) AS (SELECT MIN(" + column +
           ") FROM MAS_STOCK UNION ALL SELECT "
           "(SELECT MIN(" +
           column + ") FROM MAS_STOCK WHERE " + column +
           " > ZV.ZX) FROM ZV WHERE ZV.ZX IS NOT NULL) "
           "SELECT ZX FROM ZV WHERE UPPER(ZX) LIKE UPPER(" +
           pattern + ")))";
}
// The index count: how many rows the MATCH gives, read at most one past the limit.
std::string Count(const std::string& query) {
    return "SELECT COUNT(*) FROM (SELECT ROWID FROM MAS_STOCK_SEARCH WHERE MAS_STOCK_SEARCH MATCH '" + query +
           "' LIMIT 11)";
}

// The SQLite LIKE form drops Upper even for two-character patterns and begin matches. The count
// ANDs the pieces of every narrowed condition into one MATCH, skipping '%ab%' as too short. In the
// values forms only the condition on the ordered column is rewritten, and only for a sole
// ascending order on it, ASC written or not. On SQLite the other conditions lose Upper; on
// PostgreSQL they stay as written, a match tested with IS NOT TRUE included, and NULLS FIRST goes
// into the order before a trailing comment.
INSTANTIATE_TEST_SUITE_P(
    ItemSearch, ItemSearchRewrite,
    ::testing::ValuesIn(std::vector<ItemSearchCase>{
        {"sqlite: the lookup list's partial match", Rewrite::SqliteLike,
         kFrom + "Upper(M_DESC) LIKE Upper('%kopi%') AND \nM_CS_ROW>=0 ORDER BY M_DESC",
         kFrom + "M_DESC LIKE '%kopi%' AND \nM_CS_ROW>=0 ORDER BY M_DESC"},
        {"sqlite: two characters and wildcards too", Rewrite::SqliteLike,
         kFrom + "UPPER(M_PLUCODE) LIKE UPPER('%k_%') AND UPPER(M_ALU) LIKE UPPER('it''s\\%')",
         kFrom + "M_PLUCODE LIKE '%k_%' AND M_ALU LIKE 'it''s\\%'"},
        {"sqlite: a negated match stays", Rewrite::SqliteLike, kFrom + "NOT UPPER(M_DESC) LIKE UPPER('%kopi%')",
         kFrom + "NOT UPPER(M_DESC) LIKE UPPER('%kopi%')"},
        {"sqlite: an escape character stays", Rewrite::SqliteLike,
         kFrom + "UPPER(M_DESC) LIKE UPPER('%k!%%') ESCAPE '!'",
         kFrom + "UPPER(M_DESC) LIKE UPPER('%k!%%') ESCAPE '!'"},
        {"sqlite: a column without the index stays", Rewrite::SqliteLike, kFrom + "UPPER(M_COLOR) LIKE UPPER('%mer%')",
         kFrom + "UPPER(M_COLOR) LIKE UPPER('%mer%')"},
        {"sqlite: a join stays", Rewrite::SqliteLike,
         "SELECT * FROM MAS_STOCK, MAS_BRAND WHERE UPPER(M_DESC) LIKE UPPER('%ko%')",
         "SELECT * FROM MAS_STOCK, MAS_BRAND WHERE UPPER(M_DESC) LIKE UPPER('%ko%')"},
        {"trigram: the lookup list's partial match", Rewrite::Trigram,
         kFrom + "Upper(M_DESC) LIKE Upper('%kopi%') AND M_CS_ROW>=0 ORDER BY M_DESC",
         kFrom + InTrigram("Upper(M_DESC) LIKE Upper('%kopi%')") + " AND M_CS_ROW>=0 ORDER BY M_DESC"},
        {"trigram: a quote and a backslash", Rewrite::Trigram, kFrom + "UPPER(M_ODESC) LIKE UPPER('%it''s\\x%')",
         kFrom + InTrigram("UPPER(M_ODESC) LIKE UPPER('%it''s\\x%')")},
        {"trigram: no three characters between wildcards", Rewrite::Trigram,
         kFrom + "UPPER(M_DESC) LIKE UPPER('%ko_pi%')", kFrom + "UPPER(M_DESC) LIKE UPPER('%ko_pi%')"},
        {"trigram: inside parentheses", Rewrite::Trigram,
         kFrom + "(UPPER(M_DESC) LIKE UPPER('%kopi%') OR M_DESC IS NULL)",
         kFrom + "(UPPER(M_DESC) LIKE UPPER('%kopi%') OR M_DESC IS NULL)"},
        {"trigram: another table", Rewrite::Trigram, "SELECT * FROM MAS_BRAND WHERE UPPER(M_DESC) LIKE UPPER('%kopi%')",
         "SELECT * FROM MAS_BRAND WHERE UPPER(M_DESC) LIKE UPPER('%kopi%')"},
        {"count: the rows of every narrowed condition at once", Rewrite::Candidates,
         kFrom + "UPPER(M_DESC) LIKE UPPER('%kopi%') AND UPPER(M_PLUCODE) LIKE UPPER('%ab%') AND "
                 "UPPER(M_ALU) LIKE UPPER('x''yz%')",
         Count("{M_DESC} : \"kopi\" AND {M_ALU} : \"x''yz\"")},
        {"values: the list ordered by the column it searches", Rewrite::Values,
         kFrom + "UPPER(M_DESC) LIKE UPPER('%ko%') AND UPPER(M_ALU) LIKE UPPER('%it''s%') ORDER BY M_DESC",
         kFrom + Values("M_DESC", "'%ko%'") + " AND M_ALU LIKE '%it''s%' ORDER BY M_DESC"},
        {"values: ascending said", Rewrite::Values, kFrom + "UPPER(M_ALU) LIKE UPPER('a%') ORDER BY\nM_ALU asc",
         kFrom + Values("M_ALU", "'a%'") + " ORDER BY\nM_ALU asc"},
        {"values: ordered by another column", Rewrite::Values,
         kFrom + "UPPER(M_DESC) LIKE UPPER('%ko%') ORDER BY M_ALU", ""},
        {"values: ordered by two columns", Rewrite::Values,
         kFrom + "UPPER(M_DESC) LIKE UPPER('%ko%') ORDER BY M_ALU, M_DESC", ""},
        {"values: descending", Rewrite::Values, kFrom + "UPPER(M_DESC) LIKE UPPER('%ko%') ORDER BY M_DESC DESC", ""},
        {"values: no search", Rewrite::Values, kFrom + "M_CS_ROW>=0 ORDER BY M_DESC", ""},
        {"postgres values: the condition on the ordered column, its nulls first", Rewrite::PostgresValues,
         kFrom +
             "Upper(M_DESC) LIKE Upper('%ko''%') AND UPPER(M_ALU) LIKE UPPER('%it%') AND \nM_CS_ROW>=0 ORDER BY M_DESC",
         kFrom + PostgresValues("M_DESC", "'%ko''%'") +
             " AND UPPER(M_ALU) LIKE UPPER('%it%') AND \nM_CS_ROW>=0 ORDER BY "
             "M_DESC NULLS FIRST"},
        {"postgres values: ascending said, a comment after it", Rewrite::PostgresValues,
         kFrom + "UPPER(M_ALU) LIKE UPPER('a%') ORDER BY\nM_ALU asc -- by ALU",
         kFrom + PostgresValues("M_ALU", "'a%'") + " ORDER BY\nM_ALU asc NULLS FIRST -- by ALU"},
        {"postgres values: a match whose outcome is tested stays", Rewrite::PostgresValues,
         kFrom + "UPPER(M_DESC) LIKE UPPER('%ko%') AND UPPER(M_DESC) LIKE UPPER('%pi%') IS NOT TRUE ORDER BY M_DESC",
         kFrom + PostgresValues("M_DESC", "'%ko%'") +
             " AND UPPER(M_DESC) LIKE UPPER('%pi%') IS NOT TRUE ORDER BY M_DESC "
             "NULLS FIRST"},
        {"postgres values: ordered by another column", Rewrite::PostgresValues,
         kFrom + "UPPER(M_DESC) LIKE UPPER('%ko%') ORDER BY M_ALU", ""},
        {"count: none when nothing is narrowed", Rewrite::Candidates, kFrom + "UPPER(M_DESC) LIKE UPPER('%ko%')", ""},
        {"count: none for another table", Rewrite::Candidates,
         "SELECT * FROM MAS_BRAND WHERE UPPER(M_DESC) LIKE UPPER('%kopi%')", ""},
    }),
    [](const auto& row) { return testing::RowName(row.param.name); });

struct OrderByCase {
    const char* sql;
    bool expected;
};

void PrintTo(const OrderByCase& c, std::ostream* os) { *os << c.sql; }

class WholeStatementOrder : public ::testing::TestWithParam<OrderByCase> {};

TEST_P(WholeStatementOrder, OnlyAnOrderOfTheWholeStatementCounts) {
    // True only when ORDER BY closes the whole statement, with any blanks or line breaks between
    // its two words.
    EXPECT_EQ(SqlHasOrderBy(GetParam().sql), GetParam().expected);
}

// An ORDER BY inside a subquery, in a literal, with another token between its words, before a
// UNION, or made from a quoted identifier and a following name does not count.
INSTANTIATE_TEST_SUITE_P(SqlHasOrderBy, WholeStatementOrder,
                         ::testing::ValuesIn(std::vector<OrderByCase>{
                             {"Select * From Mas_Stock Order By M_PluCode", true},
                             {"select *\nfrom Mas_Stock\norder\n  by M_Desc desc", true},
                             {"Select * From (Select * From Mas_Stock Order By M_Desc) s", false},
                             {"Select * From Mas_Stock Where M_Desc = 'Order By'", false},
                             {"Select 'x' Order 'y' By", false},
                             {"Select M_Code From A Order By 1 Union Select M_Code From B", false},
                             {"Select M_Code From A Union Select M_Code From B Order By 1", true},
                             {"Select \"Order\" By_Name From A", false},
                         }));

struct NullsInOrderCase {
    const char* name;
    const char* sql;
    const char* expected;
};

void PrintTo(const NullsInOrderCase& c, std::ostream* os) { *os << c.name << ": " << c.sql; }

class NullsInOrder : public ::testing::TestWithParam<NullsInOrderCase> {};

TEST_P(NullsInOrder, EveryItemOfTheFinalOrderBy) {
    const NullsInOrderCase& c = GetParam();
    // Each item of the final ORDER BY without a nulls clause gets a term before it: "(item) IS
    // NULL DESC" when ascending, putting nulls first, and "(item) IS NULL" when DESC, putting them
    // last, so nulls sort as the smallest values either way.
    EXPECT_EQ(OrderByNullsAsSqlite(c.sql), c.expected);
}

// Items split only at top-level commas, and the list ends at LIMIT. Column numbers, the final
// order of a union and the order of a SELECT DISTINCT get NULLS FIRST or NULLS LAST after each
// item instead of the IS NULL term. An ORDER BY only in a subquery or in a literal leaves the
// statement unchanged.
INSTANTIATE_TEST_SUITE_P(
    OrderByNullsAsSqlite, NullsInOrder,
    ::testing::ValuesIn(std::vector<NullsInOrderCase>{
        {"the lookup list's order", "SELECT A FROM T WHERE X=1 ORDER BY M_DESC",
         "SELECT A FROM T WHERE X=1 ORDER BY (M_DESC) IS NULL DESC, M_DESC"},
        {"several items over lines, descending ones",
         "Select\nA\nFrom T\nOrder By\nM_PluLinkID, M_Level DESC,\nM_Qty ASC\n",
         "Select\nA\nFrom T\nOrder By\n(M_PluLinkID) IS NULL DESC, M_PluLinkID, (M_Level) IS NULL, M_Level DESC,\n"
         "(M_Qty) IS NULL DESC, M_Qty ASC\n"},
        {"an item that says where nulls go", "select a from t order by a nulls last, b",
         "select a from t order by a nulls last, (b) IS NULL DESC, b"},
        {"column numbers, up to LIMIT", "SELECT A FROM T ORDER BY A, 2 DESC, 3 LIMIT 100 OFFSET 0",
         "SELECT A FROM T ORDER BY (A) IS NULL DESC, A, 2 DESC NULLS LAST, 3 NULLS FIRST LIMIT 100 OFFSET 0"},
        {"an expression with a comma inside", "SELECT A FROM T ORDER BY COALESCE(A, 'x,y'), B",
         "SELECT A FROM T ORDER BY (COALESCE(A, 'x,y')) IS NULL DESC, COALESCE(A, 'x,y'), (B) IS NULL DESC, B"},
        {"ORDER BY of a subquery only", "SELECT * FROM (SELECT A FROM T ORDER BY A) Q",
         "SELECT * FROM (SELECT A FROM T ORDER BY A) Q"},
        {"no order", "SELECT A FROM T WHERE B = 'order by x'", "SELECT A FROM T WHERE B = 'order by x'"},
        {"the order of a union's result names output columns", "SELECT A FROM T UNION SELECT A FROM U ORDER BY A DESC",
         "SELECT A FROM T UNION SELECT A FROM U ORDER BY A DESC NULLS LAST"},
        {"so does the order of a SELECT DISTINCT", "Select Distinct A, B From T Order By A, B",
         "Select Distinct A, B From T Order By A NULLS FIRST, B NULLS FIRST"},
    }),
    [](const auto& row) { return testing::RowName(row.param.name); });

TEST(TitleCaseAndReplaceAll, Examples) {
    // TitleCase capitalises a letter at the start or after a blank, parenthesis, slash or hyphen
    // and lowers the rest; an underscore does not start a word, as M_desc shows.
    EXPECT_EQ(TitleCase("PLU CODE"), "Plu Code");
    EXPECT_EQ(TitleCase("ALU"), "Alu");
    EXPECT_EQ(TitleCase("m_desc(other)/x-y"), "M_desc(Other)/X-Y");
    EXPECT_EQ(ReplaceAll("M_PLU_CODE", "_", " "), "M PLU CODE");
    EXPECT_EQ(ReplaceAll("aaaa", "aa", "a"), "aa"); // no overlap, left to right
    // An empty pattern leaves the text unchanged.
    EXPECT_EQ(ReplaceAll("abc", "", "x"), "abc");
}

// string_view lets a case hold a NUL byte inside the line.
struct ColumnLineCase {
    std::string_view line;
    std::string_view expected;
};

// PrintToString escapes the bytes, so a NUL still shows in a failure message.
void PrintTo(const ColumnLineCase& c, std::ostream* os) { *os << ::testing::PrintToString(std::string(c.line)); }

class ColumnLineNormalising : public ::testing::TestWithParam<ColumnLineCase> {};

TEST_P(ColumnLineNormalising, NormalisedOnAssignment) {
    EXPECT_EQ(NormaliseColumnLine(GetParam().line), std::string(GetParam().expected));
}

using namespace std::string_view_literals;

// Commas with or without a following blank, tabs and the text "#9" all become tabs; double quotes
// around a part are dropped and its blanks kept, and an empty part between two separators stays as
// an empty field.
INSTANTIATE_TEST_SUITE_P(ColumnLines, ColumnLineNormalising,
                         ::testing::ValuesIn(std::vector<ColumnLineCase>{
                             {"M_PLUCODE\t17\tPlu", "M_PLUCODE\t17\tPlu"},
                             // A NUL byte is part of a word (it once stopped the scan from moving on).
                             {"M_DESC\0X, 40"sv, "M_DESC\0X\t40"sv},
                             {"M_PLUCODE#917#9Plu", "M_PLUCODE\t17\tPlu"},
                             {"M_DESC, 40, \"Item Name\"", "M_DESC\t40\tItem Name"},
                             // A blank separates parts unless they are quoted: the title splits.
                             {"M_DESC\t40\tItem Name", "M_DESC\t40\tItem\tName"},
                             {"M_DESC,,-", "M_DESC\t\t-"},
                         }));

// Only the first three fields are kept: the title split at its blank reads "Item", and "Name" is
// dropped.
TEST(ColumnLines, SplitIntoFieldWidthAndTitle) {
    const ColumnLine split = SplitColumnLine("M_DESC\t40\tItem\tName");
    EXPECT_EQ(split.field, "M_DESC");
    EXPECT_EQ(split.width, "40");
    EXPECT_EQ(split.title, "Item");
}

TEST(ColumnLines, DefaultWidthIsDisplayWidthPlusTwoUpToForty) {
    // The width is the display width plus two, capped at 40: 45 would give 47 and gives 40, while
    // 8 gives 10. The field name given as title comes out as "M Desc".
    EXPECT_EQ(DefaultColumnLine("M_DESC", 45, "M_DESC"), "M_DESC\t40\tM Desc");
    EXPECT_EQ(DefaultColumnLine("M_CODE", 8, "Plu Code"), "M_CODE\t10\tPlu Code");
}

// Dates in the filter are written day/month/year; the column's type from the callback is what
// makes a compared value a date.
TEST(FilterToSql, DatesCompareWholeDaysInclusive) {
    // The callback names each column the filter may use, in each spelling of case the filters use;
    // any other column gives nullopt, which FilterToSql refuses.
    const ColumnTypeOf types = [](std::string_view column) -> std::optional<ColumnType> {
        if (column == "S_DATE" || column == "S_Date")
            return ColumnType::DateTime;
        if (column == "S_DOCUMENT" || column == "S_Document" || column == "S_STATUS" || column == "S_Status" ||
            column == "S_Store")
            return ColumnType::Fixed;
        return std::nullopt;
    };
    const std::string sql =
        FilterToSql("(S_Date >= '01/12/2026') and (S_Date <= '31/12/2026') and (S_Document = 'R')", types);
    // The lower end becomes the first moment of 1 December.
    EXPECT_NE(sql.find("2026-12-01 00:00:00"), std::string::npos) << sql;
    // The upper end admits any time on the last day: the bound is the next day, exclusive.
    EXPECT_NE(sql.find("< '2027-01-01 00:00:00'"), std::string::npos) << sql;
    EXPECT_NE(sql.find("'R'"), std::string::npos) << sql;
    // A doubled quote in a value stays doubled in the SQL.
    const std::string quoted = FilterToSql("S_Status='F' And S_Store='O''B'", types);
    EXPECT_NE(quoted.find("'O''B'"), std::string::npos) << quoted;
    // An impossible date, a literal left open and an unknown column each throw UserError.
    EXPECT_THROW(FilterToSql("S_Date >= '31/02/2026'", types), UserError);
    EXPECT_THROW(FilterToSql("S_Status='F", types), UserError);
    EXPECT_THROW(FilterToSql("NO_SUCH='F'", types), UserError);
}

} // namespace
} // namespace zelkon
