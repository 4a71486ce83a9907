// Reports drawn and written: PDF texts and their order read back with pdftotext, barcodes in PNG
// pages read back with zbarimg, the HTML, XLSX and CSV files, printing on a missing queue, and
// the preview window.
#include "report/ReportOutput.h"
#include "report/DefaultTemplates.h"
#include "report/ReportPainter.h"
#include "report/ReportPreview.h"
#include "report/TemplateFile.h"
#include "support/ModalAnswer.h"
#include "support/TempFolder.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QScreen>
#include <QScrollArea>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace zelkon::report {
namespace {

// Standard output of a tool, or a note that it failed.
std::string ToolOutput(const QString& program, const QStringList& args) {
    QProcess process;
    process.start(program, args);
    // A tool that runs past one minute yields a note instead of output, so the text checks that
    // follow fail and show that note rather than hanging the test run.
    if (!process.waitForFinished(60000))
        return "<" + program.toStdString() + " did not finish>";
    return process.readAllStandardOutput().toStdString();
}

Template Shipped(int n) {
    // n counts from 1, so Shipped(1) parses the first entry of DefaultTemplateFiles.
    return ParseTemplate(DefaultTemplateFiles()[static_cast<std::size_t>(n - 1)].text, "shipped.rtm");
}

// Items as the shelf tag query gives them, the first description of the first one replaced when
// `firstDescription` is given.
TableSource Items(int count, const char* firstDescription = nullptr) {
    std::vector<std::vector<std::string>> rows;
    for (int i = 1; i <= count; ++i) {
        char code[16], barcode[16];
        // For i = 1 the code is "100001"; dropping its first character gives "00001", and the 12
        // digits become "955600100001".
        std::snprintf(code, sizeof code, "1000%02d", i);
        std::string digits = "9556001" + std::string(code).substr(1);
        // A valid EAN-13 check digit, so that a reader accepts the symbol.
        int sum = 0;
        // Weights run 1, 3, 1, 3 from the left; for "955600100001" the sum is 9+15+5+18+1+3 = 51,
        // so the check digit is 9 and the barcode 9556001000019, the value the PNG tests read
        // back.
        for (std::size_t k = 0; k < 12; ++k)
            sum += (digits[k] - '0') * (k % 2 ? 3 : 1);
        // The outer % 10 turns a sum that already ends in 0 into check digit 0 rather than 10.
        std::snprintf(barcode, sizeof barcode, "%s%d", digits.c_str(), (10 - sum % 10) % 10);
        // The columns follow the header below: for i = 1 this gives "ITEM 1 DESC", "Item 1",
        // "PKT", "DEPT1", a minimum level of 1000, an order quantity of 1, a price of 11 and
        // ".45".
        rows.push_back({code, "ITEM " + std::to_string(i) + " DESC", "Item " + std::to_string(i), barcode, "PKT",
                        "DEPT" + std::to_string(i % 3), std::to_string(1000 * i), std::to_string(i),
                        std::to_string(10 + i), ".45"});
    }
    // The replacement applies only when there is a row, so Items(0, text) gives an empty source.
    if (firstDescription && !rows.empty())
        rows[0][1] = firstDescription;
    return TableSource({"M_PLUCODE", "M_DESC", "M_SHORTDESC", "M_BARCODE", "M_STOCKPACK", "M_DEPARTMENT", "M_MINLEVEL",
                        "M_ORDQTY", "M_Price1", "M_Price2"},
                       rows);
}

// Positions of texts in `text`, which must all be there in the given order.
void ExpectInOrder(const std::string& text, const std::vector<std::string>& wanted) {
    // Each search starts where the previous match ended, so repeated texts such as "RM" or "PKT"
    // must occur as separate matches in the listed order.
    std::size_t from = 0;
    for (const std::string& w : wanted) {
        const auto at = text.find(w, from);
        // An ASSERT inside this void helper returns only from the helper; the calling test goes on
        // with its remaining checks.
        ASSERT_NE(at, std::string::npos) << "\"" << w << "\" missing after position " << from << " in:\n" << text;
        from = at + w.size();
    }
}

TEST(ReportPdf, TagsOfLayoutTwoReadInColumnOrderOnTwoPages) {
    testing::TempFolder folder;
    const Template t = Shipped(2);
    TableSource items = Items(12);
    const QString pdf = QString::fromStdString(folder.File("tags.pdf"));
    // Layout two holds ten tags a page, so 12 items make two pages: items 1 to 10, then 11 and 12.
    const ExportResult result = ExportReport({t, {}, items}, ExportFormat::Pdf, pdf);
    EXPECT_EQ(result.pages, 2);
    // -layout keeps the two tag columns side by side, so texts from the left and right tags share
    // each printed line.
    const std::string text = ToolOutput("pdftotext", {"-layout", pdf, "-"});
    // Two tags on a row: the left tag's texts come before the right tag's on each line.
    ExpectInOrder(text,
                  {"Item 1", "100001", "Item 2", "100002", "11",      "12",        "PKT",     "PKT",       "RM",
                   ".45",    "RM",     ".45",    "DEPT1",  "DEPT2",   "MLQ 1,000", "NOQ 1",   "MLQ 2,000", "NOQ 2",
                   "9",      "556001", "000019", "Item 3", "Item 10", "\f",        "Item 11", "Item 12"});
    // pdftotext ends every page with a form feed, so two form feeds mean exactly two pages.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\f'), 2);
    EXPECT_EQ(text.find("Item 13"), std::string::npos);
}

TEST(ReportPdf, BandsPrintInTheirOrderOnEveryPage) {
    testing::TempFolder folder;
    const Template t = ParseTemplate(R"(zelkon-report 1
page width=100 height=100 left=10 top=10 right=10 bottom=10
band page-header height=10
  text x=0 y=0 w=80 h=8 text=HEADER size=12
band detail height=20
  field x=0 y=0 w=80 h=8 field=M_SHORTDESC size=12
band summary height=10
  field x=0 y=0 w=80 h=8 field=#records size=12
band page-footer height=10
  field x=0 y=0 w=80 h=8 field=#page size=12
)",
                                     "bands.rtm");
    TableSource items = Items(4);
    const QString pdf = QString::fromStdString(folder.File("bands.pdf"));
    ExportReport({t, {}, items}, ExportFormat::Pdf, pdf);
    const std::string text = ToolOutput("pdftotext", {pdf, "-"});
    // The page leaves 80 mm between the margins; after the 10 mm header and 10 mm footer, 60 mm
    // holds three 20 mm details, so page 1 ends with footer "1". Page 2 holds item 4, the
    // summary's record count 4, and footer "2".
    ExpectInOrder(text, {"HEADER", "Item 1", "Item 2", "Item 3", "1", "\f", "HEADER", "Item 4", "4", "2", "\f"});
}

TEST(ReportPng, EveryBarcodeKindReadsBack) {
    testing::TempFolder folder;
    const Template t = ParseTemplate(R"(zelkon-report 1
page width=120 height=160 left=5 top=5 right=5 bottom=5
band detail height=150
  barcode x=5 y=0 w=45 h=20 field=M_BARCODE type=ean13 size=9
  barcode x=60 y=120 w=35 h=20 field=EAN8 type=ean8 size=9
  barcode x=5 y=30 w=80 h=20 field=M_DESC type=code128 size=9
  barcode x=5 y=60 w=100 h=20 field=CODE39 type=code39 size=9
  barcode x=5 y=90 w=40 h=40 field=M_SHORTDESC type=qr
)",
                                     "codes.rtm");
    TableSource source({"M_BARCODE", "EAN8", "M_DESC", "CODE39", "M_SHORTDESC"},
                       {{"9556001002341", "9638507", "Kopi-O 20x25g", "ABC-123", "Teh Tarik, 500 ml"}});
    const QString png = QString::fromStdString(folder.File("codes.png"));
    ExportReport({t, {}, source}, ExportFormat::Png, png, 300);
    // With --quiet, zbarimg prints one "TYPE:data" line for each symbol it decodes.
    const QString out = QString::fromStdString(ToolOutput("zbarimg", {"--quiet", png}));
    QStringList lines = out.split('\n', Qt::SkipEmptyParts);
    // Sorting makes the comparison independent of the order in which the symbols are found on the
    // page.
    lines.sort();
    SCOPED_TRACE(out.toStdString());
    // An EAN-8 of seven digits gets its check digit.
    EXPECT_EQ(lines, (QStringList{"CODE-128:Kopi-O 20x25g", "CODE-39:ABC-123", "EAN-13:9556001002341", "EAN-8:96385074",
                                  "QR-Code:Teh Tarik, 500 ml"}));
}

TEST(ReportPng, ShippedLayoutsDrawReadableTagBarcodes) {
    for (const int n : {1, 2}) {
        SCOPED_TRACE(n);
        testing::TempFolder folder;
        const Template t = Shipped(n);
        TableSource items = Items(2);
        const QString png = QString::fromStdString(folder.File("tag.png"));
        // Two records make a single page, so one PNG is written under the requested name.
        const ExportResult result = ExportReport({t, {}, items}, ExportFormat::Png, png, 200);
        EXPECT_EQ(result.files, QStringList{png});
        QStringList lines =
            QString::fromStdString(ToolOutput("zbarimg", {"--quiet", png})).split('\n', Qt::SkipEmptyParts);
        lines.sort();
        SCOPED_TRACE(lines.join(' ').toStdString());
        // These are the check-digit values Items computes for records 1 and 2.
        EXPECT_EQ(lines, (QStringList{"EAN-13:9556001000019", "EAN-13:9556001000026"}));
    }
}

// Whether any pixel of a rectangle (in mm at 100 dpi) is darker than the paper.
bool Inked(const QImage& page, double x, double y, double w, double h) {
    // At 100 dpi one millimetre is 100 / 25.4 ≈ 3.94 pixels, so a 30 mm span covers about 118
    // pixels.
    const double s = 100 / 25.4;
    for (int py = qRound(y * s); py < qRound((y + h) * s); ++py)
        for (int px = qRound(x * s); px < qRound((x + w) * s); ++px)
            if (qGray(page.pixel(px, py)) < 200)
                return true;
    return false;
}

TEST(ReportPng, ShapesPicturesAndLongTextsAreDrawnInTheirBoxes) {
    testing::TempFolder folder;
    QImage logo(20, 20, QImage::Format_RGB32);
    logo.fill(QColor(255, 0, 0));
    // The logo is written to the temporary folder, and the image element names it only as
    // logo.png.
    ASSERT_TRUE(logo.save(QString::fromStdString(folder.File("logo.png"))));
    const Template t = ParseTemplate(R"(zelkon-report 1
page width=100 height=100
band detail height=100
  image x=10 y=10 w=20 h=20 file=logo.png
  rect x=40 y=10 w=20 h=20 pen=0 fill=#0000FF
  line x=70 y=20 w=20 h=0 pen=1
  text x=10 y=40 w=30 h=20 text="WWWWWWWWWWWWWWWWWWWWWWWWWWWWWW" size=20 fit=shrink
  text x=50 y=40 w=30 h=20 text="WWWWW WWWWW WWWWW" size=20 fit=wrap
)",
                                     "shapes.rtm");
    TableSource one({"A"}, {{"1"}});
    const QString png = QString::fromStdString(folder.File("shapes.png"));
    // The second member is the folder that relative picture paths are resolved against; without it
    // logo.png would not be found.
    ExportReport({t, QString::fromStdString(folder.Path()), one}, ExportFormat::Png, png, 100);
    const QImage page(png);
    ASSERT_FALSE(page.isNull());
    // Samples one pixel at a position given in millimetres, using the same 100 dpi scale as Inked.
    const auto at = [&](double x, double y) { return page.pixelColor(qRound(x * 100 / 25.4), qRound(y * 100 / 25.4)); };
    EXPECT_EQ(at(20, 20), QColor(255, 0, 0)); // the picture, read relative to the template
    EXPECT_EQ(at(50, 20), QColor(0, 0, 255)); // the filled rectangle
    EXPECT_LT(qGray(at(80, 20).rgb()), 100);  // the line
    // Five millimetres below the line the page is still white, so the pen-1 line is thin.
    EXPECT_EQ(at(80, 25), QColor(255, 255, 255));
    // The shrunk text stays on one line inside its box, in letters far smaller than 20 points;
    // the wrapped one takes a second line.
    EXPECT_TRUE(Inked(page, 10, 40, 30, 3));
    // The band from 43 to 48 mm under the shrunk text stays blank, so the thirty letters fit on
    // one short line.
    EXPECT_FALSE(Inked(page, 10, 43, 30, 5));
    // The 41 to 49 mm gap between the two boxes stays blank, so neither text spills sideways out
    // of its box.
    EXPECT_FALSE(Inked(page, 41, 40, 8, 20));
    EXPECT_TRUE(Inked(page, 50, 40, 30, 8));
    // Ink from 49 to 57 mm shows that the wrapped text went on to a second line.
    EXPECT_TRUE(Inked(page, 50, 49, 30, 8));
}

TEST(ReportImages, PagesAfterTheFirstGetNumberedFiles) {
    testing::TempFolder folder;
    const Template t = Shipped(4);
    // Fifty tags at forty a page make two pages, the second holding ten.
    TableSource items = Items(50); // 4 x 10 tags on a page
    const QString jpg = QString::fromStdString(folder.File("tags.jpg"));
    const ExportResult result = ExportReport({t, {}, items}, ExportFormat::Jpeg, jpg, 50);
    EXPECT_EQ(result.pages, 2);
    // Only the first page keeps the given name; page 2 gets "-2" inserted before the extension.
    EXPECT_EQ(result.files, (QStringList{jpg, QString::fromStdString(folder.File("tags-2.jpg"))}));
    const QImage page(result.files[1]);
    // The letter page is 215.9 mm wide, which is 8.5 inches, or 425 pixels at 50 dpi.
    EXPECT_EQ(page.width(), qRound(215.9 / 25.4 * 50));
    // Every JPEG file begins with the bytes FF D8 FF, so this shows the format follows the
    // extension.
    EXPECT_EQ(folder.Read("tags.jpg").substr(0, 3), "\xFF\xD8\xFF");
}

TEST(ReportRecords, CsvAndXlsxHoldTheDetailFields) {
    testing::TempFolder folder;
    const Template t = ParseTemplate(R"(zelkon-report 1
page width=100 height=100
band detail height=30
  field x=30 y=0 w=10 h=5 field=M_Price1
  field x=0 y=0 w=20 h=5 field=M_SHORTDESC
  barcode x=0 y=6 w=40 h=10 field=M_BARCODE
  field x=0 y=17 w=20 h=5 field=M_SHORTDESC
  field x=0 y=23 w=10 h=5 field=M_Price2
  field x=20 y=23 w=10 h=5 field=M_MINLEVEL format="#,0;-#,0"
)",
                                     "records.rtm");
    TableSource source(
        {"M_SHORTDESC", "M_BARCODE", "M_Price1", "M_Price2", "M_MINLEVEL"},
        {{"Kopi \"O\", 20s", "0955600100234", "12", ".40", "1500"}, {"Teh", "9556001002347", "7", ".05", "-2"}});
    const QString csv = QString::fromStdString(folder.File("tags.csv"));
    EXPECT_EQ(ExportReport({t, {}, source}, ExportFormat::Csv, csv).records, 2);
    // Columns follow position, top to bottom and then left to right, and the second M_SHORTDESC
    // adds no column. The barcode is a column too, embedded quotes are doubled, and lines end in
    // CRLF.
    EXPECT_EQ(folder.Read("tags.csv"), "M_SHORTDESC,M_Price1,M_BARCODE,M_Price2,M_MINLEVEL\r\n"
                                       "\"Kopi \"\"O\"\", 20s\",12,0955600100234,.40,1500\r\n"
                                       "Teh,7,9556001002347,.05,-2\r\n");

    const QString xlsx = QString::fromStdString(folder.File("tags.xlsx"));
    EXPECT_EQ(ExportReport({t, {}, source}, ExportFormat::Xlsx, xlsx).records, 2);
    // unzip -p writes the member to standard output without extracting any file.
    const std::string strings = ToolOutput("unzip", {"-p", xlsx, "xl/sharedStrings.xml"});
    // Codes and price texts are text cells, as shown: no 9.56E+12, no lost leading zero, no 0.4.
    ExpectInOrder(strings,
                  {"M_SHORTDESC", "M_Price1", "M_BARCODE", "M_Price2", "M_MINLEVEL", "Kopi \"O\", 20s", "<t>12</t>",
                   "<t>0955600100234</t>", "<t>.40</t>", "<t>7</t>", "<t>9556001002347</t>", "<t>.05</t>"});
    const std::string sheet = ToolOutput("unzip", {"-p", xlsx, "xl/worksheets/sheet1.xml"});
    // Columns B, C and D hold Price1, the barcode and Price2; t="s" marks a cell that points into
    // the shared strings.
    for (const char* cell : {"B2", "C2", "D2", "B3", "C3", "D3"})
        EXPECT_NE(sheet.find("<c r=\"" + std::string(cell) + "\" t=\"s\">"), std::string::npos)
            << cell << " in " << sheet;
    // A quantity shown through a number format stays a number.
    ExpectInOrder(sheet, {"<c r=\"E2\"><v>1500</v>", "<c r=\"E3\"><v>-2</v>"});
}

TEST(ReportHtml, PagesWithAStyleSheetAndLinks) {
    testing::TempFolder folder;
    const Template t = Shipped(3);
    // Thirty tags fit on a page, so 31 make two pages with item 31 alone on the second.
    TableSource items = Items(31); // 3 x 10 on a page
    const QString html = QString::fromStdString(folder.File("tags.html"));
    const ExportResult result = ExportReport({t, {}, items}, ExportFormat::Html, html);
    EXPECT_EQ(result.pages, 2);
    // The style sheet is a second file, named after the page file with the .css extension.
    EXPECT_EQ(result.files, (QStringList{html, QString::fromStdString(folder.File("tags.css"))}));
    const std::string page = folder.Read("tags.html");
    ExpectInOrder(page, {"<link rel=\"stylesheet\" href=\"tags.css\">", "id=\"page-1\"", "ITEM 1 DESC", "ITEM 30 DESC",
                         "id=\"page-2\"", "<a href=\"#page-1\">&lt;&lt;</a>", "ITEM 31 DESC"});
    // Each link leads to a page there is: the last page has no forward link.
    EXPECT_NE(page.find("<a href=\"#page-2\">&gt;&gt;</a>"), std::string::npos);
    // With only two pages, no text refers to a third page.
    EXPECT_EQ(page.find("#page-3"), std::string::npos);
    // Texts from the records are escaped: markup in a description is shown, not obeyed.
    const QString marked = QString::fromStdString(folder.File("marked.html"));
    TableSource markedItems = Items(1, "KOPI & TEH <b>\"2-in-1\"</b>");
    ExportReport({t, {}, markedItems}, ExportFormat::Html, marked);
    const std::string markedPage = folder.Read("marked.html");
    // Ampersand, angle brackets and double quotes are all replaced by entities.
    EXPECT_NE(markedPage.find("KOPI &amp; TEH &lt;b&gt;&quot;2-in-1&quot;&lt;/b&gt;"), std::string::npos) << markedPage;
    EXPECT_EQ(markedPage.find("<b>"), std::string::npos);
    const std::string css = folder.Read("tags.css");
    // The letter page is 215.90 by 279.40 mm, and element sizes are written with two decimals.
    ExpectInOrder(css, {".page{position:relative;width:215.90mm;height:279.40mm;",
                        ".e1{width:63.73mm;height:21.93mm;font-family:'Arial';font-size:10pt;", "white-space:normal;"});
}

TEST(ReportPrint, MissingQueueIsNamed) {
    const Template t = Shipped(3);
    TableSource items = Items(1);
    try {
        // No print queue of this name exists, so PrintReport must throw before anything prints.
        PrintReport({t, {}, items}, "NoSuchQueue");
        FAIL() << "printed";
    } catch (const UserError& e) {
        EXPECT_STREQ(e.what(), "The printer \"NoSuchQueue\" was not found.");
    }
}

TEST(ReportOutput, UnwritableFileIsAnError) {
    const Template t = Shipped(3);
    for (const char* name : {"/nonexistent/tags.pdf", "/nonexistent/tags.png", "/nonexistent/tags.csv",
                             "/nonexistent/tags.xlsx", "/nonexistent/tags.html"}) {
        TableSource items = Items(1);
        try {
            // ExportFormatOf picks the format from the extension and is dereferenced, so each name
            // needs a known extension.
            ExportReport({t, {}, items}, *ExportFormatOf(name), name);
            ADD_FAILURE() << name;
        } catch (const UserError& e) {
            // "Unable to write to " and "/nonexis" together make 27 characters, so the rest of the
            // message may vary.
            EXPECT_EQ(std::string(e.what()).substr(0, 27), "Unable to write to /nonexis") << name;
        }
    }
}

// A failed export leaves the file that was there: a template whose detail band is taller than its
// page fails after the output was begun, and a page larger than a page can be fails before.
TEST(ReportOutput, FailedExportLeavesTheOldFile) {
    // The 150 mm detail band cannot fit on a 100 mm page, so the export fails only once output has
    // started.
    const Template tall = ParseTemplate(R"(zelkon-report 1
page width=100 height=100
band detail height=150
  field x=0 y=0 w=20 h=5 field=M_DESC
)",
                                        "tall.rtm");
    // 5000 mm exceeds the 2000 mm limit named in the message, so this export fails before it
    // starts.
    const Template huge = ParseTemplate(R"(zelkon-report 1
page width=5000 height=5000
band detail height=20
  field x=0 y=0 w=20 h=5 field=M_DESC
)",
                                        "huge.rtm");
    struct Case {
        const Template* tmpl;
        const char* name;
        const char* message;
    };
    // A null message checks only that UserError was thrown, since the text of a failure during
    // output is not compared.
    for (const Case& c :
         {Case{&tall, "tags.pdf", nullptr}, Case{&tall, "tags.png", nullptr}, Case{&tall, "tags.html", nullptr},
          Case{&huge, "tags.pdf", "page 5000 × 5000 mm is larger than 2000 × 2000 mm"},
          Case{&huge, "tags.png", "page 5000 × 5000 mm is larger than 2000 × 2000 mm"}}) {
        SCOPED_TRACE(c.name);
        testing::TempFolder folder;
        // A file is already there, and it must survive the failed export unchanged.
        folder.Write(c.name, "old content");
        TableSource items = Items(3);
        const QString path = QString::fromStdString(folder.File(c.name));
        try {
            ExportReport({*c.tmpl, {}, items}, *ExportFormatOf(path), path, 50);
            ADD_FAILURE() << "written";
        } catch (const UserError& e) {
            if (c.message) {
                EXPECT_STREQ(e.what(), c.message);
            }
        }
        EXPECT_EQ(folder.Read(c.name), "old content");
        // The folder must hold only the old file afterwards, with no partial output or extra page
        // file.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1) << "a file left behind";
    }
}

// A page within the size of a page but whose picture would hold too many pixels is refused with
// its size and resolution, before anything is drawn.
TEST(ReportOutput, PagePictureBeyondThePixelBudgetIsRefused) {
    // 1500 mm is under the 2000 mm limit, but at 300 dpi each side is 1500 / 25.4 × 300 ≈ 17,717
    // pixels, about 314 million in all, over the 150 million budget.
    const Template t = ParseTemplate(R"(zelkon-report 1
page width=1500 height=1500
band detail height=20
  field x=0 y=0 w=20 h=5 field=M_DESC
)",
                                     "big.rtm");
    testing::TempFolder folder;
    TableSource items = Items(1);
    const QString path = QString::fromStdString(folder.File("tags.png"));
    try {
        ExportReport({t, {}, items}, ExportFormat::Png, path, 300);
        FAIL() << "written";
    } catch (const UserError& e) {
        EXPECT_STREQ(e.what(),
                     "page 1500 × 1500 mm at 300 dpi is larger than the 150 million pixels a page picture may have");
    }
}

TEST(ReportPreview, OpensMaximisedAtPageWidthWithTheFirstPageOnly) {
    const Template t = Shipped(2);
    // Layout two holds ten tags a page, so 99 records make ten pages, the last one holding nine.
    TableSource items = Items(99); // ten pages
    ReportPreview preview(t, {}, items, {});
    EXPECT_TRUE(preview.windowState() & Qt::WindowMaximized);
    preview.show();
    // Nothing but the first page is laid out before the window is shown.
    EXPECT_EQ(preview.KnownPages(), 1);
    EXPECT_EQ(preview.CurrentPage(), 1);
    auto* area = preview.findChild<QScrollArea*>("pageArea");
    auto* view = preview.findChild<QLabel*>("pageView");
    ASSERT_TRUE(area && view);
    preview.ZoomToPageWidth();
    // At page width the page picture is 24 pixels narrower than the viewport, within 2 pixels.
    EXPECT_NEAR(view->width(), area->viewport()->width() - 24, 2);

    // Actions are found by object name; pressing Next on the last page must keep page 10.
    preview.findChild<QAction*>("actNext")->trigger();
    EXPECT_EQ(preview.CurrentPage(), 2);
    // Going to the last page forces every page to be laid out.
    preview.findChild<QAction*>("actLast")->trigger();
    EXPECT_TRUE(preview.AllPagesKnown());
    EXPECT_EQ(preview.CurrentPage(), 10);
    preview.findChild<QAction*>("actNext")->trigger();
    EXPECT_EQ(preview.CurrentPage(), 10);
    const double width = view->width();
    preview.findChild<QAction*>("actZoomIn")->trigger();
    // One zoom-in step multiplies the shown width by 1.25.
    EXPECT_NEAR(view->width(), width * 1.25, 2);
    preview.findChild<QAction*>("actFirst")->trigger();
    EXPECT_EQ(preview.CurrentPage(), 1);
}

TEST(ReportPreview, PagesLeftOutOfTheCacheAreLaidOutAgain) {
    const Template t = Shipped(4); // 40 tags on a page
    // 40 × 400 + 3 = 16,003 records make 400 full pages plus a 401st holding three tags.
    TableSource items = Items(40 * 400 + 3);
    ReportPreview preview(t, {}, items, {});
    preview.LayOutAll();
    EXPECT_EQ(preview.KnownPages(), 401);
    // The pages are far apart and out of order, so each one may have to be laid out again from its
    // first record.
    for (const int page : {401, 350, 2, 399, 1}) {
        SCOPED_TRACE(page);
        preview.ShowPage(page);
        ASSERT_EQ(preview.CurrentPage(), page);
        const Page* shown = preview.ShownPage();
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->number, page);
        // firstRecord counts from zero: page 401 starts at record 16,000, and its first text is
        // "ITEM 16001 DESC".
        EXPECT_EQ(shown->firstRecord, 40L * (page - 1));
        EXPECT_EQ(shown->items.front().text, "ITEM " + std::to_string(40 * (page - 1) + 1) + " DESC");
    }
}

TEST(ReportPreview, ExportFromThePreviewWritesEveryPage) {
    testing::TempFolder folder;
    const Template t = Shipped(2);
    TableSource items = Items(25);
    ReportPreview preview(t, {}, items, {});
    // Only page 2 is shown before the export, but the export must still run over all 25 records.
    preview.ShowPage(2);
    preview.ExportTo(QString::fromStdString(folder.File("all.pdf")));
    const std::string text = ToolOutput("pdftotext", {QString::fromStdString(folder.File("all.pdf")), "-"});
    // Twenty-five tags at ten a page make three pages.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\f'), 3);
    ExpectInOrder(text, {"Item 1", "Item 25"});
    // The preview still shows its pages after the export ran over the records again.
    preview.ShowPage(3);
    EXPECT_EQ(preview.CurrentPage(), 3);
}

// Every shipped layout holds its texts whole at the largest values a shop's tags carry (the demo's
// longest description and largest price among them): nothing is cut by its box, in height or
// width, at the resolution of the pictures and at the PDF's.
TEST(ShippedTemplates, FieldsHoldTheirTextsAtTheLargestValues) {
    // The description holds two UTF-8 accented letters, so substr(0, 21) below counts bytes, not
    // characters.
    const std::string description = "P\xc3\xa2t\xc3\xa9 de Campagne Classique 20 x 25g";
    TableSource largest({"M_PLUCODE", "M_DESC", "M_SHORTDESC", "M_BARCODE", "M_STOCKPACK", "M_DEPARTMENT", "M_MINLEVEL",
                         "M_ORDQTY", "M_Price1", "M_Price2"},
                        {{"1099999", description, description.substr(0, 21), "9550000000018", "BOX", "DP0020", "99999",
                          "99999", "200", ".49"}});
    for (int n = 1; n <= 4; ++n) {
        const Template t = Shipped(n);
        PageLayout layout(t, largest);
        const std::optional<Page> page = layout.NextPage();
        ASSERT_TRUE(page) << n;
        for (const double dpi : {300.0, 1200.0}) {
            QImage device(8, 8, QImage::Format_RGB32);
            const double s = dpi / 25.4;
            // The 8 × 8 image serves only as a device carrying the resolution: 300 dpi is 300 /
            // 25.4 × 1000 ≈ 11,811 dots per metre.
            device.setDotsPerMeterX(static_cast<int>(s * 1000 + 0.5));
            device.setDotsPerMeterY(static_cast<int>(s * 1000 + 0.5));
            for (const PageItem& item : page->items) {
                const Element& e = *item.element;
                if (e.kind != ElementKind::Text && e.kind != ElementKind::Field)
                    continue;
                // Positions and sizes in millimetres are scaled to device pixels, so the same
                // layout is checked at both resolutions.
                const QRectF box(item.x.ToMm() * s, item.y.ToMm() * s, e.width.ToMm() * s, e.height.ToMm() * s);
                const QString text = QString::fromStdString(item.text);
                // Half a pixel of slack on each side absorbs rounding between the clip and the
                // measured letters.
                const QRectF clip = TextClip(box, s).adjusted(-0.5, -0.5, 0.5, 0.5);
                const QRectF letters = TextExtent(e, text, box, &device);
                EXPECT_TRUE(clip.contains(letters))
                    << "layout " << n << " at " << dpi << " dpi: the letters of \"" << item.text << "\" run from "
                    << (letters.top() - box.top()) / s << " to " << (letters.bottom() - box.top()) / s
                    << " mm down and " << letters.width() / s << " mm across in a box " << e.height.ToMm() << " x "
                    << e.width.ToMm() << " mm";
            }
        }
    }
}

// Export asks where in the user's documents (else home), not in the program folder, says where
// the file went, and opens the next time in the folder of the last export.
TEST(ReportPreview, ExportOpensWhereTheUserKeepsFilesAndSaysWhereItWent) {
    testing::TempFolder folder;
    const Template t = Shipped(2);
    TableSource items = Items(3);
    ReportPreview preview(t, {}, items, {});
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // When the user has no documents folder, the first export opens in the home folder.
    const QString first = QFileInfo(documents).isDir() ? documents : QDir::homePath();
    const QString saved = QDir(QString::fromStdString(folder.Path())).absolutePath();
    QAction* exportAction = preview.findChild<QAction*>("actExport");
    ASSERT_TRUE(exportAction);

    // The first export opens in the default folder; the second must open in the folder the first
    // export saved to.
    for (const auto& [opensIn, name] : {std::pair{first, QString("one.pdf")}, std::pair{saved, QString("two.pdf")}}) {
        QString openedIn, shown;
        // The handler answers the next modal window; anything other than the file dialog is closed
        // so that the test cannot hang.
        testing::OnNextModal([&, name = name](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            if (!dialog) {
                if (modal)
                    modal->close();
                return;
            }
            openedIn = QDir(dialog->directory()).absolutePath();
            // Set up before the dialog is accepted, so that the confirmation box that follows the
            // export is answered and its text kept in shown.
            testing::AnswerNextMessageBox(&shown);
            dialog->selectFile(saved + "/" + name);
            QMetaObject::invokeMethod(dialog, "accept");
        });
        exportAction->trigger();
        EXPECT_EQ(openedIn, QDir(opensIn).absolutePath());
        EXPECT_TRUE(QFileInfo(saved + "/" + name).isFile()) << name.toStdString();
        // The confirmation names the path with native separators after a line break.
        EXPECT_EQ(shown, "The report was exported to\n" + QDir::toNativeSeparators(saved + "/" + name));
    }
}

} // namespace
} // namespace zelkon::report
