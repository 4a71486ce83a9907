// Templates shown with their control codes by name: every byte string reads back exactly, and what
// a screen shows holds no control byte.
#include "common/ControlCodes.h"

#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string shown = zelkon::ControlCodeText(bytes);
    if (zelkon::ControlCodeBytes(shown) != bytes)
        std::abort();
    for (char c : shown)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            std::abort();
    // Any text typed reads as bytes, and those show as a text that reads back the same.
    const std::string typed = zelkon::ControlCodeBytes(bytes);
    if (zelkon::ControlCodeBytes(zelkon::ControlCodeText(typed)) != typed)
        std::abort();
    return 0;
}
