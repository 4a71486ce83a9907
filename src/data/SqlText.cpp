/*
 * String-based SQL construction: quoting literals, formatting numbers, splicing WHERE and ORDER BY
 * terms into an existing statement, writing the lookup list's match condition, finding a prefix's
 * upper bound, and handling named parameters. SqlApplySearch applies SqlAddWhere and then
 * SqlAddOrderBy to each side of a UNION. BindParameters and ParameterNames both go through
 * sql::ReplaceParameters: the first substitutes literals, the second only collects names.
 */
#include "data/SqlText.h"

#include "common/Errors.h"
#include "common/Text.h"
#include "data/SqlLexer.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>

namespace zelkon {

using sql::FindOutsideQuotes;

namespace {

char UpperAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

} // namespace

std::string SqlNumber(double value) {
    char buf[40];
    // to_chars with no format gives the shortest text that reads back as the same double, and it
    // ignores the locale. On an error the result is empty, because end is replaced by buf.
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, ec == std::errc{} ? end : buf);
}

std::string SqlQuoted(std::string_view value) {
    std::string out;
    out.reserve(value.size() + 2);
    out += '\'';
    for (char c : value) {
        // Doubling each quote keeps the value inside one literal: it's gives 'it''s'.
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
        // Resuming after the match means replaced text is never rescanned and matches never
        // overlap: "aaa" with "aa" replaced by "b" gives "ba".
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
        // p + 6 keeps "WHERE" and the character after it, and the rest restarts at that same
        // character. So "... WHERE X=1" with condition C becomes "... WHERE C AND  X=1".
        out.append(sql.substr(0, p + 6));
        out.append(condition);
        out.append(" AND ");
        out.append(sql.substr(std::min(p + 5, sql.size())));
        return out;
    }
    // GROUP BY is tried first, so when both clauses are present the WHERE lands before GROUP BY.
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
        // This is the same splice as in SqlAddWhere: "... ORDER BY NAME" with CODE gives "...
        // ORDER BY CODE, NAME", so the new field sorts first.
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
    // Literals are upper-cased too, while the condition and the field are inserted as given.
    const std::string upper = ToUpperAscii(sql);
    // Only the first UNION splits the statement; everything after it, later UNIONs included, is
    // handled as one part.
    if (std::size_t p = FindOutsideQuotes(upper, "UNION"); p != std::string::npos)
        return applyPart(upper.substr(0, p)) + " UNION " + applyPart(upper.substr(p + 5));
    return applyPart(upper);
}

MatchMode MatchModeFromText(std::string_view text) {
    const std::string upper = ToUpperAscii(text);
    // The whole text is compared, so "Exact" gives Partial; only "E" or "e" gives Exact.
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
        // The wildcard is added before quoting, so it ends up inside the literal: Begin on NAME
        // with "ab" gives Upper(NAME) LIKE Upper('ab%'). The field is pasted unquoted.
        return "Upper(" + f + ") LIKE Upper(" + SqlQuoted(std::string(text) + "%") + ")";
    case MatchMode::Partial:
        break;
    }
    return "Upper(" + f + ") LIKE Upper(" + SqlQuoted("%" + std::string(text) + "%") + ")";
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
        // The lead byte's mask depends on the sequence length, and each continuation byte then
        // adds six bits. For "é" (C3 A9) the lead gives 0x03, and the loop below makes it 0xE9.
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
        // Incrementing the last code point gives the smallest greater text: "ab" becomes "ac", and
        // "é" becomes "ê" (C3 AA). Surrogate values are skipped by jumping to 0xE000.
        char32_t next = cp + 1;
        if (next >= 0xD800 && next <= 0xDFFF)
            next = 0xE000;
        // U+10FFFF has no successor, so it is dropped and the character before it is tried. A
        // prefix made only of such characters yields nullopt.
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

// ---- parameters ---------------------------------------------------------------------------

std::string BindParameters(std::string_view sql,
                           const std::function<std::optional<std::string>(std::string_view)>& value) {
    return zelkon::sql::ReplaceParameters(sql, [&](std::string_view name) {
        std::optional<std::string> literal = value(name);
        if (!literal)
            throw UserError("Parameter '" + std::string(name) + "' has no value");
        return *literal;
    });
}

std::vector<std::string> ParameterNames(std::string_view sql) {
    std::vector<std::string> names;
    // The replacement text is discarded, so the callback only records names. Duplicates are
    // compared without regard to case and keep the first spelling: "Id" then "ID" gives ["Id"].
    zelkon::sql::ReplaceParameters(sql, [&](std::string_view name) {
        const bool known =
            std::any_of(names.begin(), names.end(), [&](const std::string& n) { return EqualsNoCase(n, name); });
        if (!known)
            names.emplace_back(name);
        return std::string();
    });
    return names;
}

} // namespace zelkon
