#include "data/SqlRewrites.h"

#include "common/Text.h"
#include "data/Schema.h"
#include "data/SqlLexer.h"
#include "data/SqlText.h"

#include <algorithm>
#include <optional>
#include <vector>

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

namespace {

// A statement cut into words, literals, quoted names and single punctuation characters.
struct Token {
    enum Kind { Word, Literal, Name, Punct } kind;
    std::string upper; // words upper-cased; the character of punctuation
    std::size_t begin, end;
    int depth; // parentheses open around it (a parenthesis counts outside itself)
};

std::vector<Token> Tokens(std::string_view sql) {
    std::vector<Token> out;
    int depth = 0;
    for (std::size_t i = 0; i < sql.size();) {
        const char c = sql[i];
        if (static_cast<unsigned char>(c) <= ' ') {
            ++i;
        } else if (c == '-' && i + 1 < sql.size() && sql[i + 1] == '-') {
            while (i < sql.size() && sql[i] != '\n')
                ++i;
        } else if (c == '\'' || c == '"') {
            const std::size_t length = QuotedLength(sql, i);
            out.push_back({c == '\'' ? Token::Literal : Token::Name, {}, i, i + length, depth});
            i += length;
        } else if (IsWordChar(c)) {
            std::size_t j = i;
            while (j < sql.size() && IsWordChar(sql[j]))
                ++j;
            out.push_back({Token::Word, ToUpperAscii(sql.substr(i, j - i)), i, j, depth});
            i = j;
        } else {
            if (c == ')')
                --depth;
            out.push_back({Token::Punct, std::string(1, c), i, i + 1, depth});
            if (c == '(')
                ++depth;
            ++i;
        }
    }
    return out;
}

// The characters of UTF-8 text, each as its bytes; nothing when the text is not UTF-8.
std::optional<std::vector<std::string_view>> Utf8Characters(std::string_view text) {
    std::vector<std::string_view> out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80             ? 1
                                   : (lead & 0xE0) == 0xC0 ? 2
                                   : (lead & 0xF0) == 0xE0 ? 3
                                   : (lead & 0xF8) == 0xF0 ? 4
                                                           : 0;
        if (length == 0 || (length == 2 && lead < 0xC2) || i + length > text.size())
            return std::nullopt;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
                return std::nullopt;
        out.push_back(text.substr(i, length));
        i += length;
    }
    return out;
}

// The index's query for a LIKE pattern on a column: each run of three or more characters between
// wildcards as a phrase of that column; nothing when the pattern has no such run.
std::optional<std::string> SearchIndexQuery(std::string_view column, std::string_view pattern) {
    const auto characters = Utf8Characters(pattern);
    if (!characters)
        return std::nullopt;
    std::string query, run;
    std::size_t runLength = 0;
    auto endRun = [&] {
        if (runLength >= 3)
            query += (query.empty() ? "{" : " AND {") + std::string(column) + "} : \"" + ReplaceAll(run, "\"", "\"\"") +
                     "\"";
        run.clear();
        runLength = 0;
    };
    for (std::string_view ch : *characters) {
        if (ch == "%" || ch == "_") {
            endRun();
        } else {
            run.append(ch);
            ++runLength;
        }
    }
    endRun();
    if (query.empty())
        return std::nullopt;
    return query;
}

// A condition UPPER(C) LIKE UPPER('pattern') of a statement over the item table alone that the
// substring index could narrow: where it stands, its column, its pattern and the index's query
// for it (none when the pattern has no run of three characters).
struct IndexedLike {
    std::size_t begin, end, patternBegin, patternEnd;
    std::string column;
    std::optional<std::string> query;
};

std::vector<IndexedLike> IndexedLikes(std::string_view sql) {
    std::vector<IndexedLike> out;
    const std::vector<Token> t = Tokens(sql);
    auto word = [&](std::size_t k, std::string_view w) {
        return k < t.size() && t[k].kind == Token::Word && t[k].upper == w;
    };
    auto punct = [&](std::size_t k, char c) { return k < t.size() && t[k].kind == Token::Punct && t[k].upper[0] == c; };
    // One table: "FROM MAS_STOCK [[AS] alias]" up to the next clause, and no set operation.
    int froms = 0;
    bool stockAlone = false;
    for (std::size_t k = 0; k < t.size(); ++k) {
        if (t[k].depth != 0 || t[k].kind != Token::Word)
            continue;
        if (t[k].upper == "UNION" || t[k].upper == "EXCEPT" || t[k].upper == "INTERSECT")
            return out;
        if (t[k].upper != "FROM")
            continue;
        ++froms;
        std::size_t e = k + 1;
        while (e < t.size() && !(t[e].depth == 0 && t[e].kind == Token::Word &&
                                 (t[e].upper == "WHERE" || t[e].upper == "GROUP" || t[e].upper == "ORDER" ||
                                  t[e].upper == "LIMIT" || t[e].upper == "HAVING" || t[e].upper == "WINDOW")))
            ++e;
        const std::size_t n = e - (k + 1);
        const bool aliasOk = n == 1 || (n == 2 && t[k + 2].kind == Token::Word && t[k + 2].upper != "JOIN") ||
                             (n == 3 && word(k + 2, "AS") && t[k + 3].kind == Token::Word);
        stockAlone = word(k + 1, "MAS_STOCK") && aliasOk;
    }
    if (froms != 1 || !stockAlone)
        return out;

    const std::vector<std::string>& columns = SearchIndexColumns();
    for (std::size_t k = 0; k + 8 < t.size(); ++k) {
        // UPPER ( column ) LIKE UPPER ( 'pattern' ), a condition of its own: after WHERE, AND or
        // OR, and followed by AND, OR, the next clause or nothing (not by ESCAPE, IS, = ...).
        const bool alone = k > 0 && (word(k - 1, "WHERE") || word(k - 1, "AND") || word(k - 1, "OR")) &&
                           (k + 9 == t.size() || word(k + 9, "AND") || word(k + 9, "OR") || word(k + 9, "ORDER") ||
                            word(k + 9, "GROUP") || word(k + 9, "LIMIT") || word(k + 9, "OFFSET"));
        if (t[k].depth != 0 || !word(k, "UPPER") || !punct(k + 1, '(') || t[k + 2].kind != Token::Word ||
            !punct(k + 3, ')') || !word(k + 4, "LIKE") || !word(k + 5, "UPPER") || !punct(k + 6, '(') ||
            t[k + 7].kind != Token::Literal || !punct(k + 8, ')') || !alone)
            continue;
        const std::string& column = t[k + 2].upper;
        if (std::find(columns.begin(), columns.end(), column) == columns.end())
            continue;
        const std::string_view literal = sql.substr(t[k + 7].begin, t[k + 7].end - t[k + 7].begin);
        if (literal.size() < 2 || literal.back() != '\'')
            continue;
        const std::string pattern = ReplaceAll(literal.substr(1, literal.size() - 2), "''", "'");
        out.push_back(
            {t[k].begin, t[k + 8].end, t[k + 7].begin, t[k + 7].end, column, SearchIndexQuery(column, pattern)});
        k += 8;
    }
    return out;
}

} // namespace

std::optional<std::string> OrderedSearchColumn(std::string_view sql) {
    const std::vector<IndexedLike> likes = IndexedLikes(sql);
    if (likes.empty())
        return std::nullopt;
    // The statement ends with "ORDER BY C [ASC]" outside parentheses.
    const std::vector<Token> t = Tokens(sql);
    std::size_t n = t.size();
    if (n > 0 && t[n - 1].kind == Token::Word && t[n - 1].upper == "ASC")
        --n;
    if (n < 3 || t[n - 1].kind != Token::Word || t[n - 1].depth != 0 || t[n - 2].kind != Token::Word ||
        t[n - 2].upper != "BY" || t[n - 3].kind != Token::Word || t[n - 3].upper != "ORDER" || t[n - 3].depth != 0)
        return std::nullopt;
    const std::string& column = t[n - 1].upper;
    for (const IndexedLike& like : likes)
        if (like.column == column)
            return column;
    return std::nullopt;
}

namespace {

// The distinct values of the item table's column C, each found by one step along an index that
// starts with C, up to the condition on them: "WITH RECURSIVE ... SELECT ZX FROM ZV WHERE ".
std::string DistinctValuesWhere(const std::string& c) {
    return "WITH RECURSIVE ZV(ZX) AS (SELECT MIN(" + c + ") FROM MAS_STOCK UNION ALL SELECT (SELECT MIN(" + c +
           ") FROM MAS_STOCK WHERE " + c + " > ZV.ZX) FROM ZV WHERE ZV.ZX IS NOT NULL) SELECT ZX FROM ZV WHERE ";
}

} // namespace

std::string SqliteLikeByMatchingValues(std::string_view sql, std::string_view column) {
    std::string out;
    std::size_t copied = 0;
    const std::string c(column);
    for (const IndexedLike& like : IndexedLikes(sql)) {
        const std::string_view pattern = sql.substr(like.patternBegin, like.patternEnd - like.patternBegin);
        out.append(sql.substr(copied, like.begin - copied));
        out += like.column + " LIKE ";
        out.append(pattern);
        if (like.column == c) {
            out += " AND " + c + " IN (" + DistinctValuesWhere(c) + "ZX LIKE ";
            out.append(pattern);
            out += ")";
        }
        copied = like.end;
    }
    out.append(sql.substr(copied));
    return out;
}

std::string PostgresLikeByMatchingValues(std::string_view sql, std::string_view column) {
    const std::string c(column);
    std::string out;
    std::size_t copied = 0;
    for (const IndexedLike& like : IndexedLikes(sql)) {
        if (like.column != c)
            continue;
        const std::string_view pattern = sql.substr(like.patternBegin, like.patternEnd - like.patternBegin);
        out.append(sql.substr(copied, like.begin - copied));
        out += c + " = ANY(ARRAY(" + DistinctValuesWhere(c) + "UPPER(ZX) LIKE UPPER(";
        out.append(pattern);
        out += ")))";
        copied = like.end;
    }
    // The order's one item, the column, with its nulls first as written (none of the rows has one).
    const std::vector<Token> t = Tokens(sql);
    const std::size_t end = t.empty() ? sql.size() : t.back().end;
    out.append(sql.substr(copied, end - copied));
    out += " NULLS FIRST";
    out.append(sql.substr(end));
    return out;
}

std::string PrefilterBySearchIndex(std::string_view sql) {
    std::string out;
    std::size_t copied = 0;
    const std::string table(SearchIndexTable);
    for (const IndexedLike& like : IndexedLikes(sql)) {
        if (!like.query)
            continue;
        out.append(sql.substr(copied, like.begin - copied));
        out += "(";
        out.append(sql.substr(like.begin, like.end - like.begin));
        out +=
            " AND ROWID IN (SELECT ROWID FROM " + table + " WHERE " + table + " MATCH " + SqlQuoted(*like.query) + "))";
        copied = like.end;
    }
    out.append(sql.substr(copied));
    return out;
}

std::string PrefilterByTrigramIndexes(std::string_view sql) {
    std::string out;
    std::size_t copied = 0;
    for (const IndexedLike& like : IndexedLikes(sql)) {
        if (!like.query)
            continue;
        const std::string_view condition = sql.substr(like.begin, like.end - like.begin);
        out.append(sql.substr(copied, like.begin - copied));
        out += "(";
        out.append(condition);
        out += " AND ctid = ANY(ARRAY(SELECT ctid FROM MAS_STOCK WHERE ";
        out.append(condition);
        out += ")))";
        copied = like.end;
    }
    out.append(sql.substr(copied));
    return out;
}

std::optional<std::string> SearchIndexCandidates(std::string_view sql, int limit) {
    std::string query;
    for (const IndexedLike& like : IndexedLikes(sql))
        if (like.query)
            query += (query.empty() ? "" : " AND ") + *like.query;
    if (query.empty())
        return std::nullopt;
    const std::string table(SearchIndexTable);
    return "SELECT COUNT(*) FROM (SELECT ROWID FROM " + table + " WHERE " + table + " MATCH " + SqlQuoted(query) +
           " LIMIT " + std::to_string(limit + 1) + ")";
}

std::string SqliteLikeWithoutUpper(std::string_view sql) {
    std::string out;
    std::size_t copied = 0;
    for (const IndexedLike& like : IndexedLikes(sql)) {
        out.append(sql.substr(copied, like.begin - copied));
        out += like.column + " LIKE ";
        out.append(sql.substr(like.patternBegin, like.patternEnd - like.patternBegin));
        copied = like.end;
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
