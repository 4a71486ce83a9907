#pragma once

#include "engine/Delivery.h"
#include "engine/PrintAction.h"
#include "formats/LabelFormat.h"

#include <optional>
#include <string>
#include <string_view>

namespace zelkon {

struct AppSettings;
class UserMessages;

// The price decimals a number picture asks for: 4, 3, 2 or 1 when the point stands that many
// places before the last character, 0 when the last character is "0"; nothing otherwise.
std::optional<int> PictureDecimals(std::string_view picture);

// Everything that printing labels on the current model reads from the settings, loaded in one
// place for the print screen, the command line and the batch and document runs: the communication
// settings of the port, the label format, the print options, the amount pictures and the printer
// driver. The model is the settings' CurrentModel when a part is loaded; each Load reads its part
// afresh, so a caller loads the parts when it needs them (the print screen reads the options each
// time it is shown). The settings must outlive the session.
class PrintSession {
  public:
    explicit PrintSession(AppSettings& settings);

    AppSettings& Settings() { return settings_; }
    const std::string& Model() const;
    IniFile& FormatSet();

    // The port settings from their defaults, then the model's section over them; a value that is
    // not accepted is shown through `messages` and leaves its default.
    void LoadCommunication(UserMessages& messages);
    // The model's label format. Throws UserError when it does not load; `formatLoaded` tells
    // whether the last load succeeded.
    void LoadFormat();
    // The display pictures and the price decimals, from AMT_PICTURE.
    void LoadPictures();
    // PRINT_SINGLE_ROW_FOR_TWO_COLUMNS and VIEW_PRINT_FORMAT of GENERAL, and the model's
    // PRINTER_DRIVER.
    void LoadOptions();

    CommSettings comm;
    LabelFormat format;
    bool formatLoaded = false; // the label format loaded without error; its switches apply
    bool singleRowForTwoColumns = false;
    bool viewPrintFormat = true;
    std::string printerDriver; // as held; blank sends to the serial port

    // Display pictures of the unit price and of the scale amounts (weighed unit price, net price);
    // the values keep their full precision.
    std::string pricePicture = "#,##0.00";
    std::string scalePicture = "0.00";
    // The decimals of a weighed price, as AMT_PICTURE asks for them.
    std::optional<int> priceDecimals;

    // The options of one print action; they refer to the settings.
    PrintOptions Options(bool interactiveMode = true) const;
    // Where a job goes: the program folder, the printer driver and the port settings as loaded,
    // and the devices.
    DeliveryTargets Targets(const PrintDevices& devices) const;
    // Delivers each job to the targets of `devices` as they are now.
    JobDelivery Delivery(const PrintDevices& devices) const;

  private:
    AppSettings& settings_;
};

} // namespace zelkon
