/*
 * Describes the tables of the three aliases as one list built once on first use. From it, this
 * code writes SQL for SQLite or PostgreSQL: CREATE TABLE statements, the tables' own indexes, and
 * the item table's text-search indexes, list-order indexes and SQLite triggers. It also writes the
 * statements that drop the search objects again. Tables and columns are looked up by
 * case-insensitive name. SchemaScript joins each alias's table statements, followed by its index
 * statements, into one script.
 */
#include "data/Schema.h"

#include "common/Text.h"

namespace zelkon {

namespace {

using T = ColumnType;

// Txt becomes VARCHAR and Fix becomes CHAR of the given size. Col has size 0 and is used only for
// types whose SQL and display width do not depend on the size.
ColumnDef Txt(const char* name, int size, bool required = false) { return {name, T::Text, size, required}; }
ColumnDef Fix(const char* name, int size, bool required = false) { return {name, T::Fixed, size, required}; }
ColumnDef Col(const char* name, ColumnType type, bool required = false) { return {name, type, 0, required}; }

// Each entry gives the table name, its alias, its columns in order, the primary-key columns used
// by CreateTableStatements, a further column list, and the indexes. Tables are created in the
// order they are pushed here.
std::vector<TableDef> MakeTables() {
    std::vector<TableDef> t;

    // ---- ZelkSys ----
    t.push_back({"Mas_Store",
                 Alias::Sys,
                 {Fix("M_CODE", 4, true), Txt("M_DESC", 40), Txt("M_ODESC", 40), Txt("M_SHORTDESC", 20),
                  Fix("M_DEFAULTPRICE", 6), Fix("M_REGION", 6)},
                 {"M_CODE"},
                 {"M_CODE"},
                 {}});
    // The group-access table has a two-column primary key, one row per group and access code.
    t.push_back({"MAS_USERGROUPACCESS",
                 Alias::Sys,
                 {Fix("M_CODE", 6, true), Fix("M_ACCESS", 6, true)},
                 {"M_CODE", "M_ACCESS"},
                 {"M_CODE", "M_ACCESS"},
                 {}});
    // The sequence index carries M_CODE after M_SEQ, so rows with equal sequence numbers still
    // have a fixed order.
    t.push_back({"MAS_FILETYPE1",
                 Alias::Sys,
                 {Fix("M_CODE", 2, true), Txt("M_DESC", 40), Col("M_SEQ", T::SmallInt), Col("M_IMAGE", T::SmallInt)},
                 {"M_CODE"},
                 {"M_CODE"},
                 {{"IX_FILETYPE1_SEQ", {"M_SEQ", "M_CODE"}}}});
    t.push_back({"MAS_FILETYPE2",
                 Alias::Sys,
                 {Fix("M_CODE", 6, true), Txt("M_DESC", 40), Fix("M_TYPE1", 2), Col("M_SEQ", T::SmallInt),
                  Col("M_IMAGE", T::SmallInt), Fix("M_NCODE", 6)},
                 {"M_CODE"},
                 {"M_CODE"},
                 {{"IX_FILETYPE2_TYPE1", {"M_TYPE1", "M_SEQ", "M_CODE"}}}});
    t.push_back({"MAS_FILETYPE3",
                 Alias::Sys,
                 {Fix("M_CODE", 6, true), Txt("M_DESC", 40), Fix("M_TYPE2", 2), Col("M_SEQ", T::SmallInt),
                  Col("M_IMAGE", T::SmallInt), Fix("M_NCODE", 6)},
                 {"M_CODE"},
                 {"M_CODE"},
                 {{"IX_FILETYPE3_TYPE2", {"M_TYPE2", "M_SEQ", "M_CODE"}}}});
    t.push_back({"Mas_UserGroup",
                 Alias::Sys,
                 {Fix("M_CODE", 6, true), Txt("M_DESC", 40), Txt("M_ODESC", 40), Col("M_DISCOUNT", T::Float),
                  Fix("M_SUPPLIER", 1)},
                 {"M_CODE"},
                 {"M_CODE"},
                 {}});

    // ---- ZelkApp ----
    t.push_back({"MAS_STOCK",
                 Alias::App,
                 {Txt("M_PLULINKID", 56, true),
                  Txt("M_PLUCODE", 15, true),
                  Txt("M_BARCODE", 40),
                  Txt("M_ALU", 40),
                  Txt("M_DESC", 40),
                  Txt("M_ODESC", 40),
                  Txt("M_SHORTDESC", 20),
                  Txt("M_COLOR", 10),
                  Txt("M_SIZE", 10),
                  Fix("M_STOCKPACK", 6),
                  Col("M_EXPIRE", T::DateTime),
                  Fix("M_GROUP", 6),
                  Fix("M_DEPARTMENT", 6),
                  Fix("M_CATEGORY", 6),
                  Fix("M_BRAND", 6),
                  Txt("M_SHELF", 20),
                  Txt("M_LINKCODE", 40),
                  Col("M_CS_ROW", T::SmallInt),
                  Col("M_CS_COL", T::SmallInt),
                  Fix("M_ACTIVE", 1),
                  Fix("M_CS", 6),
                  Txt("M_REMARK", 40),
                  Col("M_UNITCOST", T::Float),
                  Col("M_UNITCOST_OLD", T::Float),
                  Col("M_ORDERCOST", T::Float),
                  Txt("M_UNITCOST_FROM", 20),
                  Col("M_UPDATE_COST", T::DateTime),
                  Fix("M_RECVPACK", 6),
                  Fix("M_SALEPACK", 6),
                  Col("M_RECVUNIT", T::Float),
                  Col("M_SALEUNIT", T::Float),
                  Col("M_ORDQTY", T::Float),
                  Col("M_MINLEVEL", T::Float),
                  Col("M_NORMLEVEL", T::Float),
                  Col("M_MAXLEVEL", T::Float),
                  Fix("M_DISCOUNT", 1),
                  Fix("M_COST_EFFECT", 1),
                  Fix("M_SN", 1),
                  Fix("M_SALESPERSON", 1),
                  Fix("M_BELOWCOST", 1),
                  Fix("M_TAX1", 1),
                  Fix("M_TAX2", 1),
                  Fix("M_TAX3", 1),
                  Fix("M_TAX4", 1),
                  Col("M_COMMISSION", T::Float),
                  Col("M_POINT", T::Float),
                  Col("M_POINT_COLLECT", T::Float),
                  Col("M_NO_RECEIPT", T::Float),
                  Col("M_QTY_PER_RCPT", T::Integer),
                  Fix("M_TYPE", 2),
                  Fix("M_PROMTYPE", 2),
                  Fix("M_PROMCODE", 6),
                  Txt("M_PROMDESC", 20),
                  Txt("M_STATUS", 20),
                  Txt("M_PHOTO_NAME", 20),
                  Col("M_PHOTO", T::Blob),
                  Fix("M_USER", 6),
                  Fix("M_DEFAULT_SUPPLIER", 6),
                  Col("M_CREATE", T::DateTime),
                  Col("M_UPDATE", T::DateTime)},
                 {"M_PLULINKID"},
                 {"M_PLULINKID"},
                 {// the key searches of the print screen, each also the order of its search type
                  {"IX_STOCK_PLUCODE", {"M_PLUCODE", "M_PLULINKID"}},
                  {"IX_STOCK_BARCODE", {"M_BARCODE", "M_PLULINKID"}},
                  {"IX_STOCK_ALU", {"M_ALU", "M_PLULINKID"}},
                  // the lookup lists' case-insensitive locate of the chosen row (the PLU range
                  // lists have no link id)
                  {"IX_STOCK_UPPER_LINKID", {"UPPER(M_PLULINKID)"}},
                  {"IX_STOCK_UPPER_PLUCODE", {"UPPER(M_PLUCODE)"}},
                  // orders of the lookup list's search columns
                  {"IX_STOCK_DESC", {"M_DESC"}},
                  {"IX_STOCK_ODESC", {"M_ODESC"}},
                  {"IX_STOCK_COLOR", {"M_COLOR"}},
                  {"IX_STOCK_SIZE", {"M_SIZE"}},
                  // code ranges of the batch and shelf tag selections
                  {"IX_STOCK_BRAND", {"M_BRAND"}},
                  {"IX_STOCK_CATEGORY", {"M_CATEGORY"}},
                  {"IX_STOCK_GROUP", {"M_GROUP"}},
                  {"IX_STOCK_DEPARTMENT", {"M_DEPARTMENT"}},
                  {"IX_STOCK_SHELF", {"M_SHELF"}},
                  {"IX_STOCK_DEFSUPP", {"M_DEFAULT_SUPPLIER"}}}});
    // The price table has no primary key, so its CREATE TABLE has no PRIMARY KEY clause. Its rows
    // are ordered only through IX_PRICE_ITEM.
    t.push_back({"Mas_Stock_Price",
                 Alias::App,
                 {Txt("M_PLULINKID", 56), Fix("M_LEVEL", 6), Col("M_PRICE", T::Float), Col("M_DISCPRICE", T::Float),
                  Col("M_OFQTY", T::Float), Col("M_QTY", T::Float), Fix("M_DATEACTIVE", 1),
                  Col("M_DATEFROM", T::DateTime), Col("M_DATETO", T::DateTime), Col("M_TIMEFROM", T::DateTime),
                  Col("M_TIMETO", T::DateTime), Col("M_DISCPERC", T::Float), Col("M_DATEFROM2", T::DateTime),
                  Col("M_DATETO2", T::DateTime), Col("M_TIMEFROM2", T::DateTime), Col("M_TIMETO2", T::DateTime),
                  Col("M_DISCPRICE2", T::Float), Col("M_DISCPERC2", T::Float)},
                 {},
                 {"M_PLULINKID", "M_LEVEL", "M_OFQTY", "M_QTY"},
                 {{"IX_PRICE_ITEM", {"M_PLULINKID", "M_LEVEL", "M_OFQTY", "M_QTY"}}}});
    // This is the only unique index of the schema: a barcode may appear once per item, while the
    // item index serves reading all barcodes of one item.
    t.push_back({"Mas_Stock_Barcode",
                 Alias::App,
                 {Txt("M_BARCODE", 40), Txt("M_PLULINKID", 56)},
                 {},
                 {"M_BARCODE", "M_PLULINKID"},
                 {{"IX_XBARCODE_BARCODE", {"M_BARCODE", "M_PLULINKID"}, true}, {"IX_XBARCODE_ITEM", {"M_PLULINKID"}}}});
    t.push_back({"Mas_Stock_Supp",
                 Alias::App,
                 {Fix("M_SUPPLIER", 6, true), Txt("M_PLULINKID", 56, true)},
                 {"M_PLULINKID", "M_SUPPLIER"},
                 {"M_PLULINKID", "M_SUPPLIER"},
                 {{"IX_STOCKSUPP_SUPPLIER", {"M_SUPPLIER", "M_PLULINKID"}}}});
    t.push_back({"Mas_PriceLevel",
                 Alias::App,
                 {Fix("M_CODE", 6, true), Txt("M_DESC", 20), Txt("M_ODESC", 20)},
                 {"M_CODE"},
                 {"M_CODE"},
                 {}});
    // The four code tables share one layout: a six-character code key and two descriptions.
    for (const char* name : {"Mas_Brand", "Mas_Category", "Mas_Group", "Mas_Department"})
        t.push_back({name,
                     Alias::App,
                     {Fix("M_CODE", 6, true), Txt("M_DESC", 40), Txt("M_ODESC", 40)},
                     {"M_CODE"},
                     {"M_CODE"},
                     {}});
    // The supplier table is the only code table here that also has a short description.
    t.push_back({"Mas_Supplier",
                 Alias::App,
                 {Fix("M_CODE", 6, true), Txt("M_DESC", 40), Txt("M_ODESC", 40), Txt("M_SHORTDESC", 20)},
                 {"M_CODE"},
                 {"M_CODE"},
                 {}});
    // Shelf codes are variable text of 20, the same as MAS_STOCK.M_SHELF, unlike the six-character
    // fixed codes of the other code tables.
    t.push_back({"Mas_Shelf",
                 Alias::App,
                 {Txt("M_CODE", 20, true), Txt("M_DESC", 40), Txt("M_ODESC", 40)},
                 {"M_CODE"},
                 {"M_CODE"},
                 {}});
    // The user table is keyed by a six-character fixed code. M_LINK is an integer, matching
    // Mas_User_Link.M_LINK.
    t.push_back({"Mas_User",
                 Alias::App,
                 {Fix("M_CODE", 6, true),
                  Txt("M_DESC", 40),
                  Fix("M_SEX", 1),
                  Txt("M_ADDR1", 40),
                  Txt("M_ADDR2", 40),
                  Txt("M_ADDR3", 40),
                  Txt("M_TEL", 20),
                  Txt("M_REMARK", 40),
                  Col("M_BIRTHDAY", T::DateTime),
                  Txt("M_WEB", 100),
                  Txt("M_EMAIL", 40),
                  Fix("M_USERGROUP", 6),
                  Txt("M_IC", 20),
                  Txt("M_PASSWORD", 30),
                  Fix("M_DRAWER", 1),
                  Col("M_PHOTO", T::Blob),
                  Col("M_COMMISSION", T::Float),
                  Fix("M_COMMTYPE", 1),
                  Fix("M_ACTIVE", 1),
                  Col("M_DATEFROM", T::DateTime),
                  Col("M_DATETO", T::DateTime),
                  Txt("M_POSTCODE", 10),
                  Txt("M_ODESC", 40),
                  Col("M_LINK", T::Integer)},
                 {"M_CODE"},
                 {"M_CODE"},
                 {}});
    // The user-link table has no primary key, so repeated rows are not rejected. Its one index
    // covers all three columns.
    t.push_back({"Mas_User_Link",
                 Alias::App,
                 {Fix("M_USER", 6), Col("M_LINK", T::Integer), Fix("M_CODE", 6)},
                 {},
                 {"M_USER", "M_LINK", "M_CODE"},
                 {{"IX_USERLINK_USER", {"M_USER", "M_LINK", "M_CODE"}}}});

    // ---- ZelkStk ----
    t.push_back(
        {"STK_MLEDGER",
         Alias::Stk,
         {Txt("S_ID", 35, true), Fix("S_DOCUMENT", 1), Fix("S_STORE_FROM", 4), Fix("S_STORE_TO", 4), Txt("S_REFNO", 10),
          Fix("S_SUPPLIER", 6), Col("S_DATE", T::DateTime), Fix("S_PRINTLABEL", 1), Fix("S_STATUS", 1)},
         {"S_ID"},
         {"S_ID"},
         {// the document dialog's two lists: one store's documents of one kind by date
          {"IX_MLEDGER_RECEIVE", {"S_STORE_FROM", "S_DATE", "S_REFNO", "S_ID"}},
          {"IX_MLEDGER_TRANSFER", {"S_STORE_TO", "S_DATE", "S_REFNO", "S_ID"}}}});
    // Document lines are keyed by the document id together with the line's sequence number.
    t.push_back({"STK_SLEDGER",
                 Alias::Stk,
                 {Txt("S_ID", 35, true), Col("S_SEQNO", T::Integer, true), Txt("S_PLULINKID", 56),
                  Txt("S_PLUCODE", 15, true), Col("S_QTY", T::Float), Col("S_LABELQTY", T::Float)},
                 {"S_ID", "S_SEQNO"},
                 {"S_ID", "S_SEQNO"},
                 {}});
    // The serial-number lines have no primary key and two orders: by document and line, or by
    // sequence number first.
    t.push_back({"STK_SLEDGER_SN",
                 Alias::Stk,
                 {Txt("S_ID", 35, true), Col("S_SEQNO", T::Integer, true), Txt("S_PLULINKID", 56), Txt("S_SN", 40)},
                 {},
                 {"S_ID", "S_SEQNO", "S_PLULINKID", "S_SN"},
                 {{"IX_SLEDGERSN_LINE", {"S_ID", "S_SEQNO", "S_PLULINKID", "S_SN"}},
                  {"IX_SLEDGERSN_SEQ", {"S_SEQNO", "S_ID", "S_PLULINKID", "S_SN"}}}});
    // The program's own: what the document run printed of a line that its write-back does not yet
    // show (the serial numbers of a line counted down part of the way, the lines of a document
    // whose mark is cleared only at its end); "" in S_SN stands for the whole line. A run reads it
    // to print only what has no label yet; setting the line's quantity or the document's mark
    // forgets it.
    t.push_back({"LBL_PRINTED",
                 Alias::Stk,
                 {Txt("S_ID", 35, true), Col("S_SEQNO", T::Integer, true), Txt("S_SN", 40, true)},
                 {"S_ID", "S_SEQNO", "S_SN"},
                 {"S_ID", "S_SEQNO", "S_SN"},
                 {}});
    // The serial-number movement table has no primary key. It is read by item and serial number,
    // or by serial number alone.
    t.push_back({"STK_MOVEMENT_SN",
                 Alias::Stk,
                 {Txt("S_SN", 40), Txt("S_PLULINKID", 56), Fix("S_STORE", 4), Fix("S_STATUS", 1), Fix("S_STORE_IN", 4),
                  Col("S_DATE_IN", T::DateTime), Txt("S_REFNO_IN", 10), Fix("S_DOCUMENT_IN", 1),
                  Col("S_MODIFY_DATE", T::DateTime), Txt("S_LAST_TRANS", 40), Txt("S_LAST_CHECK", 40),
                  Txt("S_REMARK_1", 40), Txt("S_REMARK_2", 40)},
                 {},
                 {"S_PLULINKID", "S_SN"},
                 {{"IX_MOVESN_ITEM", {"S_PLULINKID", "S_SN"}}, {"IX_MOVESN_SN", {"S_SN"}}}});
    // The vector is returned by value and kept only through the static in SchemaTables.
    return t;
}

// A part containing '(' is taken to be an expression, such as UPPER(M_PLULINKID), and is written
// without a null ordering.
bool IsExpression(const std::string& part) { return part.find('(') != std::string::npos; }

} // namespace

// The switch lists every alias so that a missing case can be noticed. Stk, and any value outside
// the three, shares the return after the switch.
const char* AliasName(Alias alias) {
    switch (alias) {
    case Alias::Sys:
        return "ZelkSys";
    case Alias::App:
        return "ZelkApp";
    case Alias::Stk:
        break;
    }
    return "ZelkStk";
}

// The pointer is into this TableDef's own columns, so it stays valid as long as the TableDef does.
// For tables from SchemaTables, that is until the program ends.
const ColumnDef* TableDef::Column(std::string_view column) const {
    const int i = ColumnIndex(column);
    return i < 0 ? nullptr : &columns[static_cast<std::size_t>(i)];
}

// The search is linear and case-insensitive, and the first matching name wins. For example,
// "m_code" finds M_CODE.
int TableDef::ColumnIndex(std::string_view column) const {
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (EqualsNoCase(columns[i].name, column))
            return static_cast<int>(i);
    return -1;
}

const std::vector<TableDef>& SchemaTables() {
    // The function-local static is built on the first call, with initialisation the language makes
    // thread-safe. Every later call returns the same vector.
    static const std::vector<TableDef> tables = MakeTables();
    return tables;
}

// The result points into the static vector, or is null when no table has that name in any letter
// case.
const TableDef* FindTable(std::string_view name) {
    for (const TableDef& t : SchemaTables())
        if (EqualsNoCase(t.name, name))
            return &t;
    return nullptr;
}

// PostgreSQL text columns get the "C" collation, which compares byte by byte. SQLite CHAR columns
// get RTRIM, so trailing blanks are ignored in comparisons, while VARCHAR keeps SQLite's default.
std::string SqlColumnType(const ColumnDef& column, SqlDialect dialect) {
    const bool pg = dialect == SqlDialect::Postgres;
    switch (column.type) {
    case ColumnType::Text:
        return "VARCHAR(" + std::to_string(column.size) + (pg ? ") COLLATE \"C\"" : ")");
    case ColumnType::Fixed:
        return "CHAR(" + std::to_string(column.size) + (pg ? ") COLLATE \"C\"" : ") COLLATE RTRIM");
    case ColumnType::SmallInt:
        return "SMALLINT";
    case ColumnType::Integer:
        return "INTEGER";
    case ColumnType::Float:
        return "DOUBLE PRECISION";
    case ColumnType::DateTime:
        return "TIMESTAMP";
    case ColumnType::Blob:
        break;
    }
    // A Blob column becomes BYTEA on PostgreSQL and BLOB on SQLite.
    return pg ? "BYTEA" : "BLOB";
}

// Widths are counted in characters. Fix("M_CODE", 6) gives 6, which DefaultColumnLine widens to 8,
// and a DateTime column gives 18, which becomes 20.
int DefaultDisplayWidth(const ColumnDef& column) {
    switch (column.type) {
    case ColumnType::Text:
    case ColumnType::Fixed:
        return column.size;
    case ColumnType::SmallInt:
        return 6;
    case ColumnType::Integer:
        return 11;
    case ColumnType::Float:
        return 10;
    case ColumnType::DateTime:
        return 18;
    case ColumnType::Blob:
        break;
    }
    return 10;
}

// The statements come out in the order the tables are listed, one per table of the alias. For
// Mas_Store on SQLite the first column reads "M_CODE CHAR(4) COLLATE RTRIM NOT NULL", and the
// table ends with "PRIMARY KEY (M_CODE)".
std::vector<std::string> CreateTableStatements(Alias alias, SqlDialect dialect) {
    std::vector<std::string> out;
    for (const TableDef& t : SchemaTables()) {
        if (t.alias != alias)
            continue;
        std::string sql = "CREATE TABLE " + t.name + " (";
        for (std::size_t i = 0; i < t.columns.size(); ++i) {
            const ColumnDef& c = t.columns[i];
            // Each column after the first is preceded by a comma. Every column starts a new
            // indented line.
            sql += (i ? ",\n  " : "\n  ") + c.name + " " + SqlColumnType(c, dialect);
            if (c.required)
                sql += " NOT NULL";
        }
        if (!t.primaryKey.empty()) {
            sql += ",\n  PRIMARY KEY (";
            for (std::size_t i = 0; i < t.primaryKey.size(); ++i)
                sql += (i ? ", " : "") + t.primaryKey[i];
            sql += ")";
        }
        sql += "\n)";
        out.push_back(std::move(sql));
    }
    return out;
}

// These six MAS_STOCK columns are the ones the text search indexes. Every name starts with "M_",
// which the index names strip.
const std::vector<std::string>& SearchIndexColumns() {
    static const std::vector<std::string> columns{"M_PLUCODE", "M_BARCODE", "M_ALU",
                                                  "M_DESC",    "M_ODESC",   "M_SHORTDESC"};
    return columns;
}

// Only the App alias holds MAS_STOCK, so the other aliases get an empty list.
std::vector<SearchIndexDef> SearchIndexes(Alias alias, SqlDialect dialect) {
    std::vector<SearchIndexDef> out;
    if (alias != Alias::App)
        return out;
    const std::vector<std::string>& columns = SearchIndexColumns();
    const std::string table(SearchIndexTable);
    // `list` joins the six columns with ", ", each given the prefix: "" for a plain list, "new."
    // or "old." inside the triggers.
    auto list = [&](const char* prefix) {
        std::string s;
        for (std::size_t i = 0; i < columns.size(); ++i)
            s += (i ? ", " : "") + std::string(prefix) + columns[i];
        return s;
    };
    if (dialect == SqlDialect::Postgres) {
        // The extension comes first because the GIN indexes that follow use its gin_trgm_ops
        // operator class.
        out.push_back({"pg_trgm", {"CREATE EXTENSION IF NOT EXISTS pg_trgm"}});
        for (const std::string& c : columns) {
            // substr(2) drops the "M_" prefix, so M_PLUCODE gives IX_STOCK_SEARCH_PLUCODE. The
            // index is on UPPER of the column, so it serves case-insensitive matching.
            const std::string name = "IX_STOCK_SEARCH_" + c.substr(2);
            out.push_back({name, {"CREATE INDEX " + name + " ON MAS_STOCK USING GIN (UPPER(" + c + ") gin_trgm_ops)"}});
        }
        // The lookup lists open ordered by the column they search (the stock search list by the
        // code the print screen searches by), in the order the statement gets on this server
        // ("(C) IS NULL DESC, C"): these serve it, so the first page is read from the start of an
        // index rather than sorted from the whole table.
        // A partial match never walks these to find matching rows far into the order: its order
        // is then written so that they do not serve it, or its values are stepped along the
        // column's plain index (PostgresLikeByMatchingValues).
        for (const std::string& c : columns) {
            const std::string name = "IX_STOCK_LIST_" + c.substr(2);
            out.push_back(
                {name, {"CREATE INDEX " + name + " ON MAS_STOCK ((" + c + " IS NULL) DESC, " + c + ")"}, false});
        }
        // On this server nulls sort last unless told otherwise, so the short-description index
        // states NULLS FIRST.
        out.push_back(
            {"IX_STOCK_SHORTDESC", {"CREATE INDEX IX_STOCK_SHORTDESC ON MAS_STOCK (M_SHORTDESC NULLS FIRST)"}, false});
        return out;
    }
    // The index keeps no copy of the texts (content='MAS_STOCK'): its rows are the item table's
    // rowids, and a match is always checked again against the item's own columns.
    out.push_back({table,
                   {"CREATE VIRTUAL TABLE " + table + " USING fts5(" + list("") +
                        ", content='MAS_STOCK', content_rowid='rowid', tokenize='trigram')",
                    "INSERT INTO " + table + "(" + table + ") VALUES('rebuild')"}});
    // FTS5 with external content must be given the old column values to remove a row's tokens. So
    // the delete statement passes old.* with the 'delete' command, and the update trigger deletes
    // the old values before inserting the new ones.
    const std::string insertNew =
        "INSERT INTO " + table + "(rowid, " + list("") + ") VALUES (new.rowid, " + list("new.") + ");";
    const std::string deleteOld = "INSERT INTO " + table + "(" + table + ", rowid, " + list("") +
                                  ") VALUES ('delete', old.rowid, " + list("old.") + ");";
    out.push_back(
        {"TR_STOCK_SEARCH_INSERT",
         {"CREATE TRIGGER TR_STOCK_SEARCH_INSERT AFTER INSERT ON MAS_STOCK BEGIN\n  " + insertNew + "\nEND"}});
    out.push_back(
        {"TR_STOCK_SEARCH_DELETE",
         {"CREATE TRIGGER TR_STOCK_SEARCH_DELETE AFTER DELETE ON MAS_STOCK BEGIN\n  " + deleteOld + "\nEND"}});
    // The update trigger fires only when one of the six indexed columns is named in the UPDATE, so
    // other changes to an item leave the index alone.
    out.push_back({"TR_STOCK_SEARCH_UPDATE",
                   {"CREATE TRIGGER TR_STOCK_SEARCH_UPDATE AFTER UPDATE OF " + list("") + " ON MAS_STOCK BEGIN\n  " +
                    deleteOld + "\n  " + insertNew + "\nEND"}});
    // SQLite already sorts nulls first, so the plain index gives the same order as the PostgreSQL
    // one with NULLS FIRST.
    out.push_back({"IX_STOCK_SHORTDESC", {"CREATE INDEX IX_STOCK_SHORTDESC ON MAS_STOCK (M_SHORTDESC)"}, false});
    return out;
}

// On PostgreSQL only the trigram indexes are dropped. The extension, the list-order indexes and
// IX_STOCK_SHORTDESC stay.
std::vector<std::string> DropSearchIndexStatements(SqlDialect dialect) {
    std::vector<std::string> out;
    if (dialect == SqlDialect::Postgres) {
        for (const std::string& c : SearchIndexColumns())
            out.push_back("DROP INDEX IF EXISTS IX_STOCK_SEARCH_" + c.substr(2));
        return out;
    }
    // The triggers are dropped before the search table, so no remaining trigger on MAS_STOCK
    // writes into a table that is gone. IF EXISTS lets the drop run when nothing was created.
    for (const char* trigger : {"TR_STOCK_SEARCH_INSERT", "TR_STOCK_SEARCH_DELETE", "TR_STOCK_SEARCH_UPDATE"})
        out.push_back(std::string("DROP TRIGGER IF EXISTS ") + trigger);
    out.push_back("DROP TABLE IF EXISTS " + std::string(SearchIndexTable));
    return out;
}

// Each table's own indexes come first, in the order listed, followed by the alias's search
// objects. The tables must already exist when these statements run.
std::vector<std::string> CreateIndexStatements(Alias alias, SqlDialect dialect) {
    std::vector<std::string> out;
    for (const TableDef& t : SchemaTables()) {
        if (t.alias != alias)
            continue;
        for (const IndexDef& ix : t.indexes) {
            // A unique index is written only where its IndexDef says so. In this schema that is
            // IX_XBARCODE_BARCODE.
            std::string sql =
                std::string(ix.unique ? "CREATE UNIQUE INDEX " : "CREATE INDEX ") + ix.name + " ON " + t.name + " (";
            for (std::size_t i = 0; i < ix.parts.size(); ++i) {
                sql += (i ? ", " : "") + ix.parts[i];
                // The server sorts nulls last by default; the datasets order them first, as SQLite does.
                if (dialect == SqlDialect::Postgres && !IsExpression(ix.parts[i]))
                    sql += " NULLS FIRST";
            }
            sql += ")";
            out.push_back(std::move(sql));
        }
    }
    for (const SearchIndexDef& index : SearchIndexes(alias, dialect))
        out.insert(out.end(), index.statements.begin(), index.statements.end());
    return out;
}

// The script starts with a comment naming the dialect. Then, for each alias, it gives a comment
// with the alias's name, that alias's CREATE TABLE statements and then its index statements, each
// ended with ";".
std::string SchemaScript(SqlDialect dialect) {
    std::string out =
        dialect == SqlDialect::Postgres
            ? "-- Schema of the suite's databases for PostgreSQL; the three aliases may share one database.\n"
            : "-- Schema of the suite's databases for SQLite: one file per alias.\n";
    // The aliases are written in the order Sys, App, Stk. For SQLite the header describes them as
    // separate files, and for PostgreSQL as possibly one database.
    for (Alias alias : {Alias::Sys, Alias::App, Alias::Stk}) {
        out += "\n-- ";
        out += AliasName(alias);
        out += "\n";
        for (const std::string& s : CreateTableStatements(alias, dialect))
            out += s + ";\n";
        for (const std::string& s : CreateIndexStatements(alias, dialect))
            out += s + ";\n";
    }
    return out;
}

} // namespace zelkon
