// zelkon-label print: one label of a database item, as a user prints it on the print screen.
#include "tools/Commands.h"

#include "common/CodePage.h"
#include "common/Errors.h"
#include "common/Messages.h"
#include "common/Text.h"
#include "config/SettingsFiles.h"
#include "data/dm_Barcode.h"
#include "engine/Delivery.h"
#include "engine/DeliveryDevices.h"
#include "print/DbPrintData.h"
#include "print/PrintModel.h"
#include "print/RegionalDates.h"

#include <QCoreApplication>

#include <memory>
#include <ostream>

namespace zelkon::tool {

namespace {

// The print screen's boxes and dialogs for a process without a screen: every message goes to
// standard error as UTF-8, a "\r\n" or "\n\r" as one line break. The serial number list cannot be
// shown, so a pick ends as if the user cancelled it.
class ConsoleView : public PrintView, public UserMessages {
public:
    explicit ConsoleView(std::ostream& err) : err_(err) {}

    // An error box was shown since the last call.
    bool TakeError() { return std::exchange(error_, false); }

    void ShowMessage(const std::string& text) override { Write(text); }
    void ShowError(const std::string& text) override {
        error_ = true;
        Write(text);
    }
    void ShowInformation(const std::string& text) override { Write(text); }
    bool Confirm(const std::string& text) override {
        Write(text);
        return false;
    }
    void SetFocus(PrintControl) override {}
    std::optional<std::string> PickSerialNumber(const std::vector<std::string>&) override { return std::nullopt; }
    // The same regional forms as the print screen.
    std::string RegionalDateTimeText(const DateTime& value) override { return zelkon::RegionalDateTimeText(value); }
    DateTime Today() override { return LocalToday(); }

private:
    void Write(const std::string& bytes) {
        const std::string text = MessageToUtf8(bytes);
        std::string shown;
        for (std::size_t i = 0; i < text.size(); ++i) {
            const bool pairedCr = text[i] == '\r' && ((i + 1 < text.size() && text[i + 1] == '\n') ||
                                                      (i > 0 && text[i - 1] == '\n'));
            if (!pairedCr)
                shown += text[i];
        }
        err_ << shown << '\n' << std::flush;
    }
    std::ostream& err_;
    bool error_ = false;
};

int QuantityOption(const std::string& text) {
    int value = 0;
    if (!TryToInt(text, value) || value < 1 || value > 9999)
        throw UserError("'" + text + "' is not a valid quantity: a whole number from 1 to 9999 is needed");
    return value;
}

const char* SearchName(const PrintScreenModel& model) {
    return model.rgSearch == PrintScreenModel::Barcode ? "Barcode"
           : model.rgSearch == PrintScreenModel::Alu  ? "Alu"
                                                      : "Plu Code";
}

} // namespace

int Print(CommandContext& ctx) {
    const std::string key = TakeOption(ctx.args, "--key");
    const std::string quantity = TakeOption(ctx.args, "--qty");
    const std::string store = TakeOption(ctx.args, "--store");
    const std::string level = TakeOption(ctx.args, "--level");
    const std::string weight = TakeOption(ctx.args, "--weight");
    const bool dryRun = TakeFlag(ctx.args, "--dry-run");
    RequireNoMoreArgs(ctx.args);
    if (key.empty())
        throw UsageError{"print needs --key TEXT"};
    const int labels = quantity.empty() ? 1 : QuantityOption(quantity);

    AppSettings settings = LoadAppSettings(ctx.folder);
    // Qt's SQL drivers are plugins, which need the application object.
    std::unique_ptr<QCoreApplication> application;
    if (!QCoreApplication::instance()) {
        static int argc = 1;
        static char name[] = "zelkon-label";
        static char* argv[] = {name, nullptr};
        application = std::make_unique<QCoreApplication>(argc, argv);
    }
    ConsoleView view(ctx.err);

    // What the print screen does when it is created and shown.
    data::TdmBarcode module(settings);
    DbPrintData printData(module);
    CommSettings comm;
    CheckPara(settings.CurrentFormatSet, settings.CurrentModel, comm, view);
    view.TakeError(); // a port value that is not accepted is shown, and the screen still opens
    PrintScreenModel model(settings, printData, view);
    model.FormCreate();
    if (view.TakeError()) // the label format did not load
        return 1;
    model.FormShow();

    // The store list and the print price level list offer only what the database has.
    if (!store.empty()) {
        if (!printData.FindStore(store))
            throw UserError("Store not found: " + store);
        model.wwDBLookupComboDlg1CloseUp(true, store);
    }
    if (!level.empty()) {
        const std::optional<std::string> listed = printData.FindPriceLevel(level);
        if (!listed)
            throw UserError("Price level not found: " + level);
        model.SetPrintLevel(*listed);
    }

    // The key typed into the PLU field and the field left. The screen would print the key alone
    // (or nothing, when unknown keys are wiped); a command says that the item is not there. A key
    // that is not valid UTF-8 names no item.
    model.item.pluCode = Utf8ToWindows1252(key);
    model.edtPluExit();
    if (!IsValidUtf8(key) || model.item.pluCode.empty() ||
        !printData.FindItem(model.KeyFieldInUse(), Windows1252ToUtf8(model.item.pluCode)))
        throw UserError(std::string("Item not found: ") + SearchName(model) + " \"" + key + "\"");

    model.item.quantity = labels;
    model.item.quantityText = std::to_string(labels);
    if (!weight.empty()) {
        if (!model.cbWeight)
            throw UserError("Scale input is off for model " + settings.CurrentModel + ": WITH_SCALE is not Y.");
        model.edtWeight = Utf8ToWindows1252(weight);
        model.WeightEntry();
        if (view.TakeError())
            return 1;
    }

    if (dryRun) {
        model.BitBtn1Click([&ctx](const LabelJob& job) { ctx.out << job << std::flush; });
        return 0;
    }
    DeliveryDevices devices(settings.ProgramFolder);
    const DeliveryTargets targets{.programFolder = settings.ProgramFolder,
                                  .printerDriver = model.printerDriver,
                                  .port = comm.port,
                                  .serialPort = devices.Port(),
                                  .printQueue = devices.Queue(),
                                  .messages = view};
    model.BitBtn1Click([&targets](const LabelJob& job) { DeliverJob(job, targets); });
    devices.Port().Close(); // lets the job leave the port before the process ends
    return 0;
}

} // namespace zelkon::tool
