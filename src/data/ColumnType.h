#pragma once

namespace zelkon {

// Types of the columns that filters and conversions need to know.
enum class ColumnType { Text, Fixed, SmallInt, Integer, Float, DateTime, Blob };

} // namespace zelkon
