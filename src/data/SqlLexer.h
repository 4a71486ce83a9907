#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Scanning SQL text: literals, quoted names, words, parentheses and named parameters. Every rule
// that looks into a statement (where a clause starts, which literal is a LIKE pattern) reads it
// through these, so that nothing inside a literal is ever taken for part of the statement.
namespace zelkon::sql {

// A letter, digit, "_", "$" or a byte of a UTF-8 sequence: the characters of a word or name.
bool IsWordChar(char c);

// Length of the literal or quoted name starting at `i` (which holds the quote, ' or "), a doubled
// quote inside standing for one; an unterminated one runs to the end of the text.
std::size_t QuotedLength(std::string_view s, std::size_t i);

// Where `what` first occurs in the statement outside its literals and quoted names (a search text
// in a literal may well hold "ORDER BY"), or npos.
std::size_t FindOutsideQuotes(std::string_view sql, std::string_view what);

// A word of a statement outside its literals and quoted names, upper-cased, with where it starts
// and ends and how many parentheses are open around it.
struct SqlWord {
    std::string upper;
    std::size_t begin, end;
    int depth;
    bool afterQuoted; // a literal or quoted name stands between it and the word before
};

// The words of a statement and, when asked, the positions of its outermost commas.
std::vector<SqlWord> SqlWords(std::string_view sql, std::vector<std::size_t>* outerCommas = nullptr);

// The statement with each named parameter (":Name" outside literals and quoted names, not the
// "::" of a cast) replaced by what `by` gives for its name; everything else copied as it is.
std::string ReplaceParameters(std::string_view sql, const std::function<std::string(std::string_view name)>& by);

} // namespace zelkon::sql
