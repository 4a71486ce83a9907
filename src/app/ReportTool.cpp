// zelkon-report: the report engine from the command line, over the records of a CSV file.
//
//   zelkon-report export --template FILE --data CSV --out FILE [--dpi N]
//       writes PDF, PNG, JPEG, HTML, XLSX or CSV, chosen by the extension of --out
//   zelkon-report print --template FILE --data CSV [--printer QUEUE]
//   zelkon-report preview --template FILE --data CSV [--printer QUEUE]
//   zelkon-report design --template FILE [--data CSV]
#include "common/Errors.h"
#include "report/ReportDesigner.h"
#include "report/ReportOutput.h"
#include "report/ReportPreview.h"
#include "report/TemplateFile.h"

#include <QApplication>
#include <QFileInfo>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

QString Option(const QStringList& args, const QString& name, const QString& fallback = {}) {
    const auto at = args.indexOf(name);
    return at >= 0 && at + 1 < args.size() ? args[at + 1] : fallback;
}

int Usage() {
    std::fprintf(stderr, "usage: zelkon-report export --template FILE --data CSV --out FILE [--dpi N]\n"
                         "       zelkon-report print --template FILE --data CSV [--printer QUEUE]\n"
                         "       zelkon-report preview --template FILE --data CSV [--printer QUEUE]\n"
                         "       zelkon-report design --template FILE [--data CSV]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    // Files and printers need no screen: without a platform chosen, those commands run offscreen.
    if (argc > 1 && (std::strcmp(argv[1], "export") == 0 || std::strcmp(argv[1], "print") == 0) &&
        !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty())
        return Usage();
    const QString command = args[0];
    const QString templatePath = Option(args, "--template");
    const QString dataPath = Option(args, "--data");
    if (templatePath.isEmpty() || (dataPath.isEmpty() && command != "design"))
        return Usage();
    try {
        using namespace zelkon::report;
        const QString folder = QFileInfo(templatePath).absolutePath();
        std::unique_ptr<DataSource> source;
        if (!dataPath.isEmpty())
            source = std::make_unique<CsvSource>(dataPath.toStdString());
        else
            source = std::make_unique<TableSource>(std::vector<std::string>{}, std::vector<std::vector<std::string>>{});
        if (command == "design") {
            ReportDesigner designer(ReadTemplateFile(templatePath.toStdString()), templatePath, source.get());
            designer.exec();
            return 0;
        }
        const Template tmpl = ReadTemplateFile(templatePath.toStdString());
        const Report report{tmpl, folder, *source};
        if (command == "export") {
            const QString out = Option(args, "--out");
            const auto format = ExportFormatOf(out);
            if (!format)
                return Usage();
            const ExportResult result = ExportReport(report, *format, out, Option(args, "--dpi", "300").toDouble());
            for (const QString& file : result.files)
                std::printf("%s\n", qPrintable(file));
        } else if (command == "print") {
            std::printf("%d pages\n", PrintReport(report, Option(args, "--printer")));
        } else if (command == "preview") {
            ReportPreview preview(tmpl, folder, *source, Option(args, "--printer"));
            preview.exec();
        } else {
            return Usage();
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zelkon-report: %s\n", e.what());
        return 1;
    }
    return 0;
}
