/*
 * Opens the print screen together with its database module, print data and delivery devices, and
 * hands the screen its lookup lists, price levels and batch and document dialogs as callbacks in
 * PrintScreenServices. The session owns the module, the data and the devices; the callbacks hold
 * references to the session and the module, so they work only while the session lives. The batch
 * and document dialogs drive the screen's own widgets through the Screen targets, so each label
 * goes through the screen's item fill and its "&OK". OpenPrintScreen builds the session and the
 * screen as one user action and shows the screen only when both were built.
 */
#include "print/PrintScreenOpen.h"

#include "batch/DbBatchData.h"
#include "batch/DbDocumentData.h"
#include "batch/dlg_BatchLabel.h"
#include "batch/dlg_CallReceive.h"
#include "common/Errors.h"
#include "data/Connections.h"
#include "data/LookDlg.h"
#include "data/dm_Barcode.h"
#include "engine/DeliveryDevices.h"
#include "print/DbPrintData.h"
#include "print/PrintModelTargets.h"
#include "print/frm_Print.h"
#include "shell/QtMessages.h"
#include "shell/SpinEdits.h"
#include "shell/UserAction.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QLineEdit>
#include <QSpinBox>

#include <algorithm>
#include <memory>

namespace zelkon {
namespace {

// The context is the print screen's, so texts marked with QT_TRANSLATE_NOOP under that context
// find their translations.
QString Caption(const char* text) { return QCoreApplication::translate("zelkon::TfrmPrint", text); }

// The stock search list shows the code column of the search type first and searches by it.
QStringList StockSearchColumns(int searchType) {
    const auto column = [](const char* field, int width, const char* title) {
        // Each line is the field, its width and its title, separated by tabs, e.g. "M_PLUCODE", 17
        // and "Plu Code".
        return QString("%1\t%2\t%3").arg(field).arg(width).arg(Caption(title));
    };
    // The PLU code column is the default; a barcode or ALU search swaps in its own column, 40
    // wide.
    QString code = column("M_PLUCODE", 17, QT_TRANSLATE_NOOP("zelkon::TfrmPrint", "Plu Code"));
    if (searchType == PrintScreenModel::Barcode)
        code = column("M_BARCODE", 40, QT_TRANSLATE_NOOP("zelkon::TfrmPrint", "Barcode"));
    else if (searchType == PrintScreenModel::Alu)
        code = column("M_ALU", 40, QT_TRANSLATE_NOOP("zelkon::TfrmPrint", "Alu"));
    // The code column comes first, followed by eight fixed columns, nine in all.
    return {code,
            column("M_DESC", 40, QT_TRANSLATE_NOOP("zelkon::TfrmPrint", "Description")),
            column("M_ODESC", 40, QT_TRANSLATE_NOOP("zelkon::TfrmPrint", "Other Description")),
            column("M_COLOR", 12, QT_TRANSLATE_NOOP("zelkon::TfrmPrint", "Attribute")),
            column("M_SIZE", 12, QT_TRANSLATE_NOOP("zelkon::TfrmPrint", "Size")),
            column("M_BRAND", 10, QT_TRANSLATE_NOOP("zelkon::TfrmPrint", "Brand")),
            column("M_CATEGORY", 10, QT_TRANSLATE_NOOP("zelkon::TfrmPrint", "Category")),
            column("M_GROUP", 10, QT_TRANSLATE_NOOP("zelkon::TfrmPrint", "Group")),
            column("M_DEPARTMENT", 10, QT_TRANSLATE_NOOP("zelkon::TfrmPrint", "Department"))};
}

QStringList StoreColumns() {
    return {QString("M_CODE\t6\t") + Caption(QT_TRANSLATE_NOOP("zelkon::TfrmPrint", "Code")),
            QString("M_DESC\t40\t") + Caption(QT_TRANSLATE_NOOP("zelkon::TfrmPrint", "Description")),
            QString("M_ODESC\t40\t") + Caption(QT_TRANSLATE_NOOP("zelkon::TfrmPrint", "Other Description"))};
}

// Runs a lookup list and gives the chosen row's value of `resultField`; a data error is shown and
// counts as a cancelled choice.
std::optional<std::string> ChooseRow(data::Dataset* dataset, const data::LookupDialogOptions& options,
                                     const QString& resultField, QWidget* parent, QtMessages& messages) {
    // Stays empty when the list is cancelled or the action fails.
    std::optional<std::string> value;
    RunUserAction(messages, [&] {
        data::ChosenRow chosen;
        if (data::ExecuteLookupDialog(dataset, options, chosen, parent))
            value = chosen.value(resultField).toString().toStdString();
    });
    return value;
}

// Opens the level table if it was closed and leaves it open. Codes are trimmed; descriptions are
// kept as they stand.
std::vector<PriceLevelRow> PriceLevels(data::Dataset& levels) {
    std::vector<PriceLevelRow> list;
    if (!levels.isOpen())
        levels.open();
    for (levels.first(); !levels.eof(); levels.next())
        list.push_back({levels.asString("M_CODE").trimmed().toStdString(), levels.asString("M_DESC").toStdString(),
                        levels.asString("M_ODESC").toStdString()});
    return list;
}

// The batch's hand-over to the print screen itself: each row goes through the screen's controls,
// its item fill and its "&OK", so the screen shows and logs every label as it is printed. A fill
// or print action that ends early has shown its message; the run then ends quietly.
class ScreenBatchTarget : public PrintModelBatchTarget {
  public:
    // The empty delivery is never reached, because Print below goes through the screen's button
    // instead of the model's Print.
    explicit ScreenBatchTarget(TfrmPrint& screen)
        : PrintModelBatchTarget(screen.Model(), [](const LabelJob&) {}), screen_(screen) {}

    void FillItem(const std::string& linkId) override {
        // The link id is typed into the key box; a fill that fails ends the run quietly, since the
        // screen has already shown its message.
        screen_.edtPlu->setText(QString::fromStdString(linkId));
        if (!screen_.FillItemFields())
            throw SilentAbort{};
    }
    void SetScanCode(const std::string& code) override { screen_.edtBar->setText(QString::fromStdString(code)); }
    // Clamped the same way as the model's SetQuantity before it goes into the spin box.
    void SetQuantity(int quantity) override { screen_.SedtQty->setValue(std::clamp(quantity, 1, kMostLabels)); }
    void Print() override {
        if (!screen_.BitBtn1Click())
            throw SilentAbort{};
    }
    // Reads the quantity from the spin box rather than from the model's item.
    int Quantity() override { return ShownValue(*screen_.SedtQty); }

  private:
    TfrmPrint& screen_;
};

// The document run's hand-over to the print screen itself: the batch's for the item and the print
// action, the document date and supplier into the screen's fields, and for as long as it lives a
// job the print queue refuses ends the print action instead of counting as printed.
class ScreenDocumentTarget : public PrintModelDocumentTarget {
  public:
    // The flag is set for as long as this target lives and cleared again by the destructor.
    // Copying is deleted so that one object sets the flag and clears it exactly once.
    ScreenDocumentTarget(TfrmPrint& screen, ScreenBatchTarget& batch)
        : PrintModelDocumentTarget(screen.Model(), batch), screen_(screen) {
        screen_.Model().RefusedJobEndsAction = true;
    }
    ~ScreenDocumentTarget() override { screen_.Model().RefusedJobEndsAction = false; }
    ScreenDocumentTarget(const ScreenDocumentTarget&) = delete;
    ScreenDocumentTarget& operator=(const ScreenDocumentTarget&) = delete;

    void SetDocumentDate(const std::string& text) override {
        screen_.edtDocumentDate->setText(QString::fromStdString(text));
    }
    void SetSupplier(const std::string& text) override {
        // The supplier box is a combo box, so the text becomes its current entry.
        screen_.edtSupplier->setCurrentText(QString::fromStdString(text));
    }

  private:
    TfrmPrint& screen_;
};

// The rows of a code table in code order; a table the print screen did not have open is closed
// again.
std::vector<BatchCodeRow> CodeRows(data::TdmBarcode& dm, BatchCodeTable table) {
    // Indexed by the table's enum value, so this order must match BatchCodeTable's values.
    data::Dataset* const datasets[] = {dm.tblBrand,      dm.tblCategory, dm.tblGroup,
                                       dm.tblDepartment, dm.tblSupplier, dm.tblShelf};
    data::Dataset& codes = *datasets[static_cast<std::size_t>(table)];
    // Remembers whether the table was open, so a table opened only for this read is closed again.
    const bool wasOpen = codes.isOpen();
    if (!wasOpen)
        codes.open();
    std::vector<BatchCodeRow> rows;
    for (codes.first(); !codes.eof(); codes.next())
        rows.push_back({codes.asString("M_CODE").trimmed().toStdString(), codes.asString("M_DESC").toStdString(),
                        codes.asString("M_ODESC").toStdString()});
    if (!wasOpen)
        codes.close();
    return rows;
}

} // namespace

// data_ is built over *module_, so module_ has to be constructed first.
PrintScreenSession::PrintScreenSession(AppSettings& settings, QtMessages& messages)
    : settings_(settings), messages_(messages), module_(std::make_unique<data::TdmBarcode>(settings)),
      data_(std::make_unique<DbPrintData>(*module_)),
      devices_(std::make_unique<DeliveryDevices>(settings.ProgramFolder)) {}

PrintScreenSession::~PrintScreenSession() = default;

PrintScreenServices PrintScreenSession::Services() {
    // The port and queue devices come from the session's delivery devices.
    PrintScreenServices services{*data_, devices_->Port(), devices_->Queue()};
    data::TdmBarcode& dm = *module_;
    services.searchStock = [this, &dm](QWidget* owner, int searchType) {
        data::LookupDialogOptions options;
        options.columnLines = StockSearchColumns(searchType);
        options.caption = QCoreApplication::translate("zelkon::data::TfrmLookupDlg", "Trimming Search Record");
        options.defaultMatch = QString::fromStdString(settings_.DefaultMatch);
        // Gives the chosen item's M_PLULINKID, or nothing when the list was cancelled.
        return ChooseRow(dm.qryStock, options, "M_PLULINKID", owner, messages_);
    };
    services.chooseStore = [this, &dm](QWidget* owner) {
        data::LookupDialogOptions options;
        options.columnLines = StoreColumns();
        options.caption = Caption(QT_TRANSLATE_NOOP("zelkon::TfrmPrint", "Select Store"));
        auto code = ChooseRow(dm.tblStore, options, "M_CODE", owner, messages_);
        // Trims the store code, as PriceLevels and CodeRows do with their codes.
        if (code)
            *code = QString::fromStdString(*code).trimmed().toStdString();
        return code;
    };
    services.priceLevels = [this, &dm] {
        std::vector<PriceLevelRow> levels;
        // On a data error the message is shown and the list comes back empty.
        RunUserAction(messages_, [&] { levels = PriceLevels(*dm.tblPriceLevel); });
        return levels;
    };
    services.openBatchDialog = [this, &dm](QWidget* parent) {
        // The dialog opens only over a TfrmPrint; any other parent does nothing.
        auto* screen = qobject_cast<TfrmPrint*>(parent);
        if (!screen)
            return;
        BatchDialogServices batch;
        batch.choosePlu = [this, &dm](QWidget* owner) {
            data::LookupDialogOptions options;
            QStringList columns = StockSearchColumns(PrintScreenModel::PluCode);
            // Keeps the first five columns (code, description, other description, attribute,
            // size), which stay in that order for the PLU search type.
            columns = columns.mid(0, 5); // the columns the PLU list reads: code, descriptions, attribute, size
            options.columnLines = columns;
            options.caption = QCoreApplication::translate("zelkon::data::TfrmLookupDlg", "Trimming Search Record");
            options.defaultMatch = QString::fromStdString(settings_.DefaultMatch);
            // Unlike the screen's stock search, this reads from qqryStock and returns the chosen
            // M_PLUCODE rather than the link id.
            return ChooseRow(dm.qqryStock, options, "M_PLUCODE", owner, messages_);
        };
        batch.codes = [&dm](BatchCodeTable table) { return CodeRows(dm, table); };
        // Writes straight to the screen's model, so the next item fill reads the key as a link id.
        batch.setDialogDriven = [screen](bool on) { screen->Model().DialogDriven = on; };
        // The target, data and dialog are locals that live only while the dialog is modal.
        ScreenBatchTarget target(*screen);
        DbBatchData data;
        TdlgBatchLabel dialog(data, target, std::move(batch), screen);
        dialog.exec();
    };
    services.openDocumentDialog = [&dm](QWidget* parent) {
        auto* screen = qobject_cast<TfrmPrint*>(parent);
        if (!screen)
            return;
        // batch is declared before target, so it is destroyed after the target that points at it;
        // the target's destructor clears RefusedJobEndsAction.
        ScreenBatchTarget batch(*screen);
        ScreenDocumentTarget target(*screen, batch);
        DbDocumentData data(dm);
        // The dialog starts from today's date, taken from the workstation clock.
        const QDate today = QDate::currentDate();
        TdlgCallReceive dialog(data, target, DateTime{today.year(), today.month(), today.day()}, screen);
        dialog.exec();
    };
    return services;
}

void OpenPrintScreen(QWidget* parent, AppSettings& settings, QtMessages& messages) {
    std::unique_ptr<PrintScreenSession> session;
    std::unique_ptr<TfrmPrint> screen;
    // When building the session or the screen fails, the error is reported and the screen is not
    // shown.
    const bool opened = RunUserAction(messages, [&] {
        session = std::make_unique<PrintScreenSession>(settings, messages);
        screen = std::make_unique<TfrmPrint>(settings, session->Services(), parent);
    });
    // screen was declared after session, so it is destroyed first, while the callbacks it holds
    // still point at a live session.
    if (opened)
        screen->exec();
}

} // namespace zelkon
