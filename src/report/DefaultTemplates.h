#pragma once

#include <string>
#include <vector>

namespace zelkon::report {

// The shelf tag templates shipped with the program ("Print Shelf Tag 1.rtm" to "Print Shelf Tag
// 4.rtm", kept in share/reports/Misc and built into the program so that a demo folder gets them).
struct DefaultTemplateFile {
    std::string name;
    std::string text;
};
const std::vector<DefaultTemplateFile>& DefaultTemplateFiles();

// Writes the default templates that are missing into `folder` (made when needed); returns the
// files written. Throws FileWriteError when one cannot be written.
std::vector<std::string> WriteMissingDefaultTemplates(const std::string& folder);

} // namespace zelkon::report
