#include "shell/frm_Setup.h"

#include "config/PrinterCatalogue.h"
#include "engine/CupsPrintQueue.h"
#include "engine/NetworkPrinter.h"
#include "shell/CurrentPrinter.h"
#include "shell/QtMessages.h"
#include "shell/SpinEdits.h"
#include "shell/UserAction.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShowEvent>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QValidator>

#include <climits>

namespace zelkon {

namespace {

// Turns letters to upper case as they are typed.
class UpperCaseValidator : public QValidator {
  public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override {
        input = input.toUpper();
        return Acceptable;
    }
};

QString Q(const std::string& bytes) { return QtMessages::ToQString(bytes); }
std::string Bytes(const QString& text) { return QtMessages::FromQString(text); }

// A radio group whose items run down its columns, each column as full as the first.
QGroupBox* RadioGroup(QWidget* parent, const char* name, const QString& title, const QStringList& items, int columns,
                      QButtonGroup*& buttons) {
    auto* box = new QGroupBox(title, parent);
    box->setObjectName(name);
    buttons = new QButtonGroup(box);
    auto* grid = new QGridLayout(box);
    const int perColumn = (static_cast<int>(items.size()) + columns - 1) / columns;
    for (int i = 0; i < items.size(); ++i) {
        auto* radio = new QRadioButton(items[i], box);
        buttons->addButton(radio, i);
        grid->addWidget(radio, i % perColumn, i / perColumn);
    }
    return box;
}

QCheckBox* CheckBox(QWidget* parent, const char* name, const QString& caption) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    return box;
}

QLineEdit* Edit(QWidget* parent, const char* name) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    return edit;
}

} // namespace

TfrmSetup::TfrmSetup(AppSettings& settings, SetupScreenServices services, QWidget* parent)
    : QDialog(parent), settings_(settings), services_(std::move(services)) {
    setObjectName("TfrmSetup");
    setWindowTitle(tr("Setup"));
    BuildLayout();
    FormCreate();
}

TfrmSetup::~TfrmSetup() = default;

void TfrmSetup::BuildLayout() {
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName("PageControl1");
    const auto page = [this](const char* name, const QString& caption) {
        auto* sheet = new QWidget;
        sheet->setObjectName(name);
        PageControl1->addTab(sheet, caption);
        return sheet;
    };

    // Parameter: the serial line of the model.
    TabSheet1 = page("TabSheet1", tr("Parameter"));
    rgComPort = RadioGroup(
        TabSheet1, "rgComPort", tr("Com Port"),
        {tr("Com 1"), tr("Com 2"), tr("Com 3"), tr("Com 4"), tr("Com 5"), tr("Com 6"), tr("Com 7"), tr("Com 8")}, 4,
        serialButtons_[0]);
    rgBaudrate = RadioGroup(TabSheet1, "rgBaudrate", tr("Baudrate"),
                            {"57600", "38400", "19200", "9600", "4800", "2400"}, 3, serialButtons_[1]);
    rgParity =
        RadioGroup(TabSheet1, "rgParity", tr("Parity"), {tr("None"), tr("Odd"), tr("Even")}, 3, serialButtons_[2]);
    rgDataBits = RadioGroup(TabSheet1, "rgDataBits", tr("Data Bits"), {"7", "8"}, 1, serialButtons_[3]);
    rgStopBits = RadioGroup(TabSheet1, "rgStopBits", tr("Stop Bits"), {"1", "2"}, 1, serialButtons_[4]);
    CheckBox9 = CheckBox(TabSheet1, "CheckBox9", tr("Using Microsoft Windows XP / 2000"));
    auto* parameter = new QGridLayout(TabSheet1);
    parameter->addWidget(rgComPort, 0, 0, 1, 2);
    parameter->addWidget(rgBaudrate, 1, 0);
    parameter->addWidget(rgParity, 1, 1);
    parameter->addWidget(rgDataBits, 2, 0);
    parameter->addWidget(rgStopBits, 2, 1);
    parameter->addWidget(CheckBox9, 3, 0, 1, 2);
    parameter->setRowStretch(4, 1);

    // General.
    TabSheet2 = page("TabSheet2", tr("General"));
    auto* pictures = new QGroupBox(tr("Figure Picture"), TabSheet2);
    edtQtyPic = Edit(pictures, "edtQtyPic");
    edtAmtPic = Edit(pictures, "edtAmtPic");
    auto* picturesForm = new QFormLayout(pictures);
    picturesForm->addRow(tr("Quantity Picture"), edtQtyPic);
    picturesForm->addRow(tr("Amount Picture"), edtAmtPic);
    auto* scale = new QGroupBox(tr("Barcode With Scale"), TabSheet2);
    edtPrefix = Edit(scale, "edtPrefix");
    seLength = new QSpinBox(scale);
    seLength->setObjectName("seLength");
    seLength->setRange(0, 99); // at most two digits
    auto* scaleForm = new QFormLayout(scale);
    scaleForm->addRow(tr("Prefix"), edtPrefix);
    scaleForm->addRow(tr("Length"), seLength);
    auto* codes = new QGroupBox(tr("Code / Description"), TabSheet2);
    auto* codesForm = new QFormLayout(codes);
    const std::array<const char*, CodeDescriptionCount> listNames{"ComboBox1", "ComboBox2", "ComboBox3", "ComboBox4"};
    const std::array<QString, CodeDescriptionCount> listCaptions{tr("Brand"), tr("Category"), tr("Group"),
                                                                 tr("Department")};
    for (std::size_t i = 0; i < CodeDescriptionCount; ++i) {
        auto* list = new QComboBox(codes);
        list->setObjectName(listNames[i]);
        list->addItems({tr("Code"), tr("Description")});
        list->setCurrentIndex(-1);
        codesForm->addRow(listCaptions[i], list);
        codeDescriptionLists_[i] = list;
    }
    ComboBox1 = codeDescriptionLists_[0];
    ComboBox2 = codeDescriptionLists_[1];
    ComboBox3 = codeDescriptionLists_[2];
    ComboBox4 = codeDescriptionLists_[3];
    CheckBox10 = CheckBox(TabSheet2, "CheckBox10", tr("Print Single Row For Two Columns"));
    auto* general = new QGridLayout(TabSheet2);
    general->addWidget(pictures, 0, 0);
    general->addWidget(scale, 1, 0);
    general->addWidget(codes, 0, 1, 2, 1);
    general->addWidget(CheckBox10, 2, 0, 1, 2);
    general->setRowStretch(3, 1);

    // Status.
    TabSheet3 = page("TabSheet3", tr("Status"));
    auto* delay = new QGroupBox(tr("Batch / Document Delay"), TabSheet3);
    SpinEdit1 = new QSpinBox(delay);
    SpinEdit1->setObjectName("SpinEdit1");
    SpinEdit1->setRange(INT_MIN, INT_MAX);
    auto* delayRow = new QHBoxLayout(delay);
    delayRow->addWidget(SpinEdit1);
    delayRow->addWidget(new QLabel(tr("Msec "), delay));
    delayRow->addStretch();
    auto* document = new QGroupBox(tr("Document"), TabSheet3);
    CheckBox1 = CheckBox(document, "CheckBox1", tr("Un-Tick Print Label After Print"));
    CheckBox2 = CheckBox(document, "CheckBox2", tr("Set Label Qty To Zero After Print"));
    auto* documentColumn = new QVBoxLayout(document);
    documentColumn->addWidget(CheckBox1);
    documentColumn->addWidget(CheckBox2);
    auto* status = new QVBoxLayout(TabSheet3);
    status->addWidget(delay);
    status->addWidget(document);
    status->addStretch();

    // Security: the access code shows the groups of the print screen's locks.
    TabSheet4 = page("TabSheet4", tr("Security "));
    GroupBox6 = new QGroupBox(tr("Password"), TabSheet4);
    GroupBox6->setObjectName("GroupBox6");
    Edit1 = Edit(GroupBox6, "Edit1");
    Edit1->setValidator(new UpperCaseValidator(Edit1));
    Edit1->setEchoMode(QLineEdit::Password);
    Edit1->setStyleSheet("lineedit-password-character: 42"); // "*" for every character typed
    BitBtn3 = new QPushButton(tr("Validate"), GroupBox6);
    BitBtn3->setObjectName("BitBtn3");
    BitBtn3->setDefault(true); // Enter on the page runs it
    auto* passwordRow = new QHBoxLayout(GroupBox6);
    passwordRow->addWidget(Edit1, 1);
    passwordRow->addWidget(BitBtn3);
    GroupBox4 = new QGroupBox(tr("Changable On Printing Module"), TabSheet4);
    GroupBox4->setObjectName("GroupBox4");
    CheckBox3 = CheckBox(GroupBox4, "CheckBox3", tr("Type of Description"));
    CheckBox4 = CheckBox(GroupBox4, "CheckBox4", tr("Type of Barcode"));
    CheckBox5 = CheckBox(GroupBox4, "CheckBox5", tr("Type of Pricing"));
    auto* changeable = new QVBoxLayout(GroupBox4);
    for (QCheckBox* box : {CheckBox3, CheckBox4, CheckBox5})
        changeable->addWidget(box);
    GroupBox5 = new QGroupBox(tr("PLU Code"), TabSheet4);
    GroupBox5->setObjectName("GroupBox5");
    CheckBox6 = CheckBox(GroupBox5, "CheckBox6", tr("Details Changeable"));
    CheckBox7 = CheckBox(GroupBox5, "CheckBox7", tr("Only Accept Existing PLU Code"));
    CheckBox8 = CheckBox(GroupBox5, "CheckBox8", tr("Pricing Grid"));
    auto* plu = new QVBoxLayout(GroupBox5);
    for (QCheckBox* box : {CheckBox6, CheckBox7, CheckBox8})
        plu->addWidget(box);
    auto* security = new QVBoxLayout(TabSheet4);
    security->addWidget(GroupBox6);
    security->addWidget(GroupBox4);
    security->addWidget(GroupBox5);
    security->addStretch();
    optionBoxes_ = {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5, CheckBox6, CheckBox7, CheckBox8};

    // Printer Driver: a print queue name, or nothing for the serial port.
    TabSheet5 = page("TabSheet5", tr("Printer Driver"));
    auto* controller = new QGroupBox(tr("Communication Controller"), TabSheet5);
    auto* printerLabel = new QLabel(tr("Select Printer :"), controller);
    ComboEdit2 = Edit(controller, "ComboEdit2");
    ComboEdit2->setMinimumWidth(220);
    printerLabel->setBuddy(ComboEdit2);
    ComboEdit2Button = new QToolButton(controller);
    ComboEdit2Button->setObjectName("ComboEdit2Button");
    ComboEdit2Button->setText("...");
    auto* printerRow = new QHBoxLayout;
    printerRow->setSpacing(0);
    printerRow->addWidget(ComboEdit2, 1);
    printerRow->addWidget(ComboEdit2Button);
    auto* controllerColumn = new QVBoxLayout(controller);
    controllerColumn->addWidget(printerLabel);
    controllerColumn->addLayout(printerRow);
    auto* printer = new QVBoxLayout(TabSheet5);
    printer->addWidget(controller);
    printer->addStretch();

    BitBtn1 = new QPushButton(tr("&OK"), this);
    BitBtn1->setObjectName("BitBtn1");
    BitBtn2 = new QPushButton(tr("&Cancel"), this);
    BitBtn2->setObjectName("BitBtn2");
    bbtnApply = new QPushButton(tr("&Apply"), this);
    bbtnApply->setObjectName("bbtnApply");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {BitBtn1, BitBtn2, bbtnApply})
        buttons->addWidget(b);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(PageControl1);
    outer->addLayout(buttons);

    // A dialog border: the size that holds every page with its hidden groups shown.
    outer->activate();
    setFixedSize(sizeHint());
    GroupBox4->hide();
    GroupBox5->hide();

    connect(BitBtn1, &QPushButton::clicked, this, &TfrmSetup::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TfrmSetup::BitBtn2Click);
    connect(bbtnApply, &QPushButton::clicked, this, &TfrmSetup::bbtnApplyClick);
    connect(BitBtn3, &QPushButton::clicked, this, &TfrmSetup::BitBtn3Click);
    connect(ComboEdit2Button, &QToolButton::clicked, this, &TfrmSetup::ComboEdit2ButtonClick);
}

UserMessages& TfrmSetup::Messages() {
    if (services_.messages)
        return *services_.messages;
    if (!ownMessages_)
        ownMessages_ = std::make_unique<QtMessages>(this);
    return *ownMessages_;
}

// Loads every control; a whole number that cannot be read is shown and its control keeps its
// state before loading, while every other control is filled.
void TfrmSetup::FormCreate() {
    PageControl1->setCurrentWidget(TabSheet1);
    const SetupLoad load = LoadSetupValues(settings_.CurrentFormatSet.Load(), settings_.CurrentModel);
    ShowValues(load.values);
    for (const std::string& error : load.errors)
        Messages().ShowError(error);
}

void TfrmSetup::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TfrmSetup::FormShow() {
    const PrinterModel* model = FindModelByCode(settings_.CurrentModel);
    if (model && !model->setupTitle.empty())
        setWindowTitle(Q(std::string(model->setupTitle)));
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

int TfrmSetup::SerialItem(SerialChoice choice) const {
    return serialButtons_[static_cast<std::size_t>(choice)]->checkedId();
}

void TfrmSetup::SetSerialItem(SerialChoice choice, int item) {
    QButtonGroup* group = serialButtons_[static_cast<std::size_t>(choice)];
    if (QAbstractButton* button = group->button(item)) {
        button->setChecked(true);
        return;
    }
    if (QAbstractButton* checked = group->checkedButton()) {
        group->setExclusive(false);
        checked->setChecked(false);
        group->setExclusive(true);
    }
}

SetupValues TfrmSetup::ReadControls() const {
    SetupValues v;
    for (std::size_t i = 0; i < SerialChoiceCount; ++i)
        if (const int item = serialButtons_[i]->checkedId(); item >= 0)
            v.serial[i] = item;
    v.usingWinXp2000 = CheckBox9->isChecked();
    v.printerDriver = Bytes(ComboEdit2->text());
    v.weightPrefix = Bytes(edtPrefix->text());
    v.weightLength = ShownValue(*seLength);
    v.qtyPicture = Bytes(edtQtyPic->text());
    v.amtPicture = Bytes(edtAmtPic->text());
    v.delayMsec = ShownValue(*SpinEdit1);
    for (std::size_t i = 0; i < SetupOptionCount; ++i)
        v.options[i] = optionBoxes_[i]->isChecked();
    for (std::size_t i = 0; i < CodeDescriptionCount; ++i)
        v.codeDescription[i] = codeDescriptionLists_[i]->currentIndex();
    v.printSingleRowForTwoColumns = CheckBox10->isChecked();
    return v;
}

void TfrmSetup::ShowValues(const SetupValues& v) {
    for (std::size_t i = 0; i < SerialChoiceCount; ++i)
        SetSerialItem(static_cast<SerialChoice>(i), v.serial[i].value_or(-1));
    CheckBox9->setChecked(v.usingWinXp2000);
    ComboEdit2->setText(Q(v.printerDriver));
    edtPrefix->setText(Q(v.weightPrefix));
    seLength->setValue(v.weightLength);
    edtQtyPic->setText(Q(v.qtyPicture));
    edtAmtPic->setText(Q(v.amtPicture));
    SpinEdit1->setValue(v.delayMsec);
    for (std::size_t i = 0; i < SetupOptionCount; ++i)
        optionBoxes_[i]->setChecked(v.options[i]);
    for (std::size_t i = 0; i < CodeDescriptionCount; ++i)
        codeDescriptionLists_[i]->setCurrentIndex(v.codeDescription[i]);
    CheckBox10->setChecked(v.printSingleRowForTwoColumns);
}

bool TfrmSetup::bbtnApplyClick() {
    return RunUserAction(Messages(),
                         [&] { StoreSetupValues(settings_.CurrentFormatSet, settings_.CurrentModel, ReadControls()); });
}

void TfrmSetup::BitBtn1Click() {
    if (bbtnApplyClick())
        BitBtn2Click();
}

void TfrmSetup::BitBtn2Click() { reject(); }

void TfrmSetup::BitBtn3Click() {
    if (Edit1->text() != QLatin1String(AccessCode))
        return;
    GroupBox6->hide();
    GroupBox4->show();
    GroupBox5->show();
}

void TfrmSetup::ComboEdit2ButtonClick() {
    RunUserAction(Messages(), [this] {
        const std::vector<std::string> queues =
            services_.printerQueues ? services_.printerQueues() : std::vector<std::string>{};
        // The shelf tags go to a page printer's queue; the network form is for label printers.
        const bool labelPrinter = settings_.CurrentModel != "SHELF";
        if (const std::optional<QString> chosen = ChoosePrintQueue(this, queues, ComboEdit2->text(), labelPrinter)) {
            ComboEdit2->setText(*chosen);
            if (IsSocketAddress(chosen->toStdString())) {
                ComboEdit2->setFocus(); // the host and port are typed in after the scheme
                ComboEdit2->setCursorPosition(static_cast<int>(chosen->size()));
            } else {
                SetCurrentPrinter(*chosen); // the queue picked becomes the program's current printer
            }
        }
    });
}

std::optional<QString> ChoosePrintQueue(QWidget* parent, const std::vector<std::string>& queues, const QString& current,
                                        bool offerNetworkPrinter) {
    QDialog dialog(parent);
    dialog.setObjectName("PrinterSetup");
    dialog.setWindowTitle(TfrmSetup::tr("Select Printer"));
    auto* list = new QListWidget(&dialog);
    list->setObjectName("lstPrinters");
    for (const std::string& name : queues)
        list->addItem(Q(name)); // settings bytes, as the edit shows them
    // Last, the network printer without a queue: the address in the edit when it holds one, else
    // the bare scheme for the host to be typed after it.
    if (offerNetworkPrinter) {
        auto* network = new QListWidgetItem(
            IsSocketAddress(current.toStdString()) ? current.trimmed() : QStringLiteral("socket://"), list);
        network->setToolTip(TfrmSetup::tr("Network printer without a print queue"));
    }
    auto* none = new QLabel(TfrmSetup::tr("No print queues found"), &dialog);
    none->setObjectName("lblNoPrinters");
    none->setVisible(queues.empty());
    auto* hint = new QLabel(TfrmSetup::tr("socket://HOST[:PORT]: a network printer without a print queue "
                                          "(port 9100 when left out)"),
                            &dialog);
    hint->setObjectName("lblNetworkPrinter");
    hint->setWordWrap(true);
    hint->setVisible(offerNetworkPrinter);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    ok->setText(TfrmSetup::tr("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(TfrmSetup::tr("Cancel"));
    const auto matches =
        list->findItems(IsSocketAddress(current.toStdString()) ? current.trimmed() : current, Qt::MatchExactly);
    list->setCurrentItem(matches.isEmpty() ? nullptr : matches.first());
    ok->setEnabled(list->currentItem() != nullptr);
    QObject::connect(list, &QListWidget::currentItemChanged,
                     [ok](QListWidgetItem* item) { ok->setEnabled(item != nullptr); });
    QObject::connect(list, &QListWidget::itemActivated, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* column = new QVBoxLayout(&dialog);
    column->addWidget(none);
    column->addWidget(list);
    column->addWidget(hint);
    column->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted || !list->currentItem())
        return std::nullopt;
    return list->currentItem()->text();
}

void OpenSetupScreen(QWidget* parent, AppSettings& settings) {
    SetupScreenServices services;
    services.printerQueues = [] { return CupsQueueNames(); };
    TfrmSetup screen(settings, std::move(services), parent);
    screen.exec();
}

} // namespace zelkon
