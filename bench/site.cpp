/*
 * Sets up the sample firm in a temporary folder, on a PostgreSQL server of its own if asked, and
 * measures the yardstick on such a firm. Members are initialised in the order of their
 * declaration, so folder_ and server_ already exist when install uses them to make the settings,
 * and both clients are built after that.
 */
#include "bench/site.h"

#include "bench/meter.h"
#include "hr/attendance/clock_reader_run.h"
#include "tools/setup/set_up.h"

#include <algorithm>

namespace firm::bench {

Site::Site(bool onPostgres, int employees) : plan{employees, {2003, 5}}, settings(install(onPostgres)) {
    // The function keeps the address of this Site, which therefore must not move while the client
    // is in use.
    hr.today = [this] { return today; };
    payroll.shared.printKind = payroll::PrintKind::All;
    sample::writeFirm(settings, plan);
    settle();
}

Settings Site::install(bool onPostgres) {
    qputenv("XDG_DATA_HOME", folder_.path().toUtf8());
    Settings made = Settings::defaults();
    made.pdfFolder = folder_.filePath("pdf");
    if (onPostgres)
        made.server = server_.emplace(test::PostgresServer::Durability::Full).address();
    setUpInstallation(made);
    return made;
}

void Site::settle() {
    if (!server_)
        return;
    // A Database would put these into a transaction, where a vacuum cannot run.
    const Engine& engine = hr.database.engine();
    for (const QString& catalog : {hrCatalog, payrollCatalog}) {
        Connection connection(engine.driver());
        engine.open(*connection, catalog);
        for (const char* statement : {"vacuum analyze", "checkpoint"})
            if (!QSqlQuery(*connection).exec(statement))
                throw Failure(QString("%1 failed in %2").arg(statement, catalog));
    }
}

double measureYardstick(bool onPostgres) {
    Site site(onPostgres, standardSize);
    Database& database = site.hr.database;
    hr::readClock(database, hr::attendanceClock(site.settings), site.today);
    const QString columns = bracketed(database.columnsOf("kqrecord").names());
    database.execute(QString("create table punches as select %1 from kqrecord order by row_id").arg(columns));
    std::array<double, 3> tries{};
    for (double& seconds : tries) {
        // The emptying stays outside the timed part; F is the insert alone.
        database.execute(onPostgres ? "truncate kqrecord" : "delete from kqrecord");
        seconds = secondsFor(
            [&] { database.execute(QString("insert into kqrecord (%1) select %1 from punches").arg(columns)); });
    }
    // The middle of three tries, so one outlier does not count: 0.9, 1.6 and 1.0 s give 1.0 s.
    std::ranges::sort(tries);
    return tries[1];
}

} // namespace firm::bench
