/*
 * Runs one SQL statement as soon as a Query is constructed and reads its rows forward. A failed
 * prepare or run throws from Fail, so a constructed Query always holds an executed statement. The
 * readers convert the current row's column to text, numbers, money, dates or flags. A fast path
 * reads dates stored as text in the usual ISO-like forms. The free functions build an ORDER BY
 * clause for a connection's dialect and turn keys and composed-statement values into the QVariants
 * that Qt SQL binds.
 */
#include "data/Query.h"

#include "common/Text.h"
#include "data/Dataset.h"

#include <QDate>
#include <QDateTime>
#include <QSqlError>
#include <QSqlRecord>
#include <QTime>

namespace zelkon::data {

namespace {

// A date stored as text in the usual forms ("yyyy-MM-dd", then " HH:mm:ss" or "THH:mm:ss", then
// ".zzz"), read digit by digit: the general reading goes through the time zone, which costs more
// than the rest of a row when a hundred thousand price rows are read. Nothing for another form.
std::optional<DateTime> PlainDateTime(const QString& text) {
    // Accepted lengths are 10 for a date alone, 19 with a time, and 23 with milliseconds after a
    // '.'. Any other length gives nothing.
    const QString t = text.trimmed();
    // `number` assumes the positions exist. The length checks before each call keep it inside the
    // text.
    const auto number = [&t](qsizetype at, int digits, int& out) {
        out = 0;
        for (int k = 0; k < digits; ++k) {
            const QChar c = t[at + k];
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return false;
            out = out * 10 + (c.unicode() - '0');
        }
        return true;
    };
    DateTime d;
    if (t.size() < 10 || t[4] != QLatin1Char('-') || t[7] != QLatin1Char('-') || !number(0, 4, d.year) ||
        !number(5, 2, d.month) || !number(8, 2, d.day))
        return std::nullopt;
    if (t.size() > 10) {
        if ((t.size() != 19 && !(t.size() == 23 && t[19] == QLatin1Char('.'))) ||
            (t[10] != QLatin1Char(' ') && t[10] != QLatin1Char('T')) || t[13] != QLatin1Char(':') ||
            t[16] != QLatin1Char(':') || !number(11, 2, d.hour) || !number(14, 2, d.minute) || !number(17, 2, d.second))
            return std::nullopt;
        // Milliseconds must be digits, but they are not kept in the result.
        int milliseconds = 0;
        if (t.size() == 23 && !number(20, 3, milliseconds))
            return std::nullopt;
    }
    // This rejects a well-formed text with impossible values, such as month 13 or hour 25. The
    // caller then falls back to the general reading.
    if (!QDate::isValid(d.year, d.month, d.day) || !QTime::isValid(d.hour, d.minute, d.second))
        return std::nullopt;
    return d;
}

} // namespace

Query::Query(const QString& connectionName, const QString& what, const QString& sql, const QVariantList& values)
    : database_(Connection(connectionName)), query_(database_), what_(what) {
    // Running in the constructor means construction either leaves a query positioned before its
    // first row or throws DataError.
    Run(sql, values);
}

Query::Query(const QSqlDatabase& db, const QString& what, const QString& sql, const QVariantList& values)
    : database_(db), query_(database_), what_(what) {
    Run(sql, values);
}

Query::Query(const QSqlDatabase& db, const QString& what, const BoundSql& statement)
    : database_(db), query_(database_), what_(what) {
    // The parameters are converted by BoundValue in order, so the n-th value binds to the n-th
    // "?".
    QVariantList values;
    values.reserve(static_cast<qsizetype>(statement.parameters.size()));
    for (const SqlValue& value : statement.parameters)
        values << BoundValue(value);
    Run(QString::fromStdString(statement.sql), values);
}

void Query::Run(const QString& sql, const QVariantList& values) {
    // Forward-only must be set before exec or prepare. With it, rows can be stepped through once
    // with Next and not revisited.
    query_.setForwardOnly(true);
    // A statement without values runs as it is: PostgreSQL prepares only queries and changes, not
    // a transaction's BEGIN or a CREATE TABLE.
    if (values.isEmpty()) {
        if (!query_.exec(sql))
            Fail();
        return;
    }
    // A statement that fails to prepare throws before any value is bound.
    if (!query_.prepare(sql))
        Fail();
    for (const QVariant& v : values)
        query_.addBindValue(v);
    if (!query_.exec())
        Fail();
}

void Query::Fail() const {
    const QSqlError error = query_.lastError();
    // Both the message and the failure kind come from the same lastError, read once.
    throw DataError(ErrorText(what_, error), FailureKind(database_, error));
}

bool Query::Next() { return query_.next(); }
int Query::RowsAffected() const { return query_.numRowsAffected(); }
void Query::Finish() { query_.finish(); }

QSqlRecord Query::Record() const { return query_.record(); }
int Query::ColumnCount() const { return query_.record().count(); }
QString Query::ColumnName(int column) const { return query_.record().fieldName(column); }
int Query::ColumnIndex(const QString& name) const { return query_.record().indexOf(name); }

bool Query::IsNull(int column) const { return query_.isNull(column); }
QVariant Query::Value(int column) const { return query_.value(column); }

// A null value converts to an empty text.
std::string Query::StoredText(int column) const { return query_.value(column).toString().toStdString(); }
std::string Query::Text(int column) const { return RightTrimmed(StoredText(column)); }

std::optional<std::string> Query::OptionalText(int column) const {
    // Null is tested on the raw column before Text trims it, so a blank but non-null value gives
    // an empty text rather than nothing.
    return query_.isNull(column) ? std::nullopt : std::optional(Text(column));
}
std::optional<std::string> Query::OptionalStoredText(int column) const {
    return query_.isNull(column) ? std::nullopt : std::optional(StoredText(column));
}

std::int64_t Query::Integer(int column) const { return query_.value(column).toLongLong(); }
double Query::Number(int column) const { return query_.value(column).toDouble(); }
std::optional<Currency> Query::Amount(int column) const { return StoredAmount(query_.value(column)); }

std::optional<DateTime> Query::Date(int column) const {
    const QVariant value = query_.value(column);
    if (value.isNull())
        return std::nullopt;
    // Only values the driver hands over as text try the fast path. Other stored types, and texts
    // it rejects, go through StoredDateTime.
    if (value.metaType().id() == QMetaType::QString)
        if (const auto plain = PlainDateTime(value.toString()))
            return plain;
    const QDateTime dt = StoredDateTime(value);
    if (!dt.isValid())
        return std::nullopt;
    const QDate d = dt.date();
    const QTime t = dt.time();
    // Milliseconds of the stored value are dropped here as well.
    return DateTime{d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second()};
}

// This goes through Text, so "T" with trailing blanks still counts as set.
bool Query::Flag(int column) const { return Text(column) == "T"; }

SqlDialect Query::Dialect() const { return DialectOf(database_); }

QString OrderBy(const QString& connectionName, const std::vector<std::string_view>& columns, SortDirection direction) {
    return QString::fromStdString(OrderByClause(DialectOf(Connection(connectionName)), columns, direction));
}

// The code is right-trimmed so that a key such as "A1  " binds as "A1".
QVariant FixedKey(const std::string& code) { return QString::fromStdString(RightTrimmed(code)); }
QVariant BoundValue(const SqlValue& value) {
    if (const auto* text = std::get_if<std::string>(&value))
        return QString::fromStdString(*text);
    if (const auto* whole = std::get_if<std::int64_t>(&value))
        return QVariant(static_cast<qlonglong>(*whole));
    if (const auto* fraction = std::get_if<double>(&value))
        return *fraction;
    // Any alternative other than text, whole number or double binds as a null of string type, not
    // as an untyped null.
    return QVariant(QMetaType::fromType<QString>());
}

QVariant TextKey(const std::string& text) { return QString::fromStdString(text); }

} // namespace zelkon::data
