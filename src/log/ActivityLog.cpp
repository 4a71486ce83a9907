/*
 * Builds and appends the suite's activity log entries. LoadLogSettings reads the switches from
 * Register.ini, and a LogClock gives the moment of the entry. ActivityLogFolder and
 * ActivityLogFileName place the day's file, and ActivityLogLine formats the text that
 * WriteActivityLog appends. The clock is read once per entry, so the folder, the file name and the
 * time text come from the same instant. Fit and TwoDigits are local helpers for the fixed-width
 * columns and the zero-padded date parts.
 */
#include "log/ActivityLog.h"

#include "common/Errors.h"
#include "common/Files.h"
#include "config/IniFile.h"
#include "config/SettingsFiles.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <unistd.h>

namespace zelkon {

namespace {

constexpr std::size_t ModuleWidth = 6;
constexpr std::size_t SubjectWidth = 45;
// This is three less than SubjectWidth because " -> : {" is three characters longer than " : {",
// so both forms of the line put the action at the same column (45 + 4 = 42 + 7 = 49).
constexpr std::size_t ArrowSubjectWidth = 42;
constexpr std::size_t ActionWidth = 10;

// Cut to `width` when longer (unless `cut` is false), padded on the right with `fill` when shorter.
std::string Fit(std::string_view text, std::size_t width, char fill, bool cut) {
    // With `cut` false the whole text is kept: Fit("POS", 6, '.', false) gives "POS...", while an
    // 8-character module stays 8 characters with no fill.
    std::string out(cut ? text.substr(0, width) : text);
    if (out.size() < width)
        out.append(width - out.size(), fill);
    return out;
}

std::string TwoDigits(int value) {
    char buffer[16];
    // "%02d" gives month 3 as "03", so the folder month and the file date have fixed widths.
    std::snprintf(buffer, sizeof buffer, "%02d", value);
    return buffer;
}

} // namespace

LogSettings LoadLogSettings(const std::string& programFolder) {
    const IniFile reg(RegisterIniPath(programFolder));
    LogSettings s;
    s.Root = reg.ReadString("REPORT", "LOG", "");
    s.Extension = reg.ReadString("REPORT", "LOG_EXT", "000");
    s.QtxPosLog = reg.ReadBool("REPORT", "QTXPOSW_LOG", false);
    s.StockLog = reg.ReadBool("REPORT", "STOCKW_LOG", false);
    s.ReportLog = reg.ReadBool("REPORT", "REPORTW_LOG", false);
    return s;
}

LogMoment SystemLogMoment() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    char buffer[128];
    // strftime returns 0 when the text does not fit in 128 bytes, which leaves Time empty rather
    // than cut.
    const std::size_t length = std::strftime(buffer, sizeof buffer, "%X", &local);
    // tm_year counts from 1900 and tm_mon from 0, hence the adjustments.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, std::string(buffer, length)};
}

std::string ActivityLogFolder(const LogSettings& settings, const std::string& baseFolder, const LogMoment& moment) {
    const std::string tree = "/QtxPos/" + std::to_string(moment.Year) + "/" + TwoDigits(moment.Month) + "/";
    if (settings.Root.empty())
        return baseFolder + "/Log" + tree;
    // A relative root lies in the base folder (the program folder), wherever the program was
    // started from.
    const std::string root = SettingsPathToNative(settings.Root);
    // Only a leading '/' counts as absolute, so a Root of "Logs\Pos" becomes baseFolder +
    // "/Logs/Pos/QtxPos/...".
    return (root.front() == '/' ? root : baseFolder + "/" + root) + tree;
}

std::string ActivityLogFileName(const LogSettings& settings, const LogMoment& moment) {
    return "QtxPos-" + std::to_string(moment.Year) + TwoDigits(moment.Month) + TwoDigits(moment.Day) + "." +
           settings.Extension;
}

std::string ActivityLogLine(std::string_view code, std::string_view module, std::string_view subject,
                            std::string_view action, std::string_view detail, std::string_view time) {
    // The codes are matched exactly, trailing blanks included, so "#0" without its blanks takes
    // the arrow form. An empty result still gets "\r\n" from WriteActivityLog.
    if (code == "#0  ")
        return {};
    const std::string fittedModule = Fit(module, ModuleWidth, '.', false);
    const std::string fittedSubject = Fit(subject, SubjectWidth, '.', true);
    const std::string fittedAction = Fit(action, ActionWidth, ' ', true);

    std::string line(time);
    line += " [" + fittedModule + "] ";
    if (code == "#1  " || code == "#2  ")
        line += fittedSubject + " : {";
    else
        line += fittedSubject.substr(0, ArrowSubjectWidth) + " -> : {";
    line += fittedAction + "} # ";
    line += detail;
    return line;
}

void WriteActivityLog(const LogSettings& settings, std::string_view code, std::string_view module,
                      std::string_view subject, std::string_view action, const std::string& baseFolder,
                      std::string_view detail, const LogClock& clock) {
    if (!settings.QtxPosLog)
        return;
    // One call serves the folder, the file name and the time text, so an entry written at midnight
    // cannot split across two days.
    const LogMoment moment = clock();
    const std::string folder = ActivityLogFolder(settings, baseFolder, moment);
    if (!MakeFolders(folder))
        throw UserError(Message(QT_TRANSLATE_NOOP("Messages", "Cannot create %1"), {folder}));
    const std::string line = ActivityLogLine(code, module, subject, action, detail, moment.Time) + "\r\n";
    // The folder already ends in "/", so the name is joined to it directly.
    WriteFileBytes(ResolvePath(folder + ActivityLogFileName(settings, moment)), line, WriteMode::Append);
}

} // namespace zelkon
