// Any filter expression becomes a condition or a UserError; a condition never leaves a literal open.
#include "SqlLiterals.h"
#include "common/Errors.h"
#include "data/SqlText.h"

#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string filter(reinterpret_cast<const char*>(data), size);
    // Column types for the fuzzed filters. Both spellings of a column are listed because the names
    // are compared exactly, and any other column gives nullopt.
    const zelkon::ColumnTypeOf columns = [](std::string_view column) -> std::optional<zelkon::ColumnType> {
        if (column == "S_DATE" || column == "S_Date")
            return zelkon::ColumnType::DateTime;
        if (column == "S_QTY")
            return zelkon::ColumnType::Integer;
        if (column == "S_PRICE")
            return zelkon::ColumnType::Float;
        if (column == "S_STATUS" || column == "S_Store" || column == "S_STORE")
            return zelkon::ColumnType::Text;
        return std::nullopt;
    };
    try {
        const std::string sql = zelkon::FilterToSql(filter, columns);
        // abort makes the fuzzer record this input as a crash.
        if (!zelkon::fuzz::Shape(sql))
            std::abort();
    } catch (const zelkon::UserError&) {
    }
    (void)zelkon::DayMonthYearToSql(filter);
    return 0;
}
