#pragma once

#include "data/SqlText.h"

#include <string>
#include <string_view>
#include <vector>

namespace zelkon {

// The suite's three logical databases, by alias.
enum class Alias { Sys, App, Stk };
const char* AliasName(Alias alias); // "ZelkSys", "ZelkApp", "ZelkStk"

enum class SqlDialect { Sqlite, Postgres };

struct ColumnDef {
    std::string name;
    ColumnType type = ColumnType::Text;
    int size = 0; // characters for text and fixed columns
    bool required = false;
};

struct IndexDef {
    std::string name;
    // Column names, or an expression such as "UPPER(M_PLULINKID)".
    std::vector<std::string> parts;
    bool unique = false;
};

struct TableDef {
    std::string name; // as the program writes it, e.g. "MAS_STOCK", "Mas_Stock_Price"
    Alias alias = Alias::App;
    std::vector<ColumnDef> columns;
    std::vector<std::string> primaryKey;
    // Columns that tell any two rows apart (the primary key, else a unique index); the datasets add
    // them to every order so that rows come in the same order each time.
    std::vector<std::string> rowKey;
    std::vector<IndexDef> indexes;

    const ColumnDef* Column(std::string_view column) const; // case-insensitive
    int ColumnIndex(std::string_view column) const;         // -1 when absent
};

// Every table the program reads or writes, in creation order.
const std::vector<TableDef>& SchemaTables();
const TableDef* FindTable(std::string_view name); // case-insensitive

// Statements that create the tables (and, with `withIndexes`, their indexes) of one alias.
// SQLite: fixed columns compare without trailing blanks (COLLATE RTRIM), as the server's CHAR does.
// PostgreSQL: text compares by code point (COLLATE "C"), as in SQLite, whatever the cluster's locale.
std::vector<std::string> CreateTableStatements(Alias alias, SqlDialect dialect);
std::vector<std::string> CreateIndexStatements(Alias alias, SqlDialect dialect);
// The substring indexes of the item table, which make a search for a piece of a text ("contains")
// an index search rather than a scan; each with the name of the object that tells whether it is
// there and the statements that create it on a database that has the table and its rows.
// SQLite: the FTS5 table MAS_STOCK_SEARCH (trigram tokenizer, its rows the item table's rowids)
// over SearchIndexColumns(), filled when created and kept in step by three triggers.
// PostgreSQL: the extension pg_trgm and one GIN trigram index on UPPER(column) per column, and
// for the other columns an index in the order the lookup lists open by.
// Beside them, on both, an index on the short description, the one searched column the schema
// has none on: a list ordered by it is read in order, and its values stepped along it.
// Only the alias ZelkApp has any. CreateIndexStatements ends with these statements.
struct SearchIndexDef {
    std::string name;
    std::vector<std::string> statements;
    // Whether a partial match is narrowed through it (the substring indexes), rather than read in
    // order along it.
    bool narrows = true;
};
std::vector<SearchIndexDef> SearchIndexes(Alias alias, SqlDialect dialect);
// MAS_STOCK's columns that the lookup lists search by a piece of text: PLU code, barcode, ALU,
// description, other and short description.
const std::vector<std::string>& SearchIndexColumns();
inline constexpr std::string_view SearchIndexTable = "MAS_STOCK_SEARCH";
// The statements that remove the substring indexes (SQLite: the table and its triggers;
// PostgreSQL: the trigram indexes).
std::vector<std::string> DropSearchIndexStatements(SqlDialect dialect);

// The whole schema of one dialect as an SQL script, one statement per line group, ending in ";".
std::string SchemaScript(SqlDialect dialect);

// The column's type in SQL of the dialect, e.g. "CHAR(6) COLLATE RTRIM", "VARCHAR(40) COLLATE \"C\"".
std::string SqlColumnType(const ColumnDef& column, SqlDialect dialect);

// Display width in characters that a grid gives a column of this type by default.
int DefaultDisplayWidth(const ColumnDef& column);

} // namespace zelkon
