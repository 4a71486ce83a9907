// data_bench: the data layer on a large generated database.
//
//   data_bench [--folder DIR] [--items N] [--rounds R]
//              [--pg-host SOCKET_DIR_OR_HOST --pg-port PORT --pg-database NAME]
//
// The folder (default /tmp/zelkon-data-bench) holds Database.ini and, for SQLite, the databases;
// they are made with N generated items (default 1,000,000) when missing and reused afterwards.
// With --pg-host the three aliases point at that PostgreSQL database (user QTXDBA), which is
// filled when it has no tables. Prints median and 99th percentile of each operation and the
// resident memory of the process.
#include "common/Files.h"
#include "data/Connections.h"
#include "data/Dataset.h"
#include "data/SqlDemo.h"
#include "data/SqlText.h"
#include "data/SqliteDemo.h"
#include "data/dm_Barcode.h"

#include <QCoreApplication>
#include <QSqlDatabase>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

using namespace zelkon;
using namespace zelkon::data;
using Clock = std::chrono::steady_clock;

namespace {

struct Stats {
    double median, p99, max;
};

Stats Measure(int rounds, const std::function<void(int)>& run) {
    std::vector<double> ms;
    ms.reserve(static_cast<std::size_t>(rounds));
    for (int r = 0; r < rounds; ++r) {
        const auto start = Clock::now();
        run(r);
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::sort(ms.begin(), ms.end());
    const auto at = [&](double q) { return ms[std::min(ms.size() - 1, static_cast<std::size_t>(q * static_cast<double>(ms.size())))]; };
    return {at(0.5), at(0.99), ms.back()};
}

void Report(const char* what, const Stats& s) {
    std::printf("  %-52s median %8.3f ms   p99 %8.3f ms   max %8.3f ms\n", what, s.median, s.p99, s.max);
}

long StatusKb(const char* key) {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(key, 0) == 0)
            return std::atol(line.c_str() + std::strlen(key));
    return -1;
}

// Visible items (the demo hides items whose number ends in 7 or 8), spread over the table.
std::vector<std::int64_t> SampleItems(std::int64_t items, int count) {
    std::vector<std::int64_t> out;
    std::uint64_t x = 88172645463325252ull;
    while (static_cast<int>(out.size()) < count) {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        const auto i = static_cast<std::int64_t>(x % static_cast<std::uint64_t>(items));
        if (i % 10 != 7 && i % 10 != 8)
            out.push_back(i);
    }
    return out;
}

std::string Arg(std::map<std::string, std::string>& args, const std::string& name, const std::string& fallback) {
    auto it = args.find(name);
    return it == args.end() ? fallback : it->second;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    std::map<std::string, std::string> args;
    for (int i = 1; i + 1 < argc; i += 2)
        args[argv[i]] = argv[i + 1];
    const std::string folder = Arg(args, "--folder", "/tmp/zelkon-data-bench");
    const std::int64_t items = std::stoll(Arg(args, "--items", "1000000"));
    const int rounds = std::stoi(Arg(args, "--rounds", "2000"));
    const std::string pgHost = Arg(args, "--pg-host", "");
    MakeFolders(folder + "/Data");

    try {
        DemoOptions options;
        options.items = items;
        if (pgHost.empty()) {
            AtomicWriteFile(folder + "/Database.ini", "[ZelkSys]\r\nDATABASE=Data/ZelkSys.db\r\n[ZelkApp]\r\n"
                                                      "DATABASE=Data/ZelkApp.db\r\n[ZelkStk]\r\nDATABASE=Data/ZelkStk.db\r\n");
            if (!PathExists(folder + "/Data/ZelkApp.db")) {
                const auto start = Clock::now();
                WriteSqliteDemo({{Alias::Sys, folder + "/Data/ZelkSys.db"},
                                 {Alias::App, folder + "/Data/ZelkApp.db"},
                                 {Alias::Stk, folder + "/Data/ZelkStk.db"}},
                                options, false);
                std::printf("made SQLite databases of %lld items in %.1f s\n", static_cast<long long>(items),
                            std::chrono::duration<double>(Clock::now() - start).count());
            }
        } else {
            std::string ini;
            for (const char* alias : {"ZelkSys", "ZelkApp", "ZelkStk"})
                ini += std::string("[") + alias + "]\r\nDRIVER=QPSQL\r\nHOST=" + pgHost + "\r\nPORT=" +
                       Arg(args, "--pg-port", "5432") + "\r\nDATABASE=" + Arg(args, "--pg-database", "zelkon") + "\r\n";
            AtomicWriteFile(folder + "/Database.ini", ini);
            OpenConnection(folder, Alias::App, "bench-load", Access::ReadWrite);
            if (!QSqlDatabase::database("bench-load").tables().contains("mas_stock", Qt::CaseInsensitive)) {
                const auto start = Clock::now();
                LoadDemoData({{Alias::Sys, "bench-load"}, {Alias::App, "bench-load"}, {Alias::Stk, "bench-load"}},
                             options);
                std::printf("loaded PostgreSQL with %lld items in %.1f s\n", static_cast<long long>(items),
                            std::chrono::duration<double>(Clock::now() - start).count());
            }
            CloseConnection("bench-load");
        }

        AppSettings settings;
        settings.ProgramFolder = folder;
        settings.PosAmountPicture = "#,##0.00";
        settings.PosQtyPicture = "#,##0";
        std::printf("data layer on %s, %lld items, %d rounds\n", pgHost.empty() ? "SQLite" : "PostgreSQL",
                    static_cast<long long>(items), rounds);

        Report("create the data module", Measure(20, [&](int) { TdmBarcode dm(settings); }));

        TdmBarcode dm(settings);
        const std::vector<std::int64_t> sample = SampleItems(items, rounds);
        double checksum = 0;
        // One print-screen search: first row, locate, then the price rows and suppliers it shows.
        auto search = [&](const char* order, const char* field, std::string (*key)(std::int64_t)) {
            dm.tblStock->setOrder(order);
            return Measure(rounds, [&](int r) {
                dm.tblStock->first();
                if (!dm.tblStock->locate(QStringList{field}, {QString::fromStdString(key(sample[static_cast<std::size_t>(r)]))}))
                    std::fprintf(stderr, "not found: %s\n", key(sample[static_cast<std::size_t>(r)]).c_str());
                for (dm.tblStockPrice->first(); !dm.tblStockPrice->eof(); dm.tblStockPrice->next())
                    checksum += dm.tblStockPrice->asFloat("M_PRICE");
                for (dm.qryStockSupp->first(); !dm.qryStockSupp->eof(); dm.qryStockSupp->next())
                    checksum += static_cast<double>(dm.qryStockSupp->asString("SuppDesc").size());
            });
        };
        Report("locate by PLU code + price rows + suppliers",
               search("M_PluCode", "M_PLUCODE", [](std::int64_t i) { return DemoItemKeys(i).pluCode; }));
        Report("locate by barcode + price rows + suppliers",
               search("M_Barcode;M_PluLinkID", "M_BARCODE", [](std::int64_t i) { return DemoItemKeys(i).barcode; }));
        Report("locate by ALU + price rows + suppliers",
               search("M_Alu;M_PluLinkID", "M_ALU", [](std::int64_t i) { return DemoItemKeys(i).alu; }));
        Report("locate by link id + price rows + suppliers",
               search("M_PluCode", "M_PLULINKID", [](std::int64_t i) { return DemoItemKeys(i).linkId; }));

        // A lookup list closes with a chosen row: the list's query finds that row again by its
        // values, case-insensitively (the PLU range lists of the batch dialog have no link id).
        auto chosenAgain = [&](Dataset* list, const char* field, std::string (*key)(std::int64_t)) {
            list->open();
            return Measure(std::min(rounds, 200), [&](int r) {
                const QString value = QString::fromStdString(key(sample[static_cast<std::size_t>(r)])).toLower();
                if (!list->locate(QStringList{field}, {value}, LocateOptions{true, true}))
                    std::fprintf(stderr, "not found again: %s\n", value.toStdString().c_str());
            });
        };
        Report("stock search list: chosen row found again by link id",
               chosenAgain(dm.qryStock, "M_PLULINKID", [](std::int64_t i) { return DemoItemKeys(i).linkId; }));
        Report("PLU range list: chosen row found again by PLU code",
               chosenAgain(dm.qqryStock, "M_PLUCODE", [](std::int64_t i) { return DemoItemKeys(i).pluCode; }));

        // The lookup list: the stock search rewritten for a partial match, first page of rows.
        const std::string base = TdmBarcode::SqlE().toStdString();
        auto lookup = [&](const char* field, const char* text) {
            return Measure(20, [&](int) {
                dm.qryStock->close();
                const std::string condition = *text ? LookupCondition(MatchMode::Partial, field, text) : std::string();
                dm.qryStock->setSql(QString::fromStdString(SqlApplySearch(base, condition, field)));
                dm.qryStock->open();
                checksum += static_cast<double>(dm.qryStock->fetchRows(0, 100).size());
            });
        };
        Report("lookup list opened: no search text, by M_DESC, 100 rows", lookup("M_DESC", ""));
        Report("lookup list: partial match on M_DESC 'kopi', 100 rows", lookup("M_DESC", "kopi"));
        Report("lookup list: partial match on M_PLUCODE '4242', 100 rows", lookup("M_PLUCODE", "4242"));
        Report("lookup list: partial match, no row matches", lookup("M_DESC", "zzzz"));
        std::printf("  resident memory %ld KiB now, %ld KiB at most (checksum %.0f)\n", StatusKb("VmRSS:"),
                    StatusKb("VmHWM:"), checksum);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
