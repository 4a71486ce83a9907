/*
 * Translates a dataset filter expression into an SQL condition with a recursive-descent parser.
 * FilterToBoundSql builds a FilterParser, which tokenises the whole text once in its constructor.
 * Parse then walks Or, And, Unary and Comparison; each level returns SQL text and appends values
 * to `parameters` in the same order as the "?" placeholders it writes. Every column is checked
 * through the ColumnTypeOf callback. Numeric constants are validated and written inline, and dates
 * pass through DayMonthYearToSql or the ISO reader, with NextDaySql turning a bare date into a day
 * range.
 */
#include "data/FilterParser.h"

#include "common/Errors.h"
#include "common/Text.h"
#include "data/SqlLexer.h"
#include "data/SqlText.h"

#include <charconv>
#include <chrono>
#include <cstdio>

namespace zelkon {

using sql::IsWordChar;
using sql::QuotedLength;

// ---- dates --------------------------------------------------------------------------------

namespace {

// Reads between minDigits and maxDigits ASCII digits from pos and moves pos past them. It fails
// when too few digits are found, and pos may have moved by then. The cap stops a long run: reading
// "12345" with a maximum of 4 gives 1234 and leaves the '5' for the caller to reject.
bool ReadNumber(std::string_view text, std::size_t& pos, int minDigits, int maxDigits, int& value) {
    std::size_t start = pos;
    while (pos < text.size() && pos - start < static_cast<std::size_t>(maxDigits) && text[pos] >= '0' &&
           text[pos] <= '9')
        ++pos;
    if (pos - start < static_cast<std::size_t>(minDigits))
        return false;
    // The span holds only digits, at most four of them for every width used here, so the
    // conversion cannot overflow an int.
    std::from_chars(text.data() + start, text.data() + pos, value);
    return true;
}

// year_month_day::ok checks the month range and the day against that month, leap years included:
// 29/02/2023 fails and 29/02/2024 passes.
bool ValidDate(int y, int m, int d) {
    using namespace std::chrono;
    return year_month_day{year{y}, month{static_cast<unsigned>(m)}, day{static_cast<unsigned>(d)}}.ok();
}

// Builds the fixed 19-character "YYYY-MM-DD HH:MM:SS" form that NextDaySql later reads by
// position.
std::string FormatSqlDateTime(int y, int mo, int d, int h, int mi, int s) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", y, mo, d, h, mi, s);
    return buf;
}

// The hour has one or two digits, the minutes exactly two, and the optional seconds exactly two,
// with seconds defaulting to 0. For example "9:05" gives 9, 5, 0, and "9:5" fails.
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
    // Out-of-range parts are rejected only here, after they have been written to the outputs;
    // every caller then returns nothing.
    return h < 24 && mi < 60 && s < 60;
}

// "YYYY-MM-DD" with an optional time, as stored.
std::optional<std::string> IsoToSql(std::string_view text, bool* hasTime) {
    std::size_t pos = 0;
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    // The widths are strict, so "2024-5-01" fails because the month needs two digits.
    if (!ReadNumber(text, pos, 4, 4, y) || pos >= text.size() || text[pos++] != '-' ||
        !ReadNumber(text, pos, 2, 2, mo) || pos >= text.size() || text[pos++] != '-' ||
        !ReadNumber(text, pos, 2, 2, d) || !ValidDate(y, mo, d))
        return std::nullopt;
    bool timeGiven = false;
    // The time may follow a space or a 'T', so "2024-05-31T14:30" is accepted.
    if (pos < text.size() && (text[pos] == ' ' || text[pos] == 'T')) {
        ++pos;
        if (!ReadTime(text, pos, h, mi, s))
            return std::nullopt;
        timeGiven = true;
    }
    // Any character left over rejects the whole text, for example "2024-05-31x".
    if (pos != text.size())
        return std::nullopt;
    if (hasTime)
        *hasTime = timeGiven;
    return FormatSqlDateTime(y, mo, d, h, mi, s);
}

} // namespace

// The input is trimmed first. The day and month have one or two digits and the year two or four.
// "31/5/2024 8:30" becomes "2024-05-31 08:30:00" with hasTime true.
std::optional<std::string> DayMonthYearToSql(std::string_view text, bool* hasTime) {
    text = TrimView(text);
    std::size_t pos = 0;
    int d = 0, mo = 0, y = 0, h = 0, mi = 0, s = 0;
    if (!ReadNumber(text, pos, 1, 2, d) || pos >= text.size() || text[pos++] != '/' ||
        !ReadNumber(text, pos, 1, 2, mo) || pos >= text.size() || text[pos++] != '/')
        return std::nullopt;
    const std::size_t yearStart = pos;
    // ReadNumber accepts two to four digits, so a three-digit year has to be refused here.
    if (!ReadNumber(text, pos, 2, 4, y) || pos - yearStart == 3)
        return std::nullopt;
    // "1/5/49" gives 2049 and "1/5/50" gives 1950.
    if (pos - yearStart == 2)
        y += y < 50 ? 2000 : 1900; // two-digit years with the epoch 1950
    if (!ValidDate(y, mo, d))
        return std::nullopt;
    bool timeGiven = false;
    if (pos < text.size()) {
        // A character after the year must be a space, and more spaces may follow it. The time must
        // then end the text, so "31/05/2024x" and "31/05/2024 8:30 x" both fail.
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

// Reads the year, month and day at fixed offsets, so the input must be in FormatSqlDateTime's
// layout. Adding one day through sys_days rolls over months and years: "2024-12-31 10:00:00" gives
// "2025-01-01 00:00:00". Any time part is dropped.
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

// ---- filters ------------------------------------------------------------------------------

namespace {

// The kind defaults to End, so the default token that Peek returns past the last token reads as
// the end of input.
struct Token {
    enum Kind { Word, String, Number, Op, Open, Close, End } kind = End;
    std::string text;
};

class FilterParser {
  public:
    // Tokenising happens here, so a lexical error throws before Parse runs. The filter view and
    // the callback are stored by reference, and both must outlive the parser.
    FilterParser(std::string_view filter, const ColumnTypeOf& columnType) : filter_(filter), columnType_(columnType) {
        Tokenise();
    }

    // The values of the comparisons, in the order of their placeholders.
    std::vector<SqlValue> parameters;

    // Or consumes as much as the grammar allows. Any leftover token fails the parse, for example
    // "A='x' B".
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
    // Index of the next unread token in tokens_.
    std::size_t at_ = 0;

    [[noreturn]] void Fail() const {
        throw UserError("Filter expression incorrectly formatted: " + std::string(filter_));
    }

    // Space and control characters (at or below ' ') separate tokens and produce nothing.
    void Tokenise() {
        std::string_view s = filter_;
        std::size_t i = 0;
        while (i < s.size()) {
            const char c = s[i];
            if (static_cast<unsigned char>(c) <= ' ') {
                ++i;
            } else if (c == '\'') {
                const std::size_t len = QuotedLength(s, i);
                // The token must cover at least both quotes and end on a quote; otherwise the
                // literal is unclosed. Doubled quotes inside are collapsed to one.
                if (len < 2 || s[i + len - 1] != '\'')
                    Fail();
                tokens_.push_back({Token::String, ReplaceAll(s.substr(i + 1, len - 2), "''", "'")});
                i += len;
            } else if (c == '"' || c == '[') {
                // A name in double quotes or brackets becomes a Word up to the first closing
                // character, with no escapes, so "[S Date]" is the column S Date.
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
                // Two-character operators are <=, >=, <>, != and a doubled '='. A lone '!' is an
                // error, and "!=" is stored as "<>".
                if (i + 1 < s.size() && (s[i + 1] == '=' || (c == '<' && s[i + 1] == '>')))
                    op += s[i + 1];
                if (op == "!")
                    Fail();
                tokens_.push_back({Token::Op, op == "!=" ? "<>" : op});
                i += op.size();
            } else if ((c >= '0' && c <= '9') ||
                       ((c == '-' || c == '.') && i + 1 < s.size() && s[i + 1] >= '0' && s[i + 1] <= '9')) {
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
        // The static End token lets every caller peek past the end without a bounds check.
        return at_ < tokens_.size() ? tokens_[at_] : end;
    }
    bool PeekKeyword(std::string_view keyword) const {
        return Peek().kind == Token::Word && EqualsNoCase(Peek().text, keyword);
    }

    // Or takes And results as its operands, so AND binds tighter than OR. "a='1' or b='2' and
    // c='3'" is written as flat text, and SQL reads it the same way.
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
    // NOT recurses, so "NOT NOT x" is allowed. Parentheses are kept in the output around the inner
    // condition.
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
        // IS [NOT] NULL is recognised only directly after a Word. The column is validated through
        // Column because no constant follows it.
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
        // The swap turns "'01/05/2024' < S_Date" into S_Date > '01/05/2024'. = and <> are
        // symmetric and stay as they are.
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
        // After any swap, the left side must be a Word and the right side a String or Number, so
        // comparing two columns or two constants fails.
        if (left.kind != Token::Word || (right.kind != Token::String && right.kind != Token::Number))
            Fail();
        return Compare(left.text, op, right);
    }

    // Checks only that the column exists; IS NULL needs no type.
    std::string Column(const std::string& name) const {
        if (!columnType_(name))
            throw UserError("Field '" + name + "' not found");
        return name;
    }

    // A placeholder for the value (text or a stored date-time); numbers, checked to be numbers,
    // stay in the text.
    std::string Bind(std::string value) {
        // Placeholders are filled in the order Bind is called, so that order must match the order
        // the "?" marks land in the text.
        parameters.emplace_back(std::move(value));
        return "?";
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
            // The end-pointer check rejects partial numbers such as "12abc", and from_chars
            // refuses a leading '+'. The trimmed text, not the parsed double, is written into the
            // SQL.
            const std::string text = Trim(constant.text);
            auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
            if (ec != std::errc{} || end != text.data() + text.size() || text.empty())
                throw UserError("'" + constant.text + "' is not a valid value for field '" + column + "'");
            return column + " " + op + " " + text;
        }
        case ColumnType::DateTime: {
            bool hasTime = false;
            // The day/month/year form is tried first and the ISO form only after it fails.
            std::optional<std::string> value = DayMonthYearToSql(constant.text, &hasTime);
            if (!value)
                value = IsoToSql(constant.text, &hasTime);
            if (!value)
                throw UserError("'" + constant.text + "' is not a valid date");
            // With a time given, the comparison uses the exact instant and the operator as
            // written.
            if (hasTime)
                return column + " " + op + " " + Bind(*value);
            // A date alone compares the day, whatever the time of day stored.
            const std::string day = *value, next = NextDaySql(*value);
            if (op == "=" || op == "<>") {
                // One placeholder after the other: the values must follow the text's order.
                std::string sql = "(" + column + (op == "=" ? " >= " : " < ") + Bind(day);
                sql += (op == "=" ? " AND " : " OR ") + column + (op == "=" ? " < " : " >= ");
                return sql + Bind(next) + ")";
            }
            // With D as the day and N as the next day, < becomes < D and <= becomes < N. So S_Date
            // <= '31/05/2024' turns into S_Date < '2024-06-01 00:00:00'.
            if (op == "<")
                return column + " < " + Bind(day);
            if (op == "<=")
                return column + " < " + Bind(next);
            if (op == ">")
                return column + " >= " + Bind(next);
            // Reached by ">=": any time on the day itself counts.
            return column + " >= " + Bind(day);
        }
        default:
            // Text and any other type bind the constant as a string, Number tokens included.
            return column + " " + op + " " + Bind(constant.text);
        }
    }
};

} // namespace

// An empty or all-blank filter returns an empty BoundSql without tokenising and without calling
// columnType.
BoundSql FilterToBoundSql(std::string_view filter, const ColumnTypeOf& columnType) {
    if (TrimView(filter).empty())
        return {};
    FilterParser parser(filter, columnType);
    BoundSql out;
    out.sql = parser.Parse();
    out.parameters = std::move(parser.parameters);
    return out;
}

std::string FilterToSql(std::string_view filter, const ColumnTypeOf& columnType) {
    // Builds the bound form first, then writes its parameters back into the text through
    // InlineParameters.
    return InlineParameters(FilterToBoundSql(filter, columnType));
}

} // namespace zelkon
