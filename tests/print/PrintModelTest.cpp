#include "common/Errors.h"
#include "print/FakePrintData.h"
#include "print/RecordingView.h"
#include "print/PrintModel.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zelkon {
namespace {

using testing::FakePrintData;
using testing::RecordingView;
using testing::TempFolder;
using M = PrintScreenModel;


Currency Money(const char* text) { return *ParseCurrency(text); }

StockItem Item(std::string plu, std::string barcode, std::string alu, std::string link) {
    StockItem i;
    i.pluCode = std::move(plu);
    i.barcode = std::move(barcode);
    i.alu = std::move(alu);
    i.linkId = std::move(link);
    i.description = "Kopi O Kaw Serbuk Premium 20 x 25g Bungkus"; // 42 characters
    i.shortDescription = "Kopi O Kaw 20x25g Pkt";            // 21 characters
    i.otherDescription = "Caf\xc3\xa9 noir";                   // UTF-8 from the database
    i.department = "D01";
    i.category = "C01";
    i.group = "G01";
    i.brand = "B01";
    i.color = "BLACK";
    i.size = "500G";
    i.stockPack = "PKT";
    i.expire = DateTime{2027, 3, 31};
    return i;
}

// A shop with two stores, three items and price levels; the format set in a temporary folder.
class PrintRules : public ::testing::Test {
protected:
    void SetUp() override {
        data.stores = {{"HQ", "Head Office", "", "KEDAI HQ", "L1"}, {"S02", "Branch", "", "KEDAI 2", "L2"}};
        data.items = {Item("1001", "9556001002347", "A-1001", "L1001"), Item("1002", "9556001002354", "A-1002", "L1002"),
                      Item("2001", "20010000", "A-2001", "L2001")};
        data.items[2].color.reset();
        data.prices["L1001"] = {
            {"L1", Money("12.5"), Money("9.9"), 1, 0, "T", DateTime{2026, 12, 1}, DateTime{2026, 12, 31}},
            {"L1", Money("11"), std::nullopt, 10, 0, std::nullopt, std::nullopt, std::nullopt},
            {"L2", Money("13"), Money("10"), 1, 0, "F", DateTime{2026, 1, 1}, DateTime{2026, 12, 11}},
        };
        data.suppliers["L1001"] = {"S001", "S009"};
        data.extraBarcodes["111"] = "L1001";
        data.extraBarcodes["9556001002347"] = "L1001";
        data.codes[{CodeTable::Brand, "B01"}] = "Aroma";
        dir.Write("Barcode.Ini", "[GENERAL]\r\nMODEL=CX200\r\nPRICE_TYPE=0\r\nDESC_TYPE=0\r\nBARCODE_TYPE=1\r\n"
                                 "[CX200]\r\n1ST_DESCRIPTION=15\r\n");
        settings = LoadAppSettings(dir.Path());
        settings.DefaultStore = "HQ";
    }

    M& Open() {
        model = std::make_unique<M>(settings, data, view);
        model->FormCreate();
        model->FormShow();
        return *model;
    }

    M& Find(const std::string& key) {
        M& m = model ? *model : Open();
        m.item.pluCode = key;
        m.edtPluExit();
        return m;
    }

    TempFolder dir;
    FakePrintData data;
    RecordingView view;
    AppSettings settings;
    std::unique_ptr<M> model;
};

TEST_F(PrintRules, KeySearchFillsEveryField) {
    M& m = Find("1001");
    EXPECT_EQ(m.item.description, "Kopi O Kaw Serb");
    EXPECT_EQ(m.item.description2, "uk Premium 20 x 25g Bungk"); // characters 16 to 40
    EXPECT_EQ(m.item.otherDescription, "Caf\xe9 noir");         // in the label's code page
    EXPECT_EQ(m.item.scanCode, "9556001002347");
    EXPECT_EQ(m.item.pluText, "1001");
    EXPECT_EQ(m.item.aluText, "A-1001");
    EXPECT_EQ(m.item.attribute, "BLACK");
    EXPECT_EQ(m.item.unitOfMeasure, "PKT");
    EXPECT_EQ(m.item.expiryDate, "3/31/2027");
    EXPECT_EQ(m.item.supplier, "S001");
    EXPECT_EQ(m.item.documentDate, "11/12/2026");
    EXPECT_EQ(m.item.company, "KEDAI HQ");
    EXPECT_EQ(m.item.unitPrice, Money("12.5"));
    EXPECT_TRUE(m.dgPriceVisible);
    EXPECT_EQ(m.item.quantity, 1);
    EXPECT_EQ(view.focus.back(), PrintControl::SedtQty);
}

TEST_F(PrintRules, DescriptionSplitByTypeAndLength) {
    struct Case {
        int type;
        int first;
        const char* desc;
        const char* desc2;
    };
    for (Case c : {Case{M::Description, 15, "Kopi O Kaw Serb", "uk Premium 20 x 25g Bungk"},
                   Case{M::ShortDescription, 15, "Kopi O Kaw 20x2", "5g Pk"},
                   Case{M::Description, 40, "Kopi O Kaw Serbuk Premium 20 x 25g Bungk", ""},
                   Case{-1, 15, "", ""}}) {
        M& m = Find("1001");
        m.format.firstDescriptionLength = c.first;
        m.rgDescClick(c.type);
        EXPECT_EQ(m.item.description, c.desc) << c.type << "/" << c.first;
        EXPECT_EQ(m.item.description2, c.desc2);
    }
    EXPECT_EQ(IniFile(dir.File("Barcode.Ini")).ReadString("GENERAL", "DESC_TYPE", "?"), "");
    EXPECT_EQ(model->Label3, "Nil");
}

TEST_F(PrintRules, KeysMatchWholeAndCaseSensitively) {
    data.items[0].pluCode = "AB1";
    for (const char* key : {"ab1", " AB1", "AB", ""}) {
        M& m = Find(key);
        EXPECT_EQ(m.item.pluText, "") << key;
        EXPECT_EQ(m.item.unitPrice, Currency{});
        EXPECT_FALSE(m.dgPriceVisible);
    }
    EXPECT_EQ(Find("AB1").item.pluText, "AB1");
}

TEST_F(PrintRules, ExtraBarcodeBecomesTheMainBarcode) {
    M& m = Open();
    m.rgSearchClick(M::Barcode);
    EXPECT_EQ(IniFile(dir.File("Barcode.Ini")).ReadString("GENERAL", "SEARCH_TYPE", ""), "1");
    Find("111");
    EXPECT_EQ(view.messages, (std::vector<std::string>{"Multiple Barcode Found!\n\r111 -> 9556001002347"}));
    EXPECT_EQ(m.item.pluCode, "9556001002347");
    EXPECT_EQ(m.item.pluText, "1001");
    Find("9556001002347"); // the main barcode passes without a message
    EXPECT_EQ(view.messages.size(), 1u);
}

TEST_F(PrintRules, OnlyExistingPluWipesAnUnknownKey) {
    IniFile(dir.File("Barcode.Ini")).WriteBool("GENERAL", "ONLY_EXISTING_PLU", true);
    M& m = Find("1001");
    Find("9999");
    EXPECT_EQ(m.item.pluCode, "");
    EXPECT_EQ(m.item.pluText, "");
    EXPECT_EQ(view.focus.back(), PrintControl::edtPlu);
}

TEST_F(PrintRules, NullAttributeKeepsThePreviousItemsValue) {
    M& m = Find("1001");
    Find("2001");
    EXPECT_EQ(m.item.attribute, "BLACK"); // 2001 has no colour
    m.BlankAll();
    Find("2001");
    EXPECT_EQ(m.item.attribute, "");
}

TEST_F(PrintRules, CodeOrItsDescription) {
    IniFile(dir.File("Barcode.Ini")).WriteString("GENERAL", "BRAND_CODE_DESC", "1");
    IniFile(dir.File("Barcode.Ini")).WriteString("GENERAL", "GROUP_CODE_DESC", "1");
    M& m = Find("1001");
    EXPECT_EQ(m.item.brand, "Aroma");
    EXPECT_EQ(m.item.group, "G01"); // no row in the group table: the code stays
    EXPECT_EQ(m.item.category, "C01");
}

TEST_F(PrintRules, DialogDrivenKeepsSupplierAndDateAndLocatesByLinkId) {
    M& m = Open();
    m.DialogDriven = true;
    m.item.pluCode = "L1001";
    m.item.supplier = "S777";
    m.item.documentDate = "01/11/2026";
    m.FillItemFields();
    EXPECT_EQ(m.item.pluText, "1001");
    EXPECT_EQ(m.item.supplier, "S777");
    EXPECT_EQ(m.item.documentDate, "01/11/2026");
}

TEST_F(PrintRules, FailedLinkIdLocateLeavesTheTableOnTheFirstItemOfTheSearchOrder) {
    M& m = Open();
    m.rgSearchClick(M::Barcode);
    m.DialogDriven = true;
    m.item.pluCode = "L9999";
    m.FillItemFields();
    ASSERT_TRUE(m.current.has_value());
    EXPECT_EQ(m.current->pluCode, "2001"); // barcode 20010000 comes first; in PLU order it would be 1001
}

struct OfferCase {
    const char* name;
    bool active;
    DateTime matchDate;
    const char* expected;
};

TEST_F(PrintRules, OfferPriceFollowsActiveFlagAndDates) {
    const OfferCase cases[] = {
        {"active_row_with_active_ticked", true, {2026, 12, 11}, "9.9"},
        {"active_row_with_active_not_ticked", false, {2026, 12, 11}, "0"},
        {"first_day_of_offer", true, {2026, 12, 1}, "9.9"},
        {"last_day_of_offer", true, {2026, 12, 31}, "9.9"},
        {"day_after_offer", true, {2027, 1, 1}, "0"},
        {"day_before_offer", true, {2026, 11, 30}, "0"},
    };
    M& m = Find("1001");
    m.rgPrice = M::OfferPrice;
    for (const OfferCase& c : cases) {
        m.CheckBox1 = c.active;
        m.matchDate = c.matchDate;
        m.rgPriceClick(M::PriceSender::CheckBox1);
        EXPECT_EQ(m.item.unitPrice, Money(c.expected)) << c.name;
    }
    EXPECT_EQ(m.Label13, "Offer Price");
    EXPECT_TRUE(m.offerControlsEnabled);
    EXPECT_EQ(IniFile(dir.File("Barcode.Ini")).ReadString("GENERAL", "PRICE_TYPE", ""), "1");

    m.SetPrintLevel("L2"); // an "F" row applies only without "Active", up to its last day
    m.CheckBox1 = false;
    m.matchDate = {2026, 12, 11};
    m.rgPriceClick(M::PriceSender::MatchDate);
    EXPECT_EQ(m.item.unitPrice, Money("10"));
    m.SelectPriceRow(1); // the L1 row with OfQty 10 has no offer price
    EXPECT_EQ(m.item.unitPrice, Currency{});
}

TEST_F(PrintRules, LevelRowsAndGrid) {
    M& m = Find("1001");
    EXPECT_EQ(m.priceRow, 0); // OfQty 1 row first
    m.SelectPriceRow(1);
    EXPECT_EQ(m.item.unitPrice, Money("11"));
    m.SetPrintLevel("L9"); // no row of that level
    EXPECT_EQ(m.item.unitPrice, Currency{});
    EXPECT_TRUE(m.dgPriceVisible); // the grid stays as it was
    m.SetPrintLevel("L2");
    EXPECT_EQ(m.item.unitPrice, Money("13"));
}

TEST_F(PrintRules, MissingPriceTypeAlwaysPricesZero) {
    dir.Write("Barcode.Ini", "[GENERAL]\r\nMODEL=CX200\r\nPRICING_GRID=0\r\n");
    M& m = Find("1001");
    EXPECT_EQ(m.Label13, "Nil");
    EXPECT_EQ(m.item.unitPrice, Currency{});
    EXPECT_FALSE(m.dgPriceVisible); // PRICING_GRID off
    EXPECT_EQ(m.Label2, "(Code For Scanning)");
    EXPECT_EQ(m.rgBar, M::ScanBarcode);
}

TEST_F(PrintRules, StoreSelection) {
    settings.DefaultStore = "NONE";
    M& m = Open();
    EXPECT_EQ(m.CurrentStoreCode, "HQ"); // the lowest code
    Find("1001");
    m.wwDBLookupComboDlg1CloseUp(true, "S02");
    EXPECT_EQ(m.CurrentStoreCode, "S02");
    EXPECT_EQ(m.printLevel, "L2");
    EXPECT_EQ(m.item.company, "KEDAI 2");
    EXPECT_EQ(m.item.pluCode, "");
    EXPECT_EQ(m.item.pluText, "");
    m.wwDBLookupComboDlg1CloseUp(false, "");
    EXPECT_EQ(m.CurrentStoreCode, "S02");
    Find("1001");
    EXPECT_EQ(m.item.unitPrice, Money("13"));
}

TEST_F(PrintRules, SearchListChoiceFillsFromTheChosenItem) {
    M& m = Open();
    m.rgSearchClick(M::Alu);
    m.LookupComboDg1CloseUp(true, "L1002");
    EXPECT_EQ(m.item.pluCode, "A-1002");
    EXPECT_EQ(m.item.pluText, "1002");
    EXPECT_EQ(view.focus.back(), PrintControl::SedtQty);
    m.LookupComboDg1CloseUp(false, "");
    EXPECT_EQ(m.item.pluCode, "");
    EXPECT_EQ(m.item.pluText, "");
}

TEST_F(PrintRules, SerialNumberPick) {
    data.units = {{"SN-1", "L1001", "HQ", "F"}, {"SN-2", "L1001", "HQ", "S"}, {"SN-3", "L1001", "S02", "F"},
                  {"SN-4", "L1001", "HQ", "F"}, {"SN-5", "L1002", "HQ", "F"}};
    M& m = Open();
    m.rgBarClick(M::ScanSerialNumber);
    view.pick = "SN-4";
    Find("1001");
    ASSERT_EQ(view.offered.size(), 1u);
    EXPECT_EQ(view.offered[0], (std::vector<std::string>{"SN-1", "SN-4"})); // free units of this store only
    EXPECT_EQ(m.item.scanCode, "SN-4");
    EXPECT_EQ(m.item.serialNumber, "SN-4");

    view.pick.reset(); // cancel: the barcode stays empty, the serial number text as it was
    Find("1001");
    EXPECT_EQ(m.item.scanCode, "");
    EXPECT_EQ(m.item.serialNumber, "SN-4");

    m.InteractiveMode = false;
    Find("1001");
    m.InteractiveMode = true;
    m.DialogDriven = true;
    m.item.pluCode = "L1001";
    m.FillItemFields();
    EXPECT_EQ(view.offered.size(), 2u) << "no prompt outside interactive use";
}

TEST(PictureDecimalsTest, FromTheAmountPicture) {
    struct Case {
        const char* picture;
        std::optional<int> decimals;
    };
    for (Case c : {Case{"#,###,##0.00", 2}, Case{"#,###,##0", 0}, Case{"0.0000", 4}, Case{"0.000", 3},
                   Case{"#.#", 1}, Case{"#,###", std::nullopt}, Case{"", std::nullopt}})
        EXPECT_EQ(PictureDecimals(c.picture), c.decimals) << c.picture;
}

struct WeightCase {
    const char* name;
    const char* picture;
    const char* digits;
    const char* price;
    const char* entry;
    const char* appended;
    const char* amount;
};

TEST_F(PrintRules, WeightEntry) {
    const WeightCase cases[] = {
        // 12.50 x 0.5 = 6.25: "6.25" padded to "006.25", five digits appended
        {"worked_example", "#,###,##0.00", "5", "12.5", "210.500", "00625", "6.25"},
        {"thousands_separator_costs_a_digit", "#,##0.00", "5", "1234.5", "211.000", "123450", "1234.5"},
        {"no_decimals_gives_a_digit_more", "#,##0", "5", "625", "211", "000625", "625"},
        {"longer_amount_is_not_cut", "0.00", "3", "1234.5", "212", "246900", "2469"},
    };
    for (const WeightCase& c : cases) {
        settings.AmountPicture = c.picture;
        settings.PluPricePrice = c.digits;
        M& m = Open();
        m.format.weightPrefix = "21";
        m.format.weightLength = "5";
        m.cbWeightClick(true);
        Find("1001");
        m.item.unitPrice = Money(c.price);
        m.edtWeight = c.entry;
        m.WeightEntry();
        EXPECT_EQ(m.item.scanCode, std::string("9556001002347") + c.appended) << c.name;
        EXPECT_EQ(m.item.unitPrice, Money(c.amount)) << c.name;
        EXPECT_EQ(m.item.netPrice, Money(c.amount));
        EXPECT_EQ(m.item.weightUnitPrice, Money(c.price));
        EXPECT_EQ(view.focus.back(), PrintControl::CedtDiscounted);
    }
    EXPECT_EQ(model->edtWeight, "2");
    model->WeightEntry(); // the bare weight no longer carries the prefix
    EXPECT_EQ(view.errors.back(), "Invalid Input !\r\nWeight input format error define.");
    EXPECT_EQ(view.focus.back(), PrintControl::edtWeight);
}

TEST_F(PrintRules, WeightThatIsNotANumberIsAnError) {
    settings.PluPricePrice = "5";
    M& m = Open();
    m.format.weightLength = "3";
    m.edtWeight = "1x5";
    EXPECT_THROW(m.WeightEntry(), UserError);
    m.edtWeight = "0.5";
    m.format.weightLength = "";
    EXPECT_THROW(m.WeightEntry(), InvalidInteger);
}

TEST_F(PrintRules, PrintClearsTheScreenInInteractiveUse) {
    M& m = Find("1001");
    m.item.quantity = 2;
    m.item.quantityText = "2";
    std::string job;
    m.BitBtn1Click([&](const LabelJob& j) { job = j; });
    EXPECT_EQ(job, "\r\n2\r\n\r\n"); // empty templates: head, count 2, end
    EXPECT_EQ(m.item.pluCode, "");
    EXPECT_EQ(m.item.pluText, "");
    EXPECT_EQ(view.focus.back(), PrintControl::edtPlu);

    EXPECT_THROW(m.BitBtn1Click([](const LabelJob&) {}), SilentAbort);
}

TEST_F(PrintRules, TitleAndItsOutputSuffix) {
    IniFile ini(dir.File("Barcode.Ini"));
    ini.WriteString("CX200", "COM_PORT", "1");
    ini.WriteString("CX200", "BAUD_RATE", "9600");
    ini.WriteString("CX200", "PARITY", "n");
    ini.WriteString("CX200", "DATA_BITS", "8");
    ini.WriteString("CX200", "STOP_BITS", "1");
    M& m = Open();
    EXPECT_EQ(m.title + m.TitleSuffix(), "Sato CX200 Printing Module - COM1 9600 N 8 1");
    ini.WriteString("CX200", "PRINTER_DRIVER", "Label Queue");
    m.FormShow();
    EXPECT_EQ(m.TitleSuffix(), " - Label Queue");
    ini.WriteString("CX200", "USING_PRINTER_DRIVER", "1");
    EXPECT_EQ(m.TitleSuffix(), " - MSCOM1 9600 N 8 1");
    settings.CurrentModel = "ZEBRA";
    m.FormShow();
    EXPECT_EQ(m.title, "Print");
}

// The output named in the title, and the printer queue that becomes current with it.
TEST_F(PrintRules, WindowTitleNamesTheOutputAndANamedQueueBecomesCurrent) {
    struct Case {
        const char* name;
        const char* usingDriver; // nullptr: the key is not in the file
        const char* driver;
        const char* title;
        std::vector<std::string> madeCurrent;
    } cases[] = {
        {"port", nullptr, nullptr, "Sato CX200 Printing Module - COM2 19200 E 7 2", {}},
        {"blank queue name is the port", nullptr, "   ", "Sato CX200 Printing Module - COM2 19200 E 7 2", {}},
        {"named queue", "0", "Label Queue", "Sato CX200 Printing Module - Label Queue", {"Label Queue"}},
        {"port through the driver wins over the queue", "1", "Label Queue",
         "Sato CX200 Printing Module - MSCOM2 19200 E 7 2", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        IniFile ini(dir.File("Barcode.Ini"));
        for (const auto& [key, value] : {std::pair{"COM_PORT", "2"}, {"BAUD_RATE", "19200"}, {"PARITY", "e"},
                                         {"DATA_BITS", "7"}, {"STOP_BITS", "2"}})
            ini.WriteString("CX200", key, value);
        ini.WriteString("CX200", "USING_PRINTER_DRIVER", c.usingDriver ? c.usingDriver : "");
        ini.WriteString("CX200", "PRINTER_DRIVER", c.driver ? c.driver : "");
        view.printersMadeCurrent.clear();
        model.reset();
        const M& m = Open();
        EXPECT_EQ(m.windowTitle, c.title);
        EXPECT_EQ(view.printersMadeCurrent, c.madeCurrent);
    }
}

// AMT_PICTURE decides the decimals shown; a picture that decides none keeps the design formats,
// the price with thousands separators and the scale amounts without.
TEST_F(PrintRules, DisplayPicturesFromTheAmountPicture) {
    struct Case {
        const char* amountPicture;
        const char* price;
        const char* scale;
    } cases[] = {
        {"#,###,##0.00", "#,##0.00", "#,##0.00"}, {"#,###,##0", "#,##0", "#,##0"},
        {"#,##0.0000", "#,##0.0000", "#,##0.0000"}, {"0.000", "#,##0.000", "#,##0.000"},
        {"#,##0.0", "#,##0.0", "#,##0.0"},        {"#,###", "#,##0.00", "0.00"},
        {"", "#,##0.00", "0.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amountPicture);
        settings.AmountPicture = c.amountPicture;
        model.reset();
        const M& m = Open();
        EXPECT_EQ(m.pricePicture, c.price);
        EXPECT_EQ(m.scalePicture, c.scale);
    }
}

// The field switches hide a caption with its control; the scan code stays while any of the four
// barcode fields is on; the second description narrows the first.
TEST_F(PrintRules, FieldSwitchesDecideWhatTheScreenShows) {
    struct Case {
        const char* name;
        std::vector<const char*> on;
        std::vector<std::string> shown;
        bool narrow;
    } cases[] = {
        {"nothing on", {}, {}, false},
        {"code 39 alone keeps the scan code", {"BARCODE39"}, {"Label2", "edtBar"}, false},
        {"bar text alone keeps the scan code", {"BARTEXT"}, {"Label2", "edtBar"}, false},
        {"both descriptions", {"DESCRIPTION", "DESCRIPTION_2"}, {"Label3", "edtDesc", "edtDesc_2"}, true},
        {"lower-case y is off", {}, {}, false},
        {"price, serial number and supplier",
         {"PRICE", "SN", "SUPPLIER"},
         {"Label13", "CedtPrice", "Label28", "edtSNText", "Label23", "edtSupplier"},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dir.Write("Barcode.Ini", "[GENERAL]\r\nMODEL=MN4\r\n[MN4]\r\nSDESCRIPTION=y\r\n");
        IniFile ini(dir.File("Barcode.Ini"));
        for (const char* key : c.on)
            ini.WriteString("MN4", key, "Y");
        settings.CurrentModel = "MN4";
        model.reset();
        const M& m = Open();
        std::vector<std::string> shown;
        for (const auto& [name, visible] : m.fieldControls)
            if (visible)
                shown.push_back(name);
        std::sort(shown.begin(), shown.end());
        std::vector<std::string> expected = c.shown;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(shown, expected);
        EXPECT_EQ(m.narrowDescription, c.narrow);
        // 19 fields with their captions (edtDesc_2 has none) and the scan code with Label2.
        EXPECT_EQ(m.fieldControls.size(), 39u);
    }
}

// Enter in edtPlu: the quantity takes the focus and the key search runs, which may send the focus
// on to the weight or back to the key.
TEST_F(PrintRules, EnterInTheKeyEndsInTheQuantityTheWeightOrBackInTheKey) {
    struct Case {
        const char* name;
        const char* key;
        bool onlyExisting, scale;
        PrintControl last;
        const char* keyAfter;
    } cases[] = {
        {"found", "1001", false, false, PrintControl::SedtQty, "1001"},
        {"found on a scale label", "1001", false, true, PrintControl::edtWeight, "1001"},
        {"empty key stays in the quantity", "", false, true, PrintControl::SedtQty, ""},
        {"unknown key", "9999", false, false, PrintControl::SedtQty, "9999"},
        {"unknown key with only existing PLU", "9999", true, false, PrintControl::edtPlu, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        IniFile(dir.File("Barcode.Ini")).WriteString("GENERAL", "ONLY_EXISTING_PLU", c.onlyExisting ? "1" : "0");
        model.reset();
        M& m = Open();
        m.cbWeightClick(c.scale);
        view.focus.clear();
        m.item.pluCode = c.key;
        EXPECT_FALSE(m.KeyEnter(PrintControl::edtPlu));
        ASSERT_FALSE(view.focus.empty());
        EXPECT_EQ(view.focus.front(), PrintControl::SedtQty);
        EXPECT_EQ(view.focus.back(), c.last);
        EXPECT_EQ(m.item.pluCode, c.keyAfter);
    }
}

TEST_F(PrintRules, EnterInTheOtherControls) {
    M& m = Find("1001");
    // The offer date: on to the quantity, and the price follows the date.
    m.rgPrice = M::OfferPrice;
    m.CheckBox1 = true;
    m.rgPriceClick(M::PriceSender::rgPrice);
    EXPECT_EQ(m.item.unitPrice, Money("9.9"));
    m.matchDate = {2027, 1, 1};
    view.focus.clear();
    EXPECT_FALSE(m.KeyEnter(PrintControl::wwDBDateTimePicker1));
    EXPECT_EQ(view.focus, std::vector{PrintControl::SedtQty});
    EXPECT_EQ(m.item.unitPrice, Currency{}) << "the offer ended on 31/12/2026";
    // The quantity asks for the print action; the net price moves on to "&OK".
    EXPECT_TRUE(m.KeyEnter(PrintControl::SedtQty));
    view.focus.clear();
    EXPECT_FALSE(m.KeyEnter(PrintControl::CedtDiscounted));
    EXPECT_EQ(view.focus, std::vector{PrintControl::BitBtn1});
}

} // namespace
} // namespace zelkon
