#pragma once

#include <string>
#include <string_view>

namespace zelkon::report {

// A value as a field shows it under its display format:
// - numbers: up to three sections "positive;negative;zero" of "#", "0", "," (thousands
//   separators when it stands among the digits of the whole part) and "." (the decimals: as many
//   as the "0" and "#" after it, "0" kept, "#" dropped when zero); other characters are copied, and
//   text in double or single quotes is copied without its quotes. Without a negative section a
//   negative value gets a leading "-". The value is rounded half away from zero on its decimal
//   text, so "12.345" with "0.00" gives "12.35". "#,0;-#,0" gives "1,234" and "-1,234".
// - dates: a format with "d", "m" or "y" letters ("dd/mm/yyyy", "d/m/yy", "yyyy-mm-dd") applied
//   to a value "YYYY-MM-DD" (a time after it is ignored).
// A value that is not a number (or a date) is shown as it is; an empty format shows the value.
std::string FormatValue(std::string_view value, std::string_view format);

} // namespace zelkon::report
