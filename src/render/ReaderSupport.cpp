/*
 * Parsing and building helpers shared by the printer-language readers. The number readers and unit
 * converters cap magnitudes at kMaxNumber, so sums and products of them stay within int. JobLines
 * and TrimLine return views into the caller's job text, so that text must outlive them.
 * DrawingBuilder gathers the ops of one label through Add, and Finish completes the label. Finish
 * sizes it from its content when no size was set, turns bottom-based rows into top-based ones,
 * appends it to the JobDrawing and starts the next label with any size the job gave.
 */
#include "render/ReaderSupport.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace zelkon::render {

// Reads at most 9 digits, so the value stays below 10^9 and fits even a 32-bit long; further
// digits are left unread. "-7mm" gives -7, "+" gives nothing, and "12345678901" reads 123456789
// and is then capped to kMaxNumber.
std::optional<int> LeadingInt(std::string_view text) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    long value = 0;
    std::size_t digits = 0;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) && digits < 9) {
        value = value * 10 + (text[i++] - '0');
        ++digits;
    }
    if (digits == 0)
        return std::nullopt;
    // No label is this large: bounding the numbers keeps every product of them in range.
    value = std::min(value, static_cast<long>(kMaxNumber));
    return static_cast<int>(negative ? -value : value);
}

// Only spaces are trimmed, not tabs. At most 10 characters remain, enough for a sign and 9 digits;
// " 42 " gives 42, while "4 2" and "-" give nothing.
std::optional<int> WholeInt(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    if (text.empty() || text.size() > 10)
        return std::nullopt;
    std::size_t start = (text[0] == '+' || text[0] == '-') ? 1 : 0;
    if (start == text.size())
        return std::nullopt;
    for (std::size_t i = start; i < text.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(text[i])))
            return std::nullopt;
    return LeadingInt(text);
}

std::string_view TrimLine(std::string_view text) {
    auto blank = [](char c) { return c == '\r' || c == '\n' || c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Running i up to job.size() flushes a last line that has no line end. A CR LF pair leaves an
// empty piece between them, which i > start drops: "A\r\nB" gives {"A", "B"}.
std::vector<std::string_view> JobLines(std::string_view job) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= job.size(); ++i) {
        if (i == job.size() || job[i] == '\r' || job[i] == '\n') {
            if (i > start)
                lines.push_back(job.substr(start, i - start));
            start = i + 1;
        }
    }
    return lines;
}

std::vector<std::string> SplitParameters(std::string_view text, char quote) {
    // Starts with one empty part, so "" gives {""} and "a," gives {"a", ""}. A quote anywhere
    // toggles quoting and is dropped: a"b,c"d gives {"ab,cd"}.
    std::vector<std::string> parts(1);
    bool quoted = false;
    for (char c : text) {
        if (c == quote)
            quoted = !quoted;
        else if (c == ',' && !quoted)
            parts.emplace_back();
        else
            parts.back() += c;
    }
    return parts;
}

void DrawingBuilder::Unknown(std::string_view command) {
    std::string shown;
    // Shows at most 24 bytes. Control bytes and DEL become \xHH so the warning stays printable; 27
    // gives "\x1B".
    for (char c : command.substr(0, 24)) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 32 || u == 127) {
            static const char hex[] = "0123456789ABCDEF";
            shown += "\\x";
            shown += hex[u >> 4];
            shown += hex[u & 15];
        } else {
            shown += c;
        }
    }
    out_.warnings.emplace_back(QT_TRANSLATE_NOOP("Messages", "%1: unknown command \"%2\" ignored"),
                               std::vector<std::string>{dialect_, shown});
}

void DrawingBuilder::Finish() {
    // Without an Add since the last Finish, no label is added; its size and gap stay in label_ for
    // the next one.
    if (!started_) {
        label_.ops.clear();
        return;
    }
    int right = 0, bottom = 0;
    for (const DrawOp& op : label_.ops) {
        const DrawExtent e = ExtentOf(op);
        right = std::max(right, e.right);
        bottom = std::max(bottom, e.bottom);
    }
    // One sixteenth of an inch past the content, and at least an inch wide and half an inch high.
    // Content reaching 300 dots at 203 dpi gives a width of max(300 + 12, 203) = 312.
    const int margin = out_.dpi / 16;
    if (label_.width <= 0)
        label_.width = std::max(right + margin, out_.dpi);
    if (label_.height <= 0)
        label_.height = std::max(bottom + margin, out_.dpi / 2);
    // The height is derived above from the unflipped extents, before any row is moved.
    if (rowsFromBottom) {
        // Rows were stored as they were read: the distance of the op's lower edge from the
        // bottom of the label.
        for (DrawOp& op : label_.ops) {
            const DrawExtent e = ExtentOf(op);
            // On a label 300 high, an op 40 tall whose lower edge is 20 from the bottom gets its
            // top at 300 - 20 - 40 = 240.
            op.y = label_.height - op.y - (e.bottom - e.top);
        }
    }
    // The printer keeps the label size it was given for the labels that follow.
    LabelDrawing next;
    // A size derived from content is not carried on; the next label works out its own.
    if (label_.sizeFromJob) {
        next.width = label_.width;
        next.height = label_.height;
        next.gap = label_.gap;
        next.sizeFromJob = true;
    }
    out_.labels.push_back(std::move(label_));
    label_ = std::move(next);
    started_ = false;
}

int DotsFromInch(double value, double perInch, int dpi) {
    // 100 units of 1/100 inch at 203 dpi give 203 dots. Clamping before lround keeps the cast to
    // int in range.
    return static_cast<int>(std::lround(std::clamp(value * dpi / perInch, -double(kMaxNumber), double(kMaxNumber))));
}

int DotsFromMm(double value, double perMm, int dpi) {
    // 10 units of 1/10 mm (1 mm) at 203 dpi give 203 / 25.4 ≈ 7.99, which rounds to 8 dots.
    return static_cast<int>(
        std::lround(std::clamp(value / perMm * dpi / 25.4, -double(kMaxNumber), double(kMaxNumber))));
}

int Magnification(int value) { return std::clamp(value, 1, 24); }

int LabelCount(int sets, int copies) {
    // Each factor is raised to at least 1 and multiplied in long long: 0 sets of 5 copies give 5,
    // and 1000 x 1000 is capped to 100000.
    return static_cast<int>(
        std::clamp<long long>(static_cast<long long>(std::max(sets, 1)) * std::max(copies, 1), 1, kMaxNumber));
}

Symbology SymbologyFromName(std::string_view name) {
    // Spaces, hyphens and double quotes are dropped and the rest is upper-cased, so "Code-39" and
    // "\"ean 13\"" match as CODE39 and EAN13.
    std::string n;
    for (char c : name)
        if (c != ' ' && c != '-' && c != '"')
            n += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (n == "39" || n == "39S" || n == "39C" || n == "CODE39")
        return Symbology::Code39;
    if (n == "128" || n == "128M" || n == "CODE128" || n == "EAN128")
        return Symbology::Code128;
    if (n == "EAN13" || n == "JAN13")
        return Symbology::Ean13;
    if (n == "EAN8" || n == "JAN8")
        return Symbology::Ean8;
    if (n == "UPCA")
        return Symbology::UpcA;
    if (n == "25" || n == "ITF" || n == "I2OF5")
        return Symbology::Interleaved2of5;
    if (n == "CODA" || n == "CODABAR" || n == "NW7")
        return Symbology::Codabar;
    if (n == "93" || n == "CODE93")
        return Symbology::Code93;
    return Symbology::Unknown;
}

} // namespace zelkon::render
