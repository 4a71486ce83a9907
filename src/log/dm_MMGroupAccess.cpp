/*
 * Holds the activity log for one program. It loads the log settings once from the program folder,
 * keeps the clock, and registers itself as the current instance, which Current returns. The short
 * WriteActivityLog overload fills in ModuleName and the program folder.
 */
#include "log/dm_MMGroupAccess.h"

#include <utility>

namespace zelkon {

namespace {

const TdmMMGroupAccess* current = nullptr;

} // namespace

TdmMMGroupAccess::TdmMMGroupAccess(std::string programFolder, LogClock clock)
    : programFolder_(std::move(programFolder)), settings_(LoadLogSettings(programFolder_)), clock_(std::move(clock)) {
    current = this;
}

TdmMMGroupAccess::~TdmMMGroupAccess() {
    // A newer instance replaces an older one as current. This check keeps the older one's
    // destruction from clearing the newer registration.
    if (current == this)
        current = nullptr;
}

const TdmMMGroupAccess* TdmMMGroupAccess::Current() { return current; }

void TdmMMGroupAccess::WriteActivityLog(std::string_view code, std::string_view module, std::string_view subject,
                                        std::string_view action, const std::string& baseFolder,
                                        std::string_view detail) const {
    zelkon::WriteActivityLog(settings_, code, module, subject, action, baseFolder, detail, clock_);
}

void TdmMMGroupAccess::WriteActivityLog(std::string_view code, std::string_view subject, std::string_view action,
                                        std::string_view detail) const {
    WriteActivityLog(code, ModuleName, subject, action, programFolder_, detail);
}

} // namespace zelkon
