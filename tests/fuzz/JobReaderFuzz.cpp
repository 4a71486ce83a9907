// The label job readers on any bytes: the first byte picks the printer model, the rest is the
// job. Reading never fails, and every label it finds has a size.
#include "config/PrinterCatalogue.h"
#include "render/LabelDrawing.h"
#include "render/Preflight.h"

#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    if (size == 0)
        return 0;
    const auto& models = zelkon::PrinterModels();
    const std::string_view model = models[data[0] % models.size()].code;
    const std::string_view job(reinterpret_cast<const char*>(data + 1), size - 1);
    const zelkon::JobDrawing drawing = zelkon::ReadLabelJob(job, model);
    for (const zelkon::LabelDrawing& label : drawing.labels)
        if (label.width <= 0 || label.height <= 0)
            std::abort();
    (void)zelkon::PreflightCheck(drawing);
    return 0;
}
