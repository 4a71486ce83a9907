/*
 * Turns database dates into the workstation's regional text, and reads the workstation's locale
 * for the decimal separator and today's date. The date-and-time text takes the locale's long time
 * format and strips its time-zone fields with TimeFormatWithoutZone before formatting the time.
 */
#include "print/RegionalDates.h"

#include <QDate>
#include <QTime>

namespace zelkon {

QString TimeFormatWithoutZone(const QString& format) {
    QString out;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        // The quote character is copied like any other, so quoted text keeps its quotes and a 't'
        // inside them stays.
        if (c == u'\'')
            quoted = !quoted;
        if (quoted || c != u't') {
            out += c;
            continue;
        }
        // Example: "h:mm:ss t" copies "h:mm:ss ", skips the single t and chops the trailing blank,
        // giving "h:mm:ss". With "t HH:mm" nothing is copied yet, so the blank after the zone is
        // skipped instead, giving "HH:mm".
        while (i + 1 < format.size() && format[i + 1] == u't')
            ++i;
        // The blank that separated the zone goes with it.
        if (out.endsWith(u' '))
            out.chop(1);
        else if (i + 1 < format.size() && format[i + 1] == u' ')
            ++i;
    }
    return out.trimmed();
}

std::string RegionalDateTimeText(const DateTime& value, const QLocale& locale) {
    QString text = locale.toString(QDate(value.year, value.month, value.day), QLocale::ShortFormat);
    // A midnight value shows the date alone.
    if (!value.IsMidnight())
        text += " " + locale.toString(QTime(value.hour, value.minute, value.second),
                                      TimeFormatWithoutZone(locale.timeFormat(QLocale::LongFormat)));
    return text.toStdString();
}

std::string RegionalDateTimeText(const DateTime& value) { return RegionalDateTimeText(value, QLocale()); }

char WorkstationDecimalSeparator() {
    const QString point = QLocale().decimalPoint();
    // Only a printable ASCII character other than the blank is used; a multi-character or
    // non-ASCII separator falls back to '.'.
    if (point.size() == 1 && point[0].unicode() > 32 && point[0].unicode() < 127)
        return static_cast<char>(point[0].unicode());
    return '.';
}

DateTime LocalToday() {
    const QDate d = QDate::currentDate();
    return {d.year(), d.month(), d.day()};
}

} // namespace zelkon
