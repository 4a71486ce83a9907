#include "print/RegionalDates.h"

#include <QDate>
#include <QLocale>
#include <QTime>

namespace zelkon {

std::string RegionalDateTimeText(const DateTime& value) {
    const QLocale locale = QLocale::system();
    QString text = locale.toString(QDate(value.year, value.month, value.day), QLocale::ShortFormat);
    if (!value.IsMidnight())
        text += " " + locale.toString(QTime(value.hour, value.minute, value.second), QLocale::LongFormat);
    return text.toStdString();
}

DateTime LocalToday() {
    const QDate d = QDate::currentDate();
    return {d.year(), d.month(), d.day()};
}

} // namespace zelkon
