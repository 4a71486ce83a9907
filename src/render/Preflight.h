#pragma once

#include "common/Message.h"
#include "data/StockData.h"
#include "engine/LabelItem.h"
#include "formats/LabelFormat.h"
#include "render/LabelDrawing.h"

#include <string>
#include <utility>
#include <vector>

namespace zelkon {

// What the pre-flight check knows besides the job: the item and format the job was made of, and
// the texts of the item's fields as the database or the screen held them (UTF-8), to find the
// characters that the label's code page cannot hold.
struct PreflightInput {
    const LabelItem* item = nullptr;
    const LabelFormat* format = nullptr;
    std::vector<std::pair<std::string, std::string>> sourceTexts; // field name, UTF-8 text
};

// The warnings for a label job before it is sent: barcode data that its symbology cannot carry,
// text turned into "?" by the code page, a description cut by the first description's length,
// content outside the label. Looks only: the job is never changed.
// Each warning is a message, which a screen shows in the user's language.
std::vector<Message> PreflightMessages(const JobDrawing& drawing, const PreflightInput& input = {});
// The same warnings as their English texts.
std::vector<std::string> PreflightCheck(const JobDrawing& drawing, const PreflightInput& input = {});

// Reads `job` as `model`'s printer would and checks it.
std::vector<Message> PreflightMessagesOfJob(std::string_view job, std::string_view model,
                                            const PreflightInput& input = {});
std::vector<std::string> PreflightCheckJob(std::string_view job, std::string_view model,
                                           const PreflightInput& input = {});

// The texts of an item as the database holds them (UTF-8), named as the label fields.
std::vector<std::pair<std::string, std::string>> SourceTextsOf(const StockItem& item);

} // namespace zelkon
