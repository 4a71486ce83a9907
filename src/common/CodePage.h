#pragma once

#include <string>
#include <string_view>

namespace zelkon {

// Label jobs and settings files are bytes in the Windows-1252 code page; screens and the database
// speak UTF-8. These are the only conversions between the two.

// A character Windows-1252 cannot hold becomes "?"; so does every byte that is not part of a
// well-formed UTF-8 sequence (an overlong form such as C0 B2 for "2" included).
std::string Utf8ToWindows1252(std::string_view utf8);

// Well-formed UTF-8: no stray continuation bytes, no cut-off sequences, no overlong forms, no
// surrogates, nothing beyond U+10FFFF.
bool IsValidUtf8(std::string_view text);
// Every byte survives the round trip: the five bytes Windows-1252 leaves undefined (0x81, 0x8D,
// 0x8F, 0x90, 0x9D) map to the code points of the same value.
std::string Windows1252ToUtf8(std::string_view bytes);

// A message for the user in UTF-8. Messages are Windows-1252 bytes, but a part taken from the
// system (a file name, a database server's text) is UTF-8 already: text that is valid UTF-8 is
// kept as it is (Windows-1252 text with letters beyond ASCII almost never is), other text is
// converted.
std::string MessageToUtf8(std::string_view bytes);

} // namespace zelkon
