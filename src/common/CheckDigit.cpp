/*
 * Checks EAN payloads and computes their check digit.
 */
#include "common/CheckDigit.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace zelkon {

bool IsEanPayload(std::string_view digits) {
    return (digits.size() == 7 || digits.size() == 11 || digits.size() == 12) &&
           std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
}

char EanCheckDigit(std::string_view digits) {
    if (!IsEanPayload(digits))
        throw std::invalid_argument("not the digits of an EAN code without its check digit: \"" + std::string(digits) +
                                    "\"");
    int sum = 0;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        const int d = digits[digits.size() - 1 - i] - '0';
        sum += i % 2 == 0 ? 3 * d : d;
    }
    // The outer % 10 turns a sum that is already a multiple of 10 into '0': for "1234567" the
    // weighted sum is 21+6+15+4+9+2+3 = 60, giving (10 - 0) % 10 = 0.
    return static_cast<char>('0' + (10 - sum % 10) % 10);
}

} // namespace zelkon
