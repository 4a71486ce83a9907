// Shelf tags from the database to a PDF file, as zelkon-label shelf prints them: the search of a
// PLU range read a page at a time with its prices, the print query of the ticked items in slices of
// keys, and layout 2 written page by page. Prints the time of each step and the peak memory.
//
//   shelf_bench [--folder DIR] [--items N] [--tags N]
// DIR holds (or gets, made once) the generated SQLite databases of N items (1,000,000).
#include "common/Files.h"
#include "data/SqliteDemo.h"
#include "report/DataSource.h"
#include "report/DefaultTemplates.h"
#include "report/ReportOutput.h"
#include "report/TemplateFile.h"
#include "shelf/DbShelfData.h"

#include <QGuiApplication>

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <string>

using namespace zelkon;
using Clock = std::chrono::steady_clock;

namespace {

double Seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

long PeakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    std::map<std::string, std::string> args;
    for (int i = 1; i + 1 < argc; i += 2)
        args[argv[i]] = argv[i + 1];
    const auto arg = [&args](const char* name, const char* fallback) {
        const auto it = args.find(name);
        return it == args.end() ? std::string(fallback) : it->second;
    };
    const std::string folder = arg("--folder", "/tmp/zelkon-data-bench");
    const long long items = std::stoll(arg("--items", "1000000"));
    const long long tags = std::stoll(arg("--tags", "5000"));
    try {
        MakeFolders(folder + "/Data");
        AtomicWriteFile(folder + "/Database.ini",
                        "[ZelkSys]\r\nDATABASE=Data/ZelkSys.db\r\n[ZelkApp]\r\n"
                        "DATABASE=Data/ZelkApp.db\r\n[ZelkStk]\r\nDATABASE=Data/ZelkStk.db\r\n");
        if (!PathExists(folder + "/Data/ZelkApp.db")) {
            DemoOptions options;
            options.items = items;
            const auto start = Clock::now();
            WriteSqliteDemo({{Alias::Sys, folder + "/Data/ZelkSys.db"},
                             {Alias::App, folder + "/Data/ZelkApp.db"},
                             {Alias::Stk, folder + "/Data/ZelkStk.db"}},
                            options, false);
            std::printf("made SQLite databases of %lld items in %.1f s\n", items, Seconds(start));
        }
        const auto& layout2 = report::DefaultTemplateFiles()[1];
        const report::Template tmpl = report::ParseTemplate(layout2.text, layout2.name);

        const auto start = Clock::now();
        DbShelfData data(folder);
        ShelfScreenModel screen(data, "HQ");
        screen.FormCreate();
        screen.criteria.pluOnly = true;
        // The active items are 19 of every 20: a range of that many codes holds about `tags` of them.
        // Codes compare as text: the range lies among the seven-digit codes.
        screen.criteria.plu = {"1000000", std::to_string(1000000 + tags * 20 / 19)};
        screen.Refresh();
        while (screen.LoadPage(500)) {
        }
        const double listed = Seconds(start);
        const auto printStart = Clock::now();
        std::optional<ShelfRecords> records = screen.PrintRecords();
        if (!records)
            throw UserError("no items in the range");
        const std::size_t count = records->rows.size();
        const double queried = Seconds(printStart);
        report::TableSource source(records->columns, std::move(records->rows));
        const auto writeStart = Clock::now();
        const report::ExportResult written = report::ExportReport({tmpl, {}, source}, report::ExportFormat::Pdf,
                                                                  QString::fromStdString(folder + "/shelf-bench.pdf"));
        const double wrote = Seconds(writeStart);
        std::printf("shelf tags of %lld items: %zu rows listed in %.2f s, %zu tags queried in %.2f s, "
                    "%d pages of layout 2 written to PDF in %.2f s; query to PDF %.2f s; peak memory %ld MB\n",
                    items, screen.rows.size(), listed, count, queried, written.pages, wrote, queried + wrote,
                    PeakKilobytes() / 1024);
    } catch (const UserError& e) {
        std::fprintf(stderr, "shelf_bench: %s\n", e.what());
        return 1;
    }
    return 0;
}
