// Shelf tags of layout 2 written to PDF: the time and the peak memory for several tag counts.
// Each count runs in a process of its own, so that its peak memory is its own; the peak stays flat
// as the count grows because pages are laid out and written one at a time. Then the time the
// preview window takes to show its first page, for a small and a large number of tags.
//
//   report_bench              runs 1,000, 5,000 and 20,000 tags, and the preview of 1,000 and
//                             1,000,000 tags
//   report_bench --count N    runs N tags (the PDF goes to the temporary folder and is removed)
//   report_bench --preview N  opens the preview on N tags
#include "report/DefaultTemplates.h"
#include "report/ReportOutput.h"
#include "report/ReportPreview.h"
#include "report/TemplateFile.h"

#include <QApplication>
#include <QDir>
#include <QFile>

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

using namespace zelkon::report;

// Items made as they are read, so that the source itself holds nothing.
class GeneratedItems : public DataSource {
  public:
    explicit GeneratedItems(long count) : count_(count) {}
    std::vector<std::string> Columns() const override {
        return {"M_PLUCODE",  "M_SHORTDESC", "M_BARCODE", "M_STOCKPACK", "M_DEPARTMENT",
                "M_MINLEVEL", "M_ORDQTY",    "M_Price1",  "M_Price2"};
    }
    void Rewind() override { at_ = -1; }
    bool Next() override { return ++at_ < count_; }
    std::string Value(std::string_view column) const override {
        const std::string n = std::to_string(100000 + at_);
        if (column == "M_PLUCODE")
            return n;
        if (column == "M_SHORTDESC")
            return "Item " + n + " 20 x 25g";
        if (column == "M_BARCODE") {
            std::string digits = "9550" + std::string(8 - std::min<std::size_t>(8, n.size()), '0') + n;
            return digits.substr(0, 12) + EanCheck(digits.substr(0, 12));
        }
        if (column == "M_STOCKPACK")
            return "PKT";
        if (column == "M_DEPARTMENT")
            return "DEPT " + std::to_string(at_ % 17);
        if (column == "M_MINLEVEL")
            return std::to_string(at_ * 7 % 5000);
        if (column == "M_ORDQTY")
            return std::to_string(at_ % 48);
        if (column == "M_Price1")
            return std::to_string(at_ % 250);
        if (column == "M_Price2")
            return ".45";
        return {};
    }

  private:
    static std::string EanCheck(const std::string& d) {
        int sum = 0;
        for (std::size_t i = 0; i < 12; ++i)
            sum += (d[i] - '0') * (i % 2 ? 3 : 1);
        return std::to_string((10 - sum % 10) % 10);
    }
    long count_;
    long at_ = -1;
};

int RunOne(long count) {
    const Template tmpl = ParseTemplate(DefaultTemplateFiles()[1].text, DefaultTemplateFiles()[1].name);
    GeneratedItems items(count);
    const QString path = QDir::temp().filePath(QString("zelkon-report-bench-%1.pdf").arg(::getpid()));
    const auto start = std::chrono::steady_clock::now();
    const ExportResult result = ExportReport({tmpl, {}, items}, ExportFormat::Pdf, path);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double megabytes = static_cast<double>(QFile(path).size()) / 1e6;
    QFile::remove(path);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%6ld tags  %5d pages  %6.2f s  PDF %6.1f MB  peak memory %6.1f MB\n", count, result.pages, seconds,
                megabytes, static_cast<double>(usage.ru_maxrss) / 1024.0);
    return 0;
}

int RunPreview(long count) {
    const Template tmpl = ParseTemplate(DefaultTemplateFiles()[1].text, DefaultTemplateFiles()[1].name);
    GeneratedItems items(count);
    const auto start = std::chrono::steady_clock::now();
    ReportPreview preview(tmpl, {}, items, {});
    preview.show();
    QApplication::processEvents(); // the first page is drawn by now
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::printf("preview of %7ld tags: first page shown in %5.0f ms\n", count, ms);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && (std::strcmp(argv[1], "--count") == 0 || std::strcmp(argv[1], "--preview") == 0)) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication app(argc, argv);
        return std::strcmp(argv[1], "--count") == 0 ? RunOne(std::atol(argv[2])) : RunPreview(std::atol(argv[2]));
    }
    std::printf("Shelf tags of layout 2 to PDF\n");
    std::fflush(stdout);
    for (const long count : {1000L, 5000L, 20000L}) {
        const std::string command = std::string("'") + argv[0] + "' --count " + std::to_string(count);
        if (std::system(command.c_str()) != 0)
            return 1;
    }
    for (const long count : {1000L, 1000000L}) {
        const std::string command = std::string("'") + argv[0] + "' --preview " + std::to_string(count);
        if (std::system(command.c_str()) != 0)
            return 1;
    }
    return 0;
}
