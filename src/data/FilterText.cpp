/*
 * Converts a filter text to SQL by tokenising it and copying the tokens back out with normalised
 * spacing. No grammar is checked: parentheses, keywords and stray characters pass through
 * unchanged. The only rewrite is a "column operator 'constant'" triple on a column for which
 * isDateColumn is true. That triple becomes a whole-day range, using DmyToIso for the date and a
 * day count through DaysFromCivil and IsoFromDays to get the next day.
 */
#include "data/FilterText.h"

#include "common/Errors.h"
#include "common/Text.h"
#include "data/SqlText.h"

#include <cstdio>
#include <vector>

namespace zelkon {

namespace {

struct Token {
    // Other holds any single character that fits no other kind, such as a parenthesis or a comma.
    enum Kind { Word, Literal, Operator, Other } kind;
    std::string text; // for Literal: the value without quotes
};

// Both quote characters produce a Literal, so "HQ" in double quotes is a string constant here.
// Words include '.', '-', '+' and bytes of 128 or above, so "-5", "1.5" and UTF-8 names are each
// one word.
std::vector<Token> Tokenize(std::string_view s) {
    std::vector<Token> out;
    std::size_t i = 0;
    auto isWord = [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.' ||
               c == '-' || c == '+' || static_cast<unsigned char>(c) >= 128;
    };
    while (i < s.size()) {
        const char c = s[i];
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            ++i;
        } else if (c == '\'' || c == '"') {
            const char quote = c;
            std::string value;
            ++i;
            bool closed = false;
            while (i < s.size()) {
                if (s[i] == quote) {
                    // A doubled quote inside a constant stands for one quote character.
                    if (i + 1 < s.size() && s[i + 1] == quote) {
                        value += quote;
                        i += 2;
                        continue;
                    }
                    ++i;
                    closed = true;
                    break;
                }
                value += s[i++];
            }
            if (!closed)
                throw UserError("Invalid filter: a quoted constant is not closed: " + std::string(s));
            out.push_back({Token::Literal, value});
        } else if (c == '<' || c == '>' || c == '=' || c == '!') {
            std::string op(1, c);
            // Two-character operators are <=, >=, <>, != and a doubled '='; anything else is a
            // single character.
            if (i + 1 < s.size() && (s[i + 1] == '=' || (c == '<' && s[i + 1] == '>'))) {
                op += s[i + 1];
                ++i;
            }
            ++i;
            out.push_back({Token::Operator, op});
        } else if (isWord(c)) {
            std::size_t from = i;
            while (i < s.size() && isWord(s[i]))
                ++i;
            out.push_back({Token::Word, std::string(s.substr(from, i - from))});
        } else {
            out.push_back({Token::Other, std::string(1, c)});
            ++i;
        }
    }
    return out;
}

// Counts days from 1970-01-01 in the Gregorian calendar. The year is taken to start in March so
// that a leap day falls at its end, and 146097 is the number of days in 400 years. Check: for
// 1970-01-01, era 4 and doe 135080 give 584388 + 135080 - 719468 = 0.
std::int64_t DaysFromCivil(int y, int m, int d) {
    y -= m <= 2;
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = y - era * 400;
    const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return static_cast<std::int64_t>(era) * 146097 + doe - 719468;
}

// The inverse of DaysFromCivil, written as "YYYY-MM-DD". So NextDay("2024-02-28") gives
// "2024-02-29" and NextDay("2023-12-31") gives "2024-01-01".
std::string IsoFromDays(std::int64_t z) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const std::int64_t d = doy - (153 * mp + 2) / 5 + 1;
    const std::int64_t m = mp < 10 ? mp + 3 : mp - 9;
    const std::int64_t y = yoe + era * 400 + (m <= 2);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04lld-%02lld-%02lld", static_cast<long long>(y), static_cast<long long>(m),
                  static_cast<long long>(d));
    return buf;
}

std::string NextDay(const std::string& iso) {
    // Reads fixed positions, so the input must be DmyToIso's "YYYY-MM-DD" output.
    const int y = std::stoi(iso.substr(0, 4)), m = std::stoi(iso.substr(5, 2)), d = std::stoi(iso.substr(8, 2));
    return IsoFromDays(DaysFromCivil(y, m, d) + 1);
}

} // namespace

// Digits are accumulated part by part, with at most four per part. Only '/' may separate the
// parts, after trimming.
bool DmyToIso(std::string_view text, std::string& iso) {
    const std::string t = Trim(text);
    int parts[3] = {0, 0, 0};
    int digits[3] = {0, 0, 0};
    int index = 0;
    for (char c : t) {
        if (c == '/') {
            if (++index > 2)
                return false;
        } else if (c >= '0' && c <= '9') {
            if (++digits[index] > 4)
                return false;
            parts[index] = parts[index] * 10 + (c - '0');
        } else {
            return false;
        }
    }
    // There must be exactly three parts. The year must have exactly two or four digits, so
    // "1/5/202" fails.
    if (index != 2 || digits[0] == 0 || digits[1] == 0 || (digits[2] != 2 && digits[2] != 4))
        return false;
    int day = parts[0], month = parts[1], year = parts[2];
    if (digits[2] == 2)
        year += year >= 50 ? 1900 : 2000;
    if (month < 1 || month > 12 || day < 1)
        return false;
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    // The leap rule makes 29/2/1900 invalid and 29/2/2000 valid.
    if (day > kDays[month - 1] + (month == 2 && leap ? 1 : 0))
        return false;
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", year, month, day);
    iso = buf;
    return true;
}

std::string FilterToSql(std::string_view filter, const std::function<bool(std::string_view)>& isDateColumn) {
    const std::vector<Token> tokens = Tokenize(filter);
    std::string out;
    auto emit = [&](const std::string& text) {
        // emit puts a single space before each piece, except at the start, after '(' and before
        // ')'. So "( a='R' )" comes out as "(a = 'R')", with the constant written through
        // SqlQuote.
        if (!out.empty() && out.back() != '(' && text != ")")
            out += ' ';
        out += text;
    };
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const Token& t = tokens[i];
        // column <op> 'date' on a date-time column: compare whole days.
        if (t.kind == Token::Word && i + 2 < tokens.size() && tokens[i + 1].kind == Token::Operator &&
            tokens[i + 2].kind == Token::Literal && isDateColumn(t.text)) {
            std::string iso;
            if (!DmyToIso(tokens[i + 2].text, iso))
                throw UserError("'" + tokens[i + 2].text + "' is not a valid date");
            const std::string& op = tokens[i + 1].text;
            const std::string col = t.text, day = SqlQuote(iso), next = SqlQuote(NextDay(iso));
            if (op == ">=")
                emit(col + " >= " + day);
            else if (op == ">")
                emit(col + " >= " + next);
            else if (op == "<")
                emit(col + " < " + day);
            else if (op == "<=")
                emit(col + " < " + next);
            else if (op == "=")
                emit("(" + col + " >= " + day + " AND " + col + " < " + next + ")");
            else
                emit("(" + col + " < " + day + " OR " + col + " >= " + next + ")");
            // The triple has been written as one piece, so its operator and constant are skipped.
            i += 2;
            continue;
        }
        switch (t.kind) {
        case Token::Literal:
            emit(SqlQuote(t.text));
            break;
        case Token::Operator:
            emit(t.text == "!=" ? "<>" : t.text);
            break;
        case Token::Word:
        case Token::Other:
            emit(t.text);
            break;
        }
    }
    return out;
}

} // namespace zelkon
