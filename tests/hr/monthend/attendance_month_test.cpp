/*
 * Follows one week of attendance through the whole chain: a clock file is read, two manual entries
 * are added, worktime is worked out day by day, kqcount sums it up, and the report goes to PDF.
 * Each window works on the rows the one before it stored, so the order of the steps matters and a
 * wrong figure early on shows in all later checks.
 */
#include "hr/attendance/clock_reader_window.h"
#include "hr/attendance/daily_window.h"
#include "hr/attendance/manual_entries_window.h"
#include "hr/monthend/monthly_report_window.h"
#include "hr/monthend/summary_window.h"
#include "tests/support/attendance_fixture.h"
#include "tests/support/pdf_text.h"

using namespace firm;
using namespace firm::hr;
using namespace firm::test;

class AttendanceMonthTest : public QObject {
    Q_OBJECT

private slots:
    // 5 May 2003 is a Monday.
    void fromTheClockToPaper() {
        AttendanceFixture f;
        f.writeClockFile({
            "0001 2003-05-05 08:00", "0001 2003-05-05 12:01", "0001 2003-05-05 20:45", // all of the overtime
            "0001 2003-05-06 08:03", "0001 2003-05-06 19:30",                          // late, two hours of it
            "0001 2003-05-07 07:55", "0001 2003-05-07 16:30",                          // left early
            "0001 2003-05-08 07:58",                                                   // a missed punch
            "0001 2003-05-10 09:00", "0001 2003-05-10 12:00",                          // Saturday
            "0002 2003-05-06 20:05", "0002 2003-05-07 05:02",                          // a night, begun late
            "0003 2003-05-05 08:00", "0003 2003-05-05 17:00",                          // job grade 10
        });
        const OpenWindow reader = f.open<Fmkqread>();
        expectNotice("数据读取完毕");
        reader.click("Command1");

        const OpenWindow entries = f.open<Fmkqwrite>();
        // Overtime from 17:30 to 20:30, 3 hours, on two days; the category is left blank and comes
        // out as A1 in worktime. The second entry is B1 leave, 8 to 12, 4 hours, with no end date.
        enterAttendance(entries, "0001\n2003-5-5\n2003-5-6\n\n17\n30\n20\n30\n3");
        enterAttendance(entries, "0001\n2003-5-9\n\nB1\n8\n\n12\n\n4");

        const OpenWindow daily = f.open<Fmkqfx>();
        daily.type("Textdate1", "2003-5-1\n2003-5-31");
        daily.click("Command1");
        daily.click("Command3");
        // Times are minutes since midnight, so 20:05 is 1205. On the 6th, 0001 left at 19:30 and
        // gets 2 of the 3 overtime hours. The lone punch of the 8th stands as both start and end.
        // The night that ends at 05:02 also leaves a row for the 7th, flagged as a missed punch.
        // 0003 gets no rows.
        QCOMPARE(tableText(f.hr, "worktime"),
                 (QStringList{"0002|李四|02|1205|302|B02|0|2003-5-6|1200|300|1|0|2|∅|∅",
                              "0002|李四|02|302|302|B01|1|2003-5-7|480|1020|0|1|3|∅|∅",
                              "0001|张三|01|480|1245|A01|0|2003-5-5|480|1020|0|0|1|3|A1",
                              "0001|张三|01|483|1170|A01|0|2003-5-6|480|1020|1|0|2|2|A1",
                              "0001|张三|01|475|990|A01|0|2003-5-7|480|1020|0|1|3|∅|∅",
                              "0001|张三|01|478|478|A01|1|2003-5-8|480|1020|0|1|4|∅|∅",
                              "0001|张三|01|540|720|A01|0|2003-5-10|480|1020|0|0|6|∅|∅"}));

        // 张三 worked 4 + 5/8 days, and was absent 6 days less 3 full weekdays less 4 hours of leave.
        const OpenWindow summary = f.open<Fmkqcount>();
        summary.type("Textmonth", "05\t6");
        summary.click("Command1");
        // 4 + 5/8 = 4.625 is stored as 4.6, and 6 - 3 - 4/8 gives 2.5 days absent; the Saturday
        // counts as worked but does not reduce the absence. Days with a missed punch are flagged
        // early in worktime, yet are not counted as early here. 0003, with no days at all, gets no
        // absence either.
        QCOMPARE(tableText(f.hr, "kqcount"),
                 (QStringList{"0002|李四|02|6|0|0|0|1|1|0|1|0|0|0|0|0|0|0|5|2003-5|0",
                              "0001|张三|01|6|5|0|0|4.6|1|1|1|0|0|0|4|0|0|0|2.5|2003-5|0",
                              "0003|王五|01|6|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|2003-5|0"}));
        QCOMPARE(summary.texts("Textzgid Textzgname Textbmname"), "0001|张三|生产部");

        const OpenWindow report = f.open<Formkrp>();
        report.type("Textmonth", "5");
        report.click("Command1");
        // There is one text for each department, and figures that are 0 are left out of the
        // printed line.
        const QStringList printed = pdfTexts(f.settings.pdfFolder);
        QCOMPARE(printed.size(), 2);
        QVERIFY2(printed[0].contains("\n0001 张三 生产部 2003-5 6 4.6 5 1 1 1 2.5 4\n0003 王五 生产部 2003-5 6\n"),
                 qPrintable(printed[0]));
        QVERIFY2(printed[1].contains("\n0002 李四 仓库 2003-5 6 1 1 1 5\n"), qPrintable(printed[1]));
    }
};

PELNOR_TEST_MAIN(AttendanceMonthTest)
#include "attendance_month_test.moc"
