#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zelkon {

// A money amount as the screen's currency fields hold it: a whole number of ten-thousandths.
// Every way into the type and every sum or difference checks the range: an amount the type
// cannot hold throws UserError (AmountOutOfRangeMessage) instead of wrapping round.
struct Currency {
    std::int64_t units = 0; // amount x 10,000

    static constexpr std::int64_t Scale = 10000;

    // amount x 10,000 rounded to the nearest whole number, halves to the even neighbour. Throws
    // UserError for an amount out of range (infinities and NaN included).
    static Currency FromDouble(double amount);
    // The same without the throw: nothing for an amount out of range.
    static std::optional<Currency> TryFromDouble(double amount);
    double ToDouble() const { return static_cast<double>(units) / Scale; }

    friend constexpr bool operator==(Currency, Currency) = default;
    friend constexpr auto operator<=>(Currency a, Currency b) { return a.units <=> b.units; }
    friend Currency operator-(Currency a, Currency b);
    friend Currency operator+(Currency a, Currency b);
};

// "Amount out of range: <amount> (...)", the message of every range failure of the type.
std::string AmountOutOfRangeMessage(std::string_view amount);

// The amount in plain decimal form with a point and up to four decimals ("-12.5", "3").
std::string PlainAmount(Currency amount);

// Decimal text with a point ("12", "-0.5", "1234.5678"); more than four decimals are rounded
// half to even. Nothing for anything else, an amount out of range included.
std::optional<Currency> ParseCurrency(std::string_view text);

} // namespace zelkon
