#pragma once

// A locale whose decimal separator is a comma (German, "de_DE.UTF-8"), for the runs that must give
// the same texts whatever the workstation's locale says.
//
// A fresh Debian system has only C, C.UTF-8 and POSIX compiled, and compiling a locale into the
// system needs root. So the German locale is compiled with localedef (from the locale sources of
// the `locales` package, which scripts/install-deps.sh installs) into a folder of the tests' own,
// which the C library searches when LOCPATH names it; a process run with LOCPATH=<folder> and
// LC_ALL=de_DE.UTF-8 then formats 95.21 as "95,21". It is compiled once into the build folder
// (ZELKON_TEST_LOCALES) and reused. When it cannot be made or does not load, the test fails with
// the reason: it never passes without having run under the comma.

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

namespace zelkon::testing {

inline constexpr const char* CommaLocaleName = "de_DE.UTF-8";

// The folder for LOCPATH that holds CommaLocaleName, compiled on first use. Empty, with the reason
// in `why`, when it cannot be made. Several test processes may ask at once: each compiles into a
// scratch folder of its own and moves the result into place; the first to get there wins.
inline std::string CommaLocaleFolder(std::string& why) {
    namespace fs = std::filesystem;
    const fs::path folder = ZELKON_TEST_LOCALES;
    const fs::path target = folder / CommaLocaleName;
    if (fs::exists(target / "LC_NUMERIC"))
        return folder.string();
    std::error_code ec;
    fs::create_directories(folder, ec);
    std::string scratch = (folder / ".make-XXXXXX").string();
    if (ec || !::mkdtemp(scratch.data())) {
        why = "cannot create a folder in " + folder.string();
        return {};
    }
    const fs::path made = fs::path(scratch) / CommaLocaleName;
    const std::string log = scratch + "/localedef.log";
    // localedef ends with status 1 when it only warns; what it wrote decides.
    const std::string command = "localedef -i de_DE -f UTF-8 '" + made.string() + "' >'" + log + "' 2>&1";
    const int status = std::system(command.c_str());
    if (fs::exists(made / "LC_NUMERIC"))
        fs::rename(made, target, ec); // fails harmlessly when another process was first
    else
        why = "localedef -i de_DE -f UTF-8 failed (status " + std::to_string(status) +
              "; the locale sources come with the Debian package `locales`): see " + log;
    if (fs::exists(target / "LC_NUMERIC")) {
        fs::remove_all(scratch, ec);
        return folder.string();
    }
    return {};
}

// The environment words that run a program under the comma locale ("LOCPATH=... LC_ALL=...").
inline std::string CommaLocaleEnvironment(const std::string& folder) {
    return "LOCPATH='" + folder + "' LC_ALL=" + CommaLocaleName;
}

// This process under the comma locale while the object lives; the locale and LOCPATH as they were
// afterwards. `active` says whether the locale loaded and has a comma for its decimal separator.
class ScopedCommaLocale {
  public:
    explicit ScopedCommaLocale(const std::string& folder) {
        if (const char* was = std::getenv("LOCPATH"))
            locpath_ = was;
        hadLocpath_ = std::getenv("LOCPATH") != nullptr;
        previous_ = std::setlocale(LC_ALL, nullptr);
        ::setenv("LOCPATH", folder.c_str(), 1);
        active =
            std::setlocale(LC_ALL, CommaLocaleName) != nullptr && std::string(std::localeconv()->decimal_point) == ",";
    }
    ~ScopedCommaLocale() {
        std::setlocale(LC_ALL, previous_.c_str());
        if (hadLocpath_)
            ::setenv("LOCPATH", locpath_.c_str(), 1);
        else
            ::unsetenv("LOCPATH");
    }
    ScopedCommaLocale(const ScopedCommaLocale&) = delete;
    ScopedCommaLocale& operator=(const ScopedCommaLocale&) = delete;

    bool active = false;

  private:
    std::string previous_, locpath_;
    bool hadLocpath_ = false;
};

} // namespace zelkon::testing
