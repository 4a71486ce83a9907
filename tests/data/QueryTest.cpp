// The typed readers of one statement, on the engine of the run: texts, nulls, whole numbers, money
// read exactly as Currency whatever the process's locale, the stored forms of a date, flags, the
// order of nulls, and the message of a statement the engine refuses.
#include "data/Query.h"
#include "common/Text.h"
#include "data/DataTestSupport.h"
#include "support/CommaLocale.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace zelkon::testing {
namespace {

using data::Query;

// Name of the suite's read-only connection; every Query in the reading tests goes through it, and
// TearDownTestSuite closes it.
constexpr const char* kConnection = "query-test";

// One row per reader case: CODE CHAR(6), NAME VARCHAR(20), N INTEGER, PRICE DOUBLE PRECISION,
// STAMP TIMESTAMP, FLAG CHAR(1), as the schema writes such columns on each engine.
const char* const kRows[] = {
    "(1, 'AB', 'Kopi  ', 42, 12.995, '2024-06-15 13:45:10', 'T')",
    "(2, NULL, NULL, NULL, 2.675, '2024-02-29', 'F')",
    "(3, 'CD    ', '  two', -7, -0.5, '2023-12-31T23:59:58.250', NULL)",
    "(4, 'E', '', 0, NULL, NULL, 'T')",
};

class QueryReaders : public ::testing::Test {
  protected:
    // Builds table QT once for the whole suite, with column types written as the schema writes
    // them for the engine of the run, fills it from kRows, and only then opens the read-only
    // connection.
    static void SetUpTestSuite() {
        shop = new TestShop(1);
        const SqlDialect dialect = OnPostgres() ? SqlDialect::Postgres : SqlDialect::Sqlite;
        // The ColumnDef's name is left empty because only its kind and size shape the type text.
        const auto type = [dialect](ColumnType t, int size = 0) {
            return SqlColumnType(ColumnDef{"", t, size}, dialect);
        };
        shop->Exec(Alias::App, "CREATE TABLE QT (ID INTEGER, CODE " + type(ColumnType::Fixed, 6) + ", NAME " +
                                   type(ColumnType::Text, 20) + ", N " + type(ColumnType::Integer) + ", PRICE " +
                                   type(ColumnType::Float) + ", STAMP " + type(ColumnType::DateTime) + ", FLAG " +
                                   type(ColumnType::Fixed, 1) + ")");
        for (const char* row : kRows)
            shop->Exec(Alias::App, std::string("INSERT INTO QT VALUES ") + row);
        // Read-only access is what makes the UPDATE in the refused-statement test fail.
        data::OpenConnection(shop->Folder(), Alias::App, kConnection, data::Access::ReadOnly);
    }
    static void TearDownTestSuite() {
        data::CloseConnection(kConnection);
        delete shop;
        shop = nullptr;
    }
    static inline TestShop* shop = nullptr;
};

// One row's expected readings: name is what OptionalText gives (trailing blanks dropped, leading
// blanks kept), storedName what the stored-text readers give, blanks and all.
struct Expected {
    std::string code;
    std::optional<std::string> name, storedName;
    std::int64_t n;
    std::optional<Currency> price;
    std::optional<DateTime> stamp;
    bool flag;
};

TEST_F(QueryReaders, ReadEachColumnKindUnderACommaLocale) {
    std::string why;
    const std::string folder = CommaLocaleFolder(why);
    // The comma locale stays in force for this test's scope; if its folder cannot be found the
    // test stops with the reason CommaLocaleFolder gave.
    ASSERT_FALSE(folder.empty()) << why;
    ScopedCommaLocale comma(folder);
    ASSERT_TRUE(comma.active) << "the comma locale did not load";

    // Row 1 shows the trims: CODE 'AB' in CHAR(6) reads "AB", NAME 'Kopi  ' reads "Kopi" but is
    // stored as "Kopi  ". In row 2 null text reads "" and a null N reads 0. Each price pairs with
    // ten thousand times its stored value (12.995 → 129950, -0.5 → -5000), so Amount must come
    // back exact under the comma locale. A NULL FLAG reads false, as 'F' does.
    const std::vector<Expected> expected = {
        {"AB", "Kopi", "Kopi  ", 42, Currency{129950}, DateTime{2024, 6, 15, 13, 45, 10}, true},
        {"", std::nullopt, std::nullopt, 0, Currency{26750}, DateTime{2024, 2, 29}, false},
        {"CD", "  two", "  two", -7, Currency{-5000}, DateTime{2023, 12, 31, 23, 59, 58}, false},
        {"E", "", "", 0, std::nullopt, std::nullopt, true},
    };
    // The bound 1 keeps every row, so the loop sees all four in ID order.
    Query q(kConnection, "QT", "SELECT ID, CODE, NAME, N, PRICE, STAMP, FLAG FROM QT WHERE ID >= ? ORDER BY ID", {1});
    for (const Expected& e : expected) {
        ASSERT_TRUE(q.Next());
        SCOPED_TRACE("row " + std::to_string(q.Integer(0)));
        EXPECT_EQ(q.Text(1), e.code);
        EXPECT_EQ(q.OptionalText(2), e.name);
        EXPECT_EQ(q.OptionalStoredText(2), e.storedName);
        EXPECT_EQ(q.StoredText(2), e.storedName.value_or(""));
        EXPECT_EQ(q.Integer(3), e.n);
        EXPECT_EQ(q.Amount(4), e.price);
        const std::optional<DateTime> stamp = q.Date(5);
        // ASSERT, so that e.stamp is dereferenced below only when both sides hold a date.
        ASSERT_EQ(stamp.has_value(), e.stamp.has_value());
        if (stamp) {
            // Stamps are compared through Key(), so the date-only '2024-02-29' and the
            // 'T'-separated stamp with a fraction must give the key of a DateTime built from their
            // parts.
            EXPECT_EQ(stamp->Key(), e.stamp->Key());
        }
        EXPECT_EQ(q.Flag(6), e.flag);
    }
    EXPECT_FALSE(q.Next());
}

TEST_F(QueryReaders, NullsSortBelowEveryValueOnBothEngines) {
    const auto names = [](SortDirection direction) {
        // OrderBy writes the ORDER BY for this connection's engine, with ID breaking ties; the
        // expected lists hold on either engine only if that text puts NULL below every value in
        // both directions.
        Query q(kConnection, "QT", "SELECT ID FROM QT" + data::OrderBy(kConnection, {"NAME", "ID"}, direction));
        std::vector<std::int64_t> ids;
        while (q.Next())
            ids.push_back(q.Integer(0));
        return ids;
    };
    // NULL, then "", "  two", "Kopi  " by code point.
    EXPECT_EQ(names(SortDirection::Ascending), (std::vector<std::int64_t>{2, 4, 3, 1}));
    // The exact reverse of the ascending order, so the NULL of row 2 comes last.
    EXPECT_EQ(names(SortDirection::Descending), (std::vector<std::int64_t>{1, 3, 4, 2}));
}

TEST_F(QueryReaders, RefusedStatementNamesWhatWasReadAndTheDatabasesWords) {
    try {
        // The second argument is what the message starts with, followed by a colon and a line
        // break, then the engine's own words.
        Query q(kConnection, "tblMissing", "SELECT X FROM NO_SUCH_TABLE WHERE X = ?", {1});
        FAIL() << "no error";
    } catch (const data::DataError& e) {
        const std::string message = e.what();
        EXPECT_TRUE(message.starts_with("tblMissing:\n")) << message;
        // Upper-casing first lets the check pass whatever case the engine echoes the table name
        // in.
        EXPECT_NE(ToUpperAscii(message).find("NO_SUCH_TABLE"), std::string::npos) << message;
        EXPECT_TRUE(e.Rejected());
    }
    // A write on the read-only connection fails in the same form.
    try {
        // A caller-given name holding its own colon is kept as it is before the ":\n".
        Query q(kConnection, "QT: cannot save", "UPDATE QT SET N = 1 WHERE ID = ?", {1});
        FAIL() << "no error";
    } catch (const data::DataError& e) {
        EXPECT_TRUE(std::string(e.what()).starts_with("QT: cannot save:\n")) << e.what();
    }
}

TEST_F(QueryReaders, WritesCountTheRowsTheyChanged) {
    const QString writer = "query-test-writer";
    // A second, read-write connection to the same shop, since the suite's own connection refuses
    // writes.
    data::OpenConnection(shop->Folder(), Alias::App, writer, data::Access::ReadWrite);
    {
        // IDs 1 and 2 match; row 2's N is NULL and stays NULL after N + 1, yet that row still
        // counts, giving 2.
        Query update(writer, "QT", "UPDATE QT SET N = N + 1 WHERE ID <= ?", {2});
        EXPECT_EQ(update.RowsAffected(), 2);
        Query none(writer, "QT", "DELETE FROM QT WHERE ID = ?", {99});
        EXPECT_EQ(none.RowsAffected(), 0);
        // Undoes the first update so the shared table keeps the N values the reading test expects,
        // whatever order the tests run in.
        Query back(writer, "QT", "UPDATE QT SET N = N - 1 WHERE ID <= ?", {2});
    }
    data::CloseConnection(writer);
}

} // namespace
} // namespace zelkon::testing
