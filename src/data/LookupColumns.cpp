/*
 * Turns the column lines of a lookup list into the tab-separated form "field<TAB>width<TAB>title",
 * splits such a line into its three parts, and makes the line used for a field when none is given.
 * NormaliseColumnLine's output is the form SplitColumnLine reads, so a line given with commas,
 * blanks or quotes is normalised before it is split. For example, `CODE 6 "Item code"` becomes
 * "CODE\t6\tItem code", which splits to field CODE, width 6 and title Item code.
 */
#include "data/LookupColumns.h"

#include "common/Text.h"
#include "data/SqlText.h"

#include <algorithm>
#include <vector>

namespace zelkon {

std::string NormaliseColumnLine(std::string_view line) {
    const std::string commas = ReplaceAll(ReplaceAll(line, "#9", ","), "\t", ",");
    // A blank is any control character or space except NUL, which stays in the part's text.
    auto blank = [](char c) { return c != '\0' && static_cast<unsigned char>(c) <= ' '; };
    std::vector<std::string> parts;
    std::size_t p = 0;
    const std::size_t n = commas.size();
    while (p < n && blank(commas[p]))
        ++p;
    while (p < n) {
        std::string part;
        // A quoted part keeps its blanks and commas. A quote that is never closed takes the rest
        // of the line.
        if (commas[p] == '"') {
            ++p;
            while (p < n) {
                if (commas[p] == '"') {
                    if (p + 1 < n && commas[p + 1] == '"') {
                        part += '"';
                        p += 2;
                        continue;
                    }
                    ++p;
                    break;
                }
                part += commas[p++];
            }
        } else {
            // An unquoted part ends at the first blank or comma, so `A B` gives two parts just as
            // `A,B` does.
            while (p < n && !blank(commas[p]) && commas[p] != ',')
                part += commas[p++];
        }
        parts.push_back(std::move(part));
        while (p < n && blank(commas[p]))
            ++p;
        // Empty parts are kept. In "A,,B" the second comma starts an empty part. A comma at the
        // very end adds one, so "A," gives "A\t".
        if (p < n && commas[p] == ',') {
            if (p + 1 == n)
                parts.emplace_back();
            do
                ++p;
            while (p < n && blank(commas[p]));
        }
    }
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0)
            out += '\t';
        // Trimming here also strips blanks inside the edges of a quoted part, so `" x "` yields
        // "x".
        out += Trim(parts[i]);
    }
    return out;
}

ColumnLine SplitColumnLine(std::string_view line) {
    ColumnLine result;
    std::string* targets[] = {&result.field, &result.width, &result.title};
    std::size_t start = 0;
    for (std::string* target : targets) {
        // For "A\t" the width is read from the position just past the tab and comes out empty,
        // while the title stays empty.
        if (start > line.size())
            break;
        const std::size_t tab = line.find('\t', start);
        *target = std::string(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
        if (tab == std::string_view::npos)
            break;
        start = tab + 1;
    }
    return result;
}

std::string DefaultColumnLine(std::string_view field, int displayWidth, std::string_view title) {
    // A display width of 10 gives 12. A width of 45 is capped at 40.
    const int width = std::min(40, displayWidth + 2);
    return std::string(field) + "\t" + std::to_string(width) + "\t" + TitleCase(ReplaceAll(title, "_", " "));
}

} // namespace zelkon
