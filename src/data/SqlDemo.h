#pragma once

#include "data/DemoData.h"

#include <QString>

#include <map>

namespace zelkon::data {

// Creates the tables of each alias on its open Qt connection and fills them with the demo data
// through multi-row INSERT statements, then adds the indexes and the planner's statistics. Works
// with any driver; used for PostgreSQL (several aliases may share one connection).
DemoCounts LoadDemoData(const std::map<Alias, QString>& connections, const DemoOptions& options);

// Runs statements on a connection; throws DataError naming the failing one.
void ExecStatements(const QString& connection, const std::vector<std::string>& statements);

} // namespace zelkon::data
