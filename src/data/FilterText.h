#pragma once

// Dataset filters are written as the program's screens build them: comparisons of a column with a
// quoted constant (or a number) joined by "and", with parentheses, for example
//   (S_Date >= '01/12/2026') and (S_Date <= '31/12/2026') and (S_Document = 'R')
// FilterToSql turns such a text into an SQL condition. Constants compared with a date-time column
// are dates in the program's DD/MM/YYYY form; they become ISO dates, and the comparison is made
// on whole days, so that both ends of a range are inclusive whatever the time of day stored.

#include <functional>
#include <string>
#include <string_view>

namespace zelkon {

// Throws UserError for a constant that is not closed or a date that is not a valid DD/MM/YYYY.
std::string FilterToSql(std::string_view filter, const std::function<bool(std::string_view)>& isDateColumn);

// "D/M/YYYY" (or a two-digit year, 50 to 99 meaning 19xx) to "YYYY-MM-DD"; false when not a date.
bool DmyToIso(std::string_view text, std::string& iso);

} // namespace zelkon
