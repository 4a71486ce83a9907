// Jobs built by the engine from sample formats in each printer language, read back into drawing
// operations. Expected positions are worked out by hand from the templates: dots at 203 dpi.
#include "engine/Dialects.h"
#include "render/LabelDrawing.h"
#include "render/Preflight.h"
#include "render/SampleLabels.h"
#include "support/CommaLocale.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zelkon {
namespace {

struct ItemCase {
    const char* name;
    const char* scanCode;
    Symbology symbology; // what the job's barcode line makes of it (EAN-13 or Code 39)
};

const ItemCase kItems[] = {
    {"ean13", "9556001002341", Symbology::Ean13},
    {"code39", "ABC-123", Symbology::Code39},
    {"eight-digits-as-code39", "96385074", Symbology::Code39}, // no EAN-8 template in the formats
};

struct DialectCase {
    const char* model;
    int companyX, companyY;
    int column2X;          // x of the company in column 2; -1: no second column, or not laid out
    std::size_t eanDigits; // digits of the EAN-13 in the job; 0: not a barcode of the reader
    int countForThree;     // labels asked for by a quantity of 3; -1 when the reader cannot tell
};

void PrintTo(const DialectCase& c, std::ostream* os) { *os << c.model; }

const DrawOp* FindText(const LabelDrawing& label, const std::string& text) {
    for (const DrawOp& op : label.ops)
        if (op.kind == DrawKind::Text && op.text == text)
            return &op;
    return nullptr;
}

std::vector<const DrawOp*> Barcodes(const LabelDrawing& label) {
    std::vector<const DrawOp*> out;
    for (const DrawOp& op : label.ops)
        if (op.kind == DrawKind::Barcode)
            out.push_back(&op);
    return out;
}

class ReadJob : public ::testing::TestWithParam<DialectCase> {};

TEST_P(ReadJob, TextsBarcodesPositionsAndCount) {
    const DialectCase& d = GetParam();
    char n = '1';
    for (const ItemCase& it : kItems) {
        SCOPED_TRACE(it.name);
        LabelItem item = SampleLabelItem();
        item.scanCode = it.scanCode;
        item.company = std::string("KEDAI ") + n++;
        item.quantity = 3;
        item.quantityText = "3";
        const LabelFormat format = SampleLabelFormat(d.model);
        const LabelJob job = BuildLabelJob(item, format, d.model, "#,##0.00");
        const JobDrawing drawing = ReadLabelJob(job, d.model);
        ASSERT_EQ(drawing.labels.size(), 1u);
        const LabelDrawing& label = drawing.labels[0];

        // The company of column 1 (and column 2) where its template puts it.
        std::vector<const DrawOp*> companies;
        for (const DrawOp& op : label.ops)
            if (op.kind == DrawKind::Text && op.text == item.company)
                companies.push_back(&op);
        ASSERT_FALSE(companies.empty());
        EXPECT_EQ(companies[0]->x, d.companyX);
        EXPECT_EQ(companies[0]->y, d.companyY);
        if (d.column2X >= 0) {
            ASSERT_EQ(companies.size(), 2u);
            EXPECT_EQ(companies[1]->x, d.column2X);
            EXPECT_EQ(companies[1]->y, d.companyY);
        }
        EXPECT_NE(FindText(label, item.description), nullptr);
        EXPECT_NE(FindText(label, "RM 12.90"), nullptr);

        // The barcode with the data of the job.
        const auto barcodes = Barcodes(label);
        if (it.symbology == Symbology::Ean13 && d.eanDigits == 0) {
            EXPECT_NE(FindText(label, it.scanCode), nullptr);
        } else {
            ASSERT_FALSE(barcodes.empty());
            EXPECT_EQ(barcodes[0]->symbology, it.symbology);
            const std::string expected = it.symbology == Symbology::Ean13
                                             ? std::string(it.scanCode).substr(0, d.eanDigits)
                                             : std::string(it.scanCode);
            EXPECT_EQ(barcodes[0]->text, expected);
            EXPECT_GT(barcodes[0]->height, 0);
        }
        if (d.countForThree >= 0) {
            EXPECT_EQ(label.count, d.countForThree);
        }
        // A well-formed job of a known language leaves nothing unknown, except the layout note of
        // the readers that cannot place fields.
        for (const Message& w : drawing.warnings)
            EXPECT_EQ(w.Text().find("unknown command"), std::string::npos) << w.Text();
        // The sample formats are drawn inside their labels and carry readable barcodes.
        EXPECT_TRUE(PreflightCheck(drawing).empty()) << PreflightCheck(drawing)[0];
    }
}

INSTANTIATE_TEST_SUITE_P(
    Dialects, ReadJob,
    ::testing::Values(DialectCase{"CX200", 40, 20, 440, 12, 2}, DialectCase{"4012PL", 10, 10, -1, 0, -1},
                      DialectCase{"R400", 40, 20, 440, 12, 2}, DialectCase{"B472QP", 40, 20, 440, 13, 2},
                      DialectCase{"MP9800", 20, 35, -1, 13, 3}, DialectCase{"SLPT400", 40, 20, 440, 13, 2},
                      DialectCase{"OS214", 41, 12, 447, 12, 2}, DialectCase{"MN4", 41, 12, 447, 12, 2},
                      DialectCase{"TTP243E", 40, 20, 440, 12, 3}, DialectCase{"EASYPD4", 40, 20, 440, 12, 3}),
    [](const auto& row) { return std::string(row.param.model); });

// Attributes and geometry the languages carry beyond position: cell size, rotation, reverse,
// bold, label size and gap, lines and boxes; and commands the reader does not know.
struct CommandCase {
    const char* name;
    const char* model;
    std::string job;
    DrawOp expected;        // the first operation of the label
    int width, height, gap; // label size (0: not checked)
    const char* warning;    // part of a warning, or "" for none
};

void PrintTo(const CommandCase& c, std::ostream* os) { *os << c.name; }

DrawOp Op(DrawKind kind, int x, int y, int w, int h, int rotation = 0, bool bold = false, bool reverse = false,
          const char* text = "") {
    DrawOp op;
    op.kind = kind;
    op.x = x;
    op.y = y;
    op.width = w;
    op.height = h;
    op.rotation = rotation;
    op.bold = bold;
    op.reverse = reverse;
    op.text = text;
    return op;
}

class Commands : public ::testing::TestWithParam<CommandCase> {};

TEST_P(Commands, FirstOperationAndLabel) {
    const CommandCase& c = GetParam();
    const JobDrawing d = ReadLabelJob(c.job, c.model);
    ASSERT_FALSE(d.labels.empty());
    const LabelDrawing& label = d.labels[0];
    ASSERT_FALSE(label.ops.empty());
    const DrawOp& op = label.ops[0];
    EXPECT_EQ(op.kind, c.expected.kind);
    EXPECT_EQ(op.x, c.expected.x);
    EXPECT_EQ(op.y, c.expected.y);
    EXPECT_EQ(op.width, c.expected.width);
    EXPECT_EQ(op.height, c.expected.height);
    EXPECT_EQ(op.rotation, c.expected.rotation);
    EXPECT_EQ(op.bold, c.expected.bold);
    EXPECT_EQ(op.reverse, c.expected.reverse);
    EXPECT_EQ(op.text, c.expected.text);
    if (c.width) {
        EXPECT_EQ(label.width, c.width);
        EXPECT_EQ(label.height, c.height);
        EXPECT_EQ(label.gap, c.gap);
        EXPECT_TRUE(label.sizeFromJob);
    }
    if (*c.warning) {
        ASSERT_FALSE(d.warnings.empty());
        EXPECT_NE(d.warnings[0].Text().find(c.warning), std::string::npos) << d.warnings[0].Text();
    } else {
        EXPECT_TRUE(d.warnings.empty()) << d.warnings[0].Text();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Languages, Commands,
    ::testing::Values(
        CommandCase{"SatoRotatedDoubleHeight", "CX200",
                    "\x1b"
                    "A\x1b%1\x1bV0100\x1bH0200\x1bL0102\x1bXMAB\r\n\x1bQ1\x1bZ\r\n",
                    Op(DrawKind::Text, 200, 100, 13, 40, 90, false, false, "AB"), 0, 0, 0, ""},
        CommandCase{"SatoBoxAndSize", "CT400",
                    "\x1b"
                    "A\x1b"
                    "A1V0240H0640\x1bV0010\x1bH0020\x1b"
                    "FW0202V0100H0300\x1bZ",
                    Op(DrawKind::Box, 20, 10, 300, 100), 640, 240, 0, ""},
        CommandCase{"SatoUnknownCommand", "CX208",
                    "\x1b"
                    "A\x1bV0010\x1bH0010\x1bXSHI\x1bKZ9\x1bZ",
                    Op(DrawKind::Text, 10, 10, 8, 15, 0, false, false, "HI"), 0, 0, 0, "unknown command \"KZ9\""},
        CommandCase{"EplReverseRotated", "R0000", "N\r\nq600\r\nQ400,30\r\nA10,20,1,5,2,1,R,\"X\"\r\nP1\r\n",
                    Op(DrawKind::Text, 10, 20, 64, 48, 90, false, true, "X"), 600, 400, 30, ""},
        CommandCase{"EplLine", "M9642", "N\r\nLO5,6,200,3\r\nP1\r\n", Op(DrawKind::Line, 5, 6, 200, 3), 0, 0, 0, ""},
        CommandCase{"EplUnknown", "XX000", "N\r\nA1,2,0,1,1,1,N,\"a\"\r\nGW1,1,1,1,x\r\nP1\r\n",
                    Op(DrawKind::Text, 1, 2, 8, 12, 0, false, false, "a"), 0, 0, 0, "GW1,1,1,1,x"},
        CommandCase{"TscBoxAndGap", "TTP243E",
                    "SIZE 50 mm,25 mm\r\nGAP 2 mm,0\r\nCLS\r\nBOX 10,10,110,60,3\r\nPRINT 1,2\r\n",
                    Op(DrawKind::Box, 10, 10, 100, 50), 400, 200, 16, ""},
        CommandCase{"TscRotatedText", "TTP243E", "CLS\r\nTEXT 100,50,\"5\",270,1,2,\"Hi, there\"\r\nPRINT 1\r\n",
                    Op(DrawKind::Text, 100, 50, 32, 96, 270, false, false, "Hi, there"), 0, 0, 0, ""},
        CommandCase{"BixolonBoldReverse", "SRP770", "SW600\r\nSL320,16\r\nT5,6,2,2,1,0,2,R,B,'Q'\r\nP1\r\n",
                    Op(DrawKind::Text, 5, 6, 32, 25, 180, true, true, "Q"), 600, 320, 16, ""},
        CommandCase{"TecReverseTextFromRc", "BSA4T",
                    "{D0500,0800,0450|}{C|}{PC001;0100,0200,2,1,K,11,W|}{RC001;Abc|}{XS;I,0001,0002C3000|}",
                    Op(DrawKind::Text, 80, 160, 46, 39, 90, true, true, "Abc"), 639, 360, 40, ""},
        CommandCase{"TecLine", "B472QP", "{C|}{LC;0010,0020,0510,0020,0,3|}{XS;I,0001,0002C3000|}",
                    Op(DrawKind::Line, 8, 16, 400, 3), 0, 0, 0, ""},
        CommandCase{"DplRowsFromTheBottomMetric", "OS214",
                    "\x02L\r\nm\r\n131100000100020HELLO\r\n121100000500020X\r\nE",
                    Op(DrawKind::Text, 16, 66, 14, 27, 0, false, false, "HELLO"), 0, 0, 0, ""},
        CommandCase{"DplBox", "MI4", "\x02L\r\n1X1100000100010b0100005000020002\r\nE",
                    Op(DrawKind::Box, 20, 12, 203, 102), 0, 0, 0, ""},
        CommandCase{"DplUnknownSystemCommand", "MR4",
                    "\x02"
                    "e\x02"
                    "Z\x02L\r\n101100000100010A\r\nE",
                    Op(DrawKind::Text, 20, 74, 5, 7, 0, false, false, "A"), 0, 0, 0, "unknown command \"\\x02Z\""},
        // Multipliers above 9 are letters: A is 10 (font 0 is 5 dots wide at 203 dpi).
        CommandCase{"DplLetterWidthMultiplier", "MN4", "\x02L\r\n10A100000010010AB\r\nE",
                    Op(DrawKind::Text, 20, 92, 50, 7, 0, false, false, "AB"), 0, 0, 0, ""},
        CommandCase{"DplLowerCaseLetterMultipliers", "MN4", "\x02L\r\n10ob00000010010AB\r\nE",
                    Op(DrawKind::Text, 20, 22, 120, 77, 0, false, false, "AB"), 0, 0, 0, ""},
        CommandCase{"MonarchFormatAndData", "MP9800",
                    "{F,1,A,R,G,300,400,\"X\"|T,1,10,V,100,50,0,3,2,1,W,L,0,1|}{B,1,N,2|1,\"Hi\"|}",
                    Op(DrawKind::Text, 50, 176, 12, 40, 90, true, true, "Hi"), 400, 300, 0, ""}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(ReadJob, EmptyForTheShelfModeAndUnknownCodes) {
    EXPECT_TRUE(ReadLabelJob("N\r\nP1\r\n", "SHELF").labels.empty());
    EXPECT_TRUE(ReadLabelJob("N\r\nP1\r\n", "NOPE").labels.empty());
}

// Lengths with a decimal point read the same on a workstation whose decimal separator is a comma
// (50.5 mm at 203 dpi is 404 dots, not the 400 of 50 mm).
TEST(ReadJob, LengthsReadAlikeUnderACommaLocale) {
    const std::string job = "SIZE 50.5 mm,+25.5 mm\r\nCLS\r\nTEXT 10,10,\"2\",0,1,1,\"A\"\r\nPRINT 1\r\n";
    const JobDrawing plain = ReadLabelJob(job, "TTP243E");
    std::string why;
    const std::string folder = testing::CommaLocaleFolder(why);
    ASSERT_FALSE(folder.empty()) << why;
    testing::ScopedCommaLocale comma(folder);
    ASSERT_TRUE(comma.active) << "the comma locale does not load from " << folder;
    const JobDrawing underComma = ReadLabelJob(job, "TTP243E");
    ASSERT_EQ(plain.labels.size(), 1u);
    ASSERT_EQ(underComma.labels.size(), 1u);
    EXPECT_EQ(plain.labels[0].width, 404);
    EXPECT_EQ(underComma.labels[0].width, plain.labels[0].width);
    EXPECT_EQ(underComma.labels[0].height, plain.labels[0].height);
}

// A label larger than any printer feeds is cut to 2 m at the head's resolution (203 dpi:
// 2000 / 25.4 * 203 = 15984 dots) and to the pixel budget (50,000,000 / 15984 = 3128 rows); the
// sizes of what it draws are cut alike, and the pre-flight check names the size asked for.
TEST(ReadJob, LabelsLargerThanAPrinterFeedsAreCutAndTheCheckSaysSo) {
    struct Case {
        const char* name;
        std::string job;
        int width, height, askedWidth, askedHeight;
    };
    const Case cases[] = {
        {"size from the job", "SIZE 99999 mm,99999 mm\r\nCLS\r\nTEXT 10,10,\"2\",0,1,1,\"A\"\r\nPRINT 1\r\n", 15984,
         3128, 100000, 100000},
        {"long and narrow", "SIZE 50 mm,3000 mm\r\nCLS\r\nTEXT 10,10,\"2\",0,1,1,\"A\"\r\nPRINT 1\r\n", 400, 15984, 400,
         23976},
        {"size from the content", "CLS\r\nBAR 50000,50000,10,10\r\nPRINT 1\r\n", 15984, 3128, 50022, 50022},
        {"within the bounds", "SIZE 100 mm,1000 mm\r\nCLS\r\nTEXT 10,10,\"2\",0,1,1,\"A\"\r\nPRINT 1\r\n", 799, 7992, 0,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const JobDrawing d = ReadLabelJob(c.job, "TTP243E");
        ASSERT_EQ(d.labels.size(), 1u);
        const LabelDrawing& label = d.labels[0];
        EXPECT_EQ(label.width, c.width);
        EXPECT_EQ(label.height, c.height);
        EXPECT_EQ(label.askedWidth, c.askedWidth);
        EXPECT_EQ(label.askedHeight, c.askedHeight);
        const std::vector<std::string> warnings = PreflightCheck(d);
        const bool cut = std::any_of(warnings.begin(), warnings.end(), [](const std::string& w) {
            return w.find("larger than a label can be") != std::string::npos;
        });
        EXPECT_EQ(cut, c.askedWidth > 0);
    }
    const JobDrawing big =
        ReadLabelJob("SIZE 99999 mm,99999 mm\r\nCLS\r\nBOX 0,0,99999,99999,99999\r\nPRINT 1\r\n", "TTP243E");
    EXPECT_EQ(big.labels[0].ops[0].width, 15984);
    EXPECT_EQ(big.labels[0].ops[0].thickness, 15984);
    EXPECT_EQ(PreflightCheck(big).front(),
              "the label is 100000 x 100000 dots (12512 x 12512 mm), larger than a label can be: only 15984 x 3128 "
              "dots are drawn");
}

TEST(ReadJob, GarbageGivesWarningsNeverAFailure) {
    const std::string bytes("\x1b\x1b{|}\x02\x02\"'\r\n\n\r{F,|T,|1,\"x|B,,,,,,,,,,,\x00\xff", 40);
    for (const auto& model : PrinterModels()) {
        const JobDrawing d = ReadLabelJob(bytes, model.code);
        for (const LabelDrawing& label : d.labels) {
            EXPECT_GT(label.width, 0);
            EXPECT_GT(label.height, 0);
        }
    }
}

} // namespace
} // namespace zelkon
