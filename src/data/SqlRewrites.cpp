#include "data/SqlRewrites.h"

#include "common/Text.h"
#include "data/SqlLexer.h"
#include "data/SqlText.h"

namespace zelkon {

using sql::IsWordChar;
using sql::QuotedLength;
using sql::SqlWord;
using sql::SqlWords;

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

} // namespace zelkon
