#include "shell/Localizer.h"

#include "common/Files.h"
#include "common/Messages.h"
#include "shell/QtMessages.h"

#include <QApplication>
#include <QSettings>
#include <QTranslator>

namespace zelkon {

QTranslator* Localizer::Load(QApplication& app, const QString& programFolder, UserMessages& messages) {
    const QString language = QSettings("Zelkon Pos Darero", "Localizer").value("Language").toString().trimmed();
    if (language.isEmpty())
        return nullptr;
    const QString folder = QString::fromStdString(ResolvePath(programFolder.toStdString() + "/Language"));
    if (!PathExists(folder.toStdString())) {
        messages.ShowError("Language folder not found:\r\n" + QtMessages::FromQString(folder));
        return nullptr;
    }
    auto* translator = new QTranslator(&app);
    if (!translator->load("zelkon_" + language, folder)) {
        delete translator;
        messages.ShowError("The language \"" + QtMessages::FromQString(language) + "\" cannot be loaded from\r\n" +
                           QtMessages::FromQString(folder));
        return nullptr;
    }
    app.installTranslator(translator);
    return translator;
}

} // namespace zelkon
