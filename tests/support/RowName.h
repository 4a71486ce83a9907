#pragma once

#include <string>
#include <string_view>

namespace zelkon::testing {

// A case table row's name as a test name: letters and digits kept, anything else "_".
inline std::string RowName(std::string_view name) {
    std::string out;
    for (char c : name)
        out += (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ? c : '_';
    return out;
}

} // namespace zelkon::testing
