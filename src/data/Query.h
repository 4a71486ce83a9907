#pragma once

#include "data/Connections.h"
#include "data/StatementBuilder.h"
#include "data/StockData.h"
#include "engine/Currency.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zelkon::data {

// One statement on an open connection: prepared, its values bound to the "?" placeholders in
// order, run, and its rows read forward once. A statement that cannot be prepared or run throws
// DataError with ErrorText(what, the database's error) and the kind FailureKind tells; `what`
// names what the caller reads or writes (a dataset, a table, or the statement itself).
//
// The typed readers take the current row's column by position:
//   Text          trailing blanks removed (fixed-width codes compare so), null as empty
//   StoredText    as stored, null as empty
//   OptionalText  as Text, nothing for null (OptionalStoredText: as stored)
//   Integer       a whole number, null as 0
//   Number        a quantity (not money), null as 0
//   Amount        money, through StoredAmount: never a double of the caller's, nothing for null
//   Date          a date-time column in any of its stored forms; nothing for null or unreadable
//   Flag          whether the column holds "T" (trailing blanks ignored)
class Query {
  public:
    Query(const QString& connectionName, const QString& what, const QString& sql, const QVariantList& values = {});
    Query(const QSqlDatabase& db, const QString& what, const QString& sql, const QVariantList& values = {});
    // A composed statement with its bound values (see StatementBuilder).
    Query(const QSqlDatabase& db, const QString& what, const BoundSql& statement);
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    // Steps to the next row; false after the last.
    bool Next();
    // The rows an INSERT, UPDATE or DELETE changed.
    int RowsAffected() const;
    // Ends the read early and lets the engine release what the statement holds.
    void Finish();

    // The columns of the result: names and the types the driver reports.
    QSqlRecord Record() const;
    int ColumnCount() const;
    QString ColumnName(int column) const;
    // The position of a column by name (as the driver compares names); -1 when there is none.
    int ColumnIndex(const QString& name) const;

    bool IsNull(int column) const;
    // The value as the driver gives it, for readers that depend on the column's stored type.
    QVariant Value(int column) const;

    std::string Text(int column) const;
    std::string StoredText(int column) const;
    std::optional<std::string> OptionalText(int column) const;
    std::optional<std::string> OptionalStoredText(int column) const;
    std::int64_t Integer(int column) const;
    double Number(int column) const;
    std::optional<Currency> Amount(int column) const;
    std::optional<DateTime> Date(int column) const;
    bool Flag(int column) const;

    SqlDialect Dialect() const;

  private:
    void Run(const QString& sql, const QVariantList& values);
    [[noreturn]] void Fail() const;

    QSqlDatabase database_;
    QSqlQuery query_;
    QString what_;
};

// The ORDER BY clause of OrderByClause for the dialect of an open connection.
QString OrderBy(const QString& connectionName, const std::vector<std::string_view>& columns,
                SortDirection direction = SortDirection::Ascending);

// A bound value for a fixed-width (CHAR) column: the databases compare CHAR without trailing
// blanks, and a text parameter compared with a CHAR column may not.
QVariant FixedKey(const std::string& code);
// A composed statement's value as Qt SQL binds it (a null as a null text).
QVariant BoundValue(const SqlValue& value);
// A bound value for a text column, as given.
QVariant TextKey(const std::string& text);

} // namespace zelkon::data
