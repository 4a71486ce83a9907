#pragma once

#include "data/DemoData.h"

#include <map>
#include <string>

namespace zelkon {

// Makes the SQLite database files of the three aliases from the demo data: the schema, the rows,
// then the indexes and the planner's statistics. Each file is written under a temporary name and
// renamed into place when complete, so an interrupted run leaves no half-filled database.
// With `overwrite` false an existing file is refused with a UserError naming it (nothing is
// written); with it true existing files are replaced.
DemoCounts WriteSqliteDemo(const std::map<Alias, std::string>& files, const DemoOptions& options, bool overwrite);

} // namespace zelkon
