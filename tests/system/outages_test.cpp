// What no handler can catch or prevent: killed processes, a stopped server, a full disk, two workstations at once.

#include "platform/data/files.h"
#include "tests/support/faulty_line.h"
#include "tests/system/whole_firm.h"

#include <QDir>
#include <QElapsedTimer>
#include <csignal>
#include <sys/resource.h>

using namespace firm;
using namespace firm::test;

namespace {

// Runs the station program as a process of its own, so that a kill ends the run and not the test.
// The constructor returns once the station has written its first output; go() then sends it the
// line that sets it to work. Start-up is thus kept apart from the run itself.
struct Station : QProcess {
    explicit Station(const QString& run, int fatalStatement = 0, int lifetime = 0) {
        start(QCoreApplication::applicationDirPath() + "/station",
              {run, QString::number(fatalStatement), QString::number(lifetime)});
        waitForReadyRead(60'000);
    }
    void go() {
        write("\n");
        // QProcess only buffers what is written, and no event loop runs here to flush it. Without
        // this wait the newline might not leave before the test blocks elsewhere.
        waitForBytesWritten();
    }
    // Blocks for up to two minutes. A station ended by a signal counts as a crash exit, and one
    // still running fails the state check, so both give false.
    bool succeeds() {
        waitForFinished(120'000);
        return state() == NotRunning && exitStatus() == NormalExit && exitCode() == 0;
    }
};

// While this lives no file can grow beyond a kilobyte.
class FullDisk {
public:
    FullDisk() {
        // By default this signal ends the process as soon as a write passes the limit. Ignored, it
        // lets the write fail with an error which the program has to handle.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &normal_);
        // Only the soft limit drops. The hard limit stays as it was, so the destructor may raise
        // the soft one again without special rights.
        const rlimit full{1024, normal_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &normal_); }

private:
    rlimit normal_{};
};

} // namespace

class OutagesTest : public QObject {
    Q_OBJECT

private slots:
    // Kills the run before its first statement, then before its second, and so on, until the
    // number lies past its last statement and the run completes. After each kill the table must
    // read as before the run, which holds only if the run's changes to it become visible together.
    void aKilledRunLeavesNothingBehind() {
        WholeFirm f(WholeFirm::MonthClosed);
        const auto killAtEveryStatement = [](const QString& run, Database& database, const QString& table,
                                             const QString& change) {
            const QStringList whole = tableText(database, table);
            // Spoils the finished table, so that the untouched, the half-done and the completed
            // state can be told apart.
            database.execute(change);
            const QStringList before = tableText(database, table);
            int statement = 1;
            for (;; ++statement) {
                Station station(run, statement);
                station.go();
                if (station.succeeds())
                    break;
                // For a process ended by a signal, exitCode() gives the signal's number. A station
                // that stopped with another error therefore fails here and does not pass for a
                // killed one.
                QCOMPARE(station.exitCode(), SIGKILL);
                QCOMPARE(tableText(database, table), before);
            }
            // At least five kills must have happened, or the loop would have proved little.
            QVERIFY(statement > 5);
            QCOMPARE(tableText(database, table), whole);
        };
        killAtEveryStatement("pay", f.payroll, "vupayroll", "update vupayroll set total=1");
        killAtEveryStatement("clock", f.hr, "kqrecord", "delete from kqrecord");
    }

    // Each archived department has gone out, and at most the one after them has gone out besides. A kill falls
    // before a statement, or at a moment while the pages are made.
    void aKilledSalaryTableArchivesOnlyWhatWentOut() {
        WholeFirm f(WholeFirm::MonthClosed, 6);
        // Numbers below 0003 make the first department, 0003 and 0004 the second, the rest the
        // third. Each of the six people's departments has two rows, which check() relies on when
        // it halves the row count.
        f.payroll.execute("update vupayroll set unit=case when num<'0003' then '一部' when num<'0005' then '二部' "
                          "else '三部' end");
        const QDir pdfs(f.settings.pdfFolder);
        int took = 0; // milliseconds from the start of the last print to its end
        const auto printOnce = [&](int fatalStatement, int lifetime) {
            // Archive and pages both start empty, so check() counts only what this print produced.
            f.payroll.remove(Select("vupayrollto"));
            QDir(pdfs).removeRecursively();
            Station station("salary table", fatalStatement, lifetime);
            QElapsedTimer clock;
            clock.start();
            station.go();
            const bool succeeded = station.succeeds();
            took = int(clock.elapsed());
            return succeeded;
        };
        QVERIFY(printOnce(0, 0));
        const int whole = took;
        const QStringList archive = tableText(f.payroll, "vupayrollto", "unit num");
        QCOMPARE(archive.size(), 6);
        // The archive must be a beginning of the full one, cut between departments. Four rows mean
        // two departments and allow two or three PDF files. Three rows give 3 / 2 = 1 department,
        // and first(2) differs from the three rows, so a half-archived department fails.
        const auto check = [&](const QString& kill) {
            const QStringList archived = tableText(f.payroll, "vupayrollto", "unit num");
            const qsizetype departments = archived.size() / 2;
            const qsizetype printed = pdfs.entryList({"*.pdf"}).size();
            QVERIFY2(archived == archive.first(2 * departments) &&
                         (printed == departments || printed == departments + 1),
                     qPrintable(QString("killed %1: %2 printed, %3 archived")
                                    .arg(kill)
                                    .arg(printed)
                                    .arg(archived.join(u' '))));
        };
        int statement = 1;
        for (; !printOnce(statement, 0); ++statement)
            check(QString("before statement %1").arg(statement));
        QVERIFY(statement > 6);
        // Spreads about thirty kills over the measured time: a print of 900 ms is tried at 1, 31,
        // 61 and so on up to 871 ms. The lower bound of 1 keeps the loop moving when the print
        // took under 30 ms. Prints that finish before their kill are not checked.
        for (int lifetime = 1; lifetime < whole; lifetime += std::max(whole / 30, 1))
            if (!printOnce(0, lifetime))
                check(QString("after %1 ms").arg(lifetime));
    }

    void twoStationsGiveTheResultOfOne() {
        WholeFirm f(WholeFirm::MonthOpen, 300);
        for (const auto& [run, table] : std::vector<std::pair<QString, QString>>{{"clock", "kqrecord"},
                                                                                 {"days", "worktime"},
                                                                                 {"month", "kqcount"},
                                                                                 {"meals", "ftcount"},
                                                                                 {"pay", "vupayroll"}}) {
            Database& database = run == "pay" ? f.payroll : f.hr;
            Station alone(run);
            alone.go();
            QVERIFY(alone.succeeds());
            const QStringList once = tableText(database, table);
            // Two empty tables would compare equal below and prove nothing.
            QVERIFY(!once.isEmpty());
            database.remove(Select(table));

            // Both stations are up before either is told to go, so that their runs overlap. The
            // table they fill stays in place for the runs further down the list.
            Station one(run);
            Station other(run);
            one.go();
            other.go();
            QVERIFY2(one.succeeds() && other.succeeds(),
                     (one.readAllStandardError() + other.readAllStandardError()).constData());
            QCOMPARE(tableText(database, table), once);
        }
    }

    // On PostgreSQL the server stops in the middle of the run; under the embedded catalog the disk fills.
    void theClientOutlivesItsDatabase() {
        WholeFirm f(WholeFirm::MonthClosed);
        const QStringList whole = tableText(f.hr, "worktime");
        f.hr.remove(Select("worktime"));
        const HrDesk desk(f);
        desk.menu.click("kqcl");
        const OpenWindow window("Fmkqfx");
        window.type("Textdate1", "2003-5-1\n2003-5-31");

        std::optional<FullDisk> fullDisk;
        // The hook lets five statements pass and strikes before the sixth. After that the counter
        // is negative and never meets zero again, so the second click runs undisturbed.
        int statementsLeft = 6;
        f.client.database.beforeStatement.add([&] {
            if (--statementsLeft != 0)
                return;
            if (onPostgres())
                postgres().stop();
            else
                fullDisk.emplace();
        });
        expectFailure(onPostgres() ? "连接已中断" : "磁盘已满");
        window.click("Command1");
        // The disk has room again before the retry. On PostgreSQL the optional is empty and this
        // does nothing.
        fullDisk.reset();
        if (onPostgres())
            postgres().start();
        // The failed run must leave no partial rows, and the same window must then complete the
        // work without being reopened.
        QVERIFY(tableText(f.hr, "worktime").isEmpty());
        window.click("Command1");
        QCOMPARE(tableText(f.hr, "worktime"), whole);
    }

    void overtimeWhoseAnswerIsLostIsSavedOnce() {
        if (!onPostgres())
            QSKIP("there is no server");
        // Declared before the firm, so it exists before the firm is set up and is destroyed after
        // it.
        FaultyLine line;
        WholeFirm f(WholeFirm::MonthOpen);
        const int before = f.hr.count(Select("kqwrite"));
        const HrDesk desk(f);
        desk.menu.click("mkqwrite");
        const OpenWindow window("Fmkqwrite");
        window.click("Cmdaction0");
        // The range from the 5th to the 9th covers five days, hence the five rows expected below.
        window.type("Textzgid", "0001\n2003-5-5\n2003-5-9\n\n17\n0\n20\n0\n3");

        line.breakAtNextCommit(FaultyLine::CommitLost);
        expectSaveQuestion(Yes);
        expectFailure("连接已中断");
        window.click("Cmdaction3");
        // No failure is expected this time: the commit took effect and only its answer went
        // missing, which the program has to find out by itself. Saving again would give ten new
        // rows instead of five.
        line.breakAtNextCommit(FaultyLine::AnswerLost);
        expectSaveQuestion(Yes);
        window.click("Cmdaction3");
        QCOMPARE(window.enabled("Cmdaction3"), "");
        QCOMPARE(f.hr.count(Select("kqwrite")), before + 5);

        window.click("Cmdaction0");
        window.keys("0001\n2003-5-12\n\n\n17\n0\n20\n0\n3");
        // Now the program cannot learn whether the commit took effect, and says so. Cmdaction3
        // must then be disabled, since a second save could double the entry. The final count shows
        // that this one day was stored once.
        line.breakAtNextCommit(FaultyLine::AnswerLostForGood);
        expectSaveQuestion(Yes);
        expectFailure("无法确定");
        window.click("Cmdaction3");
        line.mend();
        QCOMPARE(window.enabled("Cmdaction2 Cmdaction3"), "Cmdaction2");
        window.click("Cmdaction2");
        QCOMPARE(f.hr.count(Select("kqwrite")), before + 6);
    }

    void aFullDiskSparesTheEarlierBackup() {
        WholeFirm f(WholeFirm::MonthOpen);
        const QString backup = f.settings.attendanceClock.backup + "2003-6-10timer.dat";
        const QString secondBackup = f.settings.attendanceClock.backup + "2003-6-10timer(2).dat";
        writeFile(backup, "this morning's");
        const HrDesk desk(f);
        desk.menu.click("redin");
        const OpenWindow window("Fmkqread");
        {
            // The block ends the shortage before the second attempt below.
            const FullDisk fullDisk;
            expectFailure(secondBackup + "：请检查磁盘是否已满、文件夹是否可以写入。");
            window.click("Command1");
        }
        QCOMPARE(readFile(backup), "this morning's");
        // The failed copy must not stay behind under the second name. No records may have been
        // read in either, so the backup has to succeed first.
        QCOMPARE(QFileInfo(backup).dir().entryList(QDir::Files).size(), 1);
        QCOMPARE(f.hr.count(Select("kqrecord")), 0);
        expectNotice("数据读取完毕");
        window.click("Command1");
        QCOMPARE(readFile(backup), "this morning's");
        QCOMPARE(readFile(secondBackup), readFile(f.settings.attendanceClock.folder + "/timer.dat"));
    }
};

PELNOR_TEST_MAIN(OutagesTest)
#include "outages_test.moc"
