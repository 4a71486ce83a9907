#pragma once

#include <string_view>

namespace zelkon {

// True when `digits` is the payload of an EAN-8, UPC-A or EAN-13 code: 7, 11 or 12 ASCII digits,
// the check digit left out.
bool IsEanPayload(std::string_view digits);

// The check digit ('0' to '9') of an EAN-8, UPC-A or EAN-13 payload: the digits weighted 3 and 1
// alternately from the rightmost one, and the digit that brings their sum to a multiple of 10.
// Throws std::invalid_argument unless IsEanPayload(digits): a caller holding text of unknown
// shape checks it first.
char EanCheckDigit(std::string_view digits);

} // namespace zelkon
