#include "batch/dlg_BatchLabel.h"

#include "shell/QtMessages.h"
#include "shell/SpinEdits.h"
#include "shell/UserAction.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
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
#include <QVBoxLayout>

namespace zelkon {

namespace {

constexpr const char* kContext = "zelkon::TdlgBatchLabel";

// The captions the rules choose for the list's columns, and the code lists' titles, for the
// translation files.
[[maybe_unused]] const char* const kRuleCaptions[] = {
    QT_TRANSLATE_NOOP("zelkon::TdlgBatchLabel", "Plu Code"),
    QT_TRANSLATE_NOOP("zelkon::TdlgBatchLabel", "Description"),
    QT_TRANSLATE_NOOP("zelkon::TdlgBatchLabel", "Unit Price"),
    QT_TRANSLATE_NOOP("zelkon::TdlgBatchLabel", "Offer Price"),
    QT_TRANSLATE_NOOP("zelkon::TdlgBatchLabel", "Remark"),
    QT_TRANSLATE_NOOP("zelkon::TdlgBatchLabel", "Serial Number"),
    QT_TRANSLATE_NOOP("zelkon::TdlgBatchLabel", "Plu Code / Description"),
    QT_TRANSLATE_NOOP("zelkon::TdlgBatchLabel", "Code"),
    QT_TRANSLATE_NOOP("zelkon::TdlgBatchLabel", "Other Description"),
};

// A text of the rules: translated whole when it is a caption, by its fixed part when a count
// follows.
QString Shown(const std::string& text) {
    for (const char* prefix : {QT_TRANSLATE_NOOP("zelkon::TdlgBatchLabel", "# Record : "),
                               QT_TRANSLATE_NOOP("zelkon::TdlgBatchLabel", "# Print : ")}) {
        const std::string p = prefix;
        if (text.compare(0, p.size(), p) == 0)
            return QCoreApplication::translate(kContext, prefix) + QString::fromStdString(text.substr(p.size()));
    }
    return QCoreApplication::translate(kContext, text.c_str());
}

// A code range list: the code as typed or chosen, its rows shown as a table of code and
// descriptions.
QComboBox* CodeList(QWidget* parent, const char* name) {
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    auto* rows = new QStandardItemModel(0, 3, box);
    rows->setHorizontalHeaderLabels({QCoreApplication::translate(kContext, "Code"),
                                     QCoreApplication::translate(kContext, "Description"),
                                     QCoreApplication::translate(kContext, "Other Description")});
    box->setModel(rows);
    auto* view = new QTableView(box);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->verticalHeader()->hide();
    view->horizontalHeader()->setStretchLastSection(true);
    box->setView(view);
    box->setMinimumWidth(110);
    return box;
}

void FillCodeList(QComboBox* box, const std::vector<BatchCodeRow>& codes) {
    auto* model = static_cast<QStandardItemModel*>(box->model());
    for (const BatchCodeRow& row : codes)
        model->appendRow({new QStandardItem(QString::fromStdString(row.code)),
                          new QStandardItem(QString::fromStdString(row.description)),
                          new QStandardItem(QString::fromStdString(row.otherDescription))});
    auto* view = static_cast<QTableView*>(box->view());
    view->resizeColumnsToContents();
    int width = 2 * view->frameWidth();
    for (int c = 0; c < model->columnCount(); ++c)
        width += view->columnWidth(c);
    view->setMinimumWidth(width);
    box->setCurrentIndex(-1);
    box->setEditText({});
}

} // namespace

// ---------------------------------------------------------------------------------------------

TdlgBatchLabel::TdlgBatchLabel(BatchData& batchData, BatchTarget& target, BatchDialogServices services, QWidget* parent)
    : RunDialog(parent), model_(batchData, target), services_(std::move(services)),
      messages_(std::make_unique<QtMessages>(this)) {
    setObjectName("TdlgBatchLabel");
    setWindowTitle(tr("Filter Criteria For Batch Label Printing"));
    BuildLayout();
    // FormCreate: mode 0 with the controls as designed; the code tables' rows for the lists.
    RunUserAction(*messages_, [this] { model_.FormCreate(); });
    if (services_.codes) {
        const std::pair<BatchCodeTable, std::pair<QComboBox*, QComboBox*>> lists[] = {
            {BatchCodeTable::Brand, {wwDBLookupCombo3, wwDBLookupCombo4}},
            {BatchCodeTable::Category, {wwDBLookupCombo5, wwDBLookupCombo6}},
            {BatchCodeTable::Group, {wwDBLookupCombo7, wwDBLookupCombo8}},
            {BatchCodeTable::Department, {wwDBLookupCombo9, wwDBLookupCombo10}},
            {BatchCodeTable::Supplier, {wwDBLookupCombo11, wwDBLookupCombo12}},
            {BatchCodeTable::Shelf, {wwDBLookupCombo1, wwDBLookupCombo2}}};
        for (const auto& [table, pair] : lists)
            RunUserAction(*messages_, [&, t = table, p = pair] {
                const std::vector<BatchCodeRow> codes = services_.codes(t);
                FillCodeList(p.first, codes);
                FillCodeList(p.second, codes);
            });
    }
    if (services_.setDialogDriven)
        services_.setDialogDriven(true);
    ShowControls();
    ShowTexts();
    FitColumns();
}

TdlgBatchLabel::~TdlgBatchLabel() {
    FormClose();
    // The list reads the model's rows, which go before the widgets do.
    delete ListView1;
    delete rows;
}

void TdlgBatchLabel::BuildLayout() {
    auto label = [this](const QString& text) { return new QLabel(text, this); };
    auto button = [this](const char* name, const QString& text) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(name);
        b->setAutoDefault(false);
        return b;
    };
    auto pluBox = [this](const char* name, QToolButton*& lookup) {
        auto* e = new QLineEdit(this);
        e->setObjectName(name);
        lookup = new QToolButton(this);
        lookup->setObjectName(QString(name) + "Button");
        lookup->setText("...");
        lookup->setToolTip(tr("Trimming Search Record"));
        lookup->setFocusPolicy(Qt::NoFocus);
        connect(lookup, &QToolButton::clicked, this, [this, e] {
            if (!services_.choosePlu)
                return;
            if (const auto chosen = services_.choosePlu(this))
                e->setText(QString::fromStdString(*chosen));
        });
        return e;
    };

    auto* filter = new QGroupBox(tr("Filter By"), this);
    filter->setObjectName("GroupBox1");
    ComboBox1 = new QComboBox(filter);
    ComboBox1->setObjectName("ComboBox1");
    ComboBox1->addItems({tr("Group By Linkage"), tr("Group By Supplier"), tr("Group By Shelf")});
    (new QVBoxLayout(filter))->addWidget(ComboBox1);

    cbPluOnly = new QCheckBox(tr("Plu Code"), this);
    cbPluOnly->setObjectName("cbPluOnly");
    LookupComboDg1 = pluBox("LookupComboDg1", LookupComboDg1Button);
    LookupComboDg2 = pluBox("LookupComboDg2", LookupComboDg2Button);
    wwDBLookupCombo1 = CodeList(this, "wwDBLookupCombo1");
    wwDBLookupCombo2 = CodeList(this, "wwDBLookupCombo2");
    wwDBLookupCombo3 = CodeList(this, "wwDBLookupCombo3");
    wwDBLookupCombo4 = CodeList(this, "wwDBLookupCombo4");
    wwDBLookupCombo5 = CodeList(this, "wwDBLookupCombo5");
    wwDBLookupCombo6 = CodeList(this, "wwDBLookupCombo6");
    wwDBLookupCombo7 = CodeList(this, "wwDBLookupCombo7");
    wwDBLookupCombo8 = CodeList(this, "wwDBLookupCombo8");
    wwDBLookupCombo9 = CodeList(this, "wwDBLookupCombo9");
    wwDBLookupCombo10 = CodeList(this, "wwDBLookupCombo10");
    wwDBLookupCombo11 = CodeList(this, "wwDBLookupCombo11");
    wwDBLookupCombo12 = CodeList(this, "wwDBLookupCombo12");
    LabelShelf = label(tr("Shelf"));
    LabelShelf->setObjectName("LabelShelf");
    LabelShelfTo = label(tr("To"));
    LabelShelfTo->setObjectName("LabelShelfTo");

    auto* ranges = new QGridLayout;
    ranges->addWidget(cbPluOnly, 0, 0);
    auto* pluFrom = new QHBoxLayout;
    pluFrom->setSpacing(0);
    pluFrom->addWidget(LookupComboDg1);
    pluFrom->addWidget(LookupComboDg1Button);
    ranges->addLayout(pluFrom, 0, 1);
    ranges->addWidget(label(tr("To")), 0, 2);
    auto* pluTo = new QHBoxLayout;
    pluTo->setSpacing(0);
    pluTo->addWidget(LookupComboDg2);
    pluTo->addWidget(LookupComboDg2Button);
    ranges->addLayout(pluTo, 0, 3);
    const std::tuple<QString, QComboBox*, QComboBox*> pairs[] = {
        {tr("Brand"), wwDBLookupCombo3, wwDBLookupCombo4},
        {tr("Category"), wwDBLookupCombo5, wwDBLookupCombo6},
        {tr("Group"), wwDBLookupCombo7, wwDBLookupCombo8},
        {tr("Department"), wwDBLookupCombo9, wwDBLookupCombo10},
        {tr("Supplier"), wwDBLookupCombo11, wwDBLookupCombo12}};
    int line = 1;
    for (const auto& [caption, from, to] : pairs) {
        ranges->addWidget(label(caption), line, 0);
        ranges->addWidget(from, line, 1);
        ranges->addWidget(label(tr("To")), line, 2);
        ranges->addWidget(to, line, 3);
        ++line;
    }
    ranges->addWidget(LabelShelf, line, 0);
    ranges->addWidget(wwDBLookupCombo1, line, 1);
    ranges->addWidget(LabelShelfTo, line, 2);
    ranges->addWidget(wwDBLookupCombo2, line, 3);
    ranges->setColumnStretch(1, 1);
    ranges->setColumnStretch(3, 1);

    auto* qty = new QGroupBox(tr("Print Qty"), this);
    qty->setObjectName("GroupBox2");
    SpinEdit1 = new QSpinBox(qty);
    SpinEdit1->setObjectName("SpinEdit1");
    SpinEdit1->setRange(1, 999999);
    SpinEdit1->setValue(1);
    (new QVBoxLayout(qty))->addWidget(SpinEdit1);
    Label14 = label({});
    Label14->setObjectName("Label14");
    Label15 = label({});
    Label15->setObjectName("Label15");

    auto* side = new QVBoxLayout;
    side->addWidget(filter);
    side->addWidget(qty);
    side->addWidget(Label14);
    side->addWidget(Label15);
    side->addStretch();
    auto* top = new QHBoxLayout;
    top->addLayout(ranges, 1);
    top->addLayout(side);

    ListView1 = new QTableView(this);
    ListView1->setObjectName("ListView1");
    rows = new BatchRowsModel(
        model_.rows, 4, 2,
        [](const BatchRow& row, int column) {
            const std::string* cells[] = {&row.caption, &row.description, &row.priceText, &row.remark};
            return QString::fromStdString(*cells[column]);
        },
        [this](int section) { return Shown(model_.columnCaptions[static_cast<std::size_t>(section)]); }, this);
    ListView1->setModel(rows);
    ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1->setShowGrid(false);
    ListView1->setWordWrap(false);
    ListView1->verticalHeader()->hide();
    ListView1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    ListView1->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    QHeaderView* header = ListView1->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setSectionResizeMode(1, QHeaderView::Stretch);
    ListView1->setContextMenuPolicy(Qt::CustomContextMenu);
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    Tick1 = PopupMenu1->addAction(tr("&Tick"));
    Tick1->setObjectName("Tick1");
    UnTick1 = PopupMenu1->addAction(tr("&Un-Tick"));
    UnTick1->setObjectName("UnTick1");

    BitBtn1 = button("BitBtn1", tr("&Search >>"));
    BitBtn3 = button("BitBtn3", tr("&Tick All"));
    BitBtn4 = button("BitBtn4", tr("&Un-Tick All"));
    BitBtn5 = button("BitBtn5", tr("Un-Tick &Zero Price"));
    BitBtn6 = button("BitBtn6", tr("&Print"));
    BitBtn2 = button("BitBtn2", tr("&Cancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BitBtn1);
    buttons->addStretch();
    for (QPushButton* b : {BitBtn3, BitBtn4, BitBtn5, BitBtn6, BitBtn2})
        buttons->addWidget(b);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(ListView1, 1);
    layout->addLayout(buttons);
    resize(720, 560);

    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this] { ComboBox1Change(); });
    connect(cbPluOnly, &QCheckBox::clicked, this, [this] { ComboBox1Change(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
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
    if (shown_)
        return;
    shown_ = true;
    // FormShow: the price column's caption and every range spanning all codes.
    RunUserAction(*messages_, [this] { model_.FormShow(); });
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
    rows->Refresh();
    FitColumns();
}

void TdlgBatchLabel::ReadControls() {
    BatchCriteria& c = model_.criteria;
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
    ReadControls();
    model_.ModeChange();
    ShowControls();
}

void TdlgBatchLabel::BitBtn1Click() {
    if (model_.running)
        return;
    ReadControls();
    RunUserAction(*messages_, [this] { model_.Search(); });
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
    RunPaced([this] {
        RunUserAction(*messages_, [this] { model_.PrintTicked(*this); });
        ShowTexts();
        ShowControls();
    });
}

// During a run "&Cancel" stops it after the row being printed; otherwise it closes the dialog.
void TdlgBatchLabel::BitBtn2Click() { CancelClick(); }

void TdlgBatchLabel::done(int result) {
    FormClose();
    QDialog::done(result);
}

void TdlgBatchLabel::FormClose() {
    if (services_.setDialogDriven) {
        services_.setDialogDriven(false);
        services_.setDialogDriven = {};
    }
}

void TdlgBatchLabel::ShowProgress(const std::string& text) {
    Label15->setText(Shown(text));
    ShowControls();
    // Shown at once, and the clicks made meanwhile are taken before the next row.
    QCoreApplication::processEvents();
}

void TdlgBatchLabel::ShowInformation(const std::string& text) { messages_->ShowInformation(text); }

} // namespace zelkon
