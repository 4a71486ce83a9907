// Any bytes as Report.ini: the registry lists (the format sets and a shelf tag layout's templates)
// are read in every selection mode without a failure other than the integer message, and what is
// selected is an entry of the list or nothing.
#include "common/Errors.h"
#include "config/SettingsFiles.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

// One folder for every input: Report.ini is written over for each.
const std::string& Folder() {
    static const std::string folder = [] {
        std::string pattern = "/tmp/report-ini-fuzz-XXXXXX";
        if (!::mkdtemp(pattern.data()))
            std::abort();
        return pattern;
    }();
    return folder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string& folder = Folder();
    {
        std::ofstream out(folder + "/Report.ini", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    for (const char* selection : {"D", "L", "1", "-1"}) {
        for (const char* section : {"BARCODE", "Print Shelf Tag 2"}) {
            zelkon::FormatSetListing listing;
            try {
                zelkon::ReadRegistryListing(folder, section, listing, selection);
            } catch (const zelkon::InvalidInteger&) {
                continue;
            }
            if (listing.selected < -1 || listing.selected > static_cast<int>(listing.names.size()))
                std::abort();
        }
    }
    try {
        const int start = zelkon::StartFormatSetIndex(folder);
        if (start < 0)
            std::abort();
    } catch (const zelkon::InvalidInteger&) {
    }
    return 0;
}
