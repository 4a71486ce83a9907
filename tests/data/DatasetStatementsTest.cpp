/*
 * Checks the SQL text and parameter lists built for datasets, for rewritten search queries and for
 * named parameters. DatasetStatements over a table orders by the requested columns and then the
 * row key, parenthesises a filter before master restrictions, and adds LIMIT/OFFSET or a
 * ROW_NUMBER wrapper. Over a query, it wraps the user's SQL in a sub-select whose parameters come
 * first. QueryStatement is driven with FakeFacts, which records which questions it puts to the
 * database, so each case pins both the rewrite chosen and the questions asked. A final test covers
 * :name placeholders.
 */
#include "data/DatasetStatements.h"

#include "support/RowName.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <vector>

namespace zelkon {
namespace {

using Values = std::vector<SqlValue>;

// Mas_Store's row key is M_CODE; MAS_USERGROUPACCESS's is M_CODE, M_ACCESS.
const ColumnTypeOf kStoreTypes = [](std::string_view c) -> std::optional<ColumnType> {
    // Columns outside this list give nullopt, so FilterCondition only knows the types of M_DESC
    // and M_REGION.
    if (c == "M_DESC")
        return ColumnType::Text;
    if (c == "M_REGION")
        return ColumnType::Fixed;
    return std::nullopt;
};

// Selects M_CODE and M_DESC; the expected texts show Table appending the table's row key to the
// order by itself.
DatasetStatements Stores(std::vector<std::string> order, BoundSql where, SqlDialect dialect = SqlDialect::Sqlite) {
    return DatasetStatements::Table("Mas_Store", {"M_CODE", "M_DESC"}, std::move(order), std::move(where), dialect);
}

// A store's description and region, as a filter and a master row restrict them.
BoundSql DescriptionInRegion() {
    // The quoted literal in the filter becomes a bound value, so the expected parameters are Kopi
    // then R1, in placeholder order.
    return AllOf({FilterCondition("M_DESC = 'Kopi'", kStoreTypes),
                  MasterCondition({{"M_REGION", ColumnType::Fixed, std::string("R1")}})});
}

// A query carrying its own ORDER BY and one bound value; in every wrapped form this G1 stays ahead
// of any filter or match value.
const BoundSql kItemsOfGroup{"SELECT M_PLUCODE, M_DESC FROM MAS_STOCK WHERE M_GROUP = ? ORDER BY M_DESC",
                             {std::string("G1")}};

// One row of the table: a printable name, the statement built lazily, and the exact text and
// parameters expected.
struct StatementCase {
    const char* name;
    std::function<BoundSql()> build;
    std::string sql;
    Values parameters;
};

// Lets gtest print a failing case by its name instead of by its bytes.
void PrintTo(const StatementCase& c, std::ostream* os) { *os << c.name; }

class DatasetStatement : public ::testing::TestWithParam<StatementCase> {};

TEST_P(DatasetStatement, ComposesTheTextAndBindsTheValuesInPlaceholderOrder) {
    const StatementCase& c = GetParam();
    // Texts are compared whole, so a spacing or keyword-case change in the builder fails here.
    const BoundSql got = c.build();
    EXPECT_EQ(got.sql, c.sql);
    EXPECT_EQ(got.parameters, c.parameters);
}

INSTANTIATE_TEST_SUITE_P(
    DatasetStatements, DatasetStatement,
    ::testing::ValuesIn(std::vector<StatementCase>{
        {"plain table in the order of its row key",
         [] { return Stores({}, {}).rows(); },
         "SELECT M_CODE, M_DESC FROM Mas_Store ORDER BY M_CODE",
         {}},
        {"order asked for, then the row key",
         [] { return Stores({"M_DESC"}, {}).rows(); },
         "SELECT M_CODE, M_DESC FROM Mas_Store ORDER BY M_DESC, M_CODE",
         {}},
        {"a key column already in the order in another case is not repeated",
         [] {
             // The key column is recognised case-insensitively and kept as written, so M_CODE is
             // not appended a second time.
             return Stores({"m_code", "M_DESC"}, {}).rows();
         },
         "SELECT M_CODE, M_DESC FROM Mas_Store ORDER BY m_code, M_DESC",
         {}},
        {"postgresql sorts nulls first in every order column",
         [] { return Stores({"M_DESC"}, {}, SqlDialect::Postgres).rows(); },
         "SELECT M_CODE, M_DESC FROM Mas_Store ORDER BY M_DESC NULLS FIRST, M_CODE NULLS FIRST",
         {}},
        {"every key column of a two-column row key",
         [] {
             // Every column of the two-column key joins the order, even though neither is
             // selected.
             return DatasetStatements::Table("MAS_USERGROUPACCESS", {"M_ACCESS"}, {}, {}, SqlDialect::Sqlite).rows();
         },
         "SELECT M_ACCESS FROM MAS_USERGROUPACCESS ORDER BY M_CODE, M_ACCESS",
         {}},
        {"filter in parentheses and master restriction",
         [] { return Stores({}, DescriptionInRegion()).rows(); },
         "SELECT M_CODE, M_DESC FROM Mas_Store WHERE (M_DESC = ?) AND M_REGION = ? ORDER BY M_CODE",
         {std::string("Kopi"), std::string("R1")}},
        {"a filter whose conditions are OR-ed stays one condition",
         [] {
             // The parentheses keep the OR from swallowing the master restriction; the three
             // values bind as a, b, R1.
             return Stores({}, AllOf({FilterCondition("M_DESC = 'a' or M_DESC = 'b'", kStoreTypes),
                                      MasterCondition({{"M_REGION", ColumnType::Fixed, std::string("R1")}})}))
                 .rows();
         },
         "SELECT M_CODE, M_DESC FROM Mas_Store WHERE (M_DESC = ? OR M_DESC = ?) AND M_REGION = ? ORDER BY M_CODE",
         {std::string("a"), std::string("b"), std::string("R1")}},
        {"master restriction on two columns, a fraction on a whole-number column written",
         [] {
             // The expected text writes the fraction 2.5 straight into the statement, while the
             // null region stays a placeholder bound to monostate.
             return Stores({}, MasterCondition({{"M_SEQ", ColumnType::SmallInt, 2.5},
                                                {"M_REGION", ColumnType::Fixed, std::monostate{}}}))
                 .rows();
         },
         "SELECT M_CODE, M_DESC FROM Mas_Store WHERE M_SEQ = 2.5 AND M_REGION = ? ORDER BY M_CODE",
         {std::monostate{}}},
        {"table page at an offset, sqlite",
         [] { return Stores({"M_DESC"}, DescriptionInRegion()).page(200, 100); },
         "SELECT M_CODE, M_DESC FROM Mas_Store WHERE (M_DESC = ?) AND M_REGION = ? ORDER BY M_DESC, M_CODE "
         "LIMIT 100 OFFSET 200",
         {std::string("Kopi"), std::string("R1")}},
        {"table page at an offset, postgresql",
         [] { return Stores({"M_DESC"}, {}, SqlDialect::Postgres).page(200, 100, 3); },
         "SELECT M_CODE, M_DESC FROM Mas_Store ORDER BY M_DESC NULLS FIRST, M_CODE NULLS FIRST LIMIT 100 OFFSET 200",
         {}},
        {"first match of a table: the dataset's condition, then the match's",
         [] {
             // The match's condition is ANDed after the dataset's own, so its S1 binds last; LIMIT
             // 1 follows the full order.
             return Stores({"M_DESC"}, DescriptionInRegion()).firstMatch({"M_CODE = ?", {std::string("S1")}});
         },
         "SELECT M_CODE, M_DESC FROM Mas_Store WHERE (M_DESC = ?) AND M_REGION = ? AND M_CODE = ? "
         "ORDER BY M_DESC, M_CODE LIMIT 1",
         {std::string("Kopi"), std::string("R1"), std::string("S1")}},
        {"count of a table needs no order",
         [] { return Stores({"M_DESC"}, DescriptionInRegion()).count(); },
         "SELECT COUNT(*) FROM Mas_Store WHERE (M_DESC = ?) AND M_REGION = ?",
         {std::string("Kopi"), std::string("R1")}},
        {"position of a table row numbers the order and reads the row key",
         [] {
             // The window numbers the rows in the dataset's order (with NULLS FIRST on
             // PostgreSQL), and the outer filter then picks the row's number by its key.
             return DatasetStatements::Table("MAS_USERGROUPACCESS", {"M_CODE", "M_ACCESS"}, {"M_ACCESS"}, {},
                                             SqlDialect::Postgres)
                 .position({"M_CODE = ? AND M_ACCESS = ?", {std::string("ADM"), std::string("PRN")}});
         },
         "SELECT zrn FROM (SELECT ROW_NUMBER() OVER (ORDER BY M_ACCESS NULLS FIRST, M_CODE NULLS FIRST) AS zrn, "
         "M_CODE, M_ACCESS FROM MAS_USERGROUPACCESS) zz WHERE M_CODE = ? AND M_ACCESS = ? LIMIT 1",
         {std::string("ADM"), std::string("PRN")}},
        {"query without filter as it is",
         [] { return DatasetStatements::Query(kItemsOfGroup, {}, SqlDialect::Sqlite).rows(); }, kItemsOfGroup.sql,
         kItemsOfGroup.parameters},
        {"filtered query through a sub-select in its own order",
         [] {
             // The filter applies outside the sub-select, so the inner ORDER BY decides the row
             // order and G1 binds before Kopi.
             return DatasetStatements::Query(kItemsOfGroup, FilterCondition("M_DESC = 'Kopi'", kStoreTypes),
                                             SqlDialect::Sqlite)
                 .rows();
         },
         "SELECT * FROM (" + kItemsOfGroup.sql + ") zq WHERE (M_DESC = ?)",
         {std::string("G1"), std::string("Kopi")}},
        {"first match of a query",
         [] {
             // The match condition takes the filter's place outside the sub-select, and the value
             // 7 binds after G1.
             return DatasetStatements::Query(kItemsOfGroup, {}, SqlDialect::Sqlite)
                 .firstMatch({"M_PLUCODE = ?", {std::int64_t{7}}});
         },
         "SELECT * FROM (" + kItemsOfGroup.sql + ") zq WHERE M_PLUCODE = ? LIMIT 1",
         {std::string("G1"), std::int64_t{7}}},
        {"count of a query",
         [] { return DatasetStatements::Query(kItemsOfGroup, {}, SqlDialect::Sqlite).count(); },
         "SELECT COUNT(*) FROM (" + kItemsOfGroup.sql + ") zc",
         {std::string("G1")}},
        {"position of a query row numbers the query's own order",
         [] {
             // With no order of its own to name, the window numbers rows as the wrapped query
             // delivers them.
             return DatasetStatements::Query(kItemsOfGroup, {}, SqlDialect::Postgres)
                 .position({"M_PLUCODE = ?", {std::int64_t{7}}});
         },
         "SELECT zrn FROM (SELECT ROW_NUMBER() OVER () AS zrn, zq.* FROM (" + kItemsOfGroup.sql +
             ") zq) zz WHERE M_PLUCODE = ? LIMIT 1",
         {std::string("G1"), std::int64_t{7}}},
        {"ordered query page on postgresql adds every output column to the order",
         [] { return DatasetStatements::Query(kItemsOfGroup, {}, SqlDialect::Postgres).page(100, 50, 2); },
         kItemsOfGroup.sql + ", 1 NULLS FIRST, 2 NULLS FIRST LIMIT 50 OFFSET 100",
         {std::string("G1")}},
        {"ordered query page on sqlite keeps the query's order",
         [] { return DatasetStatements::Query(kItemsOfGroup, {}, SqlDialect::Sqlite).page(100, 50, 2); },
         kItemsOfGroup.sql + " LIMIT 50 OFFSET 100",
         {std::string("G1")}},
        {"filtered query page on postgresql keeps the order",
         [] {
             // The sub-select ends with the filter rather than an ORDER BY, so no column numbers
             // are appended even on PostgreSQL.
             return DatasetStatements::Query(kItemsOfGroup, FilterCondition("M_DESC = 'Kopi'", kStoreTypes),
                                             SqlDialect::Postgres)
                 .page(0, 50, 2);
         },
         "SELECT * FROM (" + kItemsOfGroup.sql + ") zq WHERE (M_DESC = ?) LIMIT 50 OFFSET 0",
         {std::string("G1"), std::string("Kopi")}},
        {"unordered query page on postgresql",
         [] {
             // Without an ORDER BY there is nothing to extend, so the column count of 1 adds
             // nothing.
             return DatasetStatements::Query({"SELECT M_DESC FROM MAS_STOCK", {}}, {}, SqlDialect::Postgres)
                 .page(0, 50, 1);
         },
         "SELECT M_DESC FROM MAS_STOCK LIMIT 50 OFFSET 0",
         {}},
        {"no rows of a query, to learn its columns",
         [] { return DatasetStatements::Query(kItemsOfGroup, {}, SqlDialect::Postgres).noRows(); },
         kItemsOfGroup.sql + " LIMIT 0",
         {std::string("G1")}},
        {"update of the changed columns by the row key",
         [] {
             // SET values bind in the order given, null included, and the key condition's values
             // follow.
             return UpdateStatement("Mas_Store", {{"M_DESC", std::string("Teh")}, {"M_REGION", std::monostate{}}},
                                    {"M_CODE = ?", {std::string("S1")}});
         },
         "UPDATE Mas_Store SET M_DESC = ?, M_REGION = ? WHERE M_CODE = ?",
         {std::string("Teh"), std::monostate{}, std::string("S1")}},
    }),
    [](const auto& row) { return testing::RowName(row.param.name); });

// Only this combination has the output column count appended to its order as ordinals (1, 2, ...),
// so it alone needs that count before paging. Filtered queries end in a WHERE, SQLite keeps the
// query's order as written, and tables order by named columns.
TEST(DatasetStatements, OnlyAnUnfilteredOrderedQueryOnPostgresqlNeedsItsOutputColumns) {
    EXPECT_TRUE(DatasetStatements::Query(kItemsOfGroup, {}, SqlDialect::Postgres).pagesNeedOutputColumns());
    EXPECT_FALSE(DatasetStatements::Query(kItemsOfGroup, {}, SqlDialect::Sqlite).pagesNeedOutputColumns());
    EXPECT_FALSE(DatasetStatements::Query(kItemsOfGroup, {"(M_DESC = ?)", {std::string("x")}}, SqlDialect::Postgres)
                     .pagesNeedOutputColumns());
    EXPECT_FALSE(Stores({"M_DESC"}, {}, SqlDialect::Postgres).pagesNeedOutputColumns());
}

// What the database answers, and the questions asked of it in order.
class FakeFacts final : public SearchFacts {
  public:
    // The canned answers each question returns, set per case before the call.
    bool indexes = false, candidates = false, values = false;
    // Questions in the order they were asked; an empty list proves nothing was asked.
    std::vector<std::string> asked;

    bool hasSearchIndexes() override {
        asked.push_back("indexes");
        return indexes;
    }
    bool fewCandidates(const std::string& countStatement) override {
        // Keeps the text up to the first space at or after index 7; for "SELECT COUNT(*) FROM ..."
        // that space sits at index 15, leaving "SELECT COUNT(*)".
        asked.push_back("candidates " + countStatement.substr(0, countStatement.find(' ', 7)));
        return candidates;
    }
    bool fewValues(const std::string& column) override {
        asked.push_back("values of " + column);
        return values;
    }
};

// The asked, contains and lacks fields pin the questions, the shape of the rewrite chosen, and a
// shape that must not appear.
struct QueryCase {
    const char* name;
    SqlDialect dialect;
    std::string sql;
    bool indexes, candidates, values; // the database's answers
    std::vector<std::string> asked;
    std::string contains; // a piece of the statement sent that shows the rewrite chosen
    std::string lacks;    // a piece it must not hold
};

void PrintTo(const QueryCase& c, std::ostream* os) { *os << c.name; }

class QueryRewrite : public ::testing::TestWithParam<QueryCase> {};

// Literals stay in the rewritten text, so no parameters or names come back from any case.
TEST_P(QueryRewrite, AsksTheDatabaseOnlyWhatTheChoiceNeeds) {
    const QueryCase& c = GetParam();
    FakeFacts facts;
    facts.indexes = c.indexes;
    facts.candidates = c.candidates;
    facts.values = c.values;
    std::vector<std::string> names;
    const BoundSql got = QueryStatement(c.sql, c.dialect, 1000, facts, &names);
    EXPECT_EQ(facts.asked, c.asked);
    EXPECT_NE(got.sql.find(c.contains), std::string::npos) << got.sql;
    if (!c.lacks.empty()) {
        EXPECT_EQ(got.sql.find(c.lacks), std::string::npos) << got.sql;
    }
    EXPECT_TRUE(got.parameters.empty());
    EXPECT_TRUE(names.empty());
}

// A case-insensitive substring search on M_DESC; each case appends its own ORDER BY.
const std::string kByDesc = "SELECT M_PLUCODE, M_DESC FROM MAS_STOCK WHERE UPPER(M_DESC) LIKE UPPER('%kopi%')";

// On SQLite the index is asked about first, and the candidate count is asked only when the index
// exists. Ordering by the searched column asks for its value count instead. On PostgreSQL,
// ordering by the searched column asks only about values, and any other order asks only about
// indexes.
INSTANTIATE_TEST_SUITE_P(QueryStatement, QueryRewrite,
                         ::testing::ValuesIn(std::vector<QueryCase>{
                             {"sqlite: few candidates in the substring index are read and sorted",
                              SqlDialect::Sqlite,
                              kByDesc + " ORDER BY M_PLUCODE",
                              true,
                              true,
                              false,
                              {"indexes", "candidates SELECT COUNT(*)"},
                              "MAS_STOCK_SEARCH MATCH",
                              ""},
                             {"sqlite: many candidates walk the order",
                              SqlDialect::Sqlite,
                              kByDesc + " ORDER BY M_PLUCODE",
                              true,
                              false,
                              false,
                              {"indexes", "candidates SELECT COUNT(*)"},
                              "WHERE M_DESC LIKE '%kopi%' ORDER BY M_PLUCODE",
                              "MAS_STOCK_SEARCH"},
                             {"sqlite: without the index no count is run",
                              SqlDialect::Sqlite,
                              kByDesc + " ORDER BY M_PLUCODE",
                              false,
                              true,
                              false,
                              {"indexes"},
                              "WHERE M_DESC LIKE '%kopi%'",
                              "MAS_STOCK_SEARCH"},
                             {"sqlite: ordered by the searched column with few values",
                              SqlDialect::Sqlite,
                              kByDesc + " ORDER BY M_DESC",
                              false,
                              false,
                              true,
                              {"indexes", "values of M_DESC"},
                              "M_DESC IN (",
                              ""},
                             {"sqlite: ordered by the searched column with many values",
                              SqlDialect::Sqlite,
                              kByDesc + " ORDER BY M_DESC",
                              false,
                              false,
                              false,
                              {"indexes", "values of M_DESC"},
                              "WHERE M_DESC LIKE '%kopi%' ORDER BY M_DESC",
                              "M_DESC IN ("},
                             {"sqlite: a statement without a partial match asks nothing",
                              SqlDialect::Sqlite,
                              "SELECT M_DESC FROM MAS_STOCK ORDER BY M_DESC",
                              true,
                              true,
                              true,
                              {},
                              "SELECT M_DESC FROM MAS_STOCK ORDER BY M_DESC",
                              ""},
                             {"postgresql: ordered by the searched column with few values",
                              SqlDialect::Postgres,
                              kByDesc + " ORDER BY M_DESC",
                              true,
                              true,
                              true,
                              {"values of M_DESC"},
                              "M_DESC = ANY(ARRAY(",
                              "ctid"},
                             {"postgresql: ordered by the searched column with many values is sorted",
                              SqlDialect::Postgres,
                              kByDesc + " ORDER BY M_DESC",
                              true,
                              true,
                              false,
                              {"values of M_DESC"},
                              "ORDER BY (M_DESC || '') IS NULL",
                              "ctid"},
                             {"postgresql: another order narrowed by the trigram indexes",
                              SqlDialect::Postgres,
                              kByDesc + " ORDER BY M_PLUCODE",
                              true,
                              false,
                              false,
                              {"indexes"},
                              "ctid = ANY(ARRAY(",
                              ""},
                             {"postgresql: another order without the trigram indexes",
                              SqlDialect::Postgres,
                              kByDesc + " ORDER BY M_PLUCODE",
                              false,
                              false,
                              false,
                              {"indexes"},
                              "ORDER BY (M_PLUCODE) IS NULL DESC",
                              "ctid"},
                             {"postgresql: upper-cased literals in the C collation",
                              SqlDialect::Postgres,
                              "SELECT M_DESC FROM MAS_STOCK WHERE M_GROUP = UPPER('é')",
                              true,
                              true,
                              true,
                              {},
                              "COLLATE \"C\"",
                              ""},
                         }),
                         [](const auto& row) { return testing::RowName(row.param.name); });

// A quoted ':X' is left alone; the two names become placeholders and are reported in order, with
// their case kept.
TEST(QueryStatement, NamedParametersBecomePlaceholdersInOrder) {
    FakeFacts facts;
    std::vector<std::string> names;
    const BoundSql got = QueryStatement("SELECT * FROM DOC_LINE WHERE S_DOCNO = :S_DocNo AND S_STORE = ':X' "
                                        "AND S_STORE = :S_Store",
                                        SqlDialect::Sqlite, 1000, facts, &names);
    EXPECT_EQ(got.sql, "SELECT * FROM DOC_LINE WHERE S_DOCNO = ? AND S_STORE = ':X' AND S_STORE = ?");
    EXPECT_EQ(names, (std::vector<std::string>{"S_DocNo", "S_Store"}));
    // No partial match appears, so the database is asked nothing.
    EXPECT_TRUE(facts.asked.empty());
}

} // namespace
} // namespace zelkon
