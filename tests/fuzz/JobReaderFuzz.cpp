// The label job readers on any bytes: the first byte picks the printer model, the second the
// resolution, the rest is the job. Reading never fails, and every label it finds has a size within
// the bounds of a label picture (2 m a side at the resolution, the pixel budget), as do the sizes
// of what it draws.
#include "config/PrinterCatalogue.h"
#include "render/LabelDrawing.h"
#include "render/Preflight.h"

#include <cmath>
#include <cstdlib>
#include <iterator>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    if (size < 2)
        return 0;
    const auto& models = zelkon::PrinterModels();
    const std::string_view model = models[data[0] % models.size()].code;
    const int dpis[] = {0, 50, 203, 300, 600, 1200};
    const int dpi = dpis[data[1] % std::size(dpis)];
    const std::string_view job(reinterpret_cast<const char*>(data + 2), size - 2);
    const zelkon::JobDrawing drawing = zelkon::ReadLabelJob(job, model, dpi);
    const long long most = std::lround(zelkon::kLargestLabelMm / 25.4 * drawing.dpi);
    for (const zelkon::LabelDrawing& label : drawing.labels) {
        if (label.width <= 0 || label.height <= 0 || label.width > most || label.height > most ||
            static_cast<long long>(label.width) * label.height > zelkon::kLabelPixelBudget)
            std::abort();
        for (const zelkon::DrawOp& op : label.ops)
            if (op.width > most || op.height > most || op.thickness > most)
                std::abort();
    }
    (void)zelkon::PreflightCheck(drawing);
    return 0;
}
