#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace zelkon {

// The retail suite's shared activity log: one text file per day in a year and month folder tree,
// to which every module of the suite appends one line per user action. Texts are bytes in the
// suite's code page (Windows-1252), one byte per character, and are written as given.

// The log settings of section REPORT of Register.ini.
struct LogSettings {
    // LOG: root folder of the log tree as read, "\" possibly in it; empty means the base folder's
    // "Log" folder.
    std::string Root;
    // LOG_EXT: extension of the log files, without the point.
    std::string Extension = "000";
    // QTXPOSW_LOG: whether this program writes entries at all.
    bool QtxPosLog = false;
    // STOCKW_LOG and REPORTW_LOG belong to other modules of the suite; held, never used here.
    bool StockLog = false;
    bool ReportLog = false;
};

// Reads LOG, LOG_EXT, QTXPOSW_LOG, STOCKW_LOG and REPORTW_LOG, in that order, from Register.ini in
// the program folder. A missing file or key gives the default of LogSettings.
LogSettings LoadLogSettings(const std::string& programFolder);

// The local date and the time of day of one entry, taken at the same instant. `Time` is the time
// of day already written in the long time format of the user's regional settings.
struct LogMoment {
    int Year = 0;
    int Month = 0;
    int Day = 0;
    std::string Time;
};

using LogClock = std::function<LogMoment()>;

// Now, from the system clock in local time. The time text is strftime's "%X", the time
// representation of the process's LC_TIME locale: "10:15:02" in the C locale, "10:15:02 AM" under
// en_US. A program that wants the user's regional setting calls setlocale(LC_ALL, "") first
// (QApplication does so when it is created).
LogMoment SystemLogMoment();

// The folder of the day's file, ending in "/": Root + "/QtxPos/" + year + "/" + month + "/" with
// "\" in Root turned into "/" and a relative Root taken from baseFolder, or baseFolder +
// "/Log/QtxPos/..." when Root is empty. The year is the plain number, the month two digits.
std::string ActivityLogFolder(const LogSettings& settings, const std::string& baseFolder, const LogMoment& moment);

// "QtxPos-yyyymmdd.<Extension>".
std::string ActivityLogFileName(const LogSettings& settings, const LogMoment& moment);

// One entry without its line end. Module, subject and action are fitted first: the module padded
// with "." to 6 characters (a longer one stays whole), the subject cut or padded with "." to 45,
// the action cut or padded with blanks to 10. Then, by code:
//   "#0  "          an empty line;
//   "#1  ", "#2  "  time " [" module "] " subject " : {" action "} # " detail;
//   any other code  time " [" module "] " first 42 of subject " -> : {" action "} # " detail,
//                   which keeps the columns of the other form.
std::string ActivityLogLine(std::string_view code, std::string_view module, std::string_view subject,
                            std::string_view action, std::string_view detail, std::string_view time);

// Appends one entry, ended by CR LF, to the day's file when QtxPosLog is on; does nothing at all
// otherwise. The folder is made with its parents when missing; folder and file are matched
// without regard to letter case, as files copied from Windows may differ in it. The file is
// opened for appending, written and closed for each entry, with no lock: other modules of the
// suite append to the same file.
// Throws UserError "Cannot create <folder>" when the folder cannot be made, and FileWriteError
// with the system's message when the file cannot be opened or written.
void WriteActivityLog(const LogSettings& settings, std::string_view code, std::string_view module,
                      std::string_view subject, std::string_view action, const std::string& baseFolder,
                      std::string_view detail, const LogClock& clock = SystemLogMoment);

} // namespace zelkon
