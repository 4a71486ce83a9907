#pragma once

// The print rules' fixture: a shop with two stores, three items and price levels in memory, a view
// that records what the rules show, and the format set in a temporary folder. The tests are grouped
// by theme in the files beside this one.
#include "print/FakePrintData.h"
#include "print/PrintModel.h"
#include "print/RecordingView.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace zelkon::testing {

using M = PrintScreenModel;

inline Currency Money(const char* text) { return *ParseCurrency(text); }

inline StockItem Item(std::string plu, std::string barcode, std::string alu, std::string link) {
    StockItem i;
    i.pluCode = std::move(plu);
    i.barcode = std::move(barcode);
    i.alu = std::move(alu);
    i.linkId = std::move(link);
    i.description = "Kopi O Kaw Serbuk Premium 20 x 25g Bungkus"; // 42 characters
    i.shortDescription = "Kopi O Kaw 20x25g Pkt";                 // 21 characters
    i.otherDescription = "Caf\xc3\xa9 noir";                      // UTF-8 from the database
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
        data.items = {Item("1001", "9556001002347", "A-1001", "L1001"),
                      Item("1002", "9556001002354", "A-1002", "L1002"), Item("2001", "20010000", "A-2001", "L2001")};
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
        m.SearchKey();
        return m;
    }

    TempFolder dir;
    FakePrintData data;
    RecordingView view;
    AppSettings settings;
    std::unique_ptr<M> model;
};

} // namespace zelkon::testing
