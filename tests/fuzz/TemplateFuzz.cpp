// Any bytes as a report template (the shelf tag templates are such files): reading either gives a
// template with a detail band of some height or a TemplateError naming the file and a line; a
// template that was read writes out to text that reads back the same; its record columns and the
// fields the records lack are found; laying it out over a few records ends, with pages or a
// UserError; a display format never fails.
#include "report/DisplayFormat.h"
#include "report/Layout.h"
#include "report/TemplateFile.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    using namespace zelkon::report;
    Template tmpl;
    try {
        tmpl = ParseTemplate(text, "fuzz.rtm");
    } catch (const TemplateError& e) {
        if (std::string(e.what()).rfind("fuzz.rtm:", 0) != 0)
            std::abort();
        FormatValue(text.substr(0, size / 2), text.substr(size / 2));
        return 0;
    }
    const Band* detail = tmpl.Find(BandKind::Detail);
    if (!detail || detail->height <= Length{})
        std::abort();
    const std::string written = WriteTemplate(tmpl);
    if (!(ParseTemplate(written, "written.rtm") == tmpl))
        std::abort();
    (void)DetailFields(tmpl);
    const std::vector<std::string> missing = MissingFields(tmpl, {"A", "b"});
    if (MissingFieldsWarning("fuzz.rtm", missing).empty() != missing.empty())
        std::abort();
    TableSource records({"A", "B"}, {{"1", "x"}, {"-2.5", "y"}, {"", "z"}, {"4", "w"}, {"5", "v"}});
    try {
        PageLayout layout(tmpl, records);
        int pages = 0;
        while (layout.NextPage())
            if (++pages > 10)
                std::abort(); // five records never take more than five pages and a summary page
    } catch (const zelkon::UserError&) {
    }
    return 0;
}
