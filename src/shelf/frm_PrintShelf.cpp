/*
 * Builds the shelf tag screen from its form, fills the price levels, the six code range pairs and
 * the PLU range from ShelfScreenModel, and wires each button to the model. Every model call goes
 * through RunUserAction, so a failure shows its message and the screen carries on with what it
 * has. Refresh copies the controls into the model's criteria, then a zero-interval timer pulls a
 * page of items per tick into model_.rows and tells ShelfRowsModel which rows were appended. Print
 * reads the controls again and hands the ticked items' records to the report dialog of the chosen
 * layout.
 */
#include "shelf/frm_PrintShelf.h"
#include "ui_frm_PrintShelf.h"

#include "data/Dataset.h"
#include "data/LookDlg.h"
#include "report/DataSource.h"
#include "shelf/DbShelfData.h"
#include "shell/CodeRangeCombo.h"
#include "shell/QtMessages.h"
#include "shell/SpaceTicks.h"
#include "shell/UserAction.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

namespace zelkon {

namespace {

// The number of items LoadNextPage asks the model for on each timer tick.
constexpr int kPage = 500;

// Uses the same context as the QT_TRANSLATE_NOOP marks in this file, so the texts marked there are
// found when translated here.
QString Tr(const char* text) { return QCoreApplication::translate("zelkon::TfrmPrintShelf", text); }

[[maybe_unused]] const char* const kRuleCaptions[] = {
    QT_TRANSLATE_NOOP("zelkon::TfrmPrintShelf", "# Record : "),
    QT_TRANSLATE_NOOP("zelkon::TfrmPrintShelf", "Unit Price"),
    QT_TRANSLATE_NOOP("zelkon::TfrmPrintShelf", "Offer Price 1"),
    QT_TRANSLATE_NOOP("zelkon::TfrmPrintShelf", "Offer Price 2"),
    QT_TRANSLATE_NOOP("zelkon::TfrmPrintShelf", "Print Shelf Tag"),
};

// "# Record : n" with its fixed part translated.
QString RecordText(const std::string& text) {
    // rfind at position 0 only matches at the start, so "# Record : 42" becomes the translated
    // prefix plus "42"; any other text is shown as it is.
    const std::string prefix = "# Record : ";
    if (text.rfind(prefix, 0) == 0)
        return Tr("# Record : ") + QString::fromStdString(text.substr(prefix.size()));
    return QString::fromStdString(text);
}

} // namespace

TfrmPrintShelf::TfrmPrintShelf(AppSettings& settings, ShelfData& shelf, ReportActions actions, QWidget* parent,
                               PluChoice choosePlu)
    : QDialog(parent), settings_(settings), model_(shelf, settings.DefaultStore), actions_(std::move(actions)),
      choosePlu_(std::move(choosePlu)), messages_(std::make_unique<QtMessages>(this)),
      ui_(std::make_unique<Ui::TfrmPrintShelf>()) {
    setWindowTitle(Tr(ShelfScreenModel::Caption));
    // BuildLayout reads the model's store fields, layout and record text, so the model is set up
    // first.
    RunUserAction(*messages_, [this] { model_.FormCreate(); });
    std::vector<ShelfCode> levels;
    std::array<std::vector<ShelfCode>, 6> codes;
    // Price levels and all six code tables load in one action; if a read fails, its message is
    // shown and the lists keep only what was read before it, possibly nothing.
    RunUserAction(*messages_, [&] {
        levels = shelf.PriceLevels();
        // The index is cast to ShelfCodeTable, so codes[t] is table t of that enumeration, and it
        // must line up with pairs[t] and ranges[t] below.
        for (std::size_t t = 0; t < codes.size(); ++t)
            codes[t] = shelf.Codes(static_cast<ShelfCodeTable>(t));
    });
    BuildLayout();

    for (const ShelfCode& level : levels)
        wwDBLookupCombo1->addItem(QString::fromStdString(level.code));
    wwDBLookupCombo1->setCurrentText(QString::fromStdString(model_.priceLevel));
    // Row t of pairs, ranges and codes belong together: brand, category, group, department,
    // supplier, then shelf.
    CodeRangeCombo* pairs[][2] = {{wwDBLookupCombo3, wwDBLookupCombo4},   {wwDBLookupCombo5, wwDBLookupCombo6},
                                  {wwDBLookupCombo7, wwDBLookupCombo8},   {wwDBLookupCombo9, wwDBLookupCombo10},
                                  {wwDBLookupCombo11, wwDBLookupCombo12}, {wwDBLookupCombo13, wwDBLookupCombo14}};
    const ShelfRange* ranges[] = {&model_.criteria.brand,      &model_.criteria.category, &model_.criteria.group,
                                  &model_.criteria.department, &model_.criteria.supplier, &model_.criteria.shelf};
    for (std::size_t t = 0; t < 6; ++t) {
        std::vector<CodeRangeRow> list;
        for (const ShelfCode& c : codes[t])
            list.push_back({c.code, c.description, {}});
        for (CodeRangeCombo* box : pairs[t])
            box->AddRows(list);
        // The bounds are set after AddRows, because AddRows leaves each box empty.
        pairs[t][0]->setCurrentText(QString::fromStdString(ranges[t]->from));
        pairs[t][1]->setCurrentText(QString::fromStdString(ranges[t]->to));
    }
    LookupComboDg2->setText(QString::fromStdString(model_.criteria.plu.from));
    LookupComboDg3->setText(QString::fromStdString(model_.criteria.plu.to));
    // Applies the enabled state for the check box's starting state, which no click has reported
    // yet.
    CheckBox1Click();
}

TfrmPrintShelf::~TfrmPrintShelf() {
    // The list reads the model's rows, which go before the widgets do.
    delete ListView1;
    delete rows;
}

void TfrmPrintShelf::BuildLayout() {
    ui_->setupUi(this);
    Panel1 = ui_->Panel1;
    LookupComboDg1 = ui_->LookupComboDg1;
    Label17 = ui_->Label17;
    Label18 = ui_->Label18;
    Label19 = ui_->Label19;
    wwDBLookupCombo1 = ui_->wwDBLookupCombo1;
    ComboBox1 = ui_->ComboBox1;
    ComboBox2 = ui_->ComboBox2;
    CheckBox1 = ui_->CheckBox1;
    LookupComboDg2 = ui_->LookupComboDg2;
    LookupComboDg3 = ui_->LookupComboDg3;
    LookupComboDg2Button = ui_->LookupComboDg2Button;
    LookupComboDg3Button = ui_->LookupComboDg3Button;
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
    wwDBLookupCombo13 = ui_->wwDBLookupCombo13;
    wwDBLookupCombo14 = ui_->wwDBLookupCombo14;
    ListView1 = ui_->ListView1;
    BitBtn1 = ui_->BitBtn1;
    BitBtn2 = ui_->BitBtn2;
    BitBtn3 = ui_->BitBtn3;
    BitBtn4 = ui_->BitBtn4;
    BitBtn5 = ui_->BitBtn5;
    BitBtn6 = ui_->BitBtn6;
    BitBtn7 = ui_->BitBtn7;

    LookupComboDg1->setText(QString::fromStdString(model_.storeCode));
    Label18->setText(QString::fromStdString(model_.storeDescription));
    Label19->setText(QString::fromStdString(model_.storeShortDescription));
    // model_.layout is 0-based here and in ReadControls; Print adds 1 for the report dialog.
    ComboBox1->setCurrentIndex(model_.layout);
    // The item order follows ShelfPricingCaptions, so ReadControls can turn the index straight
    // into a ShelfPricing.
    for (const char* caption : ShelfPricingCaptions)
        ComboBox2->addItem(Tr(caption));
    // Each button fills its own edit because `e` is captured per button; without a chooser the
    // button does nothing, and a cancelled search leaves the text as it was.
    for (const auto& [edit, lookup] :
         {std::pair{LookupComboDg2, LookupComboDg2Button}, std::pair{LookupComboDg3, LookupComboDg3Button}})
        connect(lookup, &QToolButton::clicked, this, [this, e = edit] {
            if (!choosePlu_)
                return;
            if (const auto chosen = choosePlu_(this))
                e->setText(QString::fromStdString(*chosen));
        });

    static const char* const titles[] = {QT_TRANSLATE_NOOP("zelkon::TfrmPrintShelf", "PLU Code"),
                                         QT_TRANSLATE_NOOP("zelkon::TfrmPrintShelf", "Short Description"),
                                         QT_TRANSLATE_NOOP("zelkon::TfrmPrintShelf", "Price"),
                                         QT_TRANSLATE_NOOP("zelkon::TfrmPrintShelf", "Barcode"),
                                         QT_TRANSLATE_NOOP("zelkon::TfrmPrintShelf", "ALU Code"),
                                         QT_TRANSLATE_NOOP("zelkon::TfrmPrintShelf", "Color"),
                                         QT_TRANSLATE_NOOP("zelkon::TfrmPrintShelf", "Size"),
                                         QT_TRANSLATE_NOOP("zelkon::TfrmPrintShelf", "PluLinkID")};
    // Cell columns 0 to 7 and the header titles line up one to one with the cells array.
    rows = new ShelfRowsModel(
        model_.rows, 8, 2,
        [](const ShelfRow& r, int column) {
            const std::string* cells[] = {
                &r.pluCode, &r.shortDescription, &r.priceText, &r.barcode, &r.alu, &r.color, &r.size, &r.linkId};
            return QString::fromStdString(*cells[column]);
        },
        [](int section) { return Tr(titles[section]); }, this);
    ListView1->setModel(rows);
    TickSelectedRowsWithSpace(ListView1);
    ListView1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Fixed rows of the font height plus 6 pixels, for example 14 + 6 = 20.
    ListView1->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    // The short description takes the spare width; the other columns get fixed widths below.
    ListView1->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    // Codes as wide as their longest usual values, the header's title at least.
    const QFontMetrics metrics = ListView1->fontMetrics();
    const std::pair<int, const char*> widths[] = {{0, "0000000000000"}, {2, "000,000.00"}, {3, "0000000000000"},
                                                  {4, "ALU0000000000"}, {5, "Colour00"},   {6, "Size0000"},
                                                  {7, "L0000000000"}};
    // Each width is the sample's advance plus 24 pixels, or the header's size hint when that is
    // wider; a 90-pixel sample under a 70-pixel hint gives 114.
    for (const auto& [column, sample] : widths)
        ListView1->horizontalHeader()->resizeSection(
            column,
            std::max(metrics.horizontalAdvance(sample) + 24, ListView1->horizontalHeader()->sectionSizeHint(column)));
    Label17->setText(RecordText(model_.recordText));

    // An interval of 0 fires whenever the event loop is idle, so the list grows page by page while
    // clicks are still handled.
    loader_ = new QTimer(this);
    loader_->setInterval(0);
    connect(loader_, &QTimer::timeout, this, [this] { LoadNextPage(); });
    connect(CheckBox1, &QCheckBox::clicked, this, [this] { CheckBox1Click(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] {
        // The loader stops first so that no page is appended to the cleared rows.
        loader_->stop();
        model_.ClearAll();
        rows->Reset();
    });
    connect(BitBtn3, &QPushButton::clicked, this, [this] {
        // The row count stays the same, so only a refresh of the view is needed.
        model_.TickAll(true);
        rows->Refresh();
    });
    connect(BitBtn4, &QPushButton::clicked, this, [this] {
        model_.TickAll(false);
        rows->Refresh();
    });
    connect(BitBtn5, &QPushButton::clicked, this, [this] {
        model_.UntickZeroPrice();
        rows->Refresh();
    });
    connect(BitBtn6, &QPushButton::clicked, this, [this] { BitBtn6Click(); });
    connect(BitBtn7, &QPushButton::clicked, this, &QDialog::reject);
}

// Only the ranges of the mode can be edited: the PLU pair, or the six code pairs.
void TfrmPrintShelf::CheckBox1Click() {
    const bool plu = CheckBox1->isChecked();
    for (QWidget* w :
         std::initializer_list<QWidget*>{LookupComboDg2, LookupComboDg3, LookupComboDg2Button, LookupComboDg3Button})
        w->setEnabled(plu);
    for (QComboBox* box : {wwDBLookupCombo3, wwDBLookupCombo4, wwDBLookupCombo5, wwDBLookupCombo6, wwDBLookupCombo7,
                           wwDBLookupCombo8, wwDBLookupCombo9, wwDBLookupCombo10, wwDBLookupCombo11, wwDBLookupCombo12,
                           wwDBLookupCombo13, wwDBLookupCombo14})
        box->setEnabled(!plu);
}

void TfrmPrintShelf::ReadControls() {
    ShelfCriteria& c = model_.criteria;
    const auto text = [](QComboBox* box) { return box->currentText().toStdString(); };
    c.pluOnly = CheckBox1->isChecked();
    c.plu = {LookupComboDg2->text().toStdString(), LookupComboDg3->text().toStdString()};
    c.brand = {text(wwDBLookupCombo3), text(wwDBLookupCombo4)};
    c.category = {text(wwDBLookupCombo5), text(wwDBLookupCombo6)};
    c.group = {text(wwDBLookupCombo7), text(wwDBLookupCombo8)};
    c.department = {text(wwDBLookupCombo9), text(wwDBLookupCombo10)};
    c.supplier = {text(wwDBLookupCombo11), text(wwDBLookupCombo12)};
    c.shelf = {text(wwDBLookupCombo13), text(wwDBLookupCombo14)};
    model_.priceLevel = wwDBLookupCombo1->currentText().toStdString();
    // currentIndex() is -1 when nothing is chosen; std::max maps that to the first layout or
    // pricing.
    model_.layout = std::max(0, ComboBox1->currentIndex());
    model_.pricing = static_cast<ShelfPricing>(std::max(0, ComboBox2->currentIndex()));
}

void TfrmPrintShelf::BitBtn1Click() {
    // A load still running is stopped before the criteria change under it.
    loader_->stop();
    ReadControls();
    // Reset runs even when Refresh failed, so the list matches whatever the model holds; the
    // loader starts only after a refresh that succeeded.
    const bool started = RunUserAction(*messages_, [this] { model_.Refresh(); });
    rows->Reset();
    if (started)
        loader_->start();
}

void TfrmPrintShelf::LoadNextPage() {
    // Rows from `first` on are the ones this page adds, and Appended reports them to the view.
    const int first = static_cast<int>(model_.rows.size());
    bool more = false;
    // A failed page shows its message and ends the load, as the last page does.
    if (!RunUserAction(*messages_, [&] { more = model_.LoadPage(kPage); }))
        more = false;
    rows->Appended(first);
    Label17->setText(RecordText(model_.recordText));
    if (!more)
        loader_->stop();
}

void TfrmPrintShelf::FinishLoading() {
    // Each pass loads one page; LoadNextPage stops the timer after the last or a failed page,
    // which ends the loop.
    while (loader_->isActive())
        LoadNextPage();
}

void TfrmPrintShelf::BitBtn6Click() {
    ReadControls();
    std::optional<ShelfRecords> records;
    // Returns without a dialog when the model fails or gives no records.
    if (!RunUserAction(*messages_, [&] { records = model_.PrintRecords(); }) || !records)
        return;
    // The rows are moved into the source, which lives only until the modal report dialog returns.
    report::TableSource source(records->columns, std::move(records->rows));
    // Index 0 to 3 becomes layout 1 to 4; index 2 opens layout 3, a "Listing" dialog.
    OpenShelfReport(model_.layout + 1, settings_, source, this, actions_);
}

void OpenShelfScreen(QWidget* parent, AppSettings& settings) {
    QtMessages messages(parent);
    std::unique_ptr<DbShelfData> data;
    // A database that cannot be opened ends here with its message.
    if (!RunUserAction(messages, [&] { data = std::make_unique<DbShelfData>(settings.ProgramFolder); }))
        return;
    // The PLU range boxes' list: the active items, searched and ordered by PLU code.
    data::Dataset items("qryStockFilter", data::Dataset::Kind::Query, DbShelfData::Database1);
    items.setSql("Select * From Mas_Stock\nWhere M_Active='T'");
    // The chooser holds items, settings and messages by reference; they stay valid because the
    // screen runs modally inside this function.
    const auto choosePlu = [&items, &settings, &messages](QWidget* owner) {
        std::optional<std::string> code;
        RunUserAction(messages, [&] {
            data::LookupDialogOptions options;
            const auto column = [](const char* field, int width, const char* title) {
                // Each column line is field, width and translated title separated by tabs, for
                // example M_PLUCODE, 17 and PLU Code.
                return QString("%1\t%2\t%3").arg(field).arg(width).arg(Tr(title));
            };
            options.columnLines = {
                column("M_PLUCODE", 17, QT_TRANSLATE_NOOP("zelkon::TfrmPrintShelf", "PLU Code")),
                column("M_DESC", 40, QT_TRANSLATE_NOOP("zelkon::TfrmPrintShelf", "Description")),
                column("M_SHORTDESC", 30, QT_TRANSLATE_NOOP("zelkon::TfrmPrintShelf", "Short Description"))};
            // The caption is looked up in the lookup dialog's own translation context.
            options.caption = QCoreApplication::translate("zelkon::data::TfrmLookupDlg", "Trimming Search Record");
            options.defaultMatch = QString::fromStdString(settings.DefaultMatch);
            data::ChosenRow chosen;
            // Only a confirmed choice sets the code, trimmed of surrounding spaces; a cancel or a
            // failure returns nothing.
            if (data::ExecuteLookupDialog(&items, options, chosen, owner))
                code = chosen.value("M_PLUCODE").toString().trimmed().toStdString();
        });
        return code;
    };
    TfrmPrintShelf screen(settings, *data, {}, parent, choosePlu);
    screen.exec();
}

} // namespace zelkon
