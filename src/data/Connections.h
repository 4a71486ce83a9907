#pragma once

#include "common/Errors.h"
#include "data/Schema.h"

#include <QString>
#include <QVariantList>

#include <functional>
#include <vector>

#include <string>

class QSqlDatabase;
class QSqlError;

namespace zelkon::data {

// The data layer's failure: the message names what failed and carries the database's own text.
// `Rejected` tells a statement the engine refused (bad SQL, unknown table or column) apart from a
// connection that failed.
class DataError : public UserError {
  public:
    enum class Kind { Connection, Rejected };
    DataError(const Message& message, Kind kind) : UserError(message), kind_(kind) {}
    Kind GetKind() const { return kind_; }
    bool Rejected() const { return kind_ == Kind::Rejected; }

  private:
    Kind kind_;
};

// One alias as Database.ini in the program folder configures it (section named by the alias).
struct ConnectionSettings {
    QString driver = "QSQLITE"; // DRIVER
    QString database;           // DATABASE; for SQLite a file, relative to the program folder
    QString host;               // HOST; for PostgreSQL a host name or a socket folder
    int port = -1;              // PORT
    QString options;            // OPTIONS, the driver's connect options
    QString userName = "QTXDBA";
    QString password = "plumbkite";
};
ConnectionSettings ReadConnectionSettings(const std::string& programFolder, Alias alias);

// Create: writable, and an SQLite file that does not exist is made (with its folder).
enum class Access { ReadOnly, ReadWrite, Create };

// How long a PostgreSQL connection may take to be made, unless OPTIONS sets connect_timeout.
inline constexpr int PostgresConnectTimeoutSeconds = 5;

// Opens the alias as the Qt connection `connectionName`. A read-only connection refuses every
// write (SQLite opens the file read-only; PostgreSQL sessions are read-only transactions).
// A PostgreSQL session has standard_conforming_strings on, sends no notices or warnings (unless
// OPTIONS sets the server options itself), and the connection gives up after
// PostgresConnectTimeoutSeconds unless OPTIONS sets connect_timeout.
// An SQLite file that does not exist is refused rather than created. Throws DataError.
void OpenConnection(const std::string& programFolder, Alias alias, const QString& connectionName, Access access);

// Closes and forgets the connection (nothing when it does not exist).
void CloseConnection(const QString& connectionName);

// The open connection; throws DataError when it is not open.
QSqlDatabase Connection(const QString& connectionName);

SqlDialect DialectOf(const QSqlDatabase& db);

// The substring indexes of the alias (SearchIndexes in data/Schema.h) that the connection's
// database lacks, each with the statements that create it; empty when all are there. PostgreSQL
// names an index missing when its name is free in the session's schema search path. Throws
// DataError when the database cannot be asked.
std::vector<SearchIndexDef> MissingSearchIndexes(const QSqlDatabase& db, Alias alias);

// An index of the alias's tables (TableDef::indexes) that the connection's database lacks: the
// table's name as the schema writes it, and the index.
struct MissingIndex {
    std::string table;
    IndexDef index;
};
// The alias's table indexes whose names (compared without regard to case) the database has for
// no index (PostgreSQL: in any schema); empty when all are there. Throws DataError when the
// database cannot be asked.
std::vector<MissingIndex> MissingIndexes(const QSqlDatabase& db, Alias alias);

// The text shown for a failed statement or connection: `what` and the database's own words.
std::string ErrorText(const QString& what, const QSqlError& error);

// What kind of failure a failed statement on `db` is: the connection's (the server ended the
// session or cannot be reached, whatever the driver calls the error) or the statement's own.
DataError::Kind FailureKind(const QSqlDatabase& db, const QSqlError& error);

// Runs `read` once per slice of at most 500 keys, with the slice's placeholders ("?, ?, ...") and
// its values bound in order, so that a statement with an IN list of keys works for any count on
// every engine (none has to take thousands of values in one statement).
void ForEachKeySlice(const std::vector<std::string>& keys,
                     const std::function<void(const QString& marks, const QVariantList& values)>& read);

} // namespace zelkon::data
