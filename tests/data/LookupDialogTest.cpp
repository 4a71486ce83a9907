// The lookup list and the lookup combo on the offscreen platform, over the data module's datasets.
#include "data/DataTestSupport.h"
#include "data/DatasetModel.h"
#include "data/LookCboDlg2.h"
#include "data/LookDlg.h"
#include "data/SqlText.h"
#include "data/dm_Barcode.h"
#include "support/ModelChecks.h"
#include "support/RowName.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <vector>

namespace zelkon::testing {
namespace {

using namespace data;

// Answers the next modal box with OK and keeps its text.
QString* ArmMessageBox(QObject* context) {
    auto* text = new QString;
    QTimer::singleShot(0, context, [text] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            *text = box->text();
            box->accept();
        }
    });
    return text;
}

// The print screen's stock search columns with the PLU code first.
QStringList StockColumns() {
    return {"M_PLUCODE\t17\tPlu Code", "M_DESC\t40\tDescription", "M_ODESC\t40\tOther Description",
            "M_COLOR\t12\tAttribute", "M_SIZE\t12\t-"};
}

class Lookup : public ::testing::Test {
  protected:
    explicit Lookup(std::int64_t items = 30) : shop(items) {}
    void SetUp() override { module = std::make_unique<TdmBarcode>(shop.Settings()); }
    void TearDown() override { module.reset(); }

    // A dialog over qryStock, shown as the list opens.
    std::unique_ptr<TfrmLookupDlg> Open(Dataset* d, const QStringList& columns, MatchMode mode = MatchMode::Partial) {
        auto dialog = std::make_unique<TfrmLookupDlg>(d);
        models.Watch(dialog->model());
        dialog->baseSql = d->sql();
        dialog->setMatchMode(mode);
        dialog->setColumnLines(columns);
        dialog->show();
        return dialog;
    }
    static void Type(TfrmLookupDlg& dialog, const QString& text) {
        dialog.edtSearchChr->clear();
        // Key by key with the character as the key's text, so that letters outside ASCII type too.
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, dialog.edtSearchChr, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::keyClick(dialog.edtSearchChr, Qt::Key_Return);
    }
    static QStringList Shown(TfrmLookupDlg& dialog, int column = 0) {
        QStringList out;
        DatasetModel* m = dialog.model();
        while (m->canFetchMore())
            m->fetchMore();
        for (int r = 0; r < m->rowCount(); ++r)
            out << m->data(m->index(r, column)).toString();
        return out;
    }

    TestShop shop;
    // Outlives the dialogs of a test and the data module's datasets.
    WatchedModels models;
    std::unique_ptr<TdmBarcode> module;
};

TEST_F(Lookup, OpensOrderedBySearchColumnAndOffersEveryTitledColumn) {
    auto dialog = Open(module->qryStock, StockColumns());
    QStringList titles;
    for (int i = 0; i < dialog->cboSearchBy->count(); ++i)
        titles << dialog->cboSearchBy->itemText(i);
    EXPECT_EQ(titles, (QStringList{"Plu Code", "Description", "Other Description", "Attribute"})); // "-" is not offered
    const QStringList plus = Shown(*dialog);
    EXPECT_EQ(plus.size(), 30 - 6); // hidden items are not listed
    QStringList sorted = plus;
    sorted.sort();
    EXPECT_EQ(plus, sorted);
    // Choosing the description column moves it first and orders the list by it.
    dialog->cboSearchBy->setCurrentIndex(1);
    EXPECT_EQ(dialog->model()->headerData(0, Qt::Horizontal).toString(), "Description");
    const QStringList descriptions = Shown(*dialog);
    sorted = descriptions;
    std::sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) { return a.toUtf8() < b.toUtf8(); });
    EXPECT_EQ(descriptions, sorted);
}

TEST_F(Lookup, RowsWithoutAValueComeFirstInTheListOnEveryEngine) {
    // Items 5, 11, 17, 23 and 29 have no attribute; 17 is hidden.
    auto dialog = Open(module->qryStock, StockColumns());
    dialog->cboSearchBy->setCurrentIndex(3); // Attribute
    const QStringList attributes = Shown(*dialog);
    ASSERT_EQ(attributes.size(), 24);
    const int empty = static_cast<int>(std::count(attributes.begin(), attributes.end(), QString()));
    EXPECT_EQ(empty, 4);
    EXPECT_EQ(attributes.mid(0, empty).join('|').toStdString(), QStringList(empty, QString()).join('|').toStdString())
        << attributes.join('|').toStdString();
}

const char* ModeName(MatchMode mode) {
    return mode == MatchMode::Exact ? "exact" : mode == MatchMode::Begin ? "begin" : "partial";
}

struct SearchCase {
    MatchMode mode;
    const char* text;
    QStringList expected;
};

void PrintTo(const SearchCase& c, std::ostream* os) { *os << ModeName(c.mode) << " \"" << c.text << '"'; }

class LookupSearch : public Lookup, public ::testing::WithParamInterface<SearchCase> {};

TEST_P(LookupSearch, SearchTextNarrowsByMatchModeCaseInsensitively) {
    const SearchCase& c = GetParam();
    auto dialog = Open(module->qryStock, StockColumns());
    dialog->setMatchMode(c.mode);
    Type(*dialog, c.text);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(Shown(*dialog), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Lookup, LookupSearch,
    ::testing::ValuesIn(std::vector<SearchCase>{
        {MatchMode::Exact, "100012", {"100012"}},
        {MatchMode::Begin, "10002", {"100020", "100021", "100022", "100023", "100024", "100025", "100026", "100029"}},
        {MatchMode::Partial,
         "0001",
         {"100001", "100010", "100011", "100012", "100013", "100014", "100015", "100016", "100019"}},
        {MatchMode::Partial, "1000_2", {"100002", "100012", "100022"}}, // the engine's wildcard
        {MatchMode::Exact, "it's", {}},                                 // a quote is quoted, not an error
    }));

TEST_F(Lookup, DescriptionSearchIgnoresCaseAndEmptyTextListsEverything) {
    auto dialog = Open(module->qryStock, StockColumns());
    // Accents and case: the description column, partial match.
    dialog->cboSearchBy->setCurrentIndex(1);
    dialog->setMatchMode(MatchMode::Partial);
    Type(*dialog, "KOPI o");
    for (const QString& d : Shown(*dialog, 0))
        EXPECT_TRUE(d.toUpper().contains("KOPI O")) << d.toStdString();
    // An empty text lists everything again, ordered by the search column.
    Type(*dialog, "");
    EXPECT_EQ(Shown(*dialog).size(), 24);
}

TEST_F(Lookup, AccentedSearchTextFindsTheSameRowsOnEveryEngine) {
    // Letters outside ASCII keep their case on both sides of the comparison: the text typed
    // finds the descriptions that hold it as typed.
    QStringList expected;
    for (const QString& d : shop.Column(Alias::App, "SELECT M_DESC FROM MAS_STOCK WHERE M_CS_ROW >= 0 AND "
                                                    "M_CS_COL >= 0"))
        if (d.contains(QString::fromUtf8("é")))
            expected << d;
    std::sort(expected.begin(), expected.end(),
              [](const QString& a, const QString& b) { return a.toUtf8() < b.toUtf8(); });
    ASSERT_FALSE(expected.isEmpty()) << "the demo items have accented descriptions";

    auto dialog = Open(module->qryStock, StockColumns());
    dialog->cboSearchBy->setCurrentIndex(1); // Description
    for (MatchMode mode : {MatchMode::Partial, MatchMode::Exact}) {
        dialog->setMatchMode(mode);
        const QString text = mode == MatchMode::Partial ? QString::fromUtf8("é") : expected.front().toLower();
        SCOPED_TRACE(text.toStdString());
        Type(*dialog, text);
        const QStringList shown = Shown(*dialog);
        if (mode == MatchMode::Partial)
            EXPECT_EQ(shown.join('|').toStdString(), expected.join('|').toStdString());
        else
            EXPECT_TRUE(!shown.isEmpty() && shown.front() == expected.front()) << shown.join('|').toStdString();
    }
}

// A backslash and a quote in a search text are characters like any other on both engines, also
// where the server reads a backslash in a literal as an escape by default.
class LookupBackslash : public Lookup {
  protected:
    // Two items whose descriptions hold a backslash and a "%", on a server that reads a backslash
    // in a literal as an escape by default.
    void SetUp() override {
        Lookup::SetUp();
        shop.Exec(Alias::App, "INSERT INTO MAS_STOCK (M_PLULINKID, M_PLUCODE, M_DESC, M_CS_ROW, M_CS_COL) VALUES "
                              "('LX1', '900001', 'A\\B SLASH', 0, 0), ('LX2', '900002', 'DISC 50%', 0, 0)");
        if (OnPostgres()) {
            shop.Exec(Alias::App, "DO $$ BEGIN EXECUTE format('ALTER DATABASE %I SET standard_conforming_strings = "
                                  "off', current_database()); END $$");
            module.reset();
            module = std::make_unique<TdmBarcode>(shop.Settings()); // sessions with the server's default
        }
    }
};

class BackslashSearch : public LookupBackslash, public ::testing::WithParamInterface<SearchCase> {};

TEST_P(BackslashSearch, BackslashesAndQuotesAreOrdinaryCharactersOnEveryEngine) {
    const SearchCase& c = GetParam();
    auto dialog = Open(module->qryStock, StockColumns());
    dialog->cboSearchBy->setCurrentIndex(1); // Description
    dialog->setMatchMode(c.mode);
    Type(*dialog, c.text);
    EXPECT_EQ(Shown(*dialog).join('|').toStdString(), c.expected.join('|').toStdString());
}

const QStringList kSlash{"A\\B SLASH"};

INSTANTIATE_TEST_SUITE_P(Lookup, BackslashSearch,
                         ::testing::ValuesIn(std::vector<SearchCase>{
                             {MatchMode::Partial, "\\", kSlash},
                             {MatchMode::Partial, "a\\b", kSlash},
                             {MatchMode::Begin, "A\\", kSlash},
                             {MatchMode::Exact, "a\\b slash", kSlash},
                             {MatchMode::Partial, "\\%", kSlash},        // "%" after a backslash is still a wildcard
                             {MatchMode::Partial, "\\') OR 1=1 --", {}}, // nothing typed ends the literal
                         }));

TEST_F(LookupBackslash, QuotedValueAfterABackslashStaysOneLiteral) {
    // Any statement built as text: a quoted value after a backslash stays one literal.
    module->TempQry->setSql(QString::fromStdString("Select M_PluCode From Mas_Stock Where M_PluCode = " +
                                                   SqlQuoted("\\' OR M_CS_ROW < 0 --")));
    module->TempQry->open();
    EXPECT_TRUE(module->TempQry->isEmpty())
        << "hidden items listed: " << module->TempQry->asString("M_PLUCODE").toStdString();
}

TEST_F(Lookup, EnterTwiceAcceptsTheFirstRowAndTheQueryIsPutBack) {
    ChosenRow chosen;
    LookupDialogOptions options;
    options.columnLines = StockColumns();
    options.defaultMatch = "B";
    QTimer::singleShot(0, this->module.get(), [this] {
        auto* dialog = qobject_cast<TfrmLookupDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        models.Watch(dialog->model()); // from the list shown on: the searches typed
        EXPECT_TRUE(dialog->rbBegin->isChecked());
        QTest::keyClicks(dialog->edtSearchChr, "10001");
        QTest::keyClick(dialog->edtSearchChr, Qt::Key_Return);
        QTest::keyClick(dialog->edtSearchChr, Qt::Key_Return);
    });
    const QString sql = module->qryStock->sql();
    ASSERT_TRUE(ExecuteLookupDialog(module->qryStock, options, chosen));
    EXPECT_EQ(chosen.value("m_plucode").toString(), "100010");
    EXPECT_EQ(chosen.value("M_PLULINKID").toString(), QString::fromStdString(DemoItemKeys(10).linkId));
    EXPECT_TRUE(chosen.value("NO_SUCH_FIELD").isNull());
    EXPECT_EQ(module->qryStock->sql(), sql);
    ASSERT_TRUE(module->qryStock->isOpen());
    EXPECT_EQ(module->qryStock->asString("M_PLUCODE"), "100010");
}

// A list longer than a page: the grid reads it a page at a time through every reset (a new
// search, one that finds nothing, a refresh) and every locate, with the item model tester
// watching each change the grid is told of.
class LongLookup : public Lookup {
  protected:
    LongLookup() : Lookup(260) {}
};

TEST_F(LongLookup, PagesThroughSearchesLocatesAndRefreshes) {
    QStringList visible = shop.Column(Alias::App, "SELECT M_PLUCODE FROM MAS_STOCK WHERE M_CS_ROW >= 0 AND "
                                                  "M_CS_COL >= 0");
    visible.sort();
    ASSERT_GT(visible.size(), 2 * DatasetModel::PageRows);

    auto dialog = Open(module->qryStock, StockColumns());
    DatasetModel* model = dialog->model();
    QTableView* grid = dialog->grdLookup;
    // The list opens with its first page and the first row current.
    EXPECT_EQ(model->rowCount(), DatasetModel::PageRows);
    EXPECT_EQ(grid->currentIndex().row(), 0);
    // Paging down in the grid moves the current row and the dataset with it.
    grid->setFocus();
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(grid, Qt::Key_PageDown);
    const int paged = grid->currentIndex().row();
    EXPECT_GT(paged, 0);
    EXPECT_EQ(module->qryStock->asString("M_PLUCODE"), model->data(model->index(paged, 0)).toString());
    // Read to the end, every row once and in order.
    EXPECT_EQ(Shown(*dialog).join('|').toStdString(), visible.join('|').toStdString());

    // A search that finds nothing empties the list; an empty one lists the first page again.
    Type(*dialog, "nothing like it");
    EXPECT_EQ(model->rowCount(), 0);
    EXPECT_FALSE(model->canFetchMore());
    Type(*dialog, "");
    EXPECT_EQ(model->rowCount(), DatasetModel::PageRows);
    EXPECT_EQ(grid->currentIndex().row(), 0);
    EXPECT_EQ(Shown(*dialog).size(), visible.size());

    // A table: a locate past the pages read reads up to its row and makes it current; a refresh
    // starts again from the first page and the first row.
    auto table = Open(module->tblStock, {"M_PLUCODE\t17\tPlu Code", "M_DESC\t40\tDescription"});
    model = table->model();
    const QString far = visible[2 * DatasetModel::PageRows + 1];
    Type(*table, far);
    ASSERT_EQ(module->tblStock->asString("M_PLUCODE"), far);
    const int row = table->grdLookup->currentIndex().row();
    EXPECT_EQ(row, 2 * DatasetModel::PageRows + 1);
    EXPECT_EQ(model->data(model->index(row, 0)).toString(), far);
    module->tblStock->refresh();
    EXPECT_EQ(model->rowCount(), DatasetModel::PageRows);
    EXPECT_EQ(table->grdLookup->currentIndex().row(), 0);
    EXPECT_EQ(model->data(model->index(0, 0)).toString(), visible.front());
}

TEST_F(Lookup, RejectedStatementGivesASilentEmptyListAndOkThenCancels) {
    module->TempQry->setSql("Select M_PluCode, M_Desc From Mas_Stock Union Select M_PluCode, M_Desc From Mas_Stock");
    module->TempQry->open();
    auto dialog = Open(module->TempQry, {"M_PLUCODE\t15\tPlu Code"});
    // Each part of the union gets its own ORDER BY, which the engine refuses: no message, no rows.
    EXPECT_EQ(dialog->model()->rowCount(), 0);
    EXPECT_TRUE(dialog->isVisible());
    dialog->btnOk->click();
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
}

TEST_F(Lookup, TableDatasetMovesToTheFirstMatchOrSaysNotFound) {
    auto dialog = Open(module->tblStock, {"M_PLUCODE\t17\tPlu Code", "M_DESC\t40\tDescription"});
    Type(*dialog, "10002");
    EXPECT_EQ(module->tblStock->asString("M_PLUCODE"), "100020");
    QString* text = ArmMessageBox(dialog.get());
    Type(*dialog, "9x");
    EXPECT_EQ(*text, "Plu Code 9x Not Found !");
    delete text;
}

struct NotFoundCase {
    const char* text;
    const char* message;
};

void PrintTo(const NotFoundCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class NotAValue : public Lookup, public ::testing::WithParamInterface<NotFoundCase> {};

TEST_P(NotAValue, TextThatIsNoValueOfTheSearchColumnIsNotFound) {
    const NotFoundCase& c = GetParam();
    // A line without a quantity: a search text that is no number must not find it.
    shop.Exec(Alias::Stk, "INSERT INTO STK_SLEDGER (S_ID, S_SEQNO, S_PLULINKID, S_PLUCODE, S_QTY, S_LABELQTY) "
                          "VALUES ('A-NULL', 1, NULL, '100001', NULL, 3)");
    Dataset lines("lines", Dataset::Kind::Table, TdmBarcode::dbStk);
    lines.setTable("STK_SLEDGER");
    lines.setOrder("S_ID;S_SEQNO");
    lines.open();
    auto dialog = Open(&lines, {"S_QTY\t10\tQuantity", "S_LABELQTY\t10\tLabels"});
    const QString before = lines.asString("S_ID") + "/" + lines.asString("S_SEQNO");
    QString* text = ArmMessageBox(dialog.get());
    Type(*dialog, c.text);
    EXPECT_EQ(*text, c.message);
    delete text;
    EXPECT_EQ(lines.asString("S_ID") + "/" + lines.asString("S_SEQNO"), before);
}

INSTANTIATE_TEST_SUITE_P(Lookup, NotAValue,
                         ::testing::ValuesIn(std::vector<NotFoundCase>{
                             {"abc", "Quantity abc Not Found !"},
                             {"1,5kg", "Quantity 1,5kg Not Found !"},
                         }));

TEST_F(Lookup, LostConnectionShowsTheDataLayersMessageAndTheListStaysOpen) {
    module->qryStock->setPageSize(5); // rows past the fifth are read when the user reaches them
    auto dialog = Open(module->qryStock, StockColumns());
    DatasetModel* model = dialog->model();
    while (model->canFetchMore())
        model->fetchMore();
    ASSERT_GT(model->rowCount(), 20);
    QSqlDatabase::database(TdmBarcode::dbApp, false).close();

    QString* text = ArmMessageBox(dialog.get());
    dialog->grdLookup->setFocus();
    QTest::mouseClick(dialog->grdLookup->viewport(), Qt::LeftButton, {},
                      dialog->grdLookup->visualRect(model->index(20, 0)).center());
    EXPECT_NE(text->indexOf(TdmBarcode::dbApp), -1) << text->toStdString();
    delete text;
    EXPECT_TRUE(dialog->isVisible());

    // The search runs again on the lost connection: the message, and an empty list.
    text = ArmMessageBox(dialog.get());
    Type(*dialog, "1000");
    EXPECT_NE(text->indexOf(TdmBarcode::dbApp), -1) << text->toStdString();
    delete text;
    EXPECT_TRUE(dialog->isVisible());
    dialog->btnOk->click();
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
}

TEST_F(Lookup, ServerEndingTheSessionIsShownNotTakenForARejectedSearch) {
    if (!OnPostgres())
        GTEST_SKIP() << "an SQLite file cannot end the program's session";
    auto dialog = Open(module->qryStock, StockColumns());
    QSqlQuery pid(QSqlDatabase::database(TdmBarcode::dbApp, false));
    ASSERT_TRUE(pid.exec("SELECT pg_backend_pid()") && pid.next());
    shop.Scalar(Alias::App, "SELECT pg_terminate_backend(" + pid.value(0).toString().toStdString() + ")");

    // The first statement after the server ended the session, then the ones after it.
    for (const char* search : {"1000", "1001"}) {
        SCOPED_TRACE(search);
        QString* text = ArmMessageBox(dialog.get());
        Type(*dialog, search);
        EXPECT_FALSE(text->isEmpty());
        delete text;
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->model()->rowCount(), 0);
    }
}

// Each column is as wide as its width in characters, or wider where its title or its values need
// it (a store code in a column of 2 characters); the dialog is as wide as its columns.
struct SizeCase {
    const char* name;
    const char* dataset;
    QStringList columns;
    std::vector<int> chars;
};

void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.name; }

class DialogSize : public Lookup, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(DialogSize, FirstShowSizesTheDialogFromTheColumns) {
    const SizeCase& c = GetParam();
    auto dialog = Open(module->dataset(c.dataset), c.columns);
    const QTableView* grid = dialog->grdLookup;
    const int chars = grid->fontMetrics().averageCharWidth();
    int width = grid->verticalHeader()->width() + 1 + 38;
    for (int i = 0; i < static_cast<int>(c.chars.size()); ++i) {
        const int column = grid->columnWidth(i);
        EXPECT_GE(column, c.chars[static_cast<std::size_t>(i)] * chars) << i;
        EXPECT_GE(column, static_cast<const QAbstractItemView*>(grid)->sizeHintForColumn(i)) << i; // values
        EXPECT_GE(column, grid->horizontalHeader()->sectionSizeHint(i)) << i;                      // title
        width += column + 1;
    }
    // No smaller than its controls need, no larger than the screen less 16 pixels.
    EXPECT_EQ(dialog->width(), std::clamp(width, dialog->minimumSizeHint().width(), dialog->maximumWidth()));
    EXPECT_EQ(dialog->height(),
              std::clamp(static_cast<int>(0.6 * width), dialog->minimumSizeHint().height(), dialog->maximumHeight()));
}

INSTANTIATE_TEST_SUITE_P(
    Lookup, DialogSize,
    ::testing::ValuesIn(std::vector<SizeCase>{
        {"the stock search", "qryStock", StockColumns(), {17, 40, 40, 12, 12}},
        {"codes wider than their columns", "tblStore", {"M_CODE\t2\tCode", "M_DESC\t3\tDescription"}, {2, 3}},
    }),
    [](const auto& row) { return RowName(row.param.name); });

TEST_F(Lookup, ComboTakesTheChosenValueAndReportsWhetherARowWasChosen) {
    TLookupComboDg combo;
    combo.LookupTable = module->qqryStock;
    combo.LookupField = "M_PluCode";
    combo.setSelected({"M_PLUCODE,15,\"Plu Code\"", "M_DESC#940#9Description"});
    EXPECT_EQ(combo.Selected(), (QStringList{"M_PLUCODE\t15\tPlu Code", "M_DESC\t40\tDescription"}));
    QList<bool> closeUps;
    combo.OnCloseUp = [&](TLookupComboDg*, Dataset* fillTable, bool modified) {
        EXPECT_EQ(fillTable, nullptr);
        closeUps << modified;
    };
    combo.setText("typed");
    // OK on an empty list: cancelled, the text stays.
    QTimer::singleShot(0, &combo, [this] {
        auto* dialog = qobject_cast<TfrmLookupDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        models.Watch(dialog->model());
        dialog->setMatchMode(MatchMode::Exact);
        QTest::keyClicks(dialog->edtSearchChr, "none");
        QTest::keyClick(dialog->edtSearchChr, Qt::Key_Return);
        dialog->btnOk->click();
    });
    combo.DropDown();
    EXPECT_EQ(combo.text(), "typed");
    QTimer::singleShot(0, &combo, [this] {
        auto* dialog = qobject_cast<TfrmLookupDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        models.Watch(dialog->model());
        QTest::keyClicks(dialog->edtSearchChr, "100005");
        QTest::keyClick(dialog->edtSearchChr, Qt::Key_Return);
        QTest::keyClick(dialog->edtSearchChr, Qt::Key_Return, Qt::ControlModifier);
    });
    combo.DropDown();
    EXPECT_EQ(combo.text(), "100005");
    EXPECT_EQ(closeUps, (QList<bool>{false, true}));
    EXPECT_EQ(combo.chosenValue("M_DESC").toString().isEmpty(), false);
}

TEST_F(Lookup, ComboWithoutTableOrFieldShowsTheErrorBox) {
    TLookupComboDg combo;
    combo.LookupField = "M_PLUCODE";
    QString* text = ArmMessageBox(&combo);
    combo.DropDown();
    EXPECT_EQ(*text, "No lookup table/lookup field specified !");
    delete text;
}

TEST(LookupHelpers, TextToFieldValueByType) {
    EXPECT_EQ(TextToFieldValue(" ab ", ColumnType::Text).toString(), " ab ");
    EXPECT_EQ(TextToFieldValue("  ", ColumnType::Integer).toInt(), 0);
    EXPECT_EQ(TextToFieldValue("42", ColumnType::SmallInt).toInt(), 42);
    EXPECT_EQ(TextToFieldValue("", ColumnType::Float).toDouble(), 0.0);
    EXPECT_EQ(TextToFieldValue("2.5", ColumnType::Float).toDouble(), 2.5);
    EXPECT_EQ(TextToFieldValue("31/05/2024", ColumnType::DateTime).toDateTime(),
              QDateTime(QDate(2024, 5, 31), QTime(0, 0)));
    EXPECT_TRUE(TextToFieldValue("x", ColumnType::Blob).isNull());
}

} // namespace
} // namespace zelkon::testing
