/*
 * Reads the chosen language from the user settings, finds the Language folder under the program
 * folder, and loads and installs a Qt translator for it. Each failing step shows one error through
 * `messages` and returns nullptr, which leaves the built-in texts in place; on success the
 * translator is parented to the application and returned.
 */
#include "shell/Localizer.h"

#include "common/Files.h"
#include "common/Messages.h"
#include "shell/QtMessages.h"

#include <QApplication>
#include <QSettings>
#include <QTranslator>

namespace zelkon {

QTranslator* Localizer::Load(QApplication& app, const QString& programFolder, UserMessages& messages) {
    // A blank or whitespace-only value counts as no choice, so nothing is shown and English stays.
    const QString language = QSettings("Zelkon Pos Darero", "Localizer").value("Language").toString().trimmed();
    if (language.isEmpty())
        return nullptr;
    const QString folder = QString::fromStdString(ResolvePath(programFolder.toStdString() + "/Language"));
    if (!PathExists(folder.toStdString())) {
        messages.ShowError(Message(QT_TRANSLATE_NOOP("Messages", "Language folder not found:\r\n%1"),
                                   {QtMessages::FromQString(folder)}));
        return nullptr;
    }
    // Parented to the application so it lives as long as the program; on a failed load it is
    // deleted at once, so no unused translator stays attached.
    auto* translator = new QTranslator(&app);
    // Qt looks in `folder` for the name, such as "zelkon_ms", with its usual ".qm" suffix
    // handling.
    if (!translator->load("zelkon_" + language, folder)) {
        delete translator;
        messages.ShowError(Message(QT_TRANSLATE_NOOP("Messages", "The language \"%1\" cannot be loaded from\r\n%2"),
                                   {QtMessages::FromQString(language), QtMessages::FromQString(folder)}));
        return nullptr;
    }
    app.installTranslator(translator);
    return translator;
}

} // namespace zelkon
