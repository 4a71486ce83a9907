#pragma once

#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace zelkon::fuzz {

// The statement with every string literal replaced by "?", read as the server reads it (single
// quotes, a doubled quote inside a literal standing for one); nothing when a literal is left open.
inline std::optional<std::string> Shape(std::string_view sql) {
    std::string shape;
    for (std::size_t i = 0; i < sql.size(); ++i) {
        if (sql[i] != '\'') {
            shape += sql[i];
            continue;
        }
        for (++i;; ++i) {
            if (i >= sql.size())
                return std::nullopt;
            if (sql[i] == '\'') {
                if (i + 1 < sql.size() && sql[i + 1] == '\'') {
                    ++i;
                    continue;
                }
                break;
            }
        }
        shape += '?';
    }
    return shape;
}

} // namespace zelkon::fuzz
