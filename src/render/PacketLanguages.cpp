// Readers of the printer languages whose commands are not lines: the Sato language (commands
// after ESC), the Datamax-style language of the Argox OS and Meto printers (records after STX L),
// the Tec language ({...|}) and the Monarch language ({...|...}), and the Ring jobs.
#include "render/DialectReaders.h"
#include "render/ReaderSupport.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <utility>

namespace zelkon::render {

namespace {

// Casts to unsigned char first, because passing a negative char to std::isdigit is undefined;
// bytes above 127 in a job then simply count as non-digits.
bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// A number of exactly `n` digits at `pos` of `text` (a sign allowed first); advances pos.
std::optional<int> Digits(std::string_view text, std::size_t& pos, std::size_t n) {
    // Works on a copy of pos, so a failed read leaves the caller's position unchanged; callers
    // rely on that to try an optional field and fall back to a default. A leading sign is not
    // counted in n, so "-012" with n 3 gives -12. Example: "V0020H0040" with pos 1 and n 4 gives
    // 20 and moves pos to 5.
    std::size_t start = pos;
    bool negative = false;
    if (start < text.size() && (text[start] == '+' || text[start] == '-')) {
        negative = text[start] == '-';
        ++start;
    }
    // Too few characters left for n digits fails before any digit is read.
    if (start + n > text.size())
        return std::nullopt;
    int value = 0;
    for (std::size_t i = start; i < start + n; ++i) {
        if (!IsDigit(text[i]))
            return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    pos = start + n;
    return negative ? -value : value;
}

// Drops every CR and LF, including ones in the middle, so data that ran across lines joins into
// one line of text.
std::string WithoutLineEnds(std::string_view text) {
    std::string out;
    for (char c : text)
        if (c != '\r' && c != '\n')
            out += c;
    return out;
}

// Converts points (1/72 inch) to dots, rounding to the nearest: 12 points at 203 dpi is
// lround(33.83) = 34.
int Pt(double points, int dpi) { return static_cast<int>(std::lround(points * dpi / 72.0)); }

} // namespace

// ---------------------------------------------------------------------------------------------
// Sato: every command starts with ESC; text and barcode data run up to the next ESC.

void ReadSato(std::string_view job, JobDrawing& out) {
    DrawingBuilder b(out, "Sato");
    const int dpi = out.dpi;
    // Position, magnifications and rotation carry over from command to command until a bare ESC A
    // resets them, so each text, barcode or line uses whatever was set last.
    int x = 0, y = 0, hMag = 1, vMag = 1, rotation = 0;
    // Cells of the resident fonts at 203 dpi.
    const std::map<std::string, std::pair<int, int>> fonts{
        {"XU", {5, 9}},   {"XS", {8, 15}},  {"XM", {13, 20}}, {"XB", {48, 48}}, {"XL", {24, 24}},
        {"OA", {15, 22}}, {"OB", {20, 24}}, {"U", {5, 9}},    {"S", {8, 15}},   {"M", {13, 20}}};
    // Anything before the first ESC is not a command; it goes to Unknown only when it holds more
    // than blank space.
    std::size_t pos = job.find('\x1b');
    if (pos != 0 && pos != std::string_view::npos && !TrimLine(job.substr(0, pos)).empty())
        b.Unknown(job.substr(0, pos));
    while (pos != std::string_view::npos) {
        // Each command is the text between one ESC and the next, or the job's end, without the
        // ESC; pos moves on before the command is read, so the continue statements below cannot
        // repeat a command.
        const std::size_t next = job.find('\x1b', pos + 1);
        std::string_view cmd =
            job.substr(pos + 1, next == std::string_view::npos ? std::string_view::npos : next - pos - 1);
        pos = next;
        // A position may be followed by the other one without its own ESC ("V0020H0040").
        while (!cmd.empty() && (cmd[0] == 'V' || cmd[0] == 'H')) {
            std::size_t p = 1;
            // A V or H without four digits stops the prefix loop, and the rest is then read as a
            // command of its own.
            const auto v = Digits(cmd, p, 4);
            if (!v)
                break;
            (cmd[0] == 'V' ? y : x) = *v;
            cmd.remove_prefix(p);
        }
        // A command that held only positions ends here.
        if (TrimLine(cmd).empty())
            continue;
        const char c = cmd[0];
        // Only an A with nothing but blank space after it resets the state; other A commands are
        // matched by their second character below.
        if (c == 'A' && (cmd.size() == 1 || TrimLine(cmd.substr(1)).empty())) {
            x = y = 0;
            hMag = vMag = 1;
            rotation = 0;
        } else if (cmd.starts_with("A1")) { // label size: height, width
            // The V and H letters are both optional, so "A1V0800H0600" and "A108000600" both give
            // height 800 and width 600; the size is kept only when both numbers parse.
            std::size_t p = 2;
            if (p < cmd.size() && cmd[p] == 'V')
                ++p;
            const auto h = Digits(cmd, p, 4);
            if (p < cmd.size() && cmd[p] == 'H')
                ++p;
            const auto w = Digits(cmd, p, 4);
            if (h && w) {
                b.Label().height = *h;
                b.Label().width = *w;
                b.Label().sizeFromJob = true;
            }
        } else if (cmd.starts_with("A3") || cmd.starts_with("A2") || cmd.starts_with("AX")) {
            // base reference point and print area settings
        } else if (c == 'Z') {
            b.Finish();
        } else if (c == 'Q') {
            // The quantity is 1 when no number follows Q.
            b.Label().count = LabelCount(LeadingInt(cmd.substr(1)).value_or(1), 1);
        } else if (c == 'L') {
            std::size_t p = 1;
            // Two two-digit magnifications, horizontal then vertical; a missing or zero value
            // becomes 1, so "L0203" gives 2 and 3.
            hMag = std::max(Digits(cmd, p, 2).value_or(1), 1);
            vMag = std::max(Digits(cmd, p, 2).value_or(1), 1);
        } else if (c == '%') {
            // Quarter turns taken modulo 4: %1 gives 90 degrees, and so does %5.
            rotation = (LeadingInt(cmd.substr(1)).value_or(0) % 4) * 90;
        } else if (c == 'X' || c == 'O' || (c == 'U' || c == 'S' || c == 'M')) {
            // X and O fonts have two-letter names such as XM or OB, the others one letter; a name
            // not in the table goes to Unknown.
            std::string name(cmd.substr(0, (c == 'X' || c == 'O') ? 2 : 1));
            const auto f = fonts.find(name);
            if (f == fonts.end()) {
                b.Unknown(cmd);
                continue;
            }
            DrawOp op;
            op.x = x;
            op.y = y;
            op.rotation = rotation;
            // The 203-dpi cell is scaled to the job's dpi before magnifying: XM at 300 dpi is
            // lround(13*300/203) = 19 wide, 38 with a horizontal magnification of 2.
            op.width = static_cast<int>(std::lround(f->second.first * dpi / 203.0)) * hMag;
            op.height = static_cast<int>(std::lround(f->second.second * dpi / 203.0)) * vMag;
            op.bold = name == "XB";
            // Everything after the font name up to the next ESC is the text.
            op.text = WithoutLineEnds(cmd.substr(name.size()));
            b.Add(std::move(op));
        } else if (c == 'B' || c == 'D') {
            // ESC B (ratio 1:3), ESC D (1:2), ESC BD (2:5): type, narrow bar, height, data
            std::size_t p = cmd.starts_with("BD") ? 2 : 1;
            DrawOp op;
            op.kind = DrawKind::Barcode;
            op.x = x;
            op.y = y;
            op.rotation = rotation;
            // A command with no type character gets '?', which matches no case and leaves the
            // symbology unknown.
            const char type = p < cmd.size() ? cmd[p++] : '?';
            switch (type) {
            case '0':
                op.symbology = Symbology::Codabar;
                break;
            case '1':
                op.symbology = Symbology::Code39;
                break;
            case '2':
                op.symbology = Symbology::Interleaved2of5;
                break;
            case '3':
                op.symbology = Symbology::Ean13;
                break;
            case '4':
                op.symbology = Symbology::Ean8;
                break;
            case 'G':
                op.symbology = Symbology::Code128;
                break;
            default:
                break;
            }
            // Narrow bar is two digits (2 if missing, at least 1), height three digits (50 if
            // missing); a failed Digits does not move p, so the data then starts there. Example:
            // "B103100*ABC*" is Code 39, narrow bar 3, height 100, data ABC.
            op.width = std::max(Digits(cmd, p, 2).value_or(2), 1);
            op.height = Digits(cmd, p, 3).value_or(50);
            op.text = WithoutLineEnds(cmd.substr(std::min(p, cmd.size())));
            // The Code 39 asterisks are removed only when both ends carry one.
            if (op.symbology == Symbology::Code39 && op.text.size() >= 2 && op.text.front() == '*' &&
                op.text.back() == '*')
                op.text = op.text.substr(1, op.text.size() - 2);
            if (op.symbology == Symbology::Unknown)
                b.Warn(Message(QT_TRANSLATE_NOOP("Messages", "%1: barcode type \"%2\" is not drawn"),
                               {"Sato", std::string(1, type)}));
            b.Add(std::move(op));
        } else if (cmd.starts_with("FW")) { // lines and boxes
            // Lines are FW, a two-digit thickness, H or V and a length: "FW02H0300" is 300 wide
            // and 2 thick. Boxes are FW, two two-digit fields, V height and H width, as in
            // "FW0202V0100H0200".
            std::size_t p = 2;
            const auto a = Digits(cmd, p, 2);
            DrawOp op;
            op.x = x;
            op.y = y;
            if (a && p < cmd.size() && (cmd[p] == 'H' || cmd[p] == 'V')) {
                const char dir = cmd[p++];
                const int len = LeadingInt(cmd.substr(p)).value_or(0);
                op.kind = DrawKind::Line;
                op.thickness = std::max(*a, 1);
                op.width = dir == 'H' ? len : op.thickness;
                op.height = dir == 'V' ? len : op.thickness;
            } else if (const auto bb = a ? Digits(cmd, p, 2) : std::nullopt; bb && p < cmd.size() && cmd[p] == 'V') {
                ++p;
                op.kind = DrawKind::Box;
                op.thickness = std::max(*a, 1);
                op.height = Digits(cmd, p, 4).value_or(0);
                if (p < cmd.size() && cmd[p] == 'H')
                    ++p;
                op.width = Digits(cmd, p, 4).value_or(0);
            } else {
                b.Unknown(cmd);
                continue;
            }
            b.Add(std::move(op));
        } else if (c == 'P' || c == 'E' || c == 'C' || c == '#' || c == '&' || c == '/' || c == 'W') {
            // pitch, speed and darkness settings, copies of the previous label
        } else {
            b.Unknown(cmd);
        }
    }
    // Finish also runs when the last command is not ESC Z.
    b.Finish();
}

// ---------------------------------------------------------------------------------------------
// Datamax-style: STX commands, and in label formatting mode (STX L) one record a line:
// rotation, font or barcode, two multipliers, size, row, column, data. Rows count from the bottom.

void ReadDpl(std::string_view job, JobDrawing& out, std::string_view dialect) {
    DrawingBuilder b(out, dialect);
    // Set before any op is added, since rows in these records count from the bottom.
    b.rowsFromBottom = true;
    const int dpi = out.dpi;
    bool metric = false;
    bool formatting = false;
    // The unit follows the m and n records: m selects the millimetre conversion, n the inch one,
    // and the choice holds for every record read after it.
    auto dots = [&](int v) { return metric ? DotsFromMm(v, 10, dpi) : DotsFromInch(v, 100, dpi); };
    // Characters 0-9 give 0-9 and A-O or a-o give 10-24 ('C' is 12); anything else gives 1. A '0'
    // gives 0, which the callers raise to 1.
    auto multiplier = [](char c) {
        if (IsDigit(c))
            return c - '0';
        if (c >= 'A' && c <= 'O')
            return c - 'A' + 10;
        if (c >= 'a' && c <= 'o')
            return c - 'a' + 10;
        return 1;
    };
    // Cells of fonts 0 to 8 at 203 dpi, indexed by the font digit; font 9 is handled apart, so the
    // index stays within the nine rows.
    static const int kCells[9][2] = {{5, 7},   {7, 13},  {10, 18}, {14, 27}, {18, 36},
                                     {24, 52}, {32, 64}, {15, 28}, {15, 26}};
    for (std::string_view raw : JobLines(job)) {
        std::string_view line = raw;
        // A line starting with STX holds system commands; several may share the line, each after
        // its own STX.
        if (!line.empty() && line[0] == '\x02') {
            // One or more system commands.
            std::size_t start = 1;
            // The loop ends at the last STX; empty pieces between adjacent STX characters are
            // skipped.
            while (start <= line.size()) {
                const std::size_t stx = line.find('\x02', start);
                const std::string_view cmd =
                    line.substr(start, stx == std::string_view::npos ? std::string_view::npos : stx - start);
                if (!cmd.empty()) {
                    // STX L turns on formatting mode and any text after the L goes to Unknown;
                    // letters in the list are accepted without effect, and other commands go to
                    // Unknown with their STX put back.
                    if (cmd[0] == 'L')
                        formatting = true;
                    else if (std::string_view("ercfOMVKmnIQdSxnBUJk").find(cmd[0]) == std::string_view::npos)
                        b.Unknown("\x02" + std::string(cmd));
                    if (cmd[0] == 'L' && cmd.size() > 1)
                        b.Unknown(cmd.substr(1));
                }
                if (stx == std::string_view::npos)
                    break;
                start = stx + 1;
            }
            continue;
        }
        line = TrimLine(line);
        if (line.empty())
            continue;
        // Outside formatting mode a line without STX is not a record.
        if (!formatting) {
            b.Unknown(line);
            continue;
        }
        const char c = line[0];
        // A record needs 15 characters: rotation at 0, font or type at 1, multipliers at 2 and 3,
        // a three-digit size at 4-6, row at 7-10, column at 11-14, data from 15. Example:
        // "121100000500100Hi" is font 2, row 50, column 100, upright. Only row and column must
        // parse.
        if (c >= '1' && c <= '4' && line.size() >= 15) {
            std::size_t p = 4;
            const auto eee = Digits(line, p, 3);
            p = 7;
            const auto row = Digits(line, p, 4);
            const auto col = Digits(line, p, 4);
            const char font = line[1];
            if (!row || !col) {
                b.Unknown(line);
                continue;
            }
            DrawOp op;
            // '1' to '4' give 0, 90, 180 and 270 degrees.
            op.rotation = (c - '1') * 90;
            op.x = dots(*col);
            op.y = dots(*row); // from the bottom until the label is finished
            std::string_view data = line.substr(15);
            if (IsDigit(font)) {
                const int wm = std::max(multiplier(line[2]), 1), hm = std::max(multiplier(line[3]), 1);
                if (font == '9') {
                    // When the size field is not three digits, font 9 reads two four-character
                    // fields at 15 and 19, height then width, each plain dots (20 if missing) or P
                    // plus points (10 if missing); the data then starts at 23.
                    if (!eee && line.size() >= 23) { // scalable: height and width follow
                        std::string_view h = line.substr(15, 4), w = line.substr(19, 4);
                        auto size = [&](std::string_view s) {
                            if (s[0] == 'P')
                                return Pt(LeadingInt(s.substr(1)).value_or(10), dpi);
                            return LeadingInt(s).value_or(20);
                        };
                        op.height = size(h);
                        op.width = size(w) * 6 / 10;
                        data = line.substr(23);
                    } else {
                        // Otherwise the size field is a point size, at least 4 and 10 if missing,
                        // times the height multiplier: 12 at 203 dpi with both multipliers 1 gives
                        // 34 high and 20 wide.
                        op.height = Pt(std::max(eee.value_or(10), 4), dpi) * hm;
                        op.width = op.height * 6 / 10 * wm / hm;
                    }
                } else {
                    // Fonts 0-8 scale their cell from 203 dpi and then multiply: font 2 at 300 dpi
                    // is 15 by 27 before the multipliers.
                    const int f = font - '0';
                    op.width = static_cast<int>(std::lround(kCells[f][0] * dpi / 203.0)) * wm;
                    op.height = static_cast<int>(std::lround(kCells[f][1] * dpi / 203.0)) * hm;
                }
                op.text = std::string(data);
            } else if (font == 'X') {
                // lXXXXYYYY: a line; bXXXXYYYYTTTTSSSS: a box (sizes as positions)
                std::size_t q = 1;
                // The shape letter is data[0] and the numbers start at q = 1, converted like
                // positions. A line's thickness is its smaller side, so "l03000002" is a
                // horizontal line dots(2) thick; a box takes a third field as thickness, at least
                // 1 dot.
                const char shape = data.empty() ? '?' : data[0];
                const auto w = Digits(data, q, 4);
                const auto h = Digits(data, q, 4);
                if ((shape != 'l' && shape != 'b') || !w || !h) {
                    b.Unknown(line);
                    continue;
                }
                op.kind = shape == 'l' ? DrawKind::Line : DrawKind::Box;
                op.width = dots(*w);
                op.height = dots(*h);
                op.thickness =
                    shape == 'l' ? std::min(op.width, op.height) : std::max(dots(Digits(data, q, 4).value_or(1)), 1);
            } else if (std::isalpha(static_cast<unsigned char>(font))) {
                op.kind = DrawKind::Barcode;
                // An upper-case letter turns humanReadable on, a lower-case one leaves it off;
                // both cases pick the same symbology.
                op.humanReadable = std::isupper(static_cast<unsigned char>(font)) != 0;
                switch (std::toupper(static_cast<unsigned char>(font))) {
                case 'A':
                    op.symbology = Symbology::Code39;
                    break;
                case 'B':
                    op.symbology = Symbology::UpcA;
                    break;
                case 'D':
                    op.symbology = Symbology::Interleaved2of5;
                    break;
                case 'E':
                    op.symbology = Symbology::Code128;
                    break;
                case 'F':
                    op.symbology = Symbology::Ean13;
                    break;
                case 'G':
                    op.symbology = Symbology::Ean8;
                    break;
                case 'I':
                    op.symbology = Symbology::Codabar;
                    break;
                default:
                    break;
                }
                // The narrow bar comes from the character at 3, the height from the three-digit
                // size field, 50 units if missing.
                op.width = std::max(multiplier(line[3]), 1);
                op.height = dots(eee.value_or(50));
                op.text = std::string(data);
                if (op.symbology == Symbology::Unknown)
                    b.Warn(Message(QT_TRANSLATE_NOOP("Messages", "%1: barcode %2 is not drawn"),
                                   {std::string(dialect), std::string(1, font)}));
            } else {
                b.Unknown(line);
                continue;
            }
            b.Add(std::move(op));
        } else if (c == 'E' && (line.size() == 1 || IsDigit(line[1]))) {
            formatting = false;
            b.Finish();
        } else if (c == 'Q' && line.size() > 1 && IsDigit(line[1])) {
            b.Label().count = LabelCount(LeadingInt(line.substr(1)).value_or(1), 1);
        } else if (c == 'm' && line.size() == 1) {
            // m and n must stand alone on their line to change the unit.
            metric = true;
        } else if (c == 'n' && line.size() == 1) {
            metric = false;
        } else if (std::string_view("DHPSCRAzWM+-^").find(c) != std::string_view::npos) {
            // dot size, heat, speeds, offsets, print mode
        } else {
            b.Unknown(line);
        }
    }
    // Finish also runs for a job that never ended formatting with E.
    b.Finish();
}

// ---------------------------------------------------------------------------------------------
// Tec: commands in braces, "{" command parameters "|}"; positions in tenths of a millimetre.

void ReadTec(std::string_view job, JobDrawing& out) {
    DrawingBuilder b(out, "Tec");
    const int dpi = out.dpi;
    // Tec positions and sizes are tenths of a millimetre, converted to dots at the job's dpi.
    auto dots = [dpi](int tenths) { return DotsFromMm(tenths, 10, dpi); };
    // A PC format without data waits here under its field number; RC copies the entry without
    // removing it, so one format can be filled many times.
    std::map<int, DrawOp> pending; // text fields whose data comes with RC
    std::size_t pos = 0;
    while (true) {
        const std::size_t open = job.find('{', pos);
        if (open == std::string_view::npos) {
            // Text after the last packet goes to Unknown when not blank.
            if (!TrimLine(job.substr(pos)).empty())
                b.Unknown(TrimLine(job.substr(pos)));
            break;
        }
        if (!TrimLine(job.substr(pos, open - pos)).empty())
            b.Unknown(TrimLine(job.substr(pos, open - pos)));
        // A packet runs from { to the next "|}"; without one, the rest of the job is the packet
        // and reading stops after it.
        std::size_t close = job.find("|}", open);
        const bool closed = close != std::string_view::npos;
        if (!closed)
            close = job.size();
        const std::string_view packet = job.substr(open + 1, close - open - 1);
        pos = closed ? close + 2 : job.size();
        std::size_t k = 0;
        // The command is the packet's leading letters, such as PC, RC or XB; the rest is the body.
        while (k < packet.size() && std::isalpha(static_cast<unsigned char>(packet[k])))
            ++k;
        const std::string_view cmd = packet.substr(0, k);
        std::string_view body = packet.substr(k);
        const std::size_t semi = body.find(';');
        // The field number is the leading integer of the body before the ';' is cut off:
        // "PC001;..." gives 1, and a body without a number gives 0.
        const int number = LeadingInt(body).value_or(0);
        std::string_view data;
        bool hasData = false;
        if (semi != std::string_view::npos)
            body = body.substr(semi + 1);
        // Data follows the first '='; D packets never take data, so an '=' there stays in the
        // parameters.
        if (const std::size_t eq = body.find('='); eq != std::string_view::npos && cmd != "D") {
            data = body.substr(eq + 1);
            body = body.substr(0, eq);
            hasData = true;
        }
        const auto p = SplitParameters(body);
        // Parameter i as an integer, or fallback when it is absent or does not start with a
        // number.
        auto param = [&p](std::size_t i, int fallback = 0) {
            return i < p.size() ? LeadingInt(TrimLine(p[i])).value_or(fallback) : fallback;
        };
        if (cmd == "D") {
            // Pitch, width and height; the gap is pitch minus height, not below 0, so pitch 800
            // and height 760 give dots(40). The size counts as given only when width and height
            // are both positive.
            const int pitch = param(0), width = param(1), height = param(2);
            b.Label().width = dots(width);
            b.Label().height = dots(height);
            b.Label().gap = std::max(dots(pitch - height), 0);
            b.Label().sizeFromJob = width > 0 && height > 0;
        } else if (cmd == "C") {
            // Clears what has been drawn on the current label so far.
            b.Label().ops.clear();
        } else if (cmd == "PC") {
            DrawOp op;
            op.x = dots(param(0));
            op.y = dots(param(1));
            // h and v magnify width and height; the font letter is parameter 4, A when missing.
            const int h = Magnification(param(2, 1)), v = Magnification(param(3, 1));
            const char font = p.size() > 4 && !TrimLine(p[4]).empty() ? TrimLine(p[4])[0] : 'A';
            // The resident fonts by their point sizes.
            static const std::map<char, int> kPoints{{'A', 8},  {'B', 10}, {'C', 10}, {'D', 12}, {'E', 14},
                                                     {'F', 12}, {'G', 6},  {'H', 10}, {'I', 12}, {'J', 12},
                                                     {'K', 14}, {'L', 12}, {'M', 18}, {'N', 10}, {'O', 7},
                                                     {'P', 10}, {'Q', 10}, {'R', 12}, {'S', 12}, {'T', 12}};
            const auto pts = kPoints.find(font);
            // An unlisted font letter falls back to 10 points.
            op.height = Pt(pts == kPoints.end() ? 10 : pts->second, dpi) * v;
            // Width is six tenths of the height times h over v: with h equal to v, a 28-dot height
            // gives 16.
            op.width = op.height * 6 / 10 * h / v;
            op.bold = std::string_view("CDEJKMPR").find(font) != std::string_view::npos;
            // The rotation is the first parameter from index 5 that is 00, 11, 22 or 33; the
            // parameter after it makes the text reverse when it starts with W.
            for (std::size_t i = 5; i < p.size(); ++i) {
                const std::string_view s = TrimLine(p[i]);
                if (s == "00" || s == "11" || s == "22" || s == "33") {
                    op.rotation = (s[0] - '0') * 90;
                    if (i + 1 < p.size())
                        op.reverse = TrimLine(p[i + 1]).starts_with("W");
                    break;
                }
            }
            // With data the field is drawn at once; without, it is stored, replacing any earlier
            // format with the same number.
            if (hasData) {
                op.text = WithoutLineEnds(data);
                b.Add(std::move(op));
            } else {
                pending[number] = std::move(op);
            }
        } else if (cmd == "RC") {
            // An RC whose number has no stored PC is warned about and skipped.
            const auto f = pending.find(number);
            if (f == pending.end()) {
                b.Warn(Message(QT_TRANSLATE_NOOP("Messages", "%1: data for text field %2 that has no format"),
                               {"Tec", std::to_string(number)}));
                continue;
            }
            DrawOp op = f->second;
            // The text is the body after ';', cut before any '=' and with line ends removed.
            op.text = WithoutLineEnds(body);
            b.Add(std::move(op));
        } else if (cmd == "XB") {
            DrawOp op;
            op.kind = DrawKind::Barcode;
            op.x = dots(param(0));
            op.y = dots(param(1));
            // The type is the first character of parameter 2; '?' when missing, which no case
            // matches.
            const char type = p.size() > 2 && !TrimLine(p[2]).empty() ? TrimLine(p[2])[0] : '?';
            switch (type) {
            case '0':
                op.symbology = Symbology::Ean8;
                break;
            case '5':
                op.symbology = Symbology::Ean13;
                break;
            case '6':
                op.symbology = Symbology::UpcA;
                break;
            case '2':
                op.symbology = Symbology::Interleaved2of5;
                break;
            case '3':
            case 'B':
                op.symbology = Symbology::Code39;
                break;
            case '4':
                op.symbology = Symbology::Codabar;
                break;
            case '9':
            case 'A':
                op.symbology = Symbology::Code128;
                break;
            case 'C':
                op.symbology = Symbology::Code93;
                break;
            default:
                break;
            }
            // Bar width from parameter 4 through Magnification, 2 when missing.
            op.width = Magnification(param(4, 2));
            // The height is the first four-digit parameter after the bar widths; the rotation
            // stands just before it, the human readable choice two after it.
            for (std::size_t i = 5; i < p.size(); ++i) {
                const std::string_view s = TrimLine(p[i]);
                // Only a four-character parameter that WholeInt accepts is the height; the
                // rotation is the parameter before it modulo 4, and the one two places after it
                // turns humanReadable on when nonzero.
                if (s.size() == 4 && WholeInt(s)) {
                    op.height = dots(*WholeInt(s));
                    op.rotation = (param(i - 1) % 4) * 90;
                    op.humanReadable = param(i + 2) != 0;
                    break;
                }
            }
            // No height parameter found: dots(100), 10 mm.
            if (op.height == 0)
                op.height = dots(100);
            op.text = WithoutLineEnds(data);
            if (op.symbology == Symbology::Unknown)
                b.Warn(Message(QT_TRANSLATE_NOOP("Messages", "%1: barcode type \"%2\" is not drawn"),
                               {"Tec", std::string(1, type)}));
            b.Add(std::move(op));
        } else if (cmd == "LC") {
            DrawOp op;
            op.x = dots(param(0));
            op.y = dots(param(1));
            // LC gives a start and an end point; width and height are their differences after
            // conversion to dots.
            op.width = dots(param(2)) - op.x;
            op.height = dots(param(3)) - op.y;
            // Parameter 4 equal to 1 makes a box, any other value a line whose sides are at least
            // the thickness: from (100,200) to (500,200) with thickness 3 the line is 3 dots tall.
            op.kind = param(4) == 1 ? DrawKind::Box : DrawKind::Line;
            op.thickness = std::max(param(5, 1), 1);
            if (op.kind == DrawKind::Line) {
                op.width = std::max(op.width, op.thickness);
                op.height = std::max(op.height, op.thickness);
            }
            b.Add(std::move(op));
        } else if (cmd == "XS") {
            // issue: I, count, ...
            b.Label().count = LabelCount(param(1, 1), 1);
            b.Finish();
        } else if (cmd == "AX" || cmd == "AY" || cmd == "T" || cmd == "U" || cmd == "Z" || cmd == "XJ" || cmd == "WS" ||
                   cmd == "WR") {
            // feed adjustments and status requests
        } else {
            // Unrecognised packets go to Unknown whole, command letters included.
            b.Unknown(packet);
        }
    }
    b.Finish();
}

// ---------------------------------------------------------------------------------------------
// Monarch: packets in braces, fields ended by "|". A format packet ({F,...) defines text (T) and
// barcode (B) fields by number; data fields (number,"data") fill them. Rows count from the bottom.

void ReadMonarch(std::string_view job, JobDrawing& out) {
    DrawingBuilder b(out, "Monarch9800");
    b.rowsFromBottom = true;
    const int dpi = out.dpi;
    // The unit letter comes from the F packet's parameter 4: M selects the millimetre conversion,
    // G takes values as dots, anything else the inch conversion; E until an F packet sets it.
    char measure = 'E';
    auto dots = [&](int v) {
        if (measure == 'M')
            return DotsFromMm(v, 10, dpi);
        if (measure == 'G')
            return v;
        return DotsFromInch(v, 100, dpi);
    };
    // Format fields by number, filled by data fields; a later definition with the same number
    // replaces the earlier one.
    std::map<int, DrawOp> fields;
    // Running height of fields placed without a format; their rows stay negative until the end of
    // the job.
    int flowY = 0;
    bool inFormat = false;
    std::string field;
    bool quoted = false;
    // Handles one field; packetStart is true for a packet's first field, passed without its {. The
    // head, parameter 0, picks the meaning, and on a packet start it also decides whether the
    // following fields belong to a format.
    auto handle = [&](std::string text, bool packetStart) {
        const std::string_view t = TrimLine(text);
        if (t.empty())
            return;
        const auto p = SplitParameters(t);
        auto param = [&p](std::size_t i, int fallback = 0) {
            return i < p.size() ? LeadingInt(TrimLine(p[i])).value_or(fallback) : fallback;
        };
        const std::string head(TrimLine(p[0]));
        // Only the first field of a packet sets inFormat; later fields keep it until the closing
        // }.
        if (packetStart)
            inFormat = head == "F";
        if (head == "F") {
            // The unit is read before the sizes so that height (parameter 5) and width (6) use it.
            measure = p.size() > 4 && !TrimLine(p[4]).empty() ? TrimLine(p[4])[0] : 'E';
            b.Label().height = dots(param(5));
            b.Label().width = dots(param(6));
            b.Label().sizeFromJob = b.Label().height > 0 && b.Label().width > 0;
        } else if (head == "B" && packetStart) {
            // A B at a packet start is a batch whose parameter 3 is the count; inside a format a B
            // field is a barcode field.
            b.Label().count = LabelCount(param(3, 1), 1);
        } else if (inFormat && head == "T") {
            DrawOp op;
            // Row (parameter 4) comes before column (5); rows count from the bottom.
            op.y = dots(param(4));
            op.x = dots(param(5));
            const int font = param(7, 1);
            // Cell height at 203 dpi by font number: 2 gives 11, 3 gives 20, 10 gives 22, any
            // other 16; it is then scaled to the dpi and multiplied by the height magnification.
            const int cellH = font == 2 ? 11 : font == 3 ? 20 : font == 10 ? 22 : 16;
            op.height = static_cast<int>(std::lround(cellH * dpi / 203.0)) * Magnification(param(8, 1));
            op.width = op.height * 6 / 10 * Magnification(param(9, 1)) / Magnification(param(8, 1));
            op.bold = font == 3;
            op.reverse = p.size() > 10 && TrimLine(p[10]) == "W";
            op.rotation = (param(13) % 4) * 90;
            // Stored under the number in parameter 1 for data fields to fill.
            fields[param(1)] = op;
        } else if (inFormat && head == "B") {
            DrawOp op;
            op.kind = DrawKind::Barcode;
            op.y = dots(param(4));
            op.x = dots(param(5));
            switch (param(6)) {
            case 1:
                op.symbology = Symbology::UpcA;
                break;
            case 3:
                op.symbology = Symbology::Interleaved2of5;
                break;
            case 4:
                op.symbology = Symbology::Code39;
                break;
            case 5:
                op.symbology = Symbology::Codabar;
                break;
            case 6:
                op.symbology = Symbology::Ean8;
                break;
            case 7:
                op.symbology = Symbology::Ean13;
                break;
            case 8:
                op.symbology = Symbology::Code128;
                break;
            default:
                break;
            }
            // Bar width from parameter 7 (2 if missing), height from parameter 8 in job units (50
            // if missing), humanReadable when parameter 9 is nonzero.
            op.width = Magnification(param(7, 2));
            op.height = dots(param(8, 50));
            op.humanReadable = param(9) != 0;
            fields[param(1)] = op;
        } else if (const auto n = WholeInt(head); n && p.size() >= 2) {
            DrawOp op;
            const auto f = fields.find(*n);
            if (f != fields.end()) {
                op = f->second;
            } else {
                // No format field: the data goes one line under the other.
                op.height = static_cast<int>(std::lround(16 * dpi / 203.0));
                op.width = op.height * 6 / 10;
                op.x = 0;
                // Each flowed field sits height + 4 dots under the previous one: at 203 dpi rows
                // are -20, -40 and so on.
                op.y = -(flowY += op.height + 4);
            }
            op.text = p[1];
            b.Add(std::move(op));
        } else if (!inFormat && (head == "E" || head == "Q" || head == "C")) {
            // end of a batch, quantity and control packets
        } else if (!inFormat) {
            // Other fields outside a format go to Unknown; unrecognised fields inside a format are
            // ignored.
            b.Unknown(t);
        }
    };
    // Splits the job into fields: { starts a packet and flushes any text before it, | and } end a
    // field, and } also ends a format. A quote toggles a quoted state in which braces, bars and
    // line ends are data; the quote marks stay in the field.
    for (char c : job) {
        if (c == '"') {
            quoted = !quoted;
            field += c;
        } else if (!quoted && c == '{') {
            handle(std::exchange(field, {}), false);
            field = "{";
        } else if (!quoted && (c == '|' || c == '}')) {
            const bool start = !field.empty() && field[0] == '{';
            handle(start ? field.substr(1) : field, start);
            field.clear();
            if (c == '}')
                inFormat = false;
        } else if (!quoted && (c == '\r' || c == '\n')) {
            // Line ends outside quotes are dropped, so a field may span lines.
            continue;
        } else {
            field += c;
        }
    }
    // Text left after the last separator is handled too.
    handle(field, !field.empty() && field[0] == '{');
    if (flowY > 0) {
        // Rows of the flowed lines are negative distances from the top: turn them into rows
        // from the bottom of a label tall enough for them.
        LabelDrawing& label = b.Label();
        // Example: two flowed lines at 203 dpi leave flowY 40, so an unknown label height becomes
        // 48 and rows -20 and -40 become 28 and 8.
        if (label.height <= 0)
            label.height = flowY + 8;
        for (DrawOp& op : label.ops)
            if (op.y < 0)
                op.y = label.height + op.y;
        b.Warn(Message(QT_TRANSLATE_NOOP("Messages", "%1: no format packet: the fields are shown one under another"),
                       {"Monarch9800"}));
    }
    b.Finish();
}

// ---------------------------------------------------------------------------------------------
// Ring: each line is a command, its value and ")". The commands' layout is not interpreted: the
// values are shown one under another, a value between asterisks as its Code 39 barcode.

void ReadRing(std::string_view job, JobDrawing& out) {
    DrawingBuilder b(out, "Ring");
    const int dpi = out.dpi;
    // One text cell: 20 dots at 203 dpi, scaled to the job, 30 at 300 dpi.
    const int cell = static_cast<int>(std::lround(20 * dpi / 203.0));
    // Fields start half a cell down and half a cell in.
    int y = cell / 2;
    bool any = false;
    for (std::string_view raw : JobLines(job)) {
        std::string_view line = TrimLine(raw);
        if (line.empty() || line.back() != ')')
            continue; // the head and the tail
        // Only lines ending in ')' are fields, and that ')' is removed.
        line.remove_suffix(1);
        DrawOp op;
        op.x = cell / 2;
        op.y = y;
        const std::size_t star = line.find('*');
        // A value ending in '*' with an earlier '*' is a barcode of the text between the first '*'
        // and the last: "B(*123*)" gives 123.
        if (star != std::string_view::npos && line.size() > star + 1 && line.back() == '*') {
            op.kind = DrawKind::Barcode;
            op.symbology = Symbology::Code39;
            op.text = std::string(line.substr(star + 1, line.size() - star - 2));
            op.width = 2;
            op.height = cell * 3;
        } else {
            // The value follows the command's last parenthesis or comma.
            const std::size_t cut = line.find_last_of("(,");
            op.text = std::string(cut == std::string_view::npos ? line : line.substr(cut + 1));
            op.width = cell * 6 / 10;
            op.height = cell;
        }
        // The next field starts half a cell below the bottom ExtentOf gives for this one, so a
        // barcode, three cells tall, pushes the rest further down.
        y = ExtentOf(op).bottom + cell / 2;
        b.Add(std::move(op));
        any = true;
    }
    // The warning is given only when at least one field was drawn.
    if (any)
        b.Warn(Message(
            QT_TRANSLATE_NOOP("Messages",
                              "%1: the layout commands are not interpreted: the fields are shown one under another"),
            {"Ring"}));
    b.Finish();
}

} // namespace zelkon::render
