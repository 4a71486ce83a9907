#pragma once

#include <string>
#include <string_view>

namespace zelkon {

// Label jobs and settings files are bytes in the Windows-1252 code page; screens and the database
// speak UTF-8. These are the only conversions between the two.

// A character Windows-1252 cannot hold becomes "?"; invalid UTF-8 bytes too.
std::string Utf8ToWindows1252(std::string_view utf8);
// Every byte survives the round trip: the five bytes Windows-1252 leaves undefined (0x81, 0x8D,
// 0x8F, 0x90, 0x9D) map to the code points of the same value.
std::string Windows1252ToUtf8(std::string_view bytes);

} // namespace zelkon
