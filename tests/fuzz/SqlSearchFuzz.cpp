// A search text typed into a lookup list never changes the shape of the statement: outside its
// literals the statement is the one an ordinary text gives, on SQLite and with PostgreSQL's
// rewrites. Any statement text goes through the rewriting helpers without harm.
#include "SqlLiterals.h"
#include "data/SqlText.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>

namespace {

constexpr std::string_view kLookupSql = "SELECT M_PLUCODE, M_DESC FROM MAS_STOCK WHERE M_ACTIVE = 1 ORDER BY M_PLUCODE";

std::string Statement(zelkon::MatchMode mode, std::string_view text, bool postgres) {
    std::string sql = zelkon::SqlApplySearch(kLookupSql, zelkon::LookupCondition(mode, "M_DESC", text), "M_DESC");
    if (postgres)
        sql = zelkon::OrderByNullsAsSqlite(zelkon::CollateUpperLiterals(sql, "\"C\""));
    return sql;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const auto mode =
        in.PickValueInArray({zelkon::MatchMode::Exact, zelkon::MatchMode::Begin, zelkon::MatchMode::Partial});
    const bool postgres = in.ConsumeBool();
    const std::string text = in.ConsumeRandomLengthString(64);
    const std::string anySql = in.ConsumeRemainingBytesAsString();

    const std::string statement = Statement(mode, text, postgres);
    const std::string ordinary = Statement(mode, "x", postgres);
    const auto shape = zelkon::fuzz::Shape(statement);
    if (!shape || *shape != zelkon::fuzz::Shape(ordinary)) {
        std::fprintf(stderr, "ordinary:  %s\nstatement: ", ordinary.c_str());
        std::fwrite(statement.data(), 1, statement.size(), stderr);
        std::abort();
    }

    // On SQLite the substring index narrows the search, or leaves it alone; either way the text
    // stays inside literals.
    if (!postgres) {
        const auto narrowed = zelkon::fuzz::Shape(zelkon::PrefilterBySearchIndex(statement));
        if (!narrowed || (*narrowed != *shape && *narrowed != zelkon::fuzz::Shape(zelkon::PrefilterBySearchIndex(
                                                                  Statement(mode, "xyz", false))))) {
            std::fwrite(statement.data(), 1, statement.size(), stderr);
            std::abort();
        }
        const auto unfolded = zelkon::fuzz::Shape(zelkon::SqliteLikeWithoutUpper(statement));
        if (!unfolded ||
            *unfolded != zelkon::fuzz::Shape(zelkon::SqliteLikeWithoutUpper(Statement(mode, "x", false)))) {
            std::fwrite(statement.data(), 1, statement.size(), stderr);
            std::abort();
        }
    }

    // Tested value by value (either engine), the text stays inside literals too.
    const std::string raw = Statement(mode, text, false);
    if (const auto column = zelkon::OrderedSearchColumn(raw)) {
        const auto byValues = zelkon::fuzz::Shape(zelkon::PostgresLikeByMatchingValues(raw, *column));
        const auto ordinaryByValues =
            zelkon::fuzz::Shape(zelkon::PostgresLikeByMatchingValues(Statement(mode, "x", false), *column));
        const auto sqliteByValues = zelkon::fuzz::Shape(zelkon::SqliteLikeByMatchingValues(raw, *column));
        if (!byValues || byValues != ordinaryByValues || !sqliteByValues ||
            sqliteByValues !=
                zelkon::fuzz::Shape(zelkon::SqliteLikeByMatchingValues(Statement(mode, "x", false), *column))) {
            std::fwrite(raw.data(), 1, raw.size(), stderr);
            std::abort();
        }
    }

    // Statements of any text: the helpers return without harm.
    (void)zelkon::SqlApplySearch(anySql, text, "M_DESC");
    (void)zelkon::OrderByNullsAsSqlite(anySql);
    (void)zelkon::CollateUpperLiterals(anySql, "\"C\"");
    (void)zelkon::SqlHasOrderBy(anySql);
    (void)zelkon::PrefilterBySearchIndex(anySql);
    (void)zelkon::PrefilterByTrigramIndexes(anySql);
    (void)zelkon::SqliteLikeWithoutUpper(anySql);
    (void)zelkon::SearchIndexCandidates(anySql, 100);
    if (const auto column = zelkon::OrderedSearchColumn(anySql)) {
        (void)zelkon::PostgresLikeByMatchingValues(anySql, *column);
        (void)zelkon::SqliteLikeByMatchingValues(anySql, *column);
    }
    (void)zelkon::ParameterNames(anySql);
    (void)zelkon::NormaliseColumnLine(anySql);
    return 0;
}
