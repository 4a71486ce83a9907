#pragma once

// zelkon-label run as a separate process, as scripts and shop staff run it. The including test
// target defines ZELKON_LABEL_TOOL, the tool's path.

#include "support/TempFolder.h"

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace zelkon::testing {

struct ToolRun {
    int status;
    std::string out;
    std::string err;
};

// A shell word that stands for `arg` exactly.
inline std::string ShellQuote(const std::string& arg) {
    std::string q = "'";
    for (char c : arg)
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// Runs the tool with `args`, without ZELKON_BARCODE_FOLDER and with `environment` added
// ("NAME=VALUE ..."), standard input empty; its output is kept in files of `scratchFolder`.
inline ToolRun RunLabelTool(const std::vector<std::string>& args, const std::string& scratchFolder,
                            const std::string& environment = {}) {
    const std::string out = scratchFolder + "/.tool-out", err = scratchFolder + "/.tool-err";
    std::string command = "env -u ZELKON_BARCODE_FOLDER " + environment + " " + ShellQuote(ZELKON_LABEL_TOOL);
    for (const std::string& a : args)
        command += " " + ShellQuote(a);
    command += " >" + ShellQuote(out) + " 2>" + ShellQuote(err) + " </dev/null";
    const int raw = std::system(command.c_str());
    const auto read = [](const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, read(out), read(err)};
}

// The words of `text` split at blanks.
inline std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

} // namespace zelkon::testing
