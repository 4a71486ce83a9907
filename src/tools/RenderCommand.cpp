// zelkon-label render: the pictures of the labels of a job, as the model's printer lays them out.
#include "common/Errors.h"
#include "common/Files.h"
#include "render/LabelPainter.h"
#include "render/Preflight.h"
#include "tools/Commands.h"

#include "config/PrinterCatalogue.h"

#include <cctype>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

namespace zelkon::tool {

namespace {

// Copies the whole stream through its buffer into one string, byte for byte as the stream was
// opened, so a job keeps its control bytes and line ends. An empty stream gives an empty string.
std::string ReadAll(std::istream& in) {
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Each byte goes through unsigned char before std::toupper, since a byte above 127 held in a
// signed char would be a negative argument. Example: "abc1" becomes "ABC1"; digits and other bytes
// stay as they are.
std::string UpperModelCode(std::string code) {
    for (char& c : code)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return code;
}

} // namespace

// Reads the job, draws one picture per label beside it and returns their paths, or an empty vector
// when the job holds no label. Example: "out/job-3.prn" gives the base name "out/job-3".
std::vector<std::string> WriteJobPictures(const std::string& jobFile, const std::string& model) {
    std::ifstream in(jobFile, std::ios::binary);
    if (!in)
        throw UserError("Cannot read " + jobFile);
    const JobDrawing drawing = ReadLabelJob(ReadAll(in), model);
    if (drawing.labels.empty())
        return {};
    // Reached only once there is at least one label to draw, so a job without labels returns
    // before this call.
    EnsureGuiApplication();
    QString base = QString::fromStdString(jobFile);
    if (base.endsWith(QStringLiteral(".prn")))
        base.chop(4);
    std::vector<std::string> files;
    for (const QString& file : WriteLabelPictures(drawing, base))
        files.push_back(file.toStdString());
    return files;
}

int Render(CommandContext& ctx) {
    // Options are taken out before any check, so the arguments left hold at most the job file. The
    // model code is upper-cased before DialectOfCode looks it up.
    const std::string model = UpperModelCode(TakeOption(ctx.args, "--model"));
    const std::string dpiText = TakeOption(ctx.args, "--dpi");
    const std::string png = TakeOption(ctx.args, "--png");
    if (model.empty())
        throw UsageError{"render needs --model CODE"};
    if (png.empty())
        throw UsageError{"render needs --png OUT"};
    const auto dialect = DialectOfCode(model);
    // Both an unknown code and a shelf tag model are refused here, with exit status 2.
    if (!dialect || *dialect == PrinterDialect::ShelfTag)
        throw UsageError{"render needs the code of a label printer model: " + model};
    // Stays 0 when --dpi is not given, and 0 is what ReadLabelJob then receives.
    int dpi = 0;
    if (!dpiText.empty()) {
        try {
            std::size_t used = 0;
            // The number of characters used must equal the text's length. Example: "300x" uses 3
            // of 4 characters and is refused, and "49" falls below the range. Values too large for
            // an int make std::stoi throw; the catch turns that into the same usage error.
            dpi = std::stoi(dpiText, &used);
            if (used != dpiText.size() || dpi < 50 || dpi > 1200)
                throw std::invalid_argument(dpiText);
        } catch (const std::exception&) {
            throw UsageError{"--dpi needs a whole number from 50 to 1200"};
        }
    }
    std::string job;
    // With no argument left the job comes from standard input. Otherwise exactly one file is
    // taken, and any further argument is refused.
    if (ctx.args.empty()) {
        job = ReadAll(std::cin);
    } else {
        const std::string file = ctx.args.front();
        ctx.args.erase(ctx.args.begin());
        RequireNoMoreArgs(ctx.args);
        std::ifstream in(file, std::ios::binary);
        if (!in)
            throw UserError("Cannot read " + file);
        job = ReadAll(in);
    }
    const JobDrawing drawing = ReadLabelJob(job, model, dpi);
    // Warnings and pre-flight checks are written before the empty-job test, so a job without
    // labels still reports them before it fails with status 1.
    for (const Message& w : drawing.warnings)
        ctx.err << "warning: " << w.Text() << "\n";
    for (const std::string& w : PreflightCheck(drawing))
        ctx.err << "check: " << w << "\n";
    if (drawing.labels.empty())
        throw UserError("The job holds no label");
    EnsureGuiApplication();
    QStringList problems;
    const QStringList files = WriteLabelPictures(drawing, QString::fromStdString(png), &problems);
    for (const QString& p : problems)
        ctx.err << "warning: " << p.toStdString() << "\n";
    // The list of files is indexed by the label's position. Example line: "OUT-1.png<TAB>400x240
    // dots<TAB>2 labels"; the word is singular only when the count is exactly 1.
    for (std::size_t i = 0; i < drawing.labels.size(); ++i) {
        const LabelDrawing& l = drawing.labels[i];
        ctx.out << files[static_cast<int>(i)].toStdString() << '\t' << l.width << 'x' << l.height << " dots\t"
                << l.count << (l.count == 1 ? " label" : " labels") << "\n";
    }
    return 0;
}

} // namespace zelkon::tool
