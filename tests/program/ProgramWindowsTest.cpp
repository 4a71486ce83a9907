// The program end to end, its windows: the Malay translation, the start beside a copy running on
// the machine, every window's texts and accelerators in both languages, and the setup screen's
// print queues.
#include "program/ProgramFixture.h"

namespace zelkon {
namespace {

TEST_F(Program, PrintScreenAndItsMessagesInMalay) {
    QTranslator malay;
    // The translation file has to load for the test to mean anything; installing it on the
    // application puts every window created afterwards into Malay.
    ASSERT_TRUE(malay.load(QString(ZELKON_LANGUAGE_DIR) + "/zelkon_ms.qm"));
    QApplication::installTranslator(&malay);
    // The scale setting of the CX200 format makes the print screen show the weight input that is
    // filled in below.
    FormatSet().WriteString("CX200", "WITH_SCALE", "Y");
    RunPrintScreen([&](TfrmPrint& f) {
        EXPECT_EQ(f.Label1->text(), "Cari Ikut Kod Plu");
        EXPECT_EQ(f.Label13->text(), "Harga Seunit");
        EXPECT_EQ(f.BitBtn3->text(), "&Dokumen");
        // The item is looked up by its PLU code first, so the weight is entered against a real
        // item.
        TypeKey(f, "100001");
        f.edtWeight->setText("99");
        QString shown;
        // The capture is set before the Return key, so the message box raised by the rejected
        // weight "99" is answered and its text kept in shown.
        AnswerNextMessageBox(&shown);
        QTest::keyClick(f.edtWeight, Qt::Key_Return);
        EXPECT_EQ(shown, "Input Tidak Sah !\nFormat input berat tidak betul.");
    });
    // Without removing the translator, later tests in the same process would see Malay texts.
    QApplication::removeTranslator(&malay);
}

// A copy of the program that the same user runs on the machine holds its guard in the user's
// runtime folder; every test has a runtime folder of its own and starts the program beside it.
TEST_F(Program, StartsBesideACopyOfTheProgramRunningOnTheMachine) {
    // Both folders must be set by the test environment: the test's own runtime folder and the real
    // one of the user.
    const char* own = std::getenv("XDG_RUNTIME_DIR");
    const char* user = std::getenv("ZELKON_TEST_USER_RUNTIME_DIR");
    ASSERT_TRUE(own && user);
    // The value is copied into a std::string because the pointer returned by getenv may be
    // overwritten by the next setenv.
    const std::string testFolder = own;
    ::setenv("XDG_RUNTIME_DIR", user, 1);
    SingleInstanceGuard copyOnTheMachine(SingleInstanceName); // taken here, or held by a copy that runs
    ::setenv("XDG_RUNTIME_DIR", testFolder.c_str(), 1);
    // Either state but Unavailable shows the guard reached the user's folder: taken by this test
    // or found held by a running copy.
    EXPECT_NE(copyOnTheMachine.GetState(), SingleInstanceGuard::State::Unavailable);
    RunPrintScreen([](TfrmPrint& f) { EXPECT_TRUE(f.isVisible()); }); // no "Program Already Running !"
}

// Every window of the program, in English and in Malay, with every field of the label and scale
// input shown: each text can be read whole and each underlined letter works.
TEST_F(Program, EveryWindowIsReadableWithWorkingAcceleratorsInBothLanguages) {
    // Every field of the CX200 format is switched on so each window shows all its inputs at once,
    // the worst case for cut texts.
    IniFile formatSet = FormatSet();
    for (const char* field :
         {"PLUCODE_TEXT", "BARCODE_TEXT", "ALU_TEXT", "SN",         "DESCRIPTION", "DESCRIPTION_2", "ODESCRIPTION",
          "SDESCRIPTION", "BAREAN13",     "PRICE",    "DEPARTMENT", "STOCK_PACK",  "EXPIRE",        "CATEGORY",
          "GROUP",        "BRAND",        "COLOR",    "SIZE",       "SUPPLIER",    "DOCUMENT_DATE"})
        formatSet.WriteString("CX200", field, "Y");
    formatSet.WriteString("CX200", "WITH_SCALE", "Y");
    // Each window is checked twice: once with no translator, once with the Malay one.
    for (const std::string language : {"en", "ms"}) {
        SCOPED_TRACE(language);
        // For English the translator is never installed; removing it at the end then does nothing.
        QTranslator malay;
        if (language == "ms") {
            ASSERT_TRUE(malay.load(QString(ZELKON_LANGUAGE_DIR) + "/zelkon_ms.qm"));
            QApplication::installTranslator(&malay);
        }
        // Problems are gathered instead of failing at once, so one run reports every cut text and
        // broken accelerator of both languages.
        std::vector<std::string> problems;
        const auto check = [&](QWidget* window, const std::string& name) {
            // Pending events run first so the layout checked is the one the window actually shows.
            QApplication::processEvents();
            for (const std::string& p : testing::UnreadableTexts(window))
                problems.push_back(name + ": cut " + p);
            for (const std::string& p : testing::BrokenAccelerators(window))
                problems.push_back(name + ": accelerator " + p);
            for (const std::string& p : testing::ControlsOverFrames(window))
                problems.push_back(name + ": over a frame " + p);
        };
        const auto checkList = [&](QComboBox* box, const std::string& name) {
            // An ASSERT inside this lambda leaves only the lambda, so the test goes on to the next
            // list; an empty list would have nothing to measure.
            ASSERT_GT(box->count(), 0) << name;
            // The popup has to be open for its view to have a window whose texts and columns can
            // be checked; it is closed again afterwards.
            box->showPopup();
            QApplication::processEvents();
            check(box->view()->window(), name);
            for (const std::string& p : testing::ColumnsBeyondTheList(box))
                problems.push_back(name + ": beyond the list " + p);
            box->hidePopup();
        };
        {
            // These three dialogs are built and destroyed within this block, so they do not stay
            // among the top-level widgets later.
            TfrmStartLoad splash;
            splash.show();
            check(&splash, "splash");
            TdlgPassword password;
            password.show();
            check(&password, "password");
            TdlgSNEntry serialNumbers({"SN-0001", "SN-0002"});
            serialNumbers.show();
            check(&serialNumbers, "serial numbers");
        }
        {
            AppSettings settings = LoadAppSettings(dir.Path());
            // The print queue choice with queues, then without any.
            const std::vector<std::vector<std::string>> queueLists{{"Label-Room", "Shelf_Office"}, {}};
            std::size_t listing = 0;
            // Each call of the queue lister takes the next list in turn, so successive listings
            // alternate between the two queues and none.
            TfrmSetup setup(settings, {[&] { return queueLists[listing++ % queueLists.size()]; }});
            setup.show();
            // Each page is made current before it is checked, so its controls are the ones on
            // show.
            for (int page = 0; page < setup.PageControl1->count(); ++page) {
                setup.PageControl1->setCurrentIndex(page);
                check(&setup, "setup screen, page " + setup.PageControl1->tabText(page).toStdString());
            }
            // The access code on TabSheet4 followed by BitBtn3 unlocks the setup screen, and the
            // unlocked state is checked as a window of its own.
            setup.Edit1->setText(TfrmSetup::AccessCode);
            setup.PageControl1->setCurrentWidget(setup.TabSheet4);
            setup.BitBtn3->click();
            check(&setup, "setup screen, unlocked");
            // Two clicks of the queue button: by the lister's alternation, the first listing has
            // both queues and the second has none.
            for (const char* name : {"print queues", "no print queues"}) {
                // The handler is set before the click so it is waiting when the click opens the
                // modal; closing the modal lets the click return.
                OnNextModal([&](QWidget* modal) {
                    ASSERT_NE(modal, nullptr);
                    check(modal, name);
                    modal->close();
                });
                setup.ComboEdit2Button->click();
            }
        }
        {
            AppSettings settings = LoadAppSettings(dir.Path());
            DbShelfData shelfData(dir.Path());
            TfrmPrintShelf shelf(settings, shelfData);
            shelf.show();
            shelf.BitBtn1->click();
            shelf.FinishLoading();
            check(&shelf, "shelf tag screen");
            // One record with a link id gives the report dialog a row to show.
            report::TableSource records({"M_PLULINKID"}, {{"L1"}});
            TdlgPrintShelf01 reporting(settings, records);
            reporting.show();
            check(&reporting, "shelf tag report dialog");
            if (language == "ms") {
                EXPECT_EQ(shelf.windowTitle().toStdString(), "Cetak Tag Rak");
            }
        }
        RunPrintScreen([&](TfrmPrint& f) {
            // The main screen is not handed to the callback, so it is found among the top-level
            // widgets.
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* main = qobject_cast<TfrmBarcode*>(w))
                    check(main, "main screen");
            // Typing a PLU code fills the print screen with an item before its pages are checked.
            TypeKey(f, "100002");
            for (int page = 0; page < f.PageControl1->count(); ++page) {
                f.PageControl1->setCurrentIndex(page);
                check(&f, "print screen, page " + f.PageControl1->tabText(page).toStdString());
            }
            checkList(f.wwDBLookupCombo13, "print price levels");
            checkList(f.edtSupplier, "suppliers");
            for (QToolButton* list : {f.wwDBLookupComboDlg1, f.LookupComboDg1}) {
                OnNextModal([&](QWidget* modal) {
                    ASSERT_NE(modal, nullptr);
                    check(modal, modal->windowTitle().toStdString());
                    modal->close();
                });
                list->click();
            }
            // The handler for the batch dialog is set here and the dialog is opened by BitBtn4
            // below; inside it, a second handler catches the PLU list.
            OnNextModal([&](QWidget* modal) {
                auto* batch = qobject_cast<TdlgBatchLabel*>(modal);
                ASSERT_NE(batch, nullptr);
                batch->BitBtn1->click();
                if (language == "ms") {
                    EXPECT_EQ(batch->windowTitle().toStdString(), "Kriteria Tapisan Untuk Cetakan Label Berkelompok");
                    EXPECT_TRUE(batch->Label14->text().startsWith("# Rekod : "))
                        << batch->Label14->text().toStdString();
                    EXPECT_EQ(batch->rows->headerData(2, Qt::Horizontal, Qt::DisplayRole).toString().toStdString(),
                              "Harga Seunit");
                }
                check(batch, "batch");
                batch->cbPluOnly->click();
                bool pluListShown = false;
                OnNextModal([&](QWidget* list) {
                    ASSERT_NE(list, nullptr);
                    // Comparing against the batch dialog tells a real PLU list apart from the
                    // dialog itself being seen again.
                    pluListShown = list != batch;
                    check(list, "batch PLU list");
                    list->close();
                });
                batch->LookupComboDg1Button->click();
                EXPECT_TRUE(pluListShown) << "the PLU list did not open";
                // Index 2 of ComboBox1 switches the batch dialog to selection by shelf, checked as
                // its own layout.
                batch->ComboBox1->setCurrentIndex(2);
                check(batch, "batch by shelf");
                checkList(batch->wwDBLookupCombo4, "batch brands");
                batch->BitBtn2->click();
            });
            f.BitBtn4->click();
            // This handler waits for the document dialog, which BitBtn3 opens; in Malay that
            // button reads "&Dokumen".
            OnNextModal([&](QWidget* modal) {
                auto* documents = qobject_cast<TdlgCallReceive*>(modal);
                ASSERT_NE(documents, nullptr);
                // A date relative to today keeps the test from ageing; it is set before BitBtn7 is
                // clicked.
                documents->wwDBDateTimePicker1->setDate(QDate::currentDate().addDays(-60));
                documents->BitBtn7->click();
                if (language == "ms") {
                    EXPECT_EQ(documents->windowTitle().toStdString(),
                              "Dapatkan Dokumen Untuk Cetakan Label [Ibu Pejabat Kuala Lumpur]");
                    EXPECT_EQ(documents->wwDBGrid1->model()->headerData(5, Qt::Horizontal).toString().toStdString(),
                              "Cetak Label");
                }
                check(documents, "documents, receiving");
                documents->ComboBox1->setCurrentIndex(1);
                check(documents, "documents, transfer");
                checkList(documents->ComboBox1, "document kinds");
                documents->BitBtn2->click();
            });
            f.BitBtn3->click();
        });
        // All problems go into one failure message, one per line.
        std::string all;
        for (const std::string& p : problems)
            all += "\n  " + p;
        EXPECT_TRUE(problems.empty()) << all;
        QApplication::removeTranslator(&malay);
    }
}

// Setup from the main screen: the printer choice lists the queues of the CUPS server, and OK
// stores the queue picked as the current model's printer.
TEST_F(Program, SetupOffersTheServersPrintQueues) {
    // The queue exists on the test's CUPS server before the main screen opens, so the setup choice
    // can list it.
    testing::CreateRawQueue(testing::CupsDir(), "setup-choice");
    WorkingScreens screens;
    // Only the setup entry of the working screens is set, so BitBtn2 of the main screen opens the
    // setup screen.
    screens.setup = [](QWidget* parent, AppSettings& settings) { OpenSetupScreen(parent, settings); };
    TfrmBarcode main(dir.Path(), screens);
    QString caption;
    bool listed = false;
    // The outer handler takes the setup screen; the inner one takes the printer choice opened by
    // ComboEdit2Button. Both are set before the clicks that open them.
    OnNextModal([&](QWidget* modal) {
        auto* setup = qobject_cast<TfrmSetup*>(modal);
        ASSERT_NE(setup, nullptr);
        caption = setup->windowTitle();
        OnNextModal([&](QWidget* choice) {
            ASSERT_NE(choice, nullptr);
            auto* list = choice->findChild<QListWidget*>("lstPrinters");
            ASSERT_NE(list, nullptr);
            const auto found = list->findItems("setup-choice", Qt::MatchExactly);
            // The queue must appear exactly once; otherwise the choice is closed without picking
            // anything, so the test can still finish and report.
            listed = found.size() == 1;
            if (listed) {
                list->setCurrentItem(found.first());
                // Return on the selected item accepts the choice; BitBtn1 of the setup screen then
                // stores it.
                QTest::keyClick(list, Qt::Key_Return);
            } else {
                choice->close();
            }
        });
        setup->ComboEdit2Button->click();
        setup->BitBtn1->click();
    });
    main.BitBtn2->click();
    EXPECT_EQ(caption, "Sato CX200 Setup");
    EXPECT_TRUE(listed);
    EXPECT_EQ(FormatSet().ReadString("CX200", "PRINTER_DRIVER", "<none>"), "setup-choice");
}

} // namespace
} // namespace zelkon
