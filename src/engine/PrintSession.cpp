/*
 * Loads the printing settings of the current model into a PrintSession and turns them into the
 * options and the delivery of a print action. Each Load reads its part again from the settings'
 * current format set and model. Options, Targets and Delivery then read the loaded fields, so a
 * caller loads the parts before it asks for them.
 */
#include "engine/PrintSession.h"

#include "config/SettingsFiles.h"
#include "engine/TextHelpers.h"

namespace zelkon {

std::optional<int> PictureDecimals(std::string_view picture) {
    const std::size_t n = picture.size();
    // Checked from 4 decimals down: "#,##0.00" has its point at n-3 and gives 2, "0.000" gives 3,
    // "#,##0" ends in '0' and gives 0, "" gives nothing.
    for (int d = 4; d >= 1; --d)
        if (n >= static_cast<std::size_t>(d) + 1 && picture[n - 1 - static_cast<std::size_t>(d)] == '.')
            return d;
    if (n > 0 && picture.back() == '0')
        return 0;
    return std::nullopt;
}

PrintSession::PrintSession(AppSettings& settings) : settings_(settings) {}

const std::string& PrintSession::Model() const { return settings_.CurrentModel; }

IniFile& PrintSession::FormatSet() { return settings_.CurrentFormatSet; }

void PrintSession::LoadCommunication(UserMessages& messages) {
    comm = {};
    CheckPara(settings_.CurrentFormatSet, settings_.CurrentModel, comm, messages);
}

void PrintSession::LoadFormat() {
    // Cleared first, so a throwing CheckFmt leaves formatLoaded false.
    formatLoaded = false;
    CheckFmt(settings_.CurrentFormatSet, settings_.CurrentModel, format);
    formatLoaded = true;
}

void PrintSession::LoadPictures() {
    priceDecimals = PictureDecimals(settings_.AmountPicture);
    if (priceDecimals) {
        pricePicture = GroupedPicture(*priceDecimals);
        scalePicture = pricePicture;
    } else {
        // The design formats: the price with thousands separators, the scale amounts without.
        pricePicture = "#,##0.00";
        scalePicture = "0.00";
    }
}

void PrintSession::LoadOptions() {
    const IniSnapshot ini = settings_.CurrentFormatSet.Load();
    singleRowForTwoColumns = ini.ReadBool("GENERAL", "PRINT_SINGLE_ROW_FOR_TWO_COLUMNS", false);
    viewPrintFormat = ini.ReadBool("GENERAL", "VIEW_PRINT_FORMAT", true);
    printerDriver = ini.ReadString(settings_.CurrentModel, "PRINTER_DRIVER", "");
}

PrintOptions PrintSession::Options(bool interactiveMode) const {
    PrintOptions options;
    // These are views of the settings' strings, so the options must not outlive the settings.
    options.model = settings_.CurrentModel;
    options.amountPicture = settings_.AmountPicture;
    options.singleRowForTwoColumns = singleRowForTwoColumns;
    options.interactiveMode = interactiveMode;
    return options;
}

DeliveryTargets PrintSession::Targets(const PrintDevices& devices) const {
    return {.programFolder = settings_.ProgramFolder,
            .printerDriver = printerDriver,
            .port = comm.port,
            .devices = devices};
}

JobDelivery PrintSession::Delivery(const PrintDevices& devices) const {
    // Targets is computed once, when Delivery is called, not at each job.
    return [targets = Targets(devices)](const LabelJob& job) { DeliverJob(job, targets); };
}

} // namespace zelkon
