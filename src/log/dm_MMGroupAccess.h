#pragma once

#include "log/ActivityLog.h"

#include <string>
#include <string_view>

namespace zelkon {

// The group-access data module: created once at program start, it reads the activity log
// settings of Register.ini and holds them until the process ends, so a change to the file takes
// effect at the next start. It writes this program's entries into the suite's activity log.
// The suite's menu databases (user groups, access levels, menu file types) are deliberately not
// opened: this program never reads them, and its start must not depend on those tables.
class TdmMMGroupAccess {
  public:
    // The name under which this program's entries appear in the log.
    static constexpr std::string_view ModuleName = "Barcode Module";

    // `programFolder` is the program folder without a trailing separator, as ProgramFolder()
    // gives it; Register.ini is read there now and never again. `clock` gives the date and time
    // of each entry.
    explicit TdmMMGroupAccess(std::string programFolder, LogClock clock = SystemLogMoment);
    ~TdmMMGroupAccess();
    TdmMMGroupAccess(const TdmMMGroupAccess&) = delete;
    TdmMMGroupAccess& operator=(const TdmMMGroupAccess&) = delete;

    // The module of the running program while it lives (the last one created); null before the
    // program made one, as in tests of a single screen.
    static const TdmMMGroupAccess* Current();

    const std::string& ProgramFolder() const { return programFolder_; }
    const LogSettings& Settings() const { return settings_; }

    // Appends one entry with the given module and base folder; see zelkon::WriteActivityLog for
    // the line, the file and the errors thrown.
    void WriteActivityLog(std::string_view code, std::string_view module, std::string_view subject,
                          std::string_view action, const std::string& baseFolder, std::string_view detail) const;

    // Appends one entry of this program: module "Barcode Module", the program folder as base.
    void WriteActivityLog(std::string_view code, std::string_view subject, std::string_view action,
                          std::string_view detail = {}) const;

  private:
    std::string programFolder_;
    LogSettings settings_;
    LogClock clock_;
};

} // namespace zelkon
