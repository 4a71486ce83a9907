#pragma once

// The standard output of a shell command (pdftotext, zbarimg, ...) that a test reads back.
#include <cstdio>
#include <memory>
#include <string>

namespace zelkon::testing {

inline std::string CommandOutput(const std::string& command) {
    std::string out;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    char buffer[4096];
    while (pipe && fgets(buffer, sizeof buffer, pipe.get()))
        out += buffer;
    return out;
}

} // namespace zelkon::testing
