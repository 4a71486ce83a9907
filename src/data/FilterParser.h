#pragma once

#include "data/ColumnType.h"
#include "data/StatementBuilder.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zelkon {

// A filter expression of the datasets ("S_Status='F' And S_Store='HQ  '", "(S_Date >= '01/05/2024')
// and ...") turned into an SQL condition. Grammar: comparisons of a column with a quoted or numeric
// constant (=, <>, <, >, <=, >=), "IS [NOT] NULL", joined by AND / OR, with NOT and parentheses;
// keywords in any case. Column names must be known to `columnType` (which gives nothing for an
// unknown name). A constant compared with a date-time column is read as a day/month/year date,
// optionally with a time; a date without a time compares the date alone, both ends inclusive
// (`S_Date <= '31/05/2024'` admits any time on that day). Throws UserError for an unknown
// column, a malformed expression or a date that cannot be read.
using ColumnTypeOf = std::function<std::optional<ColumnType>(std::string_view column)>;
std::string FilterToSql(std::string_view filter, const ColumnTypeOf& columnType);
// The same condition with its texts and dates bound to "?" placeholders (numbers stay written in).
BoundSql FilterToBoundSql(std::string_view filter, const ColumnTypeOf& columnType);

// "dd/mm/yyyy" with an optional " hh:mm" or " hh:mm:ss" read into the stored form
// "YYYY-MM-DD HH:MM:SS"; nothing when the text is not such a date. `hasTime` tells whether a
// time was given.
std::optional<std::string> DayMonthYearToSql(std::string_view text, bool* hasTime = nullptr);

// The day after a stored date-time's date, as "YYYY-MM-DD 00:00:00".
std::string NextDaySql(std::string_view sqlDateTime);

} // namespace zelkon
