/*
 * Shows the shelf tag report dialog and routes its widgets to a ReportDialogModel. The constructor
 * builds the activity log, the model and an Engine, wires the buttons, and then loads the template
 * list and printer. Every model call from a widget runs inside RunUserAction with the dialog's
 * QtMessages. The Engine turns the model's Preview, Print and Design calls into the ReportActions
 * callbacks, and it rewinds the shared record source before each one. EngineReportActions supplies
 * the default callbacks, which read the template file and open a preview, a print or a designer.
 * OpenShelfReport picks the dialog subclass for a layout and runs it modally.
 */
#include "shelf/dlg_Report.h"

#include "log/dm_MMGroupAccess.h"
#include "report/ReportDesigner.h"
#include "report/ReportOutput.h"
#include "report/ReportPreview.h"
#include "report/TemplateFile.h"
#include "shell/QtMessages.h"
#include "shell/UserAction.h"
#include "ui_dlg_Report.h"

#include <QCoreApplication>
#include <QSignalBlocker>

namespace zelkon {

namespace {

// Looks strings up in the "zelkon::TdlgReport" translation context, which is used for the window
// title and the default template's list name.
QString Tr(const char* text) { return QCoreApplication::translate("zelkon::TdlgReport", text); }

[[maybe_unused]] const char* const kCaptions[] = {
    QT_TRANSLATE_NOOP("zelkon::TdlgReport", "Reporting"),
    QT_TRANSLATE_NOOP("zelkon::TdlgReport", "Listing"),
    QT_TRANSLATE_NOOP("zelkon::TdlgReport", "Default Format"),
};

} // namespace

// The model's engine: the dialog's report actions over the shelf tag screen's records, rewound for
// each run.
class TdlgReport::Engine : public ReportEngine {
  public:
    // The records are held by reference, so the data source must outlive the dialog.
    Engine(QWidget* dialog, report::DataSource& records, ReportActions actions)
        : dialog_(dialog), records_(records), actions_(std::move(actions)) {}
    void Preview(const std::string& path, const std::string& printer) override { Run(actions_.preview, path, printer); }
    void Print(const std::string& path, const std::string& printer) override { Run(actions_.print, path, printer); }
    void Design(const std::string& path, const std::string& printer) override { Run(actions_.design, path, printer); }

  private:
    template <typename Action> void Run(const Action& action, const std::string& path, const std::string& printer) {
        // A previous preview or print may have consumed the records, so each run starts them from
        // the beginning.
        records_.Rewind();
        action(dialog_, path, records_, printer);
    }
    QWidget* dialog_;
    report::DataSource& records_;
    ReportActions actions_;
};

ReportActions EngineReportActions() {
    ReportActions actions;
    actions.preview = [](QWidget* parent, const std::string& path, report::DataSource& records,
                         const std::string& printer) {
        const report::Template tmpl = report::ReadTemplateFile(path);
        // The report gets the template's folder (the path up to its last '/', e.g.
        // "F/Reports/Misc") together with the printer name.
        report::ReportPreview preview(tmpl, QString::fromStdString(path.substr(0, path.rfind('/'))), records,
                                      QString::fromStdString(printer), parent);
        preview.exec();
    };
    actions.print = [](QWidget*, const std::string& path, report::DataSource& records, const std::string& printer) {
        const report::Template tmpl = report::ReadTemplateFile(path);
        report::PrintReport({tmpl, QString::fromStdString(path.substr(0, path.rfind('/'))), records},
                            QString::fromStdString(printer));
    };
    actions.design = [](QWidget* parent, const std::string& path, report::DataSource& records, const std::string&) {
        // The designer ignores the printer and gets the full template path rather than its folder.
        report::ReportDesigner designer(report::ReadTemplateFile(path), QString::fromStdString(path), &records, parent);
        designer.exec();
    };
    return actions;
}

TdlgReport::TdlgReport(int layout, AppSettings& settings, report::DataSource& records, ReportActions actions,
                       QWidget* parent, LogClock clock)
    : QDialog(parent), ui_(std::make_unique<Ui::TdlgReport>()), messages_(std::make_unique<QtMessages>(this)) {
    // Actions without a preview callback are replaced as a whole, so any print or design callbacks
    // supplied with them are dropped.
    if (!actions.preview)
        actions = EngineReportActions();
    const TdmMMGroupAccess* groupAccess = TdmMMGroupAccess::Current();
    // The current group access's log settings are used when one exists. Otherwise they are loaded
    // from the program folder.
    log_ = std::make_unique<ActivityReportLog>(groupAccess ? groupAccess->Settings()
                                                           : LoadLogSettings(settings.ProgramFolder),
                                               settings.ProgramFolder, std::move(clock));
    // An invalid layout throws std::out_of_range here, before any widget is set up.
    model_ = std::make_unique<ReportDialogModel>(layout, settings.ProgramFolder, *messages_, *log_,
                                                 Tr("Default Format").toStdString());
    engine_ = std::make_unique<Engine>(this, records, std::move(actions));

    ui_->setupUi(this);
    rgDocument = ui_->rgDocument;
    rgDocumentItem = ui_->rgDocumentItem;
    CBoxReport = ui_->CBoxReport;
    edtReport = ui_->edtReport;
    SBtnNew = ui_->SBtnNew;
    SBtnRename = ui_->SBtnRename;
    SBtnDefault = ui_->SBtnDefault;
    SBtnSave = ui_->SBtnSave;
    SBtnCancel = ui_->SBtnCancel;
    cbDesign = ui_->cbDesign;
    BitBtn1 = ui_->BitBtn1;
    BitBtn3 = ui_->BitBtn3;
    BitBtn2 = ui_->BitBtn2;
    setObjectName(QString::fromStdString(model_->WindowName()));
    setWindowTitle(Tr(model_->Caption().c_str()));
    rgDocumentItem->setText(QString::fromStdString(model_->LayoutName()));
    edtReport->hide();

    for (QToolButton* b : {SBtnNew, SBtnRename, SBtnDefault, SBtnSave, SBtnCancel})
        connect(b, &QToolButton::clicked, this, [this, b] { SBtnNewClick(b); });
    connect(cbDesign, &QCheckBox::clicked, this, [this] { cbDesignClick(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(BitBtn1); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn1Click(BitBtn3); });
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    // While a template name is being typed, index changes are not passed to the registry.
    connect(CBoxReport, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!model_->Templates().Entering())
            model_->Templates().Select(index);
    });

    // FormCreate: the template list with the default selected, the printer of the shelf mode.
    RunUserAction(*messages_, [this] { model_->OpenTemplates(); });
    model_->ReadPrinter(settings.CurrentFormatSet);
    ShowTemplates();
}

TdlgReport::~TdlgReport() = default;

std::string TdlgReport::TemplatePath() const { return model_->RunTemplatePath(); }

void TdlgReport::ShowTemplates() {
    const RegistryPanel& t = model_->Templates();
    {
        // Refilling the combo would emit currentIndexChanged and call Select for each change. The
        // blocker keeps the model's selection as it is.
        const QSignalBlocker block(CBoxReport);
        CBoxReport->clear();
        for (const std::string& entry : t.Entries())
            CBoxReport->addItem(QString::fromStdString(entry));
        // A selection of -1 leaves the combo with no current item.
        CBoxReport->setCurrentIndex(t.Selected());
    }
    CBoxReport->setVisible(!t.Entering());
    edtReport->setVisible(t.Entering());
    if (t.Entering())
        edtReport->setText(QString::fromStdString(t.EntryText()));
    SBtnSave->setEnabled(t.CanSave());
    SBtnCancel->setEnabled(t.CanSave());
    SBtnNew->setEnabled(t.CanNew());
    SBtnRename->setEnabled(t.CanRename());
    SBtnDefault->setEnabled(t.CanSetDefault());
}

void TdlgReport::SBtnNewClick(QToolButton* sender) {
    RegistryPanel& t = model_->Templates();
    RunUserAction(*messages_, [&] {
        if (sender == SBtnNew)
            t.New();
        else if (sender == SBtnRename)
            t.Rename();
        else if (sender == SBtnCancel)
            t.Cancel();
        else if (sender == SBtnDefault)
            t.Default();
        else if (sender == SBtnSave) {
            // The typed name has to reach the panel before Save reads it.
            t.SetEntryText(QtMessages::FromQString(edtReport->text()));
            t.Save();
        }
    });
    // The widgets are refreshed even when the action threw, so they match whatever state the panel
    // was left in.
    ShowTemplates();
    if (t.Entering())
        edtReport->setFocus();
}

void TdlgReport::cbDesignClick() {
    RunUserAction(*messages_, [this] { model_->DesignTicked(cbDesign->isChecked()); });
}

void TdlgReport::BitBtn1Click(QPushButton* sender) {
    // BitBtn1 previews and BitBtn3 prints. Both share this handler, which branches on the sender.
    const auto run = sender == BitBtn1 ? ReportDialogModel::Run::Preview : ReportDialogModel::Run::Print;
    RunUserAction(*messages_, [&] { model_->RunReport(run, cbDesign->isChecked(), *engine_); });
}

void TdlgReport::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Runs on every show, but the model logs Activate only once.
    RunUserAction(*messages_, [this] { model_->Activated(); });
}

void TdlgReport::done(int result) {
    // The close entry is written before QDialog::done, on every route including BitBtn2's reject.
    // The dialog closes even if the log fails.
    RunUserAction(*messages_, [this] { model_->Closed(); });
    QDialog::done(result);
}

void OpenShelfReport(int layout, AppSettings& settings, report::DataSource& records, QWidget* parent,
                     ReportActions actions) {
    std::unique_ptr<TdlgReport> dialog;
    switch (layout) {
    case 1:
        dialog = std::make_unique<TdlgPrintShelf01>(settings, records, std::move(actions), parent);
        break;
    case 2:
        dialog = std::make_unique<TdlgPrintShelf02>(settings, records, std::move(actions), parent);
        break;
    case 3:
        dialog = std::make_unique<TdlgPrintShelf03>(settings, records, std::move(actions), parent);
        break;
    default:
        // Any layout other than 1, 2 or 3 opens the layout 4 dialog.
        dialog = std::make_unique<TdlgPrintShelf04>(settings, records, std::move(actions), parent);
        break;
    }
    // Modal: the dialog is destroyed when this function returns.
    dialog->exec();
}

} // namespace zelkon
