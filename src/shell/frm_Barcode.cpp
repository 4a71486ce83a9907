/*
 * The main screen: a printer model choice locked until the access code is given (a combo box kept
 * in step with a hidden radio group), a panel for the label format sets, and buttons that open the
 * print, setup and format screens passed in through WorkingScreens. FormCreate loads the settings
 * and fills the format set panel. Before opening a screen, each button first commits the list's
 * selection and the chosen model into settings_. The FormatSetPanel holds the state, and
 * ShowFormatSets and ShowPanelState redraw the list, the name box and the speed buttons from it
 * after each change.
 */
#include "shell/frm_Barcode.h"

#include "common/Errors.h"
#include "common/Text.h"
#include "config/PrinterCatalogue.h"
#include "shell/QtMessages.h"
#include "shell/UserAction.h"
#include "shell/dlg_Password.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

namespace zelkon {

namespace {

// The caption strip along the left edge, written bottom to top.
class CoolMenuLabel : public QWidget {
  public:
    explicit CoolMenuLabel(QWidget* parent) : QWidget(parent) {
        setObjectName("CoolMenuLabel1");
        setFixedWidth(34);
    }

  protected:
    // The gradient runs left to right from navy to a lighter blue across the strip's width.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        QLinearGradient fill(0, 0, width(), 0);
        fill.setColorAt(0, QColor(0, 0, 128));
        fill.setColorAt(1, QColor(70, 90, 200));
        p.fillRect(rect(), fill);
        QFont font = p.font();
        font.setBold(true);
        font.setPointSize(11);
        p.setFont(font);
        p.setPen(Qt::white);
        // The origin moves to near the bottom, a little right of the middle; after the -90 degree
        // rotation the text's baseline runs upwards from the bottom edge.
        p.translate(width() / 2 + 6, height() - 8);
        p.rotate(-90);
        p.drawText(0, 0, QString::fromLatin1(ApplicationTitle));
    }
};

// Texts of the core, such as model names and set names, are Windows-1252 bytes.
QString Text(std::string_view bytes) { return QtMessages::ToQString(std::string(bytes)); }

} // namespace

TfrmBarcode::TfrmBarcode(const std::string& programFolder, WorkingScreens screens, QWidget* parent)
    : QWidget(parent), screens_(std::move(screens)) {
    setObjectName("TfrmBarcode");
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(373, 259);

    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName("ComboBox1");
    rgModel = new QGroupBox(tr("Barcode Printer Models"), this);
    rgModel->setObjectName("rgModel");
    modelButtons_ = new QButtonGroup(rgModel);
    auto* radios = new QGridLayout(rgModel);
    // A model's index is both its radio button id and its row in the combo box, which keeps the
    // two in step through SetModelIndex and rgModelClick. The radios fill columns of 11: for
    // example, index 12 goes to row 1, column 1.
    for (const PrinterModel& m : PrinterModels()) {
        ComboBox1->addItem(Text(m.listName));
        auto* radio = new QRadioButton(Text(m.selectorName), rgModel);
        modelButtons_->addButton(radio, m.index);
        radios->addWidget(radio, m.index % 11, m.index / 11);
    }
    // No model shows until FormCreate selects the saved one.
    ComboBox1->setCurrentIndex(-1);
    ComboBox1->setEnabled(false);
    rgModel->setEnabled(false);
    rgModel->hide();

    BitBtn4 = new QPushButton(tr("&Print "), this);
    BitBtn4->setObjectName("BitBtn4");
    BitBtn2 = new QPushButton(tr("&Setup"), this);
    BitBtn2->setObjectName("BitBtn2");
    BitBtn1 = new QPushButton(tr("&Format"), this);
    BitBtn1->setObjectName("BitBtn1");
    BitBtn5 = new QPushButton(tr("&Model"), this);
    BitBtn5->setObjectName("BitBtn5");
    BitBtn3 = new QPushButton(tr("&Close"), this);
    BitBtn3->setObjectName("BitBtn3");
    // Esc presses Close beside its accelerator Alt+C, which the caption keeps.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, BitBtn3, &QPushButton::click);

    // The format set panel: the list of sets and the speed buttons that manage them.
    Panel = new QWidget(this);
    Panel->setObjectName("Panel");
    auto* panelTitle = new QLabel(tr("Print Label Format "), Panel);
    panelTitle->setStyleSheet("color: navy; font-weight: bold;");
    CBoxReport = new QComboBox(Panel);
    CBoxReport->setObjectName("CBoxReport");
    CBoxReport->setStyleSheet("QComboBox { background: #ffffe1; }");
    edtReport = new QLineEdit(Panel);
    edtReport->setObjectName("edtReport");
    edtReport->hide();
    // Speed buttons take no focus, so clicking one leaves the focus in the list or the name box.
    // That is why eventFilter handles Enter and Esc in the name box itself.
    auto speedButton = [this](const char* name, const QString& hint, QStyle::StandardPixmap icon) {
        auto* b = new QToolButton(Panel);
        b->setObjectName(name);
        b->setToolTip(hint);
        b->setIcon(style()->standardIcon(icon));
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    SBtnSave = speedButton("SBtnSave", tr("Save"), QStyle::SP_DialogSaveButton);
    SBtnCancel = speedButton("SBtnCancel", tr("Cancel"), QStyle::SP_DialogCancelButton);
    SBtnDefault = speedButton("SBtnDefault", tr("Default"), QStyle::SP_DialogApplyButton);
    SBtnRename = speedButton("SBtnRename", tr("Rename"), QStyle::SP_FileDialogDetailedView);
    SBtnNew = speedButton("SBtnNew", tr("New"), QStyle::SP_FileDialogNewFolder);
    SBtnSave->setEnabled(false);
    SBtnCancel->setEnabled(false);
    auto* listRow = new QHBoxLayout;
    listRow->addWidget(CBoxReport, 1);
    listRow->addWidget(edtReport, 1);
    auto* buttonRow = new QHBoxLayout;
    for (QToolButton* b : {SBtnSave, SBtnCancel, SBtnDefault, SBtnRename, SBtnNew})
        buttonRow->addWidget(b);
    buttonRow->addStretch();
    auto* panelLayout = new QVBoxLayout(Panel);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->addWidget(panelTitle);
    panelLayout->addLayout(listRow);
    panelLayout->addLayout(buttonRow);

    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {BitBtn4, BitBtn2, BitBtn1, BitBtn5, BitBtn3})
        buttons->addWidget(b);
    buttons->addStretch();
    auto* left = new QVBoxLayout;
    left->addWidget(ComboBox1);
    left->addWidget(rgModel);
    left->addStretch();
    left->addWidget(Panel);
    auto* body = new QHBoxLayout;
    body->addLayout(left, 1);
    body->addLayout(buttons);
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 8, 8);
    outer->addWidget(new CoolMenuLabel(this));
    outer->addLayout(body, 1);
    setTabOrder(BitBtn4, BitBtn2);
    setTabOrder(BitBtn2, BitBtn1);
    setTabOrder(BitBtn1, BitBtn5);
    setTabOrder(BitBtn5, BitBtn3);

    // activated fires only on a user's choice, not on setCurrentIndex, so rgModelClick's
    // setCurrentIndex does not loop back here.
    connect(ComboBox1, &QComboBox::activated, this, &TfrmBarcode::ComboBox1Change);
    // The group signals for the button turning off as well; only the one turning on is passed on.
    connect(modelButtons_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked)
            rgModelClick(id);
    });
    // Wraps a handler in RunUserAction, so a UserError it throws ends the click with a message box
    // over this window.
    const auto guarded = [this](void (TfrmBarcode::*handler)()) {
        return [this, handler] { RunUserAction(this, [this, handler] { (this->*handler)(); }); };
    };
    // Both widgets are filtered by this window's eventFilter, which handles the name box's keys
    // and the list's typing and focus loss.
    CBoxReport->installEventFilter(this);
    edtReport->installEventFilter(this);
    // This signal is blocked while ShowFormatSets refills the list, so only the user's moves reach
    // the panel.
    connect(CBoxReport, &QComboBox::currentIndexChanged, this, [this](int index) {
        formatSets_->Select(index);
        ShowPanelState();
    });
    // textEdited, unlike textChanged, fires only for the user's typing, so the setText in
    // ShowPanelState does not feed back into the panel.
    connect(edtReport, &QLineEdit::textEdited, this,
            [this](const QString& text) { formatSets_->SetEntryText(QtMessages::FromQString(text)); });
    for (QToolButton* b : {SBtnSave, SBtnCancel, SBtnDefault, SBtnRename, SBtnNew})
        connect(b, &QToolButton::clicked, this, [this, b] { RunUserAction(this, [this, b] { SBtnNewClick(b); }); });
    connect(BitBtn4, &QPushButton::clicked, this, guarded(&TfrmBarcode::BitBtn4Click));
    connect(BitBtn1, &QPushButton::clicked, this, guarded(&TfrmBarcode::BitBtn1Click));
    connect(BitBtn2, &QPushButton::clicked, this, guarded(&TfrmBarcode::BitBtn2Click));
    connect(BitBtn5, &QPushButton::clicked, this, guarded(&TfrmBarcode::BitBtn5Click));
    connect(BitBtn3, &QPushButton::clicked, this, guarded(&TfrmBarcode::BitBtn3Click));

    // Runs after every widget and connection exists, because it fills the list and may select a
    // model.
    FormCreate(programFolder);
    // The window is centred on the primary screen; when there is no screen, the window system
    // places it.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

void TfrmBarcode::FormCreate(const std::string& programFolder) {
    setWindowTitle(QString::fromLatin1(ApplicationTitle) + QString::fromLatin1(VersionSuffix));
    // The panel receives messages_ for its own errors and the translated name of the default set.
    formatSets_ =
        std::make_unique<FormatSetPanel>(programFolder, messages_, QtMessages::FromQString(tr("Default Format")));
    FormatSetListing listing;
    // On a failure the screen still opens: what was read before the failing value stays, the
    // rest keeps its default and no model is selected.
    const bool loaded = RunUserAction(this, [&] { LoadAppSettings(programFolder, settings_, listing); });
    formatSets_->Show(listing);
    formatSets_->SetCurrent(formatSets_->SelectedSet()); // the set LoadAppSettings made current
    ShowFormatSets();
    // When the settings failed to load, the saved model is not selected either.
    if (!loaded)
        return;
    // An unknown saved model code leaves no model selected.
    if (const PrinterModel* model = FindModelByCode(settings_.CurrentModel))
        SetModelIndex(model->index);
}

void TfrmBarcode::ViewSubReport(const std::string& selection) {
    // The list is redrawn even when viewing fails.
    RunUserAction(this, [&] { formatSets_->ViewSubReport(selection); });
    ShowFormatSets();
}

void TfrmBarcode::ShowFormatSets() {
    // Blocks currentIndexChanged while the list is refilled, so clearing it and adding items does
    // not select sets in the panel.
    const QSignalBlocker quiet(CBoxReport);
    CBoxReport->clear();
    for (const std::string& name : formatSets_->Entries())
        CBoxReport->addItem(Text(name));
    CBoxReport->setCurrentIndex(formatSets_->Selected());
    ShowPanelState();
}

void TfrmBarcode::ShowPanelState() {
    const bool entering = formatSets_->Entering();
    // The focus moves only when the mode changes: into the name box when entering starts, and back
    // to the list when it ends. A redraw in the same mode leaves the focus where it is.
    const bool focusEdit = entering && !edtReport->isVisible();
    const bool focusList = !entering && edtReport->isVisible();
    if (entering)
        edtReport->setText(Text(formatSets_->EntryText()));
    else
        edtReport->clear();
    edtReport->setVisible(entering);
    CBoxReport->setVisible(!entering);
    // Save and Cancel are both enabled by CanSave.
    SBtnSave->setEnabled(formatSets_->CanSave());
    SBtnCancel->setEnabled(formatSets_->CanSave());
    SBtnNew->setEnabled(formatSets_->CanNew());
    SBtnRename->setEnabled(formatSets_->CanRename());
    SBtnDefault->setEnabled(formatSets_->CanSetDefault());
    if (focusEdit)
        edtReport->setFocus();
    if (focusList)
        CBoxReport->setFocus();
}

void TfrmBarcode::SBtnNewClick(QToolButton* sender) {
    // The panel shows the state the button leaves, also when Save fails (browsing again).
    try {
        // A sender not listed does nothing, but the panel is still redrawn.
        if (sender == SBtnNew)
            formatSets_->New();
        else if (sender == SBtnRename)
            formatSets_->Rename();
        else if (sender == SBtnCancel)
            formatSets_->Cancel();
        else if (sender == SBtnSave)
            formatSets_->Save();
        else if (sender == SBtnDefault)
            formatSets_->Default();
    } catch (...) {
        // The panel is redrawn before rethrowing, so RunUserAction's message appears over the
        // updated panel.
        ShowFormatSets();
        throw;
    }
    ShowFormatSets();
}

void TfrmBarcode::CBoxReportExit() {
    // Commits the list's choice: the panel selects the set and makes it the current set in
    // settings_.
    formatSets_->Select(CBoxReport->currentIndex());
    formatSets_->MakeSelectedCurrent(settings_);
}

// Typing in the list of sets does not move its selection (the arrow keys and the mouse do).
bool TfrmBarcode::CBoxReportKeyPress(const QKeyEvent& key) const {
    // Returns true for a printable key without Ctrl or Alt, so eventFilter swallows it and the
    // list keeps its selection. Keys with Alt go on to the accelerators.
    const QString text = key.text();
    return !text.isEmpty() && text.front().isPrint() && !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

bool TfrmBarcode::eventFilter(QObject* watched, QEvent* event) {
    // In the name box, Enter saves and Esc cancels, as the speed buttons do (which take no focus);
    // the box claims the two keys before the window's shortcuts see them.
    if (watched == edtReport && (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride)) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        // Keypad Enter carries KeypadModifier; masking it out makes keypad Enter and main Enter
        // count the same.
        const bool plain = (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        QToolButton* button = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter ? SBtnSave
                              : key.key() == Qt::Key_Escape                             ? SBtnCancel
                                                                                        : nullptr;
        if (button && plain) {
            event->accept();
            if (event->type() == QEvent::KeyPress && button->isEnabled())
                button->click();
            // Enter and Esc are swallowed even when their button is disabled, so Esc in the name
            // box never closes the window.
            return true;
        }
    }
    if (watched == CBoxReport) {
        if (event->type() == QEvent::KeyPress && CBoxReportKeyPress(static_cast<const QKeyEvent&>(*event)))
            return true;
        if (event->type() == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<const QFocusEvent*>(event)->reason();
            // The list's own drop-down and another window taking the focus do not leave the list.
            if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
                CBoxReportExit();
        }
    }
    // Events not handled above go on to the base filter.
    return QWidget::eventFilter(watched, event);
}

// Returns -1 when no model is checked.
int TfrmBarcode::ModelIndex() const { return modelButtons_->checkedId(); }

// A known index checks its radio, whose idToggled signal then moves the combo box when the radio
// turns on. An unknown index, such as -1, unchecks the checked radio and clears the combo box.
void TfrmBarcode::SetModelIndex(int index) {
    if (QAbstractButton* button = modelButtons_->button(index)) {
        button->setChecked(true);
        return;
    }
    if (QAbstractButton* checked = modelButtons_->checkedButton()) {
        // An exclusive group does not let its checked button be unchecked, so exclusivity is
        // lifted for that one step.
        modelButtons_->setExclusive(false);
        checked->setChecked(false);
        modelButtons_->setExclusive(true);
    }
    rgModelClick(-1);
}

// The combo box's row is the model index.
void TfrmBarcode::ComboBox1Change(int index) { SetModelIndex(index); }

void TfrmBarcode::rgModelClick(int index) {
    // The comparison skips a needless set when the change came from the combo box itself.
    if (ComboBox1->currentIndex() != index)
        ComboBox1->setCurrentIndex(index);
}

void TfrmBarcode::SaveModel() {
    // With no model checked, nothing is written and the saved model stays as it was.
    const PrinterModel* model = FindModelByIndex(ModelIndex());
    if (!model)
        return;
    // The model code is kept in two places: the current format set (GENERAL/MODEL) and
    // settings_.CurrentModel.
    settings_.CurrentFormatSet.WriteString("GENERAL", "MODEL", model->code);
    settings_.CurrentModel = std::string(model->code);
}

void TfrmBarcode::BitBtn4Click() {
    CBoxReportExit(); // as when the click takes the focus from the list
    SaveModel();
    // The model code "SHELF" opens the shelf screen; every other model, and no model, opens the
    // print screen. A missing callback does nothing.
    const auto& open = settings_.CurrentModel == "SHELF" ? screens_.shelf : screens_.print;
    if (open)
        open(this, settings_);
}

void TfrmBarcode::BitBtn1Click() {
    CBoxReportExit(); // as when the click takes the focus from the list
    SaveModel();
    // The model is looked up from the code SaveModel left, so a model saved earlier also counts
    // when none is checked now.
    const PrinterModel* model = FindModelByCode(settings_.CurrentModel);
    if (!model) {
        messages_.ShowInformation(
            QT_TRANSLATE_NOOP("Messages", "No printer model is selected.\r\nChoose one with Model first."));
        return;
    }
    // A model with no editor class has no format screen.
    if (model->editorClass.empty()) {
        messages_.ShowInformation(QT_TRANSLATE_NOOP(
            "Messages", "The shelf tag mode has no label format:\r\nits tags are laid out by the shelf tag reports."));
        return;
    }
    if (screens_.format)
        screens_.format(this, settings_, std::string(model->editorClass));
}

void TfrmBarcode::BitBtn2Click() {
    CBoxReportExit(); // as when the click takes the focus from the list
    SaveModel();
    if (screens_.setup)
        screens_.setup(this, settings_);
}

void TfrmBarcode::BitBtn5Click() {
    // Accepting only unlocks the combo box; the radio group stays hidden and disabled.
    TdlgPassword dialog(this);
    if (dialog.exec() == QDialog::Accepted)
        ComboBox1->setEnabled(true);
}

void TfrmBarcode::BitBtn3Click() {
    CBoxReportExit(); // as when the click takes the focus from the list
    SaveModel();
    close();
}

void TfrmBarcode::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Print takes the focus each time the window is shown.
    BitBtn4->setFocus();
}

void TfrmBarcode::closeEvent(QCloseEvent* event) {
    // The close box does not save the model; only the Close button does (before closing).
    event->accept();
}

} // namespace zelkon
