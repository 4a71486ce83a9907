#pragma once

#include <string>
#include <string_view>

namespace zelkon {

// Blanks and control characters (bytes 0 to 32) removed from both ends.
std::string_view TrimView(std::string_view text);
std::string Trim(std::string_view text);

// Only spaces and tabs removed from both ends (control characters are part of printer templates).
std::string_view TrimBlanks(std::string_view text);

// Trailing spaces removed: a fixed-width (CHAR) value as the databases compare it.
std::string RightTrimmed(std::string text);

// ASCII letters only: bytes above 127 are Windows-1252 text and keep their value.
std::string ToUpperAscii(std::string_view text);
bool EqualsNoCase(std::string_view a, std::string_view b);

// Strict whole-number conversion: optional blanks before, an optional sign and decimal digits
// within the 32-bit range, nothing else. Throws InvalidInteger naming the text otherwise.
int StrictToInt(std::string_view text);

// As StrictToInt, but returns false instead of throwing.
bool TryToInt(std::string_view text, int& value);

} // namespace zelkon
