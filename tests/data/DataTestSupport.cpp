/*
 * Prepares a throwaway program folder and its databases for data tests. It uses PostgreSQL when
 * ZELKON_TEST_POSTGRES names a readable env file that gives a host, and SQLite files inside the
 * folder otherwise. TestShop's constructor writes Database.ini and, when asked, loads the demo
 * data; on PostgreSQL it first creates a uniquely named database through a per-process maintenance
 * connection. Exec, Scalar and Column share one writable connection per alias, opened on first use
 * from the folder's Database.ini. The destructor closes those connections before dropping the
 * PostgreSQL database.
 */
#include "data/DataTestSupport.h"

#include "data/Connections.h"
#include "data/SqlDemo.h"
#include "data/SqliteDemo.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <map>
#include <stdexcept>
#include <unistd.h>

namespace zelkon::testing {

namespace {

struct PgServer {
    std::string host;
    std::string port;
};

// Parsed once per process through a function-local static; if the file cannot be read, the
// exception propagates and the next call tries again. Lines lacking '=' are skipped, keys and
// values are not trimmed, and a repeated key keeps its last value.
const PgServer& Server() {
    static const PgServer server = [] {
        PgServer s;
        const char* path = std::getenv("ZELKON_TEST_POSTGRES");
        if (!path || !*path)
            return s;
        std::ifstream in(path);
        if (!in)
            throw std::runtime_error(std::string("cannot read ") + path);
        std::string line;
        while (std::getline(in, line)) {
            const auto eq = line.find('=');
            if (eq == std::string::npos)
                continue;
            const std::string key = line.substr(0, eq), value = line.substr(eq + 1);
            if (key == "ZELKON_PG_HOST")
                s.host = value;
            if (key == "ZELKON_PG_PORT")
                s.port = value;
        }
        return s;
    }();
    return server;
}

// Turns any driver failure into an exception carrying both the statement text and the driver's
// error text.
void Run(const QString& connection, const std::string& sql) {
    QSqlQuery q(QSqlDatabase::database(connection));
    if (!q.exec(QString::fromStdString(sql)))
        throw std::runtime_error(sql + ": " + q.lastError().text().toStdString());
}

// The cluster's maintenance database, for CREATE and DROP DATABASE.
QString ServerConnection() {
    // Opened once per process under this name and reused for every create and drop.
    const QString name = "test-server-" + QString::number(::getpid());
    if (!QSqlDatabase::contains(name)) {
        QSqlDatabase db = QSqlDatabase::addDatabase("QPSQL", name);
        db.setHostName(QString::fromStdString(Server().host));
        // std::stoi throws when the env file gave no port or a non-numeric one.
        db.setPort(std::stoi(Server().port));
        db.setDatabaseName("postgres");
        db.setUserName("QTXDBA");
        db.setPassword("plumbkite");
        if (!db.open())
            throw std::runtime_error("cannot reach the test server: " + db.lastError().text().toStdString());
    }
    return name;
}

} // namespace

bool OnPostgres() { return !Server().host.empty(); }
const char* BackendName() { return OnPostgres() ? "postgres" : "sqlite"; }

TestShop::TestShop(std::int64_t items, bool fill) {
    DemoOptions options;
    options.items = items;
    options.today = "2024-06-15";
    if (!OnPostgres()) {
        WriteDatabaseIni("[ZelkSys]\r\nDATABASE=Data/ZelkSys.db\r\n[ZelkApp]\r\nDATABASE=Data/ZelkApp.db\r\n"
                         "[ZelkStk]\r\nDATABASE=Data/ZelkStk.db\r\n");
        folder_.Write("Data/.keep", "");
        if (fill)
            WriteSqliteDemo({{Alias::Sys, folder_.File("Data/ZelkSys.db")},
                             {Alias::App, folder_.File("Data/ZelkApp.db")},
                             {Alias::Stk, folder_.File("Data/ZelkStk.db")}},
                            options, false);
        return;
    }
    // The process id plus a counter shared by every TestShop keeps names apart within and across
    // processes; for example, the second shop in process 4242 gets zt_4242_2.
    static std::atomic<int> counter{0};
    pgDatabase_ = "zt_" + std::to_string(::getpid()) + "_" + std::to_string(++counter);
    // Created before the ini is written, so the per-alias connections opened later find the
    // database.
    Run(ServerConnection(), "CREATE DATABASE " + pgDatabase_);
    std::string ini;
    // Unlike the SQLite layout, all three aliases point at the one new database.
    for (const char* alias : {"ZelkSys", "ZelkApp", "ZelkStk"})
        ini += std::string("[") + alias + "]\r\nDRIVER=QPSQL\r\nDATABASE=" + pgDatabase_ + "\r\nHOST=" + Server().host +
               "\r\nPORT=" + Server().port + "\r\n";
    WriteDatabaseIni(ini);
    // The load must come after WriteDatabaseIni, because AdminConnection opens each alias from
    // that file.
    if (fill)
        data::LoadDemoData({{Alias::Sys, AdminConnection(Alias::Sys)},
                            {Alias::App, AdminConnection(Alias::App)},
                            {Alias::Stk, AdminConnection(Alias::Stk)}},
                           options);
}

// The admin connections are closed first; errors from the drop are then swallowed so the
// destructor never throws, and IF EXISTS tolerates a database that is already gone.
TestShop::~TestShop() {
    for (Alias alias : {Alias::Sys, Alias::App, Alias::Stk})
        data::CloseConnection(QString("test-admin-") + AliasName(alias));
    if (!pgDatabase_.empty()) {
        try {
            Run(ServerConnection(), "DROP DATABASE IF EXISTS " + pgDatabase_ + " WITH (FORCE)");
        } catch (const std::exception&) {
        }
    }
}

void TestShop::WriteDatabaseIni(const std::string& text) const { folder_.Write("Database.ini", text); }

AppSettings TestShop::Settings() const {
    AppSettings s;
    s.ProgramFolder = folder_.Path();
    s.PosAmountPicture = "#,##0.00";
    s.PosQtyPicture = "#,##0";
    return s;
}

QString TestShop::AdminConnection(Alias alias) {
    const QString name = QString("test-admin-") + AliasName(alias);
    // Opened from Database.ini only the first time per alias, so a later WriteDatabaseIni does not
    // affect an alias that has already been used.
    if (!QSqlDatabase::contains(name))
        data::OpenConnection(folder_.Path(), alias, name, data::Access::ReadWrite);
    return name;
}

void TestShop::Exec(Alias alias, const std::string& sql) { Run(AdminConnection(alias), sql); }

QString TestShop::Scalar(Alias alias, const std::string& sql) {
    QSqlQuery q(QSqlDatabase::database(AdminConnection(alias)));
    // A query that returns no rows also throws, even though lastError may then carry no driver
    // text.
    if (!q.exec(QString::fromStdString(sql)) || !q.next())
        throw std::runtime_error(sql + ": " + q.lastError().text().toStdString());
    return q.value(0).toString();
}

QStringList TestShop::Column(Alias alias, const std::string& sql, int column) {
    QSqlQuery q(QSqlDatabase::database(AdminConnection(alias)));
    if (!q.exec(QString::fromStdString(sql)))
        throw std::runtime_error(sql + ": " + q.lastError().text().toStdString());
    QStringList values;
    // An out-of-range column gives an invalid QVariant and so an empty string for each row.
    while (q.next())
        values << q.value(column).toString();
    return values;
}

} // namespace zelkon::testing
