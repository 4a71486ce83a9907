// zelkon-label print run as a separate process over the fixture shop (PrintFixture.h), on SQLite
// and on PostgreSQL: the job it writes is the job of `job --item` for the same values.
#include "print/PrintFixture.h"
#include "support/RowName.h"
#include "support/ToolRun.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>

namespace zelkon::testing {
namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The expiry date is written in the regional short form and the weight typed with the regional
// decimal separator: British for these runs unless a test names another locale.
ToolRun Tool(const FixtureShop& shop, std::vector<std::string> args, const std::string& locale = "en_GB.UTF-8") {
    args.insert(args.begin(), {"--folder", shop.Folder()});
    return RunLabelTool(args, shop.Folder(), "LC_ALL=" + locale);
}

// An Argox OS-214 label with most item fields, one line each.
const std::string kFormat = "[OS214]\r\nCOM_PORT=1\r\nBAUD_RATE=9600\r\nPARITY=N\r\nDATA_BITS=8\r\nSTOP_BITS=1\r\n"
                            "START_PRINT=L\r\nCOMPANY=Y\r\n1_COMPANY=C\r\nPLUCODE_TEXT=Y\r\n"
                            "1_PLUCODE_TEXT=K\r\nDESCRIPTION=Y\r\n1_DESCRIPTION=D\r\nODESCRIPTION=Y\r\n"
                            "1_ODESCRIPTION=O\r\nBAREAN13=Y\r\n1_BAR_EAN13=T\r\nBARTEXT=Y\r\n1_BARTEXT=X\r\n"
                            "PRICE=Y\r\n1_PRICE=P\r\nCURRENCY=RM\r\nDEPARTMENT=Y\r\n1_DEPARTMENT=N\r\nBRAND=Y\r\n"
                            "1_BRAND=B\r\nCATEGORY=Y\r\n1_CATEGORY=G\r\nCOLOR=Y\r\n1_COLOR=A\r\nSIZE=Y\r\n"
                            "1_SIZE=S\r\nSTOCK_PACK=Y\r\n1_STOCK_PACK=U\r\nEXPIRE=Y\r\n1_EXPIRE=E\r\nSUPPLIER=Y\r\n"
                            "1_SUPPLIER=V\r\nQUANTITY=Q\r\nEND_PRINT=Z\r\n";

void WriteSettings(const FixtureShop& shop, const std::string& general, const std::string& model = "") {
    shop.WriteFile("Barcode.Ini", "[GENERAL]\r\nMODEL=OS214\r\nAMT_PICTURE=#,##0.00\r\nDESC_TYPE=0\r\n"
                                  "BARCODE_TYPE=1\r\nPRICE_TYPE=0\r\nDEPARTMENT_CODE_DESC=1\r\nBRAND_CODE_DESC=1\r\n" +
                                      general + kFormat + model);
    shop.WriteFile("Register.ini", "[STORE]\r\nDEFAULT_STORE=HQ\r\n");
    shop.WriteFile("Setup.ini", "[POS]\r\nPLUPRICE_PRICE=5\r\n");
}

// Item 1001 as the print screen fills it, in Windows-1252; `extra` adds or overrides keys.
std::string ItemFile(const std::string& company, const std::string& extra) {
    return "[LABEL]\r\n" + extra + "pluCode=1001\r\ncompany=" + company +
           "\r\npluText=1001\r\nbarcodeText=9550000000011\r\naluText=ALU-1001\r\n"
           "description=Kopi Kampung Caf\xe9 Cr\xe8me 1kg\r\notherDescription=Kopi \xd6 ?\r\n"
           "shortDescription=Kopi Kampung\r\ndepartment=Minuman Sejuk\r\nunitOfMeasure=PKT\r\n"
           "expiryDate=31/03/2027\r\ncategory=C01\r\ngroup=G01\r\nbrand=Caf\xe9 Ma\xeetre\r\n"
           "attribute=HITAM\r\nsize=1KG\r\nsupplier=SUP01\r\n";
}

TEST(PrintCommand, DryRunWritesTheJobOfAnItemFileWithTheSameValues) {
    FixtureShop shop;
    WriteSettings(shop, "");
    ToolRun print = Tool(shop, {"print", "--key", "1001", "--qty", "3", "--store", "S02", "--dry-run"});
    ASSERT_EQ(print.status, 0) << print.err;
    EXPECT_EQ(print.err, "");

    shop.WriteFile("item.ini", ItemFile("KEDAI DUA", "scanCode=9550000000011\r\nunitPrice=11\r\nquantity=3\r\n"));
    ToolRun job = Tool(shop, {"job", "--item", shop.Folder() + "/item.ini"});
    ASSERT_EQ(job.status, 0) << job.err;
    EXPECT_EQ(print.out, job.out);
    // The store's header and its level's price, the texts in Windows-1252.
    for (const char* part : {"CKEDAI DUA\r\n", "DKopi Kampung Caf\xe9 Cr\xe8me 1kg\r\n", "PRM 11.00\r\n",
                             "NMinuman Sejuk\r\n", "BCaf\xe9 Ma\xeetre\r\n", "E31/03/2027\r\n", "Q0003\r\n"})
        EXPECT_NE(print.out.find(part), std::string::npos) << BackendName() << ": " << part << "\n" << print.out;
    EXPECT_FALSE(std::filesystem::exists(shop.Folder() + "/Log/Temp")); // no job file
}

// The check warns about the item's barcode, whose check digit is wrong (a printer given its first
// 12 digits prints another item's code), and leaves the job as it is.
TEST(PrintCommand, CheckWarnsEndsWithStatus4AndKeepsTheJob) {
    FixtureShop shop;
    WriteSettings(shop, "");
    ToolRun plain = Tool(shop, {"print", "--key", "1001", "--dry-run"});
    ASSERT_EQ(plain.status, 0) << plain.err;
    ToolRun checked = Tool(shop, {"print", "--key", "1001", "--dry-run", "--check"});
    EXPECT_EQ(checked.status, 4) << checked.err;
    EXPECT_NE(checked.err.find("check: EAN-13 \"9550000000011\" has a wrong check digit (it should be 8)\n"),
              std::string::npos)
        << checked.err;
    EXPECT_EQ(checked.out, plain.out);
}

TEST(PrintCommand, LevelOptionAndWeightEntryGiveTheScaleJob) {
    FixtureShop shop;
    // The scan code grows too long for EAN-13: Code 39 carries it.
    WriteSettings(shop, "WEIGHT_PREFIX=21\r\nWEIGHT_LENGTH=5\r\n", "WITH_SCALE=Y\r\nBARCODE39=Y\r\n1_BAR_CODE39=W\r\n");
    // Weight 0.5 at the MEMBER price 11.00: 5.50, five price digits 00550 after the barcode.
    ToolRun print = Tool(shop, {"print", "--key", "1001", "--level", "MEMBER", "--weight", "210.500", "--dry-run"});
    ASSERT_EQ(print.status, 0) << print.err;
    for (const char* part : {"955000000001100550", "PRM 5.50\r\n", "U0.5 PKT  RM 11.00\r\n"})
        EXPECT_NE(print.out.find(part), std::string::npos) << BackendName() << ": " << part << "\n" << print.out;

    shop.WriteFile("item.ini", ItemFile("KEDAI HQ", "scanCode=955000000001100550\r\nunitPrice=5.5\r\nquantity=1\r\n"
                                                    "scaleMode=1\r\nweight=0.5\r\nweightUnitPrice=11\r\n"
                                                    "netPrice=5.5\r\n"));
    ToolRun job = Tool(shop, {"job", "--item", shop.Folder() + "/item.ini"});
    ASSERT_EQ(job.status, 0) << job.err;
    EXPECT_EQ(print.out, job.out);
}

TEST(PrintCommand, MultipleBarcodeMessageGoesToStandardErrorAndTheItemPrints) {
    FixtureShop shop;
    WriteSettings(shop, "SEARCH_TYPE=1\r\n");
    ToolRun r = Tool(shop, {"print", "--key", "9559999999994", "--dry-run"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "Multiple Barcode Found!\n9559999999994 -> 9550000000011\n");
    EXPECT_NE(r.out.find("K1001\r\n"), std::string::npos) << r.out;
}

struct NotPrintedCase {
    const char* name;
    const char* general;
    const char* model;
    std::vector<std::string> args;
    const char* err;
};
void PrintTo(const NotPrintedCase& c, std::ostream* os) { *os << c.name; }

class WhatTheScreenCouldNotPrint : public ::testing::TestWithParam<NotPrintedCase> {};

TEST_P(WhatTheScreenCouldNotPrint, EndsWithStatus1AndNoJob) {
    const NotPrintedCase& c = GetParam();
    FixtureShop shop;
    WriteSettings(shop, c.general, c.model);
    std::vector<std::string> args{"print"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    args.push_back("--dry-run");
    ToolRun r = Tool(shop, args);
    SCOPED_TRACE(std::string(BackendName()) + ": " + c.err);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, c.err);
    EXPECT_EQ(r.out, "");
}

INSTANTIATE_TEST_SUITE_P(
    PrintCommand, WhatTheScreenCouldNotPrint,
    ::testing::ValuesIn(std::vector<NotPrintedCase>{
        {"hidden_item", "", "", {"--key", "1000"}, "Item not found: Plu Code \"1000\"\n"}, // hidden
        {"unknown_key_with_only_existing_plu",
         "ONLY_EXISTING_PLU=1\r\n",
         "",
         {"--key", "9999"},
         "Item not found: Plu Code \"9999\"\n"},
        {"unknown_alu", "SEARCH_TYPE=2\r\n", "", {"--key", "alu-1001"}, "Item not found: Alu \"alu-1001\"\n"},
        {"unknown_barcode",
         "SEARCH_TYPE=1\r\n",
         "",
         {"--key", "9558888888888"},
         "Item not found: Barcode \"9558888888888\"\n"},
        // Overlong forms of the "1" of 1001 are no "1"
        {"overlong_two_byte_1", "", "", {"--key", "100\xc0\xb1"}, "Item not found: Plu Code \"100\xc3\x80\xc2\xb1\"\n"},
        {"overlong_three_byte_1",
         "",
         "",
         {"--key", "100\xe0\x80\xb1"},
         "Item not found: Plu Code \"100\xc3\xa0\xe2\x82\xac\xc2\xb1\"\n"},
        {"unknown_store", "", "", {"--key", "1001", "--store", "XX"}, "Store not found: XX\n"},
        {"unknown_level", "", "", {"--key", "1001", "--level", "member"}, "Price level not found: member\n"},
        {"weight_without_scale",
         "",
         "",
         {"--key", "1001", "--weight", "210.5"},
         "Scale input is off for model OS214: WITH_SCALE is not Y.\n"},
        {"weight_without_its_prefix",
         "WEIGHT_PREFIX=21\r\nWEIGHT_LENGTH=5\r\n",
         "WITH_SCALE=Y\r\n",
         {"--key", "1001", "--weight", "990.5"},
         "Invalid Input !\nWeight input format error define.\n"},
    }),
    [](const auto& row) { return RowName(row.param.name); });

TEST(PrintCommand, WithoutDryRunTheJobIsDeliveredAsJobSendDoes) {
    FixtureShop shop;
    // COM1 names a device that does not exist: the job file is written, then the port fails.
    WriteSettings(shop, "");
    shop.WriteFile("Ports.ini", "[PORTS]\r\nCOM1=" + shop.Folder() + "/no-such-port\r\n");
    ToolRun print = Tool(shop, {"print", "--key", "1001"});
    const std::string printed = ReadFile(shop.Folder() + "/Log/Temp/Barcode.Txt");
    EXPECT_EQ(print.status, 1);
    EXPECT_EQ(print.err,
              "Unable to open com port: 2 (" + shop.Folder() + "/no-such-port: No such file or directory)\n");
    EXPECT_EQ(print.out, "");

    std::filesystem::remove(shop.Folder() + "/Log/Temp/Barcode.Txt");
    shop.WriteFile("item.ini", ItemFile("KEDAI HQ", "scanCode=9550000000011\r\nunitPrice=12.5\r\nquantity=1\r\n"));
    ToolRun send = Tool(shop, {"job", "--item", shop.Folder() + "/item.ini", "--send"});
    EXPECT_EQ(send.status, print.status);
    EXPECT_EQ(send.err, print.err);
    EXPECT_EQ(ReadFile(shop.Folder() + "/Log/Temp/Barcode.Txt"), printed);
    EXPECT_NE(printed.find("PRM 12.50\r\n"), std::string::npos) << printed;
}

// The choices of the "Setting" page for one print: the type of pricing, "Active" and the offer
// date (match date 11/12/2026 unless given). The format set keeps its PRICE_TYPE.
struct PricingCase {
    const char* name;
    std::vector<std::string> args;
    const char* price;
};
void PrintTo(const PricingCase& c, std::ostream* os) { *os << c.name; }

class PricingOptions : public ::testing::TestWithParam<PricingCase> {};

TEST_P(PricingOptions, PriceAsTheSettingPageDoes) {
    const PricingCase& c = GetParam();
    FixtureShop shop;
    WriteSettings(shop, "");
    SCOPED_TRACE(std::string(BackendName()) + ": " + c.name);
    std::vector<std::string> args{"print", "--key", "1001", "--dry-run"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    ToolRun r = Tool(shop, args);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find(c.price), std::string::npos) << r.out;
    EXPECT_EQ(IniFile(shop.Folder() + "/Barcode.Ini").ReadString("GENERAL", "PRICE_TYPE", ""), "0");
}

INSTANTIATE_TEST_SUITE_P(
    PrintCommand, PricingOptions,
    ::testing::ValuesIn(std::vector<PricingCase>{
        {"active offer with Active ticked",
         {"--pricing", "offer", "--active", "--offer-date", "11/12/2026"},
         "PRM 9.90\r\n"},
        {"active offer without Active", {"--pricing", "offer", "--offer-date", "11/12/2026"}, "PRM 0.00\r\n"},
        {"the day after the offer", {"--pricing", "offer", "--active", "--offer-date", "01/01/2027"}, "PRM 0.00\r\n"},
        {"inactive offer on its only day",
         {"--pricing", "offer", "--level", "WHOLE", "--offer-date", "11/12/2026"},
         "PRM 8.00\r\n"},
        {"unit price", {"--pricing", "unit", "--level", "MEMBER"}, "PRM 11.00\r\n"},
    }),
    [](const auto& row) { return RowName(row.param.name); });

// With the serial number as the code scan, --serial names the unit as the serial number list
// would: a free unit of the item in the store.
struct SerialCase {
    const char* name;
    std::vector<std::string> args;
    int status;
    std::vector<std::string> parts; // of the job: the serial number field and the Code 39 barcode
    const char* err;
};
void PrintTo(const SerialCase& c, std::ostream* os) { *os << c.name; }

class SerialNumberOption : public ::testing::TestWithParam<SerialCase> {};

TEST_P(SerialNumberOption, IsAFreeUnitOfTheStore) {
    const SerialCase& c = GetParam();
    FixtureShop shop;
    WriteSettings(shop, "", "BARCODE39=Y\r\n1_BAR_CODE39=W\r\nSN=Y\r\n1_SN=R\r\n");
    IniFile(shop.Folder() + "/Barcode.Ini").WriteString("GENERAL", "BARCODE_TYPE", "3");
    SCOPED_TRACE(std::string(BackendName()) + ": " + c.name);
    std::vector<std::string> args{"print", "--key", "1001", "--dry-run"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    ToolRun r = Tool(shop, args);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.err, c.err);
    for (const std::string& part : c.parts) {
        EXPECT_NE(r.out.find(part), std::string::npos) << part << "\n" << r.out;
    }
    if (c.status != 0) {
        EXPECT_EQ(r.out, "");
    }
}

INSTANTIATE_TEST_SUITE_P(
    PrintCommand, SerialNumberOption,
    ::testing::ValuesIn(std::vector<SerialCase>{
        {"free in the store", {"--serial", "SN-003"}, 0, {"RSN-003\r\n", "WSN-003\r\n"}, ""},
        {"free in the other store", {"--serial", "SN-004", "--store", "S02"}, 0, {"RSN-004\r\n", "WSN-004\r\n"}, ""},
        {"without --serial",
         {},
         1,
         {},
         "The label's code scan is the serial number: give the unit's serial number with --serial SN\n"},
        {"sold", {"--serial", "SN-002"}, 1, {}, "Serial number SN-002 is not a free unit of this item in store HQ\n"},
        {"free in another store",
         {"--serial", "SN-004"},
         1,
         {},
         "Serial number SN-004 is not a free unit of this item in store HQ\n"},
        {"another item's unit",
         {"--serial", "SN-005"},
         1,
         {},
         "Serial number SN-005 is not a free unit of this item in store HQ\n"},
    }),
    [](const auto& row) { return RowName(row.param.name); });

// The options that do not fit the settings are errors, not ignored.
struct OptionErrorCase {
    const char* name;
    std::vector<std::string> args;
    int status;
    const char* err; // its first line
};
void PrintTo(const OptionErrorCase& c, std::ostream* os) { *os << c.name; }

class OptionsThatDoNotApply : public ::testing::TestWithParam<OptionErrorCase> {};

TEST_P(OptionsThatDoNotApply, AreErrors) {
    const OptionErrorCase& c = GetParam();
    FixtureShop shop;
    WriteSettings(shop, "");
    std::vector<std::string> args{"print", "--key", "1001", "--dry-run"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    ToolRun r = Tool(shop, args);
    SCOPED_TRACE(std::string(BackendName()) + ": " + c.err);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.err.substr(0, r.err.find('\n')), c.err);
    EXPECT_EQ(r.out, "");
}

INSTANTIATE_TEST_SUITE_P(
    PrintCommand, OptionsThatDoNotApply,
    ::testing::ValuesIn(std::vector<OptionErrorCase>{
        // The format set's PRICE_TYPE is the unit price: the settings, not the command line, are at odds.
        {"active_without_offer_pricing",
         {"--active"},
         1,
         "--active and --offer-date apply to offer prices only: give --pricing offer"},
        // A command line that cannot be right is status 2, whatever the settings.
        {"offer_date_with_unit_price",
         {"--pricing", "unit", "--offer-date", "11/12/2026"},
         2,
         "zelkon-label: --active and --offer-date apply to offer prices only: give --pricing offer"},
        {"offer_date_that_does_not_exist",
         {"--pricing", "offer", "--offer-date", "31/02/2026"},
         2,
         "zelkon-label: '31/02/2026' is not a valid offer date: DD/MM/YYYY is needed"},
        {"offer_date_in_another_form",
         {"--pricing", "offer", "--offer-date", "2026-12-11"},
         2,
         "zelkon-label: '2026-12-11' is not a valid offer date: DD/MM/YYYY is needed"},
        {"quantity_0",
         {"--qty", "0"},
         2,
         "zelkon-label: '0' is not a valid quantity: a whole number from 1 to 9999 is needed"},
        {"quantity_above_one_job",
         {"--qty", "10000"},
         2,
         "zelkon-label: '10000' is not a valid quantity: a whole number from 1 to 9999 is needed"},
        {"quantity_not_a_number",
         {"--qty", "2x"},
         2,
         "zelkon-label: '2x' is not a valid quantity: a whole number from 1 to 9999 is needed"},
        {"serial_without_the_serial_code_scan",
         {"--serial", "SN-001"},
         1,
         "--serial needs the code scan Serial Number (BARCODE_TYPE=3 in section GENERAL)"},
        {"unknown_pricing", {"--pricing", "cheapest"}, 2, "zelkon-label: --pricing needs unit or offer"},
    }),
    [](const auto& row) { return RowName(row.param.name); });

// The weight is typed with the decimal separator of the locale the tool runs under, and shown
// with it on the label; the point is then no separator.
TEST(PrintCommand, WeightTakesTheDecimalSeparatorOfTheLocale) {
    FixtureShop shop;
    WriteSettings(shop, "WEIGHT_PREFIX=21\r\nWEIGHT_LENGTH=5\r\n", "WITH_SCALE=Y\r\nBARCODE39=Y\r\n1_BAR_CODE39=W\r\n");
    ToolRun comma =
        Tool(shop, {"print", "--key", "1001", "--level", "MEMBER", "--weight", "210,500", "--dry-run"}, "de_DE.UTF-8");
    ASSERT_EQ(comma.status, 0) << comma.err;
    for (const char* part : {"W955000000001100550\r\n", "PRM 5.50\r\n", "U0,5 PKT  RM 11.00\r\n"})
        EXPECT_NE(comma.out.find(part), std::string::npos) << BackendName() << ": " << part << "\n" << comma.out;

    ToolRun point =
        Tool(shop, {"print", "--key", "1001", "--level", "MEMBER", "--weight", "210.500", "--dry-run"}, "de_DE.UTF-8");
    EXPECT_EQ(point.status, 1);
    EXPECT_EQ(point.err, "'0.500' is not a valid floating point value\n");
    EXPECT_EQ(point.out, "");
}

// An expiry with a time of day shows the regional date and time, without a time zone.
struct ExpiryTimeCase {
    const char* locale;
    const char* expiry;
};
void PrintTo(const ExpiryTimeCase& c, std::ostream* os) { *os << c.locale; }

class ExpiryTimeInTheRegionalForm : public ::testing::TestWithParam<ExpiryTimeCase> {};

TEST_P(ExpiryTimeInTheRegionalForm, WithoutAZone) {
    const ExpiryTimeCase& c = GetParam();
    FixtureShop shop;
    WriteSettings(shop, "");
    ToolRun r = Tool(shop, {"print", "--key", "1002", "--dry-run"}, c.locale);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find(c.expiry), std::string::npos) << BackendName() << " " << c.locale << ":\n" << r.out;
}

INSTANTIATE_TEST_SUITE_P(PrintCommand, ExpiryTimeInTheRegionalForm,
                         ::testing::Values(ExpiryTimeCase{"en_GB.UTF-8", "E05/01/2027 14:30:00\r\n"},
                                           ExpiryTimeCase{"de_DE.UTF-8", "E05.01.27 14:30:00\r\n"}),
                         [](const auto& row) { return RowName(row.param.locale); });

// Amounts the money type cannot hold, and price digits no label can use, end the print with a
// message and no job.
TEST(PrintCommand, AmountsOutOfRangeAreErrorsNotLabels) {
    FixtureShop shop;
    WriteSettings(shop, "WEIGHT_PREFIX=\r\nWEIGHT_LENGTH=24\r\n", "WITH_SCALE=Y\r\n");
    ToolRun weight = Tool(shop, {"print", "--key", "1001", "--weight", "999999999999999999999999", "--dry-run"});
    EXPECT_EQ(weight.status, 1);
    EXPECT_EQ(weight.err, "Weighed price too large for the scale barcode: 12499999999999999999999987.5 (at most 10 "
                          "significant digits)\n");
    EXPECT_EQ(weight.out, "");

    shop.WriteFile("Setup.ini", "[POS]\r\nPLUPRICE_PRICE=200000000\r\n");
    ToolRun digits = Tool(shop, {"print", "--key", "1001", "--weight", "0.5", "--dry-run"});
    EXPECT_EQ(digits.status, 1);
    EXPECT_EQ(
        digits.err,
        "PLUPRICE_PRICE in section POS of Setup.ini is 200000000: a scale barcode carries 0 to 10 price digits\n");
    EXPECT_EQ(digits.out, "");

    shop.Exec(Alias::App, "UPDATE Mas_Stock_Price SET M_PRICE = 922337203685478 WHERE M_PLULINKID = 'L1' AND "
                          "M_LEVEL = 'RETAIL'");
    ToolRun price = Tool(shop, {"print", "--key", "1001", "--dry-run"});
    EXPECT_EQ(price.status, 1);
    EXPECT_EQ(price.err, "Amount out of range: 922337203685478 (the largest amount is 922,337,203,685,477.5807)\n");
    EXPECT_EQ(price.out, "");
}

// A format set that selects no label printer model: a message and status 1, never an empty job.
struct NoModelCase {
    const char* name;
    void (*setup)(FixtureShop& shop);
    const char* set; // the format set the message names, in the shop's folder
    const char* why; // what the message adds after the set's path
};
void PrintTo(const NoModelCase& c, std::ostream* os) { *os << c.name; }

class FormatSetWithoutALabelModel : public ::testing::TestWithParam<NoModelCase> {};

TEST_P(FormatSetWithoutALabelModel, IsAnError) {
    const NoModelCase& c = GetParam();
    FixtureShop shop;
    WriteSettings(shop, "");
    SCOPED_TRACE(std::string(BackendName()) + ": " + c.name);
    c.setup(shop);
    ToolRun r = Tool(shop, {"print", "--key", "1001", "--dry-run"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "No printer model is selected in the format set " + shop.Folder() + "/" + c.set + c.why + "\n");
    EXPECT_EQ(r.out, "");
}

INSTANTIATE_TEST_SUITE_P(
    PrintCommand, FormatSetWithoutALabelModel,
    ::testing::Values(
        NoModelCase{"no model",
                    [](FixtureShop& shop) { shop.WriteFile("Barcode.Ini", "[GENERAL]\r\nPRICE_TYPE=0\r\n" + kFormat); },
                    "Barcode.Ini", ""},
        NoModelCase{"garbage file",
                    [](FixtureShop& shop) { shop.WriteFile("Barcode.Ini", std::string("\x00\x01\xff garbage", 12)); },
                    "Barcode.Ini", ""},
        NoModelCase{"shelf tag mode",
                    [](FixtureShop& shop) { shop.WriteFile("Barcode.Ini", "[GENERAL]\r\nMODEL=shelf\r\n"); },
                    "Barcode.Ini", ": MODEL SHELF is not a label printer model"},
        NoModelCase{"missing file", [](FixtureShop& shop) { std::filesystem::remove(shop.Folder() + "/Barcode.Ini"); },
                    "Barcode.Ini", ": the file does not exist"},
        NoModelCase{"default set without its file",
                    [](FixtureShop& shop) {
                        WriteSettings(shop, "");
                        shop.WriteFile("Report.ini", "[BARCODE]\r\nREPORT_COUNT=3\r\nDEFAULT_REPORT=2\r\n");
                    },
                    "Barcode 2.ini", ": the file does not exist"}),
    [](const auto& row) { return RowName(row.param.name); });

// A format set whose label printer model has no section of its own (MODEL=CX208, no [CX208]):
// a job would carry nothing but its frame. Every print run names the missing section and the
// file, ends with status 1 and sends nothing, whatever else the run would have said first.
class ModelWithoutItsSection : public ::testing::TestWithParam<std::vector<std::string>> {};

TEST_P(ModelWithoutItsSection, SaysWhichSectionIsMissing) {
    FixtureShop shop;
    WriteSettings(shop, "");
    shop.WriteFile("Barcode.Ini", "[GENERAL]\r\nMODEL=CX208\r\nAMT_PICTURE=#,##0.00\r\nPRICE_TYPE=0\r\n" + kFormat);
    std::vector<std::string> args = GetParam();
    SCOPED_TRACE(std::string(BackendName()) + ": " + args[0]);
    ToolRun r = Tool(shop, args);
    EXPECT_EQ(r.status, 1);
    const std::string message = "No label format: the format set has no section for this printer model.\n[CX208]\n" +
                                shop.Folder() + "/Barcode.Ini\n";
    ASSERT_GE(r.err.size(), message.size()) << r.err;
    EXPECT_EQ(r.err.substr(r.err.size() - message.size()), message);
    EXPECT_EQ(r.out, "");
    EXPECT_FALSE(std::filesystem::exists(shop.Folder() + "/Log/Temp/Barcode.Txt"));
}

INSTANTIATE_TEST_SUITE_P(PrintCommand, ModelWithoutItsSection,
                         ::testing::Values(std::vector<std::string>{"print", "--key", "1001", "--dry-run"},
                                           std::vector<std::string>{"print", "--key", "1001"},
                                           std::vector<std::string>{"batch", "--plu", "1001:1002", "--dry-run"},
                                           std::vector<std::string>{"batch", "--plu", "1001:1002"}),
                         [](const auto& row) {
                             return RowName(row.param[0] + (row.param.back() == "--dry-run" ? " dry run" : " sent"));
                         });

// A print queue that cannot take the job: its message on standard error and status 1, for print
// as for job --send.
TEST(PrintCommand, QueueThatFailsTheJobIsStatus1) {
    FixtureShop shop;
    WriteSettings(shop, "", "PRINTER_DRIVER=Label Queue\r\n");
    const std::string environment = "CUPS_SERVER=" + shop.Folder() + "/no-server.sock";
    ToolRun print = RunLabelTool({"--folder", shop.Folder(), "print", "--key", "1001"}, shop.Folder(),
                                 "LC_ALL=en_GB.UTF-8 " + environment);
    EXPECT_EQ(print.status, 1);
    EXPECT_EQ(print.err, "Error 1282 (Label Queue: the print service is not running)\n"); // the server is unavailable
    EXPECT_EQ(print.out, "");
    EXPECT_TRUE(std::filesystem::exists(shop.Folder() + "/Log/Temp/Barcode.Txt")); // written before the send

    shop.WriteFile("item.ini", ItemFile("KEDAI HQ", "scanCode=9550000000011\r\nunitPrice=12.5\r\nquantity=1\r\n"));
    ToolRun send = RunLabelTool({"--folder", shop.Folder(), "job", "--item", shop.Folder() + "/item.ini", "--send"},
                                shop.Folder(), environment);
    EXPECT_EQ(send.status, 1);
    EXPECT_EQ(send.err, "Error 1282 (Label Queue: the print service is not running)\n");
}

// ---- zelkon-label batch ----------------------------------------------------------------------

struct BatchListCase {
    const char* name;
    std::vector<std::string> args;
    const char* rows;
};
void PrintTo(const BatchListCase& c, std::ostream* os) { *os << c.name; }

class BatchCommandList : public ::testing::TestWithParam<BatchListCase> {};

// The rows as the dialog lists them at the store's level RETAIL with the picture #,##0.00; the
// hidden items 1000 and 1004 are never listed. By default each range ends at its table's last
// code, so 1002, of department D99 that has no code row, is only found by its PLU code.
TEST_P(BatchCommandList, WritesTheListedRows) {
    FixtureShop shop;
    WriteSettings(shop, "");
    std::vector<std::string> args{"batch", "--list"};
    args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
    ToolRun r = Tool(shop, args);
    SCOPED_TRACE(std::string(BackendName()) + " " + r.err);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, GetParam().rows);
}

INSTANTIATE_TEST_SUITE_P(BatchCommand, BatchCommandList,
                         ::testing::ValuesIn(std::vector<BatchListCase>{
                             {"every code up to the last of each table by default",
                              {},
                              "1001\tKopi Kampung Caf\xc3\xa9 Cr\xc3\xa8me 1kg\t12.50\t\n"
                              "1005\tGula Pasir\t2.50\t\n1006\tTanpa Kod\t0.00\t\n1008\tGula Batu\t0.00\t\n"},
                             {"zero prices skipped",
                              {"--skip-zero-price", "--plu", "1001:1008"},
                              "1001\tKopi Kampung Caf\xc3\xa9 Cr\xc3\xa8me 1kg\t12.50\t\n1002\tTeh Tarik\t5.00\t\n"
                              "1005\tGula Pasir\t2.50\t\n"},
                             {"plu range with its to left out",
                              {"--plu", "1005:"},
                              "1005\tGula Pasir\t2.50\t\n1006\tTanpa Kod\t0.00\t\n1008\tGula Batu\t0.00\t\n"},
                             {"supplier range lists an item of two suppliers once",
                              {"--by", "supplier", "--supplier", "SUP01:SUP02"},
                              "1001\tKopi Kampung Caf\xc3\xa9 Cr\xc3\xa8me 1kg\t12.50\t\n"},
                             {"from above to", {"--plu", "1008:1001"}, ""},
                             // The PLU range from the first code, not the linkage mode's code ranges.
                             {"plu range with its from left out",
                              {"--plu", ":1005"},
                              "1001\tKopi Kampung Caf\xc3\xa9 Cr\xc3\xa8me 1kg\t12.50\t\n1002\tTeh "
                              "Tarik\t5.00\t\n1005\tGula Pasir\t2.50\t\n"},
                             {"plu range with both bounds left out",
                              {"--plu", ":"},
                              "1001\tKopi Kampung Caf\xc3\xa9 Cr\xc3\xa8me 1kg\t12.50\t\n1002\tTeh Tarik\t5.00\t\n"
                              "1005\tGula Pasir\t2.50\t\n1006\tTanpa Kod\t0.00\t\n1008\tGula Batu\t0.00\t\n"},
                         }),
                         [](const auto& row) { return RowName(row.param.name); });

struct BatchLineCase {
    const char* name;
    std::vector<std::string> args;
    int status;
    const char* err; // its first line
};
void PrintTo(const BatchLineCase& c, std::ostream* os) { *os << c.name; }

class BatchCommandLine : public ::testing::TestWithParam<BatchLineCase> {};

// A range the mode does not read would be ignored and the whole catalogue printed; a value that
// cannot be read is a wrong command line too. An empty search prints nothing and says so.
TEST_P(BatchCommandLine, IsRefusedOrSaysWhatMatched) {
    const BatchLineCase& c = GetParam();
    FixtureShop shop;
    WriteSettings(shop, "", "NO_COLUMN=1\r\n");
    std::vector<std::string> args{"batch", "--dry-run"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    ToolRun r = Tool(shop, args);
    SCOPED_TRACE(std::string(BackendName()) + " " + r.err);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.err.substr(0, r.err.find('\n')), c.err);
    EXPECT_EQ(r.out, "");
}

INSTANTIATE_TEST_SUITE_P(
    BatchCommand, BatchCommandLine,
    ::testing::ValuesIn(std::vector<BatchLineCase>{
        {"supplier range in the linkage mode",
         {"--supplier", "SUP01:SUP02"},
         2,
         "zelkon-label: --supplier goes with --by supplier"},
        {"shelf range in the linkage mode",
         {"--by", "linkage", "--shelf", "A:B"},
         2,
         "zelkon-label: --shelf goes with --by shelf"},
        {"code range beside the plu range",
         {"--brand", "B1:B2", "--plu", "1001:1002"},
         2,
         "zelkon-label: --plu goes alone: the PLU range or the code ranges, not --brand"},
        {"code range in the supplier mode",
         {"--by", "supplier", "--department", "D1:D2"},
         2,
         "zelkon-label: --by supplier takes --supplier only, not --department"},
        {"plu range in the shelf mode",
         {"--by", "shelf", "--plu", "1001:1002"},
         2,
         "zelkon-label: --by shelf takes --brand, --category, --group, --department and --shelf, not --plu"},
        {"supplier range in the shelf mode",
         {"--by", "shelf", "--supplier", ":SUP02"},
         2,
         "zelkon-label: --by shelf takes --brand, --category, --group, --department and --shelf, not --supplier"},
        {"unknown mode", {"--by", "brand"}, 2, "zelkon-label: --by needs linkage, supplier or shelf"},
        {"quantity above one job",
         {"--qty", "10000", "--plu", "1001:1001"},
         2,
         "zelkon-label: '10000' is not a valid quantity: a whole number from 1 to 9999 is needed"},
        {"reversed plu range",
         {"--plu", "1008:1001"},
         0,
         "No item matches the ranges given (--plu 1008:1001 runs from a later code to an earlier one); nothing "
         "printed."},
        {"no item of the codes", {"--brand", "ZZ1:ZZ9"}, 0, "No item matches the ranges given; nothing printed."},
    }),
    [](const auto& row) { return RowName(row.param.name); });

TEST(BatchCommand, DryRunWritesTheJobsOfEachItemInListOrder) {
    FixtureShop shop;
    WriteSettings(shop, "", "NO_COLUMN=1\r\n");
    ToolRun batch = Tool(shop, {"batch", "--plu", "1001:1002", "--qty", "3", "--dry-run"});
    SCOPED_TRACE(std::string(BackendName()) + " " + batch.err);
    ASSERT_EQ(batch.status, 0);
    ToolRun first = Tool(shop, {"print", "--key", "1001", "--qty", "3", "--dry-run"});
    ToolRun second = Tool(shop, {"print", "--key", "1002", "--qty", "3", "--dry-run"});
    EXPECT_EQ(batch.out, first.out + second.out);
    EXPECT_EQ(batch.err, "# Print : 0/2\n# Print : 1/2\n# Print : 2/2\nPrint Completed.\n");
}

// The wait after a row takes the columns as a whole number: without NO_COLUMN the run ends with
// the first row printed and counted.
TEST(BatchCommand, ColumnsThatAreNoNumberEndTheRunAfterTheFirstRow) {
    FixtureShop shop;
    WriteSettings(shop, "");
    ToolRun batch = Tool(shop, {"batch", "--plu", "1001:1002", "--dry-run"});
    SCOPED_TRACE(BackendName());
    EXPECT_EQ(batch.status, 1);
    EXPECT_EQ(batch.err, "# Print : 0/2\n# Print : 1/2\n'' is not a valid integer value\n");
    EXPECT_EQ(batch.out, Tool(shop, {"batch", "--plu", "1001:1001", "--dry-run"}).out);
}

} // namespace
} // namespace zelkon::testing
