// Amount text and number pictures: any text parses or is refused, any picture formats any amount;
// an amount out of range is a UserError, never undefined behaviour.
#include "common/Errors.h"
#include "engine/Currency.h"
#include "engine/TextHelpers.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const std::string picture = in.ConsumeRandomLengthString(32);
    const double number = in.ConsumeFloatingPoint<double>();
    const std::int64_t units = in.ConsumeIntegral<std::int64_t>();
    const std::string text = in.ConsumeRemainingBytesAsString();
    try {
        if (auto parsed = zelkon::ParseCurrency(text))
            (void)zelkon::AmountText(*parsed, picture);
        (void)zelkon::AmountText(zelkon::Currency{units}, picture);
        (void)zelkon::AmountText(zelkon::Currency::FromDouble(number), picture);
    } catch (const zelkon::UserError&) {
    }
    (void)zelkon::IsNumeric(text);
    (void)zelkon::ExtractField(text, picture, static_cast<int>(units % 8));
    return 0;
}
