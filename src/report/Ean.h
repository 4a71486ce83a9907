#pragma once

#include <string>
#include <string_view>

namespace zelkon::report {

// The bars of an EAN-13 (13 digits) or EAN-8 (8 digits) symbol, one character per module ('1' a
// bar, '0' a space), guards included and quiet zones left out: 95 modules for EAN-13, 67 for
// EAN-8. The check digit is encoded as given, right or not, so that a tag shows the code the item
// carries. Empty when the text is not 13 (or 8) digits.
std::string Ean13Modules(std::string_view digits);
std::string Ean8Modules(std::string_view digits);

} // namespace zelkon::report
