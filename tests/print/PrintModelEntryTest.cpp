// The print rules behind the print screen: the amount pictures, the weight entry, printing and the
// preview, the title, the field switches and where Enter leads.
#include "common/Errors.h"
#include "print/PrintRulesFixture.h"
#include "support/RowName.h"

#include <functional>
#include <ostream>
#include <set>

namespace zelkon {
namespace {

using testing::Money;
using testing::PrintRules;
using M = PrintScreenModel;

struct PictureDecimalsCase {
    const char* picture;
    std::optional<int> decimals;
};
void PrintTo(const PictureDecimalsCase& c, std::ostream* os) { *os << '"' << c.picture << '"'; }

class PictureDecimalsTest : public ::testing::TestWithParam<PictureDecimalsCase> {};

TEST_P(PictureDecimalsTest, FromTheAmountPicture) {
    EXPECT_EQ(PictureDecimals(GetParam().picture), GetParam().decimals) << GetParam().picture;
}

INSTANTIATE_TEST_SUITE_P(PictureDecimals, PictureDecimalsTest,
                         ::testing::ValuesIn(std::vector<PictureDecimalsCase>{
                             {"#,###,##0.00", 2},
                             {"#,###,##0", 0},
                             {"0.0000", 4},
                             {"0.000", 3},
                             {"#.#", 1},
                             {"#,###", std::nullopt},
                             {"", std::nullopt},
                         }));

struct WeightCase {
    const char* name;
    const char* picture;
    const char* digits;
    const char* price;
    const char* entry;
    const char* appended;
    const char* amount;
    const char* weightText; // weightEntry afterwards
    char separator = '.';   // the workstation's
};

void PrintTo(const WeightCase& c, std::ostream* os) { *os << c.name; }

class WeightEntry : public PrintRules {
  protected:
    // Opens the screen for a scale label under the row's settings and enters the row's weight.
    M& EnterRow(const WeightCase& c) {
        settings.AmountPicture = c.picture;
        settings.PluPricePrice = c.digits;
        view.decimalSeparator = c.separator;
        M& m = Open();
        m.session.format.weightPrefix = "21";
        m.session.format.weightLength = "5";
        m.SetWeighing(true);
        Find("1001");
        m.item.unitPrice = Money(c.price);
        m.weightEntry = c.entry;
        m.EnterWeight();
        return m;
    }
};

class EnterWeight : public WeightEntry, public ::testing::WithParamInterface<WeightCase> {};

TEST_P(EnterWeight, AppendsTheWeighedPrice) {
    const WeightCase& c = GetParam();
    M& m = EnterRow(c);
    EXPECT_EQ(m.item.scanCode, std::string("9556001002347") + c.appended) << c.name;
    EXPECT_EQ(m.item.unitPrice, Money(c.amount)) << c.name;
    EXPECT_EQ(m.item.netPrice, Money(c.amount));
    EXPECT_EQ(m.item.weightUnitPrice, Money(c.price));
    EXPECT_EQ(m.weightEntry, c.weightText);
    EXPECT_EQ(m.item.weight, c.weightText);
    EXPECT_EQ(view.focus.back(), PrintControl::NetPrice);
}

INSTANTIATE_TEST_SUITE_P(
    PrintRules, EnterWeight,
    ::testing::ValuesIn(std::vector<WeightCase>{
        // 12.50 x 0.5 = 6.25: "6.25" padded to "006.25", five digits appended
        {"worked_example", "#,###,##0.00", "5", "12.5", "210.500", "00625", "6.25", "0.5"},
        {"thousands_separator_costs_a_digit", "#,##0.00", "5", "1234.5", "211.000", "123450", "1234.5", "1"},
        {"no_decimals_gives_a_digit_more", "#,##0", "5", "625", "211", "000625", "625", "1"},
        {"longer_amount_is_not_cut", "0.00", "3", "1234.5", "212", "246900", "2469", "2"},
        {"comma_separator", "#,###,##0.00", "5", "12.5", "210,500", "00625", "6.25", "0,5", ','},
        // 1.01 x 0.599 = 0.60499: 0.60, not 0.605 first and then 0.61.
        {"rounded_once_from_the_exact_product", "#,##0.00", "5", "1.01", "210.599", "00060", "0.6", "0.599"},
        // 2.01 x 0.5 = 1.005 exactly: half away from zero.
        {"exact_half_rounds_up", "#,##0.00", "5", "2.01", "210.5", "00101", "1.01", "0.5"},
        // 123456789 x 1.005 = 124074072.945: ten significant digits leave one decimal.
        {"at_most_ten_significant_digits", "#,##0.00", "10", "123456789", "211.005", "12407407290", "124074072.9",
         "1.005"},
        {"ten_price_digits", "#,##0.00", "10", "12.5", "210.500", "0000000625", "6.25", "0.5"},
    }),
    [](const auto& row) { return testing::RowName(row.param.name); });

TEST_F(WeightEntry, TheBareWeightNoLongerCarriesThePrefix) {
    M& m = EnterRow({"ten_price_digits", "#,##0.00", "10", "12.5", "210.500", "0000000625", "6.25", "0.5"});
    EXPECT_EQ(m.weightEntry, "0.5");
    m.EnterWeight(); // the bare weight no longer carries the prefix
    EXPECT_EQ(view.errors.back(), "Invalid Input !\r\nWeight input format error define.");
    EXPECT_EQ(view.focus.back(), PrintControl::Weight);
}

// Entering the weight again for the same item gives what a first entry would: it starts from the
// unit price and from the scan code before the first price digits. A price or a scan code that
// changed since then is taken as it now stands.
TEST_F(PrintRules, RepeatedWeightEntryStartsAgainFromTheUnitPriceAndTheScanCode) {
    settings.AmountPicture = "#,##0.00";
    settings.PluPricePrice = "5";
    M& m = Open();
    m.session.format.weightLength = "5";
    m.SetWeighing(true);
    Find("1001");
    m.item.unitPrice = Money("64.86");
    struct Step {
        const char* name;
        std::function<void()> before;
        const char* entry;
        const char* appended;
        const char* amount;
        const char* unitPrice;
    } steps[] = {
        {"first entry: 64.86 x 1.25 = 81.075", [] {}, "1.250", "08108", "81.08", "64.86"},
        {"the same weight again", [] {}, "1.250", "08108", "81.08", "64.86"},
        {"another weight", [] {}, "2", "12972", "129.72", "64.86"},
        {"a price typed over the weighed one", [&] { m.item.unitPrice = Money("10"); }, "1", "01000", "10", "10"},
        {"another print level refills the price", [&] { m.ChoosePriceLevel("L2"); }, "1", "01300", "13", "13"},
        {"a new key search refills both", [&] { Find("1001"); }, "0.5", "00650", "6.5", "13"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        s.before();
        m.weightEntry = s.entry;
        m.EnterWeight();
        EXPECT_EQ(m.item.scanCode, std::string("9556001002347") + s.appended);
        EXPECT_EQ(m.item.unitPrice, Money(s.amount));
        EXPECT_EQ(m.item.netPrice, Money(s.amount));
        EXPECT_EQ(m.item.weightUnitPrice, Money(s.unitPrice));
    }
}

// Errors of the weight entry end it before anything changed.
struct ScaleErrorCase {
    const char* name;
    const char* picture;
    const char* digits; // PLUPRICE_PRICE
    const char* length; // WEIGHT_LENGTH; no prefix
    const char* price;
    const char* entry;
    const char* message;
    char separator = '.';
};
void PrintTo(const ScaleErrorCase& c, std::ostream* os) { *os << c.name; }

class ScaleInputErrors : public PrintRules, public ::testing::WithParamInterface<ScaleErrorCase> {};

TEST_P(ScaleInputErrors, EndTheEntryAndChangeNothing) {
    const ScaleErrorCase& c = GetParam();
    settings.AmountPicture = c.picture;
    settings.PluPricePrice = c.digits;
    view.decimalSeparator = c.separator;
    M& m = Open();
    m.session.format.weightLength = c.length;
    m.SetWeighing(true);
    Find("1001");
    m.item.unitPrice = Money(c.price);
    m.weightEntry = c.entry;
    try {
        m.EnterWeight();
        ADD_FAILURE() << "no error";
    } catch (const UserError& e) {
        EXPECT_EQ(std::string(e.what()), c.message);
    }
    EXPECT_EQ(m.item.scanCode, "9556001002347");
    EXPECT_EQ(m.item.unitPrice, Money(c.price));
    EXPECT_EQ(m.item.weightUnitPrice, Currency{});
    EXPECT_EQ(m.weightEntry, c.entry);
}

INSTANTIATE_TEST_SUITE_P(
    PrintRules, ScaleInputErrors,
    ::testing::Values(
        ScaleErrorCase{"point_under_a_comma_separator", "#,##0.00", "5", "5", "12.5", "0.500",
                       "'0.500' is not a valid floating point value", ','},
        ScaleErrorCase{"comma_under_a_point_separator", "#,##0.00", "5", "5", "12.5", "0,500",
                       "'0,500' is not a valid floating point value"},
        ScaleErrorCase{"largest_unit_price_weighed_twice", "#,##0.00", "5", "5", "922337203685477", "2",
                       "Weighed price too large for the scale barcode: 1844674407370954 (at most 10 significant "
                       "digits)"},
        ScaleErrorCase{"weight_of_24_nines", "#,##0.00", "5", "24", "12.5", "999999999999999999999999",
                       "Weighed price too large for the scale barcode: 12499999999999999999999987.5 (at most 10 "
                       "significant digits)"},
        ScaleErrorCase{"forty_weight_characters", "#,##0.00", "5", "40", "12.5",
                       "1000000000000000000000000000000000000000",
                       "Weighed price too large for the scale barcode: 1.25E40 (at most 10 significant digits)"},
        ScaleErrorCase{"rounding_up_to_eleven_digits", "#,##0", "5", "5", "9999999999.5", "1",
                       "Weighed price too large for the scale barcode: 9999999999.5 (at most 10 significant digits)"},
        // Without decimals from the picture no digits are written; the amount still has to fit.
        ScaleErrorCase{"beyond_the_currency", "#,###", "5", "24", "12.5", "999999999999999999999999",
                       "Amount out of range: 12499999999999999999999987.5 (the largest amount is "
                       "922,337,203,685,477.5807)"},
        ScaleErrorCase{"price_digits_beyond_any_label", "#,##0.00", "200000000", "5", "12.5", "0.5",
                       "PLUPRICE_PRICE in section POS of Setup.ini is 200000000: a scale barcode carries 0 to 10 "
                       "price digits"},
        ScaleErrorCase{"eleven_price_digits", "#,##0.00", "11", "5", "12.5", "0.5",
                       "PLUPRICE_PRICE in section POS of Setup.ini is 11: a scale barcode carries 0 to 10 price "
                       "digits"},
        ScaleErrorCase{"negative_price_digits", "#,##0.00", "-1", "5", "12.5", "0.5",
                       "PLUPRICE_PRICE in section POS of Setup.ini is -1: a scale barcode carries 0 to 10 price "
                       "digits"}),
    [](const ::testing::TestParamInfo<ScaleErrorCase>& row) { return std::string(row.param.name); });

TEST_F(PrintRules, WeightThatIsNotANumberIsAnError) {
    settings.PluPricePrice = "5";
    M& m = Open();
    m.session.format.weightLength = "3";
    m.weightEntry = "1x5";
    EXPECT_THROW(m.EnterWeight(), UserError);
    m.weightEntry = "0.5";
    m.session.format.weightLength = "";
    try {
        m.EnterWeight();
        FAIL() << "no error";
    } catch (const InvalidInteger& e) {
        EXPECT_EQ(std::string(e.what()),
                  "'' is not a valid integer value\r\n[GENERAL] WEIGHT_LENGTH\r\n" + settings.CurrentFormatSet.Path());
    }
}

TEST_F(PrintRules, PrintClearsTheScreenInInteractiveUse) {
    M& m = Find("1001");
    m.item.quantity = 2;
    m.item.quantityText = "2";
    std::string job;
    m.Print([&](const LabelJob& j) { job = j; });
    EXPECT_EQ(job, "\r\n2\r\n\r\n"); // empty templates: head, count 2, end
    EXPECT_EQ(m.item.pluCode, "");
    EXPECT_EQ(m.item.pluText, "");
    EXPECT_EQ(view.focus.back(), PrintControl::Key);

    EXPECT_THROW(m.Print([](const LabelJob&) {}), SilentAbort);
}

// The preview draws the job that "&OK" sends, without changing what the screen holds: a weighed
// item on a two-column label printed as single rows, where the weight and the halved quantity go
// into the job only on their way out.
TEST_F(PrintRules, PreparedJobIsThePrintedJobAndLeavesTheModelAsItWas) {
    settings.AmountPicture = "#,##0.00";
    M& m = Find("1001");
    m.session.singleRowForTwoColumns = true;
    LabelFormat& f = m.session.format;
    f.startPrint = "S";
    f.quantity = "Q";
    f.endPrint = "E";
    f.columns = "2";
    f.currency = "RM";
    f.SetFlag(LabelField::UnitOfMeasure, true);
    f.Template(1, LabelField::UnitOfMeasure) = "W";
    m.weighing = true;
    m.item.scaleMode = false; // the weight was switched on after the item was last filled
    m.weightEntry = "1.250";
    m.item.weightUnitPrice = Money("15.63");
    m.item.netPrice = m.item.unitPrice; // sold at its unit price: no discount block
    m.item.quantity = 5;
    m.item.quantityText = "5";

    const M::PreparedLabel prepared = m.PreparedJob();
    // 5 labels as single rows are 3 on the screen, and 3 labels on two columns are 2 rows.
    EXPECT_EQ(prepared.job, "S\r\nW1.250 PKT  RM 15.63\r\nQ2\r\nE\r\n");
    EXPECT_EQ(prepared.item.quantity, 3);
    EXPECT_TRUE(prepared.item.scaleMode);
    EXPECT_EQ(m.item.quantity, 5);
    EXPECT_FALSE(m.item.scaleMode);

    m.InteractiveMode = false; // the screen keeps the item printed
    std::vector<LabelJob> printed;
    m.Print([&](const LabelJob& job) {
        EXPECT_EQ(m.item.quantity, 3); // the item as printed while its job goes out
        printed.push_back(job);
    });
    EXPECT_EQ(printed, std::vector<LabelJob>{prepared.job});
    EXPECT_EQ(m.item.quantity, 3);
    EXPECT_EQ(m.item.quantityText, "3");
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
struct WindowTitleCase {
    const char* name;
    const char* usingDriver; // nullptr: the key is not in the file
    const char* driver;
    const char* title;
    std::vector<std::string> madeCurrent;
};
void PrintTo(const WindowTitleCase& c, std::ostream* os) { *os << c.name; }

class WindowTitle : public PrintRules, public ::testing::WithParamInterface<WindowTitleCase> {};

TEST_P(WindowTitle, NamesTheOutputAndANamedQueueBecomesCurrent) {
    const WindowTitleCase& c = GetParam();
    IniFile ini(dir.File("Barcode.Ini"));
    for (const auto& [key, value] :
         {std::pair{"COM_PORT", "2"}, {"BAUD_RATE", "19200"}, {"PARITY", "e"}, {"DATA_BITS", "7"}, {"STOP_BITS", "2"}})
        ini.WriteString("CX200", key, value);
    ini.WriteString("CX200", "USING_PRINTER_DRIVER", c.usingDriver ? c.usingDriver : "");
    ini.WriteString("CX200", "PRINTER_DRIVER", c.driver ? c.driver : "");
    view.printersMadeCurrent.clear();
    const M& m = Open();
    EXPECT_EQ(m.windowTitle, c.title);
    EXPECT_EQ(view.printersMadeCurrent, c.madeCurrent);
}

INSTANTIATE_TEST_SUITE_P(
    PrintRules, WindowTitle,
    ::testing::ValuesIn(std::vector<WindowTitleCase>{
        {"port", nullptr, nullptr, "Sato CX200 Printing Module - COM2 19200 E 7 2", {}},
        {"blank queue name is the port", nullptr, "   ", "Sato CX200 Printing Module - COM2 19200 E 7 2", {}},
        {"named queue", "0", "Label Queue", "Sato CX200 Printing Module - Label Queue", {"Label Queue"}},
        {"port through the driver wins over the queue",
         "1",
         "Label Queue",
         "Sato CX200 Printing Module - MSCOM2 19200 E 7 2",
         {}},
    }),
    [](const auto& row) { return testing::RowName(row.param.name); });

// AMT_PICTURE decides the decimals shown; a picture that decides none keeps the design formats,
// the price with thousands separators and the scale amounts without.
struct DisplayPictureCase {
    const char* amountPicture;
    const char* price;
    const char* scale;
};
void PrintTo(const DisplayPictureCase& c, std::ostream* os) { *os << '"' << c.amountPicture << '"'; }

class DisplayPictures : public PrintRules, public ::testing::WithParamInterface<DisplayPictureCase> {};

TEST_P(DisplayPictures, FromTheAmountPicture) {
    const DisplayPictureCase& c = GetParam();
    settings.AmountPicture = c.amountPicture;
    const M& m = Open();
    EXPECT_EQ(m.session.pricePicture, c.price);
    EXPECT_EQ(m.session.scalePicture, c.scale);
}

INSTANTIATE_TEST_SUITE_P(PrintRules, DisplayPictures,
                         ::testing::ValuesIn(std::vector<DisplayPictureCase>{
                             {"#,###,##0.00", "#,##0.00", "#,##0.00"},
                             {"#,###,##0", "#,##0", "#,##0"},
                             {"#,##0.0000", "#,##0.0000", "#,##0.0000"},
                             {"0.000", "#,##0.000", "#,##0.000"},
                             {"#,##0.0", "#,##0.0", "#,##0.0"},
                             {"#,###", "#,##0.00", "0.00"},
                             {"", "#,##0.00", "0.00"},
                         }));

// The field switches show their item fields; the scan code stays while any of the four barcode
// fields is on; the second description narrows the first.
struct FieldSwitchCase {
    const char* name;
    std::vector<const char*> on;
    std::set<ItemField> shown;
    bool narrow;
};
void PrintTo(const FieldSwitchCase& c, std::ostream* os) { *os << c.name; }

class FieldSwitches : public PrintRules, public ::testing::WithParamInterface<FieldSwitchCase> {};

TEST_P(FieldSwitches, DecideWhatTheScreenShows) {
    const FieldSwitchCase& c = GetParam();
    dir.Write("Barcode.Ini", "[GENERAL]\r\nMODEL=MN4\r\n[MN4]\r\nSDESCRIPTION=y\r\n");
    IniFile ini(dir.File("Barcode.Ini"));
    for (const char* key : c.on)
        ini.WriteString("MN4", key, "Y");
    settings.CurrentModel = "MN4";
    const M& m = Open();
    std::set<ItemField> shown, listed;
    for (const auto& [field, visible] : m.shownFields) {
        listed.insert(field);
        if (visible)
            shown.insert(field);
    }
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(m.narrowDescription, c.narrow);
    // Every one of the 20 item fields is decided, each once.
    EXPECT_EQ(m.shownFields.size(), 20u);
    EXPECT_EQ(listed.size(), 20u);
}

using I = ItemField;
INSTANTIATE_TEST_SUITE_P(
    PrintRules, FieldSwitches,
    ::testing::ValuesIn(std::vector<FieldSwitchCase>{
        {"nothing on", {}, {}, false},
        {"code 39 alone keeps the scan code", {"BARCODE39"}, {I::ScanCode}, false},
        {"bar text alone keeps the scan code", {"BARTEXT"}, {I::ScanCode}, false},
        {"both descriptions", {"DESCRIPTION", "DESCRIPTION_2"}, {I::Description, I::Description2}, true},
        {"lower-case y is off", {}, {}, false},
        {"price, serial number and supplier",
         {"PRICE", "SN", "SUPPLIER"},
         {I::UnitPrice, I::SerialNumber, I::Supplier},
         false},
    }),
    [](const auto& row) { return testing::RowName(row.param.name); });

// Enter in the key: the quantity takes the focus and the key search runs, which may send the focus
// on to the weight or back to the key.
struct EnterInTheKeyCase {
    const char* name;
    const char* key;
    bool onlyExisting, scale;
    PrintControl last;
    const char* keyAfter;
};
void PrintTo(const EnterInTheKeyCase& c, std::ostream* os) { *os << c.name; }

class EnterInTheKey : public PrintRules, public ::testing::WithParamInterface<EnterInTheKeyCase> {};

TEST_P(EnterInTheKey, EndsInTheQuantityTheWeightOrBackInTheKey) {
    const EnterInTheKeyCase& c = GetParam();
    IniFile(dir.File("Barcode.Ini")).WriteString("GENERAL", "ONLY_EXISTING_PLU", c.onlyExisting ? "1" : "0");
    M& m = Open();
    m.SetWeighing(c.scale);
    view.focus.clear();
    m.item.pluCode = c.key;
    EXPECT_FALSE(m.Enter(PrintControl::Key));
    ASSERT_FALSE(view.focus.empty());
    EXPECT_EQ(view.focus.front(), PrintControl::Quantity);
    EXPECT_EQ(view.focus.back(), c.last);
    EXPECT_EQ(m.item.pluCode, c.keyAfter);
}

INSTANTIATE_TEST_SUITE_P(PrintRules, EnterInTheKey,
                         ::testing::ValuesIn(std::vector<EnterInTheKeyCase>{
                             {"found", "1001", false, false, PrintControl::Quantity, "1001"},
                             {"found on a scale label", "1001", false, true, PrintControl::Weight, "1001"},
                             {"empty key stays in the quantity", "", false, true, PrintControl::Quantity, ""},
                             {"unknown key", "9999", false, false, PrintControl::Quantity, "9999"},
                             {"unknown key with only existing PLU", "9999", true, false, PrintControl::Key, ""},
                         }),
                         [](const auto& row) { return testing::RowName(row.param.name); });

TEST_F(PrintRules, EnterInTheOtherControls) {
    M& m = Find("1001");
    // The offer date: on to the quantity, and the price follows the date.
    m.priceType = M::OfferPrice;
    m.activeOffer = true;
    m.Reprice(M::PriceChange::PriceType);
    EXPECT_EQ(m.item.unitPrice, Money("9.9"));
    m.matchDate = {2027, 1, 1};
    view.focus.clear();
    EXPECT_FALSE(m.Enter(PrintControl::OfferDate));
    EXPECT_EQ(view.focus, std::vector{PrintControl::Quantity});
    EXPECT_EQ(m.item.unitPrice, Currency{}) << "the offer ended on 31/12/2026";
    // The quantity asks for the print action; the net price moves on to "&OK".
    EXPECT_TRUE(m.Enter(PrintControl::Quantity));
    view.focus.clear();
    EXPECT_FALSE(m.Enter(PrintControl::NetPrice));
    EXPECT_EQ(view.focus, std::vector{PrintControl::PrintButton});
}

} // namespace
} // namespace zelkon
