#pragma once

#include "engine/LabelItem.h"
#include "formats/LabelFormat.h"

#include <string_view>

namespace zelkon {

// The item a format editor shows its preview for, when it has no item of its own.
LabelItem SampleLabelItem();

// A working two-column label format for `model` in its printer's language: company,
// description, EAN-13, Code 39 with its digits line where the dialect writes one, and the unit
// price. Nothing for the shelf-tag mode and unknown codes. A worked example of each language for
// whoever writes a format, and the formats the job readers are tested with.
LabelFormat SampleLabelFormat(std::string_view model);

} // namespace zelkon
