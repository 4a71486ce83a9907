#pragma once

#include "print/PrintData.h"

#include <string>

namespace zelkon {

// A date from the database in the system's regional short date form, followed by its time in
// the long time form when it is not midnight; UTF-8.
std::string RegionalDateTimeText(const DateTime& value);

// Today's date on this computer.
DateTime LocalToday();

} // namespace zelkon
