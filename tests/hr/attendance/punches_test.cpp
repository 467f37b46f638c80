/*
 * Follows punches from the clock's file to the pay data: readClock stores them in kqrecord and
 * backs the file up, processDays pairs them into one worktime row per employee and day, and
 * creditOvertime enters approved overtime into those rows. The order matters, because each step
 * works on the rows left by the one before. Some tests call these functions directly, others go
 * through the windows, where the notices, the focus and the progress bars are checked as well.
 */
#include "hr/attendance/clock_reader_window.h"
#include "hr/attendance/daily_run.h"
#include "hr/attendance/daily_window.h"
#include "hr/attendance/punch_query_windows.h"
#include "tests/support/attendance_fixture.h"

using namespace firm;
using namespace firm::hr;
using namespace firm::test;

namespace {

const DateRange may = Month{2003, 5}.days();

struct Punches : AttendanceFixture {
    // Skips the reader window, so no notice has to be expected. The punches go into kqrecord only;
    // worktime is left to the caller.
    void read(const QStringList& punches) {
        writeClockFile(punches);
        readClock(hr, attendanceClock(settings), today);
    }
    // The day stands in the name without padding zeros. It is the reading day that the stored rows
    // carry too.
    QString backup() const { return settings.attendanceClock.backup + "2003-6-10timer.dat"; }
};

// Lines that cannot be read do not make the read fail; they change the notice, which has to state
// their exact number.
void readThrough(const OpenWindow& reader, int unreadable = 0) {
    expectNotice(
        unreadable == 0
            ? "数据读取完毕"
            : QString("数据读取完毕\n其中 %1 行不是刷卡记录，没有读入。请检查卡钟文件。").arg(unreadable));
    reader.click("Command1");
}

} // namespace

class PunchesTest : public QObject {
    Q_OBJECT

private slots:
    void eachPunchIsStoredOnce() {
        Punches f;
        insertRows(f.hr, "kh", "zgid lskh", {{"0009", "0000000001"}, {"0001 ", "77"}});
        // Card 77 belongs to 0001 and has the same minute as the first line, so it adds no second
        // row. A lone carriage return ends its line. The line of clock 0 is passed over without
        // being counted as unreadable, and the last line counts although no line end follows.
        f.writeClockFile({"0001 2003-05-07 08:00", "0777 2003-05-11 00:30"},
                         QByteArrayLiteral("002     77           2003-05-07 08:00\r"
                                           "000     0000000002   2003-05-07 09:00\r\n\r\n\xff\xfe\r\n"
                                           "003     ';\"\\{,?\xe9\0x   2003-05-07 09:00"));
        writeFile(f.clockFile(), "\xEF\xBB\xBF" + readFile(f.clockFile())); // as an editor saves it
        const OpenWindow reader = f.open<Fmkqread>();
        QCOMPARE(reader.enabled("Command1 Command2 Command3"), "Command1 Command2");
        // A card without an owner is stored under its own number, even one made of quotes and
        // other odd characters.
        const QStringList stored{"0001|8|0|3|1|2003-5-7|480|05-07|2003-6-10",
                                 "0000000777|0|30|7|1|2003-5-11|30|05-11|2003-6-10",
                                 "';\"\\{,?é\uFFFDx|9|0|3|3|2003-5-7|540|05-07|2003-6-10"};
        for (int round = 0; round < 2; ++round) {
            readThrough(reader, 1); // the line of two bytes; not the other clock's, nor the punch read twice
            QCOMPARE(tableText(f.hr, "kqrecord"), stored);
            // Six is the number of lines that are not blank, whatever became of them.
            const auto* bar = reader.control<QProgressBar>("Progress1");
            QCOMPARE((QList{bar->minimum(), bar->value(), bar->maximum()}), (QList{1, 6, 6})); // done: full
        }
        QCOMPARE(readFile(f.backup()), readFile(f.clockFile()));

        // Once the card has an owner, the old punch is stored again under the new number: a repeat
        // is recognised by the stored number, and the earlier row stays as it was.
        insertRows(f.hr, "kh", "zgid lskh", {{"-1", "0000000777"}});
        readThrough(reader, 1);
        QCOMPARE(tableText(f.hr, "kqrecord"), stored + QStringList{"-1|0|30|7|1|2003-5-11|30|05-11|2003-6-10"});
    }

    void aBackupOfTheDayIsNeverReplacedByOtherBytes() {
        Punches f;
        const OpenWindow reader = f.open<Fmkqread>();
        f.writeClockFile({"0001 2003-05-07 08:00"});
        const QByteArray good = readFile(f.clockFile());
        readThrough(reader);
        const QByteArray garbage = QByteArray("\x80\x81 not a punch 08:00\r\n").repeated(5);
        writeFile(f.clockFile(), garbage);
        // The first round finds the day's name taken by other bytes and writes (2). The second
        // finds the same bytes already kept, so there is no (3).
        for (int round = 0; round < 2; ++round)
            readThrough(reader, 5);
        const QString backups = f.settings.attendanceClock.backup + "2003-6-10timer";
        QCOMPARE(readFile(backups + ".dat"), good);
        QCOMPARE(readFile(backups + "(2).dat"), garbage);
        QVERIFY(!QFile::exists(backups + "(3).dat"));
        QCOMPARE(f.hr.count(Select("kqrecord")), 1);
    }

    void aHalfWrittenLastLineIsLeftForTheNextRead() {
        Punches f;
        const QByteArray line = "001     0000000001   2003-05-07 17:35";
        // Without its last digit the line ends in 17:3 and no line end, so it waits. Complete, it
        // counts even without a line end: 17 * 60 + 35 = 1055.
        for (const auto& [lastLine, stored] : {std::pair(line.chopped(1), "480"), std::pair(line, "480 1055")}) {
            f.writeClockFile({"0001 2003-05-07 08:00"}, lastLine);
            readClock(f.hr, attendanceClock(f.settings), f.today);
            QCOMPARE(tableText(f.hr, "kqrecord", "kqtime").join(u' '), stored);
        }
    }

    void aTimeOfDayOfOtherCharactersIsNoPunch() {
        Punches f;
        // A blank may stand for a leading zero, so the first line is 8:05, and text after the
        // minutes is ignored in the last. The four between lack a digit or have a letter in its
        // place. Here 17:3 has its line end, so it is unreadable, not unfinished.
        f.writeClockFile({"0001 2003-05-05  8: 5", "0001 2003-05-05 8:45", "0001 2003-05-06 17:3",
                          "0001 2003-05-06 08:0x", "0001 2003-05-06 1O:30", "0001 2003-05-06 17:30:59 A"});
        readThrough(f.open<Fmkqread>(), 4);
        QCOMPARE(tableText(f.hr, "kqrecord", "kqdate timeh timem"),
                 (QStringList{"2003-5-5|8|5", "2003-5-6|17|30"}));
    }

    void aFailedReadStoresNothing() {
        Punches f;
        const OpenWindow reader = f.open<Fmkqread>();
        // There is no clock file yet, and a read that fails this early must not touch the backup.
        writeFile(f.backup(), "earlier");
        expectFailure(f.clockFile());
        reader.click("Command1");
        QCOMPARE(readFile(f.backup()), "earlier");

        f.writeClockFile({"0001 2003-05-07 08:00"});
        QVERIFY(QFile::remove(f.backup()));
        // A folder under the backup's name makes the copy impossible. The count of 0 further down
        // shows that no punch was stored without its backup.
        createFolder(f.backup());
        expectFailure(f.backup());
        reader.click("Command1");
        QVERIFY(QDir().rmdir(f.backup()));

        refuseWrites(f.hr, "kqrecord");
        expectFailure("数据库操作失败");
        reader.click("Command1");
        QCOMPARE(reader.text("Progress1"), ""); // not 100%
        allowWrites(f.hr, "kqrecord");
        QCOMPARE(f.hr.count(Select("kqrecord")), 0);
        // The failed attempts leave nothing behind that would keep the same file from being read.
        readThrough(reader);
        QCOMPARE(f.hr.count(Select("kqrecord")), 1);
    }

    void dailyRowsAtTheEdgesOfTheRules() {
        Punches f;
        // 0005 is entered twice and gets one row, by the first entry's shift group. Group 09 gives
        // 0006 a row without a shift, and 0007, who has no jobcid, gets no row.
        insertRows(f.hr, "tzg", "zgid banlid jobcid",
                   {{"0005", "03", 1}, {"0006", "09", 1}, {"0007", "01", {}}, {"0005", "01", 1}});
        insertRows(f.hr, "kh", "zgid lskh",
                   {{"0005 ", "0000000005"}, {"0006", "0000000006"}, {"0007", "0000000007"}});
        f.read({"0002 2003-04-30 08:00", "0002 2003-05-27 20:00", "0002 2003-05-29 05:00", "0002 2003-05-31 20:10",
                "0002 2003-06-01 04:00", "0005 2003-05-05 13:00", "0005 2003-05-05 21:00", "0006 2003-05-05 08:00",
                "0007 2003-05-05 08:00", "0003 2003-05-05 08:00", "0001 2003-05-01 08:00", "0001 2003-05-01 17:00",
                "0001 2003-05-02 08:01", "0001 2003-05-02 16:59"});
        const OpenWindow window = f.open<Fmkqfx>();
        window.type("Textdate1", "2003-5-1\n2003-5-32");
        for (const char* button : {"Command1", "Command3"}) {
            expectNotice("请输入日期", "没有输入日期");
            window.click(button);
            QCOMPARE(window.focus(), "Textdate1");
        }
        window.type("Textdate2", "2003-5-31");
        window.click("Command1");
        const QString columns = "zgid workdate bid starttime endtime losskqid bstime bendtime klast kfast kweek";
        // A night shift ends with a punch of the next day. The punch of the 27th finds none on the
        // 28th and stands alone as both start and end, with losskqid 1. That of the 31st takes
        // 4:00 on 1 June, minute 240, although the range is over.
        const QStringList rows{"0002|2003-5-27|B02|1200|1200|1|1200|300|0|0|2", // the next punch is two days on
                               "0002|2003-5-29|B01|300|300|1|480|1020|0|1|4",
                               "0002|2003-5-31|B02|1210|240|0|1200|300|0|0|6", // ends after the range
                               "0001|2003-5-1|A01|480|1020|0|480|1020|0|0|4",  // exactly on the minute
                               "0001|2003-5-2|A01|481|1019|0|480|1020|1|1|5",
                               "0005|2003-5-5|C02|780|1260|0|∅|∅|0|0|1",
                               "0006|2003-5-5|∅|0|0|1|∅|∅|0|0|1"};
        QCOMPARE(tableText(f.hr, "worktime", columns), rows);
        QCOMPARE(window.control<QProgressBar>("PBar1")->value(), 31);
        QCOMPARE(window.control<QProgressBar>("PBar2")->value(), 6);

        // The day already has a row, so processing it again does not work the later punch in.
        f.read({"0002 2003-05-29 17:00"});
        window.click("Command1");
        QCOMPARE(tableText(f.hr, "worktime", columns), rows);
    }

    void theLastOvertimeEntryOfADayCounts() {
        Punches f;
        f.read(
            {"0001 2003-05-05 08:00", "0001 2003-05-05 21:00", "0001 2003-05-06 08:00", "0001 2003-06-02 08:00"});
        processDays(f.hr, {may.first, f.today});
        // Of the three entries for the 5th, A1 is the last with an A and replaces A3; B1 comes
        // later but does not count. The 7th has no worktime row to credit, and 2 June lies outside
        // the month.
        insertRows(f.hr, "kqwrite", "zgid wdate kqlid stime etime ctime",
                   {{"0001", "2003-5-5", "A3", 1050, 1230, 3},
                    {"0001  ", "2003-5-5", "A1", 1080, 1170, 1.5},
                    {"0001", "2003-5-5", "B1", 480, 720, 4},
                    {"0001", "2003-5-7", "A1", 1050, 1230, 3},
                    {"0001", "2003-6-2", "A1", 1050, 1230, 3}});
        creditOvertime(f.hr, may);
        QCOMPARE(tableText(f.hr, "worktime", "atime kqlid"), (QStringList{"1.5|A1", "∅|∅", "∅|∅"}));
    }

    void overtimeAfterMidnightIsCreditedToTheShiftsDay() {
        Punches f;
        // Both shifts start at 20:00 and end the next morning. Overtime from 300 to 480 is covered
        // completely by the first, 3 hours; the second ends at 420, which leaves 120 minutes, 2
        // hours, and turns A2 into the credited kind as entered.
        insertRows(f.hr, "worktime", "zgid workdate starttime endtime",
                   {{"0002", may.first, 1200, 480}, {"0002", may.last, 1200, 420}});
        insertRows(f.hr, "kqwrite", "zgid wdate kqlid stime etime ctime",
                   {{"0002", may.first, "A3", 300, 480, 3}, {"0002", may.last, "A2", 300, 480, 3}});
        creditOvertime(f.hr, may);
        QCOMPARE(tableText(f.hr, "worktime", "atime kqlid"), (QStringList{"3|A3", "2|A2"}));
    }

    void queries() {
        Punches f;
        f.read({"0001 2003-05-06 08:03", "0001 2003-05-05 17:00", "0001 2003-05-05 08:00", "0001 2003-05-07 08:00",
                "0002 2003-05-05 09:00"});
        processDays(f.hr, may);

        const OpenWindow punches = f.open<Formkqr>();
        punches.type("Textzgid", "0001\n");
        QCOMPARE(punches.texts("Textzgname Textbmname") + punches.focus(), "张三|生产部Textdate1");
        expectNotice("日期输入错误");
        punches.click("Command1");
        punches.keys("2003-5-5\t2003-5-6");
        punches.click("Command1");
        // Days come in order, but within the 5th the punches stay as the file had them, 17:00
        // before 8:00.
        QCOMPARE(punches.rows("DataGrid1"),
                 (QStringList{"0001|17|0|1|1|2003-5-5", "0001|8|0|1|1|2003-5-5", "0001|8|3|2|1|2003-5-6"}));

        const OpenWindow singles = f.open<Formkqyc>();
        expectNotice("日期录入错误");
        singles.click("Command1");
        // The final line break starts the search, so no click is needed. Days with a single punch
        // are listed: 0001 has two on the 5th and appears for the 6th alone.
        singles.keys("2003-5-5\n2003-5-6\n");
        QCOMPARE(singles.rows("DataGrid1"),
                 (QStringList{"0002|李四|02|540|540|2003-5-5|B01|1|1", "0001|张三|01|483|483|2003-5-6|A01|1|2"}));
        singles.clickCell("DataGrid1", 1);
        // The second date is still the 6th, so the range is reversed and finds nothing. The boxes
        // keep the employee clicked before, until a search with rows puts its first row there.
        singles.type("Textdate1", "2003-5-8\n\n");
        QCOMPARE(singles.rows("DataGrid1"), QStringList());
        QCOMPARE(singles.texts("Textzgid Textzgname Textbmname"), "0001|张三|生产部");
        singles.type("Textdate1", "2003-5-1\n\n");
        QCOMPARE(singles.texts("Textzgid Textzgname Textbmname"), "0002|李四|仓库");
    }
};

PELNOR_TEST_MAIN(PunchesTest)
#include "punches_test.moc"
