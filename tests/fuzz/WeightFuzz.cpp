// The weight entry of scale labels: any typed text is read as a weight or refused with a message;
// a weight read back from its shown text is the same weight; weighing any price gives a price or a
// message, never undefined behaviour.
#include "common/Errors.h"
#include "print/ScaleRules.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// The same value written without trailing zeros in its digits.
zelkon::DecimalNumber Normalised(zelkon::DecimalNumber n) {
    while (!n.digits.empty() && n.digits.back() == '0') {
        n.digits.pop_back();
        ++n.exponent;
    }
    if (n.digits.empty())
        n = {};
    return n;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const char separator = in.ConsumeBool() ? ',' : '.';
    const std::int64_t units = in.ConsumeIntegral<std::int64_t>();
    const int decimals = in.ConsumeIntegralInRange<int>(-1, 6);
    const int count = in.ConsumeIntegralInRange<int>(0, 12);
    const std::string text = in.ConsumeRemainingBytesAsString();
    try {
        const zelkon::DecimalNumber weight = zelkon::ReadWeight(text, separator);
        const std::string shown = zelkon::GeneralNumberText(weight, separator);
        const zelkon::DecimalNumber value = Normalised(weight);
        // Exponents beyond any weight are held at a bound, and such a weight weighs too much.
        if (value.digits.size() <= 15 && value.exponent > -1'000'000 && value.exponent < 1'000'000) {
            const zelkon::DecimalNumber again = Normalised(zelkon::ReadWeight(shown, separator));
            if (again.digits != value.digits || again.exponent != value.exponent || again.negative != value.negative) {
                std::fprintf(stderr, "typed [%s] shown [%s] read back [%s e%d]\n", text.c_str(), shown.c_str(),
                             again.digits.c_str(), again.exponent);
                std::abort();
            }
        }
        const auto price = zelkon::WeighPrice(zelkon::Currency{units}, weight,
                                              decimals < 0 ? std::nullopt : std::optional<int>(decimals));
        (void)zelkon::ScalePriceDigits(price.text, count);
    } catch (const zelkon::UserError&) {
    }
    return 0;
}
