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
#include "batch/BatchModel.h"
#include "batch/DbBatchData.h"
#include "common/Files.h"
#include "data/Connections.h"
#include "data/Dataset.h"
#include "data/SqlDemo.h"
#include "data/SqlText.h"
#include "data/SqliteDemo.h"
#include "data/dm_Barcode.h"
#include "engine/TextHelpers.h"
#include "print/DbPrintData.h"
#include "print/PrintModel.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>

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
    const auto at = [&](double q) {
        return ms[std::min(ms.size() - 1, static_cast<std::size_t>(q * static_cast<double>(ms.size())))];
    };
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

// The print screen as the batch's search reads it: unit prices of the retail level, the amount
// picture of the shop. Nothing is printed.
struct ListingTarget : BatchTarget {
    BatchPricing Pricing() override {
        BatchPricing p;
        p.searchType = 0;
        p.priceType = PrintScreenModel::UnitPrice;
        p.matchDate = {2024, 6, 15};
        p.printLevel = "RETAIL";
        p.amountPicture = "#,##0.00";
        return p;
    }
    bool SerialNumberScan() override { return serial; }
    std::string PriceCaption() override { return "Unit Price"; }
    std::string Columns() override { return "1"; }
    int DelayMsec() override { return 0; }
    void FillItem(const std::string&) override {}
    void SetScanCode(const std::string&) override {}
    void SetQuantity(int) override {}
    void Print() override {}
    int Quantity() override { return 1; }
    bool serial = false;
};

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
            AtomicWriteFile(folder + "/Database.ini",
                            "[ZelkSys]\r\nDATABASE=Data/ZelkSys.db\r\n[ZelkApp]\r\n"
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
                ini += std::string("[") + alias + "]\r\nDRIVER=QPSQL\r\nHOST=" + pgHost +
                       "\r\nPORT=" + Arg(args, "--pg-port", "5432") +
                       "\r\nDATABASE=" + Arg(args, "--pg-database", "zelkon") + "\r\n";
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
                if (!dm.tblStock->locate(QStringList{field},
                                         {QString::fromStdString(key(sample[static_cast<std::size_t>(r)]))}))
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

        // The lookup list: the stock search rewritten for a partial match, first page of rows, through
        // the item table's substring indexes and, beside it, as the plain scan of the table. The
        // plain scan: the same condition written so that the data layer leaves it as it is
        // (Upper((F)) for Upper(F)), on PostgreSQL in a session that reads no index (a GIN index
        // is read by bitmap scans only; the list's order indexes would be walked row by row).
        const std::string base = TdmBarcode::SqlE().toStdString();
        const bool onPostgres = !pgHost.empty();
        {
            const auto start = Clock::now();
            const QSqlDatabase db = QSqlDatabase::database(dm.qryStock->connectionName());
            const std::vector<SearchIndexDef> missing = MissingSearchIndexes(db, Alias::App);
            if (!missing.empty()) {
                OpenConnection(folder, Alias::App, "bench-index", Access::ReadWrite);
                for (const SearchIndexDef& index : missing)
                    ExecStatements("bench-index", index.statements);
                ExecStatements("bench-index", {"ANALYZE"});
                CloseConnection("bench-index");
                std::printf("  added the missing substring indexes in %.1f s\n",
                            std::chrono::duration<double>(Clock::now() - start).count());
            }
        }
        auto lookup = [&](const char* field, const char* text, bool plain) {
            const QSqlDatabase db = QSqlDatabase::database(dm.qryStock->connectionName());
            if (onPostgres)
                for (const char* setting : {"enable_bitmapscan", "enable_indexscan", "enable_indexonlyscan"})
                    QSqlQuery(db).exec(QString("SET %1 = %2").arg(setting, plain ? "off" : "on"));
            const std::string column = plain ? "(" + std::string(field) + ")" : std::string(field);
            const Stats s = Measure(20, [&](int) {
                dm.qryStock->close();
                const std::string condition = *text ? LookupCondition(MatchMode::Partial, column, text) : std::string();
                dm.qryStock->setSql(QString::fromStdString(SqlApplySearch(base, condition, field)));
                dm.qryStock->open();
                checksum += static_cast<double>(dm.qryStock->fetchRows(0, 100).size());
            });
            if (onPostgres)
                for (const char* setting : {"enable_bitmapscan", "enable_indexscan", "enable_indexonlyscan"})
                    QSqlQuery(db).exec(QString("SET %1 = on").arg(setting));
            return s;
        };
        auto both = [&](const char* what, const char* field, const char* text) {
            const Stats indexed = lookup(field, text, false), plain = lookup(field, text, true);
            std::printf("  %-52s indexed median %8.3f ms  p99 %8.3f ms   plain median %8.3f ms  p99 %8.3f ms\n", what,
                        indexed.median, indexed.p99, plain.median, plain.p99);
        };
        Report("lookup list opened: no search text, by M_DESC, 100 rows", lookup("M_DESC", "", false));
        Report("stock search list opened: by M_PLUCODE, 100 rows", lookup("M_PLUCODE", "", false));
        both("lookup list: partial match on M_DESC 'kopi', 100 rows", "M_DESC", "kopi");
        both("lookup list: partial match on M_DESC 'kopi o kaw a'", "M_DESC", "kopi o kaw a");
        both("lookup list: partial match on M_PLUCODE '4242', 100 rows", "M_PLUCODE", "4242");
        both("lookup list: partial match on M_BARCODE '00042'", "M_BARCODE", "00042");
        both("lookup list: partial match on M_ODESC 'beku 1234'", "M_ODESC", "beku 1234");
        both("lookup list: partial match on M_SHORTDESC 'kopi'", "M_SHORTDESC", "kopi");
        both("lookup list: partial match on M_ALU '0042'", "M_ALU", "0042");
        both("lookup list: partial match, no row matches", "M_DESC", "zzzz");
        both("lookup list: partial match of two characters 'ko'", "M_DESC", "ko");
        // The batch dialog's search: the PLU codes "200000" to "324999" are items 100,000 to
        // 224,999, of which the hidden fifth is left out: 100,000 rows with their label prices.
        // Against it, the way of one price selection per found item: the stock table located on the
        // item's link key, the print screen's search by the key it would hold (the PLU code), its
        // price rows and the print level's first row (measured on a sample, scaled to the rows
        // found).
        {
            DbBatchData batchData;
            ListingTarget target;
            BatchModel batch(batchData, target);
            batch.FormCreate();
            batch.criteria.pluOnly = true;
            batch.criteria.plu = {"200000", "324999"};
            batch.ModeChange();
            const Stats found =
                Measure(3, [&](int) { checksum += static_cast<double>(batchData.SearchItems(batch.criteria).size()); });
            Report("  of it: the search statement's rows", found);
            const Stats priced = Measure(3, [&](int) {
                checksum += static_cast<double>(batchData.LevelPriceRows(batch.criteria, "RETAIL").size());
            });
            Report("  of it: the retail price rows of the found items", priced);
            const Stats listed = Measure(5, [&](int) { batch.Search(); });
            std::printf(
                "  batch search by PLU range, %zu rows listed with prices      median %8.1f ms   max %8.1f ms\n",
                batch.rows.size(), listed.median, listed.max);
            DbPrintData printData(dm);
            const std::size_t perItemSample = std::min<std::size_t>(2000, batch.rows.size());
            const std::size_t step =
                std::max<std::size_t>(1, batch.rows.size() / std::max<std::size_t>(1, perItemSample));
            // withStockLocate: the stock table located first, as the dialog's search does per row;
            // without it, only the price selection's own reads (the least a per-item way could do).
            const auto perItem = [&](bool withStockLocate, const char* what) {
                std::size_t differ = 0;
                const auto start = Clock::now();
                for (std::size_t n = 0, r = 0; n < perItemSample; ++n, r += step) {
                    const BatchRow& row = batch.rows[r];
                    if (withStockLocate) {
                        dm.tblStock->first();
                        if (!dm.tblStock->locate(QStringList{"M_PLULINKID"}, {QString::fromStdString(row.linkId)}))
                            ++differ;
                    }
                    const auto item = printData.FindItem(KeyField::PluCode, row.caption);
                    Currency price{};
                    if (item)
                        for (const PriceRow& p : printData.PriceRows(item->linkId))
                            if (p.level == "RETAIL") {
                                price = PriceOfRow(p, PrintScreenModel::UnitPrice, false, {2024, 6, 15});
                                break;
                            }
                    if (AmountText(price, "#,##0.00") != row.priceText)
                        ++differ;
                }
                const double perItemMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count() /
                                         static_cast<double>(std::max<std::size_t>(1, perItemSample));
                const double perItemAll = perItemMs * static_cast<double>(batch.rows.size());
                std::printf("  per-item price selection, %s: %.3f ms per item on %zu items (%zu differ), "
                            "%.0f ms for all %zu rows: the batch search is %.1f times faster\n",
                            what, perItemMs, perItemSample, differ, perItemAll, batch.rows.size(),
                            perItemAll / listed.median);
            };
            perItem(true, "stock table located, item searched, price rows read");
            perItem(false, "item searched, price rows read");

            target.serial = true;
            batch.criteria.plu = {"200000", "212499"};
            const Stats units = Measure(5, [&](int) { batch.Search(); });
            std::printf("  batch search in serial-number mode, %d items, %zu free units listed   median %8.1f ms\n",
                        batch.recordCount, batch.rows.size(), units.median);
        }

        std::printf("  resident memory %ld KiB now, %ld KiB at most (checksum %.0f)\n", StatusKb("VmRSS:"),
                    StatusKb("VmHWM:"), checksum);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
