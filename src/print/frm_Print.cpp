/*
 * The print screen dialog is a Qt view over PrintScreenModel, which holds the item, the choices
 * and the printing rules. Each user action goes through Run: ReadControls copies the widgets into
 * the model, and the operation runs under RunUserAction with the screen's messages. ShowModel then
 * writes the model back while showing_ is set, so signals raised by that write do not reach the
 * model again. The model calls back through the PrintView methods at the end of the file for
 * messages, focus, serial numbers, the printer and the job log. The constructor builds the layout,
 * connects the signals and then runs FormCreate; FormShow runs on each non-spontaneous show, and
 * every way of closing passes through done.
 */
#include "print/frm_Print.h"
#include "ui_frm_Print.h"

#include "batch/dlg_SNEntry.h"
#include "common/CodePage.h"
#include "common/Errors.h"
#include "config/PrinterCatalogue.h"
#include "engine/CupsPrintQueue.h"
#include "engine/Dialects.h"
#include "engine/PrintAction.h"
#include "engine/TextHelpers.h"
#include "print/RegionalDates.h"
#include "render/LabelPreview.h"
#include "shell/CurrencyEdit.h"
#include "shell/CurrentPrinter.h"
#include "shell/QtMessages.h"
#include "shell/SpinEdits.h"
#include "shell/UserAction.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QToolButton>

namespace zelkon {

namespace {

// Q and B convert between the model's byte strings and Qt text through QtMessages, in each
// direction.
QString Q(const std::string& bytes) { return QtMessages::ToQString(bytes); }
std::string B(const QString& text) { return QtMessages::FromQString(text); }

QDate ToQDate(const DateTime& d) { return QDate(d.year, d.month, d.day); }

// The radio buttons of a group box as one group, numbered from 0 in their order.
QButtonGroup* ButtonGroup(QGroupBox* box) {
    // The group is a child of the box. Ids follow the order in which findChildren returns the
    // box's direct radio buttons, and the model's type numbers are matched against these ids.
    auto* buttons = new QButtonGroup(box);
    int id = 0;
    for (QRadioButton* radio : box->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
        buttons->addButton(radio, id++);
    return buttons;
}

// A drop-down list shown as a table with these column titles; the box shows the first column.
void MakeTableDropDown(QComboBox* box, const QStringList& titles) {
    // The model and the table view are both children of the box; the box shows column 0 of the
    // chosen row.
    auto* rows = new QStandardItemModel(0, static_cast<int>(titles.size()), box);
    rows->setHorizontalHeaderLabels(titles);
    box->setModel(rows);
    auto* view = new QTableView(box);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->verticalHeader()->hide();
    view->horizontalHeader()->setStretchLastSection(true);
    box->setView(view);
}

// The list of a table drop-down is as wide as its columns need to show their titles and values,
// and at least as wide as the box.
void FitDropDownList(QComboBox* box) {
    // Only valid for boxes prepared by MakeTableDropDown, whose view is a QTableView.
    auto* view = static_cast<QTableView*>(box->view());
    view->resizeColumnsToContents();
    int width = 2 * view->frameWidth();
    for (int c = 0; c < box->model()->columnCount(); ++c)
        width += view->columnWidth(c);
    // Room for the scroll bar is added only when the list has more rows than it shows at once.
    if (box->count() > box->maxVisibleItems())
        width += view->verticalScrollBar()->sizeHint().width();
    view->setMinimumWidth(width);
}

// Selects one item of a radio group (none for an index without an item). Tab enters the group at
// its selected item, or at its first when none is selected; the arrow keys move within it.
void Check(QButtonGroup* buttons, int index) {
    if (QAbstractButton* b = buttons->button(index)) {
        b->setChecked(true);
    } else if (QAbstractButton* checked = buttons->checkedButton()) {
        // An exclusive button group does not let its checked button be unchecked, so exclusivity
        // is switched off around the uncheck.
        buttons->setExclusive(false);
        checked->setChecked(false);
        buttons->setExclusive(true);
    }
    const QList<QAbstractButton*> all = buttons->buttons();
    // Only the entry button takes Tab focus; every other button takes focus only by click.
    QAbstractButton* entry = buttons->checkedButton() ? buttons->checkedButton() : all.value(0);
    for (QAbstractButton* b : all)
        b->setFocusPolicy(b == entry ? Qt::StrongFocus : Qt::ClickFocus);
}

QString Amount(const std::optional<Currency>& value, const std::string& picture) {
    return value ? QString::fromStdString(AmountText(*value, picture)) : QString();
}

// A quantity too large for the amount picture's number type shows as the plain number.
QString Quantity(double value, const std::string& picture) {
    // When the value does not fit the Currency type, it is shown with up to 15 significant digits
    // in 'g' form.
    if (const auto amount = Currency::TryFromDouble(value))
        return QString::fromStdString(AmountText(*amount, picture));
    return QString::number(value, 'g', 15);
}

QString Date(const std::optional<DateTime>& value) {
    // Price grid dates use the fixed day/month/year form, not the regional one.
    return value ? ToQDate(*value).toString("dd/MM/yyyy") : QString();
}

} // namespace

TfrmPrint::TfrmPrint(AppSettings& settings, PrintScreenServices services, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TfrmPrint>()), settings_(settings), services_(std::move(services)),
      messages_(std::make_unique<QtMessages>(this)) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    // The model is created before setupUi runs. It gets this dialog as its PrintView, together
    // with the settings and the services' data reads.
    model_ = std::make_unique<PrintScreenModel>(settings_, services_.data, static_cast<PrintView&>(*this));
    BuildLayout();
    Connect();
    FormCreate();
}

TfrmPrint::~TfrmPrint() = default;

void TfrmPrint::BuildLayout() {
    // setupUi creates the widgets; the lines below copy them into the member names the rest of the
    // screen uses.
    ui_->setupUi(this);
    DBEdit1 = ui_->DBEdit1;
    wwDBLookupComboDlg1 = ui_->wwDBLookupComboDlg1;
    DBEdit2 = ui_->DBEdit2;
    DBEdit3 = ui_->DBEdit3;
    wwDBLookupCombo13 = ui_->wwDBLookupCombo13;
    Label1 = ui_->Label1;
    Label2 = ui_->Label2;
    Label3 = ui_->Label3;
    Label13 = ui_->Label13;
    edtPlu = ui_->edtPlu;
    LookupComboDg1 = ui_->LookupComboDg1;
    edtDesc = ui_->edtDesc;
    edtDesc_2 = ui_->edtDesc_2;
    edtODesc = ui_->edtODesc;
    edtSDesc = ui_->edtSDesc;
    edtBar = ui_->edtBar;
    EdtPluText = ui_->EdtPluText;
    EdtBarText = ui_->EdtBarText;
    EdtAluText = ui_->EdtAluText;
    edtSNText = ui_->edtSNText;
    edtDept = ui_->edtDept;
    edtCat = ui_->edtCat;
    edtGroup = ui_->edtGroup;
    edtBrand = ui_->edtBrand;
    edtColor = ui_->edtColor;
    edtSize = ui_->edtSize;
    edtPack = ui_->edtPack;
    edtExpire = ui_->edtExpire;
    edtDocumentDate = ui_->edtDocumentDate;
    edtSupplier = ui_->edtSupplier;
    CedtPrice = ui_->CedtPrice;
    SedtQty = ui_->SedtQty;
    GroupBox1 = ui_->GroupBox1;
    cbWeight = ui_->cbWeight;
    edtWeight = ui_->edtWeight;
    CedtWPrice = ui_->CedtWPrice;
    CedtDiscounted = ui_->CedtDiscounted;
    Label16 = ui_->Label16;
    PageControl1 = ui_->PageControl1;
    dgPrice = ui_->dgPrice;
    rgSearch = ui_->rgSearch;
    rgDesc = ui_->rgDesc;
    rgBar = ui_->rgBar;
    rgPrice = ui_->rgPrice;
    CheckBox1 = ui_->CheckBox1;
    wwDBDateTimePicker1 = ui_->wwDBDateTimePicker1;
    Memo1 = ui_->Memo1;
    BitBtn1 = ui_->BitBtn1;
    BitBtn2 = ui_->BitBtn2;
    BitBtn3 = ui_->BitBtn3;
    BitBtn4 = ui_->BitBtn4;
    BitBtnPreview = ui_->BitBtnPreview;
    lblCheck = ui_->lblCheck;
    // The warnings have two lines of their own, scrolled beyond, whether any is shown or not: the
    // window does not grow and move its buttons under the mouse when the first one appears.
    ui_->sbCheck->setFixedHeight(2 * lblCheck->fontMetrics().lineSpacing() + 2 * lblCheck->margin());
    // captions maps each name to its label; findChild gives null for a name the form does not
    // contain.
    for (const char* name :
         {"Label2", "Label3", "Label13", "Label21", "Label22", "Label24", "Label25", "Label26", "Label28", "Label10",
          "Label8", "Label9", "Label5", "Label11", "Label12", "Label6", "Label7", "Label23", "Label29"})
        captions[name] = findChild<QLabel*>(name);

    // The quantity's caption at twice the size of the screen's font, whatever that is.
    QFont big = ui_->lblQty->font();
    big.setPointSize(big.pointSize() * 2);
    big.setBold(true);
    ui_->lblQty->setFont(big);
    // The print price level: a drop-down table of the levels; the box shows the chosen code. The
    // item's suppliers: code and description; the box holds the code.
    MakeTableDropDown(wwDBLookupCombo13, {tr("Code"), tr("Description"), tr("Other Description")});
    MakeTableDropDown(edtSupplier, {tr("Supplier"), tr("Description")});
    searchButtons_ = ButtonGroup(rgSearch);
    descButtons_ = ButtonGroup(rgDesc);
    barButtons_ = ButtonGroup(rgBar);
    priceButtons_ = ButtonGroup(rgPrice);

    auto* menuBar = new QMenuBar(this);
    QMenu* navigator = menuBar->addMenu(tr("Navigator"));
    Search1 = navigator->addAction(tr("Search Stock"));
    Search1->setShortcut(Qt::Key_F2);
    SelectStore1 = navigator->addAction(tr("Select Store"));
    SelectStore1->setShortcut(Qt::Key_F5);
    navigator->addSeparator();
    RetrieveDocument1 = navigator->addAction(tr("Retrieve Document"));
    RetrieveDocument1->setShortcut(Qt::Key_F6);
    ViewMenu = menuBar->addMenu(tr("View"));
    ViewPrintFormat1 = ViewMenu->addAction(tr("View Print Format"));
    ViewPrintFormat1->setCheckable(true);
    ViewPrintFormat1->setChecked(true);
    // With the window context, F2, F5 and F6 work from any control of the screen, not only while
    // the menu has focus.
    for (QAction* a : {Search1, SelectStore1, RetrieveDocument1})
        a->setShortcutContext(Qt::WindowShortcut);
    ui_->layout->setMenuBar(menuBar);

    // The filter handles Enter on these controls, Tab on the date, and focus leaving edtPlu or the
    // date; see eventFilter.
    for (QWidget* w : std::initializer_list<QWidget*>{edtPlu, SedtQty, edtWeight, CedtDiscounted, wwDBDateTimePicker1})
        w->installEventFilter(this);
}

void TfrmPrint::Connect() {
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    // Closing goes through QDialog::close and so reaches done, which closes the serial port.
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::close);
    connect(BitBtnPreview, &QPushButton::clicked, this, [this] { BitBtnPreviewClick(); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] {
        if (services_.openDocumentDialog)
            services_.openDocumentDialog(this);
    });
    connect(BitBtn4, &QPushButton::clicked, this, [this] {
        if (services_.openBatchDialog)
            services_.openBatchDialog(this);
    });
    // The menu items click their buttons, so menu and button take the same path, checks included.
    connect(RetrieveDocument1, &QAction::triggered, BitBtn3, &QPushButton::click);
    connect(ViewPrintFormat1, &QAction::triggered, this, [this] {
        viewPrintFormat_.Toggle();
        ViewPrintFormat1->setChecked(viewPrintFormat_.checked);
    });
    connect(Search1, &QAction::triggered, LookupComboDg1, &QToolButton::click);
    connect(LookupComboDg1, &QToolButton::clicked, this, [this] {
        if (!services_.searchStock)
            return;
        // Taken before the search list opens, because the list's window takes the focus away from
        // edtPlu.
        const bool fromKey = edtPlu->hasFocus();
        // The typed values reach the model before the list opens; Run reads them again before
        // ChooseItem.
        ReadControls();
        const auto chosen = services_.searchStock(this, model_->searchType);
        Run([&] { model_->ChooseItem(chosen); });
        if (fromKey && chosen)
            edtPluExit(); // the focus left edtPlu: the key search runs with the code now in it
    });
    connect(SelectStore1, &QAction::triggered, wwDBLookupComboDlg1, &QToolButton::click);
    connect(wwDBLookupComboDlg1, &QToolButton::clicked, this, [this] {
        // A missing store chooser is treated like a cancelled choice: ChooseStore gets nothing.
        const auto chosen = services_.chooseStore ? services_.chooseStore(this) : std::nullopt;
        Run([&] { model_->ChooseStore(chosen); });
    });
    connect(searchButtons_, &QButtonGroup::idClicked, this,
            [this](int id) { Run([&] { model_->ChooseSearchType(id); }); });
    connect(descButtons_, &QButtonGroup::idClicked, this,
            [this](int id) { Run([&] { model_->ChooseDescriptionType(id); }); });
    connect(barButtons_, &QButtonGroup::idClicked, this, [this](int id) { Run([&] { model_->ChooseScanType(id); }); });
    connect(priceButtons_, &QButtonGroup::idClicked, this,
            [this](int) { Run([&] { model_->Reprice(PrintScreenModel::PriceChange::PriceType); }); });
    connect(CheckBox1, &QCheckBox::clicked, this,
            [this] { Run([&] { model_->Reprice(PrintScreenModel::PriceChange::ActiveOffer); }); });
    // Leaving the offer date for another control of the screen reprices; another window taking the
    // focus, or the rules moving it, does not.
    connect(wwDBDateTimePicker1, &QDateEdit::editingFinished, this, [this] {
        // modelFocus_ is set while SetFocus moves the focus. dateFocusOut_ is recorded by
        // eventFilter, which runs before the date edit's own focus-out handling.
        if (modelFocus_ || dateFocusOut_ == Qt::ActiveWindowFocusReason || dateFocusOut_ == Qt::PopupFocusReason)
            return;
        Run([&] { model_->Reprice(PrintScreenModel::PriceChange::OfferDate); });
    });
    connect(wwDBLookupCombo13, &QComboBox::activated, this, [this](int index) {
        // The Qt::UserRole data holds the level's code, put there by FormCreate.
        const std::string level = wwDBLookupCombo13->itemData(index).toString().toStdString();
        Run([&] { model_->ChoosePriceLevel(level); });
    });
    // A row selected with the mouse or the keys picks its price.
    connect(dgPrice, &QTableWidget::currentCellChanged, this, [this](int row, int, int previousRow, int) {
        // While ShowModel selects the model's row, showing_ is set, so that selection is not sent
        // back as a choice.
        if (!showing_ && row >= 0 && row != previousRow)
            Run([&] { model_->ChoosePriceRow(row); });
    });
    // Ticking or unticking the weight box tells the model directly; ShowModel then enables or
    // disables the weight entry.
    connect(cbWeight, &QCheckBox::clicked, this, [this](bool ticked) { Run([&] { model_->SetWeighing(ticked); }); });
}

void TfrmPrint::FormCreate() {
    // Order matters: communication and the price level list come first, then the model's
    // FormCreate. The pictures and the loaded format are read only after it, and the first
    // ShowModel comes last.
    Memo1->clear();
    model_->session.LoadCommunication(*messages_);
    if (services_.priceLevels) {
        auto* levels = static_cast<QStandardItemModel*>(wwDBLookupCombo13->model());
        for (const PriceLevelRow& level : services_.priceLevels()) {
            auto* code = new QStandardItem(QString::fromStdString(level.code));
            // The code is stored as Qt::UserRole data so that ShowModel's findData and the
            // activated handler can find the level by code.
            code->setData(QString::fromStdString(level.code), Qt::UserRole);
            levels->appendRow({code, new QStandardItem(QString::fromStdString(level.description)),
                               new QStandardItem(QString::fromStdString(level.otherDescription))});
        }
        // Sized once here, because the level list does not change while the screen is open.
        FitDropDownList(wwDBLookupCombo13);
    }
    model_->FormCreate();
    CedtPrice->SetPicture(model_->session.pricePicture);
    CedtWPrice->SetPicture(model_->session.scalePicture);
    CedtDiscounted->SetPicture(model_->session.scalePicture);
    if (model_->session.formatLoaded)
        ApplyFormat();
    PageControl1->setCurrentIndex(2); // "Setting"
    ShowModel();
}

// The caption and the control of an item field; the second description has no caption of its own.
std::pair<QWidget*, QWidget*> TfrmPrint::FieldWidgets(ItemField field) {
    using I = ItemField;
    struct Row {
        I field;
        const char* caption;
        QWidget* control;
    };
    const Row rows[] = {
        {I::PluText, "Label24", EdtPluText},
        {I::BarcodeText, "Label25", EdtBarText},
        {I::AluText, "Label26", EdtAluText},
        {I::Description, "Label3", edtDesc},
        {I::Description2, nullptr, edtDesc_2},
        {I::OtherDescription, "Label21", edtODesc},
        {I::ShortDescription, "Label22", edtSDesc},
        {I::UnitPrice, "Label13", CedtPrice},
        {I::Department, "Label5", edtDept},
        {I::UnitOfMeasure, "Label6", edtPack},
        {I::ExpiryDate, "Label7", edtExpire},
        {I::Category, "Label8", edtCat},
        {I::Group, "Label9", edtGroup},
        {I::Brand, "Label10", edtBrand},
        {I::Attribute, "Label11", edtColor},
        {I::Size, "Label12", edtSize},
        {I::SerialNumber, "Label28", edtSNText},
        {I::Supplier, "Label23", edtSupplier},
        {I::DocumentDate, "Label29", edtDocumentDate},
        {I::ScanCode, "Label2", edtBar},
    };
    // A field not in the table gets no widgets, and the second description gets only its control.
    for (const Row& row : rows)
        if (row.field == field)
            return {row.caption ? findChild<QWidget*>(row.caption) : nullptr, row.control};
    return {nullptr, nullptr};
}

// What the label format decided: hidden fields, locked choices and locked details.
void TfrmPrint::ApplyFormat() {
    const PrintScreenModel& m = *model_;
    // Only the fields listed in shownFields are touched; every other widget keeps its visibility
    // from the form.
    for (const auto& [field, shown] : m.shownFields) {
        const auto [caption, control] = FieldWidgets(field);
        if (caption)
            caption->setVisible(shown);
        if (control)
            control->setVisible(shown);
    }
    if (m.narrowDescription)
        edtDesc->setFixedWidth(NarrowDescriptionWidth);
    rgDesc->setEnabled(m.descriptionTypeChangeable);
    rgBar->setEnabled(m.scanTypeChangeable);
    rgPrice->setEnabled(m.priceTypeChangeable);
    // Each lockable field's control is enabled or disabled together, by detailsChangeable.
    for (ItemField field : PrintScreenModel::LockableFields())
        if (QWidget* control = FieldWidgets(field).second)
            control->setEnabled(m.detailsChangeable);
}

void TfrmPrint::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous()) // not when the window system shows it again after minimising
        FormShow();
}

void TfrmPrint::FormShow() {
    Run([this] { model_->FormShow(); });
    viewPrintFormat_.checked = model_->session.viewPrintFormat;
    ViewPrintFormat1->setChecked(viewPrintFormat_.checked);
    // The View menu appears only when the session allows viewing the print format.
    ViewMenu->menuAction()->setVisible(model_->session.viewPrintFormat);
    GroupBox1->setVisible(model_->scaleInputShown);
    setWindowTitle(Q(model_->windowTitle));
    // The window takes the size of what is shown now, not a moment later, so that it is centred by
    // that size and never drawn first with room for a hidden scale box: each layout from the box up
    // to the window is brought up to date in turn.
    for (QWidget* w = GroupBox1->parentWidget(); w; w = w == this ? nullptr : w->parentWidget())
        if (w->layout())
            w->layout()->activate();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

// Every way of closing ("&Cancel", the close box, Esc) ends here: the port of the print action is
// closed before the screen goes.
void TfrmPrint::done(int result) {
    // The port is closed before QDialog::done, so the screen's last job has left before it goes.
    services_.serialPort.Close();
    QDialog::done(result);
}

bool TfrmPrint::Run(const std::function<void()>& operation) {
    // ShowModel runs even when the operation failed, so the widgets always show what the model
    // holds afterwards.
    ReadControls();
    const bool completed = RunUserAction(*messages_, operation);
    ShowModel();
    return completed;
}

void TfrmPrint::edtPluExit() {
    // The guard stops a second key search from starting while one is running, for instance through
    // a focus change that the search itself causes.
    if (inPluExit_)
        return;
    inPluExit_ = true;
    Run([this] { model_->SearchKey(); });
    inPluExit_ = false;
}

bool TfrmPrint::FillItemFields() {
    return Run([this] { model_->FillItem(); });
}

bool TfrmPrint::QuantityShown() const {
    try {
        // ShownValue throws UserError when the box's text is not a number the box accepts.
        ShownValue(*SedtQty);
        return true;
    } catch (const UserError&) {
        return false;
    }
}

// The print action reads the quantity the box shows: a box emptied or typed out of range still
// holds the last value it accepted, which is never what gets printed.
bool TfrmPrint::RefuseQuantityNotShown() {
    // RunUserAction shows the error, and its false result means the action is refused.
    return !RunUserAction(*messages_, [this] { ShownValue(*SedtQty); });
}

bool TfrmPrint::BitBtn1Click() {
    // The check runs before Run, whose ShowModel would put the model's quantity back into the box
    // and hide what was typed.
    if (RefuseQuantityNotShown())
        return false;
    const bool completed = Run([this] {
        // The delivery gets the serial port, the print queue, the messages, this window, the
        // print-format toggle and the model's refusal rule.
        const JobDelivery deliver = model_->session.Delivery({services_.serialPort, services_.printQueue, *messages_,
                                                              this, &viewPrintFormat_, model_->RefusedJobEndsAction});
        // The pre-flight check of the job on its way out: its warnings stay on the screen until
        // the next print; the job goes as it is.
        model_->Print([this, &deliver](const LabelJob& job) {
            const PreflightInput input{&model_->item, &model_->session.format, ScreenTexts()};
            // The warnings are taken from the job as it leaves, before it is delivered, and
            // delivery goes ahead whatever they say.
            ShowCheck(PreflightMessagesOfJob(job, model_->session.Options().model, input));
            deliver(job);
        });
    });
    // Delivery can change the print-format toggle, so the menu check is brought back in line with
    // it.
    ViewPrintFormat1->setChecked(viewPrintFormat_.checked);
    return completed;
}

// The item's texts as the screen shows them (found or typed), before the label's code page, each
// named in the user's language for the warnings.
std::vector<std::pair<std::string, std::string>> TfrmPrint::ScreenTexts() const {
    // QT_TR_NOOP only marks the names; tr translates them below, when the list is built.
    const std::pair<const char*, QString> fields[] = {{QT_TR_NOOP("company"), DBEdit2->text()},
                                                      {QT_TR_NOOP("description"), edtDesc->text()},
                                                      {QT_TR_NOOP("second description"), edtDesc_2->text()},
                                                      {QT_TR_NOOP("other description"), edtODesc->text()},
                                                      {QT_TR_NOOP("short description"), edtSDesc->text()},
                                                      {QT_TR_NOOP("department"), edtDept->text()},
                                                      {QT_TR_NOOP("category"), edtCat->text()},
                                                      {QT_TR_NOOP("group"), edtGroup->text()},
                                                      {QT_TR_NOOP("brand"), edtBrand->text()},
                                                      {QT_TR_NOOP("attribute"), edtColor->text()},
                                                      {QT_TR_NOOP("size"), edtSize->text()},
                                                      {QT_TR_NOOP("UOM"), edtPack->text()},
                                                      {QT_TR_NOOP("supplier"), edtSupplier->currentText()}};
    std::vector<std::pair<std::string, std::string>> texts;
    for (const auto& [name, text] : fields)
        texts.emplace_back(tr(name).toStdString(), text.toStdString());
    return texts;
}

void TfrmPrint::ShowCheck(const std::vector<Message>& warnings) {
    QStringList lines;
    for (const Message& w : warnings)
        lines.append(QtMessages::Translated(w));
    // The label is hidden when there are no warnings; sbCheck keeps its fixed height either way.
    lblCheck->setText(lines.join('\n'));
    lblCheck->setVisible(!lines.isEmpty());
}

void TfrmPrint::BitBtnPreviewClick() {
    // The preview does not go through Run: nothing is written back, so the screen keeps what was
    // typed.
    ReadControls();
    // The item and the job as the print action would take them; the screen keeps its values.
    const PrintScreenModel::PreparedLabel prepared = model_->PreparedJob();
    const PreflightInput input{&prepared.item, &model_->session.format, ScreenTexts()};
    // The preview window is created on first use as a child of this dialog and then reused.
    if (!previewWindow)
        previewWindow = new TdlgLabelPreview(this);
    previewWindow->preview->ShowJob(prepared.job, std::string(model_->session.Options().model), input);
    // Unlike printing, the preview takes its warnings from the drawing the preview made.
    ShowCheck(PreflightMessages(previewWindow->preview->Drawing(), input));
    previewWindow->show();
    previewWindow->raise();
}

bool TfrmPrint::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        // The reason is stored for the editingFinished handler in Connect, which runs after this
        // filter.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (watched == wwDBDateTimePicker1)
            dateFocusOut_ = reason;
        // Leaving edtPlu for another control of the screen ends the key entry; another window
        // taking the focus (a message box, a list, the serial number dialog) does not, nor does a
        // focus move of the rules.
        if (watched == edtPlu && !modelFocus_ && reason != Qt::ActiveWindowFocusReason &&
            reason != Qt::PopupFocusReason)
            edtPluExit();
        return QDialog::eventFilter(watched, event);
    }
    if (watched == wwDBDateTimePicker1 && event->type() == QEvent::KeyPress) {
        // Tab leaves the date as it leaves any control, instead of stepping through its parts.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
            // Tab without Shift moves forward; Backtab or Shift+Tab moves back. Returning true
            // keeps the date edit from stepping through its parts.
            focusNextPrevChild(key == Qt::Key_Tab &&
                               !(static_cast<QKeyEvent*>(event)->modifiers() & Qt::ShiftModifier));
            return true;
        }
    }
    const bool enter = event->type() == QEvent::KeyPress && (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return ||
                                                             static_cast<QKeyEvent*>(event)->key() == Qt::Key_Enter);
    if (!enter)
        return QDialog::eventFilter(watched, event);
    // These are the controls on which Enter is handed to the model, each with its PrintControl.
    const std::pair<QObject*, PrintControl> controls[] = {
        {edtPlu, PrintControl::Key},
        {wwDBDateTimePicker1, PrintControl::OfferDate},
        {SedtQty, PrintControl::Quantity},
        {edtWeight, PrintControl::Weight},
        {CedtDiscounted, PrintControl::NetPrice},
    };
    for (const auto& [object, control] : controls)
        if (watched == object) {
            // Checked before the model runs: showing the model puts its quantity back into the box.
            if (control == PrintControl::Quantity && RefuseQuantityNotShown())
                return true;
            bool print = false;
            // The guard stops the focus-out on edtPlu from running a second key search while Enter
            // runs one.
            if (control == PrintControl::Key)
                inPluExit_ = true;
            Run([&, c = control] { print = model_->Enter(c); });
            inPluExit_ = false;
            // The print starts only after Run has finished and the model has been shown. It goes
            // through the button, and so through BitBtn1Click and its quantity check.
            if (print)
                BitBtn1->click();
            return true;
        }
    return QDialog::eventFilter(watched, event);
}

// Widgets into the model.
void TfrmPrint::ReadControls() {
    // During ShowModel the widgets are half written, and copying them now would overwrite the
    // model with a mix of old and new values.
    if (showing_)
        return;
    LabelItem& i = model_->item;
    i.pluCode = B(edtPlu->text());
    i.description = B(edtDesc->text());
    i.description2 = B(edtDesc_2->text());
    i.otherDescription = B(edtODesc->text());
    i.shortDescription = B(edtSDesc->text());
    i.scanCode = B(edtBar->text());
    i.pluText = B(EdtPluText->text());
    i.barcodeText = B(EdtBarText->text());
    i.aluText = B(EdtAluText->text());
    i.serialNumber = B(edtSNText->text());
    i.department = B(edtDept->text());
    i.category = B(edtCat->text());
    i.group = B(edtGroup->text());
    i.brand = B(edtBrand->text());
    i.attribute = B(edtColor->text());
    i.size = B(edtSize->text());
    i.unitOfMeasure = B(edtPack->text());
    i.expiryDate = B(edtExpire->text());
    i.documentDate = B(edtDocumentDate->text());
    i.supplier = B(edtSupplier->currentText());
    i.unitPrice = CedtPrice->Value();
    // A quantity box that shows no number keeps the item's quantity; the print action refuses it.
    if (QuantityShown()) {
        i.quantity = ShownValue(*SedtQty);
        i.quantityText = SedtQty->text().toStdString();
    }
    i.weightUnitPrice = CedtWPrice->Value();
    i.netPrice = CedtDiscounted->Value();
    i.company = B(DBEdit2->text());
    // The weight stays as typed; it is read as a number only where the model uses it.
    model_->weightEntry = B(edtWeight->text());
    model_->activeOffer = CheckBox1->isChecked();
    const QDate d = wwDBDateTimePicker1->date();
    model_->matchDate = {d.year(), d.month(), d.day()};
    // checkedId is -1 when no price button is checked.
    model_->priceType = priceButtons_->checkedId();
}

// The captions the rules choose, for the translation files.
[[maybe_unused]] const char* const kRuleCaptions[] = {
    QT_TRANSLATE_NOOP("zelkon::TfrmPrint", "Search By Plu Code"),
    QT_TRANSLATE_NOOP("zelkon::TfrmPrint", "Search By Barcode"),
    QT_TRANSLATE_NOOP("zelkon::TfrmPrint", "Search By Alu"),
    QT_TRANSLATE_NOOP("zelkon::TfrmPrint", "Plu Code (For Scanning)"),
    QT_TRANSLATE_NOOP("zelkon::TfrmPrint", "Barcode (For Scanning)"),
    QT_TRANSLATE_NOOP("zelkon::TfrmPrint", "Alu (For Scanning)"),
    QT_TRANSLATE_NOOP("zelkon::TfrmPrint", "Serial Number (For Scanning)"),
    QT_TRANSLATE_NOOP("zelkon::TfrmPrint", "(Code For Scanning)"),
    QT_TRANSLATE_NOOP("zelkon::TfrmPrint", "Description"),
    QT_TRANSLATE_NOOP("zelkon::TfrmPrint", "Short Description"),
    QT_TRANSLATE_NOOP("zelkon::TfrmPrint", "Other Description"),
    QT_TRANSLATE_NOOP("zelkon::TfrmPrint", "Unit Price"),
    QT_TRANSLATE_NOOP("zelkon::TfrmPrint", "Offer Price"),
    QT_TRANSLATE_NOOP("zelkon::TfrmPrint", "Nil"),
};

// The model onto the widgets.
void TfrmPrint::ShowModel() {
    showing_ = true;
    const PrintScreenModel& m = *model_;
    const LabelItem& i = m.item;
    const std::pair<QLineEdit*, const std::string*> texts[] = {{edtPlu, &i.pluCode},
                                                               {edtDesc, &i.description},
                                                               {edtDesc_2, &i.description2},
                                                               {edtODesc, &i.otherDescription},
                                                               {edtSDesc, &i.shortDescription},
                                                               {edtBar, &i.scanCode},
                                                               {EdtPluText, &i.pluText},
                                                               {EdtBarText, &i.barcodeText},
                                                               {EdtAluText, &i.aluText},
                                                               {edtSNText, &i.serialNumber},
                                                               {edtDept, &i.department},
                                                               {edtCat, &i.category},
                                                               {edtGroup, &i.group},
                                                               {edtBrand, &i.brand},
                                                               {edtColor, &i.attribute},
                                                               {edtSize, &i.size},
                                                               {edtPack, &i.unitOfMeasure},
                                                               {edtExpire, &i.expiryDate},
                                                               {edtDocumentDate, &i.documentDate},
                                                               {edtWeight, &m.weightEntry}};
    for (const auto& [widget, value] : texts)
        if (widget->text() != Q(*value)) {
            widget->setText(Q(*value));
            // edtPlu and edtWeight keep the cursor at the end, where setText leaves it, so typing
            // can go on.
            if (widget != edtPlu && widget != edtWeight)
                widget->setCursorPosition(0); // a long text shows its beginning
        }

    auto* suppliers = static_cast<QStandardItemModel*>(edtSupplier->model());
    // The supplier list is rebuilt on every show from the model's current list.
    suppliers->removeRows(0, suppliers->rowCount());
    for (const SupplierChoice& supplier : model_->SupplierList())
        suppliers->appendRow({new QStandardItem(QString::fromStdString(supplier.code)),
                              new QStandardItem(QString::fromStdString(supplier.description))});
    FitDropDownList(edtSupplier);
    edtSupplier->setCurrentText(Q(i.supplier));
    CedtPrice->SetValue(i.unitPrice);
    CedtWPrice->SetValue(i.weightUnitPrice);
    CedtDiscounted->SetValue(i.netPrice);
    SedtQty->setValue(i.quantity);

    for (const auto& [widget, value] :
         {std::pair{DBEdit1, &m.store.description}, std::pair{DBEdit2, &m.store.shortDescription},
          std::pair{DBEdit3, &m.store.defaultPrice}}) {
        widget->setText(QString::fromStdString(*value));
        widget->setCursorPosition(0);
    }
    // A level not in the list gives -1, which leaves the box with no current item.
    const int level = wwDBLookupCombo13->findData(QString::fromStdString(m.printLevel));
    wwDBLookupCombo13->setCurrentIndex(level);

    // The captions are source texts marked in kRuleCaptions, translated here.
    Label1->setText(tr(m.searchCaption.c_str()));
    Label2->setText(tr(m.scanCaption.c_str()));
    Label3->setText(tr(m.descriptionCaption.c_str()));
    Label13->setText(tr(m.priceCaption.c_str()));
    Check(searchButtons_, m.searchType);
    Check(descButtons_, m.descriptionType);
    Check(barButtons_, m.scanType);
    Check(priceButtons_, m.priceType);
    CheckBox1->setChecked(m.activeOffer);
    CheckBox1->setEnabled(m.offerControlsEnabled);
    wwDBDateTimePicker1->setDate(ToQDate(m.matchDate));
    wwDBDateTimePicker1->setEnabled(m.offerControlsEnabled);

    cbWeight->setChecked(m.weighing);
    edtWeight->setEnabled(m.weighing);
    // The weight entry takes no focus when not weighing, so Tab passes over it.
    edtWeight->setFocusPolicy(m.weighing ? Qt::StrongFocus : Qt::NoFocus);
    CedtDiscounted->setVisible(m.weighing);
    Label16->setVisible(m.weighing);
    ShowPriceGrid();
    showing_ = false;
}

void TfrmPrint::ShowPriceGrid() {
    const PrintScreenModel& m = *model_;
    dgPrice->setVisible(m.priceGridShown);
    // The grid's rows are all replaced each time, at the model's row count.
    dgPrice->setRowCount(static_cast<int>(m.priceRows.size()));
    for (int r = 0; r < dgPrice->rowCount(); ++r) {
        const PriceRow& p = m.priceRows[static_cast<std::size_t>(r)];
        const QString cells[] = {QString::fromStdString(p.level),
                                 Amount(p.price, settings_.PosAmountPicture),
                                 Amount(p.discPrice, settings_.PosAmountPicture),
                                 Quantity(p.ofQty, settings_.PosQtyPicture),
                                 Quantity(p.qty, settings_.PosQtyPicture),
                                 QString(),
                                 Date(p.dateFrom),
                                 Date(p.dateTo)};
        // Eight columns: level, price, discPrice, ofQty, qty, the dateActive check, dateFrom and
        // dateTo; columns 1 to 4 are right-aligned.
        for (int c = 0; c < 8; ++c) {
            auto* cell = new QTableWidgetItem(cells[c]);
            if (c == 5) {
                // Only "T" shows as checked; any other value, or none, shows as unchecked.
                cell->setCheckState(p.dateActive && *p.dateActive == "T" ? Qt::Checked : Qt::Unchecked);
                cell->setFlags(cell->flags() & ~Qt::ItemIsUserCheckable); // shows the row, changes nothing
            }
            if (c >= 1 && c <= 4)
                cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            dgPrice->setItem(r, c, cell);
        }
    }
    dgPrice->resizeColumnsToContents(); // every title and value readable
    // This runs inside ShowModel with showing_ set, so the selection it makes does not call
    // ChoosePriceRow.
    if (m.priceRow >= 0)
        dgPrice->selectRow(m.priceRow);
    else
        dgPrice->clearSelection();
}

void TfrmPrint::ShowMessage(const Message& message) {
    QMessageBox box(QMessageBox::NoIcon, QString::fromLatin1(ApplicationTitle),
                    QtMessages::Translated(message).replace("\r\n", "\n"), QMessageBox::Ok, this);
    box.exec();
}

void TfrmPrint::ShowError(const Message& message) { messages_->ShowError(message); }

void TfrmPrint::SetFocus(PrintControl control) {
    QWidget* target = nullptr;
    switch (control) {
    case PrintControl::Key:
        target = edtPlu;
        break;
    case PrintControl::Quantity:
        target = SedtQty;
        break;
    case PrintControl::Weight:
        target = edtWeight;
        break;
    case PrintControl::NetPrice:
        target = CedtDiscounted;
        break;
    case PrintControl::PrintButton:
        target = BitBtn1;
        break;
    case PrintControl::OfferDate:
        target = wwDBDateTimePicker1;
        break;
    }
    // modelFocus_ marks this focus move as the model's, so the focus-out handling on edtPlu and on
    // the date ignores it.
    modelFocus_ = true;
    target->setFocus();
    modelFocus_ = false;
}

std::optional<std::string> TfrmPrint::PickSerialNumber(const std::vector<std::string>& units) {
    TdlgSNEntry dialog(units, this);
    // A cancelled dialog means no serial number is chosen.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Chosen();
}

std::string TfrmPrint::RegionalDateTimeText(const DateTime& value) { return zelkon::RegionalDateTimeText(value); }

QString TfrmPrint::CurrentPrinter() { return zelkon::CurrentPrinter(); }

void TfrmPrint::MakeCurrentPrinter(const std::string& queue) {
    // The queue name is turned into its CUPS destination before it is made the current printer.
    SetCurrentPrinter(QtMessages::ToQString(CupsDestinationFor(queue)));
}

DateTime TfrmPrint::Today() { return LocalToday(); }

char TfrmPrint::DecimalSeparator() { return WorkstationDecimalSeparator(); }

// The memo shows the text of the printing log for the job.
void TfrmPrint::ShowJob(const LabelJob& job) { Memo1->setPlainText(Q(PrintingLogText(job))); }

} // namespace zelkon
