// Building a two-column job with every field switched on, per dialect; loading a label format
// from a format set of several megabytes.
#include "config/PrinterCatalogue.h"
#include "engine/Dialects.h"
#include "formats/LabelFormat.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace zelkon {
namespace {

// Sets every field flag and fills each field's template for both columns, with a different
// template string per column, so a job built from it has every field to emit in each of two
// columns.
LabelFormat EveryFieldOn() {
    LabelFormat f;
    f.startPrint = "4,8,OFF,OFF,1,40 mm,30 mm,2 mm,0 mm";
    f.quantity = "\x1bQ";
    f.midPrint = "M";
    f.endPrint = "\x1bZ";
    f.columns = "2";
    f.currency = "RM";
    f.sensorType = "e";
    f.backfeed = "b";
    for (std::size_t i = 0; i < LabelFieldCount; ++i) {
        f.flags[i] = true;
        f.templates[0][i] = "\x1bV0100H0040\x1bL0101\x1bXM";
        f.templates[1][i] = "\x1bV0100H0440\x1bL0101\x1bXM";
    }
    // Each discount entry gets four strings; the second is split into two literals because a hex
    // escape consumes every following hex digit, so "\x1bB1..." written as one literal would not
    // end the escape after 1b.
    for (auto& d : f.discount)
        d = {"\x1bV0300H0040",
             "\x1bV0320H0040\x1b"
             "B103080",
             "\x1bV0400H0040", "\x1bV0420H0040"};
    return f;
}

// Fills every item field, scale mode, weight and the three prices included, so each field switched
// on in the format has a value.
LabelItem FullItem() {
    LabelItem i;
    i.pluCode = "100234";
    i.company = "KEDAI RUNCIT MAJU";
    i.pluText = "100234";
    i.barcodeText = "9556001002347";
    i.aluText = "ALU-100234";
    i.serialNumber = "SN0001";
    i.description = "Kopi O Kaw 20 x 25g";
    i.description2 = "Serbuk";
    i.otherDescription = "Caf\xe9 noir";
    i.shortDescription = "Kopi O";
    i.scanCode = "9556001002347";
    // The parse result is dereferenced unchecked, so these literals must parse.
    i.unitPrice = *ParseCurrency("1234.5");
    i.department = "GROCERY";
    i.unitOfMeasure = " KG ";
    i.expiryDate = "31/12/2027";
    i.category = "BEVERAGE";
    i.group = "COFFEE";
    i.brand = "AKU";
    i.attribute = "BLACK";
    i.size = "500G";
    i.documentDate = "11/12/2026";
    i.supplier = "Syarikat Kopi";
    i.quantity = 7;
    i.quantityText = "7";
    i.scaleMode = true;
    i.weight = "0.450";
    i.weightUnitPrice = *ParseCurrency("5.4");
    i.netPrice = *ParseCurrency("1000");
    return i;
}

// Each iteration builds the whole job for one model; bytes keeps the size of the last job, and the
// rate counter divides the iteration count by the elapsed time.
void BM_TwoColumnJob(benchmark::State& state, const char* model) {
    const LabelFormat format = EveryFieldOn();
    const LabelItem item = FullItem();
    std::size_t bytes = 0;
    for (auto _ : state) {
        LabelJob job = BuildLabelJob(item, format, model, "#,###,##0.00");
        bytes = job.size();
        // Keeps the built job from being discarded as unused.
        benchmark::DoNotOptimize(job);
    }
    state.counters["jobs/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["job bytes"] = static_cast<double>(bytes);
}

// One model per dialect.
BENCHMARK_CAPTURE(BM_TwoColumnJob, Sato, "CX200");
BENCHMARK_CAPTURE(BM_TwoColumnJob, Ring, "4012PL");
BENCHMARK_CAPTURE(BM_TwoColumnJob, ArgoxR, "R400");
BENCHMARK_CAPTURE(BM_TwoColumnJob, Tec, "B472QP");
BENCHMARK_CAPTURE(BM_TwoColumnJob, Monarch9800, "MP9800");
BENCHMARK_CAPTURE(BM_TwoColumnJob, Bixolon, "SLPT400");
BENCHMARK_CAPTURE(BM_TwoColumnJob, ArgoxOS, "OS214");
BENCHMARK_CAPTURE(BM_TwoColumnJob, Meto, "MN4");
BENCHMARK_CAPTURE(BM_TwoColumnJob, Tsc, "TTP243E");
BENCHMARK_CAPTURE(BM_TwoColumnJob, EasyCoder, "EASYPC4");

// A format set of about 10 MB (sections of other models, long comment lines) read for one model:
// the file is read and parsed once per load.
void BM_LoadFormatFromLargeFormatSet(benchmark::State& state) {
    // mkdtemp rewrites the trailing XXXXXX in place, so it needs the writable buffer of pattern.
    std::string pattern = (std::filesystem::temp_directory_path() / "zelkon-bench-XXXXXX").string();
    const std::string folder = ::mkdtemp(pattern.data());
    const std::string path = folder + "/Barcode.Ini";
    {
        std::ofstream out(path, std::ios::binary);
        out << "[GENERAL]\r\nMODEL=CX200\r\nDELAY_MSEC=100\r\n";
        // 2000 sections of 40 lines of about 128 bytes each give about 10.2 MB; the CX200 section
        // is written after all of them.
        for (int section = 0; section < 2000; ++section) {
            out << "[OTHER" << section << "]\r\n";
            for (int key = 0; key < 40; ++key)
                out << "KEY" << key << "=" << std::string(120, 'x') << "\r\n";
        }
        out << "[CX200]\r\nCOMPANY=Y\r\n1_COMPANY=\x1bH0100\r\n1ST_DESCRIPTION=30\r\n";
    }
    state.counters["file_MB"] = static_cast<double>(std::filesystem::file_size(path)) / 1e6;
    // The format set is opened once, outside the loop, so only CheckFmt is timed per iteration.
    const IniFile formatSet(path);
    for (auto _ : state) {
        LabelFormat format;
        CheckFmt(formatSet, "CX200", format);
        benchmark::DoNotOptimize(format);
    }
    // Removes the temporary folder and the file in it after the timed loop.
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_LoadFormatFromLargeFormatSet)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zelkon

// Supplies main, which runs every registered benchmark.
BENCHMARK_MAIN();
