// zelkon-screenshots: renders the main screen and the print screen with an item found to PNG
// files, on Qt's offscreen platform unless another is chosen.
//
//   zelkon-screenshots --folder DIR --out DIR [--key CODE]
#include "common/Errors.h"
#include "common/Files.h"
#include "print/PrintScreenOpen.h"
#include "shell/QtMessages.h"
#include "shell/frm_Barcode.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTabWidget>

#include <cstdio>

namespace {

// Returns the argument that follows `name`, or `fallback` when the name is absent or is the last
// argument. For example, "--out" given last has at + 1 == size, so the fallback (empty) is
// returned.
QString Option(const QStringList& args, const QString& name, const QString& fallback = {}) {
    const auto at = args.indexOf(name);
    return at >= 0 && at + 1 < args.size() ? args[at + 1] : fallback;
}

// Pending events are processed first, so the layout and painting caused by show() or by the Enter
// key are finished before the grab. On success the written path goes to stdout; on failure an
// error goes to stderr and the result is false.
bool Save(QWidget& widget, const QString& path) {
    QApplication::processEvents();
    if (!widget.grab().save(path)) {
        std::fprintf(stderr, "zelkon-screenshots: cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

// Both events are sent synchronously, so whatever the edit does on Enter has already run when the
// print screen is grabbed.
void PressEnter(QWidget* target) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
}

} // namespace

int main(int argc, char** argv) {
    // An existing QT_QPA_PLATFORM choice wins. The variable must be set before the QApplication is
    // made, because the platform is chosen when the object is constructed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    const QString out = Option(args, "--out");
    if (out.isEmpty()) {
        std::fprintf(stderr, "usage: zelkon-screenshots --folder DIR --out DIR [--key CODE]\n");
        // The exit status is 2 for wrong usage, 1 for a failed write or a UserError, and 0 when
        // both images were written.
        return 2;
    }
    QDir().mkpath(out);
    zelkon::QtMessages messages;
    // Without --folder, an empty string is passed to ProgramFolder.
    const std::string folder = zelkon::ProgramFolder(Option(args, "--folder").toStdString());

    zelkon::TfrmBarcode mainScreen(folder);
    mainScreen.show();
    if (!Save(mainScreen, out + "/main-screen.png"))
        return 1;

    try {
        zelkon::AppSettings& settings = mainScreen.Settings();
        zelkon::PrintScreenSession session(settings, messages);
        zelkon::TfrmPrint screen(settings, session.Services(), &mainScreen);
        screen.show();
        // The screen is made the active window, so the focus set on its edit below belongs to the
        // active window, as when a user opens it.
        QApplication::setActiveWindow(&screen);
        const QString key = Option(args, "--key");
        if (!key.isEmpty()) {
            // The key is entered the way a user would enter it: focus into the edit, then the
            // text, then Enter.
            screen.edtPlu->setFocus();
            screen.edtPlu->setText(key);
            PressEnter(screen.edtPlu);
        }
        // The print screen and the session are destroyed on return, after the image has been
        // saved.
        return Save(screen, out + "/print-screen.png") ? 0 : 1;
    } catch (const zelkon::UserError& e) {
        std::fprintf(stderr, "zelkon-screenshots: %s\n", e.what());
        return 1;
    }
}
