// What a Database makes of restarts, lost answers and the failures that clerks meet.

#include "platform/data/data_control.h"
#include "tests/support/failures.h"
#include "tests/support/faulty_line.h"
#include "tests/support/installation.h"
#include "tests/support/test_main.h"

using namespace firm;
using namespace firm::test;

namespace {

Settings asClerk(Settings settings) {
    settings.login = "clerk";
    return settings;
}

// The station has an ordinary login, not the server's administrator's.
struct Departments : Installation {
    Departments() {
        if (onPostgres())
            hr.execute(
                "drop role if exists clerk; create role clerk login in role pg_read_all_data, pg_write_all_data");
        insertRows(hr, "tbm", "bmid", {{"a"}, {"b"}});
        rows.open(Select("tbm"));
    }
    QString stored() { return tableText(hr, "tbm", "bmid").join(u' '); }
    QString listed() const {
        QStringList codes;
        for (int row = 0; row < rows.rowsKnown(); ++row)
            codes << rows.valueAt(row, "bmid").text();
        return codes.join(u' ');
    }
    void typeNewRow() {
        rows.addNew();
        rows.edit("bmid", "c");
    }

    Database station{asClerk(settings), hrCatalog};
    DataControl rows{station};
};

} // namespace

class ConnectionTest : public QObject {
    Q_OBJECT

private slots:
    void anOrderlyRestartGoesUnnoticed() {
        if (!onPostgres())
            QSKIP("there is no server");
        Departments f;
        // Only a statement that has been used before is left with a connection that seems open.
        f.rows.save({{"bmid", "x"}});
        QCOMPARE(f.stored(), "x b");
        postgres().restart();
        f.rows.save({{"bmid", "A"}});
        QCOMPARE(f.stored(), "A b");
    }

    void aCommitWithoutAnAnswerIsLookedUp() {
        if (!onPostgres())
            QSKIP("there is no server");
        FaultyLine line;
        Departments f;
        const std::vector<std::pair<Handler, QString>> writes{
            {[&] {
                 f.rows.save({{"bmid", "A"}});
             },
             "A b"},
            {[&] {
                 f.rows.append({{"bmid", "c"}});
             },
             "A b c"},
            {[&] {
                 f.rows.saveAll({{{"bmid", "C"}}, {{"bmid", "d"}}});
             },
             "A b C d"},
            {[&] { f.rows.remove(); }, "A b C"},
        };
        for (const auto& [write, result] : writes) {
            const QString before = f.stored();
            line.breakAtNextCommit(FaultyLine::CommitLost);
            QVERIFY(failureOf(write).contains("连接已中断"));
            QCOMPARE(f.stored(), before);
            line.breakAtNextCommit(FaultyLine::AnswerLost);
            write();
            QCOMPARE(f.stored(), result);
            QCOMPARE(f.listed(), result);
        }
    }

    void aRowWhoseFateIsUnknownIsNotWrittenAgain() {
        if (!onPostgres())
            QSKIP("there is no server");
        FaultyLine line;
        Departments f;
        for (const Handler& write : std::vector<Handler>{[&] { f.rows.moveFirst(); },
                                                         [&] {
                                                             f.rows.saveAll({{{"bmid", "c"}}});
                                                         }}) {
            f.typeNewRow();
            line.breakAtNextCommit(FaultyLine::AnswerLostForGood);
            QVERIFY_THROWS_EXCEPTION(UnknownOutcome, write());
            line.mend();
            f.rows.requery();
            QCOMPARE(f.listed(), "a b c");
            f.hr.remove(Select("tbm").whereEquals("bmid", "c"));
        }
    }

    // A server that crashed gives the numbers of the transactions it forgot to new ones.
    void anotherStationsCommitIsNotTakenForOurs() {
        if (!onPostgres())
            QSKIP("there is no server");
        Departments f;
        const Engine& engine = f.hr.engine();
        Values identity;
        QVERIFY_THROWS_EXCEPTION(Failure, f.station.transaction([&] {
            identity = f.station.rows(engine.identityQuery()).at(0).values();
            postgres().stop();
        }));
        postgres().start();
        for (int commits = 0; commits < 3; ++commits)
            f.hr.insert("tbm", {{"bmid", "c"}});
        QVERIFY(f.hr.rows(engine.outcomeQuery(), identity).at(0)[0].text() != "committed");
    }

    void aStalledRunIsEndedByTheServer() {
        if (!onPostgres())
            QSKIP("there is no server");
        Departments f;
        QCOMPARE(f.station
                     .rows("select 1 from pg_settings where name in ('idle_in_transaction_session_timeout', "
                           "'tcp_user_timeout') and cast(setting as integer) between 30000 and 120000")
                     .size(),
                 2);
        const auto stalledRun = [&] {
            f.station.remove(Select("tbm"));
            f.station.execute("set idle_in_transaction_session_timeout=1");
            f.hr.underRunLock([&] { f.hr.insert("tbm", {{"bmid", "c"}}); });
        };
        QVERIFY(failureOf([&] { f.station.underRunLock(stalledRun); }).contains("连接已中断"));
        f.rows.requery();
        QCOMPARE(f.listed(), "a b c");
    }

    void commonFailuresAreExplained() {
        struct Case {
            QString onSqlite;
            QString onPostgres;
            QString explanation;
            Access sqliteAccess = Access::ReadWrite; // a catalog file has no logins, only connections that read
        };
        Departments f;
        f.hr.underRunLock([&] {
            QVERIFY(failureOf([&] {
                        f.station.rows(onPostgres() ? "set statement_timeout='1s'" : "pragma busy_timeout=1");
                        f.station.underRunLock([] {});
                    }).contains("其他工作站正在使用数据库"));
        });
        const QString full =
            "create function full_disk() returns trigger language plpgsql as 'begin raise disk_full; end';"
            "create trigger full_disk before insert on tbm execute function full_disk()";
        for (const Case& with : {Case{"select 1", "set role pg_read_all_data", "没有权限", Access::ReadOnly},
                                 Case{"pragma max_page_count=1", full, "磁盘已满"}}) {
            Database station(f.settings, hrCatalog, onPostgres() ? Access::ReadWrite : with.sqliteAccess);
            station.rows(onPostgres() ? with.onPostgres : with.onSqlite);
            const QString message = failureOf([&] {
                station.insert("tbm", {{"bmname", QString(100'000, u'x')}});
            });
            QVERIFY2(message.contains(with.explanation), qPrintable(message));
        }
        QCOMPARE(f.stored(), "a b");
    }
};

PELNOR_TEST_MAIN(ConnectionTest)
#include "connection_test.moc"
