#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace zelkon {

// A money amount as the screen's currency fields hold it: a whole number of ten-thousandths.
struct Currency {
    std::int64_t units = 0; // amount x 10,000

    static constexpr std::int64_t Scale = 10000;

    // amount x 10,000 rounded to the nearest whole number, halves to the even neighbour.
    static Currency FromDouble(double amount);
    double ToDouble() const { return static_cast<double>(units) / Scale; }

    friend constexpr bool operator==(Currency, Currency) = default;
    friend constexpr auto operator<=>(Currency a, Currency b) { return a.units <=> b.units; }
    friend constexpr Currency operator-(Currency a, Currency b) { return {a.units - b.units}; }
    friend constexpr Currency operator+(Currency a, Currency b) { return {a.units + b.units}; }
};

// Decimal text with a point ("12", "-0.5", "1234.5678"); more than four decimals are rounded
// half to even. Nothing for anything else.
std::optional<Currency> ParseCurrency(std::string_view text);

} // namespace zelkon
