/*
 * Turns core messages (Windows-1252 bytes with placeholder values) into translated Qt text and
 * shows them in message boxes titled with the application title. Each instance method first
 * translates with Translated, then hands the result to the matching static box function, which
 * turns "\r\n" into line breaks. ToQString and FromQString convert between the core byte encoding
 * and QString.
 */
#include "shell/QtMessages.h"

#include "common/CodePage.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace zelkon {

QString QtMessages::Translated(const Message& message) {
    // The translation files hold UTF-8; the program's messages are Windows-1252 bytes, with values
    // that may be UTF-8 from the system (file names, a database server's words).
    const std::string source = MessageToUtf8(message.Source());
    // The lookup key is the UTF-8 source text; when the translation has no such entry, translate
    // returns the source itself, so the English text is shown.
    const QString pattern = QCoreApplication::translate("Messages", source.c_str());
    std::vector<std::string> values;
    values.reserve(message.Values().size());
    for (const std::string& value : message.Values())
        values.push_back(MessageToUtf8(value));
    // Placeholders are filled after translation, so a translated pattern may place %1 and %2
    // anywhere. The values are converted to UTF-8 first, so the pattern and the values share one
    // encoding.
    return QString::fromStdString(FillPlaceholders(pattern.toStdString(), values));
}

namespace {

QString Title() { return QString::fromLatin1(ApplicationTitle); }

// Only the "\r\n" pair is replaced; a lone "\n" is left as it is.
QString Lines(QString text) { return text.replace("\r\n", "\n"); }

} // namespace

QString QtMessages::ToQString(const std::string& bytes) { return QString::fromStdString(Windows1252ToUtf8(bytes)); }

std::string QtMessages::FromQString(const QString& text) { return Utf8ToWindows1252(text.toStdString()); }

void QtMessages::Error(QWidget* parent, const QString& text) { QMessageBox::critical(parent, Title(), Lines(text)); }

void QtMessages::Information(QWidget* parent, const QString& text) {
    QMessageBox::information(parent, Title(), Lines(text));
}

bool QtMessages::Question(QWidget* parent, const QString& text) {
    // Any answer but Yes, including closing the box, returns false.
    return QMessageBox::question(parent, Title(), Lines(text), QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void QtMessages::ShowError(const Message& message) { Error(parent_, Translated(message)); }

void QtMessages::ShowInformation(const Message& message) { Information(parent_, Translated(message)); }

bool QtMessages::Confirm(const Message& message) { return Question(parent_, Translated(message)); }

} // namespace zelkon
