// The document dialog's reads and writes over the real data module, on SQLite and on PostgreSQL
// (see DataTestSupport.h), with the shop of PrintFixture.h and a few stock documents.
#include "batch/DbDocumentData.h"
#include "batch/DocumentModel.h"
#include "data/Connections.h"
#include "data/dm_Barcode.h"
#include "print/DbPrintData.h"
#include "print/PrintFixture.h"
#include "print/PrintModel.h"
#include "print/PrintModelTargets.h"
#include "print/RecordingView.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace zelkon::testing {
namespace {

// Documents (STK_MLEDGER), id: kind, from, to, date, mark:
//   R1 receiving into HQ from SUP01, 01/12/2026 at midnight, marked
//   R2 receiving into HQ, 31/12/2026 23:59:59
//   R3 receiving into HQ, 30/11/2026 23:59:59 (the day before December)
//   R4 receiving into HQ, 01/01/2027 00:00:00 (the day after)
//   R5 receiving into S02, 10/12/2026
//   R6 receiving into S02 with S_STORE_TO HQ, 10/12/2026
//   R7 receiving into "HQ" written unpadded, 15/12/2026 10:00, the date written with a "T"
//   O1 transfer from S02 to HQ, 10/12/2026
//   O2 transfer from HQ to S02, 10/12/2026
// Lines of R1: 1 L1 quantity 3, labels 2.5; 2 L3 (a hidden item) quantity 1, labels 1;
// 3 L2 quantity 2, labels null. Serial numbers of R1 line 1 (L1): SN-B, SN-A; one of R1 line 2,
// one of R1 line 1 under another item.
class DocumentShop : public FixtureShop {
  public:
    // Empties the three stock tables and fills them with only the rows listed above. Store and
    // supplier codes are stored padded ('HQ  ', 'SUP01 '), so every read that expects "HQ" or
    // "SUP01" shows the padding is trimmed.
    DocumentShop() {
        for (const char* table : {"STK_MLEDGER", "STK_SLEDGER", "STK_SLEDGER_SN"})
            Exec(Alias::Stk, std::string("DELETE FROM ") + table);
        // The supplier row gives R1 its description "Pembekal Satu". It is keyed by the same
        // padded code as the ledger rows, so the join matches padded to padded.
        Exec(Alias::App, "INSERT INTO Mas_Supplier (M_CODE, M_DESC) VALUES ('SUP01 ', 'Pembekal Satu')");
        // Shared INSERT prefix: each row below adds its values and the closing parenthesis.
        const std::string ledger = "INSERT INTO STK_MLEDGER (S_ID, S_DOCUMENT, S_STORE_FROM, S_STORE_TO, S_REFNO, "
                                   "S_SUPPLIER, S_DATE, S_PRINTLABEL, S_STATUS) VALUES (";
        // R7 is the odd row: unpadded store, empty supplier and an ISO date with a "T". It still
        // has to sort between R1 and R2 by date. R2 has status 'H' and mark 'F'.
        for (const char* row : {"'R1', 'R', 'HQ  ', NULL, 'GRN-1', 'SUP01 ', '2026-12-01 00:00:00', 'T', 'P'",
                                "'R2', 'R', 'HQ  ', NULL, 'GRN-2', 'SUP02 ', '2026-12-31 23:59:59', 'F', 'H'",
                                "'R3', 'R', 'HQ  ', NULL, 'GRN-3', 'SUP01 ', '2026-11-30 23:59:59', 'T', 'P'",
                                "'R4', 'R', 'HQ  ', NULL, 'GRN-4', 'SUP01 ', '2027-01-01 00:00:00', 'T', 'P'",
                                "'R5', 'R', 'S02 ', NULL, 'GRN-5', 'SUP01 ', '2026-12-10 00:00:00', 'T', 'P'",
                                "'R6', 'R', 'S02 ', 'HQ  ', 'GRN-6', 'SUP01 ', '2026-12-10 00:00:00', 'T', 'P'",
                                "'R7', 'R', 'HQ', NULL, 'GRN-7', '', '2026-12-15T10:00:00', 'T', 'P'",
                                "'O1', 'O', 'S02 ', 'HQ  ', 'TRF-1', NULL, '2026-12-10 00:00:00', 'T', 'P'",
                                "'O2', 'O', 'HQ  ', 'S02 ', 'TRF-2', NULL, '2026-12-10 00:00:00', 'T', 'P'"})
            Exec(Alias::Stk, ledger + row + ")");
        const std::string line =
            "INSERT INTO STK_SLEDGER (S_ID, S_SEQNO, S_PLULINKID, S_PLUCODE, S_QTY, S_LABELQTY) VALUES (";
        for (const char* row : {"'R1', 1, 'L1', '1001', 3, 2.5", "'R1', 2, 'L3', '1000', 1, 1",
                                "'R1', 3, 'L2', '1002', 2, NULL", "'O1', 1, 'L5', '1005', 4, 4"})
            Exec(Alias::Stk, line + row + ")");
        for (const char* row :
             {"'R1', 1, 'L1', 'SN-B'", "'R1', 1, 'L1', 'SN-A'", "'R1', 2, 'L3', 'SN-C'", "'R1', 1, 'L2', 'SN-D'"})
            Exec(Alias::Stk,
                 std::string("INSERT INTO STK_SLEDGER_SN (S_ID, S_SEQNO, S_PLULINKID, S_SN) VALUES (") + row + ")");
    }
};

// Each test gets a fresh DocumentShop from the member initializer, before SetUp builds the data
// module over its settings and the reader over that module.
class DbDocumentDataTest : public ::testing::Test {
  protected:
    void SetUp() override {
        module = std::make_unique<data::TdmBarcode>(shop.Settings());
        // The reader is given the module by reference, so the module has to exist first.
        db = std::make_unique<DbDocumentData>(*module);
    }
    void TearDown() override {
        // Reset in the reverse order of SetUp, so the reader never outlives the module it was
        // built over.
        db.reset();
        module.reset();
    }
    // Returns the stored value as text, so "2.5", "1.5" and "0" are checked as the backend hands
    // them back.
    std::string LabelQty(const char* id, int seqNo) {
        return shop
            .Scalar(Alias::Stk, std::string("SELECT S_LABELQTY FROM STK_SLEDGER WHERE S_ID = '") + id +
                                    "' AND S_SEQNO = " + std::to_string(seqNo))
            .toStdString();
    }
    std::string Mark(const char* id) {
        return shop.Scalar(Alias::Stk, std::string("SELECT S_PRINTLABEL FROM STK_MLEDGER WHERE S_ID = '") + id + "'")
            .toStdString();
    }
    // Whether another workstation could take the line for writing now.
    bool OthersCanTake(const char* id, int seqNo) {
        try {
            // PostgreSQL locks rows. NOWAIT makes the statement fail at once if another
            // transaction holds this row, instead of blocking the test.
            if (OnPostgres()) {
                shop.Exec(Alias::Stk, std::string("SELECT S_LABELQTY FROM STK_SLEDGER WHERE S_ID = '") + id +
                                          "' AND S_SEQNO = " + std::to_string(seqNo) + " FOR UPDATE NOWAIT");
            } else {
                // SQLite locks the whole database. A 50 ms busy timeout and BEGIN IMMEDIATE ask
                // for the write lock and give up quickly if it is held. The ROLLBACK releases the
                // lock again when it is taken.
                shop.Exec(Alias::Stk, "PRAGMA busy_timeout = 50");
                shop.Exec(Alias::Stk, "BEGIN IMMEDIATE");
                shop.Exec(Alias::Stk, "ROLLBACK");
            }
            return true;
        } catch (const std::runtime_error&) {
            return false;
        }
    }

    // Declared first, so the shop is built before and destroyed after the module and the reader
    // that use its database.
    DocumentShop shop;
    std::unique_ptr<data::TdmBarcode> module;
    std::unique_ptr<DbDocumentData> db;
};

// One row of the selection table. The name only labels the case; ids lists the expected documents
// in the expected order.
struct SelectionCase {
    const char* name;
    DocumentKind kind;
    const char* store;
    DateTime from, to;
    std::vector<std::string> ids;
};
// gtest finds this by argument-dependent lookup and prints the case name instead of the raw bytes
// of the parameter.
void PrintTo(const SelectionCase& c, std::ostream* os) { *os << c.name; }

class DocumentSelection : public DbDocumentDataTest, public ::testing::WithParamInterface<SelectionCase> {};

TEST_P(DocumentSelection, ListsTheStoresDocumentsOfTheDaysInOrder) {
    const SelectionCase& c = GetParam();
    // Names the backend in every failure, since the same test runs on SQLite and PostgreSQL.
    SCOPED_TRACE(BackendName());
    std::vector<std::string> ids;
    // The filter is kind, first day, last day, store. Only the ids are kept, so the comparison
    // covers membership and order.
    for (const DocumentRow& d : db->Documents({c.kind, c.from, c.to, c.store}))
        ids.push_back(d.id);
    EXPECT_EQ(ids, c.ids);
}

// Worked case "days around the month": 30/11 to 01/01 takes R3 at 23:59:59 of the first day and R4
// at midnight of the last, so both end days count whole. The order R3, R1, R7, R2, R4 is by date.
// R6 goes from S02 to HQ, yet it appears only under S02: receiving is matched on S_STORE_FROM and
// transfers on S_STORE_TO.
INSTANTIATE_TEST_SUITE_P(
    DbDocumentData, DocumentSelection,
    ::testing::Values(
        SelectionCase{"receiving by the receiving store, both end days included",
                      DocumentKind::Receiving,
                      "HQ  ",
                      {2026, 12, 1},
                      {2026, 12, 31},
                      {"R1", "R7", "R2"}},
        SelectionCase{"store code given without its padding",
                      DocumentKind::Receiving,
                      "HQ",
                      {2026, 12, 1},
                      {2026, 12, 31},
                      {"R1", "R7", "R2"}},
        SelectionCase{"one day", DocumentKind::Receiving, "HQ", {2026, 12, 15}, {2026, 12, 15}, {"R7"}},
        SelectionCase{"days around the month",
                      DocumentKind::Receiving,
                      "HQ",
                      {2026, 11, 30},
                      {2027, 1, 1},
                      {"R3", "R1", "R7", "R2", "R4"}},
        SelectionCase{"a receiving document only in the store that received",
                      DocumentKind::Receiving,
                      "S02",
                      {2026, 12, 1},
                      {2026, 12, 31},
                      {"R5", "R6"}},
        SelectionCase{"a transfer only in the store it goes to",
                      DocumentKind::Transfer,
                      "HQ",
                      {2026, 12, 1},
                      {2026, 12, 31},
                      {"O1"}},
        SelectionCase{"the other way round", DocumentKind::Transfer, "S02", {2026, 12, 1}, {2026, 12, 31}, {"O2"}},
        SelectionCase{
            "from after to finds nothing", DocumentKind::Receiving, "HQ", {2026, 12, 31}, {2026, 12, 1}, {}}));

TEST_F(DbDocumentDataTest, ReadsHeadersLinesAndSerialNumbers) {
    SCOPED_TRACE(BackendName());
    const std::vector<DocumentRow> receiving =
        db->Documents({DocumentKind::Receiving, {2026, 12, 1}, {2026, 12, 1}, "HQ"});
    ASSERT_EQ(receiving.size(), 1u);
    const DocumentRow& r = receiving[0];
    EXPECT_EQ(r.refNo, "GRN-1");
    EXPECT_EQ(r.status, "P");
    EXPECT_EQ(r.storeFrom, "HQ");
    EXPECT_EQ(r.supplier, "SUP01");
    EXPECT_EQ(r.printLabel, "T");
    // The supplier's name comes through the join with Mas_Supplier on the trimmed code.
    EXPECT_EQ(r.description, "Pembekal Satu");
    ASSERT_TRUE(r.date);
    EXPECT_EQ(DocumentDateText(*r.date), "01/12/2026");

    const std::vector<DocumentRow> transfer =
        db->Documents({DocumentKind::Transfer, {2026, 12, 1}, {2026, 12, 31}, "HQ"});
    ASSERT_EQ(transfer.size(), 1u);
    EXPECT_EQ(transfer[0].storeFrom, "S02");
    EXPECT_EQ(transfer[0].storeTo, "HQ");
    // For a transfer, the description is the store's name from the shop of PrintFixture.h, not a
    // supplier's.
    EXPECT_EQ(transfer[0].description, "Head Office");

    // Lines come back in S_SEQNO order. Attribute and size come from the fixture's item L1.
    const std::vector<DocumentLine> lines = db->Lines("R1");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].seqNo, 1);
    EXPECT_EQ(lines[0].linkId, "L1");
    EXPECT_EQ(lines[0].pluCode, "1001");
    EXPECT_EQ(lines[0].quantity, 3);
    EXPECT_EQ(lines[0].labelQty, 2.5);
    EXPECT_EQ(lines[0].attribute, "HITAM");
    EXPECT_EQ(lines[0].size, "1KG");
    EXPECT_EQ(lines[1].description, "") << "a hidden item shows no description";
    EXPECT_TRUE(lines[0].itemFound);
    // L3 exists but is hidden, so the line is kept with an empty description and itemFound false,
    // rather than dropped.
    EXPECT_FALSE(lines[1].itemFound) << "a hidden item is not one a label can be printed for";
    EXPECT_EQ(lines[2].description, "Teh Tarik");
    EXPECT_EQ(lines[2].labelQty, 0) << "a null label quantity";

    EXPECT_EQ(db->SerialNumbers(lines[0]), (std::vector<std::string>{"SN-A", "SN-B"}));
    EXPECT_EQ(db->SerialNumbers(lines[2]), std::vector<std::string>{});
}

TEST_F(DbDocumentDataTest, SavesGoThroughTheWritableConnectionOneRowEach) {
    SCOPED_TRACE(BackendName());
    db->SavePrintLabel("R2", true);
    db->SaveLabelQty("R1", 3, 1.5);
    EXPECT_EQ(Mark("R2"), "T");
    EXPECT_EQ(Mark("R1"), "T");
    EXPECT_EQ(LabelQty("R1", 3), "1.5");
    EXPECT_EQ(LabelQty("R1", 1), "2.5");
    db->SavePrintLabel("R1", false);
    EXPECT_EQ(Mark("R1"), "F");
    // A row that is not there is an error and writes nothing.
    EXPECT_THROW(db->SaveLabelQty("R1", 9, 4), data::DataError);
    EXPECT_THROW(db->SavePrintLabel("R9", true), data::DataError);
    // Zero is a valid quantity and is stored as 0, not treated as "nothing to save".
    db->SaveLabelQty("R1", 1, 0);
    EXPECT_EQ(LabelQty("R1", 1), "0");
}

TEST_F(DbDocumentDataTest, AHeldLineIsLockedUntilItsClaimEndsAndKeepsOnlyWhatWasCommitted) {
    SCOPED_TRACE(BackendName());
    // Written behind the reader's back, so the claim has to read the row as it stands in the
    // database.
    shop.Exec(Alias::Stk, "UPDATE STK_SLEDGER SET S_LABELQTY = 7 WHERE S_ID = 'R1' AND S_SEQNO = 1");
    {
        // A writing claim (true) holds the row until the claim object is destroyed.
        std::unique_ptr<LineClaim> claim = db->ClaimLine("R1", 1, true);
        EXPECT_EQ(claim->LabelQty(), 7.0) << "read as it stands, not as listed";
        EXPECT_FALSE(OthersCanTake("R1", 1));
        claim->Save(6);
        // Only Commit keeps the Save. The row lock ends with the claim at the closing brace.
        claim->Commit();
    }
    EXPECT_TRUE(OthersCanTake("R1", 1));
    EXPECT_EQ(LabelQty("R1", 1), "6");
    {
        std::unique_ptr<LineClaim> claim = db->ClaimLine("R1", 1, true);
        claim->Save(0);
    } // ended without Commit: the job was not delivered
    EXPECT_EQ(LabelQty("R1", 1), "6");
    EXPECT_TRUE(OthersCanTake("R1", 1));
    // A save in between still works after a claim ended.
    db->SaveLabelQty("R1", 1, 5);
    EXPECT_EQ(LabelQty("R1", 1), "5");
    // A claim on a missing line reports no quantity instead of throwing.
    EXPECT_EQ(db->ClaimLine("R1", 9, true)->LabelQty(), std::nullopt);
    EXPECT_EQ(db->ClaimLine("R1", 1, false)->LabelQty(), 5.0);
    EXPECT_TRUE(OthersCanTake("R1", 1)) << "a claim that only reads holds nothing";
}

// What a run recorded as printed of a line lasts, committed, until the line is done or its quantity
// or its document's mark is set again; a claim that only reads sees none of it.
TEST_F(DbDocumentDataTest, PrintedUnitsAreRecordedUntilTheLineOrItsDocumentIsSetAgain) {
    SCOPED_TRACE(BackendName());
    // Each call opens a writing claim, reads what is recorded, and drops the claim uncommitted at
    // the end of the full expression.
    const auto printed = [this](int seqNo) { return db->ClaimLine("R1", seqNo, true)->Printed(); };
    using Units = std::vector<std::string>;
    {
        std::unique_ptr<LineClaim> claim = db->ClaimLine("R1", 1, true);
        // R1 is stored with 'T', so the claim reports its document as marked.
        EXPECT_TRUE(claim->Marked());
        EXPECT_EQ(claim->Printed(), Units{});
        claim->Record("SN-A");
        claim->Save(1.5);
        claim->Commit();
    }
    EXPECT_EQ(LabelQty("R1", 1), "1.5");
    {
        std::unique_ptr<LineClaim> claim = db->ClaimLine("R1", 1, true);
        EXPECT_EQ(claim->Printed(), Units{"SN-A"});
        claim->Record("SN-B");
    } // not committed: the job did not go out
    EXPECT_EQ(printed(1), Units{"SN-A"});
    // Records are visible only to a writing claim. A reading one sees an empty list.
    EXPECT_EQ(db->ClaimLine("R1", 1, false)->Printed(), Units{});
    EXPECT_EQ(printed(3), Units{}) << "recorded for its line only";
    db->SaveLabelQty("R1", 1, 2);
    EXPECT_EQ(printed(1), Units{});

    for (int seqNo : {1, 3}) {
        std::unique_ptr<LineClaim> claim = db->ClaimLine("R1", seqNo, true);
        // A unit with no serial number is recorded as an empty string, so it still counts as one
        // printed unit.
        claim->Record("");
        claim->Commit();
    }
    EXPECT_EQ(printed(3), Units{""});
    db->SavePrintLabel("R1", false);
    EXPECT_EQ(printed(1), Units{});
    EXPECT_EQ(printed(3), Units{});
    EXPECT_FALSE(db->ClaimLine("R1", 1, true)->Marked());

    // Counted down to 0, the line is done and forgets its serial numbers.
    {
        std::unique_ptr<LineClaim> claim = db->ClaimLine("R1", 1, true);
        claim->Record("SN-A");
        // Counting down to 0 drops the records in the same commit that recorded SN-A.
        claim->Save(0);
        claim->Commit();
    }
    EXPECT_EQ(printed(1), Units{});
}

// A database made before the program kept its records gets the table with the first write.
TEST_F(DbDocumentDataTest, AnOlderDatabaseGetsTheRecordTableWithTheFirstWrite) {
    SCOPED_TRACE(BackendName());
    // Removes the record table to stand for a database created before it existed.
    shop.Exec(Alias::Stk, "DROP TABLE LBL_PRINTED");
    // A plain quantity save must still work with the table gone.
    db->SaveLabelQty("R1", 1, 3);
    EXPECT_EQ(LabelQty("R1", 1), "3");
    std::unique_ptr<LineClaim> claim = db->ClaimLine("R1", 1, true);
    claim->Record("SN-A");
    claim->Commit();
    // The first Record and Commit create the table again and store the unit.
    EXPECT_EQ(shop.Scalar(Alias::Stk, "SELECT S_SN FROM LBL_PRINTED"), "SN-A");
}

// Serial numbers printed one by one: the line is held only while each job goes out and is written
// back, so that another workstation can take it during every wait.
TEST_F(DbDocumentDataTest, ASerialNumberRunHoldsNoLineAcrossItsWaits) {
    SCOPED_TRACE(BackendName());
    // The fixture's reader and module are released, so only the objects built below, over the
    // settings written here, work on the database.
    db.reset();
    module.reset();
    shop.Exec(Alias::Stk, "UPDATE STK_SLEDGER SET S_LABELQTY = 0 WHERE S_ID = 'R1' AND S_SEQNO <> 1");
    shop.Exec(Alias::Stk, "UPDATE STK_SLEDGER SET S_LABELQTY = 2 WHERE S_ID = 'R1' AND S_SEQNO = 1");
    shop.WriteFile("Barcode.Ini", "[GENERAL]\r\nMODEL=OS214\r\nDELAY_MSEC=100\r\nBARCODE_TYPE=3\r\n"
                                  "SET_LABEL_QTY_ZERO=1\r\n[OS214]\r\nNO_COLUMN=1\r\nSTART_PRINT=L\r\n"
                                  "END_PRINT=E\r\n");
    shop.WriteFile("Register.ini", "[STORE]\r\nDEFAULT_STORE=HQ\r\n");
    AppSettings settings = LoadAppSettings(shop.Folder());
    RecordingView screen;
    data::TdmBarcode dataModule(settings);
    DbPrintData printData(dataModule);
    PrintScreenModel printScreen(settings, printData, screen);
    printScreen.FormCreate();
    printScreen.FormShow();
    ASSERT_EQ(printScreen.scanType, PrintScreenModel::ScanSerialNumber);

    struct FreeView : BatchRunView {
        std::function<bool()> free;
        std::vector<std::string> events;
        void Wait(int ms) override { events.push_back("wait " + std::to_string(ms) + (free() ? "" : " held")); }
        void ShowProgress(const std::string&) override {}
        bool StopRequested() override { return false; }
        void ShowInformation(const Message& message) override { events.push_back(message.Text()); }
    } view;
    view.free = [this] { return OthersCanTake("R1", 1); };
    // Each job is logged by the screen's scan code, which here is the serial number being printed.
    PrintModelDocumentTarget target(
        printScreen, [&](const LabelJob&) { view.events.push_back("job " + printScreen.item.scanCode); });
    DbDocumentData documents(dataModule);
    DocumentModel dialog(documents, target);
    dialog.FormCreate(DateTime{2026, 12, 31});
    dialog.FormShow();
    dialog.Print(view);
    // One job per serial, in sorted order, each followed by an unheld wait. So the line is free
    // between jobs, and after the run the quantity is counted down to 0.
    EXPECT_EQ(view.events, (std::vector<std::string>{"job SN-A", "wait 100", "job SN-B", "wait 100", "wait 100",
                                                     "wait 100", "Print Completed."}));
    EXPECT_EQ(LabelQty("R1", 1), "0");
}

// The run over the real print screen model and the database: what each print action had on the
// screen when its job went out, the waits, and what the run wrote back.
struct RunView : BatchRunView {
    std::vector<std::string> events;
    void Wait(int ms) override { events.push_back("wait " + std::to_string(ms)); }
    void ShowProgress(const std::string&) override {}
    bool StopRequested() override { return false; }
    void ShowInformation(const Message& message) override { events.push_back(message.Text()); }
};

TEST(DocumentRunOverDb, PrintsMarkedDocumentsOfTheStoreAndClearsWhatItPrinted) {
    DocumentShop shop;
    SCOPED_TRACE(BackendName());
    shop.Exec(Alias::Stk, "UPDATE STK_SLEDGER SET S_LABELQTY = 0 WHERE S_ID = 'R1' AND S_SEQNO = 2");
    shop.Exec(Alias::Stk, "UPDATE STK_SLEDGER SET S_LABELQTY = 3.5 WHERE S_ID = 'R1' AND S_SEQNO = 3");
    // UN_TICK_PRINT_LABEL clears the documents' marks after printing, and SET_LABEL_QTY_ZERO
    // clears the printed quantities.
    shop.WriteFile("Barcode.Ini", "[GENERAL]\r\nMODEL=OS214\r\nDELAY_MSEC=100\r\nUN_TICK_PRINT_LABEL=1\r\n"
                                  "SET_LABEL_QTY_ZERO=1\r\n[OS214]\r\nNO_COLUMN=1\r\nSTART_PRINT=L\r\nEND_PRINT=E\r\n");
    shop.WriteFile("Register.ini", "[STORE]\r\nDEFAULT_STORE=HQ\r\n");
    AppSettings settings = LoadAppSettings(shop.Folder());
    RecordingView screen;
    data::TdmBarcode module(settings);
    DbPrintData printData(module);
    PrintScreenModel printScreen(settings, printData, screen);
    printScreen.FormCreate();
    printScreen.FormShow();

    RunView view;
    PrintModelDocumentTarget target(printScreen, [&](const LabelJob&) {
        const LabelItem& i = printScreen.item;
        view.events.push_back("job " + i.documentDate + " " + i.supplier + " " + i.pluText + " x" + i.quantityText);
    });
    DbDocumentData documents(module);
    DocumentModel dialog(documents, target);
    dialog.FormCreate(DateTime{2026, 12, 31});
    EXPECT_TRUE(printScreen.DialogDriven);
    dialog.FormShow();
    ASSERT_EQ(dialog.documents.size(), 3u); // R1, R7, R2 of December in HQ
    dialog.Print(view);
    // Only R1 has lines. Its 2.5 goes out as x2 and its 3.5 as x4, so halves round to the even
    // count. Each job's wait is 100 ms per label: 200 and 400.
    EXPECT_EQ(view.events,
              (std::vector<std::string>{"job 01/12/2026 SUP01 1001 x2", "wait 200", "job 01/12/2026 SUP01 1002 x4",
                                        "wait 400", "wait 100", "wait 100", "Print Completed."}));
    EXPECT_TRUE(printScreen.InteractiveMode);
    EXPECT_EQ(shop.Column(Alias::Stk, "SELECT S_LABELQTY FROM STK_SLEDGER WHERE S_ID = 'R1' ORDER BY S_SEQNO"),
              (QStringList{"0", "0", "0"}));
    EXPECT_EQ(shop.Column(Alias::Stk, "SELECT S_PRINTLABEL FROM STK_MLEDGER WHERE S_ID IN ('R1', 'R2', 'R7') "
                                      "ORDER BY S_ID"),
              (QStringList{"F", "F", "F"}));
    EXPECT_EQ(shop.Scalar(Alias::Stk, "SELECT S_PRINTLABEL FROM STK_MLEDGER WHERE S_ID = 'R3'"), "T");

    // Printed once: a second run finds nothing to print.
    view.events.clear();
    // A fresh search after the run finds no marked document with labels, so only the closing
    // message is shown.
    dialog.Search();
    dialog.Print(view);
    EXPECT_EQ(view.events, std::vector<std::string>{"Print Completed."});
    dialog.FormClose();
    EXPECT_FALSE(printScreen.DialogDriven);
}

} // namespace
} // namespace zelkon::testing
