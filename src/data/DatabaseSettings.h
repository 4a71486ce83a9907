#pragma once

#include <string>

namespace zelkon {

// How one alias of the suite's database is reached: section <alias> of Database.ini in the program
// folder. A missing file or key gives the embedded SQLite default Data/<alias>.db.
struct ConnectionSettings {
    std::string alias;
    std::string driver = "QSQLITE"; // a Qt SQL driver name: QSQLITE, QPSQL, ...
    std::string database;           // for SQLite an absolute file path
    std::string host;
    int port = -1;                  // -1: the driver's default
    std::string options;            // driver connect options, as Qt takes them
    std::string userName = "QTXDBA";
    std::string password = "plumbkite";

    bool IsSqlite() const { return driver == "QSQLITE"; }
    // "ZelkApp (QPSQL host:port/database)" for messages.
    std::string Describe() const;
};

std::string DatabaseIniPath(const std::string& folder);
ConnectionSettings ReadConnectionSettings(const std::string& folder, const std::string& alias);

} // namespace zelkon
