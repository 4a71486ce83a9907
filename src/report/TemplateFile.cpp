/*
 * Reads and writes the line-based text form of a Template. ParseTemplate walks the text line by
 * line: LineReader splits a line into tokens (bare words, quoted texts, key=value pairs) and
 * throws TemplateError naming the file and line, and Settings holds one line's tokens so that the
 * page, columns, band and element readers can take the keys they accept, with anything left over
 * reported as unknown. The first meaningful line must be the magic word and version, page and
 * columns come before any band, and elements go into the band most recently opened. WriteTemplate
 * produces text in the same form, leaving out settings that hold their default value.
 */
#include "report/TemplateFile.h"

#include "common/Files.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>

namespace zelkon::report {

namespace {

constexpr std::string_view kMagic = "zelkon-report";

// One item of a line. `key=value` sets both fields; a plain word or a lone quoted text is bare,
// with key left empty.
struct Token {
    std::string key;   // empty for a bare word
    std::string value; // the word itself for a bare word
    bool bare = false;
};

// Tokenises one line and raises errors carrying that line's file and number; it keeps a reference
// to the file name, so it must not outlive the string passed in.
class LineReader {
  public:
    LineReader(const std::string& file, int line) : file_(file), line_(line) {}

    [[noreturn]] void Fail(const std::string& what) const {
        throw TemplateError(file_ + ":" + std::to_string(line_) + ": " + what);
    }

    // Splits on blanks and tabs. A '#' starts a comment only where a token would begin, so `a#b`
    // is a single word. For `text="Net wt" size=12 bold` it returns text → `Net wt` as a key
    // token, size → `12`, and the bare word `bold`. Every token has to end at a blank or at the
    // end of the line.
    std::vector<Token> Tokens(std::string_view text) const {
        std::vector<Token> tokens;
        std::size_t i = 0;
        const auto space = [&](std::size_t at) { return at >= text.size() || text[at] == ' ' || text[at] == '\t'; };
        while (true) {
            while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
                ++i;
            if (i >= text.size() || text[i] == '#')
                break;
            Token token;
            if (text[i] == '"') {
                token.bare = true;
                token.value = Quoted(text, i);
            } else {
                std::string word;
                // A word stops at '=' as well, so `size=12` is split into key and value, and a
                // quote inside a word is an error.
                while (!space(i) && text[i] != '=' && text[i] != '"')
                    word += text[i++];
                if (i < text.size() && text[i] == '"')
                    Fail("a quote inside a word");
                if (i < text.size() && text[i] == '=') {
                    if (word.empty())
                        Fail("a setting without a name");
                    token.key = word;
                    ++i;
                    if (i < text.size() && text[i] == '"') {
                        token.value = Quoted(text, i);
                    } else {
                        // An unquoted value runs up to the next blank and may itself contain '='.
                        while (!space(i)) {
                            if (text[i] == '"')
                                Fail("a quote inside a word");
                            token.value += text[i++];
                        }
                    }
                } else {
                    token.bare = true;
                    token.value = word;
                }
            }
            if (!space(i))
                Fail("text after the closing quote");
            tokens.push_back(std::move(token));
        }
        return tokens;
    }

  private:
    // Reads from the opening quote at `i` to the closing quote and leaves `i` just past it. The
    // only escapes are \n, \" and \\, so `"a\"b"` gives `a"b`.
    std::string Quoted(std::string_view text, std::size_t& i) const {
        std::string out;
        ++i; // opening quote
        while (true) {
            if (i >= text.size())
                Fail("a quote that is not closed");
            const char c = text[i++];
            if (c == '"')
                return out;
            if (c == '\\') {
                if (i >= text.size())
                    Fail("a quote that is not closed");
                const char e = text[i++];
                if (e == 'n')
                    out += '\n';
                else if (e == '"' || e == '\\')
                    out += e;
                else
                    Fail(std::string("an unknown escape \\") + e);
            } else {
                out += c;
            }
        }
    }

    const std::string& file_;
    int line_;
};

// The settings of one line, taken one by one; what is left over is an error.
class Settings {
  public:
    // Keyed values and bare words are kept apart, and a key or word given twice is rejected, so
    // `bold bold` and `x=1 x=2` both fail.
    Settings(const LineReader& reader, std::vector<Token> tokens) : reader_(reader) {
        for (auto& token : tokens) {
            if (token.bare) {
                if (!flags_.insert(token.value).second)
                    reader_.Fail("\"" + token.value + "\" given twice");
            } else if (!values_.emplace(token.key, token.value).second) {
                reader_.Fail("\"" + token.key + "\" given twice");
            }
        }
    }

    bool Has(const std::string& key) const { return values_.count(key) != 0; }

    // Removes the key as it returns the value, so a key that is read is never reported by Finish.
    std::optional<std::string> Take(const std::string& key) {
        const auto it = values_.find(key);
        if (it == values_.end())
            return std::nullopt;
        std::string value = it->second;
        values_.erase(it);
        return value;
    }

    // True when the bare word was on the line; the word is used up either way.
    bool Flag(const std::string& word) { return flags_.erase(word) != 0; }

    void TakeLength(const std::string& key, Length& target) {
        if (const auto text = Take(key)) {
            const auto length = Length::Parse(*text);
            if (!length)
                reader_.Fail(key + "=" + *text + " is not a length in millimetres");
            target = *length;
        }
    }

    // Only finite values above 0 pass, so size=0, size=-3, size=inf and `12pt` all fail. The whole
    // text has to be consumed.
    void TakeNumber(const std::string& key, double& target) {
        if (const auto text = Take(key)) {
            double value = 0;
            const auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), value);
            if (ec != std::errc{} || end != text->data() + text->size() || !std::isfinite(value) || value <= 0)
                reader_.Fail(key + "=" + *text + " is not a positive number");
            target = value;
        }
    }

    // The whole text must be an integer within [low, high] inclusive; from_chars also fails on
    // overflow, so count=99999999999 is rejected.
    void TakeInt(const std::string& key, int& target, int low, int high) {
        if (const auto text = Take(key)) {
            int value = 0;
            const auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), value);
            if (ec != std::errc{} || end != text->data() + text->size() || value < low || value > high)
                reader_.Fail(key + "=" + *text + " is not a whole number from " + std::to_string(low) + " to " +
                             std::to_string(high));
            target = value;
        }
    }

    // Takes exactly `#` followed by six hex digits: `#FF8000` gives 0xFF8000. A wrong length, a
    // missing '#' or a non-hex digit goes to the failure at the end, which throws, so this never
    // returns anything else.
    Colour ParseColour(const std::string& key, const std::string& text) const {
        if (text.size() == 7 && text[0] == '#') {
            unsigned value = 0;
            const auto [end, ec] = std::from_chars(text.data() + 1, text.data() + 7, value, 16);
            if (ec == std::errc{} && end == text.data() + 7)
                return value;
        }
        reader_.Fail(key + "=" + text + " is not a colour #RRGGBB");
    }

    void TakeColour(const std::string& key, Colour& target) {
        if (const auto text = Take(key))
            target = ParseColour(key, *text);
    }

    // The position of the matching word becomes the enum value, so each word table has to list its
    // words in the enum's declaration order.
    template <typename E, std::size_t N>
    void TakeWord(const std::string& key, E& target, const char* const (&words)[N]) {
        if (const auto text = Take(key)) {
            for (std::size_t i = 0; i < N; ++i)
                if (*text == words[i]) {
                    target = static_cast<E>(i);
                    return;
                }
            std::string known;
            for (std::size_t i = 0; i < N; ++i)
                known += (i ? ", " : "") + std::string(words[i]);
            reader_.Fail(key + "=" + *text + " is not one of " + known);
        }
    }

    // Since map and set are sorted, the leftover that gets reported is the alphabetically first
    // one.
    void Finish() const {
        if (!values_.empty())
            reader_.Fail("unknown setting \"" + values_.begin()->first + "\"");
        if (!flags_.empty())
            reader_.Fail("unknown word \"" + *flags_.begin() + "\"");
    }

  private:
    const LineReader& reader_;
    std::map<std::string, std::string> values_;
    std::set<std::string> flags_;
};

// These tables follow the order of Align, VAlign, Fit, Symbology and Orientation; both TakeWord
// and WriteTemplate index them by enum value.
const char* const kAligns[] = {"left", "center", "right"};
const char* const kVAligns[] = {"top", "middle", "bottom"};
const char* const kFits[] = {"clip", "wrap", "shrink"};
const char* const kSymbologies[] = {"ean13", "ean8", "code128", "code39", "qr"};
const char* const kOrientations[] = {"portrait", "landscape"};

bool HasFont(ElementKind kind) {
    return kind == ElementKind::Text || kind == ElementKind::Field || kind == ElementKind::Barcode;
}

// Takes only the keys that apply to `kind`, and the caller's Finish turns any other key into an
// error, so `text=` on a field line fails as an unknown setting. Keys that are absent leave the
// Element defaults in place. An image's file name is stored in `text`.
Element ReadElement(ElementKind kind, Settings& s) {
    Element e;
    e.kind = kind;
    s.TakeLength("x", e.x);
    s.TakeLength("y", e.y);
    s.TakeLength("w", e.width);
    s.TakeLength("h", e.height);
    if (kind == ElementKind::Text) {
        if (auto text = s.Take("text"))
            e.text = *text;
    }
    if (kind == ElementKind::Image) {
        if (auto file = s.Take("file"))
            e.text = *file;
    }
    if (kind == ElementKind::Field || kind == ElementKind::Barcode) {
        if (auto field = s.Take("field"))
            e.field = *field;
    }
    if (kind == ElementKind::Field) {
        if (auto format = s.Take("format"))
            e.format = *format;
    }
    if (HasFont(kind)) {
        if (auto family = s.Take("font"))
            e.font.family = *family;
        s.TakeNumber("size", e.font.points);
        // Once the bold flag has been removed, a later Finish no longer sees it; on a line kind
        // without a font it is still there and is reported as unknown.
        e.font.bold = s.Flag("bold");
        e.font.italic = s.Flag("italic");
        s.TakeWord("align", e.align, kAligns);
        s.TakeWord("valign", e.valign, kVAligns);
        s.TakeWord("fit", e.fit, kFits);
    }
    if (kind == ElementKind::Barcode) {
        s.TakeWord("type", e.symbology, kSymbologies);
        e.humanReadable = !s.Flag("no-text");
    }
    if (kind == ElementKind::Line || kind == ElementKind::Rectangle)
        s.TakeLength("pen", e.pen);
    if (kind == ElementKind::Rectangle) {
        if (auto fill = s.Take("fill"))
            e.fill = s.ParseColour("fill", *fill);
    }
    // Every kind except images takes a colour, lines and rectangles included.
    if (kind != ElementKind::Image)
        s.TakeColour("color", e.colour);
    return e;
}

// A text goes out unquoted only when it is non-empty and contains no blank, quote, backslash, '#',
// '=' or line break, so it reads back as a single token. Examples: `Net wt` becomes `"Net wt"`,
// `a"b` becomes `"a\"b"`, and an empty text becomes `""`.
std::string Quote(const std::string& text) {
    bool plain = !text.empty();
    for (const char c : text)
        if (c == ' ' || c == '\t' || c == '"' || c == '\\' || c == '#' || c == '=' || c == '\n' || c == '\r')
            plain = false;
    if (plain)
        return text;
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        if (c == '\n') {
            out += "\\n";
            continue;
        }
        out += c;
    }
    return out + "\"";
}

// to_chars without a precision writes the shortest text that reads back as the same double, e.g.
// 12 → `12` and 10.5 → `10.5`.
std::string Number(double value) {
    char buf[32];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return ec == std::errc{} ? std::string(buf, end) : std::string("0");
}

// Masks to 24 bits and writes six uppercase hex digits, the form that ParseColour accepts.
std::string ColourText(Colour colour) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%06X", static_cast<unsigned>(colour & 0xFFFFFFu));
    return buf;
}

} // namespace

// Keeps the current band in `band`, taking it from Ensure's return each time and holding no
// earlier pointer, because adding to the band vector can move its elements. The flags enforce the
// order: page and columns once each and before any band, and elements only after a band.
Template ParseTemplate(std::string_view text, const std::string& fileName) {
    Template tmpl;
    bool headerSeen = false;
    bool pageSeen = false;
    bool columnsSeen = false;
    Band* band = nullptr;
    int lineNumber = 0;
    int detailLine = 0; // where the detail band begins
    std::size_t pos = 0;
    // Skips a UTF-8 byte order mark at the start of the file.
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        pos = 3;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        // Lines end at '\n', and a trailing '\r' is removed afterwards, so CRLF files read the
        // same way.
        pos = end + 1;
        ++lineNumber;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        const LineReader reader(fileName, lineNumber);
        if (!headerSeen) {
            // The first line is read as words before anything else, so that a file of another
            // kind is named as such.
            const auto first = line.find_first_not_of(" \t");
            // Blank lines and comment lines before the header are skipped without being tokenised.
            if (first == std::string_view::npos || line[first] == '#')
                continue;
            std::string_view rest = line.substr(first);
            // The magic word must either end the line or be followed by a blank, so
            // `zelkon-reports` is rejected as another kind of file rather than producing a
            // tokeniser error.
            if (rest.substr(0, kMagic.size()) != kMagic ||
                (rest.size() > kMagic.size() && rest[kMagic.size()] != ' ' && rest[kMagic.size()] != '\t'))
                reader.Fail("not a report template (the first line must be \"zelkon-report 1\")");
        }
        std::vector<Token> tokens = reader.Tokens(line);
        if (tokens.empty())
            continue;
        if (!tokens.front().bare)
            reader.Fail("a line must begin with a word");
        const std::string word = tokens.front().value;
        tokens.erase(tokens.begin());
        if (!headerSeen) {
            if (word != kMagic)
                reader.Fail("not a report template (the first line must be \"zelkon-report 1\")");
            if (tokens.size() != 1 || !tokens[0].bare)
                reader.Fail("the first line must be \"zelkon-report 1\"");
            // The version is compared as text with the decimal form of kVersion, so `01` is
            // rejected.
            if (tokens[0].value != std::to_string(Template::kVersion))
                reader.Fail("template version " + tokens[0].value + " is not supported");
            headerSeen = true;
            continue;
        }
        // The title is handled before Settings because it is one bare text, which Settings would
        // otherwise store as a flag.
        if (word == "title") {
            if (tokens.size() != 1 || !tokens[0].bare)
                reader.Fail("title takes one text");
            tmpl.title = tokens[0].value;
            continue;
        }
        Settings s(reader, std::move(tokens));
        if (word == "page") {
            if (pageSeen || band)
                reader.Fail("the page is set once, before the bands");
            pageSeen = true;
            s.TakeLength("width", tmpl.page.width);
            s.TakeLength("height", tmpl.page.height);
            s.TakeWord("orientation", tmpl.page.orientation, kOrientations);
            s.TakeLength("left", tmpl.page.left);
            s.TakeLength("top", tmpl.page.top);
            s.TakeLength("right", tmpl.page.right);
            s.TakeLength("bottom", tmpl.page.bottom);
            // Width and height start at Letter size, so this only fails when the line sets one of
            // them to zero or below.
            if (tmpl.page.width <= Length{} || tmpl.page.height <= Length{})
                reader.Fail("the page needs a width and a height");
        } else if (word == "columns") {
            if (columnsSeen || band)
                reader.Fail("the columns are set once, before the bands");
            columnsSeen = true;
            s.TakeInt("count", tmpl.columns.count, 1, 50);
            s.TakeLength("width", tmpl.columns.width);
            s.TakeLength("spacing", tmpl.columns.spacing);
        } else if (word == "band") {
            // The band's kind is its first bare word.
            std::optional<BandKind> kind;
            // The loop goes through the four band words in enum order and removes the first one it
            // finds; any other bare word remains for Finish to reject.
            for (int k = 0; k < 4 && !kind; ++k)
                if (s.Flag(BandWord(static_cast<BandKind>(k))))
                    kind = static_cast<BandKind>(k);
            if (!kind)
                reader.Fail("a band needs its kind: page-header, detail, summary or page-footer");
            if (tmpl.Find(*kind))
                reader.Fail(std::string("a second ") + BandWord(*kind) + " band");
            Length height;
            s.TakeLength("height", height);
            if (height < Length{})
                reader.Fail("a band's height cannot be negative");
            // Without a height every record's band would lie on the one before it.
            if (*kind == BandKind::Detail && height <= Length{})
                reader.Fail("the detail band needs a height above 0");
            // Finish runs before Ensure, so a line with an unknown setting adds no band. The
            // `continue` then skips the shared Finish at the end of the loop.
            s.Finish();
            band = &tmpl.Ensure(*kind, height);
            if (*kind == BandKind::Detail)
                detailLine = lineNumber;
            continue;
        } else if (const auto kind = KindFromWord(word)) {
            if (!band)
                reader.Fail("an element before the first band");
            band->elements.push_back(ReadElement(*kind, s));
        } else {
            reader.Fail("unknown line \"" + word + "\"");
        }
        s.Finish();
    }
    // This is reached when no line held anything but blanks and comments.
    if (!headerSeen)
        throw TemplateError(fileName + ":1: an empty file is not a report template");
    // A template cut short before its detail band would print blank pages.
    if (detailLine == 0)
        throw TemplateError(fileName + ":" + std::to_string(std::max(lineNumber, 1)) +
                            ": the template has no detail band");
    return tmpl;
}

// The path is also the file name used in every parse error.
Template ReadTemplateFile(const std::string& path) {
    const auto bytes = ReadFileBytes(path);
    if (!bytes)
        throw TemplateError(path + ": cannot be read");
    return ParseTemplate(*bytes, path);
}

// Writes the page and columns lines every time, even when they hold defaults, and writes the bands
// in vector order. Each element key it writes is one that ReadElement accepts for that kind, so
// ParseTemplate reads the output back.
std::string WriteTemplate(const Template& t) {
    std::string out = std::string(kMagic) + " " + std::to_string(Template::kVersion) + "\n";
    if (!t.title.empty())
        out += "title " + Quote(t.title) + "\n";
    const PageSetup& p = t.page;
    out += "page width=" + p.width.Text() + " height=" + p.height.Text();
    if (p.orientation != Orientation::Portrait)
        out += std::string(" orientation=") + kOrientations[static_cast<int>(p.orientation)];
    out += " left=" + p.left.Text() + " top=" + p.top.Text() + " right=" + p.right.Text() +
           " bottom=" + p.bottom.Text() + "\n";
    out += "columns count=" + std::to_string(t.columns.count) + " width=" + t.columns.width.Text() +
           " spacing=" + t.columns.spacing.Text() + "\n";
    // Optional settings are compared against a default Element and written only when they differ
    // from it; geometry and font size are always written.
    const Element defaults;
    for (const Band& band : t.bands) {
        out += std::string("band ") + BandWord(band.kind) + " height=" + band.height.Text() + "\n";
        for (const Element& e : band.elements) {
            out += std::string("  ") + KindWord(e.kind) + " x=" + e.x.Text() + " y=" + e.y.Text() +
                   " w=" + e.width.Text() + " h=" + e.height.Text();
            if (e.kind == ElementKind::Text)
                out += " text=" + (e.text.empty() ? std::string("\"\"") : Quote(e.text));
            if (e.kind == ElementKind::Image)
                out += " file=" + (e.text.empty() ? std::string("\"\"") : Quote(e.text));
            if (e.kind == ElementKind::Field || e.kind == ElementKind::Barcode)
                out += " field=" + (e.field.empty() ? std::string("\"\"") : Quote(e.field));
            if (e.kind == ElementKind::Barcode)
                out += std::string(" type=") + kSymbologies[static_cast<int>(e.symbology)];
            if (e.kind == ElementKind::Field && !e.format.empty())
                out += " format=" + Quote(e.format);
            if (HasFont(e.kind)) {
                if (e.font.family != defaults.font.family)
                    out += " font=" + Quote(e.font.family);
                out += " size=" + Number(e.font.points);
                if (e.font.bold)
                    out += " bold";
                if (e.font.italic)
                    out += " italic";
                if (e.align != Align::Left)
                    out += std::string(" align=") + kAligns[static_cast<int>(e.align)];
                if (e.valign != VAlign::Top)
                    out += std::string(" valign=") + kVAligns[static_cast<int>(e.valign)];
                if (e.fit != Fit::Clip)
                    out += std::string(" fit=") + kFits[static_cast<int>(e.fit)];
            }
            if (e.kind == ElementKind::Barcode && !e.humanReadable)
                out += " no-text";
            if (e.kind == ElementKind::Line || e.kind == ElementKind::Rectangle)
                out += " pen=" + e.pen.Text();
            if (e.kind == ElementKind::Rectangle && e.fill)
                out += " fill=" + ColourText(*e.fill);
            // The same rule ReadElement applies: every kind except images carries a colour.
            if (e.kind != ElementKind::Image && e.colour != defaults.colour)
                out += " color=" + ColourText(e.colour);
            out += "\n";
        }
    }
    return out;
}

void SaveTemplateFile(const std::string& path, const Template& tmpl) { AtomicWriteFile(path, WriteTemplate(tmpl)); }

} // namespace zelkon::report
