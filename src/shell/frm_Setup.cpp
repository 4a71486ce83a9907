/*
 * Shows and edits the setup values of the current model and format set in a dialog built from the
 * generated form. Each serial setting's radio buttons become one button group, and the option
 * check boxes and code description lists sit in fixed arrays, so ShowValues and ReadControls move
 * values by index. Construction builds the layout and then loads and shows the values; Apply and
 * OK read the controls back and store them inside RunUserAction, whose failures go to Messages.
 * The ellipsis opens ChoosePrintQueue, and a queue picked there also becomes the current printer.
 */
#include "shell/frm_Setup.h"
#include "ui_frm_Setup.h"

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
#include <QGroupBox>
#include <QGuiApplication>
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
    // The whole input is upper-cased and always accepted, so any text may be typed and it is shown
    // in capitals.
    State validate(QString& input, int&) const override {
        input = input.toUpper();
        return Acceptable;
    }
};

// Every text control goes through these two conversions, so edits show and store settings bytes
// the same way.
QString Q(const std::string& bytes) { return QtMessages::ToQString(bytes); }
std::string Bytes(const QString& text) { return QtMessages::FromQString(text); }

// The radio buttons of a group box as one group, numbered from 0 in their order.
QButtonGroup* ButtonGroup(QGroupBox* box) {
    // The group is owned by the box. Only direct child radios are taken, in the order findChildren
    // returns them, with ids 0, 1, 2 and so on; a box with three radios gives ids 0 to 2, and
    // those ids are the item numbers that SerialItem and SetSerialItem use.
    auto* buttons = new QButtonGroup(box);
    int id = 0;
    for (QRadioButton* radio : box->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
        buttons->addButton(radio, id++);
    return buttons;
}

} // namespace

// BuildLayout must run first, because FormCreate fills the control pointers and arrays that it
// sets.
TfrmSetup::TfrmSetup(AppSettings& settings, SetupScreenServices services, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TfrmSetup>()), settings_(settings), services_(std::move(services)) {
    BuildLayout();
    FormCreate();
}

TfrmSetup::~TfrmSetup() = default;

void TfrmSetup::BuildLayout() {
    ui_->setupUi(this);
    PageControl1 = ui_->PageControl1;
    TabSheet1 = ui_->TabSheet1;
    TabSheet2 = ui_->TabSheet2;
    TabSheet3 = ui_->TabSheet3;
    TabSheet4 = ui_->TabSheet4;
    TabSheet5 = ui_->TabSheet5;
    rgComPort = ui_->rgComPort;
    rgBaudrate = ui_->rgBaudrate;
    rgParity = ui_->rgParity;
    rgDataBits = ui_->rgDataBits;
    rgStopBits = ui_->rgStopBits;
    CheckBox9 = ui_->CheckBox9;
    edtQtyPic = ui_->edtQtyPic;
    edtAmtPic = ui_->edtAmtPic;
    edtPrefix = ui_->edtPrefix;
    seLength = ui_->seLength;
    ComboBox1 = ui_->ComboBox1;
    ComboBox2 = ui_->ComboBox2;
    ComboBox3 = ui_->ComboBox3;
    ComboBox4 = ui_->ComboBox4;
    CheckBox10 = ui_->CheckBox10;
    SpinEdit1 = ui_->SpinEdit1;
    CheckBox1 = ui_->CheckBox1;
    CheckBox2 = ui_->CheckBox2;
    GroupBox6 = ui_->GroupBox6;
    Edit1 = ui_->Edit1;
    BitBtn3 = ui_->BitBtn3;
    GroupBox4 = ui_->GroupBox4;
    CheckBox3 = ui_->CheckBox3;
    CheckBox4 = ui_->CheckBox4;
    CheckBox5 = ui_->CheckBox5;
    GroupBox5 = ui_->GroupBox5;
    CheckBox6 = ui_->CheckBox6;
    CheckBox7 = ui_->CheckBox7;
    CheckBox8 = ui_->CheckBox8;
    ComboEdit2 = ui_->ComboEdit2;
    ComboEdit2Button = ui_->ComboEdit2Button;
    BitBtn1 = ui_->BitBtn1;
    BitBtn2 = ui_->BitBtn2;
    bbtnApply = ui_->bbtnApply;

    // The array order must follow SerialChoice, because SerialItem casts the choice to an index;
    // likewise option i and code description i of SetupValues are the i-th box and list here.
    serialButtons_ = {ButtonGroup(rgComPort), ButtonGroup(rgBaudrate), ButtonGroup(rgParity), ButtonGroup(rgDataBits),
                      ButtonGroup(rgStopBits)};
    codeDescriptionLists_ = {ComboBox1, ComboBox2, ComboBox3, ComboBox4};
    optionBoxes_ = {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5, CheckBox6, CheckBox7, CheckBox8};
    Edit1->setValidator(new UpperCaseValidator(Edit1));

    // A dialog border: the size that holds every page with its hidden groups shown.
    ui_->outer->activate();
    // The size is fixed while GroupBox4 and GroupBox5 are still visible, so showing them after the
    // access code does not resize the dialog.
    setFixedSize(sizeHint());
    GroupBox4->hide();
    GroupBox5->hide();

    connect(BitBtn1, &QPushButton::clicked, this, &TfrmSetup::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TfrmSetup::BitBtn2Click);
    connect(bbtnApply, &QPushButton::clicked, this, &TfrmSetup::bbtnApplyClick);
    connect(BitBtn3, &QPushButton::clicked, this, &TfrmSetup::BitBtn3Click);
    connect(ComboEdit2Button, &QToolButton::clicked, this, &TfrmSetup::ComboEdit2ButtonClick);
}

// A sink passed in the services wins; otherwise one QtMessages over this dialog is made on first
// use and kept until the dialog is destroyed.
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
    // LoadSetupValues returns values together with errors; the values are shown first, and then
    // each error is shown as its own message.
    const SetupLoad load = LoadSetupValues(settings_.CurrentFormatSet.Load(), settings_.CurrentModel);
    ShowValues(load.values);
    for (const Message& error : load.errors)
        Messages().ShowError(error);
}

void TfrmSetup::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Only show events that the program causes run FormShow; a spontaneous show from the window
    // system leaves the title and position as they are.
    if (!event->spontaneous())
        FormShow();
}

void TfrmSetup::FormShow() {
    // The title is replaced only when the model is found and has a non-empty setup title;
    // otherwise the form's title stays.
    const PrinterModel* model = FindModelByCode(settings_.CurrentModel);
    if (model && !model->setupTitle.empty())
        setWindowTitle(Q(std::string(model->setupTitle)));
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

int TfrmSetup::SerialItem(SerialChoice choice) const {
    // checkedId gives -1 when no button in the group is checked.
    return serialButtons_[static_cast<std::size_t>(choice)]->checkedId();
}

void TfrmSetup::SetSerialItem(SerialChoice choice, int item) {
    QButtonGroup* group = serialButtons_[static_cast<std::size_t>(choice)];
    // An item with no button, such as -1, clears the group instead. An exclusive group will not
    // let its checked button be unchecked, so exclusivity is switched off for that step.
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
    // A group with nothing checked leaves that serial entry at its SetupValues default rather than
    // storing -1.
    for (std::size_t i = 0; i < SerialChoiceCount; ++i)
        if (const int item = serialButtons_[i]->checkedId(); item >= 0)
            v.serial[i] = item;
    v.usingWinXp2000 = CheckBox9->isChecked();
    v.printerDriver = Bytes(ComboEdit2->text());
    v.weightPrefix = Bytes(edtPrefix->text());
    // ShownValue reads the spin edit's text; a text that is not a number in range throws here,
    // inside the action that bbtnApplyClick runs.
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
    // The controls are read inside the action, so a bad spin edit and a refused store both reach
    // Messages, and the result is false.
    return RunUserAction(Messages(),
                         [&] { StoreSetupValues(settings_.CurrentFormatSet, settings_.CurrentModel, ReadControls()); });
}

void TfrmSetup::BitBtn1Click() {
    // OK closes only after a successful apply, through BitBtn2Click's reject, so exec returns
    // Rejected for OK as well as Close; on failure the screen stays open with the user's values.
    if (bbtnApplyClick())
        BitBtn2Click();
}

void TfrmSetup::BitBtn2Click() { reject(); }

void TfrmSetup::BitBtn3Click() {
    // The comparison is exact and case-sensitive; Edit1 upper-cases what is typed. On a match the
    // code group is replaced by the two option groups, and any other text does nothing.
    if (Edit1->text() != QLatin1String(AccessCode))
        return;
    GroupBox6->hide();
    GroupBox4->show();
    GroupBox5->show();
}

void TfrmSetup::ComboEdit2ButtonClick() {
    RunUserAction(Messages(), [this] {
        // Without a queue service the list holds only the network entry, or nothing for the SHELF
        // model.
        const std::vector<std::string> queues =
            services_.printerQueues ? services_.printerQueues() : std::vector<std::string>{};
        // The shelf tags go to a page printer's queue; the network form is for label printers.
        const bool labelPrinter = settings_.CurrentModel != "SHELF";
        if (const std::optional<QString> chosen = ChoosePrintQueue(this, queues, ComboEdit2->text(), labelPrinter)) {
            ComboEdit2->setText(*chosen);
            // A socket address stays in the edit with the cursor after it; only a queue name is
            // passed on to SetCurrentPrinter.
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
    // The dialog lives on the stack, and every widget is parented to it, so all of them go when
    // the function returns.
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
        // The network entry is added after the queues, so it is always the last row.
        auto* network = new QListWidgetItem(
            IsSocketAddress(current.toStdString()) ? current.trimmed() : QStringLiteral("socket://"), list);
        network->setToolTip(TfrmSetup::tr("Network printer without a print queue"));
    }
    auto* none = new QLabel(TfrmSetup::tr("No print queues found"), &dialog);
    none->setObjectName("lblNoPrinters");
    // The label depends only on the queue list, so it shows even when the network entry is
    // offered.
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
    // Cancel, or accepting with no current row, returns nothing.
    if (dialog.exec() != QDialog::Accepted || !list->currentItem())
        return std::nullopt;
    return list->currentItem()->text();
}

void OpenSetupScreen(QWidget* parent, AppSettings& settings) {
    SetupScreenServices services;
    // messages is left empty, so the screen shows its own message boxes. Values are written only
    // by Apply or OK, inside exec.
    services.printerQueues = [] { return CupsQueueNames(); };
    TfrmSetup screen(settings, std::move(services), parent);
    screen.exec();
}

} // namespace zelkon
