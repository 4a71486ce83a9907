#include "shell/QtMessages.h"

#include "common/CodePage.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace zelkon {

namespace {

// The messages of the rules and the data layer as the translation files know them. A message
// that carries a value (a port number, a folder, a code) is translated by its fixed part: the
// text before the value, or the text after it when the value comes first (then more lines,
// such as where the value was read, may follow).
const char* const kFixedParts[] = {
    QT_TRANSLATE_NOOP("Messages", "Program Already Running !"),
    QT_TRANSLATE_NOOP("Messages", "Port Not Defined !\r\nPlease define the port."),
    QT_TRANSLATE_NOOP("Messages", "Baudrate Not Defined !\r\nPlease define the baudrate."),
    QT_TRANSLATE_NOOP("Messages", "Parity Not Defined !\r\nPlease define the parity."),
    QT_TRANSLATE_NOOP("Messages", "Data Bits Not Defined !\r\nPlease define the data bits."),
    QT_TRANSLATE_NOOP("Messages", "Stop Bits Not Defined !\r\nPlease define the stop bits."),
    QT_TRANSLATE_NOOP("Messages", "Invalid Input !\r\nWeight input format error define."),
    QT_TRANSLATE_NOOP("Messages", "Printer name does not exists."),
    QT_TRANSLATE_NOOP("Messages", "Default Report Not Exists !\r\nNo additional report to be create.\r\n"),
    QT_TRANSLATE_NOOP("Messages", "Report Exists ! \r\nThe existing report will be use.\r\n"),
    QT_TRANSLATE_NOOP("Messages", "Default Report Not Allow To Rename !"),
    QT_TRANSLATE_NOOP("Messages", "A format name cannot hold a line break."),
    QT_TRANSLATE_NOOP("Messages", "A template name cannot hold a line break."),
    QT_TRANSLATE_NOOP("Messages", "No printer model is selected.\r\nChoose one with Model first."),
    QT_TRANSLATE_NOOP("Messages",
                      "The shelf tag mode has no label format:\r\nits tags are laid out by the shelf tag reports."),
    QT_TRANSLATE_NOOP("Messages", "Print Completed."),
};
const char* const kPrefixes[] = {
    QT_TRANSLATE_NOOP("Messages", "Multiple Barcode Found!\n\r"),
    QT_TRANSLATE_NOOP("Messages", "Unable to open com port: "),
    QT_TRANSLATE_NOOP("Messages", "Unable to set com state: "),
    QT_TRANSLATE_NOOP("Messages", "Operation failed: "),
    QT_TRANSLATE_NOOP("Messages", "Unable to write to "),
    QT_TRANSLATE_NOOP("Messages", "Unable to copy to "),
    QT_TRANSLATE_NOOP("Messages", "Cannot create "),
    QT_TRANSLATE_NOOP("Messages", "Cannot connect to "),
    QT_TRANSLATE_NOOP("Messages", "Language folder not found:\r\n"),
    QT_TRANSLATE_NOOP("Messages", "Error "),
    QT_TRANSLATE_NOOP("Messages", "Printer address not valid: "),
    QT_TRANSLATE_NOOP("Messages", "Printer not found: "),
    QT_TRANSLATE_NOOP("Messages", "Unable to connect to printer: "),
    QT_TRANSLATE_NOOP("Messages", "Printer does not answer: "),
    QT_TRANSLATE_NOOP("Messages", "Connection to printer lost: "),
    QT_TRANSLATE_NOOP("Messages", "No label format: the format set has no section for this printer model.\r\n"),
};
const char* const kAfterValue[] = {
    QT_TRANSLATE_NOOP("Messages", "' is not a valid integer value"),
    QT_TRANSLATE_NOOP("Messages", "' is not a valid label quantity"),
    QT_TRANSLATE_NOOP("Messages", "' is not a valid floating point value"),
    QT_TRANSLATE_NOOP("Messages", " Set As Default Report ?"),
    QT_TRANSLATE_NOOP("Messages", " cannot hold a line break."),
};
// The program's own words for a reason that follows a value, translated where they stand.
const char* const kReasons[] = {
    QT_TRANSLATE_NOOP("Messages", "the print service is not running"),
    QT_TRANSLATE_NOOP("Messages", "the job was not printed whole"),
};

QString Translate(const char* source) { return QCoreApplication::translate("Messages", source); }

} // namespace

namespace {

QString TranslateParts(const QString& source) {
    const QByteArray utf8 = source.toUtf8();
    for (const char* fixed : kFixedParts)
        if (utf8 == fixed)
            return Translate(fixed);
    for (const char* prefix : kPrefixes)
        if (utf8.startsWith(prefix))
            return Translate(prefix) + source.mid(QString::fromUtf8(prefix).size());
    for (const char* fixed : kAfterValue) {
        const QString part = QString::fromUtf8(fixed);
        if (const auto at = source.indexOf(part); at >= 0)
            return source.left(at) + Translate(fixed) + source.mid(at + part.size());
    }
    return source;
}

} // namespace

QString QtMessages::Translated(const std::string& text) {
    QString translated = TranslateParts(QString::fromStdString(MessageToUtf8(text)));
    for (const char* reason : kReasons)
        translated.replace(QString::fromUtf8(reason), Translate(reason));
    return translated;
}

namespace {

QString Title() { return QString::fromLatin1(ApplicationTitle); }

QString Lines(QString text) { return text.replace("\r\n", "\n"); }

} // namespace

QString QtMessages::ToQString(const std::string& bytes) { return QString::fromStdString(Windows1252ToUtf8(bytes)); }

std::string QtMessages::FromQString(const QString& text) { return Utf8ToWindows1252(text.toStdString()); }

void QtMessages::Error(QWidget* parent, const QString& text) { QMessageBox::critical(parent, Title(), Lines(text)); }

void QtMessages::Information(QWidget* parent, const QString& text) {
    QMessageBox::information(parent, Title(), Lines(text));
}

bool QtMessages::Question(QWidget* parent, const QString& text) {
    return QMessageBox::question(parent, Title(), Lines(text), QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void QtMessages::ShowError(const std::string& text) { Error(parent_, Translated(text)); }

void QtMessages::ShowInformation(const std::string& text) { Information(parent_, Translated(text)); }

bool QtMessages::Confirm(const std::string& text) { return Question(parent_, Translated(text)); }

} // namespace zelkon
