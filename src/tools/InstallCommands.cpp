// zelkon-label init: an empty program folder for a shop, and its database schema.
// zelkon-label check: what is fine and what is wrong in an installation.
// zelkon-label language: the language selection the program reads at start.
#include "tools/Commands.h"

#include "common/CodePage.h"
#include "common/Errors.h"
#include "common/Files.h"
#include "common/Text.h"
#include "config/IniFile.h"
#include "config/PrinterCatalogue.h"
#include "config/SettingsFiles.h"
#include "config/SetupSettings.h"
#include "data/Connections.h"
#include "data/Query.h"
#include "data/Schema.h"
#include "data/SqlDemo.h"
#include "engine/CupsPrintQueue.h"
#include "engine/Delivery.h"
#include "engine/DeliveryDevices.h"
#include "engine/NetworkPrinter.h"
#include "engine/PrintSession.h"
#include "report/DefaultTemplates.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlField>
#include <QSqlRecord>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <set>

namespace zelkon::tool {

namespace {

// Files are written with CR LF line ends, as the suite writes them.
std::string WithCrLf(const std::string& text) {
    // Each LF is preceded by a CR, so "A\nB" becomes "A\r\nB".
    std::string out;
    for (char c : text) {
        if (c == '\n')
            out += '\r';
        out += c;
    }
    return out;
}

// The fixed GENERAL keys come first, then one key per setup option set to 1 or 0 by its default,
// then each code description key set to 0. MODEL stays empty, so job and check report that no
// model is chosen until one is set.
std::string BarcodeIniText() {
    std::string text = "; The format set: the options of the print screen and the setup screen (section GENERAL) and\n"
                       "; the communication settings and label format of each printer model (one section per model,\n"
                       "; written by the setup screen and the label format editors). MODEL is the printer model the\n"
                       "; labels are printed on; choose it on the main screen (Model, with the access code).\n"
                       "[GENERAL]\n"
                       "MODEL=\n"
                       "AMT_PICTURE=#,##0.00\n"
                       "QTY_PICTURE=#,##0\n"
                       "WEIGHT_PREFIX=\n"
                       "WEIGHT_LENGTH=0\n"
                       "DELAY_MSEC=0\n"
                       "SEARCH_TYPE=0\n"
                       "DESC_TYPE=0\n"
                       "BARCODE_TYPE=1\n"
                       "PRICE_TYPE=0\n";
    for (const SetupOptionKey& option : SetupOptionKeys())
        text += std::string(option.key) + "=" + (option.defaultValue ? "1" : "0") + "\n";
    for (std::string_view key : CodeDescriptionKeys())
        text += std::string(key) + "=0\n";
    return text;
}

// One section is written per alias. SQLite points at Data/<alias>.db, while PostgreSQL writes the
// typed name and host, with PORT only when one is given. No user name or password is ever written.
std::string DatabaseIniText(const std::string& engine, const std::string& host, const std::string& port,
                            const std::string& name) {
    std::string text = "; The suite's three databases, one section per alias. DRIVER is QSQLITE (DATABASE: a file,\n"
                       "; relative to this folder) or QPSQL (DATABASE, HOST, PORT; USER NAME and PASSWORD when the\n"
                       "; suite's own are not used); OPTIONS are the driver's connect options.\n";
    for (const char* alias : {"ZelkSys", "ZelkApp", "ZelkStk"}) {
        text += std::string("[") + alias + "]\n";
        if (engine == "postgresql") {
            // The values typed are settings values: a line break would write sections of its own.
            RequireOneLine(alias, "DATABASE", name);
            RequireOneLine(alias, "HOST", host);
            text += "DRIVER=QPSQL\nDATABASE=" + name + "\nHOST=" + host + "\n";
            if (!port.empty())
                text += "PORT=" + port + "\n";
        } else {
            text += std::string("DRIVER=QSQLITE\nDATABASE=Data/") + alias + ".db\n";
        }
    }
    return text;
}

// The program's tables of one alias exist already.
std::vector<std::string> ExistingTables(const QSqlDatabase& db, Alias alias) {
    // Table names are compared in capitals, so the database's own spelling does not matter.
    std::set<std::string> present;
    for (const QString& table : db.tables())
        present.insert(ToUpperAscii(table.toStdString()));
    std::vector<std::string> found;
    // Only this alias's tables are returned, in schema order and spelled as the schema spells
    // them.
    for (const TableDef& table : SchemaTables())
        if (table.alias == alias && present.contains(ToUpperAscii(table.name)))
            found.push_back(table.name);
    return found;
}

// Creates the tables and indexes of every alias in databases that hold none of them; SQLite files
// that do not exist are made. A database that holds some of the tables is left alone: nothing is
// created anywhere.
void CreateSchema(const std::string& folder, std::ostream& out) {
    // The first loop opens and inspects all three databases before any statement runs, so one that
    // is not empty throws before anything is created.
    std::vector<std::pair<Alias, QString>> connections;
    for (Alias alias : {Alias::Sys, Alias::App, Alias::Stk}) {
        const QString name = QString("init-") + AliasName(alias);
        // Access::Create makes a SQLite file that does not exist yet.
        data::OpenConnection(folder, alias, name, data::Access::Create);
        connections.emplace_back(alias, name);
        const QSqlDatabase db = data::Connection(name);
        const std::vector<std::string> existing = ExistingTables(db, alias);
        if (!existing.empty())
            throw UserError(std::string("The database of ") + AliasName(alias) + " is not empty (it has " +
                            existing.front() + "): the schema was not created");
    }
    for (const auto& [alias, name] : connections) {
        // The dialect is taken per connection, so each alias gets statements for its own engine.
        const SqlDialect dialect = data::DialectOf(data::Connection(name));
        std::vector<std::string> statements = CreateTableStatements(alias, dialect);
        const std::vector<std::string> indexes = CreateIndexStatements(alias, dialect);
        // Index statements follow the table statements, since an index needs its table.
        statements.insert(statements.end(), indexes.begin(), indexes.end());
        data::ExecStatements(name, statements);
        out << "created the tables and indexes of " << AliasName(alias) << "\n";
    }
    for (const auto& [alias, name] : connections)
        data::CloseConnection(name);
}

} // namespace

int Init(CommandContext& ctx) {
    std::string engine = TakeOption(ctx.args, "--database");
    const std::string host = TakeOption(ctx.args, "--host");
    const std::string port = TakeOption(ctx.args, "--port");
    const std::string name = TakeOption(ctx.args, "--dbname");
    const bool createSchema = TakeFlag(ctx.args, "--create-schema");
    RequireNoMoreArgs(ctx.args);
    // Without --database the engine is SQLite.
    if (engine.empty())
        engine = "sqlite";
    if (engine != "sqlite" && engine != "postgresql")
        throw UsageError{"--database needs sqlite or postgresql"};
    if (engine == "postgresql" && (host.empty() || name.empty()))
        throw UsageError{"--database postgresql needs --host and --dbname"};
    // SQLite refuses the PostgreSQL options rather than ignoring them.
    if (engine == "sqlite" && (!host.empty() || !port.empty() || !name.empty()))
        throw UsageError{"--host, --port and --dbname go with --database postgresql"};
    int portNumber = 0;
    // An absent port is allowed; a given one must be a whole number from 1 to 65535.
    if (!port.empty() && (!TryToInt(port, portNumber) || portNumber < 1 || portNumber > 65535))
        throw UsageError{"--port needs a port number from 1 to 65535"};
    // Line breaks in --host and --dbname are refused here as a usage error, before any folder or
    // file is made.
    for (const auto& [option, value] : {std::pair{"--host", &host}, std::pair{"--dbname", &name}})
        if (value->find_first_of("\r\n") != std::string::npos)
            throw UsageError{std::string(option) + " cannot hold a line break."};

    const std::string& folder = ctx.folder;
    // The empty entry makes the program folder itself.
    for (const char* sub : {"", "/Log/Temp", "/Log/QtxPos", "/Reports/Misc", "/Language"})
        if (!MakeFolders(folder + sub))
            throw UserError("Cannot create the folder " + folder + sub);
    // The Data folder is made only for SQLite, whose database files live there.
    if (engine == "sqlite" && !MakeFolders(folder + "/Data"))
        throw UserError("Cannot create the folder " + folder + "/Data");

    // Each file is written only where it is missing; Report.ini starts from kNewReportIni.
    const std::vector<std::pair<std::string, std::string>> files{
        {"Setup.ini", "; The suite's general settings; the barcode module only reads them.\n"
                      "[GENERAL]\nAMT_PICTURE=#,##0.00\nQTY_PICTURE=#,##0\nDEFAULT_TRIMING_SEARCH_RECORD=B\n"
                      "[POS]\nPLUPRICE_PRICE=5\n"},
        {"Register.ini", "; The workstation's registration; the barcode module only reads it. DEFAULT_STORE is the\n"
                         "; code of the store whose prices and documents the print screen starts with.\n"
                         "[STORE]\nDEFAULT_STORE=\n[REPORT]\nLOG=Log\nLOG_EXT=000\n"},
        {"Barcode.Ini", BarcodeIniText()},
        {"Report.ini", kNewReportIni},
        {"Database.ini", DatabaseIniText(engine, host, port, name)},
        {"Ports.ini", "; The serial device of each COM port of the setup screen, e.g. COM1=/dev/ttyUSB0. A port\n"
                      "; without an entry is /dev/ttyS0 (COM1) to /dev/ttyS7 (COM8).\n[PORTS]\n"},
    };
    for (const auto& [file, text] : files) {
        // The kept and wrote lines show the resolved path, which is also the one tested and
        // written.
        const std::string path = ResolvePath(folder + "/" + file);
        if (PathExists(path)) {
            ctx.out << "kept " << path << "\n";
            continue;
        }
        AtomicWriteFile(path, WithCrLf(text));
        ctx.out << "wrote " << path << "\n";
    }
    // The translations and the default shelf tag templates shipped with the program; the
    // templates built into the program where none are shipped beside it (a build tree).
    if (ShippedFolder("Reports/Misc").empty())
        for (const auto& shipped : report::DefaultTemplateFiles()) {
            // The built-in templates follow the same rule as the settings: an existing file is
            // kept.
            const std::string to = folder + "/Reports/Misc/" + shipped.name;
            if (PathExists(to)) {
                ctx.out << "kept " << to << "\n";
                continue;
            }
            AtomicWriteFile(to, shipped.text);
            ctx.out << "wrote " << to << "\n";
        }
    CopyShippedFiles(folder, "Language", ".qm", &ctx.out);
    // When a shipped Reports/Misc exists, its .rtm files take the place of the built-in templates.
    CopyShippedFiles(folder, "Reports/Misc", ".rtm", &ctx.out);
    if (createSchema) {
        // The application object is held in a named variable so that it lives until CreateSchema
        // has finished.
        const auto application = CoreApplication();
        CreateSchema(folder, ctx.out);
    }
    ctx.out << std::flush;
    return 0;
}

// ---- check ------------------------------------------------------------------------------------

namespace {

// One line per finding; counts what is wrong.
class Report {
  public:
    explicit Report(std::ostream& out) : out_(out) {}
    // Each line is flushed at once, so findings show as each check ends.
    void Ok(const std::string& text) { out_ << "ok    " << text << "\n" << std::flush; }
    void Wrong(const std::string& text) {
        ++wrong_;
        std::string shown = text;
        // Messages break lines with CR LF (the screens') or LF (the data layer's): one line each here.
        for (std::size_t at; (at = shown.find("\r\n")) != std::string::npos;)
            shown.replace(at, 2, " ");
        for (char& c : shown)
            if (c == '\n')
                c = ' ';
        out_ << "WRONG " << shown << "\n" << std::flush;
    }
    int Wrongs() const { return wrong_; }

  private:
    std::ostream& out_;
    int wrong_ = 0;
};

// Collects the messages the checks of the print screen show.
class Collected : public UserMessages {
  public:
    // The errors are kept in the order shown. Confirm answers no, and information is dropped.
    std::vector<std::string> errors;
    void ShowError(const Message& message) override { errors.push_back(message.Text()); }
    void ShowInformation(const Message&) override {}
    bool Confirm(const Message&) override { return false; }
};

// The checks go in order: exists, readable, then writable only when written is true. The first
// failure is the only one reported for the file.
void CheckFile(Report& report, const std::string& path, bool written) {
    const std::string resolved = ResolvePath(path);
    if (!PathExists(resolved)) {
        report.Wrong(path + " does not exist");
        return;
    }
    if (::access(resolved.c_str(), R_OK) != 0) {
        report.Wrong(resolved + " cannot be read");
        return;
    }
    // A write replaces the file through a new file in the same folder.
    const std::string folder = std::filesystem::path(resolved).parent_path().string();
    // A file without any write permission is never replaced, also not by an administrator.
    struct stat status {};
    // Mode bits 0222 are the owner, group and other write bits; none of them set counts as
    // read-only.
    const bool readOnly = ::stat(resolved.c_str(), &status) == 0 && (status.st_mode & 0222) == 0;
    // The folder must be writable as well, since the replacement file is created there.
    if (written && (readOnly || ::access(resolved.c_str(), W_OK) != 0 || ::access(folder.c_str(), W_OK) != 0)) {
        report.Wrong(resolved + " cannot be written (the program writes it, through a new file in " + folder + ")");
        return;
    }
    report.Ok(resolved + (written ? " can be read and written" : " can be read"));
}

// What kind of value a column holds, for telling whether the program can use it.
enum class Holds { Text, Integer, Number, Date, Bytes, Other };

// PostgreSQL: the type the driver reports.
Holds HoldsOfType(QMetaType::Type type) {
    switch (type) {
    case QMetaType::QString:
        return Holds::Text;
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return Holds::Integer;
    case QMetaType::Double:
    case QMetaType::Float:
        return Holds::Number;
    case QMetaType::QDateTime:
    case QMetaType::QDate:
        return Holds::Date;
    case QMetaType::QByteArray:
        return Holds::Bytes;
    default:
        return Holds::Other;
    }
}

// SQLite: the affinity of the declared type (SQLite's own rules, in their order). Dates are kept
// as text, in columns of text or numeric affinity.
Holds HoldsOfDeclared(const std::string& declared) {
    // The order matters. "FLOATING POINT" holds "INT" and so counts as Integer, and "CHARINT" is
    // Integer too. An empty type is Bytes, while "DATETIME" or "DECIMAL" fall through to Other.
    const std::string t = ToUpperAscii(declared);
    if (t.find("INT") != std::string::npos)
        return Holds::Integer;
    if (t.find("CHAR") != std::string::npos || t.find("CLOB") != std::string::npos ||
        t.find("TEXT") != std::string::npos)
        return Holds::Text;
    if (t.empty() || t.find("BLOB") != std::string::npos)
        return Holds::Bytes;
    if (t.find("REAL") != std::string::npos || t.find("FLOA") != std::string::npos ||
        t.find("DOUB") != std::string::npos)
        return Holds::Number;
    return Holds::Other; // numeric affinity: numbers, and texts that are no numbers
}

// SQLite is lenient for numbers and dates held in columns of numeric affinity (Other). Text and
// Fixed columns need text on both engines, and Blob also accepts text.
bool Usable(ColumnType wanted, Holds holds, bool sqlite) {
    switch (wanted) {
    case ColumnType::Text:
    case ColumnType::Fixed:
        return holds == Holds::Text;
    case ColumnType::SmallInt:
    case ColumnType::Integer:
        return holds == Holds::Integer || (sqlite && holds == Holds::Other);
    case ColumnType::Float:
        return holds == Holds::Number || holds == Holds::Integer || (sqlite && holds == Holds::Other);
    case ColumnType::DateTime:
        return holds == Holds::Date || (sqlite && (holds == Holds::Text || holds == Holds::Other));
    case ColumnType::Blob:
        return holds == Holds::Bytes || holds == Holds::Text;
    }
    // Reached only for a ColumnType value that none of the cases names.
    return false;
}

// The columns of a table with what each holds, by name in capitals.
std::map<std::string, std::pair<Holds, std::string>> TableColumns(const QSqlDatabase& db, const QString& table) {
    std::map<std::string, std::pair<Holds, std::string>> columns;
    if (data::DialectOf(db) == SqlDialect::Sqlite) {
        // In table_info's result, column 1 is the column name and column 2 the declared type. The
        // table name is put in double quotes.
        const QString sql = "PRAGMA table_info(\"" + table + "\")";
        data::Query q(db, sql, sql);
        while (q.Next()) {
            const std::string declared = q.StoredText(2);
            columns[ToUpperAscii(q.StoredText(1))] = {HoldsOfDeclared(declared), declared};
        }
        return columns;
    }
    const QSqlRecord record = db.record(table);
    for (int i = 0; i < record.count(); ++i) {
        const QMetaType type = record.field(i).metaType();
        // The type name reads "?" when the driver gives none.
        columns[ToUpperAscii(record.fieldName(i).toStdString())] = {
            HoldsOfType(static_cast<QMetaType::Type>(type.id())), type.name() ? type.name() : "?"};
    }
    return columns;
}

// Declared ahead because CheckDatabase calls it before its definition.
void CheckTables(Report& report, const QSqlDatabase& db, Alias alias);

void CheckDatabase(Report& report, const std::string& folder, Alias alias) {
    // The "check-" connection names keep these apart from Init's "init-" ones.
    const QString name = QString("check-") + AliasName(alias);
    try {
        data::OpenConnection(folder, alias, name, data::Access::ReadOnly);
    } catch (const UserError& e) {
        // A database that cannot be opened is one finding, and its tables are skipped.
        report.Wrong(std::string(AliasName(alias)) + ": " + e.what());
        return;
    }
    CheckTables(report, data::Connection(name), alias);
    data::CloseConnection(name);
}

void CheckTables(Report& report, const QSqlDatabase& db, Alias alias) {
    report.Ok(std::string(AliasName(alias)) + " reachable (" + db.driverName().toStdString() + " " +
              db.databaseName().toStdString() + ")");
    const SqlDialect dialect = data::DialectOf(db);
    std::map<std::string, std::string> tablesFound;
    // Capitals map to the database's own spelling, so the columns are read under the name the
    // database uses.
    for (const QString& t : db.tables())
        tablesFound[ToUpperAscii(t.toStdString())] = t.toStdString();
    // The table indexes the database lacks, by table and name.
    std::set<std::pair<std::string, std::string>> missingIndexes;
    // When the indexes cannot be listed, the set stays empty and no index is reported missing, but
    // the table checks go on.
    try {
        for (const data::MissingIndex& missing : data::MissingIndexes(db, alias))
            missingIndexes.emplace(missing.table, missing.index.name);
    } catch (const UserError& e) {
        report.Wrong(std::string("the indexes of ") + AliasName(alias) + " cannot be checked: " + e.what());
    }
    const std::vector<std::string> creates = CreateIndexStatements(alias, dialect);
    for (const TableDef& table : SchemaTables()) {
        if (table.alias != alias)
            continue;
        const auto found = tablesFound.find(ToUpperAscii(table.name));
        // A missing table is one finding; its columns and indexes are not checked.
        if (found == tablesFound.end()) {
            report.Wrong("table " + table.name + " of " + AliasName(alias) + " is missing");
            continue;
        }
        std::map<std::string, std::pair<Holds, std::string>> columns;
        try {
            columns = TableColumns(db, QString::fromStdString(found->second));
        } catch (const UserError& e) {
            report.Wrong("table " + table.name + ": its columns cannot be read: " + e.what());
            continue;
        }
        std::vector<std::string> problems;
        for (const ColumnDef& column : table.columns) {
            const auto at = columns.find(ToUpperAscii(column.name));
            if (at == columns.end())
                problems.push_back(column.name + " is missing");
            else if (!Usable(column.type, at->second.first, dialect == SqlDialect::Sqlite))
                problems.push_back(column.name + " has the type " + at->second.second +
                                   ", which the program cannot use for " + SqlColumnType(column, dialect));
        }
        // The table is reported fine only when none of its columns has a problem; otherwise each
        // problem gets its own line.
        if (problems.empty())
            report.Ok("table " + table.name + " with its " + std::to_string(table.columns.size()) + " columns");
        for (const std::string& p : problems)
            report.Wrong("table " + table.name + ": column " + p);
        for (const IndexDef& index : table.indexes) {
            if (!missingIndexes.contains({table.name, index.name}))
                continue;
            std::string create;
            // The name is matched with a space on each side, so an index whose name starts
            // another's does not match. The last match is kept, and create stays empty when none
            // matches.
            for (const std::string& statement : creates)
                if (statement.find(" " + index.name + " ") != std::string::npos)
                    create = statement;
            report.Wrong("index " + index.name + " of " + table.name + " is missing; the searches need it: " + create +
                         ";");
        }
    }
    // The substring indexes of the partial-match searches: without them a search scans the table.
    try {
        for (const SearchIndexDef& index : data::MissingSearchIndexes(db, alias)) {
            std::string create;
            for (const std::string& statement : index.statements)
                create += (create.empty() ? "" : " ") + statement + ";";
            report.Wrong("search index " + index.name + " of " + AliasName(alias) +
                         " is missing; partial-match searches scan the table without it: " + create);
        }
    } catch (const UserError& e) {
        report.Wrong(std::string("the search indexes of ") + AliasName(alias) + " cannot be checked: " + e.what());
    }
}

// The two document columns through the writable connection: a write that changes no row, undone.
void CheckDocumentWrites(Report& report, const std::string& folder) {
    // WHERE 1 = 0 changes no row, yet the engine still has to accept a write to these tables and
    // columns. SQLite's BEGIN IMMEDIATE takes the write lock at once, so a locked or read-only
    // database fails here.
    const QString name = "check-ZelkStk-write";
    try {
        data::OpenConnection(folder, Alias::Stk, name, data::Access::ReadWrite);
        const QSqlDatabase db = data::Connection(name);
        const auto run = [&db](const QString& sql) { data::Query q(db, sql, sql); };
        run(data::DialectOf(db) == SqlDialect::Sqlite ? "BEGIN IMMEDIATE" : "BEGIN");
        try {
            run("UPDATE STK_MLEDGER SET S_PRINTLABEL = S_PRINTLABEL WHERE 1 = 0");
            run("UPDATE STK_SLEDGER SET S_LABELQTY = S_LABELQTY WHERE 1 = 0");
            run("DELETE FROM LBL_PRINTED WHERE 1 = 0");
        } catch (...) {
            // A failing ROLLBACK is swallowed so that the first error is the one rethrown and
            // reported.
            try {
                run("ROLLBACK");
            } catch (const UserError&) {
            }
            throw;
        }
        run("ROLLBACK");
        report.Ok("ZelkStk: the writable connection can write S_PRINTLABEL, S_LABELQTY and LBL_PRINTED");
    } catch (const UserError& e) {
        report.Wrong(std::string("ZelkStk: the document columns cannot be written: ") + e.what());
    }
    // The connection is closed on both paths, after success and after a reported failure.
    data::CloseConnection(name);
}

} // namespace

int Check(CommandContext& ctx) {
    RequireNoMoreArgs(ctx.args);
    // The application object lives through all the database checks below.
    const auto application = CoreApplication();
    Report report(ctx.out);
    const std::string& folder = ctx.folder;
    // Without a program folder nothing else is checked.
    if (!IsFolder(folder)) {
        report.Wrong("the program folder " + folder + " does not exist");
        return 1;
    }
    // These three are only read, while Report.ini must also be writable.
    for (const char* file : {"Setup.ini", "Register.ini", "Database.ini"})
        CheckFile(report, folder + "/" + file, false);
    CheckFile(report, folder + "/Report.ini", true);

    std::optional<AppSettings> settings;
    try {
        settings = LoadAppSettings(folder, RegistryFile::ReadOnly); // check writes nothing
    } catch (const UserError& e) {
        report.Wrong(std::string("the format set cannot be chosen: ") + e.what());
    }
    if (settings) {
        if (TrimBlanks(settings->DefaultStore).empty())
            report.Wrong("no store is chosen (DEFAULT_STORE in section STORE of " + RegisterIniPath(folder) +
                         "): the print screen shows no store's prices; write the store's code there");
        // The current format set file must be writable, since the screens save into it.
        CheckFile(report, settings->CurrentFormatSet.Path(), true);
        const PrinterModel* model = FindModelByCode(settings->CurrentModel);
        if (settings->CurrentModel.empty())
            report.Wrong("no printer model is chosen (MODEL in section GENERAL of " +
                         settings->CurrentFormatSet.Path() + "): choose one on the main screen");
        else if (!model)
            report.Wrong("the printer model " + settings->CurrentModel + " is not one the program knows");
        else if (settings->CurrentModel == "SHELF")
            report.Ok("model SHELF: shelf tags on the page printer");
        else {
            report.Ok("model " + std::string(model->code) + " (" + std::string(model->listName) + ")");
            PrintSession session(*settings);
            Collected messages;
            // The communication settings load first, as on the print screen; Collected keeps their
            // errors instead of showing them.
            session.LoadCommunication(messages);
            for (const std::string& e : messages.errors)
                report.Wrong("communication settings of " + settings->CurrentModel + ": " + e);
            try {
                session.LoadFormat();
                // A format can load yet be unusable, which is reported as its own reason; a format
                // that throws is caught below.
                if (session.format.unusable)
                    report.Wrong("label format of " + settings->CurrentModel + ": " + session.format.unusable->Text());
                else
                    report.Ok("label format of " + settings->CurrentModel + " loads");
            } catch (const UserError& e) {
                report.Wrong("label format of " + settings->CurrentModel + ": " + e.what());
            }
            // LoadOptions supplies printerDriver, which decides between a network printer, a print
            // queue and the serial port.
            session.LoadOptions();
            if (IsSocketAddress(session.printerDriver)) {
                // A connection that sends nothing: the printer answers and prints nothing.
                try {
                    const SocketAddress address = ParseSocketAddress(session.printerDriver);
                    // An empty payload only opens the connection.
                    SendToNetworkPrinter(address, {});
                    report.Ok("network printer " + SocketAddressText(address) + " answers");
                } catch (const UserError& e) {
                    report.Wrong(std::string("network printer: ") + e.what());
                }
            } else if (UsesPrinterQueue(session.printerDriver)) {
                // The queue name is trimmed and then compared exactly with the print service's
                // queue names.
                const std::string queue = Trim(session.printerDriver);
                const std::vector<std::string> queues = CupsQueueNames();
                const std::string shown = Windows1252ToUtf8(queue);
                if (std::find(queues.begin(), queues.end(), queue) != queues.end())
                    report.Ok("print queue " + shown + " is there");
                else
                    report.Wrong("print queue " + shown + " is not among the print service's queues" +
                                 (queues.empty() ? std::string(" (none found)") : ""));
            } else if (messages.errors.empty()) {
                // The serial port is tried only when the communication settings loaded without
                // errors.
                const std::string device = SerialDeviceOf(folder, session.comm.port.port);
                try {
                    DeliveryDevices devices(folder);
                    // The port is opened with the loaded settings and closed at once; nothing is
                    // sent.
                    devices.Port().Open(session.comm.port);
                    devices.Port().Close();
                    report.Ok("serial port COM" + std::to_string(session.comm.port.port) + " (" + device + ") opens");
                } catch (const UserError& e) {
                    report.Wrong("serial port COM" + std::to_string(session.comm.port.port) + ": " + e.what());
                }
            }
        }
    }
    // The databases are checked even when the settings could not be loaded.
    for (Alias alias : {Alias::Sys, Alias::App, Alias::Stk})
        CheckDatabase(report, folder, alias);
    CheckDocumentWrites(report, folder);
    // The summary line and the exit status both come from the count of wrong findings.
    ctx.out << (report.Wrongs() == 0 ? "All is fine.\n" : std::to_string(report.Wrongs()) + " to put right.\n")
            << std::flush;
    return report.Wrongs() == 0 ? 0 : 1;
}

// ---- language -----------------------------------------------------------------------------------

int Language(CommandContext& ctx) {
    // --english is taken wherever it stands; the first remaining argument that does not start with
    // "--" is the language code.
    const bool clear = TakeFlag(ctx.args, "--english");
    std::string code;
    if (!ctx.args.empty() && ctx.args.front().rfind("--", 0) != 0) {
        code = ctx.args.front();
        ctx.args.erase(ctx.args.begin());
    }
    RequireNoMoreArgs(ctx.args);
    if (clear && !code.empty())
        throw UsageError{"give a language code or --english, not both"};
    // The languages whose translation the program folder holds.
    std::vector<std::string> installed;
    const std::string languages = ResolvePath(ctx.folder + "/Language");
    if (IsFolder(languages))
        for (const auto& entry : std::filesystem::directory_iterator(languages)) {
            const std::string file = entry.path().filename().string();
            // The code lies between the 7 characters of "zelkon_" and the 3 of ".qm", so
            // "zelkon_ms.qm" (12 characters) gives substr(7, 2) = "ms".
            if (file.rfind("zelkon_", 0) == 0 && entry.path().extension() == ".qm")
                installed.push_back(file.substr(7, file.size() - 10));
        }
    // The installed languages are sorted so that the listing keeps the same order.
    std::sort(installed.begin(), installed.end());

    QSettings selection("Zelkon Pos Darero", "Localizer");
    if (clear) {
        // --english removes the key. With neither a code nor --english, nothing changes and the
        // current choice is only shown.
        selection.remove("Language");
    } else if (!code.empty()) {
        if (std::find(installed.begin(), installed.end(), code) == installed.end())
            throw UserError("No translation \"" + code + "\" in " + languages + " (zelkon_" + code + ".qm)");
        selection.setValue("Language", QString::fromStdString(code));
    }
    selection.sync();
    // The status is read after sync, so a failed write throws before anything is printed.
    if (selection.status() != QSettings::NoError)
        throw UserError("The language selection cannot be written to " + selection.fileName().toStdString());
    // The value is read back after the write and trimmed; an empty one means the built-in English.
    const std::string current = selection.value("Language").toString().trimmed().toStdString();
    ctx.out << "language: " << (current.empty() ? "English (built in)" : current) << "\n";
    ctx.out << "installed:";
    for (const std::string& language : installed)
        ctx.out << " " << language;
    ctx.out << (installed.empty() ? " none besides English\n" : "\n") << std::flush;
    return 0;
}

} // namespace zelkon::tool
