#pragma once

// Helpers shared by the source files of the dataset (Dataset*.cpp), not part of its interface.

#include "common/Text.h"
#include "data/StatementBuilder.h"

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

} // namespace zelkon::data::detail
