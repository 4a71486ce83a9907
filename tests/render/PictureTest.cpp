// Pictures of labels: barcodes that a scanner program reads back to the job's data, and one
// picture per printer language compared with its stored golden picture.
#include "engine/Dialects.h"
#include "render/LabelPainter.h"
#include "render/SampleLabels.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>

#include <cstdio>
#include <memory>

namespace zelkon {
namespace {

const char* const kModels[] = {"CX200",   "4012PL", "R400", "B472QP",  "MP9800",
                               "SLPT400", "OS214",  "MN4",  "TTP243E", "EASYPC4"};

JobDrawing SampleDrawing(const std::string& model, const std::string& scanCode) {
    LabelItem item = SampleLabelItem();
    item.scanCode = scanCode;
    return ReadLabelJob(BuildLabelJob(item, SampleLabelFormat(model), model, "#,##0.00"), model);
}

// What zbarimg reads in a picture: "TYPE:DATA" lines.
std::string Scan(const QImage& image, const std::string& file) {
    EXPECT_TRUE(image.save(QString::fromStdString(file), "PNG"));
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(("zbarimg -q --raw -Sdisable -Sean13.enable -Sean8.enable "
                                                        "-Scode39.enable -Scode128.enable '" +
                                                        file + "' 2>/dev/null")
                                                           .c_str(),
                                                       "r"),
                                               ::pclose);
    std::string out;
    char buf[256];
    while (pipe && std::fgets(buf, sizeof buf, pipe.get()))
        out += buf;
    return out;
}

struct ScanCase {
    const char* scanCode;
    const char* decoded; // what a scanner reads: the EAN-13 with its check digit, the Code 39 data
};

class Barcodes : public ::testing::TestWithParam<const char*> {};

TEST_P(Barcodes, DecodeToTheJobsData) {
    const std::string model = GetParam();
    testing::TempFolder folder;
    const ScanCase cases[] = {
        {"9556001002341", "9556001002341\n"}, {"ABC-123", "ABC-123\n"}, {"4006381333931", "4006381333931\n"}};
    for (const ScanCase& c : cases) {
        SCOPED_TRACE(c.scanCode);
        const JobDrawing drawing = SampleDrawing(model, c.scanCode);
        ASSERT_EQ(drawing.labels.size(), 1u);
        LabelDrawing label = drawing.labels[0];
        // One column: a scanner program reads each code of a picture once only.
        const int half = label.width / 2;
        std::erase_if(label.ops, [half](const DrawOp& op) { return op.x >= half && op.kind == DrawKind::Barcode; });
        QStringList problems;
        const std::string text = Scan(PaintLabel(label, &problems), folder.File(model + ".png"));
        EXPECT_TRUE(problems.isEmpty()) << problems.join(' ').toStdString();
        if (model == "4012PL" && std::string(c.scanCode) != "ABC-123") {
            EXPECT_EQ(text, "") << "the EAN lines of this language are shown as text";
        } else {
            EXPECT_EQ(text, c.decoded);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Dialects, Barcodes, ::testing::ValuesIn(kModels),
                         [](const auto& row) { return std::string(row.param); });

// The share of pixels that differ between two pictures of the same size.
double Difference(const QImage& a, const QImage& b) {
    const QImage x = a.convertToFormat(QImage::Format_Grayscale8), y = b.convertToFormat(QImage::Format_Grayscale8);
    long differ = 0;
    for (int r = 0; r < x.height(); ++r) {
        const uchar* p = x.constScanLine(r);
        const uchar* q = y.constScanLine(r);
        for (int c = 0; c < x.width(); ++c)
            differ += std::abs(int(p[c]) - int(q[c])) > 96;
    }
    return double(differ) / (double(x.width()) * x.height());
}

class Golden : public ::testing::TestWithParam<const char*> {};

// ZELKON_UPDATE_GOLDEN=1 writes the pictures anew (look at them before committing them).
TEST_P(Golden, PictureMatchesTheStoredOne) {
    const std::string model = GetParam();
    const JobDrawing drawing = SampleDrawing(model, "9556001002341");
    ASSERT_EQ(drawing.labels.size(), 1u);
    const QImage image = PaintLabel(drawing.labels[0]);
    const QString file = QStringLiteral(ZELKON_GOLDEN_DIR "/%1.png").arg(QString::fromStdString(model));
    if (qEnvironmentVariableIsSet("ZELKON_UPDATE_GOLDEN")) {
        ASSERT_TRUE(image.save(file, "PNG"));
    }
    const QImage golden(file);
    ASSERT_FALSE(golden.isNull()) << file.toStdString();
    ASSERT_EQ(image.size(), golden.size());
    // Font versions move glyph edges by a pixel; a moved field or a lost barcode changes far more.
    EXPECT_LT(Difference(image, golden), 0.01);
}

INSTANTIATE_TEST_SUITE_P(Dialects, Golden, ::testing::ValuesIn(kModels),
                         [](const auto& row) { return std::string(row.param); });

TEST(Golden, AMovedFieldIsSeen) {
    const JobDrawing drawing = SampleDrawing("TTP243E", "9556001002341");
    LabelDrawing moved = drawing.labels[0];
    moved.ops[0].y += 30;
    EXPECT_GT(Difference(PaintLabel(drawing.labels[0]), PaintLabel(moved)), 0.01);
}

} // namespace
} // namespace zelkon

// Fontconfig keeps a pattern of its font cache for the life of the process.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    zelkon::EnsureGuiApplication();
    return RUN_ALL_TESTS();
}
