/*
 * Tests that turn values, filters and sort orders into SQL text with bound parameters.
 * MatchCondition and NumberValue build one comparison, SelectBuilder nests and joins conditions,
 * and InlineParameters and PositionalParameters convert between literals, "?" and ":name"
 * placeholders. FilterToBoundSql parses filter text with a column-type lookup, and OrderByClause
 * writes ORDER BY for each dialect. The one rule running through all of them is that each
 * parameter lines up with its "?" in text order.
 */
#include "data/StatementBuilder.h"
#include "data/FilterParser.h"
#include "data/Schema.h"

#include "support/CommaLocale.h"
#include "support/RowName.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace zelkon {
namespace {

// One row of the MatchCondition table: the column's type, the value and options given, and the SQL
// and parameters expected back.
struct MatchCase {
    const char* name;
    ColumnType type;
    SqlValue value;
    // From the rows, the first flag folds case through UPPER and the second matches a prefix as a
    // range, so {true, false} gives "UPPER(F) = ?".
    MatchOptions options;
    std::string sql;
    std::vector<SqlValue> parameters;
};

// gtest prints a failing row through this overload, so failures show the row's name rather than
// the struct's bytes.
void PrintTo(const MatchCase& c, std::ostream* os) { *os << c.name; }

class MatchConditionRow : public ::testing::TestWithParam<MatchCase> {};

// Every row calls the column "F", so the expected SQL can be written out whole.
TEST_P(MatchConditionRow, BindsEveryValueAndKeepsTheComparisonRules) {
    const MatchCase& c = GetParam();
    const BoundSql got = MatchCondition("F", c.type, c.value, c.options);
    EXPECT_EQ(got.sql, c.sql);
    EXPECT_EQ(got.parameters, c.parameters);
}

// Each generated test is named after its row, through RowName. A prefix becomes a half-open range
// whose upper bound raises the last character, so "ab" runs to "ac". A fraction against an Integer
// column is written into the text, so it matches nothing rather than being rounded to 12.
INSTANTIATE_TEST_SUITE_P(
    MatchCondition, MatchConditionRow,
    ::testing::ValuesIn(std::vector<MatchCase>{
        {"null", ColumnType::Text, std::monostate{}, {}, "F IS NULL", {}},
        {"text exact", ColumnType::Text, std::string("O'Neil"), {}, "F = ?", {std::string("O'Neil")}},
        {"text without case",
         ColumnType::Text,
         std::string("abc"),
         {true, false},
         "UPPER(F) = ?",
         {std::string("ABC")}},
        {"fixed width drops trailing blanks", ColumnType::Fixed, std::string("HQ  "), {}, "F = ?", {std::string("HQ")}},
        {"prefix as a range",
         ColumnType::Text,
         std::string("ab"),
         {false, true},
         "F >= ? AND F < ?",
         {std::string("ab"), std::string("ac")}},
        {"prefix without case",
         ColumnType::Fixed,
         std::string("ab "),
         {true, true},
         "UPPER(F) >= ? AND UPPER(F) < ?",
         {std::string("AB"), std::string("AC")}},
        {"empty prefix matches every row", ColumnType::Text, std::string(""), {false, true}, "1=1", {}},
        {"whole number", ColumnType::Integer, std::int64_t{12}, {}, "F = ?", {std::int64_t{12}}},
        {"fraction on a fractional column", ColumnType::Float, 2.5, {}, "F = ?", {2.5}},
        {"fraction on a whole-number column is never rounded", ColumnType::Integer, 12.5, {}, "F = 12.5", {}},
        {"date-time as stored text",
         ColumnType::DateTime,
         std::string("2024-05-01 00:00:00"),
         {},
         "F = ?",
         {std::string("2024-05-01 00:00:00")}},
        {"number against a text column", ColumnType::Text, std::int64_t{7}, {}, "F = ?", {std::string("7")}},
    }),
    [](const auto& row) { return testing::RowName(row.param.name); });

// Text holding a quote must appear only as a bound parameter. No single quote may reach the SQL
// text.
TEST(MatchCondition, TextThatWouldEndALiteralStaysOutOfTheStatement) {
    const std::string hostile = "x' OR 1=1 --";
    const BoundSql got = MatchCondition("M_DESC", ColumnType::Text, hostile, {false, true});
    EXPECT_EQ(got.sql.find('\''), std::string::npos);
    ASSERT_FALSE(got.parameters.empty());
    EXPECT_EQ(got.parameters.front(), SqlValue(hostile));
}

// Whole values become int64. 1e300 is whole but lies outside int64's range, so it stays a double.
TEST(NumberValue, WholeNumbersBindAsIntegers) {
    EXPECT_EQ(NumberValue(12.0), SqlValue(std::int64_t{12}));
    EXPECT_EQ(NumberValue(-3.0), SqlValue(std::int64_t{-3}));
    EXPECT_EQ(NumberValue(0.25), SqlValue(0.25));
    EXPECT_EQ(NumberValue(1e300), SqlValue(1e300));
}

// A number written into a statement reads back as the same value with a decimal point, also where
// the C library's locale writes a comma (the program sets the locale from the environment).
TEST(NumberValue, WrittenIntoAStatementWithAPointInAnyLocale) {
    // The helper returns an empty folder when no comma locale is available, and fills why with the
    // reason.
    std::string why;
    const std::string folder = testing::CommaLocaleFolder(why);
    ASSERT_FALSE(folder.empty()) << why;
    BoundSql half, tenth;
    {
        // The locale is set only inside this block. Both statements are built under it, and then
        // checked after it has been restored.
        testing::ScopedCommaLocale comma(folder);
        ASSERT_TRUE(comma.active);
        // A fraction against an Integer column is written into the text, which is where a comma
        // decimal separator would appear.
        half = EqualTo("M_CS_COL", ColumnType::Integer, 2.5);
        // A number against a Text column is bound as its text, which must read "0.1" and not
        // "0,1".
        tenth = MatchCondition("M_DESC", ColumnType::Text, 0.1, {});
    }
    EXPECT_EQ(half.sql, "M_CS_COL = 2.5");
    ASSERT_EQ(tenth.parameters.size(), 1u);
    EXPECT_EQ(tenth.parameters.front(), SqlValue(std::string("0.1")));
}

TEST(SelectBuilder, ParametersFollowThePlaceholdersInTextOrder) {
    // Passing a BoundSql to from() nests it as a subquery. Its parameters come first, because its
    // "?" comes first in the text.
    const BoundSql inner = SelectBuilder().from("MAS_STOCK").where({"M_GROUP = ?", {std::string("G1")}}).build();
    EXPECT_EQ(inner.sql, "SELECT * FROM MAS_STOCK WHERE M_GROUP = ?");
    const BoundSql outer = SelectBuilder()
                               .columns("zrn")
                               .from(inner, "zq")
                               .where({"(M_DESC >= ?)", {std::string("A")}})
                               .where({})
                               .where({"M_PLUCODE = ?", {std::int64_t{7}}})
                               .orderBy("M_DESC, M_BARCODE")
                               .limit(100, 200)
                               .build();
    EXPECT_EQ(outer.sql, "SELECT zrn FROM (SELECT * FROM MAS_STOCK WHERE M_GROUP = ?) zq WHERE (M_DESC >= ?) AND "
                         "M_PLUCODE = ? ORDER BY M_DESC, M_BARCODE LIMIT 100 OFFSET 200");
    const std::vector<SqlValue> expected{std::string("G1"), std::string("A"), std::int64_t{7}};
    EXPECT_EQ(outer.parameters, expected);
    EXPECT_EQ(SelectBuilder().columns("COUNT(*)").from("T").limit(1).build().sql, "SELECT COUNT(*) FROM T LIMIT 1");
}

TEST(InlineParameters, WritesLiteralsAndLeavesQuotedQuestionMarks) {
    // Parameters here are, in order, text with a quote, a negative integer, a fraction and null. A
    // "?" inside single or double quotes is not a placeholder.
    const BoundSql s{"SELECT '?' AS q, \"a?\" FROM T WHERE A = ? AND B = ? AND C = ? AND D IS ?",
                     {std::string("O'B"), std::int64_t{-4}, 0.5, std::monostate{}}};
    EXPECT_EQ(InlineParameters(s),
              "SELECT '?' AS q, \"a?\" FROM T WHERE A = 'O''B' AND B = -4 AND C = 0.5 AND D IS NULL");
}

TEST(PositionalParameters, NamesInPlaceholderOrderOutsideLiteralsAndCasts) {
    std::vector<std::string> names;
    // Each ":name" outside quotes becomes "?". Its name is recorded once per use, so S_DocNo
    // appears twice, while "::text" casts and ':NOT' are left alone.
    const BoundSql s = PositionalParameters(
        "SELECT * FROM T WHERE A = :S_DocNo AND B = ':NOT' AND C::text = :S_Store OR D = :S_DocNo", &names);
    EXPECT_EQ(s.sql, "SELECT * FROM T WHERE A = ? AND B = ':NOT' AND C::text = ? OR D = ?");
    EXPECT_EQ(names, (std::vector<std::string>{"S_DocNo", "S_Store", "S_DocNo"}));
}

TEST(FilterToBoundSql, ValuesFollowTheirPlaceholdersAndNumbersStayWritten) {
    // Column types for the parser. Any other column name yields nullopt.
    const ColumnTypeOf types = [](std::string_view c) -> std::optional<ColumnType> {
        if (c == "S_Date")
            return ColumnType::DateTime;
        if (c == "S_Qty")
            return ColumnType::Float;
        if (c == "S_Store")
            return ColumnType::Fixed;
        return std::nullopt;
    };
    // Quoted values are bound, while the number 2.50 stays in the text as written. A date compared
    // with = becomes the half-open day from 2024-07-31 00:00:00 up to 2024-08-01.
    const BoundSql equalDay = FilterToBoundSql("S_Store = 'O''B' and S_Date = '31/07/2024' or S_Qty > 2.50", types);
    EXPECT_EQ(equalDay.sql, "S_Store = ? AND (S_Date >= ? AND S_Date < ?) OR S_Qty > 2.50");
    const std::vector<SqlValue> expected{std::string("O'B"), std::string("2024-07-31 00:00:00"),
                                         std::string("2024-08-01 00:00:00")};
    EXPECT_EQ(equalDay.parameters, expected);
    // For <> the range is turned inside out. The next day from 31/12/2024 crosses into 2025-01-01.
    const BoundSql otherDay = FilterToBoundSql("S_Date <> '31/12/2024'", types);
    EXPECT_EQ(otherDay.sql, "(S_Date < ? OR S_Date >= ?)");
    EXPECT_EQ(otherDay.parameters,
              (std::vector<SqlValue>{std::string("2024-12-31 00:00:00"), std::string("2025-01-01 00:00:00")}));
}

// One row of the ORDER BY table: dialect, columns in sort order, a direction applied to every
// column, and the expected clause with its leading space.
struct OrderCase {
    const char* name;
    SqlDialect dialect;
    std::vector<std::string_view> columns;
    SortDirection direction;
    const char* clause;
};

void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }

class OrderByRow : public ::testing::TestWithParam<OrderCase> {};

// SQLite puts nulls below every value by itself; PostgreSQL must be told where they go.
TEST_P(OrderByRow, PutsNullsWhereSqliteDoes) {
    // PostgreSQL adds NULLS FIRST to each ascending column and NULLS LAST to each descending one.
    // SQLite gets no null placement.
    const OrderCase& c = GetParam();
    EXPECT_EQ(OrderByClause(c.dialect, c.columns, c.direction), c.clause);
}

INSTANTIATE_TEST_SUITE_P(
    OrderByClause, OrderByRow,
    ::testing::ValuesIn(std::vector<OrderCase>{
        {"sqlite one column", SqlDialect::Sqlite, {"M_CODE"}, SortDirection::Ascending, " ORDER BY M_CODE"},
        {"sqlite several columns",
         SqlDialect::Sqlite,
         {"M_PLULINKID", "M_LEVEL", "M_OFQTY"},
         SortDirection::Ascending,
         " ORDER BY M_PLULINKID, M_LEVEL, M_OFQTY"},
        {"sqlite descending", SqlDialect::Sqlite, {"M_CODE"}, SortDirection::Descending, " ORDER BY M_CODE DESC"},
        {"postgres one column",
         SqlDialect::Postgres,
         {"M_CODE"},
         SortDirection::Ascending,
         " ORDER BY M_CODE NULLS FIRST"},
        {"postgres several columns",
         SqlDialect::Postgres,
         {"S.M_PLULINKID", "P.M_OFQTY"},
         SortDirection::Ascending,
         " ORDER BY S.M_PLULINKID NULLS FIRST, P.M_OFQTY NULLS FIRST"},
        {"postgres descending",
         SqlDialect::Postgres,
         {"M_CODE", "M_DESC"},
         SortDirection::Descending,
         " ORDER BY M_CODE DESC NULLS LAST, M_DESC DESC NULLS LAST"},
    }),
    [](const auto& row) { return testing::RowName(row.param.name); });

} // namespace
} // namespace zelkon
