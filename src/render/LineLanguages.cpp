// Readers of the printer languages whose commands stand one on a line: the EPL-style language of
// the Argox R series and the Easy Coders, the TSC language and the Bixolon language.
#include "render/DialectReaders.h"
#include "render/ReaderSupport.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace zelkon::render {

namespace {

// Gives the fallback when the parameter is missing or LeadingInt reads no number at its start.
int Param(const std::vector<std::string>& p, std::size_t i, int fallback = 0) {
    if (i >= p.size())
        return fallback;
    return LeadingInt(TrimLine(p[i])).value_or(fallback);
}

// The cell tables hold dots at 203 dpi: 12 dots at 300 dpi gives 12·300/203 = 17.7 → 18.
int Scaled(int dots203, int dpi) { return static_cast<int>(std::lround(dots203 * dpi / 203.0)); }

// Bytes go to toupper as unsigned char, so bytes above 127 stay within its defined range.
std::string Upper(std::string_view text) {
    std::string out;
    for (char c : text)
        out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

// The keyword of a line: its letters up to the first blank or digit.
std::string_view Keyword(std::string_view line) {
    std::size_t i = 0;
    while (i < line.size() && std::isalpha(static_cast<unsigned char>(line[i])))
        ++i;
    return line.substr(0, i);
}

} // namespace

// The first character of each line picks the command. Ops collect in the builder's current label;
// a bare N or a P finishes it, and the Finish after the loop handles what the last label still
// holds.
void ReadEpl(std::string_view job, JobDrawing& out, std::string_view dialect) {
    DrawingBuilder b(out, dialect);
    const int dpi = out.dpi;
    // Cells of the five resident fonts at 203 dpi.
    static const int kCells[6][2] = {{8, 12}, {8, 12}, {10, 16}, {12, 20}, {14, 24}, {32, 48}};
    for (std::string_view raw : JobLines(job)) {
        const std::string_view line = TrimLine(raw);
        if (line.empty())
            continue;
        const char c = line[0];
        const std::string_view rest = line.substr(1);
        // A bare N with ops gathered finishes them as a label of their own; at the start of a job
        // it finishes nothing.
        if (c == 'N' && rest.empty()) {
            if (!b.Label().ops.empty())
                b.Finish();
            continue;
        }
        if (c == 'q') {
            if (auto w = LeadingInt(rest)) {
                b.Label().width = *w;
                b.Label().sizeFromJob = true;
            }
        } else if (c == 'Q' && !rest.empty() && std::isdigit(static_cast<unsigned char>(rest[0]))) {
            const auto p = SplitParameters(rest);
            b.Label().height = Param(p, 0);
            b.Label().gap = Param(p, 1);
            b.Label().sizeFromJob = true;
        } else if (c == 'A' && !rest.empty() && std::isdigit(static_cast<unsigned char>(rest[0]))) {
            const auto p = SplitParameters(rest);
            DrawOp op;
            op.x = Param(p, 0);
            op.y = Param(p, 1);
            // The rotation parameter is taken modulo 4: 5 reads as 1, that is 90°.
            op.rotation = (Param(p, 2) % 4) * 90;
            const int font = Param(p, 3, 1);
            // Fonts outside 1..5 take font 1's cell.
            const int cell = (font >= 1 && font <= 5) ? font : 1;
            // Example: font 3 at 300 dpi has a cell of 10·300/203 → 15 by 16·300/203 → 24 dots
            // before magnification.
            op.width = Scaled(kCells[cell][0], dpi) * Magnification(Param(p, 4, 1));
            op.height = Scaled(kCells[cell][1], dpi) * Magnification(Param(p, 5, 1));
            op.reverse = p.size() > 6 && TrimLine(p[6]) == "R";
            op.text = p.size() > 7 ? p[7] : std::string();
            b.Add(std::move(op));
        } else if (c == 'B' && !rest.empty() && std::isdigit(static_cast<unsigned char>(rest[0]))) {
            const auto p = SplitParameters(rest);
            DrawOp op;
            op.kind = DrawKind::Barcode;
            op.x = Param(p, 0);
            op.y = Param(p, 1);
            op.rotation = (Param(p, 2) % 4) * 90;
            // The selector is compared in upper case by prefix. An unmatched one stays Unknown and
            // gives a warning, but the op is still added, so the picture shows a crossed box
            // there.
            const std::string sel = p.size() > 3 ? Upper(TrimLine(p[3])) : std::string();
            if (sel.starts_with("E30"))
                op.symbology = Symbology::Ean13;
            else if (sel.starts_with("E80"))
                op.symbology = Symbology::Ean8;
            else if (sel.starts_with("UA"))
                op.symbology = Symbology::UpcA;
            else if (sel.starts_with("3"))
                op.symbology = Symbology::Code39;
            else if (sel.starts_with("1"))
                op.symbology = Symbology::Code128;
            else if (sel.starts_with("2"))
                op.symbology = Symbology::Interleaved2of5;
            else if (sel.starts_with("K"))
                op.symbology = Symbology::Codabar;
            else if (sel.starts_with("9"))
                op.symbology = Symbology::Code93;
            op.width = Magnification(Param(p, 4, 2));
            op.height = Param(p, 6, 50);
            // "B" as the eighth parameter turns on the human-readable line.
            op.humanReadable = p.size() > 7 && TrimLine(p[7]) == "B";
            op.text = p.size() > 8 ? p[8] : std::string();
            if (op.symbology == Symbology::Unknown)
                b.Warn(Message(QT_TRANSLATE_NOOP("Messages", "%1: barcode type \"%2\" is not drawn"),
                               {std::string(dialect), std::string(sel)}));
            b.Add(std::move(op));
        } else if ((c == 'L' && (rest.starts_with("O") || rest.starts_with("B") || rest.starts_with("W") ||
                                 rest.starts_with("E")))) {
            const auto p = SplitParameters(rest.substr(1));
            DrawOp op;
            op.kind = DrawKind::Line;
            op.x = Param(p, 0);
            op.y = Param(p, 1);
            op.width = Param(p, 2);
            op.height = Param(p, 3);
            op.thickness = std::min(op.width, op.height);
            op.reverse = rest[0] == 'W' || rest[0] == 'E';
            b.Add(std::move(op));
        } else if (c == 'X' && !rest.empty() && std::isdigit(static_cast<unsigned char>(rest[0]))) {
            const auto p = SplitParameters(rest);
            DrawOp op;
            op.kind = DrawKind::Box;
            op.x = Param(p, 0);
            op.y = Param(p, 1);
            op.thickness = std::max(Param(p, 2, 1), 1);
            // X gives the far corner, so the size is end minus start: X10,20,2,110,70 is a 100×50
            // box with strokes of 2.
            op.width = Param(p, 3) - op.x;
            op.height = Param(p, 4) - op.y;
            b.Add(std::move(op));
        } else if (c == 'P' && !rest.empty() && std::isdigit(static_cast<unsigned char>(rest[0]))) {
            const auto p = SplitParameters(rest);
            // Both numbers of P go through LabelCount, and the label is finished.
            b.Label().count = LabelCount(Param(p, 0, 1), Param(p, 1, 1));
            b.Finish();
        } else if (std::string_view("SDRIOZJUf").find(c) != std::string_view::npos) {
            // Speed, density, reference point, code page, options, print direction, top of form,
            // form feed settings: they do not change the picture.
        } else {
            b.Unknown(line);
        }
    }
    b.Finish();
}

void ReadTsc(std::string_view job, JobDrawing& out) {
    DrawingBuilder b(out, "Tsc");
    const int dpi = out.dpi;
    // Row 0 repeats font 1; ids 1 to 8 index the table directly.
    static const int kCells[9][2] = {{8, 12},  {8, 12},  {12, 20}, {16, 24}, {24, 32},
                                     {32, 48}, {14, 19}, {21, 27}, {14, 25}};
    // A value ending in "mm" is read as millimetres, one with "dot" as dots, any other as inches.
    auto length = [dpi](std::string_view text) {
        const std::string t(TrimLine(text));
        // The number at the start, always with a point: from_chars ignores the locale.
        double value = 0;
        // from_chars does not accept a leading '+', so it is skipped.
        const char* first = t.data() + (t.starts_with('+') ? 1 : 0);
        std::from_chars(first, t.data() + t.size(), value);
        if (t.find("mm") != std::string::npos)
            return DotsFromMm(value, 1, dpi);
        if (t.find("dot") != std::string::npos)
            return static_cast<int>(value);
        return DotsFromInch(value, 1, dpi);
    };
    for (std::string_view raw : JobLines(job)) {
        const std::string_view line = TrimLine(raw);
        if (line.empty())
            continue;
        // The keyword is compared in upper case, so commands match in any case; the arguments
        // start right after it.
        const std::string key = Upper(Keyword(line));
        const std::string_view args = TrimLine(line.substr(key.size()));
        const auto p = SplitParameters(args);
        if (key == "SIZE") {
            b.Label().width = length(p[0]);
            b.Label().height = p.size() > 1 ? length(p[1]) : 0;
            // The size counts as set by the job only when both width and height are positive.
            b.Label().sizeFromJob = b.Label().width > 0 && b.Label().height > 0;
        } else if (key == "GAP") {
            b.Label().gap = length(p[0]);
        } else if (key == "CLS") {
            // CLS drops the ops of the current label without finishing it.
            b.Label().ops.clear();
        } else if (key == "TEXT") {
            DrawOp op;
            op.x = Param(p, 0);
            op.y = Param(p, 1);
            const std::string font = p.size() > 2 ? std::string(TrimLine(p[2])) : "1";
            // The angle is rounded down to a multiple of 90 within 0..270: 135 gives 90, 360 gives
            // 0.
            op.rotation = Param(p, 3) / 90 * 90 % 360;
            const int xm = Magnification(Param(p, 4, 1)), ym = Magnification(Param(p, 5, 1));
            const auto id = WholeInt(font);
            if (id && *id >= 1 && *id <= 8) {
                op.width = Scaled(kCells[*id][0], dpi) * xm;
                op.height = Scaled(kCells[*id][1], dpi) * ym;
            } else { // a scalable font: the multipliers are points
                // Example: 12 points at 203 dpi gives a height of 12·203/72 = 33.8 → 34 dots and a
                // width of 0.6 of that, 20 dots.
                op.height = static_cast<int>(std::lround(ym * dpi / 72.0));
                op.width = static_cast<int>(std::lround(xm * dpi / 72.0 * 0.6));
            }
            // With at least seven parameters, the text is the last one.
            op.text = p.size() > 6 ? p.back() : std::string();
            b.Add(std::move(op));
        } else if (key == "BARCODE") {
            DrawOp op;
            op.kind = DrawKind::Barcode;
            op.x = Param(p, 0);
            op.y = Param(p, 1);
            op.symbology = p.size() > 2 ? SymbologyFromName(p[2]) : Symbology::Unknown;
            op.height = Param(p, 3, 50);
            op.humanReadable = Param(p, 4) != 0;
            op.rotation = Param(p, 5) / 90 * 90 % 360;
            // The narrow bar comes from parameter 6, with a default of 2.
            op.width = Magnification(Param(p, 6, 2));
            op.text = p.size() > 8 ? p.back() : std::string();
            if (op.symbology == Symbology::Unknown)
                b.Warn(Message(QT_TRANSLATE_NOOP("Messages", "%1: barcode type \"%2\" is not drawn"),
                               {"Tsc", p.size() > 2 ? p[2] : std::string()}));
            b.Add(std::move(op));
        } else if (key == "BAR" || key == "REVERSE") {
            DrawOp op;
            op.kind = DrawKind::Line;
            op.x = Param(p, 0);
            op.y = Param(p, 1);
            op.width = Param(p, 2);
            op.height = Param(p, 3);
            op.thickness = std::min(op.width, op.height);
            op.reverse = key == "REVERSE";
            b.Add(std::move(op));
        } else if (key == "BOX") {
            DrawOp op;
            op.kind = DrawKind::Box;
            op.x = Param(p, 0);
            op.y = Param(p, 1);
            // BOX gives the far corner, then the stroke thickness, at least 1.
            op.width = Param(p, 2) - op.x;
            op.height = Param(p, 3) - op.y;
            op.thickness = std::max(Param(p, 4, 1), 1);
            b.Add(std::move(op));
        } else if (key == "PRINT") {
            // PRINT takes its count from LabelCount and finishes the label.
            b.Label().count = LabelCount(Param(p, 0, 1), Param(p, 1, 1));
            b.Finish();
        } else if (key == "SPEED" || key == "DENSITY" || key == "SET" || key == "DIRECTION" || key == "REFERENCE" ||
                   key == "OFFSET" || key == "CODEPAGE" || key == "SHIFT" || key == "HOME" || key == "CUT" ||
                   key == "EOP" || key == "LIMITFEED") {
            // Settings of the print mechanism.
        } else {
            b.Unknown(line);
        }
    }
    b.Finish();
}

// Commands are matched by their leading letters. SW and SL set the label size, T and B1 add text
// and barcodes, and P finishes the label with its count.
void ReadBixolon(std::string_view job, JobDrawing& out) {
    DrawingBuilder b(out, "Bixolon");
    const int dpi = out.dpi;
    static const int kCells[10][2] = {{9, 15},  {12, 20}, {16, 25}, {19, 30}, {24, 38},
                                      {32, 50}, {48, 76}, {22, 34}, {28, 44}, {37, 58}};
    for (std::string_view raw : JobLines(job)) {
        const std::string_view line = TrimLine(raw);
        if (line.empty())
            continue;
        if (line.starts_with("SW")) {
            b.Label().width = LeadingInt(line.substr(2)).value_or(0);
            // The size counts as set by the job only once both width and height are known, so
            // whichever of SW and SL comes second sets the flag.
            b.Label().sizeFromJob = b.Label().width > 0 && b.Label().height > 0;
        } else if (line.starts_with("SL")) {
            const auto p = SplitParameters(line.substr(2), '\'');
            b.Label().height = Param(p, 0);
            b.Label().gap = Param(p, 1);
            b.Label().sizeFromJob = b.Label().width > 0 && b.Label().height > 0;
        } else if (line.starts_with("T") && line.size() > 1 && std::isdigit(static_cast<unsigned char>(line[1]))) {
            const auto p = SplitParameters(line.substr(1), '\'');
            DrawOp op;
            op.x = Param(p, 0);
            op.y = Param(p, 1);
            // The font is clamped into the table's ten rows, 0 to 9.
            const int font = std::clamp(Param(p, 2), 0, 9);
            op.width = Scaled(kCells[font][0], dpi) * Magnification(Param(p, 3, 1));
            op.height = Scaled(kCells[font][1], dpi) * Magnification(Param(p, 4, 1));
            op.rotation = (Param(p, 6) % 4) * 90;
            op.reverse = p.size() > 7 && TrimLine(p[7]) == "R";
            op.bold = p.size() > 8 && TrimLine(p[8]) == "B";
            // With at least ten parameters, the text is the last one.
            op.text = p.size() > 9 ? p.back() : std::string();
            b.Add(std::move(op));
        } else if (line.starts_with("B1")) {
            const auto p = SplitParameters(line.substr(2), '\'');
            DrawOp op;
            op.kind = DrawKind::Barcode;
            op.x = Param(p, 0);
            op.y = Param(p, 1);
            static const Symbology kSel[] = {Symbology::Code39,  Symbology::Code128, Symbology::Interleaved2of5,
                                             Symbology::Codabar, Symbology::Code93,  Symbology::UpcA,
                                             Symbology::Unknown, Symbology::Ean13,   Symbology::Ean8};
            // A missing selection reads as −1; it, selection 6 and anything above 8 become Unknown
            // with a warning naming the number.
            const int sel = Param(p, 2, -1);
            op.symbology = (sel >= 0 && sel <= 8) ? kSel[sel] : Symbology::Unknown;
            op.width = Magnification(Param(p, 3, 2));
            // The height comes from parameter 5, with a default of 50.
            op.height = Param(p, 5, 50);
            op.rotation = (Param(p, 6) % 4) * 90;
            op.humanReadable = Param(p, 7) != 0;
            op.text = p.size() > 8 ? p.back() : std::string();
            if (op.symbology == Symbology::Unknown)
                b.Warn(Message(QT_TRANSLATE_NOOP("Messages", "%1: barcode selection %2 is not drawn"),
                               {"Bixolon", std::to_string(sel)}));
            b.Add(std::move(op));
        } else if (line.starts_with("P") && line.size() > 1 && std::isdigit(static_cast<unsigned char>(line[1]))) {
            const auto p = SplitParameters(line.substr(1));
            // P takes its count from LabelCount and finishes the label.
            b.Label().count = LabelCount(Param(p, 0, 1), Param(p, 1, 1));
            b.Finish();
        } else if (line.starts_with("SS") || line.starts_with("SD") || line.starts_with("SO") ||
                   line.starts_with("CB") || line.starts_with("SM") || line.starts_with("SF") ||
                   line.starts_with("SA") || line.starts_with("ST") || line.starts_with("CS")) {
            // Speed, density, orientation, clearing the buffer, margins, form feed, sensor.
        } else {
            b.Unknown(line);
        }
    }
    // Finishes whatever the last label still holds.
    b.Finish();
}

} // namespace zelkon::render
