// zelkon-label demo: a complete demo program folder.
#include "common/Errors.h"
#include "common/Files.h"
#include "data/Schema.h"
#include "data/SqliteDemo.h"
#include "report/DefaultTemplates.h"
#include "tools/Commands.h"

#include <chrono>
#include <ctime>
#include <filesystem>
#include <map>
#include <ostream>

namespace zelkon::tool {

namespace {

// Settings files with working label formats for a Sato, an Argox OS and a TSC printer. "\x1b" is
// the ESC byte of the Sato commands. Lines end in CR LF as the suite writes them.
struct DemoFile {
    // A file name relative to the program folder; Demo joins it to ctx.folder with "/".
    const char* name;
    // The file's text with LF line ends; WithCrLf adds the CRs when it is written.
    const char* text;
};

const DemoFile kSettings[] = {
    {"Setup.ini", "[GENERAL]\n"
                  "AMT_PICTURE=#,##0.00\n"
                  "QTY_PICTURE=#,##0\n"
                  "DEFAULT_TRIMING_SEARCH_RECORD=B\n"
                  "[POS]\n"
                  "PLUPRICE_PRICE=5\n"},
    {"Register.ini", "[STORE]\n"
                     "DEFAULT_STORE=HQ\n"
                     "[REPORT]\n"
                     "LOG=Log\n"
                     "LOG_EXT=000\n"},
    {"Barcode.Ini", "[GENERAL]\n"
                    "MODEL=CX200\n"
                    "AMT_PICTURE=#,##0.00\n"
                    "WEIGHT_PREFIX=21\n"
                    "WEIGHT_LENGTH=5\n"
                    "DELAY_MSEC=300\n"
                    "SEARCH_TYPE=0\n"
                    "DESC_TYPE=0\n"
                    "BARCODE_TYPE=1\n"
                    "PRICE_TYPE=0\n"
                    "[CX200]\n"
                    "COM_PORT=1\n"
                    "BAUD_RATE=9600\n"
                    "PARITY=N\n"
                    "DATA_BITS=8\n"
                    "STOP_BITS=1\n"
                    "USING_WINXP_2000=1\n"
                    "START_PRINT=A\x1b"
                    "A3V+000H+000\n"
                    "COMPANY=Y\n"
                    "1_COMPANY=V0020H0040\x1bL0101\x1bXM\n"
                    "2_COMPANY=V0020H0440\x1bL0101\x1bXM\n"
                    "DESCRIPTION=Y\n"
                    "1_DESCRIPTION=V0060H0040\x1bL0101\x1bXS\n"
                    "2_DESCRIPTION=V0060H0440\x1bL0101\x1bXS\n"
                    "BAREAN13=Y\n"
                    "1_BAR_EAN13=V0100H0060\x1b"
                    "BD302080\n"
                    "2_BAR_EAN13=V0100H0460\x1b"
                    "BD302080\n"
                    "BARCODE39=Y\n"
                    "1_BAR_CODE39=V0100H0060\x1b"
                    "B103080\n"
                    "2_BAR_CODE39=V0100H0460\x1b"
                    "B103080\n"
                    "1_BARTEXT=V0190H0080\x1bL0101\x1bXS\n"
                    "2_BARTEXT=V0190H0480\x1bL0101\x1bXS\n"
                    "PRICE=Y\n"
                    "1_PRICE=V0220H0040\x1bL0202\x1bXM\n"
                    "2_PRICE=V0220H0440\x1bL0202\x1bXM\n"
                    "NO_COLUMN=2\n"
                    "WITH_SCALE=N\n"
                    "CURRENCY=RM\n"
                    "QUANTITY=Q\n"
                    "END_PRINT=Z\n"
                    "1ST_DESCRIPTION=30\n"
                    "[OS214]\n"
                    "COM_PORT=2\n"
                    "BAUD_RATE=9600\n"
                    "PARITY=N\n"
                    "DATA_BITS=8\n"
                    "STOP_BITS=1\n"
                    "START_PRINT=L\n"
                    "COMPANY=Y\n"
                    "1_COMPANY=191100300800020\n"
                    "DESCRIPTION=Y\n"
                    "1_DESCRIPTION=191100200600020\n"
                    "BAREAN13=Y\n"
                    "1_BAR_EAN13=1F5202000200030\n"
                    "BARCODE39=Y\n"
                    "1_BAR_CODE39=1a5202000200030\n"
                    "PRICE=Y\n"
                    "1_PRICE=192200300050020\n"
                    "NO_COLUMN=1\n"
                    "WITH_SCALE=N\n"
                    "CURRENCY=RM\n"
                    "QUANTITY=Q\n"
                    "END_PRINT=E\n"
                    "[TTP243E]\n"
                    "COM_PORT=3\n"
                    "BAUD_RATE=9600\n"
                    "PARITY=N\n"
                    "DATA_BITS=8\n"
                    "STOP_BITS=1\n"
                    "START_PRINT=4,8,OFF,OFF,1,40 mm,30 mm,2 mm,0 mm\n"
                    "COMPANY=Y\n"
                    "1_COMPANY=TEXT 20,10,\"3\",0,1,1,\n"
                    "DESCRIPTION=Y\n"
                    "1_DESCRIPTION=TEXT 20,40,\"2\",0,1,1,\n"
                    "BAREAN13=Y\n"
                    "1_BAR_EAN13=BARCODE 20,70,\"EAN13\",60,1,0,2,2,\n"
                    "BARCODE39=Y\n"
                    "1_BAR_CODE39=BARCODE 20,70,\"39\",60,1,0,2,4,\n"
                    "PRICE=Y\n"
                    "1_PRICE=TEXT 20,160,\"4\",0,1,1,\n"
                    "NO_COLUMN=1\n"
                    "WITH_SCALE=N\n"
                    "CURRENCY=RM\n"
                    "END_PRINT=\n"},
    {"Demo Item.ini", "[LABEL]\n"
                      "pluCode=100234\n"
                      "company=KEDAI RUNCIT MAJU\n"
                      "pluText=100234\n"
                      "description=Kopi O Kaw 20 x 25g\n"
                      "scanCode=9556001002347\n"
                      "unitPrice=12.9\n"
                      "unitOfMeasure=PKT\n"
                      "quantity=3\n"},
    {"Database.ini",
     "; The suite's three databases. DRIVER is QSQLITE (DATABASE: a file, relative to this folder)\n"
     "; or QPSQL (DATABASE, HOST, PORT, USER NAME, PASSWORD); OPTIONS are the driver's connect options.\n"
     "[ZelkSys]\n"
     "DRIVER=QSQLITE\n"
     "DATABASE=Data/ZelkSys.db\n"
     "[ZelkApp]\n"
     "DRIVER=QSQLITE\n"
     "DATABASE=Data/ZelkApp.db\n"
     "[ZelkStk]\n"
     "DRIVER=QSQLITE\n"
     "DATABASE=Data/ZelkStk.db\n"},
};

// Each LF is preceded by a CR, so "A\nB" becomes "A\r\nB".
std::string WithCrLf(const char* text) {
    std::string out;
    for (const char* p = text; *p; ++p) {
        if (*p == '\n')
            out += '\r';
        out += *p;
    }
    return out;
}

// The local date comes out as YYYY-MM-DD: ten characters, which fit in the 16-byte buffer with the
// NUL.
std::string Today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buf[16];
    std::strftime(buf, sizeof buf, "%Y-%m-%d", &local);
    return buf;
}

} // namespace

int Demo(CommandContext& ctx) {
    const std::string itemsText = TakeOption(ctx.args, "--items");
    std::string date = TakeOption(ctx.args, "--date");
    const bool overwrite = TakeFlag(ctx.args, "--overwrite");
    RequireNoMoreArgs(ctx.args);
    DemoOptions options;
    // When --items is not given, the demo has 2000 items.
    options.items = 2000;
    if (!itemsText.empty()) {
        try {
            std::size_t used = 0;
            // stoll throws for text that is no number or is out of range, and the used check
            // refuses trailing text such as "12x"; each case becomes the same UsageError.
            options.items = std::stoll(itemsText, &used);
            if (used != itemsText.size())
                throw std::invalid_argument(itemsText);
        } catch (const std::exception&) {
            throw UsageError{"--items needs a whole number"};
        }
        // Zero and negative counts are refused after parsing.
        if (options.items < 1)
            throw UsageError{"--items needs a number of at least 1"};
    }
    // --date is passed on as typed, without any check of its form.
    options.today = date.empty() ? Today() : date;

    const std::string& folder = ctx.folder;
    // These paths are the same as the DATABASE entries of the demo's Database.ini, relative to the
    // folder.
    const std::map<Alias, std::string> databases{{Alias::Sys, folder + "/Data/ZelkSys.db"},
                                                 {Alias::App, folder + "/Data/ZelkApp.db"},
                                                 {Alias::Stk, folder + "/Data/ZelkStk.db"}};
    // A refused run leaves the folder as it was: the databases are checked before anything is
    // written.
    if (!overwrite)
        for (const auto& [alias, path] : databases)
            if (PathExists(path))
                throw UserError("The database " + path + " exists already; use --overwrite to replace it");
    // The folders are made before any file, since every file below is written into one of them.
    if (!MakeFolders(folder + "/Log/Temp") || !MakeFolders(folder + "/Data") || !MakeFolders(folder + "/Language"))
        throw UserError("Cannot create the folder " + folder);
    // Settings are written only when missing, so that settings changed in the demo survive.
    for (const DemoFile& file : kSettings) {
        const std::string path = folder + "/" + file.name;
        // ResolvePath is applied before the existence test, so a file already present is found and
        // kept.
        if (!PathExists(ResolvePath(path)))
            AtomicWriteFile(path, WithCrLf(file.text));
    }
    if (!PathExists(ResolvePath(folder + "/Report.ini")))
        AtomicWriteFile(folder + "/Report.ini", WithCrLf(kNewReportIni));
    // The shelf tag templates, like the settings, only where missing: the shop may have changed them;
    // the translations shipped with the program, as init copies them.
    report::WriteMissingDefaultTemplates(folder + "/Reports/Misc");
    // With nullptr no "wrote" or "kept" lines are printed for the translations.
    CopyShippedFiles(folder, "Language", ".qm", nullptr);
    // The schema scripts are rewritten on every run, unlike the settings files.
    AtomicWriteFile(folder + "/Data/schema-sqlite.sql", SchemaScript(SqlDialect::Sqlite));
    AtomicWriteFile(folder + "/Data/schema-postgresql.sql", SchemaScript(SqlDialect::Postgres));

    // The timing covers only the writing of the databases.
    const auto start = std::chrono::steady_clock::now();
    // The overwrite flag is passed on, so existing databases are replaced only when it is given.
    const DemoCounts counts = WriteSqliteDemo(databases, options, overwrite);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ctx.out << "Demo program folder: " << folder << "\n";
    for (const auto& [table, count] : counts)
        ctx.out << "  " << table << '\t' << count << "\n";
    char took[64];
    // The time is shown with one decimal, so 3.14159 s prints as "3.1".
    std::snprintf(took, sizeof took, "%.1f", seconds);
    ctx.out << "Databases made in " << took << " s (data of " << options.today << ")\n";
    return 0;
}

} // namespace zelkon::tool
