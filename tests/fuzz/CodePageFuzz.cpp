// Conversions between Windows-1252 bytes and UTF-8: every byte survives the round trip, and what
// goes to the screen is valid UTF-8.
#include "common/CodePage.h"

#include <cstdlib>
#include <string>

namespace {

bool ValidUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        std::size_t length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || i + length > s.size())
            return false;
        char32_t cp = length == 1 ? c : c & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto t = static_cast<unsigned char>(s[i + k]);
            if ((t & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (t & 0x3F);
        }
        const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
        if (cp < least[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string utf8 = zelkon::Windows1252ToUtf8(bytes);
    if (!ValidUtf8(utf8) || zelkon::Utf8ToWindows1252(utf8) != bytes)
        std::abort();
    const std::string shown = zelkon::MessageToUtf8(bytes);
    if (!ValidUtf8(shown))
        std::abort();
    // Every character of the text gives one byte of the label, every invalid byte a "?".
    if (zelkon::Utf8ToWindows1252(bytes).size() > bytes.size())
        std::abort();
    return 0;
}
