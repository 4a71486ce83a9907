#include "shell/Program.h"

#include "common/Messages.h"
#include "log/dm_MMGroupAccess.h"
#include "shell/KeyboardConventions.h"
#include "shell/Localizer.h"
#include "shell/QtMessages.h"
#include "shell/SingleInstance.h"
#include "shell/frm_StartLoad.h"

#include <QApplication>

#include <memory>

namespace zelkon {

int RunProgram(QApplication& app, const std::string& programFolder, UserMessages& messages, WorkingScreens screens) {
    SingleInstanceGuard guard(SingleInstanceName);
    if (guard.GetState() == SingleInstanceGuard::State::AlreadyRunning) {
        messages.ShowError(QT_TRANSLATE_NOOP("Messages", "Program Already Running !"));
        return 0;
    }
    Localizer::Load(app, QString::fromStdString(programFolder), messages);
    // The application title goes on the message boxes (QtMessages) and the windows' own captions.
    // It is not made the application's display name: the X11 platform would append that to the
    // title of every window.
    InstallKeyboardConventions(app);

    auto splash = std::make_unique<TfrmStartLoad>();
    splash->show();
    QApplication::processEvents();

    TdmMMGroupAccess groupAccess(programFolder); // the activity log's settings, read once
    TfrmBarcode mainScreen(programFolder, std::move(screens));
    splash.reset();
    mainScreen.show();
    return QApplication::exec();
}

} // namespace zelkon
