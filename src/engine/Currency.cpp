#include "engine/Currency.h"

#include <cmath>

namespace zelkon {

Currency Currency::FromDouble(double amount) {
    return {static_cast<std::int64_t>(std::nearbyint(amount * static_cast<double>(Scale)))};
}

std::optional<Currency> ParseCurrency(std::string_view text) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    std::int64_t whole = 0;
    std::size_t digits = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, ++digits) {
        if (whole > 100'000'000'000'000LL) // beyond any amount a label can carry
            return std::nullopt;
        whole = whole * 10 + (text[i] - '0');
    }
    std::int64_t fraction = 0; // in ten-thousandths
    std::int64_t place = Currency::Scale / 10;
    int roundDigit = -1;       // the fifth decimal, for rounding
    bool beyondFifth = false;  // any non-zero decimal after the fifth
    if (i < text.size() && text[i] == '.') {
        ++i;
        for (std::size_t n = 0; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, ++n, ++digits) {
            const int d = text[i] - '0';
            if (n < 4) {
                fraction += d * place;
                place /= 10;
            } else if (n == 4) {
                roundDigit = d;
            } else if (d != 0) {
                beyondFifth = true;
            }
        }
    }
    if (digits == 0 || i != text.size())
        return std::nullopt;
    std::int64_t units = whole * Currency::Scale + fraction;
    if (roundDigit > 5 || (roundDigit == 5 && (beyondFifth || units % 2 != 0)))
        ++units;
    return Currency{negative ? -units : units};
}

} // namespace zelkon
