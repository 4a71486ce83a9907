#include "shell/QtMessages.h"

#include "common/CodePage.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace zelkon {

namespace {

// A fixed message of core code is looked up in the translation as a whole.
QString Translated(const std::string& text) {
    const QString source = QtMessages::ToQString(text);
    const QByteArray utf8 = source.toUtf8();
    return QCoreApplication::translate("Messages", utf8.constData());
}

QString Title() { return QString::fromLatin1(ApplicationTitle); }

QString Lines(QString text) { return text.replace("\r\n", "\n"); }

} // namespace

QString QtMessages::ToQString(const std::string& bytes) { return QString::fromStdString(Windows1252ToUtf8(bytes)); }

std::string QtMessages::FromQString(const QString& text) { return Utf8ToWindows1252(text.toStdString()); }

void QtMessages::Error(QWidget* parent, const QString& text) {
    QMessageBox::critical(parent, Title(), Lines(text));
}

void QtMessages::Information(QWidget* parent, const QString& text) {
    QMessageBox::information(parent, Title(), Lines(text));
}

bool QtMessages::Question(QWidget* parent, const QString& text) {
    return QMessageBox::question(parent, Title(), Lines(text), QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

void QtMessages::ShowError(const std::string& text) { Error(parent_, Translated(text)); }

void QtMessages::ShowInformation(const std::string& text) { Information(parent_, Translated(text)); }

bool QtMessages::Confirm(const std::string& text) { return Question(parent_, Translated(text)); }

} // namespace zelkon
