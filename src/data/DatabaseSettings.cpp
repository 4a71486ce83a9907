/*
 * Reads one alias's connection settings from its section of Database.ini in the program folder and
 * formats them for messages. Each key that the section does not give takes the default passed to
 * ReadString, so SQLite stays the driver and the file is Data/<alias>.db, resolved against the
 * folder.
 */
#include "data/DatabaseSettings.h"

#include "common/Files.h"
#include "common/Text.h"
#include "config/IniFile.h"

namespace zelkon {

std::string DatabaseIniPath(const std::string& folder) { return folder + "/Database.ini"; }

std::string ConnectionSettings::Describe() const {
    std::string where = database;
    // With a host the text becomes host, optional port and database, e.g. host "db1", port 5432,
    // database "zelk" gives "db1:5432/zelk"; a port of 0 or less, such as the default -1, is left
    // out.
    if (!host.empty())
        where = host + (port > 0 ? ":" + std::to_string(port) : "") + "/" + database;
    return alias + " (" + driver + " " + where + ")";
}

ConnectionSettings ReadConnectionSettings(const std::string& folder, const std::string& alias) {
    const IniFile ini(DatabaseIniPath(folder));
    ConnectionSettings s;
    s.alias = alias;
    s.driver = ToUpperAscii(ini.ReadString(alias, "DRIVER", "QSQLITE"));
    // A DRIVER key written with an empty value falls back to QSQLITE as well.
    if (s.driver.empty())
        s.driver = "QSQLITE";
    s.database = SettingsPathToNative(ini.ReadString(alias, "DATABASE", s.IsSqlite() ? "Data/" + alias + ".db" : ""));
    // IsSqlite sees the upper-cased driver, so "qsqlite" counts. Relative SQLite paths become
    // absolute against the program folder; ":memory:" and absolute paths are kept.
    if (s.IsSqlite() && !s.database.empty() && s.database.front() != '/' && s.database != ":memory:")
        s.database = ResolvePath(folder + "/" + s.database);
    s.host = ini.ReadString(alias, "HOST", "");
    s.port = ini.ReadInteger(alias, "PORT", -1);
    s.options = ini.ReadString(alias, "OPTIONS", "");
    s.userName = ini.ReadString(alias, "USER NAME", s.userName);
    s.password = ini.ReadString(alias, "PASSWORD", s.password);
    return s;
}

} // namespace zelkon
