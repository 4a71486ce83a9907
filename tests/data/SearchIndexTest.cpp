// The item table's substring indexes: a partial match through them finds exactly the rows, in the
// order and pages, of the same search scanning the table.
#include "data/DataTestSupport.h"
#include "data/Dataset.h"
#include "data/SqlText.h"
#include "data/dm_Barcode.h"
#include "support/RowName.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <vector>

namespace zelkon::testing {
namespace {

using namespace data;

// Items whose texts an index that folds case more widely than LIKE, takes "%" or "_" for
// characters, drops a quote or a backslash, or misses a piece between wildcards would find
// differently; several share a description so that the order of equal rows shows.
const char* const kItems[][6] = {
    // link id, PLU code, description, other description, short description, barcode
    {"S01", "K100", "Kopi Susu", "kopi susu", "KOPI", "9551000000001"},
    {"S02", "K101", "KOPI HITAM", "Kopi Hitam", "kop", "9551000000002"},
    {"S03", "K102", "Kopi Susu", nullptr, nullptr, "9551000000003"},
    {"S04", "K103", "Café Crème", "café crème", "CAFÉ", "9551000000004"},
    {"S05", "K104", "CAFÉ CRÈME", "Café Crème", "café", nullptr},
    {"S06", "K105", "100% Arabica", "100 Arabica", "100%", "9551000000006"},
    {"S07", "K106", "100 Percent Arabica", "100% Percent", "100_", "9551000000007"},
    {"S08", "K107", "a_b kopi", "a b kopi", "a_b", "95510_0000008"},
    {"S09", "K108", "axb kopi", "It's Kopi", "it's", "9551000000009"},
    {"S10", "K109", "It's Kopi", "Its Kopi", "its", "9551%00000010"},
    {"S11", "K110", "back\\slash kopi", "back/slash", "b\\s", "9551000000011"},
    {"S12", "K111", "Kopi Susu", "Kopi O", "Kopi O", "9551000000012"},
    {"S13", "K112", nullptr, "kopi only here", "\"q\" kopi", "9551000000013"},
    {"S14", "K113", "Kopi hidden", "Kopi hidden", "Kopi", "9551000000014"}, // hidden by M_CS_ROW
    {"S15", "k114", "Crêpe Kopi", "CRÊPE KOPI", "crêpe", "9551000000015"},
    {"S16", "K115", "Ko pi Susu", "Ko_pi", "Ko%pi", "9551000000016"},
};

struct SearchCase {
    const char* field;
    const char* text;
};

void PrintTo(const SearchCase& c, std::ostream* os) { *os << c.field << " '" << c.text << "'"; }

class SearchIndex : public ::testing::TestWithParam<SearchCase> {
  protected:
    static void SetUpTestSuite() {
        shop = new TestShop(3);
        for (const auto& item : kItems) {
            std::string values = "'" + std::string(item[0]) + "'";
            for (int i = 1; i < 6; ++i)
                values += item[i] ? ", " + SqlQuoted(item[i]) : ", NULL";
            const int hidden = std::string(item[0]) == "S14" ? -1 : 0;
            shop->Exec(Alias::App,
                       "INSERT INTO MAS_STOCK (M_PLULINKID, M_PLUCODE, M_DESC, M_ODESC, M_SHORTDESC, M_BARCODE, "
                       "M_CS_ROW, M_CS_COL) VALUES (" +
                           values + ", " + std::to_string(hidden) + ", 0)");
        }
        // Changed and removed items: the index follows the table's writes.
        shop->Exec(Alias::App, "UPDATE MAS_STOCK SET M_DESC = 'Teh Tarik' WHERE M_PLULINKID = 'S12'");
        shop->Exec(Alias::App, "UPDATE MAS_STOCK SET M_DESC = 'Kopi Baru' WHERE M_PLULINKID = 'S09'");
        shop->Exec(Alias::App, "DELETE FROM MAS_STOCK WHERE M_PLULINKID = 'S16'");
        shop->Exec(Alias::App, "INSERT INTO MAS_STOCK (M_PLULINKID, M_PLUCODE, M_DESC, M_CS_ROW, M_CS_COL) "
                               "VALUES ('S16', 'K116', 'Kopi Susu', 0, 0)");
        // The statistics: on SQLite they tell that the columns hold few distinct values, so a
        // search that walks the list's order tests the values rather than the rows.
        shop->Exec(Alias::App, "ANALYZE");
    }
    static void TearDownTestSuite() {
        delete shop;
        shop = nullptr;
    }

    // The stock search list's rows for the text, read three at a time: link ids in list order.
    // `asWritten`: the condition in a form no rewrite of the data layer takes for a partial match
    // on the item table (the column in parentheses), so the database answers it as written.
    static QStringList Search(TdmBarcode& dm, const SearchCase& c, bool asWritten = false) {
        Dataset* list = dm.qryStock;
        list->close();
        const std::string column = asWritten ? "(" + std::string(c.field) + ")" : std::string(c.field);
        list->setSql(QString::fromStdString(SqlApplySearch(
            TdmBarcode::SqlE().toStdString(), LookupCondition(MatchMode::Partial, column, c.text), c.field)));
        list->open();
        QStringList ids;
        for (int offset = 0;; offset += 3) {
            const QVector<Row> page = list->fetchRows(offset, 3);
            for (const Row& row : page)
                ids << list->fieldText(row, list->fieldIndex("M_PLULINKID"));
            if (page.size() < 3)
                break;
        }
        return ids;
    }

    static TestShop* shop;
};

TestShop* SearchIndex::shop = nullptr;

// What the index finds, with the server told to use it, against what the plain scan finds once
// the index (and on SQLite the statistics) are gone, and against the condition as written. With
// the index, every way of answering is asked for: its rows read and sorted (any number of them
// counts as few, the column's values never do), the list's order walked row by row (SQLite), and
// the ordered column's distinct values tested (any number of them counts as few).
TEST_P(SearchIndex, FindsTheRowsOrderAndPagesOfThePlainScan) {
    const SearchCase& c = GetParam();
    QStringList indexed, walked, byValues, plain, asWritten;
    {
        TdmBarcode dm(shop->Settings());
        ASSERT_TRUE(MissingSearchIndexes(QSqlDatabase::database(dm.qryStock->connectionName()), Alias::App).empty());
        if (OnPostgres())
            QSqlQuery(QSqlDatabase::database(dm.qryStock->connectionName())).exec("SET enable_seqscan = off");
        dm.qryStock->setIndexedSearchLimit(1000000);
        dm.qryStock->setDistinctValueLimit(0);
        indexed = Search(dm, c);
        dm.qryStock->setIndexedSearchLimit(0);
        walked = Search(dm, c);
        dm.qryStock->setDistinctValueLimit(1000000);
        byValues = Search(dm, c);
    }
    TestShop& s = *shop;
    for (const std::string& sql : DropSearchIndexStatements(OnPostgres() ? SqlDialect::Postgres : SqlDialect::Sqlite))
        s.Exec(Alias::App, sql);
    if (!OnPostgres())
        s.Exec(Alias::App, "DELETE FROM sqlite_stat1");
    std::vector<SearchIndexDef> missing;
    {
        TdmBarcode dm(shop->Settings());
        missing = MissingSearchIndexes(QSqlDatabase::database(dm.qryStock->connectionName()), Alias::App);
        EXPECT_FALSE(missing.empty());
        plain = Search(dm, c);
        asWritten = Search(dm, c, true);
    }
    for (const SearchIndexDef& index : missing)
        for (const std::string& sql : index.statements)
            s.Exec(Alias::App, sql);
    s.Exec(Alias::App, "ANALYZE");
    EXPECT_EQ(indexed, plain);
    EXPECT_EQ(walked, plain);
    EXPECT_EQ(byValues, plain);
    EXPECT_EQ(plain, asWritten);
}

INSTANTIATE_TEST_SUITE_P(
    SearchIndexes, SearchIndex,
    ::testing::ValuesIn(std::vector<SearchCase>{
        {"M_DESC", "kopi"},       {"M_DESC", "KOPI SUSU"},  {"M_DESC", "opi"},       {"M_DESC", "op"},
        {"M_DESC", "café"},       {"M_DESC", "CAFÉ"},       {"M_DESC", "crème"},     {"M_DESC", "afé cr"},
        {"M_DESC", "0% A"},       {"M_DESC", "100%"},       {"M_DESC", "a_b"},       {"M_DESC", "a_b kop"},
        {"M_DESC", "it's"},       {"M_DESC", "k\\s"},       {"M_DESC", "back\\sl"},  {"M_DESC", "Susu"},
        {"M_DESC", "Teh"},        {"M_DESC", "itam%"},      {"M_DESC", "k_pi"},      {"M_DESC", "pi Su"},
        {"M_DESC", "zzzz"},       {"M_DESC", "%"},          {"M_DESC", "Crê"},       {"M_DESC", "ko%pi"},
        {"M_ODESC", "kopi"},      {"M_ODESC", "it's kopi"}, {"M_ODESC", "CRÊPE"},    {"M_ODESC", "00%"},
        {"M_SHORTDESC", "\"q\""}, {"M_SHORTDESC", "café"},  {"M_SHORTDESC", "b\\s"}, {"M_SHORTDESC", "o%p"},
        {"M_PLUCODE", "k11"},     {"M_PLUCODE", "K1"},      {"M_BARCODE", "0_0000"}, {"M_BARCODE", "551%000"},
        {"M_ALU", "ALU"},
    }),
    [](const auto& row) { return RowName(std::string(row.param.field) + " " + row.param.text); });

// The comparison above holds only if the search went through the index: here the index is made
// to tell (SQLite: its entry of one item removed, so only a search through it misses the item;
// PostgreSQL: the plan names it). A missing index is named with the statements that create it.
TEST(SearchIndexes, APartialMatchGoesThroughThemAndAMissingOneIsNamed) {
    TestShop shop(3);
    const SqlDialect dialect = OnPostgres() ? SqlDialect::Postgres : SqlDialect::Sqlite;
    const std::string search = SqlApplySearch(TdmBarcode::SqlE().toStdString(),
                                              LookupCondition(MatchMode::Partial, "M_PLUCODE", "000"), "M_PLUCODE");
    const QString first =
        shop.Scalar(Alias::App, "SELECT MIN(M_PLULINKID) FROM MAS_STOCK WHERE M_PLUCODE LIKE '%000%'");
    ASSERT_FALSE(first.isEmpty());
    shop.Exec(Alias::App, "ANALYZE");
    if (dialect == SqlDialect::Sqlite)
        shop.Exec(Alias::App,
                  "INSERT INTO MAS_STOCK_SEARCH(MAS_STOCK_SEARCH, rowid, M_PLUCODE, M_BARCODE, M_ALU, M_DESC, "
                  "M_ODESC, M_SHORTDESC) SELECT 'delete', rowid, M_PLUCODE, M_BARCODE, M_ALU, M_DESC, "
                  "M_ODESC, M_SHORTDESC FROM MAS_STOCK WHERE M_PLULINKID = '" +
                      first.toStdString() + "'");
    {
        TdmBarcode dm(shop.Settings());
        const QSqlDatabase db = QSqlDatabase::database(dm.qryStock->connectionName());
        EXPECT_TRUE(MissingSearchIndexes(db, Alias::App).empty());
        EXPECT_TRUE(MissingSearchIndexes(db, Alias::Sys).empty());
        if (dialect == SqlDialect::Postgres) {
            QSqlQuery q(db);
            ASSERT_TRUE(q.exec("SET enable_seqscan = off"));
            ASSERT_TRUE(q.exec(QString::fromStdString("EXPLAIN " + search)));
            QString plan;
            while (q.next())
                plan += q.value(0).toString() + "\n";
            EXPECT_TRUE(plan.contains("ix_stock_search_plucode", Qt::CaseInsensitive)) << plan.toStdString();
            // A list ordered by the column it searches, whose values count as few: the values are
            // stepped along the column's own index and no trigram index is read.
            dm.qryStock->setSql(QString::fromStdString(SqlApplySearch(
                TdmBarcode::SqlE().toStdString(), LookupCondition(MatchMode::Partial, "M_DESC", "kop"), "M_DESC")));
            dm.qryStock->setDistinctValueLimit(1000000);
            ASSERT_TRUE(q.exec("EXPLAIN " + dm.qryStock->statementText()));
            plan.clear();
            while (q.next())
                plan += q.value(0).toString() + "\n";
            EXPECT_TRUE(plan.contains("Recursive Union")) << plan.toStdString();
            EXPECT_TRUE(plan.contains("using ix_stock_desc on", Qt::CaseInsensitive)) << plan.toStdString();
            EXPECT_FALSE(plan.contains("ix_stock_search_", Qt::CaseInsensitive)) << plan.toStdString();
        } else {
            // The index now gives one row fewer than match: while that many count as few, the
            // search reads the index's rows and misses the item; with one fewer it walks the
            // list's order, testing every row, and finds it.
            const int candidates =
                shop.Scalar(Alias::App, "SELECT COUNT(*) FROM MAS_STOCK WHERE M_PLUCODE LIKE '%000%'").toInt() - 1;
            auto ids = [&](int fewRows) {
                dm.qryStock->close();
                dm.qryStock->setIndexedSearchLimit(fewRows);
                dm.qryStock->setSql(QString::fromStdString(search));
                dm.qryStock->open();
                QStringList found;
                for (const Row& row : dm.qryStock->fetchRows(0, 1000))
                    found << dm.qryStock->fieldText(row, dm.qryStock->fieldIndex("M_PLULINKID"));
                return found;
            };
            const QStringList narrowed = ids(candidates), walked = ids(candidates - 1);
            EXPECT_FALSE(narrowed.isEmpty());
            EXPECT_FALSE(narrowed.contains(first));
            EXPECT_TRUE(walked.contains(first));
            EXPECT_EQ(walked.size(), narrowed.size() + 1);
        }
    }
    shop.Exec(Alias::App, DropSearchIndexStatements(dialect).front());
    TdmBarcode dm(shop.Settings());
    const std::vector<SearchIndexDef> missing =
        MissingSearchIndexes(QSqlDatabase::database(dm.qryStock->connectionName()), Alias::App);
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_EQ(missing[0].name, dialect == SqlDialect::Postgres ? "IX_STOCK_SEARCH_PLUCODE" : "TR_STOCK_SEARCH_INSERT");
    EXPECT_EQ(missing[0].statements, SearchIndexes(Alias::App, dialect)[1].statements);
}

} // namespace
} // namespace zelkon::testing
