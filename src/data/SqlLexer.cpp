/*
 * Scans SQL text byte by byte. Each scanner jumps over literals and quoted names by their
 * QuotedLength, so quoted text never yields words, commas, parentheses or parameters.
 */
#include "data/SqlLexer.h"

#include "common/Text.h"

namespace zelkon::sql {

bool IsWordChar(char c) {
    // Bytes of 0x80 and above count as word characters, so a UTF-8 name stays one word.
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '$' ||
           static_cast<unsigned char>(c) >= 0x80;
}

std::size_t QuotedLength(std::string_view s, std::size_t i) {
    const char q = s[i];
    std::size_t j = i + 1;
    while (j < s.size()) {
        if (s[j] == q) {
            // A doubled quote continues the literal: "'it''s'" scanned from 0 skips the pair at
            // 3–4 and returns 7.
            if (j + 1 < s.size() && s[j + 1] == q) {
                j += 2;
                continue;
            }
            return j + 1 - i;
        }
        ++j;
    }
    // An unterminated quote consumes the rest of the text.
    return s.size() - i;
}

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

// The words of a statement and, when asked, the positions of its outermost commas.
std::vector<SqlWord> SqlWords(std::string_view sql, std::vector<std::size_t>* outerCommas) {
    std::vector<SqlWord> words;
    int depth = 0;
    bool quoted = false;
    for (std::size_t i = 0; i < sql.size();) {
        const char c = sql[i];
        if (c == '\'' || c == '"') {
            i += QuotedLength(sql, i);
            // This flag marks the next word as afterQuoted. Punctuation does not clear it, so in
            // "'a', b" the word B is still afterQuoted.
            quoted = true;
        } else if (IsWordChar(c)) {
            std::size_t j = i;
            while (j < sql.size() && IsWordChar(sql[j]))
                ++j;
            words.push_back({ToUpperAscii(sql.substr(i, j - i)), i, j, depth, quoted});
            quoted = false;
            i = j;
        } else {
            // Depth can drop below zero after an unmatched ")".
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

std::string ReplaceParameters(std::string_view sql, const std::function<std::string(std::string_view name)>& by) {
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
            out.append(by(sql.substr(i + 1, j - i - 1)));
            i = j;
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

} // namespace zelkon::sql
