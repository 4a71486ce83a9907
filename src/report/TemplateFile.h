#pragma once

#include "report/Template.h"

#include <string>
#include <string_view>

namespace zelkon::report {

// The ".rtm" text form of a template: one line per setting, band and element, read and written
// by these functions. docs/report-templates.md describes it.
//
//   zelkon-report 1
//   page width=215.9 height=279.4 left=6.35 top=6.35 right=6.35 bottom=0
//   columns count=2 width=101.6 spacing=0
//   band detail height=50.8
//     field x=2 y=2 w=60 h=6 field=M_SHORTDESC size=12 bold
//
// A line that cannot be read throws TemplateError "<file>:<line>: <what is wrong>".
Template ParseTemplate(std::string_view text, const std::string& fileName);

// Throws TemplateError "<path>: cannot be read" when the file cannot be read.
Template ReadTemplateFile(const std::string& path);

std::string WriteTemplate(const Template& tmpl);

// Writes the file atomically (the old file stays whole when the write fails).
void SaveTemplateFile(const std::string& path, const Template& tmpl);

} // namespace zelkon::report
