// zelkon-screenshots: renders the main screen, the setup screen, the label format editor of the
// current model (Page 2), the print screen with an item found and the batch and document dialogs
// over it to PNG files, on Qt's offscreen platform unless another is chosen. With --all it renders
// every window the program shows (the splash, the password dialog, each page of the setup screen
// and its unlocked security page, the print queue choice, each page of the Sato CX200 and the
// Bixolon SLP-T400 format editors, each page of the print screen, the print price level list, the
// store list, the stock search list, the shelf tag report preview and designer, and the serial
// number list) for a look at the layout; with --language it renders them in that language
// (Language/zelkon_LANG.qm of the program folder, else of the tool's own folder).
//
//   zelkon-screenshots --folder DIR --out DIR [--key CODE] [--language LANG] [--all]
#include "batch/dlg_BatchLabel.h"
#include "batch/dlg_CallReceive.h"
#include "batch/dlg_SNEntry.h"
#include "common/Errors.h"
#include "common/Files.h"
#include "config/PrinterCatalogue.h"
#include "data/LookDlg.h"
#include "data/dm_Barcode.h"
#include "engine/CupsPrintQueue.h"
#include "formats/FormatKeys.h"
#include "formats/frm_Fmt.h"
#include "print/PrintScreenOpen.h"
#include "render/LabelPreview.h"
#include "report/DefaultTemplates.h"
#include "report/ReportDesigner.h"
#include "report/ReportPreview.h"
#include "report/TemplateFile.h"
#include "shelf/DbShelfData.h"
#include "shelf/frm_PrintShelf.h"
#include "shell/KeyboardConventions.h"
#include "shell/QtMessages.h"
#include "shell/dlg_Password.h"
#include "shell/frm_Barcode.h"
#include "shell/frm_Setup.h"
#include "shell/frm_StartLoad.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

QString Option(const QStringList& args, const QString& name, const QString& fallback = {}) {
    const auto at = args.indexOf(name);
    return at >= 0 && at + 1 < args.size() ? args[at + 1] : fallback;
}

bool Save(QWidget& widget, const QString& path) {
    QApplication::processEvents();
    if (!widget.grab().save(path)) {
        std::fprintf(stderr, "zelkon-screenshots: cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

void PressEnter(QWidget* target) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
}

bool LoadLanguage(QApplication& app, const QString& language, const std::string& folder) {
    auto* translator = new QTranslator(&app);
    for (const QString& dir : QStringList{QString::fromStdString(zelkon::ResolvePath(folder + "/Language")),
                                          QCoreApplication::applicationDirPath() + "/Language"})
        if (translator->load("zelkon_" + language, dir)) {
            QApplication::installTranslator(translator);
            return true;
        }
    std::fprintf(stderr, "zelkon-screenshots: no translation zelkon_%s.qm\n", qPrintable(language));
    return false;
}

// Renders a modal window opened by `open` once it is up, then closes it.
bool SaveModal(const QString& path, const std::function<void()>& open) {
    bool saved = false;
    QTimer::singleShot(0, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            saved = Save(*modal, path);
            modal->close();
        }
    });
    open();
    return saved;
}

// The report preview and the designer on the shelf tag template of layout 2 (the program
// folder's, else the one built in) over a few items.
bool SaveReportWindows(const std::string& folder, const QString& out) {
    using namespace zelkon::report;
    const std::string file = folder + "/Reports/Misc/Print Shelf Tag 2.rtm";
    const Template tmpl = zelkon::PathExists(zelkon::ResolvePath(file))
                              ? ReadTemplateFile(zelkon::ResolvePath(file))
                              : ParseTemplate(DefaultTemplateFiles()[1].text, DefaultTemplateFiles()[1].name);
    TableSource items({"M_PLUCODE", "M_SHORTDESC", "M_BARCODE", "M_STOCKPACK", "M_DEPARTMENT", "M_MINLEVEL", "M_ORDQTY",
                       "M_Price1", "M_Price2"},
                      {{"100234", "Kopi O Kaw 20x25g", "9556001002341", "PKT", "BEVERAGES", "1200", "24", "12", ".45"},
                       {"100235", "Teh Tarik 15x40g", "9556001002358", "PKT", "BEVERAGES", "600", "12", "7", ".90"},
                       {"100236", "Milo Tin 1.5kg", "9556001002365", "TIN", "BEVERAGES", "48", "6", "41", ".50"},
                       {"100237", "Beras Wangi 10kg", "9556001002372", "BAG", "GROCERY", "100", "20", "32", ".00"}});
    ReportPreview preview(tmpl, QString::fromStdString(folder + "/Reports/Misc"), items, {});
    preview.show();
    if (!Save(preview, out + "/report-preview.png"))
        return false;
    ReportDesigner designer(tmpl, QString::fromStdString(file), &items);
    designer.show();
    designer.Model().Select(ElementRef{BandKind::Detail, 4});
    designer.Changed();
    return Save(designer, out + "/report-designer.png");
}

// The shelf tag screen over the demo's items (the list read whole) and the report dialog of its
// layout over the first items' records.
bool SaveShelfWindows(zelkon::AppSettings& settings, const QString& out) {
    zelkon::DbShelfData data(settings.ProgramFolder);
    zelkon::TfrmPrintShelf screen(settings, data);
    screen.show();
    screen.BitBtn1->click();
    screen.FinishLoading();
    if (!Save(screen, out + "/shelf-screen.png"))
        return false;
    zelkon::report::TableSource records({"M_PLULINKID"}, {{"L1"}});
    zelkon::TdlgPrintShelf02 dialog(settings, records);
    dialog.show();
    return Save(dialog, out + "/shelf-report-dialog.png");
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    zelkon::InstallKeyboardConventions(app);
    const QStringList args = QApplication::arguments();
    const QString out = Option(args, "--out");
    if (out.isEmpty()) {
        std::fprintf(stderr,
                     "usage: zelkon-screenshots --folder DIR --out DIR [--key CODE] [--language LANG] [--all]\n");
        return 2;
    }
    QDir().mkpath(out);
    zelkon::QtMessages messages;
    const std::string folder = zelkon::ProgramFolder(Option(args, "--folder").toStdString());
    // The screens would stop on a message box about their missing files, with nobody to answer.
    if (!zelkon::IsFolder(folder)) {
        std::fprintf(stderr, "zelkon-screenshots: the program folder %s does not exist\n", folder.c_str());
        return 1;
    }
    const QString language = Option(args, "--language");
    if (!language.isEmpty() && !LoadLanguage(app, language, folder))
        return 1;
    const bool all = args.contains("--all");

    if (all) {
        zelkon::TfrmStartLoad splash;
        splash.show();
        if (!Save(splash, out + "/splash.png"))
            return 1;
    }
    zelkon::TfrmBarcode mainScreen(folder);
    mainScreen.show();
    if (!Save(mainScreen, out + "/main-screen.png"))
        return 1;
    if (all && !SaveModal(out + "/password.png", [&] { mainScreen.BitBtn5->click(); }))
        return 1;

    {
        zelkon::SetupScreenServices services;
        services.printerQueues = [] { return zelkon::CupsQueueNames(); };
        services.messages = &messages;
        zelkon::TfrmSetup setup(mainScreen.Settings(), services, &mainScreen);
        setup.show();
        if (!Save(setup, out + "/setup-screen.png"))
            return 1;
        if (all) {
            const char* pages[] = {"parameter", "general", "status", "security", "printer-driver"};
            for (int page = 0; page < setup.PageControl1->count(); ++page) {
                setup.PageControl1->setCurrentIndex(page);
                if (!Save(setup, out + "/setup-screen-" + pages[page] + ".png"))
                    return 1;
            }
            setup.Edit1->setText(zelkon::TfrmSetup::AccessCode);
            setup.PageControl1->setCurrentWidget(setup.TabSheet4);
            setup.BitBtn3->click();
            if (!Save(setup, out + "/setup-screen-security-unlocked.png") ||
                !SaveModal(out + "/print-queues.png", [&] { setup.ComboEdit2Button->click(); }))
                return 1;
        }
    }

    // The format editors only show the format set; nothing is stored.
    const auto saveEditor = [&](const std::string& code, const std::vector<int>& pages, const QString& name) {
        const zelkon::PrinterModel* model = zelkon::FindModelByCode(code);
        if (!model || !zelkon::FormatProfileOf(*model))
            model = zelkon::FindModelByCode("CX200");
        zelkon::TfrmFmt editor(mainScreen.Settings().CurrentFormatSet, *model, &mainScreen);
        editor.show();
        for (int page : pages) {
            if (page >= editor.PageControl1->count())
                continue;
            editor.PageControl1->setCurrentIndex(page);
            const QString file = pages.size() == 1 ? name : QString("%1-page%2").arg(name).arg(page + 1);
            if (!Save(editor, out + "/" + file + ".png"))
                return false;
        }
        editor.close();
        return true;
    };
    if (!saveEditor(mainScreen.Settings().CurrentModel, {1}, "format-editor"))
        return 1;
    if (all && (!saveEditor("CX200", {0, 1}, "format-editor-cx200") ||
                !saveEditor("SLPT400", {0, 1, 2}, "format-editor-slpt400")))
        return 1;

    try {
        zelkon::AppSettings& settings = mainScreen.Settings();
        zelkon::PrintScreenSession session(settings, messages);
        zelkon::TfrmPrint screen(settings, session.Services(), &mainScreen);
        screen.show();
        QApplication::setActiveWindow(&screen);
        const QString key = Option(args, "--key");
        if (!key.isEmpty()) {
            screen.edtPlu->setFocus();
            screen.edtPlu->setText(key);
            PressEnter(screen.edtPlu);
        }
        if (!Save(screen, out + "/print-screen.png"))
            return 1;
        // The label the found item would print, beside the screen that makes it.
        if (!key.isEmpty()) {
            screen.BitBtnPreview->click();
            if (!screen.previewWindow || !Save(*screen.previewWindow, out + "/print-preview.png"))
                return 1;
            screen.previewWindow->close();
        }
        // The batch dialog from "&Batch", with the items of the default ranges found and the
        // priced ones ticked.
        bool batchSaved = false;
        QTimer::singleShot(0, [&] {
            if (auto* batch = qobject_cast<zelkon::TdlgBatchLabel*>(QApplication::activeModalWidget())) {
                batch->BitBtn1->click();
                batch->BitBtn3->click();
                batch->BitBtn5->click();
                batchSaved = Save(*batch, out + "/batch-dialog.png");
                batch->close();
            }
        });
        screen.BitBtn4->click();
        if (!batchSaved)
            return 1;
        // The document dialog from "&Document", over the receiving documents of the last weeks.
        bool documentsSaved = false;
        QTimer::singleShot(0, [&] {
            if (auto* documents = qobject_cast<zelkon::TdlgCallReceive*>(QApplication::activeModalWidget())) {
                documents->wwDBDateTimePicker1->setDate(QDate::currentDate().addDays(-30));
                documents->BitBtn7->click();
                documentsSaved = Save(*documents, out + "/document-dialog.png");
                documents->close();
            }
        });
        screen.BitBtn3->click();
        if (!documentsSaved)
            return 1;
        if (!SaveShelfWindows(mainScreen.Settings(), out))
            return 1;
        if (!all)
            return 0;
        const char* pages[] = {"pricing", "search", "setting", "log"};
        for (int page = 0; page < screen.PageControl1->count(); ++page) {
            screen.PageControl1->setCurrentIndex(page);
            if (!Save(screen, out + "/print-screen-" + pages[page] + ".png"))
                return 1;
        }
        screen.wwDBLookupCombo13->showPopup();
        QApplication::processEvents();
        const bool list = Save(*screen.wwDBLookupCombo13->view()->window(), out + "/print-price-levels.png");
        screen.wwDBLookupCombo13->hidePopup();
        if (!list || !SaveModal(out + "/store-list.png", [&] { screen.wwDBLookupComboDlg1->click(); }) ||
            !SaveModal(out + "/stock-search.png", [&] { screen.LookupComboDg1->click(); }))
            return 1;
        // The stock search list searched by a piece of a description, typed as staff type it.
        bool searched = false;
        QTimer::singleShot(0, [&] {
            if (auto* lookup = qobject_cast<zelkon::data::TfrmLookupDlg*>(QApplication::activeModalWidget())) {
                lookup->cboSearchBy->setCurrentIndex(lookup->cboSearchBy->findData("M_DESC"));
                lookup->rbPartial->setChecked(true);
                for (const QChar c : QStringLiteral("kopi")) {
                    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
                    QApplication::sendEvent(lookup->edtSearchChr, &press);
                }
                QElapsedTimer timer;
                timer.start();
                lookup->edtSearchChrEnter(false);
                QApplication::processEvents();
                std::printf("stock search list, partial match on the description 'kopi': %lld rows shown in %lld ms\n",
                            static_cast<long long>(lookup->grdLookup->model()->rowCount()),
                            static_cast<long long>(timer.elapsed()));
                searched = Save(*lookup, out + "/stock-search-partial.png");
                lookup->close();
            }
        });
        screen.LookupComboDg1->click();
        if (!searched)
            return 1;
        if (!SaveReportWindows(folder, out))
            return 1;
        zelkon::TdlgSNEntry serialNumbers({"SN-0001", "SN-0002"}, &screen);
        serialNumbers.show();
        return Save(serialNumbers, out + "/serial-numbers.png") ? 0 : 1;
    } catch (const zelkon::UserError& e) {
        std::fprintf(stderr, "zelkon-screenshots: %s\n", e.what());
        return 1;
    }
}
