/*
 * Fills a message's %1 to %9 placeholders from its values in one pass from left to right.
 */
#include "common/Message.h"

namespace zelkon {

std::string Message::Text() const { return FillPlaceholders(source_, values_); }

std::string FillPlaceholders(std::string_view pattern, const std::vector<std::string>& values) {
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            // Digit '1' is index 0; a %N past the last value is copied as it stands, so "%3" with
            // two values stays "%3".
            const auto index = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (index < values.size()) {
                out += values[index];
                ++i;
                continue;
            }
        }
        out += pattern[i];
    }
    return out;
}

} // namespace zelkon
