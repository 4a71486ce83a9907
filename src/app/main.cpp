// zelkon-barcode: the label printing program.
#include "common/Files.h"
#include "formats/frm_Fmt.h"
#include "print/PrintScreenOpen.h"
#include "shelf/frm_PrintShelf.h"
#include "shell/Program.h"
#include "shell/QtMessages.h"
#include "shell/frm_Setup.h"

#include <QApplication>

// Starts the label printing program: it takes the value after an optional --folder, wires each
// working screen (print, format editor, setup, shelf) as a callback that opens it over a parent
// widget with the shared settings, and returns the exit code of RunProgram on the resolved program
// folder.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("zelkon-barcode");
    std::string folder;
    const QStringList args = QApplication::arguments();
    // A --folder given as the last argument, with no value after it, is ignored and the folder
    // stays empty.
    if (const auto at = args.indexOf("--folder"); at >= 0 && at + 1 < args.size())
        folder = args[at + 1].toStdString();
    zelkon::QtMessages messages;
    zelkon::WorkingScreens screens;
    screens.print = [&messages](QWidget* parent, zelkon::AppSettings& settings) {
        zelkon::OpenPrintScreen(parent, settings, messages);
    };
    screens.format = [](QWidget* parent, zelkon::AppSettings& settings, const std::string& editorClass) {
        zelkon::OpenFormatEditor(parent, settings, editorClass);
    };
    screens.setup = [](QWidget* parent, zelkon::AppSettings& settings) { zelkon::OpenSetupScreen(parent, settings); };
    screens.shelf = [](QWidget* parent, zelkon::AppSettings& settings) { zelkon::OpenShelfScreen(parent, settings); };
    return zelkon::RunProgram(app, zelkon::ProgramFolder(folder), messages, std::move(screens));
}
