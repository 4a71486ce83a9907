#pragma once

// Helpers shared by the source files of the dataset (Dataset*.cpp), not part of its interface.

#include "common/Text.h"
#include "data/StatementBuilder.h"

#include <QSqlQuery>
#include <QString>
#include <QVariant>

namespace zelkon::data::detail {

// Upper case of the ASCII letters only, as the columns compare.
inline QString Upper(const QString& text) { return QString::fromStdString(ToUpperAscii(text.toStdString())); }

// Without trailing blanks, as a fixed-width (CHAR) column compares.
inline QString RightTrimmed(QString s) {
    while (!s.isEmpty() && s.back() == ' ')
        s.chop(1);
    return s;
}

// A bound value as Qt SQL binds it (a null as a null text).
inline QVariant QtValue(const SqlValue& value) {
    if (const auto* text = std::get_if<std::string>(&value))
        return QString::fromStdString(*text);
    if (const auto* whole = std::get_if<std::int64_t>(&value))
        return QVariant(static_cast<qlonglong>(*whole));
    if (const auto* fraction = std::get_if<double>(&value))
        return *fraction;
    return QVariant(QMetaType::fromType<QString>());
}

// Runs the statement on `q`, its values bound to the placeholders in order. A statement without
// values runs as it is (no prepared statement on the server).
inline bool Run(QSqlQuery& q, const BoundSql& statement) {
    const QString sql = QString::fromStdString(statement.sql);
    if (statement.parameters.empty())
        return q.exec(sql);
    if (!q.prepare(sql))
        return false;
    for (const SqlValue& value : statement.parameters)
        q.addBindValue(QtValue(value));
    return q.exec();
}

} // namespace zelkon::data::detail
