#pragma once

// A small shop written row by row, on the engine the data tests run on (SQLite or PostgreSQL).
#include "data/DataTestSupport.h"

#include <fstream>
#include <string>

namespace zelkon::testing {

// Stores (Mas_Store): "HQ  " (RETAIL, header "KEDAI HQ"), "S02 " (MEMBER, "KEDAI DUA"),
// "S03" written without its padding (default level "WHOLE", also unpadded).
// Items (MAS_STOCK), link id / PLU / barcode / ALU:
//   L1 1001 9550000000011 ALU-1001  accented descriptions, every field, expiry at midnight
//   L2 1002 9550000000028 alu-1002  colour, size and pack null, department D99 (no code row),
//                                   expiry with a time of day
//   L3 1000 9550000000035 ALU-1003  M_CS_ROW -1 (hidden; the lowest PLU code)
//   L4 1004 9550000000042 ALU-1004  M_CS_COL -1 (hidden)
//   L5 1005 9550000000059 ALU-1005
//   L8 1008 9550000000059 ALU-1008  the same barcode as L5, written first
//   L6 1006 null          null
// Extra barcodes (Mas_Stock_Barcode): 9559999999994 and 9550000000011 (its own) for L1;
// 9550000000028 (L2's main barcode) for L5; 9558888888888 for the hidden L3; 9557777777777 for L2
// and for L1 (L2's row written first).
// Price rows (Mas_Stock_Price), for a match date of 11/12/2026:
//   L1 RETAIL 12.50, offer 9.90 active, 01/12/2026-31/12/2026
//   L1 MEMBER 10.00 from 10 (written first), 11.00 from 1
//   L1 WHOLE  9.00, offer 8.00 inactive, 11/12/2026 to 11/12/2026 (midnight both)
//   L1 STAFF  no price, no offer
//   L2 RETAIL 5.00, offer 4.00 active, from 01/12/2026, no end date
//   L2 MEMBER 4.50, offer 3.50 inactive, 01/01/2026 to 10/12/2026 23:59:59
//   L2 WHOLE  4.00, offer 3.00 inactive, 11/12/2026 08:00 to 01/01/2027
//   L2 STAFF  3.90, offer 2.00, no active flag, 01/12/2026-31/12/2026
//   L5 RETAIL 2.20 from Of Qty 5 at Qty 1 (written first), 2.50 from Of Qty 1 at Qty 5: their
//             order by M_OFQTY is not their order by M_QTY
// Suppliers: L1 SUP02 and SUP01 (written in that order); L2 none.
// Serial numbers of L1: SN-001, SN-003 free in HQ; SN-002 sold in HQ; SN-004 free in S02;
// SN-006 free in "HQ" written unpadded; SN-005 free in HQ belongs to L2.
class FixtureShop : public TestShop {
  public:
    FixtureShop() : TestShop(1) {
        Exec(Alias::Sys, "DELETE FROM Mas_Store");
        for (const char* table :
             {"MAS_STOCK", "Mas_Stock_Price", "Mas_Stock_Barcode", "Mas_Stock_Supp", "Mas_PriceLevel", "Mas_Brand",
              "Mas_Category", "Mas_Group", "Mas_Department", "Mas_Supplier"})
            Exec(Alias::App, std::string("DELETE FROM ") + table);
        Exec(Alias::Stk, "DELETE FROM STK_MOVEMENT_SN");

        for (const char* row :
             {"'HQ  ', 'Head Office', 'Ibu Pejabat', 'KEDAI HQ', 'RETAIL'",
              "'S02 ', 'Cawangan Dua', '', 'KEDAI DUA', 'MEMBER'", "'S03', 'Cawangan Tiga', '', 'KEDAI TIGA', 'WHOLE'"})
            Exec(Alias::Sys, std::string("INSERT INTO Mas_Store (M_CODE, M_DESC, M_ODESC, M_SHORTDESC, "
                                         "M_DEFAULTPRICE) VALUES (") +
                                 row + ")");
        for (const char* level : {"RETAIL", "MEMBER", "WHOLE ", "STAFF ", "PROMO "})
            Exec(Alias::App,
                 std::string("INSERT INTO Mas_PriceLevel (M_CODE, M_DESC) VALUES ('") + level + "', 'Level')");
        Exec(Alias::App, "INSERT INTO Mas_Department (M_CODE, M_DESC) VALUES ('D01   ', 'Minuman Sejuk')");
        Exec(Alias::App, "INSERT INTO Mas_Category (M_CODE, M_DESC) VALUES ('C01   ', 'Kopi')");
        Exec(Alias::App, "INSERT INTO Mas_Group (M_CODE, M_DESC) VALUES ('G01   ', 'Runcit')");
        Exec(Alias::App, "INSERT INTO Mas_Brand (M_CODE, M_DESC) VALUES ('B01   ', 'Caf\xc3\xa9 Ma\xc3\xaetre')");

        const std::string stock = "INSERT INTO MAS_STOCK (M_PLULINKID, M_PLUCODE, M_BARCODE, M_ALU, M_DESC, M_ODESC, "
                                  "M_SHORTDESC, M_COLOR, M_SIZE, M_STOCKPACK, M_EXPIRE, M_GROUP, M_DEPARTMENT, "
                                  "M_CATEGORY, M_BRAND, M_CS_ROW, M_CS_COL) VALUES (";
        for (const char* row :
             {"'L1', '1001', '9550000000011', 'ALU-1001', 'Kopi Kampung Caf\xc3\xa9 Cr\xc3\xa8me 1kg', "
              "'Kopi \xc3\x96 \xe2\x98\x95', 'Kopi Kampung', 'HITAM', '1KG', 'PKT   ', '2027-03-31 00:00:00', "
              "'G01   ', 'D01   ', 'C01   ', 'B01   ', 0, 0",
              "'L2', '1002', '9550000000028', 'alu-1002', 'Teh Tarik', 'Teh', 'Teh Tarik', NULL, NULL, NULL, "
              "'2027-01-05 14:30:00', 'G01   ', 'D99   ', 'C01   ', 'B01   ', 0, 0",
              "'L3', '1000', '9550000000035', 'ALU-1003', 'Hidden Row', '', '', NULL, NULL, NULL, NULL, "
              "'G01   ', 'D01   ', 'C01   ', 'B01   ', -1, 0",
              "'L4', '1004', '9550000000042', 'ALU-1004', 'Hidden Column', '', '', NULL, NULL, NULL, NULL, "
              "'G01   ', 'D01   ', 'C01   ', 'B01   ', 0, -1",
              "'L8', '1008', '9550000000059', 'ALU-1008', 'Gula Batu', '', '', NULL, NULL, NULL, NULL, "
              "'G01   ', 'D01   ', 'C01   ', 'B01   ', 0, 0",
              "'L5', '1005', '9550000000059', 'ALU-1005', 'Gula Pasir', '', '', NULL, NULL, NULL, NULL, "
              "'G01   ', 'D01   ', 'C01   ', 'B01   ', 0, 0",
              "'L6', '1006', NULL, NULL, 'Tanpa Kod', '', '', NULL, NULL, NULL, NULL, "
              "'G01   ', 'D01   ', 'C01   ', 'B01   ', 0, 0"})
            Exec(Alias::App, stock + row + ")");

        for (const char* row : {"'9559999999994', 'L1'", "'9550000000011', 'L1'", "'9550000000028', 'L5'",
                                "'9558888888888', 'L3'", "'9557777777777', 'L2'", "'9557777777777', 'L1'"})
            Exec(Alias::App,
                 std::string("INSERT INTO Mas_Stock_Barcode (M_BARCODE, M_PLULINKID) VALUES (") + row + ")");

        const std::string price = "INSERT INTO Mas_Stock_Price (M_PLULINKID, M_LEVEL, M_PRICE, M_DISCPRICE, M_OFQTY, "
                                  "M_QTY, M_DATEACTIVE, M_DATEFROM, M_DATETO) VALUES (";
        for (const char* row :
             {"'L1', 'RETAIL', 12.5, 9.9, 1, 1, 'T', '2026-12-01 00:00:00', '2026-12-31 00:00:00'",
              "'L1', 'MEMBER', 10, NULL, 10, 1, 'F', NULL, NULL", "'L1', 'MEMBER', 11, NULL, 1, 1, 'F', NULL, NULL",
              "'L1', 'WHOLE ', 9, 8, 1, 1, 'F', '2026-12-11 00:00:00', '2026-12-11 00:00:00'",
              "'L1', 'STAFF ', NULL, NULL, 1, 1, NULL, NULL, NULL",
              "'L2', 'RETAIL', 5, 4, 1, 1, 'T', '2026-12-01 00:00:00', NULL",
              "'L2', 'MEMBER', 4.5, 3.5, 1, 1, 'F', '2026-01-01 00:00:00', '2026-12-10 23:59:59'",
              "'L2', 'WHOLE ', 4, 3, 1, 1, 'F', '2026-12-11 08:00:00', '2027-01-01 00:00:00'",
              "'L2', 'STAFF ', 3.9, 2, 1, 1, NULL, '2026-12-01 00:00:00', '2026-12-31 00:00:00'",
              "'L5', 'RETAIL', 2.2, NULL, 5, 1, 'F', NULL, NULL", "'L5', 'RETAIL', 2.5, NULL, 1, 5, 'F', NULL, NULL"})
            Exec(Alias::App, price + row + ")");

        for (const char* code : {"SUP02 ", "SUP01 "})
            Exec(Alias::App,
                 std::string("INSERT INTO Mas_Stock_Supp (M_SUPPLIER, M_PLULINKID) VALUES ('") + code + "', 'L1')");

        for (const char* row :
             {"'SN-003', 'L1', 'HQ  ', 'F'", "'SN-001', 'L1', 'HQ  ', 'F'", "'SN-002', 'L1', 'HQ  ', 'S'",
              "'SN-004', 'L1', 'S02 ', 'F'", "'SN-005', 'L2', 'HQ  ', 'F'", "'SN-006', 'L1', 'HQ', 'F'"})
            Exec(Alias::Stk,
                 std::string("INSERT INTO STK_MOVEMENT_SN (S_SN, S_PLULINKID, S_STORE, S_STATUS) VALUES (") + row +
                     ")");
    }

    // Writes a settings file of the program folder, bytes as given.
    void WriteFile(const std::string& name, const std::string& bytes) const {
        std::ofstream(Folder() + "/" + name, std::ios::binary) << bytes;
    }
};

} // namespace zelkon::testing
