/*
 * Drives the meal settings windows and the meal summary window by simulated clicks and keys, then
 * compares what their boxes and grids show with what the tables hold. Each test builds its own
 * fixture, and rows are inserted before the window opens. A question, notice or failure is
 * announced by an expect call ahead of the action that raises it, and the answer given there
 * decides how the window goes on. Rows are compared as text joined by bars, in the order of the
 * box or column lists.
 */
#include "hr/canteen/meal_settings_windows.h"
#include "hr/canteen/meal_summary_window.h"
#include "tests/support/hr_fixture.h"

using namespace firm;
using namespace firm::hr;
using namespace firm::test;

namespace {

// The boxes stand in the column order of fttime, so a row reads alike from boxes, grid and table,
// except that null shows as nothing in a box and as ∅ in the table text.
const QString windowBoxes = "Text1 Text2 Text3 Text4 Text5 Text6 Textset";
const QString employeeBoxes = "Textzgid Textzgname Textbmname Textbmid";
const QString figureBoxes = "Textxgf Textxzf Textzgf Textzzf Textwgf Textwzf Textygf Textyzf";
// enabled() gives back those names of the list that can be clicked, so “保存” alone means that the
// other three are off.
const QString tools = "新建 删除 刷新 保存";

struct Summary : HrFixture {
    Summary() {
        insertRows(hr, "tbm", "bmid bmname", {{"01", "生产部"}, {"02", "财务部"}});
        insertRows(hr, "tzg", "zgid zgname bmid",
                   {{"0001", "张三", "01"}, {"0002", "李四", "02"}, {"0003", "王五", "09"}});
        // The nulls of 李四 check that null shows as an empty box. The 2002-12 row lies outside the
        // list for month 5 and serves the search across the turn of the year.
        insertRows(hr, "ftcount", "zgid zgname bmid xgf xzf zgf zzf wgf wzf ygf yzf kmonth arrid",
                   {{"0001", "张三", "01", 3, 6, 9, 12, 15, 18, 21, 24, "2003-5", "1"},
                    {"0002", "李四", {}, 0, 0, {}, 3, 0, 0, 0, 0, "2003-5", "1"},
                    {"0001", "张三", "01", 0, 0, 0, 0, 0, 0, 0, 0, "2002-12", "2"}});
    }
    QStringList stored() { return tableText(hr, "ftcount"); }
};

} // namespace

class MealEditorsTest : public QObject {
    Q_OBJECT

private slots:
    void mealWindowsAreTypedIntoBoxesOrCells() {
        HrFixture f;
        insertRows(f.hr, "fttime", "fttid fttname stimeh stimem etimeh etimem settime",
                   {{"1", "中餐", 11, 0, 13, 30, 600}});
        const OpenWindow window = f.open<Formfttime>();
        QCOMPARE(window.texts(windowBoxes), "1|中餐|11|0|13|30|600");

        window.click("Cmdaction0");
        QCOMPARE(window.texts(windowBoxes), "||||||");
        // The tabs walk through the seven boxes, and two in a row leave Text6 empty. The grid
        // shows the text as typed; saving converts it, so 05 becomes 5, 七 is refused and the empty
        // minute becomes null.
        window.type("Text1", "2\t晚餐\t17\t05\t七\t\t1080");
        QCOMPARE(window.rows("DataGrid1")[1], "2|晚餐|17|05|七||1080");
        expectSaveQuestion(Yes);
        expectFailure("不是数字");
        window.click("Cmdaction3");
        QCOMPARE(window.focus(), "Text5");
        // The refusal has put the focus on the faulty box, where the keys replace 七 by 19. It has
        // also turned Cmdaction3 off, so Cmdaction4 must be clicked before the next save.
        window.keys("19");
        QCOMPARE(window.enabled("Cmdaction3"), "");
        window.click("Cmdaction4");
        expectSaveQuestion(Yes);
        window.click("Cmdaction3");
        QCOMPARE(tableText(f.hr, "fttime").last(), "2|晚餐|17|5|19|∅|1080");

        window.clickCell("DataGrid1", 0, 6);
        window.keys("540");
        QCOMPARE(window.texts(windowBoxes), "1|中餐|11|0|13|30|540");
        // An erased name is stored as an empty text, unlike an empty number, which becomes null.
        window.type("Text2", "\b");
        expectClosingQuestion(Yes);
        window.click("Command1");
        QCOMPARE(tableText(f.hr, "fttime").first(), "1||11|0|13|30|540");

        // Typing in a box leaves 保存 off, but the grid shows the change, so it is stored.
        const OpenWindow again = f.open<Formfttime>();
        // A refusal names the box that was typed in, not the column that it fills.
        again.type("Textset", "6o0");
        expectNotice("限定分：“6o0”不是数字");
        again.click("Command1");
        QCOMPARE(again.focus(), "Textset");
        again.type("Textset", "500");
        again.click("Command1");
        QCOMPARE(tableText(f.hr, "fttime", "settime").first(), "500");
    }

    void aMealWindowHasACodeOfItsOwnAndTimesOfTheDay() {
        HrFixture f;
        insertRows(f.hr, "fttime", "fttid fttname stimeh stimem etimeh etimem settime",
                   {{"1", "中餐", 11, 0, 13, 30, 600}, {"2", "晚餐", 17, 0, 19, 0, 600}});
        const OpenWindow window = f.open<Formfttime>();
        window.clickCell("DataGrid1", 1);
        // Each round spoils one box of row 1 and tries to leave by clicking row 0. The refusal
        // must keep row 1 current. The kept text is then typed back, so that the next round meets
        // its own refusal and not this one.
        for (const auto& [box, typed, refusal] : std::vector<std::tuple<QString, QString, QString>>{
                 {"Text1", "1", "“1”已是“中餐”的编号，记录没有保存。"},
                 {"Text3", "24", "开始时间 点：请输入 0 到 23 之间的整数"},
                 {"Text6", "7.5", "结束时间 分：请输入 0 到 59 之间的整数"}}) {
            const QString kept = window.text(box);
            window.type(box, typed);
            expectNotice(refusal);
            window.clickCell("DataGrid1", 0); // leaving the row writes it
            QCOMPARE(window.currentRow("DataGrid1"), 1);
            window.type(box, kept);
        }
        // Typed into the cell, the hour is held to its box's rule as well.
        window.clickCell("DataGrid1", 1, 2);
        window.keys("-1");
        expectNotice("开始时间 点：请输入 0 到 23 之间的整数");
        window.clickCell("DataGrid1", 0);
        // The cell still has the focus after the refusal, so 18 replaces -1 and the next click can
        // leave the row.
        window.keys("18");
        window.clickCell("DataGrid1", 0);
        QCOMPARE(tableText(f.hr, "fttime", "fttid stimeh stimem etimeh etimem"),
                 (QStringList{"1|11|0|13|30", "2|18|0|19|0"}));
        // Blanks alone are an empty box, which leaves no time, and no 0 either.
        window.clickCell("DataGrid1", 1);
        window.type("Text6", "  ");
        window.click("Cmdaction4");
        expectSaveQuestion(Yes);
        window.click("Cmdaction3");
        QCOMPARE(tableText(f.hr, "fttime", "etimem"), (QStringList{"30", "∅"}));
    }

    // By a click on a stored row, or by No to the closing question of 返回 or of the frame.
    void aRefusedMealWindowCanBeGivenUp() {
        HrFixture f;
        insertRows(f.hr, "fttime", "fttid fttname stimeh stimem etimeh etimem settime",
                   {{"1", "中餐", 11, 0, 13, 30, 600}, {"2", "晚餐", 17, 0, 19, 0, 1080}});
        const QStringList stored = tableText(f.hr, "fttime");
        for (const QString way : {"click", "返回", "frame"}) {
            const OpenWindow window = f.open<Formfttime>();
            window.click("Cmdaction0");
            window.type("Text1", "1\t夜餐\t22");
            expectSaveQuestion(Yes);
            expectNotice("“1”已是“中餐”的编号，记录没有保存。");
            window.click("Cmdaction3");
            if (way == "click") {
                // Making a stored row current drops the refused entry: the grid is back to two
                // rows, and Command1 closes without a question. The other two ways still hold the
                // entry and have to ask.
                window.clickCell("DataGrid1", 1);
                QCOMPARE(window.rows("DataGrid1").size(), 2);
                QCOMPARE(window.texts(windowBoxes), "2|晚餐|17|0|19|0|1080");
                window.click("Command1");
            } else {
                expectClosingQuestion(No);
                if (way == "frame")
                    window.closeByFrame();
                else
                    window.click("Command1");
            }
            QVERIFY(!isOpen("Formfttime"));
            QCOMPARE(tableText(f.hr, "fttime"), stored);
        }
    }

    void aMealWindowTypedWithoutARowIsNotLostInSilence() {
        HrFixture f;
        const OpenWindow window = f.open<Formfttime>();
        window.click("Cmdaction0");
        expectSaveQuestion(No);
        window.click("Cmdaction3");
        window.click("Cmdaction2");
        // No row is current by now, so the 1 stands in the box alone. Yes to the closing question
        // has nowhere to write it, and the window stays open with the text.
        window.type("Text1", "1");
        window.click("Cmdaction4");
        expectClosingQuestion(Yes);
        expectNoCurrentRow();
        window.click("Command1");
        QCOMPARE(window.text("Text1"), "1");
    }

    // The meal summary tells the canteens apart by their clocks, and the department summary by their names.
    void aClockBelongsToOneCanteen() {
        HrFixture f;
        insertRows(f.hr, "ftset", "ftname arrid", {{"一厅", "1"}, {"二厅", "2"}, {"新厅", {}}});
        const OpenWindow window = f.open<Formkzset>();
        // The line break moves on from the name to the clock. A clock belongs to one canteen and a
        // name to one clock; a second canteen without a clock is refused too, since 新厅 has none
        // already.
        for (const auto& [typed, refusal] :
             std::vector<std::pair<QString, QString>>{{"三厅\n1", "卡钟“1”已是“一厅”的卡钟，记录没有保存。"},
                                                      {"三厅\n", "“新厅”也没有卡钟，记录没有保存。"},
                                                      {"一厅\n4", "“一厅”已是卡钟“1”的饭厅，记录没有保存。"}}) {
            window.click("Cmdaction0");
            window.keys(typed);
            expectSaveQuestion(Yes);
            expectNotice(refusal);
            window.click("Cmdaction3");
            expectCancelQuestion(Yes);
            window.click("Cmdaction4");
        }
        // Typed over another canteen's clock, and left by a click on another row.
        window.clickCell("DG1", 1, 1);
        window.keys("1");
        expectNotice("卡钟“1”已是“一厅”的卡钟，记录没有保存。");
        window.clickCell("DG1", 0);
        QCOMPARE(window.currentRow("DG1"), 1);
        window.keys("3");
        window.clickCell("DG1", 0);
        QCOMPARE(tableText(f.hr, "ftset"), (QStringList{"一厅|1", "二厅|3", "新厅|∅"}));
    }

    void summaryRowsAreListedAndFound() {
        Summary f;
        const OpenWindow window = f.open<Formftcount>();
        QCOMPARE(window.texts(employeeBoxes), "0001|张三|生产部|01");
        QCOMPARE(window.texts(figureBoxes), "3|6|9|12|15|18|21|24");
        window.click("查询");
        expectNotice("月份不能为空");
        window.click("刷新");
        QCOMPARE(window.focus(), "Textmonth");
        // Fractions near the ends of the range and a written numeral are no months. After the nine
        // refusals the list still has its three rows.
        for (const char* month : {"0.5", "12.6", "五"}) {
            window.type("Textmonth", month);
            for (const char* button : {"刷新", "查询", "Command1"}) {
                expectNotice("错误的日期");
                window.click(button);
            }
        }
        QCOMPARE(window.rows("DG1").size(), 3);

        window.type("Textmonth", "05");
        window.click("刷新");
        QCOMPARE(window.rows("DG1").size(), 2);
        // The second step goes past the last of the two rows: no row is current, yet the boxes go
        // on showing 李四, whose null department and zgf are empty.
        window.click("next");
        window.click("next");
        QCOMPARE(window.currentRow("DG1"), -1);
        QCOMPARE(window.texts(employeeBoxes + " Textzgf"), "0002|李四|||");

        // The window supplies the year. With today in January 2003, month 12 means 2002-12, which
        // is the one row to be found and deleted.
        f.today = {2003, 1, 2};
        window.type("Textmonth", "12");
        window.type("Textzgid", "0001");
        window.click("查询");
        QCOMPARE(window.rows("DG1"), QStringList{"0001|张三|01|0|0|0|0|0|0|0|0|2002-12|2"});
        expectDeleteQuestion(Yes);
        window.click("删除");
        QCOMPARE(f.stored().size(), 2);
    }

    void aSummaryRowIsAddedByHand() {
        Summary f;
        const OpenWindow window = f.open<Formftcount>();
        window.click("新建");
        QCOMPARE(window.enabled(tools), "保存");
        // A new entry starts with the department of the row that was current. Enter in the number
        // box replaces it by the employee's own; code 09 is not in tbm, so its name stays empty.
        QCOMPARE(window.texts(employeeBoxes + u' ' + figureBoxes), "||生产部|01||||||||");
        window.type("Textzgid", "0003\n");
        QCOMPARE(window.texts(employeeBoxes), "0003|王五||09");
        window.type("Textzgid", "0002\n");
        QCOMPARE(window.texts(employeeBoxes), "0002|李四|财务部|02");
        // Textxgf gets 0, Textxzf 1.5, Textzgf nothing and Textzzf 三. On saving, 0 stays 0, the
        // empty box becomes null and 三 is refused.
        window.type("Textxgf", "0\t1.5\t\t三");

        // A refused save writes no row, turns 保存 off and the other three tools on. The click on 修改
        // at the end makes the next attempt possible.
        const auto saveIsRefused = [&](const QString& message, const QString& box) {
            expectSaveQuestion(Yes);
            expectFailure(message);
            window.click("保存");
            QCOMPARE(window.focus(), box);
            QCOMPARE(window.enabled(tools), "新建 删除 刷新");
            QCOMPARE(f.stored().size(), 3);
            window.click("修改");
        };
        // One fault is reported at a time: the missing month, then a month out of range, and then
        // the figure, though 三 was there from the start.
        saveIsRefused("有空值，请检察", "Textzgid");
        window.type("Textmonth", "13");
        saveIsRefused("错误的日期", "Textmonth");
        window.keys("5");
        saveIsRefused("中餐扣", "Textzzf");
        window.keys("3");
        expectSaveQuestion(Yes);
        window.click("保存");
        QCOMPARE(f.stored().last(), "0002|李四|02|0|1.5|∅|3|∅|∅|∅|∅|2003-5|∅");
    }

    void aNumberIsStoredOnlyWithItsOwnEmployee() {
        Summary f;
        const OpenWindow window = f.open<Formftcount>();
        window.click("新建");
        window.type("Textmonth", "5");
        window.type("Textzgid", "0002\n");
        window.type("Textxgf", "1\t2");
        // Each key looks up the number before it; the last one, then, nobody.
        window.type("Textzgid", "0001");
        // Without Enter, the name and department of 李四 are cleared rather than left beside another
        // number. The figures 1 and 2 outlast both the lookup and the refusal.
        QCOMPARE(window.texts(employeeBoxes), "0001|||");
        expectSaveQuestion(Yes);
        expectNotice("工号：请按回车键调出这名员工，记录没有保存。");
        window.click("保存");
        QCOMPARE(f.stored().size(), 3);
        window.click("修改");
        window.type("Textzgid", "0001\n");
        expectSaveQuestion(Yes);
        window.click("保存");
        QCOMPARE(f.stored().last(), "0001|张三|01|1|2|∅|∅|∅|∅|∅|∅|2003-5|∅");
    }

    void anEmployeesMonthHasOneRowForEachClockAndOneTypedByHand() {
        Summary f;
        const OpenWindow window = f.open<Formftcount>();
        // An empty refusal stands for a save that must succeed.
        const auto saveAs = [&](const QString& number, const QString& refusal) {
            window.type("Textzgid", number + "\n");
            expectSaveQuestion(Yes);
            if (!refusal.isEmpty())
                expectNotice(refusal);
            window.click("保存");
        };
        // 李四's row of clock 1 in May, given to 张三, who has one of that clock and month already.
        window.clickCell("DG1", 1);
        window.click("修改");
        saveAs("0001", "0001 张三 在 2003-5 已有卡钟 1 的汇总记录，记录没有保存。");
        QCOMPARE(window.focus(), "Textzgid");
        window.clickCell("DG1", 1);
        window.click("修改");
        saveAs("0003", "");

        const QString typedTwice = "0001 张三 在 2003-5 已有手工输入的汇总记录，记录没有保存。";
        // The first round is stored although 0001 has a row of clock 1 in May: a typed row has a
        // null arrid, which the check holds apart from clock 1. The second round repeats employee
        // and month and is refused.
        for (const QString& refusal : {QString(), typedTwice}) {
            window.click("新建");
            window.type("Textmonth", "5");
            window.type("Textxgf", "1\t2");
            saveAs("0001", refusal);
        }
        expectCancelQuestion(Yes);
        window.click("取消");
        QCOMPARE(tableText(f.hr, "ftcount", "zgid kmonth arrid xgf"),
                 (QStringList{"0001|2003-5|1|3", "0003|2003-5|1|0", "0001|2002-12|2|0", "0001|2003-5|∅|1"}));
    }

    void aCorrectionIsSavedOnClosing() {
        Summary f;
        const OpenWindow window = f.open<Formftcount>();
        window.clickCell("DG1", 1);
        // Cancelling a new entry goes back to the row that was current before it, here row 1.
        window.click("新建");
        expectCancelQuestion(Yes);
        window.click("取消");
        QCOMPARE(window.text("Textzgid"), "0002");

        window.click("修改");
        window.type("Textmonth", "6"); // is for new rows only
        window.type("Textwzf", "6");
        expectClosingQuestion(Yes);
        window.click("退出");
        QVERIFY(!isOpen("Formftcount"));
        // The edit has set wzf to 6 and left the month at 2003-5. The null department is now an
        // empty text, whereas the empty zgf is still null.
        QCOMPARE(f.stored()[1], "0002|李四||0|0|∅|3|0|6|0|0|2003-5|1");
    }
};

PELNOR_TEST_MAIN(MealEditorsTest)
#include "meal_editors_test.moc"
