#include "common/Files.h"
#include "data/Schema.h"

#include <gtest/gtest.h>

namespace zelkon {
namespace {

// The schema scripts shipped beside the code are what a database administrator runs to set up a
// shop's server; they must be the schema the program itself creates and expects.
TEST(SchemaFiles, ShippedScriptsMatchTheProgramsSchema) {
    const std::string folder = ZELKON_SCHEMA_DIR;
    EXPECT_EQ(ReadFileBytes(folder + "/sqlite.sql"), SchemaScript(SqlDialect::Sqlite))
        << "regenerate with: zelkon-label demo, then copy Data/schema-sqlite.sql";
    EXPECT_EQ(ReadFileBytes(folder + "/postgresql.sql"), SchemaScript(SqlDialect::Postgres))
        << "regenerate with: zelkon-label demo, then copy Data/schema-postgresql.sql";
}

} // namespace
} // namespace zelkon
