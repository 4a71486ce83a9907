#pragma once

#include "config/SettingsFiles.h"
#include "data/DemoData.h"
#include "support/TempFolder.h"

#include <QString>
#include <QStringList>

#include <string>

namespace zelkon::testing {

// The database engine these tests run on: PostgreSQL when ZELKON_TEST_POSTGRES names the fixture's
// postgres.env, else SQLite.
bool OnPostgres();
const char* BackendName();

// A program folder whose Database.ini points the three aliases at fresh databases of the current
// engine (SQLite files in the folder, or a new PostgreSQL database dropped at the end), filled
// with the generated demo data.
class TestShop {
  public:
    explicit TestShop(std::int64_t items = 60, bool fill = true);
    ~TestShop();
    TestShop(const TestShop&) = delete;
    TestShop& operator=(const TestShop&) = delete;

    const std::string& Folder() const { return folder_.Path(); }
    AppSettings Settings() const;
    // Runs statements on an administrative, writable connection to the alias's database.
    void Exec(Alias alias, const std::string& sql);
    // The first column of the first row of a query on the writable connection.
    QString Scalar(Alias alias, const std::string& sql);
    // One column of every row of a query on the writable connection.
    QStringList Column(Alias alias, const std::string& sql, int column = 0);
    void WriteDatabaseIni(const std::string& text) const;

  private:
    QString AdminConnection(Alias alias);
    TempFolder folder_;
    std::string pgDatabase_;
};

} // namespace zelkon::testing
