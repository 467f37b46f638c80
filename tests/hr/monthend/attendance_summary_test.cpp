/*
 * Tests the monthly summary at two levels: MonthTally by itself for the arithmetic, and
 * summariseMonth with the window Fmkqcount for what is stored in kqcount. Most window tests first
 * run a month to get rows and then correct them in the cells or boxes. The list is sorted by
 * employee number while the table keeps the order of the run, so list row 0 is 0001 although 0002
 * is stored first. An edited row is written when it is left, saved or closed with Yes.
 */
#include "hr/monthend/summary_rules.h"
#include "hr/monthend/summary_run.h"
#include "hr/monthend/summary_window.h"
#include "tests/support/attendance_fixture.h"

using namespace firm;
using namespace firm::hr;
using namespace firm::test;

namespace {

// Builds days that are all Mondays with no flags or overtime, each counting as one full weekday.
MonthTally fullWeekdays(int count) {
    MonthTally tally;
    for (int day = 0; day < count; ++day)
        tally.addDay({.dayOfWeek = 1});
    return tally;
}

} // namespace

class AttendanceSummaryTest : public QObject {
    Q_OBJECT

private slots:
    void figures() {
        MonthTally tally = fullWeekdays(19);
        // The Friday is the 20th full weekday. The Saturday adds a day worked but does not lessen
        // the absence, the Tuesday lacks a punch and adds no day, and the Sunday's missing punch
        // is not counted.
        tally.addDay({.dayOfWeek = 5, .overtimeCategory = "A1", .overtimeHours = 2});
        tally.addDay({.dayOfWeek = 6, .overtimeCategory = "A2", .overtimeHours = 4});
        tally.addDay(
            {.dayOfWeek = 2, .lacksPunch = true, .late = true, .overtimeCategory = "A1", .overtimeHours = 3});
        tally.addDay({.dayOfWeek = 7, .lacksPunch = true});
        tally.addEntry("B1", 8);
        // Days worked are 20 + 1 + 2/8 = 21.25, given as 21.2. Absence is 22 - 20 - 8/8 = 1, with
        // the B1 leave taken off at 8 hours a day.
        QCOMPARE((QList{tally.daysWorked(), tally.missedPunches(), tally.daysAbsent(22)}),
                 (QList{21.2, 1.0, 1.0}));
        // The only late day also lacks a punch, so it is not counted as late.
        QCOMPARE(tally.lateDays(), 0);
        // The four units of E1 and E2 come off the missed punches one for one, 1 - 4 = -3, and off
        // the absence as whole days: 26 - 20 - 1 - 4 = 1. With 22 days the result would be -3 and
        // is held at 0. Days worked gain only 4/8.
        tally.addEntry("E1", 3);
        tally.addEntry("E2", 1);
        QCOMPARE((QList{tally.daysWorked(), tally.missedPunches(), tally.daysAbsent(22), tally.daysAbsent(26)}),
                 (QList{21.8, -3.0, 0.0, 1.0}));

        // Without a single clock day the entry changes nothing, and not even the 22 days count as
        // absent.
        MonthTally neverCame;
        neverCame.addEntry("E1", 8);
        QCOMPARE(neverCame.daysWorked() + neverCame.missedPunches() + neverCame.daysAbsent(22), 0);

        // 1.6 has no exact binary form, so ten additions can miss 16 by a trace. The absence, 22 -
        // 20 - 16/8, must still come out as exactly 0.
        MonthTally fractions = fullWeekdays(20);
        for (int day = 0; day < 10; ++day)
            fractions.addEntry("B2", 1.6);
        QVERIFY(fractions.daysAbsent(22) == 0 && fractions.entered("B2") == 16);
    }

    void eachCategoryReachesItsColumnAndNoRowIsRecomputed() {
        AttendanceFixture f;
        f.hr.execute("delete from tzg where zgid<>'0001'");
        // Employee 0001 is on file twice but gets one summary row. 0005 has no position and is
        // counted in the notice; 0006 and the row without a number are left out without being
        // mentioned.
        insertRows(f.hr, "tzg", "zgid jobid", {{"0001", "w1"}, {"0005", {}}, {"0006", "w12"}, {{}, "w1"}});
        // Each category gets a different number of hours, 1 to 9, so that a value in the wrong
        // column shows. The entries of 30 April and 1 June lie just outside the month and must not
        // be added.
        int hours = 0;
        for (const char* category : {"B1", "B2", "B3", "B4", "B5", "C1", "C2", "C3", "A1"})
            insertRows(f.hr, "kqwrite", "zgid wdate kqlid ctime",
                       {{"0001", "2003-5-1", category, ++hours}, {"0001", "2003-6-1", category, 8}});
        insertRows(f.hr, "kqwrite", "zgid wdate kqlid ctime",
                   {{"0001", "2003-4-30", "B1", 16}, {"0001", "2003-5-31", "B1", 8}});
        // A row of another month, or of May in another year, must not pass for one of May 2003:
        // 0007 still gets its summary below.
        insertRows(f.hr, "kqcount", "zgid kqmonth", {{"0001", "2003-4"}, {"0007", "2002-5"}});
        insertRows(f.hr, "worktime", "zgid workdate kweek losskqid kqlid atime",
                   {{"0001", "2003-4-30", 3, 0, "A1", 9},
                    {"0001", "2003-5-1", 4, 0, "A3", 1.5},
                    {"0001", "2003-5-31", 6, 0, "A2", 2.5},
                    {"0001", "2003-6-1", 7, 0, "A2", 9}});
        summariseMonth(f.hr, {2003, 5}, 22);
        const OpenWindow window = f.open<Fmkqcount>();
        insertRows(f.hr, "tzg", "zgid jobid", {{"0007", "w1"}});
        // The second run asks for 20 days, but 0001 keeps the 22 of the first; only 0007, who had
        // no row, is worked out.
        window.type("Textmonth", "5\t20");
        expectNotice("处理完毕。\n1 名员工没有职务，没有汇总。请在员工档案中填写职务后再处理一次。");
        window.click("Command1");
        // B1 is 1 + 8 = 9 hours, and the B and C hours total 44, so the absence is 22 - 1 - 44/8 =
        // 15.5. The 9 hours typed in as A1 reach no column: overtime comes from worktime.
        QCOMPARE(window.rows("DG1"), (QStringList{"0001|张三|01|22|0|2.5|1.5|2|0|0|0|3|4|2|9|6|7|8|5|15.5|2003-5",
                                                  "0007|||20|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|2003-5"}));
    }

    void theTypedMonth() {
        AttendanceFixture f;
        f.today = {2004, 1, 5};
        const OpenWindow window = f.open<Fmkqcount>();
        QCOMPARE(window.text("Textmonth"), "1");
        // The date moves on while the window is open, and 12 must still mean December 2003.
        f.today = {2004, 2, 1};
        window.type("Textmonth", "12");
        for (const char* blank : {"", "  "}) {
            window.type("Textpkq", blank);
            expectNotice("请输入应出勤天数");
            window.click("Command1");
        }
        for (const auto& [typed, refusal] :
             std::vector<std::pair<QString, QString>>{{"-5", "应出勤天数：请输入 0 到 31 之间的整数"},
                                                      {"32", "应出勤天数：请输入 0 到 31 之间的整数"},
                                                      {"22.5", "应出勤天数：请输入 0 到 31 之间的整数"},
                                                      {"22天", "应出勤天数：“22天”不是数字"}}) {
            window.type("Textpkq", typed);
            expectNotice(refusal);
            window.click("Command1");
            QCOMPARE(window.focus(), "Textpkq");
        }
        QVERIFY(tableText(f.hr, "kqcount").isEmpty());
        window.type("Textpkq", "31");
        window.click("Command1");
        // The upper limit is the length of the month, so 31 is accepted for December, and three
        // employees are summarised.
        QCOMPARE(tableText(f.hr, "kqcount", "kqmonth pkq"), QStringList(3, "2003-12|31"));
        window.type("Textmonth", "2");
        window.type("Textpkq", "30"); // of the leap February that this January comes before
        expectNotice("应出勤天数：请输入 0 到 29 之间的整数");
        window.click("Command1");
        window.type("Textpkq", "0");
        window.click("Command1");
        QCOMPARE(tableText(f.hr, "kqcount", "kqmonth pkq").last(), "2004-2|0");

        window.type("Textmonth", "腊月");
        for (const char* button : {"Command1", "刷新", "查询"}) {
            expectNotice("错误的日期");
            window.click(button);
        }
        // 12.7 is no month. The refused 查询 leaves the three rows listed, the refused run empties
        // the list, and 刷新 brings them back.
        window.type("Textmonth", "12.7");
        expectNotice("错误的日期");
        window.click("查询");
        QCOMPARE(window.rows("DG1").size(), 3);
        expectNotice("错误的日期");
        window.click("Command1");
        QCOMPARE(window.rows("DG1").size(), 0);
        window.click("刷新");
        QCOMPARE(window.rows("DG1").size(), 3);
    }

    void whoeverTheRunLeavesOutIsToldOf() {
        AttendanceFixture f;
        const OpenWindow window = f.open<Fmkqcount>();
        window.type("Textmonth", "6\t21");
        const QString noPosition = "名员工没有职务，没有汇总。请在员工档案中填写职务后再处理一次。";
        const QString nobody = "没有可以汇总的员工，没有生成汇总记录。";
        // Of the four employees on file two now lack a position, yet only one row results, because
        // a run with positions for everyone covers just three of them.
        f.hr.execute("update tzg set jobid=null where zgid in ('0001','0003')");
        expectNotice("处理完毕。\n2 " + noPosition);
        window.click("Command1");
        QCOMPARE(window.rows("DG1").size(), 1);
        f.hr.execute("delete from kqcount");
        f.hr.execute("update tzg set jobid=null");
        expectNotice(nobody + "\n4 " + noPosition);
        window.click("Command1");
        // With no one on file there is nobody to count, so the second line of the notice
        // disappears.
        f.hr.execute("delete from tzg");
        expectNotice(nobody);
        window.click("Command1");
        QCOMPARE(window.rows("DG1").size() + tableText(f.hr, "kqcount").size(), 0);
    }

    void theLastCorrectionIsNotLost() {
        AttendanceFixture f;
        summariseMonth(f.hr, {2003, 6}, 21);
        const OpenWindow window = f.open<Fmkqcount>();
        // Row 2 is 0003, and columns 4 and 5 are pjb and xjb. The 3 is still in an open cell when
        // 查询 rebuilds the list, so it has to be written before that.
        window.clickCell("DG1", 2, 4);
        window.keys("3");
        window.click("查询"); // the list shrinks to that employee, under the open cell
        QCOMPARE(window.currentRow("DG1"), 0);
        window.clickCell("DG1", 0, 5);
        window.keys("4");
        // Here it is the window that closes on an open cell, and Yes must store the 4.
        expectClosingQuestion(Yes);
        window.click("退出");
        QCOMPARE(tableText(f.hr, "kqcount", "pjb xjb"), (QStringList{"0|0", "0|0", "3|4"}));
    }

    void aRowTypedInBelongsToTheListedMonth() {
        AttendanceFixture f;
        // These three have no position, so the run leaves them out and their numbers are free to
        // be typed in.
        insertRows(f.hr, "tzg", "zgid zgname", {{"9002", "临时工"}, {"9003", "临时工"}, {"9004", "临时工"}});
        summariseMonth(f.hr, {2003, 6}, 21);
        const OpenWindow window = f.open<Fmkqcount>();
        window.type("Textmonth", "5"); // typed, but not listed
        window.click("新建");
        window.keys("9002\t临时工");
        window.click("查询"); // leaving the row writes it; the list is now of May
        QCOMPARE(tableText(f.hr, "kqcount", "zgid zgname kqmonth").last(), "9002|临时工|2003-6");
        window.click("新建");
        window.keys("9003");
        window.click("查询");
        QCOMPARE(tableText(f.hr, "kqcount", "zgid kqmonth").last(), "9003|2003-5");
        window.type("Textmonth", "4");
        window.click("刷新");
        window.click("新建"); // into April's list, with a month of its own
        // Twenty tabs lead from the first cell to the month column. April's list is empty, so the
        // new row is row 0, and the click goes back to its number.
        window.keys(QString(20, u'\t') + "2003-3");
        window.clickCell("DG1", 0, 0);
        window.keys("9004");
        window.click("查询");
        QCOMPARE(tableText(f.hr, "kqcount", "zgid kqmonth").last(), "9004|2003-3");
        window.type("Textmonth", "6");
        window.click("刷新");
        // The three rows of the run and 9002; the rows of 9003 and 9004 went to other months.
        QCOMPARE(window.rows("DG1").size(), 4);
        QCOMPARE(window.rows("DG1").last().section(u'|', 0, 1), "9002|临时工");
    }

    void aRowKeepsANumberOfItsOwnInItsMonth() {
        AttendanceFixture f;
        summariseMonth(f.hr, {2003, 6}, 21);
        // A second June row for 0003, and one for 0009, who is not on file, are put in directly,
        // as the window would refuse both.
        insertRows(f.hr, "kqcount", "zgid zgname kqmonth",
                   {{"0003", "王五", "2003-6"}, {"0009", "走了", "2003-6"}});
        const OpenWindow window = f.open<Fmkqcount>();
        const QString taken = "0001 张三 在 2003-6 已有汇总记录，记录没有保存。";
        for (const auto& [typed, refusal] :
             std::vector<std::pair<QString, QString>>{{"0001", taken}, {"0008", "  无此员工编号  "}}) {
            // Row 1 is 0002. Leaving the row tries to write it, and the refusal keeps the cursor
            // there; 保存 meets the same check, and only 取消 gets out of it.
            window.clickCell("DG1", 1, 0);
            window.keys(typed);
            expectNotice(refusal);
            window.clickCell("DG1", 0);
            QCOMPARE(window.currentRow("DG1"), 1);
            expectSaveQuestion(Yes);
            expectNotice(refusal);
            window.click("保存");
            expectCancelQuestion(Yes);
            window.click("取消");
        }
        window.click("新建");
        window.keys("0001");
        expectSaveQuestion(Yes);
        expectNotice(taken);
        window.click("保存");
        expectCancelQuestion(Yes);
        window.click("取消");

        // Rows stored twice, or of someone no longer on file, can still be corrected.
        for (const int row : {2, 3, 4}) {
            // The number is untouched in these rows, so it is not checked again. Each click writes
            // the row before it, and the click on row 0 below writes the last one.
            window.clickCell("DG1", row, 4);
            window.keys("2");
        }
        window.clickCell("DG1", 0);
        QCOMPARE(tableText(f.hr, "kqcount", "zgid pjb"),
                 (QStringList{"0002|0", "0001|0", "0003|2", "0003|2", "0009|2"}));

        // June has thirty days to be worked at most.
        for (const QString& days : {QString("-5"), QString("31")}) {
            window.clickCell("DG1", 1, 3);
            window.keys(days);
            expectNotice("应出勤天数：请输入 0 到 30 之间的整数");
            window.clickCell("DG1", 0);
            expectCancelQuestion(Yes);
            window.click("取消");
        }
        window.clickCell("DG1", 1, 3);
        window.keys("30");
        window.clickCell("DG1", 0);
        QCOMPARE(tableText(f.hr, "kqcount", "zgid pkq").mid(0, 2), (QStringList{"0002|30", "0001|21"}));
    }

    // 修改 and the number box above the list: the row takes that employee, or the save says why not.
    void aSaveStoresTheEmployeeThatTheBoxesShow() {
        AttendanceFixture f;
        summariseMonth(f.hr, {2003, 6}, 21);
        const OpenWindow window = f.open<Fmkqcount>();
        const auto stored = [&] { return tableText(f.hr, "kqcount", "zgid zgname bmid").join(u' '); };
        const QString asRun = "0002|李四|02 0001|张三|01 0003|王五|01";
        window.clickCell("DG1", 1, 4);
        window.click("修改");
        // Enter looks the employee up and fills in the name and department. The row belongs to
        // 0002, and 0001 already has one for June, so the save is refused but the boxes keep what
        // was typed.
        window.type("Textzgid", "0001\n");
        QCOMPARE(window.texts("Textzgname Textbmname"), "张三|生产部");
        expectSaveQuestion(Yes);
        expectNotice("0001 张三 在 2003-6 已有汇总记录，记录没有保存。");
        window.click("保存");
        QCOMPARE(window.texts("Textzgid Textzgname"), "0001|张三");
        QCOMPARE(stored(), asRun);

        // Changing the number clears the name, so the save can tell that 0004 was not looked up
        // and does not store the number with the details of someone else.
        window.type("Textzgid", "0004"); // not looked up: the name is not 0004's yet
        QCOMPARE(window.text("Textzgname"), "");
        window.click("修改");
        expectSaveQuestion(Yes);
        expectNotice("工号：请按回车键调出这名员工，记录没有保存。");
        window.click("保存");
        QCOMPARE(stored(), asRun);
        window.type("Textzgid", "0004\n");
        window.click("修改");
        expectSaveQuestion(Yes);
        window.click("保存");
        // The row of 0002 has become that of 0004, with name and department from the file; it was
        // not added as a fourth.
        QCOMPARE(stored(), "0004|赵六|01 0001|张三|01 0003|王五|01");

        // What is typed into the cells shows in the boxes, and the save keeps it.
        window.clickCell("DG1", 2, 1);
        window.keys("王五甲");
        QCOMPARE(window.texts("Textzgid Textzgname"), "0003|王五甲");
        window.click("修改");
        expectSaveQuestion(Yes);
        window.click("保存");
        QCOMPARE(stored(), "0004|赵六|01 0001|张三|01 0003|王五甲|01");
    }

    void rowsAreCorrectedInTheirCells() {
        AttendanceFixture f;
        summariseMonth(f.hr, {2003, 6}, 21);
        const OpenWindow window = f.open<Fmkqcount>();
        // On the last row 下一 step has nowhere to go, so the boxes still show 王五.
        window.click("last");
        window.click("next");
        QCOMPARE(window.texts("Textzgid Textzgname"), "|王五");
        window.type("Textzgid", "0002\n");
        QCOMPARE(window.texts("Textzgname Textbmname"), "李四|仓库");
        window.click("查询");
        window.click("修改");
        // 查询 has cut the list down to 0002, which is therefore row 0.
        window.clickCell("DG1", 0, 4);
        window.keys("7.5");
        expectSaveQuestion(Yes);
        window.click("保存");

        window.click("新建");
        QCOMPARE(window.texts("Textzgid Textzgname"), "|"); // a save stores them, so no one else's stays
        // Enter moves on cell by cell. The day count 廿 is refused as a number, and the cursor is
        // back in that cell afterwards, so the next keys simply replace it with 20.
        window.keys("0004\n临时工\n01\n廿");
        QCOMPARE(window.texts("Textzgid Textzgname Textbmname"), "0004|临时工|生产部");
        expectSaveQuestion(Yes);
        expectFailure("应出勤天数");
        window.click("保存");
        window.keys("20");
        window.click("修改");
        expectSaveQuestion(Yes);
        window.click("保存");

        window.click("刷新");
        // After 刷新 the first row of the sorted list, 0001, is current and is the one deleted. 0004
        // has a null pjb because nothing was typed there.
        expectDeleteQuestion(Yes);
        window.click("删除");
        QCOMPARE(tableText(f.hr, "kqcount", "zgid pkq pjb"),
                 (QStringList{"0002|21|7.5", "0003|21|0", "0004|20|∅"}));
    }
};

PELNOR_TEST_MAIN(AttendanceSummaryTest)
#include "attendance_summary_test.moc"
