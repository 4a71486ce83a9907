#pragma once

#include <string>
#include <string_view>

namespace zelkon {

// One line of a lookup list's column set: field name, width in characters and title, separated
// by tabs. NormaliseColumnLine turns "#9" and tabs into commas, splits the line as a
// comma-separated list in which blanks also separate parts unless a part is in double quotes
// (a doubled quote inside stands for one), trims each part and joins the parts with tabs.
std::string NormaliseColumnLine(std::string_view line);
struct ColumnLine {
    std::string field;
    std::string width;
    std::string title;
};
// Split at the tabs; missing parts are empty, parts after the third are dropped.
ColumnLine SplitColumnLine(std::string_view line);
// The column line made for a visible field when none are given: the width is
// min(40, display width + 2), the title the field's title with "_" as blanks, in TitleCase.
std::string DefaultColumnLine(std::string_view field, int displayWidth, std::string_view title);

} // namespace zelkon
