#include "data/SqlText.h"

#include "common/Errors.h"
#include "common/Text.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>

namespace zelkon {

namespace {

bool IsWordChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '$' || static_cast<unsigned char>(c) >= 0x80;
}

char UpperAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Length of the literal or quoted identifier starting at `i` (which holds the quote).
std::size_t QuotedLength(std::string_view s, std::size_t i) {
    const char q = s[i];
    std::size_t j = i + 1;
    while (j < s.size()) {
        if (s[j] == q) {
            if (j + 1 < s.size() && s[j + 1] == q) {
                j += 2;
                continue;
            }
            return j + 1 - i;
        }
        ++j;
    }
    return s.size() - i;
}

// Where `what` first occurs in the statement outside its literals and quoted names (a search text
// in a literal may well hold "ORDER BY"), or npos.
std::size_t FindOutsideQuotes(std::string_view sql, std::string_view what) {
    for (std::size_t i = 0; i < sql.size();) {
        if (sql[i] == '\'' || sql[i] == '"') {
            i += QuotedLength(sql, i);
        } else if (sql.substr(i, what.size()) == what) {
            return i;
        } else {
            ++i;
        }
    }
    return std::string_view::npos;
}

// A word of a statement outside its literals and quoted names, upper-cased, with where it starts
// and ends and how many parentheses are open around it.
struct SqlWord {
    std::string upper;
    std::size_t begin, end;
    int depth;
    bool afterQuoted; // a literal or quoted name stands between it and the word before
};

// The words of a statement and, when asked, the positions of its outermost commas.
std::vector<SqlWord> SqlWords(std::string_view sql, std::vector<std::size_t>* outerCommas = nullptr) {
    std::vector<SqlWord> words;
    int depth = 0;
    bool quoted = false;
    for (std::size_t i = 0; i < sql.size();) {
        const char c = sql[i];
        if (c == '\'' || c == '"') {
            i += QuotedLength(sql, i);
            quoted = true;
        } else if (IsWordChar(c)) {
            std::size_t j = i;
            while (j < sql.size() && IsWordChar(sql[j]))
                ++j;
            words.push_back({ToUpperAscii(sql.substr(i, j - i)), i, j, depth, quoted});
            quoted = false;
            i = j;
        } else {
            if (c == '(')
                ++depth;
            else if (c == ')')
                --depth;
            else if (c == ',' && depth == 0 && outerCommas)
                outerCommas->push_back(i);
            ++i;
        }
    }
    return words;
}

} // namespace

std::string SqlQuoted(std::string_view value) {
    std::string out;
    out.reserve(value.size() + 2);
    out += '\'';
    for (char c : value) {
        if (c == '\'')
            out += '\'';
        out += c;
    }
    out += '\'';
    return out;
}

std::string ReplaceAll(std::string_view text, std::string_view what, std::string_view by) {
    if (what.empty())
        return std::string(text);
    std::string out;
    std::size_t pos = 0;
    while (true) {
        const std::size_t hit = text.find(what, pos);
        if (hit == std::string_view::npos)
            break;
        out.append(text.substr(pos, hit - pos));
        out.append(by);
        pos = hit + what.size();
    }
    out.append(text.substr(pos));
    return out;
}

std::string TitleCase(std::string_view text) {
    static constexpr std::string_view breaks = " ,.;:-!?/{([<";
    std::string out(text);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const bool upper = i == 0 || breaks.find(text[i - 1]) != std::string_view::npos;
        out[i] = upper ? UpperAscii(out[i]) : LowerAscii(out[i]);
    }
    return out;
}

std::string SqlAddWhere(std::string_view sql, std::string_view condition) {
    std::string out;
    if (std::size_t p = FindOutsideQuotes(sql, "WHERE"); p != std::string_view::npos) {
        out.append(sql.substr(0, p + 6));
        out.append(condition);
        out.append(" AND ");
        out.append(sql.substr(std::min(p + 5, sql.size())));
        return out;
    }
    for (std::string_view clause : {"GROUP BY", "ORDER BY"}) {
        if (std::size_t p = FindOutsideQuotes(sql, clause); p != std::string_view::npos) {
            out.append(sql.substr(0, p));
            out.append(" WHERE ");
            out.append(condition);
            out.append(" ");
            out.append(sql.substr(p));
            return out;
        }
    }
    out.append(sql);
    out.append(" WHERE ");
    out.append(condition);
    return out;
}

std::string SqlAddOrderBy(std::string_view sql, std::string_view field) {
    std::string out;
    if (std::size_t p = FindOutsideQuotes(sql, "ORDER BY"); p != std::string_view::npos) {
        out.append(sql.substr(0, p + 9));
        out.append(field);
        out.append(",");
        out.append(sql.substr(std::min(p + 8, sql.size())));
        return out;
    }
    out.append(sql);
    out.append(" ORDER BY ");
    out.append(field);
    return out;
}

std::string SqlApplySearch(std::string_view sql, std::string_view condition, std::string_view field) {
    auto applyPart = [&](std::string part) {
        if (!condition.empty())
            part = SqlAddWhere(part, condition);
        if (!field.empty())
            part = SqlAddOrderBy(part, field);
        return part;
    };
    const std::string upper = ToUpperAscii(sql);
    if (std::size_t p = FindOutsideQuotes(upper, "UNION"); p != std::string::npos)
        return applyPart(upper.substr(0, p)) + " UNION " + applyPart(upper.substr(p + 5));
    return applyPart(upper);
}

MatchMode MatchModeFromText(std::string_view text) {
    const std::string upper = ToUpperAscii(text);
    if (upper == "E")
        return MatchMode::Exact;
    if (upper == "B")
        return MatchMode::Begin;
    return MatchMode::Partial;
}

std::string LookupCondition(MatchMode mode, std::string_view field, std::string_view text) {
    const std::string f(field);
    switch (mode) {
    case MatchMode::Exact:
        return "Upper(" + f + ") = Upper(" + SqlQuoted(text) + ")";
    case MatchMode::Begin:
        return "Upper(" + f + ") LIKE Upper(" + SqlQuoted(std::string(text) + "%") + ")";
    case MatchMode::Partial:
        break;
    }
    return "Upper(" + f + ") LIKE Upper(" + SqlQuoted("%" + std::string(text) + "%") + ")";
}

std::string NormaliseColumnLine(std::string_view line) {
    const std::string commas = ReplaceAll(ReplaceAll(line, "#9", ","), "\t", ",");
    auto blank = [](char c) { return c != '\0' && static_cast<unsigned char>(c) <= ' '; };
    std::vector<std::string> parts;
    std::size_t p = 0;
    const std::size_t n = commas.size();
    while (p < n && blank(commas[p]))
        ++p;
    while (p < n) {
        std::string part;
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
            while (p < n && !blank(commas[p]) && commas[p] != ',')
                part += commas[p++];
        }
        parts.push_back(std::move(part));
        while (p < n && blank(commas[p]))
            ++p;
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
        out += Trim(parts[i]);
    }
    return out;
}

ColumnLine SplitColumnLine(std::string_view line) {
    ColumnLine result;
    std::string* targets[] = {&result.field, &result.width, &result.title};
    std::size_t start = 0;
    for (std::string* target : targets) {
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
    const int width = std::min(40, displayWidth + 2);
    return std::string(field) + "\t" + std::to_string(width) + "\t" + TitleCase(ReplaceAll(title, "_", " "));
}

std::string CollateUpperLiterals(std::string_view sql, std::string_view collation) {
    std::string out;
    auto blanks = [&](std::size_t j) {
        while (j < sql.size() && static_cast<unsigned char>(sql[j]) <= ' ')
            ++j;
        return j;
    };
    for (std::size_t i = 0; i < sql.size();) {
        const char c = sql[i];
        if (c == '\'' || c == '"') {
            const std::size_t length = QuotedLength(sql, i);
            out.append(sql.substr(i, length));
            i += length;
        } else if (IsWordChar(c)) {
            std::size_t j = i;
            while (j < sql.size() && IsWordChar(sql[j]))
                ++j;
            out.append(sql.substr(i, j - i));
            if (ToUpperAscii(sql.substr(i, j - i)) == "UPPER") {
                // UPPER ( 'literal' ): copy up to the end of the literal and mark it.
                const std::size_t open = blanks(j);
                if (open < sql.size() && sql[open] == '(') {
                    const std::size_t quote = blanks(open + 1);
                    if (quote < sql.size() && sql[quote] == '\'') {
                        const std::size_t end = quote + QuotedLength(sql, quote);
                        const std::size_t close = blanks(end);
                        if (close < sql.size() && sql[close] == ')' && sql[end - 1] == '\'' && end - quote >= 2) {
                            out.append(sql.substr(j, end - j));
                            out += " COLLATE ";
                            out.append(collation);
                            j = end;
                        }
                    }
                }
            }
            i = j;
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

std::string LikeBackslashesAsCharacters(std::string_view sql) {
    // Where the scan stands relative to a LIKE: its pattern literal may come next, directly or as
    // the argument of UPPER or LOWER.
    enum class State { None, AfterLike, AfterFunction, InFunction } state = State::None;
    std::string out;
    out.reserve(sql.size());
    for (std::size_t i = 0; i < sql.size();) {
        const char c = sql[i];
        if (c == '\'' || c == '"') {
            const std::size_t length = QuotedLength(sql, i);
            const std::string_view quoted = sql.substr(i, length);
            const bool pattern = c == '\'' && (state == State::AfterLike || state == State::InFunction);
            out += pattern ? ReplaceAll(quoted, "\\", "\\\\") : std::string(quoted);
            state = State::None;
            i += length;
        } else if (IsWordChar(c)) {
            std::size_t j = i;
            while (j < sql.size() && IsWordChar(sql[j]))
                ++j;
            const std::string word = ToUpperAscii(sql.substr(i, j - i));
            out.append(sql.substr(i, j - i));
            if (word == "LIKE" || word == "ILIKE")
                state = State::AfterLike;
            else if (state == State::AfterLike && (word == "UPPER" || word == "LOWER"))
                state = State::AfterFunction;
            else
                state = State::None;
            i = j;
        } else {
            if (c == '(' && state == State::AfterFunction)
                state = State::InFunction;
            else if (static_cast<unsigned char>(c) > ' ')
                state = State::None;
            out += c;
            ++i;
        }
    }
    return out;
}

std::string OrderByNullsAsSqlite(std::string_view sql) {
    std::vector<std::size_t> commas;
    const std::vector<SqlWord> words = SqlWords(sql, &commas);
    // The final ORDER BY: after the last set operator, up to LIMIT, OFFSET, FETCH or FOR.
    std::size_t start = std::string_view::npos, stop = sql.size();
    // The order of a set operation's result, or of a SELECT DISTINCT, may only name output
    // columns: there the items keep their form and get NULLS FIRST or NULLS LAST.
    bool outputColumnsOnly = false;
    for (std::size_t k = 0; k < words.size(); ++k) {
        if (words[k].depth != 0)
            continue;
        const std::string& w = words[k].upper;
        if (w == "DISTINCT" && k > 0 && words[k - 1].upper == "SELECT" && words[k - 1].depth == 0)
            outputColumnsOnly = true;
        if (w == "UNION" || w == "EXCEPT" || w == "INTERSECT") {
            outputColumnsOnly = true;
            start = std::string_view::npos;
            stop = sql.size();
        } else if (w == "BY" && k > 0 && words[k - 1].upper == "ORDER" && words[k - 1].depth == 0) {
            start = words[k].end;
            stop = sql.size();
        } else if (start != std::string_view::npos && stop == sql.size() &&
                   (w == "LIMIT" || w == "OFFSET" || w == "FETCH" || w == "FOR")) {
            stop = words[k].begin;
        }
    }
    if (start == std::string_view::npos)
        return std::string(sql);
    // Item boundaries: the outermost commas inside the clause.
    std::vector<std::pair<std::size_t, std::size_t>> items;
    std::size_t from = start;
    for (std::size_t comma : commas)
        if (comma > start && comma < stop) {
            items.emplace_back(from, comma);
            from = comma + 1;
        }
    items.emplace_back(from, stop);
    auto blank = [&](std::size_t i) { return static_cast<unsigned char>(sql[i]) <= ' '; };
    std::string out(sql.substr(0, start));
    std::size_t copied = start;
    for (const auto& [begin, end] : items) {
        std::size_t first = begin, last = end; // the item without surrounding blanks
        while (first < end && blank(first))
            ++first;
        while (last > first && blank(last - 1))
            --last;
        if (first == last)
            continue;
        bool saysNulls = false;
        const SqlWord* direction = nullptr; // a final ASC or DESC
        for (const SqlWord& w : words)
            if (w.begin >= first && w.end <= last && w.depth == 0) {
                saysNulls = saysNulls || w.upper == "NULLS";
                direction = (w.upper == "ASC" || w.upper == "DESC") && w.end == last ? &w : nullptr;
            }
        if (saysNulls)
            continue;
        const bool descending = direction && direction->upper == "DESC";
        std::size_t exprEnd = direction ? direction->begin : last;
        while (exprEnd > first && blank(exprEnd - 1))
            --exprEnd;
        const std::string_view expr = sql.substr(first, exprEnd - first);
        out.append(sql.substr(copied, first - copied));
        if (outputColumnsOnly || expr.find_first_not_of("0123456789") == std::string_view::npos) {
            // A column number (or an output column): the server says where nulls go.
            out.append(sql.substr(first, last - first));
            out += descending ? " NULLS LAST" : " NULLS FIRST";
        } else {
            // A null test of its own before the value, rather than NULLS FIRST on the value: an
            // index can then not serve the order, and the server never reads a whole index in
            // order, row by row, looking for the few rows a search text matches.
            out += "(";
            out.append(expr);
            out += descending ? ") IS NULL, " : ") IS NULL DESC, ";
            out.append(sql.substr(first, last - first));
        }
        copied = last;
    }
    out.append(sql.substr(copied));
    return out;
}

bool SqlHasOrderBy(std::string_view sql) {
    bool found = false;
    const std::vector<SqlWord> words = SqlWords(sql);
    for (std::size_t k = 0; k < words.size(); ++k) {
        if (words[k].depth != 0)
            continue;
        const std::string& w = words[k].upper;
        if (w == "BY" && k > 0 && words[k - 1].upper == "ORDER" && !words[k].afterQuoted)
            found = true;
        else if (w == "UNION" || w == "EXCEPT" || w == "INTERSECT")
            found = false;
    }
    return found;
}

// ---- dates --------------------------------------------------------------------------------

namespace {

bool ReadNumber(std::string_view text, std::size_t& pos, int minDigits, int maxDigits, int& value) {
    std::size_t start = pos;
    while (pos < text.size() && pos - start < static_cast<std::size_t>(maxDigits) && text[pos] >= '0' &&
           text[pos] <= '9')
        ++pos;
    if (pos - start < static_cast<std::size_t>(minDigits))
        return false;
    std::from_chars(text.data() + start, text.data() + pos, value);
    return true;
}

bool ValidDate(int y, int m, int d) {
    using namespace std::chrono;
    return year_month_day{year{y}, month{static_cast<unsigned>(m)}, day{static_cast<unsigned>(d)}}.ok();
}

std::string FormatSqlDateTime(int y, int mo, int d, int h, int mi, int s) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", y, mo, d, h, mi, s);
    return buf;
}

bool ReadTime(std::string_view text, std::size_t& pos, int& h, int& mi, int& s) {
    if (!ReadNumber(text, pos, 1, 2, h) || pos >= text.size() || text[pos] != ':')
        return false;
    ++pos;
    if (!ReadNumber(text, pos, 2, 2, mi))
        return false;
    s = 0;
    if (pos < text.size() && text[pos] == ':') {
        ++pos;
        if (!ReadNumber(text, pos, 2, 2, s))
            return false;
    }
    return h < 24 && mi < 60 && s < 60;
}

// "YYYY-MM-DD" with an optional time, as stored.
std::optional<std::string> IsoToSql(std::string_view text, bool* hasTime) {
    std::size_t pos = 0;
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    if (!ReadNumber(text, pos, 4, 4, y) || pos >= text.size() || text[pos++] != '-' ||
        !ReadNumber(text, pos, 2, 2, mo) || pos >= text.size() || text[pos++] != '-' ||
        !ReadNumber(text, pos, 2, 2, d) || !ValidDate(y, mo, d))
        return std::nullopt;
    bool timeGiven = false;
    if (pos < text.size() && (text[pos] == ' ' || text[pos] == 'T')) {
        ++pos;
        if (!ReadTime(text, pos, h, mi, s))
            return std::nullopt;
        timeGiven = true;
    }
    if (pos != text.size())
        return std::nullopt;
    if (hasTime)
        *hasTime = timeGiven;
    return FormatSqlDateTime(y, mo, d, h, mi, s);
}

} // namespace

std::optional<std::string> DayMonthYearToSql(std::string_view text, bool* hasTime) {
    text = TrimView(text);
    std::size_t pos = 0;
    int d = 0, mo = 0, y = 0, h = 0, mi = 0, s = 0;
    if (!ReadNumber(text, pos, 1, 2, d) || pos >= text.size() || text[pos++] != '/' ||
        !ReadNumber(text, pos, 1, 2, mo) || pos >= text.size() || text[pos++] != '/')
        return std::nullopt;
    const std::size_t yearStart = pos;
    if (!ReadNumber(text, pos, 2, 4, y) || pos - yearStart == 3)
        return std::nullopt;
    if (pos - yearStart == 2)
        y += y < 50 ? 2000 : 1900; // two-digit years with the epoch 1950
    if (!ValidDate(y, mo, d))
        return std::nullopt;
    bool timeGiven = false;
    if (pos < text.size()) {
        if (text[pos] != ' ')
            return std::nullopt;
        while (pos < text.size() && text[pos] == ' ')
            ++pos;
        if (!ReadTime(text, pos, h, mi, s) || pos != text.size())
            return std::nullopt;
        timeGiven = true;
    }
    if (hasTime)
        *hasTime = timeGiven;
    return FormatSqlDateTime(y, mo, d, h, mi, s);
}

std::string NextDaySql(std::string_view sqlDateTime) {
    using namespace std::chrono;
    int y = 0, mo = 0, d = 0;
    std::from_chars(sqlDateTime.data(), sqlDateTime.data() + 4, y);
    std::from_chars(sqlDateTime.data() + 5, sqlDateTime.data() + 7, mo);
    std::from_chars(sqlDateTime.data() + 8, sqlDateTime.data() + 10, d);
    const year_month_day next{sys_days{year{y} / month{static_cast<unsigned>(mo)} / day{static_cast<unsigned>(d)}} +
                              days{1}};
    return FormatSqlDateTime(static_cast<int>(next.year()), static_cast<int>(static_cast<unsigned>(next.month())),
                             static_cast<int>(static_cast<unsigned>(next.day())), 0, 0, 0);
}

std::optional<std::string> PrefixUpperBound(std::string_view prefix) {
    std::string s(prefix);
    while (!s.empty()) {
        // Start of the last UTF-8 sequence.
        std::size_t start = s.size() - 1;
        while (start > 0 && (static_cast<unsigned char>(s[start]) & 0xC0) == 0x80)
            --start;
        const auto lead = static_cast<unsigned char>(s[start]);
        char32_t cp = 0;
        const std::size_t len = s.size() - start;
        if (len == 1)
            cp = lead;
        else if (len == 2)
            cp = lead & 0x1Fu;
        else if (len == 3)
            cp = lead & 0x0Fu;
        else
            cp = lead & 0x07u;
        for (std::size_t k = start + 1; k < s.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(s[k]) & 0x3Fu);
        s.erase(start);
        char32_t next = cp + 1;
        if (next >= 0xD800 && next <= 0xDFFF)
            next = 0xE000;
        if (next > 0x10FFFF)
            continue;
        if (next < 0x80) {
            s += static_cast<char>(next);
        } else if (next < 0x800) {
            s += static_cast<char>(0xC0 | (next >> 6));
            s += static_cast<char>(0x80 | (next & 0x3F));
        } else if (next < 0x10000) {
            s += static_cast<char>(0xE0 | (next >> 12));
            s += static_cast<char>(0x80 | ((next >> 6) & 0x3F));
            s += static_cast<char>(0x80 | (next & 0x3F));
        } else {
            s += static_cast<char>(0xF0 | (next >> 18));
            s += static_cast<char>(0x80 | ((next >> 12) & 0x3F));
            s += static_cast<char>(0x80 | ((next >> 6) & 0x3F));
            s += static_cast<char>(0x80 | (next & 0x3F));
        }
        return s;
    }
    return std::nullopt;
}

// ---- filters ------------------------------------------------------------------------------

namespace {

struct Token {
    enum Kind { Word, String, Number, Op, Open, Close, End } kind = End;
    std::string text;
};

class FilterParser {
public:
    FilterParser(std::string_view filter, const ColumnTypeOf& columnType)
        : filter_(filter), columnType_(columnType) {
        Tokenise();
    }

    std::string Parse() {
        std::string sql = Or();
        if (Peek().kind != Token::End)
            Fail();
        return sql;
    }

private:
    std::string_view filter_;
    const ColumnTypeOf& columnType_;
    std::vector<Token> tokens_;
    std::size_t at_ = 0;

    [[noreturn]] void Fail() const {
        throw UserError("Filter expression incorrectly formatted: " + std::string(filter_));
    }

    void Tokenise() {
        std::string_view s = filter_;
        std::size_t i = 0;
        while (i < s.size()) {
            const char c = s[i];
            if (static_cast<unsigned char>(c) <= ' ') {
                ++i;
            } else if (c == '\'') {
                const std::size_t len = QuotedLength(s, i);
                if (len < 2 || s[i + len - 1] != '\'')
                    Fail();
                tokens_.push_back({Token::String, ReplaceAll(s.substr(i + 1, len - 2), "''", "'")});
                i += len;
            } else if (c == '"' || c == '[') {
                const char close = c == '"' ? '"' : ']';
                const std::size_t end = s.find(close, i + 1);
                if (end == std::string_view::npos)
                    Fail();
                tokens_.push_back({Token::Word, std::string(s.substr(i + 1, end - i - 1))});
                i = end + 1;
            } else if (c == '(' || c == ')') {
                tokens_.push_back({c == '(' ? Token::Open : Token::Close, std::string(1, c)});
                ++i;
            } else if (c == '=' || c == '<' || c == '>' || c == '!') {
                std::string op(1, c);
                if (i + 1 < s.size() && (s[i + 1] == '=' || (c == '<' && s[i + 1] == '>')))
                    op += s[i + 1];
                if (op == "!")
                    Fail();
                tokens_.push_back({Token::Op, op == "!=" ? "<>" : op});
                i += op.size();
            } else if ((c >= '0' && c <= '9') || ((c == '-' || c == '.') && i + 1 < s.size() && s[i + 1] >= '0' && s[i + 1] <= '9')) {
                std::size_t j = i + 1;
                while (j < s.size() && ((s[j] >= '0' && s[j] <= '9') || s[j] == '.'))
                    ++j;
                tokens_.push_back({Token::Number, std::string(s.substr(i, j - i))});
                i = j;
            } else if (IsWordChar(c)) {
                std::size_t j = i;
                while (j < s.size() && IsWordChar(s[j]))
                    ++j;
                tokens_.push_back({Token::Word, std::string(s.substr(i, j - i))});
                i = j;
            } else {
                Fail();
            }
        }
    }

    const Token& Peek() const {
        static const Token end;
        return at_ < tokens_.size() ? tokens_[at_] : end;
    }
    bool PeekKeyword(std::string_view keyword) const {
        return Peek().kind == Token::Word && EqualsNoCase(Peek().text, keyword);
    }

    std::string Or() {
        std::string sql = And();
        while (PeekKeyword("OR")) {
            ++at_;
            sql += " OR " + And();
        }
        return sql;
    }
    std::string And() {
        std::string sql = Unary();
        while (PeekKeyword("AND")) {
            ++at_;
            sql += " AND " + Unary();
        }
        return sql;
    }
    std::string Unary() {
        if (PeekKeyword("NOT")) {
            ++at_;
            return "NOT " + Unary();
        }
        if (Peek().kind == Token::Open) {
            ++at_;
            std::string inner = Or();
            if (Peek().kind != Token::Close)
                Fail();
            ++at_;
            return "(" + inner + ")";
        }
        return Comparison();
    }

    std::string Comparison() {
        Token left = Peek();
        if (left.kind == Token::End)
            Fail();
        ++at_;
        if (left.kind == Token::Word && PeekKeyword("IS")) {
            ++at_;
            std::string sql = Column(left.text) + " IS ";
            if (PeekKeyword("NOT")) {
                ++at_;
                sql += "NOT ";
            }
            if (!PeekKeyword("NULL"))
                Fail();
            ++at_;
            return sql + "NULL";
        }
        if (Peek().kind != Token::Op)
            Fail();
        std::string op = Peek().text;
        ++at_;
        Token right = Peek();
        if (right.kind == Token::End)
            Fail();
        ++at_;
        if (left.kind != Token::Word) { // constant on the left: mirror the comparison
            std::swap(left, right);
            if (op == "<")
                op = ">";
            else if (op == ">")
                op = "<";
            else if (op == "<=")
                op = ">=";
            else if (op == ">=")
                op = "<=";
        }
        if (left.kind != Token::Word || (right.kind != Token::String && right.kind != Token::Number))
            Fail();
        return Compare(left.text, op, right);
    }

    std::string Column(const std::string& name) const {
        if (!columnType_(name))
            throw UserError("Field '" + name + "' not found");
        return name;
    }

    std::string Compare(const std::string& column, const std::string& op, const Token& constant) {
        const std::optional<ColumnType> type = columnType_(column);
        if (!type)
            throw UserError("Field '" + column + "' not found");
        switch (*type) {
        case ColumnType::SmallInt:
        case ColumnType::Integer:
        case ColumnType::Float: {
            double number = 0;
            const std::string text = Trim(constant.text);
            auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
            if (ec != std::errc{} || end != text.data() + text.size() || text.empty())
                throw UserError("'" + constant.text + "' is not a valid value for field '" + column + "'");
            return column + " " + op + " " + text;
        }
        case ColumnType::DateTime: {
            bool hasTime = false;
            std::optional<std::string> value = DayMonthYearToSql(constant.text, &hasTime);
            if (!value)
                value = IsoToSql(constant.text, &hasTime);
            if (!value)
                throw UserError("'" + constant.text + "' is not a valid date");
            if (hasTime)
                return column + " " + op + " " + SqlQuoted(*value);
            // A date alone compares the day, whatever the time of day stored.
            const std::string day = SqlQuoted(*value), next = SqlQuoted(NextDaySql(*value));
            if (op == "=")
                return "(" + column + " >= " + day + " AND " + column + " < " + next + ")";
            if (op == "<>")
                return "(" + column + " < " + day + " OR " + column + " >= " + next + ")";
            if (op == "<")
                return column + " < " + day;
            if (op == "<=")
                return column + " < " + next;
            if (op == ">")
                return column + " >= " + next;
            return column + " >= " + day;
        }
        default:
            return column + " " + op + " " + SqlQuoted(constant.text);
        }
    }
};

} // namespace

std::string FilterToSql(std::string_view filter, const ColumnTypeOf& columnType) {
    if (TrimView(filter).empty())
        return {};
    return FilterParser(filter, columnType).Parse();
}

// ---- parameters ---------------------------------------------------------------------------

namespace {

template <typename OnParameter>
std::string ScanParameters(std::string_view sql, OnParameter onParameter) {
    std::string out;
    std::size_t i = 0;
    while (i < sql.size()) {
        const char c = sql[i];
        if (c == '\'' || c == '"') {
            const std::size_t len = QuotedLength(sql, i);
            out.append(sql.substr(i, len));
            i += len;
        } else if (c == ':' && i + 1 < sql.size() && sql[i + 1] == ':') {
            out.append("::");
            i += 2;
        } else if (c == ':' && i + 1 < sql.size() && IsWordChar(sql[i + 1]) && (i == 0 || !IsWordChar(sql[i - 1]))) {
            std::size_t j = i + 1;
            while (j < sql.size() && IsWordChar(sql[j]))
                ++j;
            out.append(onParameter(sql.substr(i + 1, j - i - 1)));
            i = j;
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

} // namespace

std::string BindParameters(std::string_view sql,
                           const std::function<std::optional<std::string>(std::string_view)>& value) {
    return ScanParameters(sql, [&](std::string_view name) {
        std::optional<std::string> literal = value(name);
        if (!literal)
            throw UserError("Parameter '" + std::string(name) + "' has no value");
        return *literal;
    });
}

std::vector<std::string> ParameterNames(std::string_view sql) {
    std::vector<std::string> names;
    ScanParameters(sql, [&](std::string_view name) {
        const bool known = std::any_of(names.begin(), names.end(), [&](const std::string& n) { return EqualsNoCase(n, name); });
        if (!known)
            names.emplace_back(name);
        return std::string();
    });
    return names;
}

} // namespace zelkon
