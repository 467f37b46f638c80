/*
 * Drives the window Formlosskq against a small database: staff and punches are stored, days and a
 * time are typed, and employees with no punch near that time come back as rows of losskq. A search
 * adds its rows to those already there, so grid, count and printed page depend on the searches
 * before it. Notices and failures are announced ahead of the click that raises them. Refused input
 * and a failed write must leave losskq empty.
 */
#include "hr/attendance/missed_punches_window.h"
#include "tests/support/hr_fixture.h"
#include "tests/support/pdf_text.h"

using namespace firm;
using namespace firm::hr;
using namespace firm::test;

namespace {

struct Staff : HrFixture {
    Staff() {
        insertRows(hr, "tbm", "bmid bmname", {{"01", "生产部"}});
        // Department 99 is not in tbm, so 0002 is listed with a blank department instead of being
        // dropped. The employee with an empty number never punches and still must not be listed.
        insertRows(hr, "tzg", "zgid zgname bmid banlid",
                   {{"0002", "李四", "99", "02"}, {"0001", "张三", "01", "01"}, {"", "无号", "01", "01"}});
    }

    void punches(const std::vector<Values>& rows) { insertRows(hr, "kqrecord", "zgid kqdate kqtime", rows); }
};

// The line break in dates carries the typing on from the first date box to the second.
void search(const OpenWindow& window, const QString& dates, const QString& time) {
    window.type("Textdate1", dates);
    window.type("Texttimeh", time);
    expectNotice("处理完成");
    window.click("Command1");
}

} // namespace

class MissedPunchesTest : public QObject {
    Q_OBJECT

private slots:
    void listsEachMissedDayOnceAndCountsNoTotalRow() {
        Staff f;
        // For 8:00 the span is 360 to 495.
        f.punches({{"0001", "2003-05-09", 360},
                   {"0001", "2003-05-10", 359},
                   {"0001", "2003-05-10", 496},
                   {"0002 ", "2003-05-10", 495},
                   {"0002", "2003-05-08", 480}});
        OpenWindow window = f.open<Formlosskq>();
        QCOMPARE(window.texts("Textcount Texttimem"), "|0");
        // 0001 has the first minute of the span on the 9th, but 359 and 496 on the 10th fall just
        // outside: one missed day, not two. For 0002 the 495 on the 10th counts despite the blank
        // after the number, so the 9th is missed.
        search(window, "2003-5-9\n2003-5-10", "8");
        QCOMPARE(window.rows("DataGrid1"),
                 QStringList({"0001|张三|生产部|01|2003-5-10", "0002|李四||02|2003-5-9", " 合计|2|人次||"}));
        QCOMPARE(window.texts("Textcount Textzgid Textbmname"), "2| 合计|人次");

        // One case is new, 0001 on the 8th. The two stored before are not repeated, but a second
        // total row is: 2 + 1 = 3, with no total row counted.
        search(window, "2003-5-8\n2003-5-10", "8");
        QCOMPARE(tableText(f.hr, "losskq", "zgid zgname").join(' '),
                 "0002|李四 0001|张三  合计|2 0001|张三  合计|3");
        window.click("Command2");
        window = f.open<Formlosskq>();
        window.clickCell("DataGrid1", 2);
        QCOMPARE(window.texts("Textcount Textzgid Textzgname Textbmname Textkqdate"),
                 "3|0001|张三|生产部|2003-5-10");

        window.click("Command4");
        window.click("Command3");
        window.click("Command5");
        QVERIFY(tableText(f.hr, "losskq").isEmpty() && window.rows("DataGrid1").isEmpty());
        QCOMPARE(window.text("Textcount"), "3");
        // The table is empty by now, so a PDF equal to the first shows that the preview keeps its
        // own rows.
        openPreviews().at(0).click("print");
        const QStringList printed = pdfTexts(f.settings.pdfFolder);
        QVERIFY2(printed[0].contains("0002 李四 02 2003-5-9\n0001 张三 生产部 01 2003-5-10\n合计 2 人次\n"),
                 qPrintable(printed[0]));
        QCOMPARE(printed.value(1), printed[0]);
    }

    void theSpanStopsAtMidnight() {
        Staff f;
        f.punches({{"0001", "2003-05-08", 1430}, {"0001", "2003-05-10", 2}, {"0002", "2003-05-09", 15}});
        const OpenWindow window = f.open<Formlosskq>();
        // 1:30 is minute 90, and two hours back would reach 1430 on the 8th, which must not count
        // for 0001. Likewise 23:50 would reach minute 5 of the 10th, yet the punch at minute 2
        // excuses nobody.
        const std::vector<std::pair<QString, QString>> missedAt{{"1\t30", "1"}, {"23\t50", "2"}, {"0\t15", "1"}};
        for (const auto& [time, count] : missedAt) {
            window.click("Command5");
            search(window, "2003-5-9\n2003-5-9", time);
            QCOMPARE(time + window.text("Textcount"), time + count);
        }
        window.click("Command5");
        // The last day lies before the first, so no day is searched, but the total row still
        // comes.
        search(window, "2003-5-9\n2003-5-1", "8\t0");
        QCOMPARE(window.rows("DataGrid1"), QStringList{" 合计|0|人次||"});
    }

    void aRefusedOrFailedSearchStoresNothing() {
        Staff f;
        const OpenWindow window = f.open<Formlosskq>();
        expectNotice("时间输入错误");
        window.click("Command1");
        window.type("Textdate1", "2003-5-9\n2003-5-9");
        // Blanks are no time either, in whichever box.
        for (const auto& [hour, minute] : {std::pair{" ", "0"}, std::pair{"8", "  "}}) {
            window.type("Texttimeh", hour);
            window.type("Texttimem", minute);
            expectNotice("时间输入错误");
            window.click("Command1");
            QCOMPARE(window.focus(), QString(hour) == " " ? "Texttimeh" : "Texttimem");
        }
        // The minute box still holds blanks during the first four cases, so their messages also
        // show that the hour is checked completely before the minute.
        for (const auto& [box, typed, message] : std::vector<std::tuple<QString, QString, QString>>{
                 {"Texttimeh", "8:30", "时间 时：“8:30”不是数字"},
                 {"Texttimeh", "24", "时间 时：请输入 0 到 23 之间的整数"},
                 {"Texttimeh", "八", "时间 时：“八”不是数字"},
                 {"Texttimeh", "1e999", "时间 时：数值太大"},
                 {"Texttimem", "15.5", "时间 分：请输入 0 到 59 之间的整数"},
                 {"Texttimem", "-5", "时间 分：请输入 0 到 59 之间的整数"}}) {
            window.type("Texttimeh", "8");
            window.type(box, typed);
            expectNotice(message);
            window.click("Command1");
            QCOMPARE(window.focus(), box);
        }
        window.type("Texttimem", "0");
        window.type("Texttimeh", "8");
        for (const auto& [dates, message] : {std::pair{"2003-5-9\n2003-2-30", "日期输入错误"},
                                             std::pair{"1003-5-9\n2003-5-9", "日期范围不能超过一年"}}) {
            window.type("Textdate1", dates);
            expectNotice(message);
            window.click("Command1");
            QCOMPARE(window.focus(), "Textdate1");
        }
        // The second date is still valid from the round before, so the refused write is what fails
        // here.
        window.type("Textdate1", "2003-5-9");
        refuseWrites(f.hr, "losskq");
        expectFailure("");
        window.click("Command1");
        QVERIFY(tableText(f.hr, "losskq").isEmpty());
    }
};

PELNOR_TEST_MAIN(MissedPunchesTest)
#include "missed_punches_test.moc"
