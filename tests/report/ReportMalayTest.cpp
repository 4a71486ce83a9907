// The report preview, the designer and its page dialog opened with the Malay translation: their
// captions and a message of theirs reach the user in Malay.
#include "common/Errors.h"
#include "report/PageDialog.h"
#include "report/ReportDesigner.h"
#include "report/ReportOutput.h"
#include "report/ReportPreview.h"
#include "report/TemplateFile.h"
#include "shell/QtMessages.h"
#include "support/ScreenChecks.h"
#include "support/TempFolder.h"

#include <QApplication>
#include <QTranslator>

#include <gtest/gtest.h>

#include <initializer_list>

namespace zelkon::report {
namespace {

// A one-record template with a title, which the preview caption repeats after its translated
// prefix; the designer test writes this same text to a file and reads it back.
const char* const kTag = R"(zelkon-report 1
title "Tag Rak"
page width=100 height=100 left=5 top=5 right=5 bottom=5
band page-header height=10
band detail height=40
  field x=20 y=10 w=40 h=6 field=M_DESC size=14
)";

// The ampersand marks the shortcut letter and may move in translation, as "&Print" becoming
// "Ceta&k", so both sides are written exactly as the widgets hold them.
struct Caption {
    const char* english;
    const char* malay;
};

class InMalay : public ::testing::Test {
  protected:
    // The translator must be loaded and installed before any window is built, because captions are
    // set while the window is constructed; the ASSERT ends the test when the Malay catalogue
    // cannot be loaded from ZELKON_LANGUAGE_DIR.
    void SetUp() override {
        ASSERT_TRUE(malay_.load("zelkon_ms", ZELKON_LANGUAGE_DIR));
        QApplication::installTranslator(&malay_);
    }
    // Removing the translator leaves later tests in the same process with English captions.
    void TearDown() override { QApplication::removeTranslator(&malay_); }

    // Each caption is shown in Malay somewhere in the window, and nowhere in English.
    static void ExpectMalay(QWidget* window, std::initializer_list<Caption> captions) {
        // The shown texts are gathered once, then each caption is matched as a whole string, so a
        // caption that is only partly translated matches neither side.
        const QStringList texts = testing::ShownTexts(window);
        for (const Caption& c : captions) {
            EXPECT_TRUE(texts.contains(QString::fromUtf8(c.malay)))
                << c.malay << " in " << texts.join(" | ").toStdString();
            // Checking for the English text as well catches a caption left untranslated beside a
            // translated copy elsewhere in the window.
            EXPECT_FALSE(texts.contains(QString::fromUtf8(c.english))) << c.english;
        }
    }

    testing::TempFolder folder_;
    // One record is enough for the preview to have a page; the column M_DESC is the one the
    // template's field reads.
    TableSource source_{{"M_PLUCODE", "M_DESC"}, {{"100234", "Kopi O"}}};

  private:
    QTranslator malay_;
};

TEST_F(InMalay, ReportPreview) {
    // The template is parsed from text, so the title "Tag Rak" reaches the caption as written and
    // only its prefix is translated.
    ReportPreview preview(ParseTemplate(kTag, "tag.rtm"), {}, source_, {});
    ExpectMalay(&preview, {
                              {"Print Preview - Tag Rak", "Pratonton Cetakan - Tag Rak"},
                              {"&Print", "Ceta&k"},
                              {"&Export...", "&Eksport..."},
                              {"First", "Pertama"},
                              {"Prior", "Sebelum"},
                              {"Next", "Seterusnya"},
                              {"Last", "Terakhir"},
                              {"Page Width", "Lebar Halaman"},
                              {"Whole Page", "Seluruh Halaman"},
                              {"Zoom In", "Zum Masuk"},
                              {"Zoom Out", "Zum Keluar"},
                              {"&Close", "&Tutup"},
                          });
    // PDF keeps its name in the filter while the PNG label is translated, and the order of the
    // entries is part of the check.
    EXPECT_TRUE(ExportFilter().startsWith("PDF (*.pdf);;Halaman PNG (*.png);;")) << ExportFilter().toStdString();
    try {
        // An extension with no export format throws UserError; its message is passed through
        // QtMessages::Translated, and the file name must come back unchanged inside the Malay
        // text.
        preview.ExportTo("tags.doc");
        ADD_FAILURE() << "exported to an unknown file type";
    } catch (const UserError& e) {
        EXPECT_EQ(QtMessages::Translated(e.GetMessage()), "Jenis fail tidak dikenali: tags.doc");
    }
}

TEST_F(InMalay, ReportDesignerAndPageDialog) {
    // The designer reads a real file, so its title ends in something that depends on the path;
    // only the translated prefix is compared.
    const std::string path = folder_.Write("Print Shelf Tag 9.rtm", kTag);
    ReportDesigner designer(ReadTemplateFile(path), QString::fromStdString(path), &source_);
    EXPECT_TRUE(designer.windowTitle().startsWith("Pereka Laporan - ")) << designer.windowTitle().toStdString();
    ExpectMalay(&designer, {
                               {"&Save", "&Simpan"},
                               {"Save &As...", "Simpan Seb&agai..."},
                               {"&Undo", "&Buat Asal"},
                               {"&Redo", "Buat Se&mula"},
                               {"&Delete", "&Padam"},
                               {"Pa&ge...", "&Halaman..."},
                               {"&Preview", "P&ratonton"},
                               {" Zoom ", " Zum "},
                               {"Elements", "Elemen"},
                               {"Fields", "Medan"},
                               {"Text", "Teks"}, // the element list
                               {"Rectangle", "Segi Empat"},
                               {"Element", "Elemen"}, // the property panel
                               {"Left", "Kiri"},
                               {"Display format", "Format paparan"},
                               {"Word wrap", "Balut perkataan"},
                               {"Text under the bars", "Teks di bawah bar"},
                               {"Band height", "Tinggi jalur"},
                           });

    // The page dialog gets its own copy of the template read from the same file, with the designer
    // as its parent.
    PageDialog page(ReadTemplateFile(path), &designer);
    ExpectMalay(&page, {
                           {"Page", "Halaman"},
                           {"Portrait", "Potret"},
                           {"Landscape", "Landskap"},
                           {"Left margin", "Jidar kiri"},
                           {"Bottom margin", "Jidar bawah"},
                           {"Columns", "Lajur"},
                           {"Column width (0: shared)", "Lebar lajur (0: dikongsi)"},
                       });
}

// A message of the report module that ends an action.
TEST_F(InMalay, ReportMessage) {
    // The path lies inside the temporary folder, where nothing has written it, so opening it as
    // CSV fails.
    const std::string missing = folder_.File("none.csv");
    try {
        CsvSource source(missing);
        ADD_FAILURE() << "read a file that does not exist";
    } catch (const UserError& e) {
        // The path is appended as given, so the translation must carry the argument through
        // untouched.
        EXPECT_EQ(QtMessages::Translated(e.GetMessage()).toStdString(), "Tidak dapat membaca " + missing);
    }
}

} // namespace
} // namespace zelkon::report
