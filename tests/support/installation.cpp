/*
 * Prepares scratch databases for tests, and reads or blocks their tables on either engine.
 * Building an Installation points the environment at its folder, saves the settings, sets the
 * catalogs up and only then opens the two connections. On PostgreSQL the installations share one
 * server, so catalogs left by an earlier one are dropped first.
 */
#include "tests/support/installation.h"

#include "platform/data/bulk_writer.h"
#include "tests/support/faulty_line.h"
#include "tools/setup/set_up.h"

namespace firm::test {
namespace {

const QStringList writes{"insert", "update", "delete"};

void dropCatalogs(const Settings& settings) {
    const std::unique_ptr<Engine> engine = Engine::of(settings);
    Connection server(engine->driver());
    // PostgreSQL cannot drop the database that a session is connected to, hence this one; "force"
    // below ends sessions still open on a catalog.
    engine->open(*server, "postgres");
    QSqlQuery(*server).exec("set client_min_messages=error");
    for (const QString& catalog : {hrCatalog, payrollCatalog})
        if (!QSqlQuery(*server).exec("drop database if exists " + catalog + " with (force)"))
            throw Failure("cannot drop " + catalog);
}

Settings installInto(const QTemporaryDir& folder) {
    qputenv("XDG_CONFIG_HOME", folder.filePath("config").toUtf8());
    qputenv("XDG_DATA_HOME", folder.filePath("data").toUtf8());
    Settings settings = Settings::defaults();
    settings.pdfFolder = folder.filePath("pdf");
    if (onPostgres()) {
        settings.server = FaultyLine::address().isEmpty() ? postgres().address() : FaultyLine::address();
        dropCatalogs(settings);
    }
    settings.save();
    setUpInstallation(settings);
    return settings;
}

} // namespace

PostgresServer& postgres() {
    static PostgresServer server;
    return server;
}

bool onPostgres() {
    return qgetenv("PELNOR_TEST_ENGINE") == "postgres";
}

// Members are built in the header's order, folder_ before settings before the databases, and each
// needs the one before it.
Installation::Installation()
    : settings(installInto(folder_)), hr(settings, hrCatalog), payroll(settings, payrollCatalog) {}

void insertRows(Database& database, const QString& table, const QString& columns,
                const std::vector<Values>& rows) {
    database.transaction([&] {
        BulkWriter writer(database, table, columns.split(u' '));
        for (const Values& row : rows)
            writer.add(row);
        writer.finish();
    });
}

QStringList tableText(Database& database, const QString& table, const QString& columns) {
    // Without SkipEmptyParts the default empty text would split into one empty column name instead
    // of an empty list.
    return tableText(database, Select(table).columns(columns.split(u' ', Qt::SkipEmptyParts)));
}

QStringList tableText(Database& database, const Select& select) {
    QStringList lines;
    database.forEach(select, [&](const Row& row) {
        QStringList cells;
        // Null and empty text stay distinct: 01, null and an empty text give "01|∅|".
        for (const Value& value : row.values())
            cells << (value.isNull() ? "∅" : value.text());
        lines << cells.join(u'|');
    });
    return lines;
}

Contents contentsOf(Database& database) {
    Contents contents;
    // Temporary tables are in neither list, so copies that a test keeps in them do not count as
    // contents.
    for (const Row& table : database.rows(
             onPostgres() ? "select tablename::text from pg_tables where schemaname='public'"
                          : "select name from sqlite_schema where type='table' and name not like 'sqlite%'"))
        contents[table[0].text()] = tableText(database, table[0].text());
    return contents;
}

void refuseWrites(Database& database, const QString& table) {
    // Replacing lets several tables share the one function. The triggers fire per row, so a
    // statement that touches no row still passes.
    if (onPostgres())
        database.execute("create or replace function refuse() returns trigger language plpgsql "
                         "as 'begin raise exception ''refused''; end'");
    for (const QString& write : writes)
        database.execute(
            QString("create trigger refuse_%1_%2 before %1 on %2 for each row ").arg(write, table) +
            (onPostgres() ? "execute function refuse()" : "begin select raise(abort, 'refused'); end"));
}

void allowWrites(Database& database, const QString& table) {
    for (const QString& write : writes)
        database.execute(QString("drop trigger refuse_%1_%2").arg(write, table) +
                         (onPostgres() ? " on " + table : ""));
}

} // namespace firm::test
