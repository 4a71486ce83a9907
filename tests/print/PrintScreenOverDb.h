#pragma once

// The print screen model over the real data module and the rows of PrintFixture.h.
#include "config/SettingsFiles.h"
#include "data/dm_Barcode.h"
#include "print/DbPrintData.h"
#include "print/PrintFixture.h"
#include "print/PrintModel.h"
#include "print/RecordingView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace zelkon::testing {

// The print screen as created and shown over the fixture shop, with these GENERAL keys and
// DEFAULT_STORE.
class PrintScreenOverDb : public ::testing::Test {
  protected:
    void Open(const std::string& general = "", const std::string& defaultStore = "HQ") {
        shop.WriteFile("Barcode.Ini", "[GENERAL]\r\nMODEL=OS214\r\nAMT_PICTURE=#,##0.00\r\n" + general +
                                          "[OS214]\r\nSTART_PRINT=L\r\nEND_PRINT=E\r\n");
        shop.WriteFile("Register.ini", "[STORE]\r\nDEFAULT_STORE=" + defaultStore + "\r\n");
        settings = LoadAppSettings(shop.Folder());
        model.reset();
        db.reset();
        module.reset();
        module = std::make_unique<data::TdmBarcode>(settings);
        db = std::make_unique<DbPrintData>(*module);
        model = std::make_unique<PrintScreenModel>(settings, *db, view);
        model->FormCreate();
        model->FormShow();
        ASSERT_TRUE(view.errors.empty()) << view.errors.front();
    }
    void Key(const std::string& key) {
        model->item.pluCode = key;
        model->SearchKey();
    }
    void TearDown() override {
        model.reset();
        db.reset();
        module.reset();
    }

    FixtureShop shop;
    AppSettings settings;
    RecordingView view;
    std::unique_ptr<data::TdmBarcode> module;
    std::unique_ptr<DbPrintData> db;
    std::unique_ptr<PrintScreenModel> model;
};

} // namespace zelkon::testing
