#pragma once

// Writes the schema and the generated demo data into a database through Qt SQL.

#include "data/DemoData.h"
#include "data/Schema.h"

#include <QSqlDatabase>

namespace zelkon {

SqlDialect DialectOf(const QSqlDatabase& db);

// True when any table of the alias exists in the database.
bool HasSchemaTables(const QSqlDatabase& db, Alias alias);
// Drops the alias's tables that exist.
void DropSchemaTables(QSqlDatabase db, Alias alias);
// Creates the alias's tables (and their indexes when `withIndexes`). Throws DatabaseError.
void CreateSchema(QSqlDatabase db, Alias alias, bool withIndexes = true);
// Creates the tables, loads the generated rows in one transaction, then builds the indexes and
// updates the planner statistics. Throws DatabaseError.
void BuildDemoDatabase(QSqlDatabase db, Alias alias, const DemoOptions& options);

} // namespace zelkon
