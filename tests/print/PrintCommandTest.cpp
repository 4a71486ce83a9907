// zelkon-label print run as a separate process over the fixture shop (PrintFixture.h), on SQLite
// and on PostgreSQL: the job it writes is the job of `job --item` for the same values.
#include "print/PrintFixture.h"
#include "support/ToolRun.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace zelkon::testing {
namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The expiry date is written in the regional short form: British for these runs.
ToolRun Tool(const FixtureShop& shop, std::vector<std::string> args) {
    args.insert(args.begin(), {"--folder", shop.Folder()});
    return RunLabelTool(args, shop.Folder(), "LC_ALL=en_GB.UTF-8");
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

TEST(PrintCommand, WhatTheScreenCouldNotPrintEndsWithStatus1AndNoJob) {
    struct Case {
        const char* general;
        const char* model;
        std::vector<std::string> args;
        const char* err;
    } cases[] = {
        {"", "", {"--key", "1000"}, "Item not found: Plu Code \"1000\"\n"}, // hidden
        {"ONLY_EXISTING_PLU=1\r\n", "", {"--key", "9999"}, "Item not found: Plu Code \"9999\"\n"},
        {"SEARCH_TYPE=2\r\n", "", {"--key", "alu-1001"}, "Item not found: Alu \"alu-1001\"\n"},
        {"SEARCH_TYPE=1\r\n", "", {"--key", "9558888888888"}, "Item not found: Barcode \"9558888888888\"\n"},
        // Overlong forms of the "1" of 1001 are no "1"
        {"", "", {"--key", "100\xc0\xb1"}, "Item not found: Plu Code \"100\xc3\x80\xc2\xb1\"\n"},
        {"", "", {"--key", "100\xe0\x80\xb1"}, "Item not found: Plu Code \"100\xc3\xa0\xe2\x82\xac\xc2\xb1\"\n"},
        {"", "", {"--key", "1001", "--store", "XX"}, "Store not found: XX\n"},
        {"", "", {"--key", "1001", "--level", "member"}, "Price level not found: member\n"},
        {"", "", {"--key", "1001", "--qty", "0"},
         "'0' is not a valid quantity: a whole number from 1 to 9999 is needed\n"},
        {"", "", {"--key", "1001", "--weight", "210.5"}, "Scale input is off for model OS214: WITH_SCALE is not Y.\n"},
        {"WEIGHT_PREFIX=21\r\nWEIGHT_LENGTH=5\r\n", "WITH_SCALE=Y\r\n", {"--key", "1001", "--weight", "990.5"},
         "Invalid Input !\nWeight input format error define.\n"},
    };
    FixtureShop shop; // the command changes no row
    for (const Case& c : cases) {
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
}

TEST(PrintCommand, WithoutDryRunTheJobIsDeliveredAsJobSendDoes) {
    FixtureShop shop;
    // COM1 names a device that does not exist: the job file is written, then the port fails.
    WriteSettings(shop, "");
    shop.WriteFile("Ports.ini", "[PORTS]\r\nCOM1=" + shop.Folder() + "/no-such-port\r\n");
    ToolRun print = Tool(shop, {"print", "--key", "1001"});
    const std::string printed = ReadFile(shop.Folder() + "/Log/Temp/Barcode.Txt");
    EXPECT_EQ(print.status, 1);
    EXPECT_EQ(print.err, "Unable to open com port: 2 (" + shop.Folder() + "/no-such-port: No such file or directory)\n");
    EXPECT_EQ(print.out, "");

    std::filesystem::remove(shop.Folder() + "/Log/Temp/Barcode.Txt");
    shop.WriteFile("item.ini", ItemFile("KEDAI HQ", "scanCode=9550000000011\r\nunitPrice=12.5\r\nquantity=1\r\n"));
    ToolRun send = Tool(shop, {"job", "--item", shop.Folder() + "/item.ini", "--send"});
    EXPECT_EQ(send.status, print.status);
    EXPECT_EQ(send.err, print.err);
    EXPECT_EQ(ReadFile(shop.Folder() + "/Log/Temp/Barcode.Txt"), printed);
    EXPECT_NE(printed.find("PRM 12.50\r\n"), std::string::npos) << printed;
}

} // namespace
} // namespace zelkon::testing
