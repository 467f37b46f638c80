#pragma once

#include "platform/data/database.h"
#include "tests/support/postgres_server.h"

namespace firm::test {

// The server of this test program, started when first needed.
PostgresServer& postgres();
bool onPostgres();

// A new installation in a scratch folder, as `dbadmin init` leaves it, on the engine that PELNOR_TEST_ENGINE names
// (sqlite unless it says postgres). Programs started meanwhile use it too. One at a time.
class Installation {
public:
    Installation();

    QString path(const QString& name) const { return folder_.filePath(name); }

private:
    QTemporaryDir folder_;

public:
    Settings settings;
    // The test's own connections: another workstation, as far as the code under test can tell.
    Database hr;
    Database payroll;
};

// insertRows(hr, "tbm", "bmid bmname", {{"01", "生产部"}, {"02", "财务部"}}). Texts may stand for dates.
void insertRows(Database& database, const QString& table, const QString& columns, const std::vector<Values>& rows);

// One text per row, the values as a grid shows them and parted by "|"; null is "∅".
QStringList tableText(Database& database, const QString& table, const QString& columns = {});
QStringList tableText(Database& database, const Select& select);

// Every row of every table, by table, as tableText gives them.
using Contents = std::map<QString, QStringList>;
Contents contentsOf(Database& database);

// From now on the table refuses every insert, update and delete, as a rule of the database might.
void refuseWrites(Database& database, const QString& table);
void allowWrites(Database& database, const QString& table);

} // namespace firm::test
