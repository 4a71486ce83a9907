/*
 * Binds the batch label model to its Qt widgets. Before each model call, ReadControls copies the
 * mode, the PLU-only box and every from/to range into the model's criteria. Afterwards,
 * ShowControls, ShowTexts and the rows model show the model's state again. Each model call goes
 * through RunUserAction, which reports failures through the dialog's messages. Printing runs
 * inside RunPaced with this dialog as the run's view, so progress arrives through ShowProgress.
 * FormClose hands the print screen back and clears its callback, so calling it from both done and
 * the destructor acts only once.
 */
#include "batch/dlg_BatchLabel.h"
#include "ui_dlg_BatchLabel.h"

#include "shell/QtMessages.h"
#include "shell/SpaceTicks.h"
#include "shell/SpinEdits.h"
#include "shell/UserAction.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>

namespace zelkon {

namespace {

// The context the translation markers below are extracted under; each lookup uses it too, so it
// must match them exactly.
constexpr const char* kContext = "zelkon::TdlgBatchLabel";

// The captions the rules choose for the list's columns, for the translation files.
[[maybe_unused]] const char* const kRuleCaptions[] = {
    QT_TRANSLATE_NOOP("zelkon::TdlgBatchLabel", "Plu Code"),
    QT_TRANSLATE_NOOP("zelkon::TdlgBatchLabel", "Description"),
    QT_TRANSLATE_NOOP("zelkon::TdlgBatchLabel", "Unit Price"),
    QT_TRANSLATE_NOOP("zelkon::TdlgBatchLabel", "Offer Price"),
    QT_TRANSLATE_NOOP("zelkon::TdlgBatchLabel", "Remark"),
    QT_TRANSLATE_NOOP("zelkon::TdlgBatchLabel", "Serial Number"),
    QT_TRANSLATE_NOOP("zelkon::TdlgBatchLabel", "Plu Code / Description"),
};

// A text of the rules: translated whole when it is a caption, by its fixed part when a count
// follows.
QString Shown(const std::string& text) {
    // Progress texts have a count after a fixed prefix, so only the prefix is translated and the
    // rest is appended as is: "# Print : 3/10" becomes the translated "# Print : " followed by
    // "3/10".
    for (const char* prefix : {QT_TRANSLATE_NOOP("zelkon::TdlgBatchLabel", "# Record : "),
                               QT_TRANSLATE_NOOP("zelkon::TdlgBatchLabel", "# Print : ")}) {
        const std::string p = prefix;
        if (text.compare(0, p.size(), p) == 0)
            return QCoreApplication::translate(kContext, prefix) + QString::fromStdString(text.substr(p.size()));
    }
    // Captions are looked up whole; Qt returns the text unchanged when it has no translation.
    return QCoreApplication::translate(kContext, text.c_str());
}

} // namespace

// ---------------------------------------------------------------------------------------------

TdlgBatchLabel::TdlgBatchLabel(BatchData& batchData, BatchTarget& target, BatchDialogServices services, QWidget* parent)
    : RunDialog(parent), model_(batchData, target), services_(std::move(services)),
      messages_(std::make_unique<QtMessages>(this)), ui_(std::make_unique<Ui::TdlgBatchLabel>()) {
    // This must come first, because it sets the widget pointers that every later step uses.
    BuildLayout();
    // FormCreate: mode 0 with the controls as designed; the code tables' rows for the lists.
    RunUserAction(*messages_, [this] { model_.FormCreate(); });
    // Each table's rows fill both the from and the to combo of its range, so either end offers the
    // same codes. Each table is loaded in its own action, so a table that fails is reported on its
    // own.
    if (services_.codes) {
        const std::pair<BatchCodeTable, std::pair<CodeRangeCombo*, CodeRangeCombo*>> lists[] = {
            {BatchCodeTable::Brand, {wwDBLookupCombo3, wwDBLookupCombo4}},
            {BatchCodeTable::Category, {wwDBLookupCombo5, wwDBLookupCombo6}},
            {BatchCodeTable::Group, {wwDBLookupCombo7, wwDBLookupCombo8}},
            {BatchCodeTable::Department, {wwDBLookupCombo9, wwDBLookupCombo10}},
            {BatchCodeTable::Supplier, {wwDBLookupCombo11, wwDBLookupCombo12}},
            {BatchCodeTable::Shelf, {wwDBLookupCombo1, wwDBLookupCombo2}}};
        for (const auto& [table, pair] : lists)
            RunUserAction(*messages_, [&, t = table, p = pair] {
                const std::vector<BatchCodeRow> codes = services_.codes(t);
                p.first->AddRows(codes);
                p.second->AddRows(codes);
            });
    }
    // The print screen stays driven by this dialog until FormClose.
    if (services_.setDialogDriven)
        services_.setDialogDriven(true);
    // These show the state that FormCreate set up, before the dialog appears.
    ShowControls();
    ShowTexts();
    FitColumns();
}

TdlgBatchLabel::~TdlgBatchLabel() {
    // This covers a dialog that is destroyed without done(). FormClose clears its callback, so
    // after done() this call does nothing.
    FormClose();
    // The list reads the model's rows, which go before the widgets do.
    delete ListView1;
    delete rows;
}

void TdlgBatchLabel::BuildLayout() {
    ui_->setupUi(this);
    ComboBox1 = ui_->ComboBox1;
    cbPluOnly = ui_->cbPluOnly;
    LookupComboDg1 = ui_->LookupComboDg1;
    LookupComboDg2 = ui_->LookupComboDg2;
    LookupComboDg1Button = ui_->LookupComboDg1Button;
    LookupComboDg2Button = ui_->LookupComboDg2Button;
    wwDBLookupCombo1 = ui_->wwDBLookupCombo1;
    wwDBLookupCombo2 = ui_->wwDBLookupCombo2;
    wwDBLookupCombo3 = ui_->wwDBLookupCombo3;
    wwDBLookupCombo4 = ui_->wwDBLookupCombo4;
    wwDBLookupCombo5 = ui_->wwDBLookupCombo5;
    wwDBLookupCombo6 = ui_->wwDBLookupCombo6;
    wwDBLookupCombo7 = ui_->wwDBLookupCombo7;
    wwDBLookupCombo8 = ui_->wwDBLookupCombo8;
    wwDBLookupCombo9 = ui_->wwDBLookupCombo9;
    wwDBLookupCombo10 = ui_->wwDBLookupCombo10;
    wwDBLookupCombo11 = ui_->wwDBLookupCombo11;
    wwDBLookupCombo12 = ui_->wwDBLookupCombo12;
    LabelShelf = ui_->LabelShelf;
    LabelShelfTo = ui_->LabelShelfTo;
    SpinEdit1 = ui_->SpinEdit1;
    Label14 = ui_->Label14;
    Label15 = ui_->Label15;
    ListView1 = ui_->ListView1;
    BitBtn1 = ui_->BitBtn1;
    BitBtn2 = ui_->BitBtn2;
    BitBtn3 = ui_->BitBtn3;
    BitBtn4 = ui_->BitBtn4;
    BitBtn5 = ui_->BitBtn5;
    BitBtn6 = ui_->BitBtn6;

    // Each lookup button writes the chosen PLU into its own edit. Nothing changes when there is no
    // chooser or the choice comes back empty.
    for (const auto& [edit, lookup] :
         {std::pair{LookupComboDg1, LookupComboDg1Button}, std::pair{LookupComboDg2, LookupComboDg2Button}})
        connect(lookup, &QToolButton::clicked, this, [this, e = edit] {
            if (!services_.choosePlu)
                return;
            if (const auto chosen = services_.choosePlu(this))
                e->setText(QString::fromStdString(*chosen));
        });

    rows = new BatchRowsModel(
        model_.rows, 4, 2,
        [](const BatchRow& row, int column) {
            const std::string* cells[] = {&row.caption, &row.description, &row.priceText, &row.remark};
            return QString::fromStdString(*cells[column]);
        },
        [this](int section) { return Shown(model_.columnCaptions[static_cast<std::size_t>(section)]); }, this);
    ListView1->setModel(rows);
    TickSelectedRowsWithSpace(ListView1);
    ListView1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Rows get a fixed height: the font's line height plus 6 pixels.
    ListView1->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    QHeaderView* header = ListView1->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Interactive);
    // The description column takes up the width the others leave.
    header->setSectionResizeMode(1, QHeaderView::Stretch);
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    Tick1 = PopupMenu1->addAction(tr("&Tick"));
    Tick1->setObjectName("Tick1");
    UnTick1 = PopupMenu1->addAction(tr("&Un-Tick"));
    UnTick1->setObjectName("UnTick1");

    // Both the mode and the PLU-only box re-read every control, so the model works out the enabled
    // state from current values.
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this] { ComboBox1Change(); });
    connect(cbPluOnly, &QCheckBox::clicked, this, [this] { ComboBox1Change(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    // The three tick buttons share one handler, which tells them apart by the sender.
    for (QPushButton* b : {BitBtn3, BitBtn4, BitBtn5})
        connect(b, &QPushButton::clicked, this, [this, b] { BitBtn3Click(b); });
    connect(BitBtn6, &QPushButton::clicked, this, [this] { BitBtn6Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    connect(Tick1, &QAction::triggered, this, [this] { Tick1Click(true); });
    connect(UnTick1, &QAction::triggered, this, [this] { Tick1Click(false); });
    connect(ListView1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(ListView1->viewport()->mapToGlobal(at)); });
}

// The columns' designed widths, widened where the title (in the user's language) needs more.
void TdlgBatchLabel::FitColumns() {
    QHeaderView* header = ListView1->horizontalHeader();
    for (const auto& [column, width] : {std::pair{0, 125}, std::pair{2, 65}, std::pair{3, 100}})
        header->resizeSection(column, std::max(width, header->sectionSizeHint(column)));
}

void TdlgBatchLabel::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // showEvent fires on every show, so FormShow and the filling of the range controls happen only
    // on the first.
    if (shown_)
        return;
    shown_ = true;
    // FormShow: the price column's caption and every range spanning all codes.
    RunUserAction(*messages_, [this] { model_.FormShow(); });
    // This copies the ranges FormShow chose into the edits and combos, so the screen starts with
    // what the model will read back.
    const BatchCriteria& c = model_.criteria;
    LookupComboDg1->setText(QString::fromStdString(c.plu.from));
    LookupComboDg2->setText(QString::fromStdString(c.plu.to));
    const std::pair<const CodeRange*, std::pair<QComboBox*, QComboBox*>> pairs[] = {
        {&c.brand, {wwDBLookupCombo3, wwDBLookupCombo4}},      {&c.category, {wwDBLookupCombo5, wwDBLookupCombo6}},
        {&c.group, {wwDBLookupCombo7, wwDBLookupCombo8}},      {&c.department, {wwDBLookupCombo9, wwDBLookupCombo10}},
        {&c.supplier, {wwDBLookupCombo11, wwDBLookupCombo12}}, {&c.shelf, {wwDBLookupCombo1, wwDBLookupCombo2}}};
    for (const auto& [range, pair] : pairs) {
        pair.first->setEditText(QString::fromStdString(range->from));
        pair.second->setEditText(QString::fromStdString(range->to));
    }
    // FormShow may change the price column's caption, so the header is refreshed before the widths
    // are fitted to the titles.
    rows->Refresh();
    FitColumns();
}

void TdlgBatchLabel::ReadControls() {
    BatchCriteria& c = model_.criteria;
    // With no item selected, currentIndex is -1, which is clamped to the first mode.
    c.mode = static_cast<BatchMode>(std::max(0, ComboBox1->currentIndex()));
    c.pluOnly = cbPluOnly->isChecked();
    c.plu = {LookupComboDg1->text().toStdString(), LookupComboDg2->text().toStdString()};
    const auto range = [](QComboBox* from, QComboBox* to) {
        return CodeRange{from->currentText().toStdString(), to->currentText().toStdString()};
    };
    c.brand = range(wwDBLookupCombo3, wwDBLookupCombo4);
    c.category = range(wwDBLookupCombo5, wwDBLookupCombo6);
    c.group = range(wwDBLookupCombo7, wwDBLookupCombo8);
    c.department = range(wwDBLookupCombo9, wwDBLookupCombo10);
    c.supplier = range(wwDBLookupCombo11, wwDBLookupCombo12);
    c.shelf = range(wwDBLookupCombo1, wwDBLookupCombo2);
}

void TdlgBatchLabel::ShowControls() {
    const BatchControlState& s = model_.controls;
    {
        // Signals are blocked so that setting the box from the model does not report back as a
        // user change.
        const QSignalBlocker block(cbPluOnly);
        cbPluOnly->setChecked(s.pluOnlyChecked);
    }
    cbPluOnly->setEnabled(s.pluOnlyEnabled);
    cbPluOnly->setVisible(s.pluOnlyVisible);
    for (QWidget* w :
         std::initializer_list<QWidget*>{LookupComboDg1, LookupComboDg2, LookupComboDg1Button, LookupComboDg2Button})
        w->setEnabled(s.pluPair);
    for (QWidget* w :
         std::initializer_list<QWidget*>{wwDBLookupCombo3, wwDBLookupCombo4, wwDBLookupCombo5, wwDBLookupCombo6,
                                         wwDBLookupCombo7, wwDBLookupCombo8, wwDBLookupCombo9, wwDBLookupCombo10})
        w->setEnabled(s.codePairs);
    wwDBLookupCombo11->setEnabled(s.supplierPair);
    wwDBLookupCombo12->setEnabled(s.supplierPair);
    for (QWidget* w : std::initializer_list<QWidget*>{LabelShelf, LabelShelfTo, wwDBLookupCombo1, wwDBLookupCombo2})
        w->setVisible(s.shelfVisible);
    BitBtn1->setEnabled(model_.searchEnabled);
    for (QPushButton* b : {BitBtn3, BitBtn4, BitBtn5})
        b->setEnabled(model_.tickButtonsEnabled);
    BitBtn6->setEnabled(model_.printEnabled);
}

void TdlgBatchLabel::ShowTexts() {
    Label14->setText(Shown(model_.recordText));
    Label15->setText(Shown(model_.printText));
}

void TdlgBatchLabel::ComboBox1Change() {
    // The controls are read first, so the mode change sees the values now on screen.
    ReadControls();
    model_.ModeChange();
    ShowControls();
}

void TdlgBatchLabel::BitBtn1Click() {
    // A search during a print run is ignored.
    if (model_.running)
        return;
    ReadControls();
    RunUserAction(*messages_, [this] { model_.Search(); });
    // Reset, not Refresh: a search replaces the whole row list, while ticking only changes cells.
    rows->Reset();
    ListView1->scrollToTop();
    ShowTexts();
    ShowControls();
}

void TdlgBatchLabel::BitBtn3Click(QPushButton* sender) {
    if (sender == BitBtn3)
        model_.TickAll(true);
    else if (sender == BitBtn4)
        model_.TickAll(false);
    else
        model_.UntickZeroPrice();
    rows->Refresh();
    ShowTexts();
}

void TdlgBatchLabel::Tick1Click(bool ticked) {
    std::vector<int> selected;
    // Only whole selected rows count; the model gets their row indexes.
    for (const QModelIndex& index : ListView1->selectionModel()->selectedRows())
        selected.push_back(index.row());
    model_.TickRows(selected, ticked);
    rows->Refresh();
    ShowTexts();
}

void TdlgBatchLabel::BitBtn6Click() {
    if (model_.running)
        return;
    ReadControls();
    // The quantity the box shows; a box that shows none prints nothing.
    if (!RunUserAction(*messages_, [this] { model_.printQuantity = ShownValue(*SpinEdit1); }))
        return;
    // The texts and controls are refreshed after the print whether it ended normally, by a stop or
    // by a reported error.
    RunPaced([this] {
        RunUserAction(*messages_, [this] { model_.PrintTicked(*this); });
        ShowTexts();
        ShowControls();
    });
}

// During a run "&Cancel" stops it after the row being printed; otherwise it closes the dialog.
void TdlgBatchLabel::BitBtn2Click() { CancelClick(); }

void TdlgBatchLabel::done(int result) {
    // FormClose runs on both accept and reject, before the dialog closes.
    FormClose();
    QDialog::done(result);
}

void TdlgBatchLabel::FormClose() {
    if (services_.setDialogDriven) {
        // The callback is cleared so that a later call, from the destructor, does not hand the
        // print screen back a second time.
        services_.setDialogDriven(false);
        services_.setDialogDriven = {};
    }
}

void TdlgBatchLabel::ShowProgress(const std::string& text) {
    // The run calls this before and after rows; the enabled state is shown again because the
    // running flag changes it.
    Label15->setText(Shown(text));
    ShowControls();
    // Shown at once, and the clicks made meanwhile are taken before the next row.
    QCoreApplication::processEvents();
}

// Information messages go to the same message sink that RunUserAction uses for errors.
void TdlgBatchLabel::ShowInformation(const Message& message) { messages_->ShowInformation(message); }

} // namespace zelkon
