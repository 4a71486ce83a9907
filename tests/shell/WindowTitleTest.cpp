// The titles the window system shows, read back from a private X server: every window shows
// exactly its own caption, with nothing appended by the toolkit.
#include "print/FakePrintData.h"
#include "print/frm_Print.h"
#include "shell/Program.h"
#include "shell/dlg_Password.h"
#include "shell/frm_Barcode.h"
#include "shell/frm_Setup.h"
#include "shell/frm_StartLoad.h"
#include "support/MessageRecorder.h"
#include "support/ModalAnswer.h"
#include "support/TempFolder.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QtGui/qguiapplication_platform.h>

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <fstream>
#include <memory>

namespace zelkon {
namespace {

using testing::MessageRecorder;
using testing::OnNextModal;
using testing::TempFolder;

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name);
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(xcb_intern_atom_reply(c, cookie, nullptr),
                                                                         &std::free);
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

// The window's _NET_WM_NAME on the X server: the title that task bars and window frames show.
QString WindowSystemTitle(QWidget* window) {
    QApplication::processEvents();
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return "<not on X11>";
    xcb_connection_t* c = x11->connection();
    const xcb_get_property_cookie_t cookie = xcb_get_property(c, 0, static_cast<xcb_window_t>(window->winId()),
                                                              Atom(c, "_NET_WM_NAME"), Atom(c, "UTF8_STRING"), 0, 1024);
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(xcb_get_property_reply(c, cookie, nullptr),
                                                                          &std::free);
    if (!reply)
        return "<no reply>";
    return QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(reply.get())),
                             xcb_get_property_value_length(reply.get()));
}

TEST(WindowTitles, EveryWindowShowsExactlyItsCaption) {
    TempFolder program, runtime;
    ::setenv("XDG_RUNTIME_DIR", runtime.Path().c_str(), 1);
    program.Write("Barcode.Ini", "[GENERAL]\r\nMODEL=OS214\r\n[OS214]\r\nCOM_PORT=3\r\nBAUD_RATE=19200\r\n"
                                 "PARITY=E\r\nDATA_BITS=7\r\nSTOP_BITS=2\r\n");
    std::vector<std::pair<QString, QString>> titles; // shown by the window system, expected
    const auto record = [&titles](QWidget* window, const QString& expected) {
        titles.emplace_back(WindowSystemTitle(window), expected);
    };
    // The program as it starts: the main screen, the password dialog and a message box.
    std::function<void()> drive = [&] {
        TfrmBarcode* main = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* found = qobject_cast<TfrmBarcode*>(w); found && found->isVisible())
                main = found;
        if (!main) {
            QTimer::singleShot(10, drive);
            return;
        }
        record(main, "Zelkon POS Barcode Module v1.32a");
        OnNextModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<TdlgPassword*>(modal);
            ASSERT_NE(dialog, nullptr);
            record(dialog, "Enter Password");
            OnNextModal([&](QWidget* box) {
                ASSERT_NE(box, nullptr);
                record(box, "Zelkon POS Barcode Module");
                box->close();
            });
            dialog->Edit1->setText("wrong");
            dialog->OKBtn->click();
            dialog->reject();
        });
        main->BitBtn5->click();
        main->BitBtn3->click();
    };
    QTimer::singleShot(0, drive);
    MessageRecorder messages;
    EXPECT_EQ(RunProgram(*qApp, program.Path(), messages, {}), 0);
    EXPECT_TRUE(messages.shown.empty());

    // Windows made later in the same process.
    {
        TfrmStartLoad splash;
        splash.show();
        record(&splash, "Zelkon POS Barcode Module");
        AppSettings settings = LoadAppSettings(program.Path());
        testing::FakePrintData data;
        struct : SerialPort {
            void Open(const PortConfig&) override {}
            void Write(std::string_view) override {}
            void Close() override {}
            bool IsOpen() const override { return false; }
        } port;
        struct : RawPrintQueue {
            Result SendRaw(const std::string&, std::string_view) override { return {}; }
        } queue;
        TfrmPrint print(settings, {data, port, queue});
        print.show();
        record(&print, "Argox OS-214 Printing Module - COM3 19200 E 7 2");
        TfrmSetup setup(settings);
        setup.show();
        record(&setup, "Argox OS-214 Setup");
    }
    ASSERT_EQ(titles.size(), 6u);
    for (const auto& [shown, expected] : titles)
        EXPECT_EQ(shown.toStdString(), expected.toStdString());
}

} // namespace
} // namespace zelkon

// The display of the private X server that the fixture started.
int main(int argc, char** argv) {
    if (const char* file = std::getenv("ZELKON_TEST_DISPLAY_FILE")) {
        std::ifstream in(file);
        std::string display;
        if (in >> display)
            ::setenv("DISPLAY", display.c_str(), 1);
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    // The private server comes without a session bus: the platform is told not to look for one.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS(); // listing needs no display
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
