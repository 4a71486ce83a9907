#pragma once

#include "print/PrintData.h"

#include <QLocale>
#include <QString>

#include <string>

namespace zelkon {

// A date from the database in the regional short date form, followed by its time in the regional
// time form when it is not midnight; UTF-8. The time form is the locale's long time format
// without its time zone, which a regional time form does not show. The one-argument form uses
// the process's default locale (the system's, unless a test set another).
std::string RegionalDateTimeText(const DateTime& value, const QLocale& locale);
std::string RegionalDateTimeText(const DateTime& value);

// A time format without its time-zone fields ("t" to "tttt") and the blanks next to them;
// quoted text is kept as it is.
QString TimeFormatWithoutZone(const QString& format);

// The decimal separator of the process's default locale, with which the weight is typed; "."
// when the locale's separator is not a single ASCII character.
char WorkstationDecimalSeparator();

// Today's date on this computer.
DateTime LocalToday();

} // namespace zelkon
