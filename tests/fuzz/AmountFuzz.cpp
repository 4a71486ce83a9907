// Amount text and number pictures: any text parses or is refused, any picture formats any amount
// and reads back what it wrote; an amount out of range is a UserError, never undefined behaviour.
#include "common/Errors.h"
#include "engine/Currency.h"
#include "engine/TextHelpers.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <optional>
#include <string>

namespace {
// Amounts that no rounding of a picture takes beyond the type's range.
constexpr std::int64_t kWellInRange = 9'000'000'000'000'000'000;
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const std::string picture = in.ConsumeRandomLengthString(32);
    const double number = in.ConsumeFloatingPoint<double>();
    const std::int64_t units = in.ConsumeIntegral<std::int64_t>();
    const std::string text = in.ConsumeRemainingBytesAsString();
    try {
        if (auto parsed = zelkon::ParseCurrency(text))
            (void)zelkon::AmountText(*parsed, picture);
        // What the picture writes reads back through it as an amount it writes the same way.
        const std::string written = zelkon::AmountText(zelkon::Currency{units}, picture);
        const std::optional<zelkon::Currency> read = zelkon::ReadAmountText(written, picture);
        if (read ? zelkon::AmountText(*read, picture) != written : units > -kWellInRange && units < kWellInRange)
            __builtin_trap();
        (void)zelkon::ReadAmountText(text, picture);
        (void)zelkon::AmountText(zelkon::Currency::FromDouble(number), picture);
    } catch (const zelkon::UserError&) {
    }
    (void)zelkon::IsNumeric(text);
    (void)zelkon::ExtractField(text, picture, static_cast<int>(units % 8));
    return 0;
}
