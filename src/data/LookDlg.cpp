/*
 * A modal lookup list over a Dataset: a DatasetModel feeds the table, with a search text, a
 * search-by column and a match mode. For a query dataset, each search rewrites the statement from
 * baseSql through SqlApplySearch and reopens it. For other datasets, Enter locates a row instead.
 * ExecuteLookupDialog sets the dialog up, runs it, copies every field of the current row into
 * ChosenRow on acceptance, and always restores the original statement. Data-layer failures inside
 * event handlers go through Guarded so that the event loop keeps running.
 */
#include "data/LookDlg.h"

#include "data/DatasetModel.h"
#include "shell/QtMessages.h"
#include "shell/UserAction.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace zelkon::data {

namespace {

// Runs a step of an event handler. A failure of the data layer (a lost connection, a statement
// the database refuses) is shown with its own message and the list stays open: nothing may leave
// a handler by an exception, which would end the dialog's event loop half-way.
template <typename Step> bool Guarded(QWidget* parent, Step step) { return RunUserAction(parent, step); }

} // namespace

QVariant ChosenRow::value(const QString& name) const {
    // Names are stored upper-cased, so the lookup trims and upper-cases the name it is given. An
    // unknown name gives an invalid QVariant.
    const qsizetype i = names.indexOf(name.trimmed().toUpper());
    return i < 0 || i >= values.size() ? QVariant() : values[i];
}

void ChosenRow::clear() {
    names.clear();
    values.clear();
}

TfrmLookupDlg::TfrmLookupDlg(Dataset* dataset, QWidget* parent) : QDialog(parent), dataset_(dataset) {
    setObjectName("frmLookupDlg");
    setWindowTitle(tr("Trimming Search Record"));
    setSizeGripEnabled(true);

    lblSearchChr = new QLabel(tr("&Search Characters"), this);
    edtSearchChr = new QLineEdit(this);
    edtSearchChr->setObjectName("edtSearchChr");
    lblSearchChr->setBuddy(edtSearchChr);

    grdLookup = new QTableView(this);
    grdLookup->setObjectName("grdLookup");
    model_ = new DatasetModel(dataset, this);
    grdLookup->setModel(model_);
    grdLookup->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdLookup->setSelectionMode(QAbstractItemView::SingleSelection);
    grdLookup->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdLookup->verticalHeader()->setDefaultSectionSize(grdLookup->fontMetrics().height() + 4);
    // The vertical header is a narrow fixed strip that shows the current row.
    grdLookup->verticalHeader()->setFixedWidth(12); // the row indicator
    grdLookup->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);

    lblSearchBy = new QLabel(tr("Search &By"), this);
    cboSearchBy = new QComboBox(this);
    cboSearchBy->setObjectName("cboSearchBy");
    lblSearchBy->setBuddy(cboSearchBy);
    rbExact = new QRadioButton(tr("Exact Match"), this);
    rbBegin = new QRadioButton(tr("Begin Match"), this);
    rbPartial = new QRadioButton(tr("Partial Match"), this);
    rbPartial->setChecked(true);
    btnUser1 = new QPushButton(this);
    btnUser2 = new QPushButton(this);
    btnOk = new QPushButton(tr("&OK"), this);
    btnCancel = new QPushButton(tr("&Cancel"), this);
    // Enter belongs to the search text and the grid, never to a default button.
    for (QPushButton* b : {btnUser1, btnUser2, btnOk, btnCancel}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    btnUser1->hide();
    btnUser2->hide();

    auto* top = new QHBoxLayout;
    top->addWidget(lblSearchChr);
    top->addWidget(edtSearchChr, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(lblSearchBy);
    bottom->addWidget(cboSearchBy, 1);
    bottom->addWidget(rbExact);
    bottom->addWidget(rbBegin);
    bottom->addWidget(rbPartial);
    bottom->addWidget(btnUser1);
    bottom->addWidget(btnUser2);
    bottom->addWidget(btnOk);
    bottom->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(grdLookup, 1);
    layout->addLayout(bottom);

    // Both filters send Enter and the arrow keys to eventFilter before the widgets handle them.
    edtSearchChr->installEventFilter(this);
    grdLookup->installEventFilter(this);
    // textEdited fires only for typing, not for clear() or setText(), so the flag records edits
    // made by the user.
    connect(edtSearchChr, &QLineEdit::textEdited, this, [this] { textChanged_ = true; });
    connect(cboSearchBy, &QComboBox::currentIndexChanged, this, [this] { cboSearchByChange(); });
    for (QRadioButton* rb : {rbExact, rbBegin, rbPartial})
        connect(rb, &QRadioButton::clicked, this, [this] {
            edtSearchChr->clear();
            textChanged_ = false;
        });
    connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnUser1, &QPushButton::clicked, this, [this] {
        if (OnUserButton1Click)
            OnUserButton1Click(this);
    });
    connect(btnUser2, &QPushButton::clicked, this, [this] {
        if (OnUserButton2Click)
            OnUserButton2Click(this);
    });
    connect(grdLookup, &QTableView::doubleClicked, this, [this] { btnOkClick(); });
    connect(grdLookup->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                // Moving the grid's current row moves the dataset's cursor. ExecuteLookupDialog
                // reads the accepted row from that cursor.
                if (current.isValid() && dataset_->isOpen())
                    Guarded(this, [&] { dataset_->moveTo(current.row()); });
            });
    // After a model reset, the selection follows the dataset's position and the widths are
    // measured again over the new rows.
    connect(model_, &QAbstractItemModel::modelReset, this, [this] {
        syncCurrentRow();
        applyColumnWidths();
    });
}

TfrmLookupDlg::~TfrmLookupDlg() = default;

int TfrmLookupDlg::charWidth() const { return grdLookup->fontMetrics().averageCharWidth(); }

// Lines naming a field the dataset lacks are skipped. A width that is not an integer falls back to
// the field's display width. A column titled "-" is shown but not offered in the search-by list.
void TfrmLookupDlg::setColumnLines(const QStringList& lines) {
    columnLines_ = lines;
    QList<DatasetModel::Column> columns;
    // Blocks currentIndexChanged while the list is refilled; otherwise each added item could
    // trigger a search.
    const QSignalBlocker block(cboSearchBy);
    cboSearchBy->clear();
    for (const QString& line : lines) {
        const ColumnLine c = SplitColumnLine(line.toStdString());
        const QString field = QString::fromStdString(c.field).trimmed();
        const Field* f = dataset_->field(field);
        if (!f)
            continue;
        bool ok = false;
        int width = QString::fromStdString(c.width).trimmed().toInt(&ok);
        if (!ok)
            width = f->displayWidth;
        const QString title = QString::fromStdString(c.title);
        columns.append({f->name, title, width});
        if (title.trimmed() != "-")
            cboSearchBy->addItem(title, f->name);
    }
    model_->setColumns(columns);
    applyColumnWidths();
}

// Each width is the largest of the configured characters times the average character width plus a
// margin, the header's hint and the content's hint. With 10 characters, 7 pixels per character and
// a margin of 4, a column gets 74 pixels unless the header or the data need more. The first page
// is loaded first so that the content hint sees rows.
void TfrmLookupDlg::applyColumnWidths() {
    if (dataset_->isOpen())
        model_->ensureFirstPage();
    const QList<DatasetModel::Column>& columns = model_->columns();
    // The room a cell leaves around its text.
    const int margin = 2 * (grdLookup->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grdLookup) + 1);
    const QAbstractItemView* view = grdLookup;
    for (int i = 0; i < columns.size(); ++i)
        grdLookup->setColumnWidth(
            i, std::max({columns[i].widthChars * charWidth() + margin,
                         grdLookup->horizontalHeader()->sectionSizeHint(i), view->sizeHintForColumn(i)}));
}

void TfrmLookupDlg::setMatchMode(MatchMode mode) {
    (mode == MatchMode::Exact ? rbExact : mode == MatchMode::Begin ? rbBegin : rbPartial)->setChecked(true);
}

MatchMode TfrmLookupDlg::matchMode() const {
    return rbExact->isChecked() ? MatchMode::Exact : rbBegin->isChecked() ? MatchMode::Begin : MatchMode::Partial;
}

void TfrmLookupDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Sizing and the initial search happen only on the first show, not when the dialog is shown
    // again.
    if (firstShown)
        return;
    firstShown = true;
    const QRect screen = (this->screen() ? this->screen() : QApplication::primaryScreen())->availableGeometry();
    setMaximumSize(screen.width() - 16, screen.height() - 16);
    int width = grdLookup->verticalHeader()->width() + 1;
    for (int c = 0; c < model_->columnCount(); ++c)
        width += grdLookup->columnWidth(c) + 1;
    width += 38;
    // The width is the row header plus each column, with one pixel per line, plus 38. Header 12,
    // columns 300 and 200: 13 + 301 + 201 + 38 = 553 wide and 331 high. The screen's available
    // area less 16 caps both.
    const int height = static_cast<int>(0.6 * width);
    // Client size: the layout's margins are inside it.
    resize(std::min(width, maximumWidth()), std::min(height, maximumHeight()));
    move(screen.center() - rect().center());
    if (OnInitDialog) {
        OnInitDialog(this);
        // OnInitDialog may change the statement, so baseSql is taken again after it runs.
        if (dataset_->isQuery())
            baseSql = dataset_->sql();
    }
    // Selecting the first search-by entry runs the initial search and moves that column to the
    // front.
    if (cboSearchBy->count() > 0) {
        if (cboSearchBy->currentIndex() != 0)
            cboSearchBy->setCurrentIndex(0); // runs cboSearchByChange
        else
            cboSearchByChange();
    }
    edtSearchChr->setFocus();
}

// The statement is replaced only while the dataset is closed. A statement the engine refuses
// leaves the dataset closed, and selectCurrentRow then clears the grid selection. Other failures
// go on to Guarded.
void TfrmLookupDlg::runSearch(const QString& sql) {
    Guarded(this, [&] {
        try {
            dataset_->close();
            dataset_->setSql(sql);
            dataset_->open();
        } catch (const DataError& e) {
            // A statement the engine refuses leaves the list empty; the user can change the text,
            // the column or the mode.
            if (!e.Rejected())
                throw;
        }
    });
    syncCurrentRow();
}

void TfrmLookupDlg::syncCurrentRow() {
    Guarded(this, [this] { selectCurrentRow(); });
}

void TfrmLookupDlg::selectCurrentRow() {
    if (!dataset_->isOpen()) {
        grdLookup->clearSelection();
        return;
    }
    model_->ensureFirstPage();
    // Pages are fetched until the dataset's current position is loaded into the model, so a cursor
    // deep in the result can still be selected.
    int row = dataset_->hasCurrent() ? dataset_->position() : -1;
    while (row >= model_->rowCount() && model_->canFetchMore())
        model_->fetchMore();
    if (row >= 0 && row < model_->rowCount()) {
        // Signals are blocked so that currentRowChanged does not call moveTo back on the row just
        // read from the dataset.
        const QSignalBlocker block(grdLookup->selectionModel());
        grdLookup->selectionModel()->setCurrentIndex(model_->index(row, 0),
                                                     QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        grdLookup->scrollTo(model_->index(row, 0));
    }
}

void TfrmLookupDlg::moveColumnFirst(const QString& field) {
    QList<DatasetModel::Column> columns = model_->columns();
    const int from = model_->columnOfField(field);
    // A result of zero or below leaves the columns as they are, which covers a column already
    // first.
    if (from <= 0)
        return;
    columns.move(from, 0);
    model_->setColumns(columns);
    applyColumnWidths();
    syncCurrentRow();
}

void TfrmLookupDlg::cboSearchByChange() {
    if (cboSearchBy->count() == 0)
        return;
    searchField = cboSearchBy->currentData().toString();
    // Re-runs the current condition against the newly chosen column's ordering.
    if (dataset_->isQuery())
        runSearch(QString::fromStdString(
            SqlApplySearch(baseSql.toStdString(), condition.toStdString(), searchField.toStdString())));
    moveColumnFirst(searchField);
    edtSearchChr->clear();
    textChanged_ = false;
}

// Ctrl+Enter accepts the current row directly.
void TfrmLookupDlg::edtSearchChrEnter(bool control) {
    if (control) {
        btnOkClick();
        return;
    }
    const QString text = edtSearchChr->text();
    if (dataset_->isQuery()) {
        if (!text.isEmpty()) {
            condition =
                QString::fromStdString(LookupCondition(matchMode(), searchField.toStdString(), text.toStdString()));
            // The same text twice: the user accepts the first row of the list.
            if (!textChanged_)
                btnOkClick();
        } else {
            condition.clear();
        }
        textChanged_ = false;
        runSearch(QString::fromStdString(
            SqlApplySearch(baseSql.toStdString(), condition.toStdString(), searchField.toStdString())));
        return;
    }
    // Non-query datasets need both a text and a search column before locating.
    if (text.isEmpty() || searchField.isEmpty())
        return;
    const Field* f = dataset_->field(searchField);
    bool found = false;
    const bool searched = Guarded(this, [&] {
        // A text that is no value of the column's type (letters in a number column) matches no
        // row; as a null value it would find the rows that have none.
        const QVariant value = f ? TextToFieldValue(text, f->type) : QVariant();
        // A null value means not found, so no locate is attempted.
        found = !value.isNull() && dataset_->locate(QStringList{searchField}, {value}, LocateOptions{true, true});
    });
    // A failed step has already been reported by Guarded, so no not-found message is added.
    if (!searched)
        return;
    if (!found)
        QtMessages::Information(this, cboSearchBy->currentText() + " " + text + " Not Found !");
    else
        syncCurrentRow();
}

void TfrmLookupDlg::btnOkClick() {
    bool hasRows = false;
    // A UserError from checking emptiness counts as an empty list, and the dialog is then
    // rejected.
    try {
        hasRows = dataset_->isOpen() && !dataset_->isEmpty();
    } catch (const UserError&) {
        hasRows = false;
    }
    // OK on an empty or closed list closes the dialog as cancelled.
    done(hasRows ? QDialog::Accepted : QDialog::Rejected);
}

// QDialog's accept and reject go through done(), so OnCloseDialog runs on every way of closing.
void TfrmLookupDlg::done(int result) {
    if (OnCloseDialog)
        OnCloseDialog(this);
    QDialog::done(result);
}

bool TfrmLookupDlg::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (watched == edtSearchChr) {
        if (enter) {
            // Enter runs the search. Down and PageDown move focus into the grid. Enter in the grid
            // accepts. All three are consumed so that no default button reacts.
            edtSearchChrEnter(key->modifiers() & Qt::ControlModifier);
            return true;
        }
        if (key->key() == Qt::Key_PageDown || key->key() == Qt::Key_Down) {
            grdLookup->setFocus();
            return true;
        }
    } else if (watched == grdLookup && enter) {
        btnOkClick();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

bool ExecuteLookupDialog(Dataset* dataset, const LookupDialogOptions& options, ChosenRow& chosen, QWidget* parent) {
    const bool wasOpen = dataset->isOpen();
    // A closed dataset is opened for the list. Only a query dataset is closed again afterwards.
    if (!wasOpen)
        dataset->open();
    TfrmLookupDlg dialog(dataset, parent);
    if (!options.caption.isEmpty())
        dialog.setWindowTitle(options.caption);
    dialog.setMatchMode(MatchModeFromText(options.defaultMatch.toStdString()));
    dialog.btnUser1->setText(options.userButton1Caption);
    dialog.btnUser1->setVisible(!options.userButton1Caption.isEmpty());
    dialog.btnUser2->setText(options.userButton2Caption);
    dialog.btnUser2->setVisible(!options.userButton2Caption.isEmpty());
    // With button 1 hidden, the layout lets button 2 take its place.
    dialog.OnInitDialog = options.onInitDialog;
    dialog.OnCloseDialog = options.onCloseDialog;
    dialog.OnUserButton1Click = options.onUserButton1Click;
    dialog.OnUserButton2Click = options.onUserButton2Click;
    // The base statement is captured before setColumnLines and the first show, because every
    // search rewrites the dataset's statement from it.
    if (dataset->isQuery())
        dialog.baseSql = dataset->sql();

    QStringList lines = options.columnLines;
    // Without configured lines, every field not marked hidden gets a default column line.
    if (lines.isEmpty())
        for (const Field& f : dataset->fields())
            if (!f.hidden)
                lines << QString::fromStdString(
                    DefaultColumnLine(f.name.toStdString(), f.displayWidth, f.title.toStdString()));
    dialog.setColumnLines(lines);

    bool accepted = false;
    try {
        accepted = dialog.exec() == QDialog::Accepted;
        if (accepted) {
            ChosenRow row;
            // Every field is copied, hidden ones included, with names upper-cased to match
            // ChosenRow::value.
            for (const Field& f : dataset->fields()) {
                row.names << f.name.toUpper();
                row.values << dataset->value(f.name);
            }
            chosen = row;
        }
    } catch (...) {
        // The statement is put back whatever happened; the failure itself goes to the caller.
        if (dataset->isQuery()) {
            dataset->close();
            dataset->setSql(dialog.baseSql);
        }
        throw;
    }
    // The restored statement is reopened only if the dataset was open before the call. The
    // accepted row is then found again in the full result by matching all of its field values.
    if (dataset->isQuery()) {
        dataset->close();
        dataset->setSql(dialog.baseSql);
        if (wasOpen) {
            dataset->open();
            if (accepted)
                LocateByFields(dataset, chosen.names.join(';'), chosen.values, LocateOptions{true, true});
        }
    }
    return accepted;
}

// Blank numeric text gives zero, and unparsable text gives a null QVariant, which LocateByFields
// skips.
QVariant TextToFieldValue(const QString& text, ColumnType type) {
    switch (type) {
    case ColumnType::Text:
    case ColumnType::Fixed:
        return text;
    case ColumnType::SmallInt:
    case ColumnType::Integer: {
        if (text.trimmed().isEmpty())
            return 0;
        bool ok = false;
        const int value = text.trimmed().toInt(&ok);
        return ok ? QVariant(value) : QVariant();
    }
    case ColumnType::Float: {
        if (text.trimmed().isEmpty())
            return 0.0;
        bool ok = false;
        const double value = text.trimmed().toDouble(&ok);
        return ok ? QVariant(value) : QVariant();
    }
    case ColumnType::DateTime:
        // The formats are tried in order. "5/3/2024" fails the two-digit formats and matches
        // "d/M/yyyy", giving 5 March 2024.
        for (const char* format : {"dd/MM/yyyy HH:mm:ss", "dd/MM/yyyy HH:mm", "dd/MM/yyyy", "d/M/yyyy"}) {
            const QDateTime dt = QDateTime::fromString(text.trimmed(), QLatin1String(format));
            if (dt.isValid())
                return dt;
        }
        return {};
    case ColumnType::Blob:
        break;
    }
    return {};
}

bool LocateByFields(Dataset* dataset, const QString& names, const QVariantList& values, LocateOptions options) {
    // Names may be separated by ';' or ','. Names and values are paired by position, and the
    // shorter list limits how many pairs are made.
    const QStringList list = names.split(QRegularExpression("[;,]"));
    QStringList keptNames;
    QVariantList keptValues;
    for (qsizetype i = 0; i < list.size() && i < values.size(); ++i) {
        const QVariant& v = values[i];
        const Field* f = dataset->field(list[i].trimmed());
        // Null values, unknown fields, lookup fields and blobs are dropped together with their
        // values, so the two lists stay aligned.
        if (v.isNull() || !v.isValid() || !f || f->IsLookup() || f->type == ColumnType::Blob)
            continue;
        keptNames << f->name;
        keptValues << v;
    }
    // When nothing is left to match, false is returned without calling locate.
    if (keptNames.isEmpty())
        return false;
    return dataset->locate(keptNames, keptValues, options);
}

} // namespace zelkon::data
