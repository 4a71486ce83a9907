#include "shelf/dlg_Report.h"

#include "common/CodePage.h"
#include "log/dm_MMGroupAccess.h"
#include "report/ReportDesigner.h"
#include "report/ReportOutput.h"
#include "report/ReportPreview.h"
#include "report/TemplateFile.h"
#include "shell/QtMessages.h"
#include "shell/UserAction.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

namespace zelkon {

namespace {

constexpr const char* kModule = "Barcode Module";

QString Tr(const char* text) { return QCoreApplication::translate("zelkon::TdlgReport", text); }

[[maybe_unused]] const char* const kCaptions[] = {
    QT_TRANSLATE_NOOP("zelkon::TdlgReport", "Reporting"),
    QT_TRANSLATE_NOOP("zelkon::TdlgReport", "Listing"),
    QT_TRANSLATE_NOOP("zelkon::TdlgReport", "Default Format"),
};

std::string TemplateFolder(const std::string& folder) { return folder + "/Reports/Misc"; }

} // namespace

RegistryFiles ShelfTemplateRegistry(const std::string& layoutName) {
    return {layoutName,
            [layoutName](const std::string& folder, int index) {
                return TemplateFolder(folder) + "/" + layoutName +
                       (index == 0 ? std::string() : " " + std::to_string(index)) + ".rtm";
            },
            "A template name cannot hold a line break."};
}

ReportActions EngineReportActions() {
    ReportActions actions;
    actions.preview = [](QWidget* parent, const std::string& path, report::DataSource& records,
                         const std::string& printer) {
        const report::Template tmpl = report::ReadTemplateFile(path);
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
        report::ReportDesigner designer(report::ReadTemplateFile(path), QString::fromStdString(path), &records, parent);
        designer.exec();
    };
    return actions;
}

TdlgReport::TdlgReport(int layout, AppSettings& settings, report::DataSource& records, ReportActions actions,
                       QWidget* parent, LogClock clock)
    : QDialog(parent), settings_(settings), records_(records), actions_(std::move(actions)), clock_(std::move(clock)),
      layoutName_("Print Shelf Tag " + std::to_string(layout)), caption_(layout <= 2 ? "Reporting" : "Listing"),
      messages_(std::make_unique<QtMessages>(this)) {
    if (!actions_.preview)
        actions_ = EngineReportActions();
    const TdmMMGroupAccess* groupAccess = TdmMMGroupAccess::Current();
    log_ = groupAccess ? groupAccess->Settings() : LoadLogSettings(settings_.ProgramFolder);
    setObjectName(QString("TdlgPrintShelf0%1").arg(layout));
    setWindowTitle(Tr(caption_.c_str()));
    templates_ = std::make_unique<RegistryPanel>(
        settings_.ProgramFolder, *messages_, Tr("Default Format").toStdString(), ShelfTemplateRegistry(layoutName_));

    rgDocument = new QGroupBox(tr("Document Type"), this);
    rgDocument->setObjectName("rgDocument");
    rgDocumentItem = new QRadioButton(QString::fromStdString(layoutName_), rgDocument);
    rgDocumentItem->setChecked(true);
    (new QVBoxLayout(rgDocument))->addWidget(rgDocumentItem);

    CBoxReport = new QComboBox(this);
    CBoxReport->setObjectName("CBoxReport");
    CBoxReport->setMinimumWidth(220);
    edtReport = new QLineEdit(this);
    edtReport->setObjectName("edtReport");
    edtReport->hide();
    const auto speed = [this](const char* name, const char* hint, const char* text) {
        auto* b = new QToolButton(this);
        b->setObjectName(name);
        b->setToolTip(tr(hint));
        b->setText(text);
        connect(b, &QToolButton::clicked, this, [this, b] { SBtnNewClick(b); });
        return b;
    };
    SBtnNew = speed("SBtnNew", QT_TR_NOOP("New"), "+");
    SBtnRename = speed("SBtnRename", QT_TR_NOOP("Rename"), "A");
    SBtnDefault = speed("SBtnDefault", QT_TR_NOOP("Default"), "*");
    SBtnSave = speed("SBtnSave", QT_TR_NOOP("Save"), "\u2713");
    SBtnCancel = speed("SBtnCancel", QT_TR_NOOP("Cancel"), "\u2717");
    cbDesign = new QCheckBox(tr("Report Designer"), this);
    cbDesign->setObjectName("cbDesign");
    connect(cbDesign, &QCheckBox::clicked, this, [this] { cbDesignClick(); });

    BitBtn1 = new QPushButton(tr("Pre&view"), this);
    BitBtn1->setObjectName("BitBtn1");
    BitBtn1->setDefault(true);
    BitBtn3 = new QPushButton(tr("&Print"), this);
    BitBtn3->setObjectName("BitBtn3");
    BitBtn3->setAutoDefault(false);
    BitBtn2 = new QPushButton(tr("&Cancel"), this);
    BitBtn2->setObjectName("BitBtn2");
    BitBtn2->setAutoDefault(false);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(BitBtn1); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn1Click(BitBtn3); });
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    connect(CBoxReport, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!templates_->Entering())
            templates_->Select(index);
    });

    auto* list = new QHBoxLayout;
    list->addWidget(CBoxReport, 1);
    list->addWidget(edtReport, 1);
    for (QToolButton* b : {SBtnNew, SBtnRename, SBtnDefault, SBtnSave, SBtnCancel})
        list->addWidget(b);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cbDesign);
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn3);
    buttons->addWidget(BitBtn2);
    auto* layoutBox = new QVBoxLayout(this);
    layoutBox->addWidget(rgDocument);
    layoutBox->addLayout(list);
    layoutBox->addLayout(buttons);

    // FormCreate: the template list with the default selected, the printer of the shelf mode.
    RunUserAction(*messages_, [this] { templates_->ViewSubReport("D"); });
    printer_ = Windows1252ToUtf8(settings_.CurrentFormatSet.ReadString("SHELF", "PRINTER_DRIVER", ""));
    ShowTemplates();
}

TdlgReport::~TdlgReport() = default;

std::string TdlgReport::TemplatePath() const {
    const int index = std::max(0, CBoxReport->currentIndex());
    return ShelfTemplateRegistry(layoutName_).path(settings_.ProgramFolder, index);
}

void TdlgReport::ShowTemplates() {
    const RegistryPanel& t = *templates_;
    {
        const QSignalBlocker block(CBoxReport);
        CBoxReport->clear();
        for (const std::string& entry : t.Entries())
            CBoxReport->addItem(QString::fromStdString(entry));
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
    RegistryPanel& t = *templates_;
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
            t.SetEntryText(QtMessages::FromQString(edtReport->text()));
            t.Save();
        }
    });
    ShowTemplates();
    if (t.Entering())
        edtReport->setFocus();
}

bool TdlgReport::Log(const std::string& code, const std::string& subject, const std::string& action,
                     const std::string& detail) {
    return RunUserAction(*messages_, [&] {
        WriteActivityLog(log_, code, kModule, subject, action, settings_.ProgramFolder, detail, clock_);
    });
}

void TdlgReport::cbDesignClick() { Log("#3  ", layoutName_, "Design", cbDesign->isChecked() ? "Tick" : "Un-Tick"); }

void TdlgReport::BitBtn1Click(QPushButton* sender) {
    const bool preview = sender == BitBtn1;
    if (!Log("#3  ", layoutName_, preview ? "Preview" : "Print", ""))
        return;
    const std::string path = TemplatePath();
    RunUserAction(*messages_, [&] {
        records_.Rewind();
        if (cbDesign->isChecked())
            actions_.design(this, path, records_, printer_);
        else if (preview)
            actions_.preview(this, path, records_, printer_);
        else
            actions_.print(this, path, records_, printer_);
    });
}

void TdlgReport::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (shown_)
        return;
    shown_ = true;
    Log("#2  ", caption_, "Activate", "");
}

void TdlgReport::done(int result) {
    if (!closed_) {
        closed_ = true;
        Log("#2  ", caption_, "Close", "");
    }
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
        dialog = std::make_unique<TdlgPrintShelf04>(settings, records, std::move(actions), parent);
        break;
    }
    dialog->exec();
}

} // namespace zelkon
