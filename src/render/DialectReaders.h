#pragma once

#include "render/LabelDrawing.h"

#include <string_view>

namespace zelkon::render {

// One reader per printer language; each appends its labels and warnings to `out` (whose dpi is
// set).
void ReadSato(std::string_view job, JobDrawing& out);
void ReadRing(std::string_view job, JobDrawing& out);
void ReadEpl(std::string_view job, JobDrawing& out, std::string_view dialect);
void ReadTec(std::string_view job, JobDrawing& out);
void ReadMonarch(std::string_view job, JobDrawing& out);
void ReadBixolon(std::string_view job, JobDrawing& out);
void ReadDpl(std::string_view job, JobDrawing& out, std::string_view dialect);
void ReadTsc(std::string_view job, JobDrawing& out);

} // namespace zelkon::render
