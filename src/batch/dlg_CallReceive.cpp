/*
 * Shows a store's receiving or transfer documents, their lines and the lines' serial numbers, lets
 * the user tick documents and set label quantities, and prints labels in a paced run.
 * DocumentGridModel presents one grid of DocumentModel's rows for one document kind, and the
 * dialog owns six of them: one documents, lines and serial numbers grid for each of the two
 * panels. The dialog calls the model in a fixed order: FormCreate in the constructor, FormShow on
 * the first show, and FormClose once, from done or the destructor. Every user action goes through
 * RunUserAction, and ShowModel then redraws from the model. The showing_ flag keeps the dialog's
 * own selection changes from being taken as user choices.
 */
#include "batch/dlg_CallReceive.h"
#include "ui_dlg_CallReceive.h"

#include "common/Errors.h"
#include "engine/LabelItem.h"
#include "shell/QtMessages.h"
#include "shell/UserAction.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTableView>

#include <cmath>

namespace zelkon {

namespace {

// Tr and every QT_TRANSLATE_NOOP in this file must use this same context text, or their
// translations are not found.
constexpr const char* kContext = "zelkon::TdlgCallReceive";

// The grids' titles and the status texts come from the rules; listed here for the translation
// files.
[[maybe_unused]] const char* const kRuleCaptions[] = {
    QT_TRANSLATE_NOOP("zelkon::TdlgCallReceive", "Doc.Date"),
    QT_TRANSLATE_NOOP("zelkon::TdlgCallReceive", "Ref.No."),
    QT_TRANSLATE_NOOP("zelkon::TdlgCallReceive", "Status"),
    QT_TRANSLATE_NOOP("zelkon::TdlgCallReceive", "Store"),
    QT_TRANSLATE_NOOP("zelkon::TdlgCallReceive", "Trf.From"),
    QT_TRANSLATE_NOOP("zelkon::TdlgCallReceive", "Description"),
    QT_TRANSLATE_NOOP("zelkon::TdlgCallReceive", "Print Label"),
    QT_TRANSLATE_NOOP("zelkon::TdlgCallReceive", "Plu Code"),
    QT_TRANSLATE_NOOP("zelkon::TdlgCallReceive", "Attribute"),
    QT_TRANSLATE_NOOP("zelkon::TdlgCallReceive", "Size"),
    QT_TRANSLATE_NOOP("zelkon::TdlgCallReceive", "   Quantity"),
    QT_TRANSLATE_NOOP("zelkon::TdlgCallReceive", "  Label Qty"),
    QT_TRANSLATE_NOOP("zelkon::TdlgCallReceive", "Seq No."),
    QT_TRANSLATE_NOOP("zelkon::TdlgCallReceive", "Serial Number"),
    QT_TRANSLATE_NOOP("zelkon::TdlgCallReceive", "Post"),
    QT_TRANSLATE_NOOP("zelkon::TdlgCallReceive", "Hold"),
    QT_TRANSLATE_NOOP("zelkon::TdlgCallReceive", "Trash"),
    QT_TRANSLATE_NOOP("zelkon::TdlgCallReceive", "Lock"),
    QT_TRANSLATE_NOOP("zelkon::TdlgCallReceive", "Stock Receiving"),
    QT_TRANSLATE_NOOP("zelkon::TdlgCallReceive", "Stock Transfer"),
    QT_TRANSLATE_NOOP("zelkon::TdlgCallReceive", "&Search >>"),
    QT_TRANSLATE_NOOP("zelkon::TdlgCallReceive", "&1. Tick all documents"),
    QT_TRANSLATE_NOOP("zelkon::TdlgCallReceive", "&2. Un-tick all documents"),
    QT_TRANSLATE_NOOP("zelkon::TdlgCallReceive", "&3. Tick all details"),
    QT_TRANSLATE_NOOP("zelkon::TdlgCallReceive", "&4. Un-tick all details"),
    QT_TRANSLATE_NOOP("zelkon::TdlgCallReceive", "&5. Tick all doc. && details"),
    QT_TRANSLATE_NOOP("zelkon::TdlgCallReceive", "&6. Un-tick all doc. && details"),
    QT_TRANSLATE_NOOP("zelkon::TdlgCallReceive", "&Print"),
    QT_TRANSLATE_NOOP("zelkon::TdlgCallReceive", "&Cancel"),
    QT_TRANSLATE_NOOP("zelkon::TdlgCallReceive", "Retrieve Document For Label Printing"),
};

// Qt returns the source text unchanged when no translation exists, so untranslated captions still
// show in their source form.
QString Tr(const char* text) { return QCoreApplication::translate(kContext, text); }

// The model's DateTime and QDate convert field by field through year, month and day only.
DateTime FromQDate(const QDate& date) { return DateTime{date.year(), date.month(), date.day()}; }
QDate ToQDate(const DateTime& date) { return QDate(date.year, date.month, date.day); }

// A label quantity as typed: the workstation's decimal separator or a point.
std::optional<double> ReadQuantity(const QString& typed) {
    // Text that is empty after trimming fails both parses and gives nothing.
    const QString text = typed.trimmed();
    bool ok = false;
    // The workstation's locale is tried first, so a comma-decimal locale reads "2,5" as 2.5. The C
    // locale is the fallback and accepts the point form when the local parse fails.
    double value = QLocale().toDouble(text, &ok);
    if (!ok)
        value = QLocale::c().toDouble(text, &ok);
    // Text that a locale reads as infinity or NaN is refused here as well.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

// ---------------------------------------------------------------------------------------------

DocumentGridModel::DocumentGridModel(DocumentModel& model, Grid grid, DocumentKind kind, QtMessages& messages,
                                     QObject* parent)
    : QAbstractTableModel(parent), model_(model), grid_(grid), kind_(kind), messages_(messages) {}

// Any grid that is neither Documents nor Lines is the serial number grid.
const std::vector<DocumentColumn>& DocumentGridModel::Columns() const {
    switch (grid_) {
    case Grid::Documents:
        return DocumentGridColumns(kind_);
    case Grid::Lines:
        return LineGridColumns();
    default:
        return SerialGridColumns();
    }
}

// The counts come straight from the model's vectors, so Reset must follow whenever the model
// replaces them.
int DocumentGridModel::rowCount(const QModelIndex& parent) const {
    // A panel's grids are empty while the other kind is listed.
    if (parent.isValid() || model_.kind != kind_)
        return 0;
    switch (grid_) {
    case Grid::Documents:
        return static_cast<int>(model_.documents.size());
    case Grid::Lines:
        return static_cast<int>(model_.lines.size());
    default:
        return static_cast<int>(model_.serialNumbers.size());
    }
}

int DocumentGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(Columns().size());
}

QVariant DocumentGridModel::data(const QModelIndex& index, int role) const {
    // A row past the model's current size gives no data, for example when the view asks before a
    // Reset.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const auto row = static_cast<std::size_t>(index.row());
    const int column = index.column();
    if (grid_ == Grid::Documents) {
        const DocumentRow& document = model_.documents[row];
        // In the documents grid, column 5 is only a tick box: only "T" shows as checked, any other
        // value as unchecked, and it has no text.
        if (column == 5) {
            if (role == Qt::CheckStateRole)
                return document.printLabel == "T" ? Qt::Checked : Qt::Unchecked;
            return {};
        }
        if (role == Qt::DisplayRole) {
            const QString text = QString::fromStdString(DocumentCellText(document, column));
            // Column 2's text is looked up as a translation source, so rule texts listed in
            // kRuleCaptions appear in the user's language.
            return column == 2 ? Tr(text.toUtf8().constData()) : text;
        }
        return {};
    }
    if (grid_ == Grid::Lines) {
        const DocumentLine& line = model_.lines[row];
        // Column 5 answers EditRole with its display text, so the editor opens on the value shown.
        // Columns 4 and up are right-aligned.
        if (role == Qt::DisplayRole || (role == Qt::EditRole && column == 5))
            return QString::fromStdString(LineCellText(line, column));
        if (role == Qt::TextAlignmentRole && column >= 4)
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    }
    // Each serial row's column 0 repeats the sequence number of the model's current line, and the
    // other columns show the serial number itself.
    if (role == Qt::DisplayRole)
        return column == 0 ? QString::number(model_.lines[static_cast<std::size_t>(model_.currentLine)].seqNo)
                           : QString::fromStdString(model_.serialNumbers[row]);
    return {};
}

bool DocumentGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    // No edit is taken during a print run.
    if (!index.isValid() || index.row() >= rowCount() || model_.running)
        return false;
    bool saved = false;
    if (grid_ == Grid::Documents && index.column() == 5 && role == Qt::CheckStateRole) {
        // The tick is saved through SetPrintLabel at once. saved takes RunUserAction's result.
        saved = RunUserAction(messages_, [&] { model_.SetPrintLabel(index.row(), value.toInt() == Qt::Checked); });
    } else if (grid_ == Grid::Lines && index.column() == 5 && role == Qt::EditRole) {
        // The text is parsed outside the action so that an unreadable quantity can be reported
        // inside it, through the same message path as the model's own errors.
        const std::optional<double> quantity = ReadQuantity(value.toString());
        saved = RunUserAction(messages_, [&] {
            // Example: typing "abc" raises this UserError, which RunUserAction shows, and
            // SetLabelQty is not called.
            if (!quantity)
                throw UserError(Message(QT_TRANSLATE_NOOP("Messages", "'%1' is not a valid label quantity"),
                                        {QtMessages::FromQString(value.toString())}));
            // More than one job carries would be printed as kMostLabels and paced as asked.
            if (std::fabs(*quantity) > kMostLabels)
                throw UserError(Message(QT_TRANSLATE_NOOP("Messages", "'%1' is not a valid label quantity: a "
                                                                      "number from -%2 to %2 is needed"),
                                        {QtMessages::FromQString(value.toString()), std::to_string(kMostLabels)}));
            // A negative quantity reaches SetLabelQty as long as its size is within kMostLabels.
            model_.SetLabelQty(index.row(), *quantity);
        });
    }
    // Emitted even after a refused edit, so the view reads the model again and shows the old
    // value.
    emit dataChanged(index, index);
    return saved;
}

// Only column 5 can be changed: tickable in the documents grid and editable in the lines grid. The
// serial grid stays read-only.
Qt::ItemFlags DocumentGridModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (grid_ == Grid::Documents && index.column() == 5)
        f |= Qt::ItemIsUserCheckable;
    if (grid_ == Grid::Lines && index.column() == 5)
        f |= Qt::ItemIsEditable;
    return f;
}

// Titles come from the column list in use and are translated in this file's context.
QVariant DocumentGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    const std::vector<DocumentColumn>& columns = Columns();
    if (orientation != Qt::Horizontal || section < 0 || section >= static_cast<int>(columns.size()))
        return {};
    if (role == Qt::DisplayRole)
        return Tr(columns[static_cast<std::size_t>(section)].title);
    return {};
}

// An empty reset pair, because the model's vectors are already replaced. Views re-read the counts
// and lose their current index, which ShowCurrentRows restores.
void DocumentGridModel::Reset() {
    beginResetModel();
    endResetModel();
}

// One dataChanged covers the whole grid, because a run's write-backs keep the row count. An empty
// grid emits nothing.
void DocumentGridModel::Refresh() {
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

// ---------------------------------------------------------------------------------------------

TdlgCallReceive::TdlgCallReceive(DocumentData& documents, DocumentTarget& target, const DateTime& today,
                                 QWidget* parent)
    : RunDialog(parent), model_(documents, target), messages_(std::make_unique<QtMessages>(this)),
      ui_(std::make_unique<Ui::TdlgCallReceive>()) {
    // The widgets and the six grid models must exist before FormCreate and ShowModel use them.
    BuildLayout();
    setWindowTitle(Tr(DocumentModel::Caption));
    // FormCreate: the first of the month to today, receiving, the print screen driven by the
    // dialog.
    RunUserAction(*messages_, [&] { model_.FormCreate(today); });
    {
        // Keeps currentIndexChanged from calling ComboBox1Change, which would search before the
        // dialog is shown.
        const QSignalBlocker block(ComboBox1);
        ComboBox1->setCurrentIndex(static_cast<int>(model_.kind));
    }
    // The date pickers take the range that FormCreate chose.
    wwDBDateTimePicker1->setDate(ToQDate(model_.dateFrom));
    wwDBDateTimePicker2->setDate(ToQDate(model_.dateTo));
    ShowModel();
}

TdlgCallReceive::~TdlgCallReceive() {
    // Does nothing if done already closed the model down.
    FormClose();
    // The grids read the model's rows, which go before the widgets do.
    delete panels;
    // The grid models have no parent, so they are deleted here, after the views that used them.
    for (DocumentGridModel* grid : grids_)
        delete grid;
}

// Makes one grid model per view and appends them to grids_ in the order documents, lines, serials.
// BuildLayout calls this for receiving and then for transfer, so receiving gets indices 0–2 and
// transfer 3–5, which DocumentChosen and LineChosen depend on.
void TdlgCallReceive::BindPanel(DocumentKind kind, QTableView* documents, QTableView* lines, QTableView* serials) {
    const std::pair<QTableView*, DocumentGridModel::Grid> views[] = {{documents, DocumentGridModel::Grid::Documents},
                                                                     {lines, DocumentGridModel::Grid::Lines},
                                                                     {serials, DocumentGridModel::Grid::Serials}};
    for (const auto& [view, grid] : views) {
        // Rows as high as the font needs, whatever font the user has.
        view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        // Example: a font 16 pixels high gives rows 22 pixels high.
        view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 6);
        auto* rows = new DocumentGridModel(model_, grid, kind, *messages_);
        grids_.push_back(rows);
        view->setModel(rows);
    }
    connect(documents->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                // Current-row changes that ShowCurrentRows makes itself are ignored here.
                if (!showing_ && current.isValid())
                    DocumentChosen(current.row());
            });
    connect(lines->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& current) {
        if (!showing_ && current.isValid())
            LineChosen(current.row());
    });

    // The descriptions take the width the other columns leave; every other column is at least as
    // wide as its title in the user's language.
    for (const auto& [view, description] : {std::pair{documents, 4}, std::pair{lines, 1}}) {
        // The description is column 4 in the documents grid and column 1 in the lines grid.
        QHeaderView* header = view->horizontalHeader();
        header->setStretchLastSection(false);
        header->setSectionResizeMode(description, QHeaderView::Stretch);
        // Each other column takes the larger of the default width and the width its title needs.
        for (int c = 0; c < header->count(); ++c)
            if (c != description)
                header->resizeSection(c, std::max(header->defaultSectionSize(), header->sectionSizeHint(c)));
    }
}

// The generated UI's widgets are copied into the public members that the rest of the class and its
// callers use.
void TdlgCallReceive::BuildLayout() {
    ui_->setupUi(this);
    ComboBox1 = ui_->ComboBox1;
    wwDBDateTimePicker1 = ui_->wwDBDateTimePicker1;
    wwDBDateTimePicker2 = ui_->wwDBDateTimePicker2;
    panels = ui_->panels;
    Panel1 = ui_->Panel1;
    Panel2 = ui_->Panel2;
    wwDBGrid1 = ui_->wwDBGrid1;
    wwDBGrid5 = ui_->wwDBGrid5;
    wwDBGrid2 = ui_->wwDBGrid2;
    wwDBGrid3 = ui_->wwDBGrid3;
    wwDBGrid4 = ui_->wwDBGrid4;
    wwDBGrid6 = ui_->wwDBGrid6;
    BitBtn7 = ui_->BitBtn7;
    BitBtn3 = ui_->BitBtn3;
    BitBtn4 = ui_->BitBtn4;
    BitBtn5 = ui_->BitBtn5;
    BitBtn6 = ui_->BitBtn6;
    BitBtn8 = ui_->BitBtn8;
    BitBtn9 = ui_->BitBtn9;
    BitBtn1 = ui_->BitBtn1;
    BitBtn2 = ui_->BitBtn2;
    Label15 = ui_->Label15;

    // The kinds and the buttons' captions are the model's.
    for (const char* caption : DocumentKindCaptions)
        ComboBox1->addItem(Tr(caption));
    // Button i takes caption i, so this order must match DocumentButtonCaptions: BitBtn7 takes the
    // first caption and BitBtn2 the ninth.
    QPushButton* const buttons[] = {BitBtn7, BitBtn3, BitBtn4, BitBtn5, BitBtn6, BitBtn8, BitBtn9, BitBtn1, BitBtn2};
    for (std::size_t i = 0; i < std::size(buttons); ++i)
        buttons[i]->setText(Tr(DocumentButtonCaptions[i]));
    // The order of these two calls fixes the grids_ indices.
    BindPanel(DocumentKind::Receiving, wwDBGrid1, wwDBGrid5, wwDBGrid2);
    BindPanel(DocumentKind::Transfer, wwDBGrid3, wwDBGrid4, wwDBGrid6);

    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this] { ComboBox1Change(); });
    connect(BitBtn7, &QPushButton::clicked, this, [this] { BitBtn7Click(); });
    // The four document tick buttons share one handler, which tells them apart by sender. The two
    // detail buttons share another.
    for (QPushButton* b : {BitBtn3, BitBtn4, BitBtn8, BitBtn9})
        connect(b, &QPushButton::clicked, this, [this, b] { BitBtn3Click(b); });
    for (QPushButton* b : {BitBtn5, BitBtn6})
        connect(b, &QPushButton::clicked, this, [this, b] { BitBtn5Click(b); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
}

void TdlgCallReceive::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Only the first show runs FormShow. Later shows after a hide change nothing.
    if (shown_)
        return;
    shown_ = true;
    // FormShow: the search at once, the serial grids, the store in the caption.
    ReadControls();
    RunUserAction(*messages_, [this] { model_.FormShow(); });
    // Only the fixed part of the caption is translated. The store text that follows it is appended
    // unchanged.
    const std::string store = model_.caption.substr(std::string(DocumentModel::Caption).size());
    setWindowTitle(Tr(DocumentModel::Caption) + QString::fromStdString(store));
    ShowModel();
}

void TdlgCallReceive::ReadControls() {
    // Maps -1, meaning no item chosen, to the first kind.
    model_.kind = static_cast<DocumentKind>(std::max(0, ComboBox1->currentIndex()));
    model_.dateFrom = FromQDate(wwDBDateTimePicker1->date());
    model_.dateTo = FromQDate(wwDBDateTimePicker2->date());
}

void TdlgCallReceive::ShowModel() {
    // Only the panel for the model's kind is shown. The other panel's grids report no rows.
    panels->setCurrentWidget(model_.ReceivingPanelShown() ? Panel1 : Panel2);
    // Outside serial mode the serial number grids are collapsed.
    for (QTableView* serials : {wwDBGrid2, wwDBGrid6}) {
        serials->setVisible(model_.serialGridsShown);
        auto* panel = static_cast<QBoxLayout*>(serials->parentWidget()->layout());
        // The serial grid takes a share of the height only while it is visible.
        panel->setStretchFactor(serials, model_.serialGridsShown ? 2 : 0);
        // Laid out again at once, not at the next paint.
        panel->activate();
    }
    // Every grid is reset, which clears the views' current rows, so ShowCurrentRows then puts them
    // back.
    for (DocumentGridModel* grid : grids_)
        grid->Reset();
    ShowCurrentRows();
    for (QPushButton* b : {BitBtn3, BitBtn4, BitBtn5, BitBtn6, BitBtn8, BitBtn9})
        b->setEnabled(model_.tickButtonsEnabled);
}

void TdlgCallReceive::ShowCurrentRows() {
    // Set while current rows are placed, so the currentRowChanged signals this causes do not call
    // DocumentChosen or LineChosen.
    showing_ = true;
    const bool receiving = model_.ReceivingPanelShown();
    QTableView* documents = receiving ? wwDBGrid1 : wwDBGrid3;
    QTableView* lines = receiving ? wwDBGrid5 : wwDBGrid4;
    if (model_.currentDocument >= 0)
        documents->setCurrentIndex(documents->model()->index(model_.currentDocument, 0));
    if (model_.currentLine >= 0)
        lines->setCurrentIndex(lines->model()->index(model_.currentLine, 0));
    showing_ = false;
}

void TdlgCallReceive::DocumentChosen(int row) {
    // Choosing the row that is already current does nothing, and neither does any choice during a
    // run.
    if (model_.running || row == model_.currentDocument)
        return;
    RunUserAction(*messages_, [&] { model_.SelectDocument(row); });
    // The lines and serial number grids of both panels follow the document.
    for (const std::size_t details : {1, 2, 4, 5})
        grids_[details]->Reset();
    ShowCurrentRows();
}

void TdlgCallReceive::LineChosen(int row) {
    if (model_.running || row == model_.currentLine)
        return;
    RunUserAction(*messages_, [&] { model_.SelectLine(row); });
    // Only the two serial number grids depend on the current line.
    grids_[2]->Reset();
    grids_[5]->Reset();
}

// Changing the kind searches at once, and ShowModel then switches the panel.
void TdlgCallReceive::ComboBox1Change() {
    ReadControls();
    RunUserAction(*messages_, [this] { model_.Search(); });
    ShowModel();
}

void TdlgCallReceive::BitBtn7Click() {
    if (model_.running)
        return;
    // The kind and dates are read before each search, because the model holds copies of them.
    ReadControls();
    RunUserAction(*messages_, [this] { model_.Search(); });
    ShowModel();
}

void TdlgCallReceive::BitBtn3Click(QPushButton* sender) {
    if (model_.running)
        return;
    // BitBtn3 and BitBtn8 tick and the other two untick. BitBtn8 and BitBtn9 also apply the change
    // to the details.
    const bool tick = sender == BitBtn3 || sender == BitBtn8;
    const bool withDetails = sender == BitBtn8 || sender == BitBtn9;
    RunUserAction(*messages_, [&] { model_.TickDocuments(tick, withDetails); });
    ShowModel();
}

void TdlgCallReceive::BitBtn5Click(QPushButton* sender) {
    if (model_.running)
        return;
    // BitBtn5 ticks the details and BitBtn6 unticks them.
    RunUserAction(*messages_, [&] { model_.TickDetails(sender == BitBtn5); });
    ShowModel();
}

void TdlgCallReceive::BitBtn1Click() {
    if (model_.running)
        return;
    // The six tick buttons stay off while the run goes on.
    for (QPushButton* b : {BitBtn3, BitBtn4, BitBtn5, BitBtn6, BitBtn8, BitBtn9})
        b->setEnabled(false);
    // The run is paced through RunPaced, and the model reports back through this dialog's
    // ShowProgress and ShowInformation. Afterwards ShowModel sets the tick buttons back from
    // tickButtonsEnabled.
    RunPaced([this] {
        RunUserAction(*messages_, [this] { model_.Print(*this); });
        ShowModel();
    });
}

// During a run "&Cancel" stops it after the line being printed; otherwise it closes the dialog.
void TdlgCallReceive::BitBtn2Click() { CancelClick(); }

void TdlgCallReceive::done(int result) {
    // The model is closed down before QDialog ends the dialog.
    FormClose();
    QDialog::done(result);
}

void TdlgCallReceive::FormClose() {
    // closedDown_ makes FormClose run once, whether it is reached through done, the destructor or
    // both.
    if (closedDown_)
        return;
    closedDown_ = true;
    RunUserAction(*messages_, [this] { model_.FormClose(); });
}

void TdlgCallReceive::ShowProgress(const std::string& text) {
    // The count after the translated fixed part; the grids show what was written back so far.
    const std::string prefix = QT_TRANSLATE_NOOP("zelkon::TdlgCallReceive", "# Print : ");
    // Example: "# Print : 3/10" shows the translated "# Print : " followed by "3/10". Any other
    // text is shown unchanged and untranslated.
    Label15->setText(text.starts_with(prefix) ? Tr(prefix.c_str()) + QString::fromStdString(text.substr(prefix.size()))
                                              : QString::fromStdString(text));
    // Values the run has written back appear in every grid while it is still printing.
    for (DocumentGridModel* grid : grids_)
        grid->Refresh();
    // Shown at once, and the clicks made meanwhile are taken before the next line.
    QCoreApplication::processEvents();
}

// The run's information messages use the dialog's own message service.
void TdlgCallReceive::ShowInformation(const Message& message) { messages_->ShowInformation(message); }

} // namespace zelkon
