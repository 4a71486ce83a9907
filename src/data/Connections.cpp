/*
 * Opens and closes named Qt SQL connections from the Database.ini section of an alias, and offers
 * helpers around them: error text and classification, dialect detection, batching keys into
 * placeholder lists, and checks for missing indexes. OpenConnection reads the settings through
 * ReadConnectionSettings and replaces any connection of the same name. It then applies
 * driver-specific options (SQLite's file path, read-only and busy timeout; PostgreSQL's connect
 * timeout and session options), opens the connection and, for PostgreSQL, runs session statements.
 * Any failure after registration removes the connection before a Connection-kind DataError is
 * thrown. Connection returns an already open handle and never reopens one.
 */
#include "data/Connections.h"

#include "common/Files.h"
#include "common/Text.h"
#include "config/IniFile.h"
#include "data/Query.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>

#include <algorithm>
#include <set>

namespace zelkon::data {

namespace {

QString Read(const IniFile& ini, const char* section, const char* key, const QString& defaultValue) {
    return QString::fromStdString(ini.ReadString(section, key, defaultValue.toStdString()));
}

// Whether the driver's connect options (";"-separated "key=value" pairs) set `key`.
bool HasConnectOption(const QString& options, const QString& key) {
    // Empty parts are skipped. The key is the text before the first '=', trimmed and compared
    // without case, so "Connect_Timeout = 10" matches "connect_timeout"; a part without '=' is
    // compared whole.
    for (const QString& option : options.split(';', Qt::SkipEmptyParts))
        if (option.section('=', 0, 0).trimmed().compare(key, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace

// Detail comes from the database text, then the driver text, and the result is "what:\ndetail" or
// just what. For example "server closed the connection ()" becomes "server closed the connection".
std::string ErrorText(const QString& what, const QSqlError& error) {
    QString detail = error.databaseText().trimmed();
    // The PostgreSQL driver puts the SQLSTATE after the server's text in parentheses, and empty
    // parentheses when there is none (a connection lost, a failure of the client library).
    if (detail.endsWith("()"))
        detail = detail.chopped(2).trimmed();
    if (detail.isEmpty())
        detail = error.driverText().trimmed();
    if (detail.isEmpty())
        return what.toStdString();
    return (what + ":\n" + detail).toStdString();
}

// For example SQLSTATE "08006" gives Connection and "23505" gives Rejected; a closed handle gives
// Connection whatever the code.
DataError::Kind FailureKind(const QSqlDatabase& db, const QSqlError& error) {
    if (error.type() == QSqlError::ConnectionError || !db.isOpen())
        return DataError::Kind::Connection;
    // SQLSTATE class 08 (connection exception) and 57P01 to 57P03 (the server shutting down or
    // not accepting sessions); the PostgreSQL driver reports them as statement errors.
    const QString state = error.nativeErrorCode();
    if (state.startsWith("08") || state == "57P01" || state == "57P02" || state == "57P03")
        return DataError::Kind::Connection;
    return DataError::Kind::Rejected;
}

ConnectionSettings ReadConnectionSettings(const std::string& programFolder, Alias alias) {
    const IniFile ini(programFolder + "/Database.ini");
    const char* section = AliasName(alias);
    ConnectionSettings s;
    // The driver is upper-cased so the comparisons with "QSQLITE" and "QPSQL" below succeed
    // whatever case the file uses.
    s.driver = Read(ini, section, "DRIVER", s.driver).toUpper();
    // Only SQLite gets a default database, "Data/<section>.db"; the path is resolved when the
    // connection opens.
    s.database = Read(ini, section, "DATABASE", s.driver == "QSQLITE" ? QString("Data/%1.db").arg(section) : QString());
    s.host = Read(ini, section, "HOST", {});
    // An absent PORT gives -1, and only a positive port is passed to the driver.
    s.port = ini.ReadInteger(section, "PORT", -1);
    s.options = Read(ini, section, "OPTIONS", {});
    s.userName = Read(ini, section, "USER NAME", s.userName);
    s.password = Read(ini, section, "PASSWORD", s.password);
    return s;
}

void OpenConnection(const std::string& programFolder, Alias alias, const QString& connectionName, Access access) {
    const ConnectionSettings s = ReadConnectionSettings(programFolder, alias);
    const QString aliasName = AliasName(alias);
    // Checked before anything is registered, so there is nothing to clean up on this throw.
    if (!QSqlDatabase::isDriverAvailable(s.driver))
        throw DataError(
            Message(QT_TRANSLATE_NOOP("Messages", "Cannot connect to %1: the database driver %2 is not installed"),
                    {aliasName.toStdString(), s.driver.toStdString()}),
            DataError::Kind::Connection);
    // A name already in use is closed and removed, so the new connection starts from fresh
    // settings.
    if (QSqlDatabase::contains(connectionName))
        CloseConnection(connectionName);
    QSqlDatabase db = QSqlDatabase::addDatabase(s.driver, connectionName);
    QString options = s.options;
    // Joins options with ';' and adds no leading separator when the list is empty.
    auto addOption = [&options](const QString& option) {
        options = options.isEmpty() ? option : options + ";" + option;
    };
    if (s.driver == "QSQLITE") {
        QString path = QString::fromStdString(SettingsPathToNative(s.database.toStdString()));
        // A relative path is taken from the program folder, for example "Data/X.db" becomes
        // "<folder>/Data/X.db".
        if (QFileInfo(path).isRelative())
            path = QString::fromStdString(programFolder) + "/" + path;
        path = QString::fromStdString(ResolvePath(path.toStdString()));
        // Create makes the parent folders so the file can be made. Other access modes refuse a
        // missing file rather than open a path that does not exist.
        if (access == Access::Create)
            MakeFolders(QFileInfo(path).absolutePath().toStdString());
        else if (!QFileInfo::exists(path)) {
            // The local handle is dropped before removeDatabase, since Qt warns about and keeps a
            // connection that is still referenced; the failure paths below do the same.
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(connectionName);
            throw DataError(
                Message(QT_TRANSLATE_NOOP("Messages", "Cannot connect to %1:\nthe database file %2 does not exist"),
                        {aliasName.toStdString(), path.toStdString()}),
                DataError::Kind::Connection);
        }
        db.setDatabaseName(path);
        if (access == Access::ReadOnly)
            addOption("QSQLITE_OPEN_READONLY");
        // 5000 ms.
        addOption("QSQLITE_BUSY_TIMEOUT=5000"); // wait for another workstation's write
    } else {
        db.setDatabaseName(s.database);
        db.setHostName(s.host);
        if (s.port > 0)
            db.setPort(s.port);
        db.setUserName(s.userName);
        db.setPassword(s.password);
        // A server that takes the connection and never answers would hold the program forever.
        if (s.driver == "QPSQL" && !HasConnectOption(options, "connect_timeout"))
            addOption(QString("connect_timeout=%1").arg(PostgresConnectTimeoutSeconds));
        // From the first statement on (the driver sends its own while it opens the connection):
        // backslashes are ordinary characters, and the server's notices and warnings are not sent,
        // since the client library would write each one to standard error.
        if (s.driver == "QPSQL" && !HasConnectOption(options, "options"))
            addOption("options='-c standard_conforming_strings=on -c client_min_messages=error'");
    }
    // Options must be set before open() to take effect.
    db.setConnectOptions(options);
    if (!db.open()) {
        const std::string text = ErrorText("Cannot connect to " + aliasName, db.lastError());
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(connectionName);
        throw DataError(text, DataError::Kind::Connection);
    }
    if (s.driver == "QPSQL") {
        // SQL built as text doubles the quotes of a value and nothing else: a backslash must be an
        // ordinary character in every literal, whatever the server's or the database's default.
        QStringList session{"SET standard_conforming_strings = on"};
        if (access == Access::ReadOnly)
            session << "SET SESSION CHARACTERISTICS AS TRANSACTION READ ONLY";
        // Query throws DataError on failure. The connection is then closed, dropped and removed,
        // and the same text is rethrown as a Connection failure.
        try {
            for (const QString& statement : session)
                Query(db, "Cannot connect to " + aliasName, statement);
        } catch (const DataError& e) {
            const std::string text = e.what();
            db.close();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(connectionName);
            throw DataError(text, DataError::Kind::Connection);
        }
    }
}

void CloseConnection(const QString& connectionName) {
    if (!QSqlDatabase::contains(connectionName))
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(connectionName, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(connectionName);
}

QSqlDatabase Connection(const QString& connectionName) {
    // Passing false means a closed connection is not reopened; an unknown or closed name throws
    // instead.
    QSqlDatabase db = QSqlDatabase::database(connectionName, false);
    if (!db.isValid() || !db.isOpen())
        throw DataError("The database connection " + connectionName.toStdString() + " is not open",
                        DataError::Kind::Connection);
    return db;
}

SqlDialect DialectOf(const QSqlDatabase& db) {
    // Every driver other than QPSQL is treated as SQLite.
    return db.driverName() == "QPSQL" ? SqlDialect::Postgres : SqlDialect::Sqlite;
}

void ForEachKeySlice(const std::vector<std::string>& keys,
                     const std::function<void(const QString& marks, const QVariantList& values)>& read) {
    // For example 1203 keys call read three times, with 500, 500 and 203 placeholders ("?, ?,
    // ..."), and no keys call it not at all.
    constexpr std::size_t slice = 500;
    for (std::size_t first = 0; first < keys.size(); first += slice) {
        const std::size_t end = std::min(keys.size(), first + slice);
        QString marks;
        QVariantList values;
        for (std::size_t i = first; i < end; ++i) {
            marks += i == first ? "?" : ", ?";
            values.push_back(QString::fromStdString(keys[i]));
        }
        read(marks, values);
    }
}

} // namespace zelkon::data

namespace zelkon::data {

std::vector<SearchIndexDef> MissingSearchIndexes(const QSqlDatabase& db, Alias alias) {
    const SqlDialect dialect = DialectOf(db);
    std::vector<SearchIndexDef> missing;
    for (const SearchIndexDef& index : SearchIndexes(alias, dialect)) {
        const QString name = QString::fromStdString(index.name);
        // SQLite matches tables, triggers and indexes by name without case. On PostgreSQL
        // "pg_trgm" is looked up as an extension and every other name through to_regclass. One
        // query runs per definition, and no row or a false value counts as missing.
        const QString sql =
            dialect != SqlDialect::Postgres
                ? "SELECT 1 FROM sqlite_master WHERE type IN ('table', 'trigger', 'index') AND name = ? COLLATE NOCASE"
            : name == "pg_trgm" ? "SELECT 1 FROM pg_extension WHERE extname = ?"
                                : "SELECT to_regclass(?) IS NOT NULL";
        Query q(db, "Cannot read the database's indexes", sql, {name});
        if (!(q.Next() && q.Value(0).toBool()))
            missing.push_back(index);
    }
    return missing;
}

std::vector<MissingIndex> MissingIndexes(const QSqlDatabase& db, Alias alias) {
    std::set<std::string> present;
    {
        Query q(db, "Cannot read the database's indexes",
                DialectOf(db) == SqlDialect::Postgres ? "SELECT indexname FROM pg_indexes"
                                                      : "SELECT name FROM sqlite_master WHERE type = 'index'");
        while (q.Next())
            present.insert(ToUpperAscii(q.StoredText(0)));
    }
    std::vector<MissingIndex> missing;
    // Only the tables of the given alias are checked, each missing index paired with its table's
    // name.
    for (const TableDef& table : SchemaTables())
        if (table.alias == alias)
            for (const IndexDef& index : table.indexes)
                if (!present.contains(ToUpperAscii(index.name)))
                    missing.push_back({table.name, index});
    return missing;
}

} // namespace zelkon::data
