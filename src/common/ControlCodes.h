#pragma once

#include <string>
#include <string_view>

namespace zelkon {

// Printer templates hold raw bytes: escape, STX, CR and the other control bytes that a screen
// cannot show. The printing log and the format editors write such a byte as its name in angle
// brackets: the ASCII names of 0x00 to 0x1F ("<NUL>", "<STX>", "<ESC>", "<CR>", "<LF>"), "<DEL>"
// for 0x7F, and the hexadecimal value of the five bytes Windows-1252 leaves undefined ("<81>",
// "<8D>", "<8F>", "<90>", "<9D>").

// The name a byte is shown by, without its brackets ("ESC", "DEL", "8D"); empty for a byte that
// is shown as itself.
std::string_view ControlCodeName(unsigned char byte);

// A template as a format editor shows it: every byte that has a name becomes its code ("<ESC>"),
// every other byte stays as it is. A literal "<" that would otherwise be read back as the start of
// a code is doubled: "<<" stands for one "<" wherever what follows it is a code name and ">" (in
// any letter case), another "<" or a code. So the text "<ESC>" is shown "<<ESC>", "a<b" stays
// "a<b", and ">" is always itself. ControlCodeBytes(ControlCodeText(b)) == b for every b.
std::string ControlCodeText(std::string_view bytes);

// The bytes of a template as typed in a format editor: "<<" is one "<"; a code name in angle
// brackets, in any letter case ("<ESC>", "<esc>", "<8d>"), is its byte; everything else, a "<"
// that starts no code included, stays as it is.
std::string ControlCodeBytes(std::string_view text);

} // namespace zelkon
