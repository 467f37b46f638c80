/*
 * Drives the four personnel editors (Formkh, Formjc, Formzs and Formxz) by keys and clicks, and
 * compares their boxes, lists and stored rows. They share one cycle: 新建 or 修改 opens a row for
 * editing, Enter in Textzgid looks up the employee, and 保存 checks and writes. A refused 保存 ends
 * the editing but keeps what was typed, so the tests click 修改 before they save again. Expected
 * questions, notices and failures are queued before the click that brings them up. Rows are
 * compared as text with | between cells and ∅ for null.
 */
#include "hr/personnel/assessments_window.h"
#include "hr/personnel/dormitory_window.h"
#include "hr/personnel/rewards_window.h"
#include "hr/personnel/salary_changes_window.h"
#include "tests/hr/personnel/personnel_fixture.h"

#include <QWindow>

using namespace firm;
using namespace firm::hr;
using namespace firm::test;

namespace {

// The order of these boxes fixes how the expected strings read: number, name, department,
// position.
const QString employeeBoxes = "Textzgid Textzgname Textbmname Textjobname";
const QString missingValue = "有空值，请检察";
const QString duplicate = "已存在相同的记录";
const QString notLookedUp = "工号：请按回车键调出这名员工，记录没有保存。";

// Over a found employee, another number is typed without Enter: it must not be saved beside the first one's name.
template <class Editor>
void typedNumberIsRefused(Personnel& f, const QString& table) {
    const OpenWindow window = f.open<Editor>();
    // Taken before any typing, so that the last comparison also catches a changed row, not just an
    // added one.
    const QStringList before = tableText(f.hr, table);
    window.click("新建");
    window.type("Textzgid", "0001\n");
    QCOMPARE(window.texts(employeeBoxes), "0001|张三|生产部|普工");
    window.type("Textzgid", "0002");
    // The other three boxes empty as soon as the number differs from the one looked up, before any
    // save.
    QCOMPARE(window.texts(employeeBoxes), "0002|||");
    save(window, notLookedUp);
    QCOMPARE(window.focus(), "Textzgid");
    QCOMPARE(tableText(f.hr, table), before);
}

struct Records : Personnel {
    Records() {
        // The dates are out of order, so a list sorted by date can be told from one in the order
        // of writing. The third row has an empty department and position, like its employee.
        insertRows(hr, "khrecord", "zgid zgname bmid jobid maker addm mcount djname jdname sdate",
                   {{"0002", "李四", "02", "j2", 70, 1, 71, "乙", "第四季度", "2002-12-31"},
                    {"0002", "李四", "02", "j2", 90, 0, 90, "优", "第一季度", "2003-3-31"},
                    {"0003", "王五", "", "", 60, 0, 60, "丙", "第三季度", "2002-9-30"}});
        insertRows(hr, "jcset", "jcid jcname", {{"-1", "无"}, {"a", "嘉奖"}, {"b", "警告"}});
        insertRows(hr, "jc", "zgid zgname bmid jobid su jcid sdate",
                   {{"0001", "张三", "01", "j1", "迟到", "b", "2003-5-2"},
                    {"0002", "李四", "02", "j2", "节约", "a", "2003-5-1"}});
        // One stay is still open, with a null end date, and one has ended. Textcount in Formzs
        // counts the open ones.
        insertRows(hr, "zsred", "zgid zgname bmid jobid sdate edate",
                   {{"0002", "李四", "02", "j2", "2003-1-1", {}},
                    {"0001", "张三", "01", "j1", "2002-1-1", "2002-12-31"}});
        insertRows(hr, "xzhd", "zgid zgname bmid jobid studyid xzid xben xfull sxdate beizu xzl",
                   {{"0001", "张三", "01", "j1", "s1", "A1", 800, 30, "2003-1-1", "转正", "1"},
                    {"0002", "李四", "02", "j2", "s2", "A2", 900, 50, "2003-4-1", "晋升", "2"}});
    }
};

} // namespace

class EmployeeRecordsTest : public QObject {
    Q_OBJECT

private slots:
    void entersAnAssessmentByKeyboard() {
        Records f;
        const OpenWindow window = f.open<Formkh>();
        window.click("新建");
        // A new assessment keeps the employee, quarter and date of the row shown before, which is
        // the newest. The mark is emptied, the addition starts at 0, and total and grade stay
        // blank until there is a mark.
        QCOMPARE(window.texts(employeeBoxes + " Textmaker Textaddm Textmcount Textdjname DC1 textsdate"),
                 "0002|李四|财务部|会计||0|||第一季度|2003-3-31");
        // No employee has this number, so Enter does not move on to the next box.
        window.keys("0009\n");
        QCOMPARE(window.focus(), "Textzgid");
        window.type("Textzgid", "0001\n85\n-3\n");
        QCOMPARE(window.focus(), "DC1");
        window.press(Qt::Key_Down);
        // June has 30 days. A day that does not exist is treated like an empty box, hence the
        // notice about a missing value.
        window.keys("\n2003-6-31");
        save(window, missingValue);
        QCOMPARE(window.focus(), "Textzgid");
        // The refusal has disabled 保存; 修改 enables it again, and the row is still written as a new
        // one.
        QCOMPARE(window.enabled(editButtons), whileBrowsing);
        window.type("textsdate", "2003-6-30");
        window.click("修改");
        save(window);
        QCOMPARE(tableText(f.hr, "khrecord").last(), "0001|张三|01|j1|85|-3|82|甲|第二季度|2003-6-30");

        window.click("新建");
        // The number, quarter and date are those of the row just saved. A different mark, 70 for
        // 85, does not make it another record.
        window.keys("\n70\n\n");
        save(window, duplicate);
        expectCancelQuestion(Yes);
        window.click("取消");
        QCOMPARE(window.text("Textmaker"), "85");

        // Outside 新建 the lookup lists the employee's rows by date, and a row may be corrected.
        window.type("Textzgid", "0002\n");
        QCOMPARE(listedNumbers(window), "0002 0002");
        // The lookup starts at the oldest row, 2002-12-31, whose addition of 1 is kept: 59 + 1 =
        // 60, grade 丙. The other row of 0002 stays at 90.
        window.keys("59\n\n");
        window.click("修改");
        save(window);
        QCOMPARE(f.stored("khrecord", "mcount djname"), "60|丙 90|优 60|丙 82|甲");
        window.click("刷新");
        // The full list runs from the newest date to the oldest, the reverse of the lookup.
        QCOMPARE(listedNumbers(window), "0001 0002 0002 0003");
    }

    void aNewAssessmentStaysNewThroughAFindAndALookup() {
        Records f;
        const OpenWindow window = f.open<Formkh>();
        window.click("新建");
        window.click("查询");
        // An empty find reloads the list in the middle of the entry. The save must still add a row
        // and not overwrite the one the list now stands on.
        OpenWindow("Dialogkhfind").click("OKButton");
        // He has an older assessment, and neither department nor position.
        window.type("Textzgid", "0003\n85\n\n");
        save(window);
        // The first two rows belong to 0002 and are skipped. The old 60 is untouched, and the
        // unknown department and position are stored as empty text, not as null.
        QCOMPARE(tableText(f.hr, "khrecord", "zgid bmid jobid maker").mid(2),
                 (QStringList{"0003|||60", "0003|||85"}));
    }

    void aQuarterIsOneOfTheList() {
        Records f;
        const QString stored = f.stored("khrecord");
        const OpenWindow window = f.open<Formkh>();
        window.click("新建");
        window.type("Textzgid", "0001\n85\n0\n");
        window.type("textsdate", "2003-6-30");
        // The box takes free typing, so its text is checked at the save. An empty quarter has a
        // message of its own.
        for (const auto& [quarter, refusal] :
             std::vector<std::pair<QString, QString>>{{"第五季度", "季度：“第五季度”不在列表中，请从列表中选择"},
                                                      {"第二", "季度：“第二”不在列表中，请从列表中选择"},
                                                      {"", "季度：请从列表中选择季度"}}) {
            window.type("DC1", quarter);
            window.click("修改");
            save(window, refusal);
            QCOMPARE(window.focus(), "DC1");
            QCOMPARE(f.stored("khrecord"), stored);
        }
        window.type("DC1", "第二季度");
        window.click("修改");
        save(window);
        QCOMPARE(tableText(f.hr, "khrecord").last(), "0001|张三|01|j1|85|0|85|甲|第二季度|2003-6-30");
    }

    void gradesTheRoundedTotal() {
        Records f;
        const OpenWindow window = f.open<Formkh>();
        // Both follow the marks as they are typed, read as the save reads them.
        const std::vector<std::pair<QString, QString>> cases{{"89\n.5\n", "89.5|优"}, {"78\n0.5\n", "78.5|乙"},
                                                             {"80分\n0\n", "|"},      {"80\n2,0\n", "|"},
                                                             {"1e308\n1e308\n", "|"}, {"80\n0\n", "80|甲"},
                                                             {"900\n0\n", "900|"},    {"59\n 0 \n", "59|丁"},
                                                             {"95", "95|优"},         {"", "|"}};
        for (const auto& [keys, expected] : cases) {
            window.type("Textmaker", keys);
            QCOMPARE(window.texts("Textmcount Textdjname"), expected);
        }
        window.type("Textmaker", "95");
        // Total and grade cannot be typed over; they come from the marks alone.
        window.type("Textmcount", "59");
        window.type("Textdjname", "丁");
        QCOMPARE(window.texts("Textmcount Textdjname"), "95|优");
    }

    // A mark changed while the grade bands could not be read leaves no grade on show, and none stored.
    void theStoredGradeIsAlwaysThatOfTheStoredTotal() {
        Records f;
        bool lost = false;
        f.client.database.beforeStatement.add([&] {
            // The exchange resets the flag, so one statement fails and the next goes through
            // again.
            if (std::exchange(lost, false))
                throw Failure("断线");
        });
        const OpenWindow window = f.open<Formkh>();
        window.click("新建");
        window.type("Textzgid", "0001\n85\n-3");
        QCOMPARE(window.texts("Textmcount Textdjname"), "82|甲");
        lost = true;
        expectFailure("断线");
        // Added to the -3 already there, it makes -30, so the total is 85 - 30 = 55. The old 甲
        // must go, even though the new grade cannot be read.
        window.keys("0");
        QCOMPARE(window.texts("Textaddm Textmcount Textdjname"), "-30|55|");
        // The save reads the bands again and so stores 丁, which was never on show.
        save(window);
        QCOMPARE(tableText(f.hr, "khrecord").last(), "0001|张三|01|j1|85|-30|55|丁|第一季度|2003-3-31");

        // Nor does a save that cannot read them store anything.
        window.click("修改");
        window.type("Textaddm", "5");
        // Set after the typing, so that the failure hits the save and not the display.
        lost = true;
        expectSaveQuestion(Yes);
        expectFailure("断线");
        window.click("保存");
        QCOMPARE(tableText(f.hr, "khrecord").last(), "0001|张三|01|j1|85|-30|55|丁|第一季度|2003-3-31");
        // No 修改 is needed here: after a failure, unlike a refusal, the row is still open for
        // editing. 85 + 5 = 90 gives 优.
        save(window);
        QCOMPARE(tableText(f.hr, "khrecord").last(), "0001|张三|01|j1|85|5|90|优|第一季度|2003-3-31");
    }

    void findsAssessments() {
        Records f;
        const OpenWindow window = f.open<Formkh>();
        window.click("查询");
        const OpenWindow dialog("Dialogkhfind");
        dialog.type("Textdate1", "2002-9-30\n");
        dialog.click("OKButton");
        // A start date alone finds nothing, although all three rows lie on or after it.
        QCOMPARE(listedNumbers(window), "");
        dialog.type("Textdate2", "年底");
        expectFailure("结束日期");
        dialog.click("OKButton");
        // The refused date box has the focus and its text is replaced. Both ends of the range
        // count: 2002-9-30 and 2002-12-31 are each found.
        dialog.keys("2002-12-31");
        dialog.click("OKButton");
        QCOMPARE(listedNumbers(window), "0002 0003");
        // The end date stays in its box but has no effect without a start: the row of 2003-3-31 is
        // found too.
        dialog.type("Textdate1", "");
        dialog.type("DCombo1", "财务部");
        dialog.click("OKButton");
        QCOMPARE(listedNumbers(window), "0002 0002");

        // It stays above its editor, out of the task bar, and goes with it.
        QCOMPARE(dialog.widget()->windowType(), Qt::Tool);
        QCOMPARE(dialog.widget()->windowHandle()->transientParent(), window.widget()->windowHandle());
        window.closeByFrame();
        QVERIFY(!isOpen("Dialogkhfind"));
    }

    void aRewardStartsFromTheRowShownBefore() {
        Records f;
        const OpenWindow window = f.open<Formjc>();
        window.click("新建");
        // Here 新建 copies the shown row whole, so saving it unchanged is a duplicate. Another date
        // is enough to make it a new reward.
        save(window, duplicate);
        window.click("修改");
        window.type("Textsdate", "2003-6-1");
        save(window);
        QCOMPARE(tableText(f.hr, "jc").last(), "0002|李四|02|j2|节约|a|2003-6-1");

        window.click("新建");
        window.keys("0001\n吸烟\n");
        // Enter in the reason box leads on to the kind of reward, which is then picked from its
        // list.
        QCOMPARE(window.focus(), "Textjcname");
        pick(window, "Command1", "Dialogjc", 1);
        QCOMPARE(window.text("Textjcname"), "警告");
        // Yes saves the open row before the window closes, as the next check of the table shows.
        expectClosingQuestion(Yes);
        window.click("退出");
        QCOMPARE(tableText(f.hr, "jc").last(), "0001|张三|01|j1|吸烟|b|2003-6-1");
    }

    void aRewardIsSavedOnlyWithItsOwnEmployee() {
        Records f;
        const QString stored = f.stored("jc");
        const OpenWindow window = f.open<Formjc>();
        // A stored row and a new one, each given a number that no lookup has found since.
        const std::tuple<QString, QString, QString> cases[]{
            {"修改", "0003", notLookedUp}, {"新建", "0001", notLookedUp}, {"修改", "9999\n", "  无此员工编号  "}};
        for (const auto& [command, number, refusal] : cases) {
            if (command == "新建")
                expectSaveQuestion(No); // the refused typing is given up for the new row
            window.click(command);
            window.type("Textzgid", number);
            // The part before the Enter: of "9999\n" the box holds 9999.
            QCOMPARE(window.texts(employeeBoxes), number.left(4) + "|||");
            window.type("Textsu", "迟到");
            save(window, refusal);
            QCOMPARE(window.text("Textsu"), "迟到");
            QCOMPARE(f.stored("jc"), stored);
        }
        // The lookup settles the matter. The kind of reward and the date are still those of the
        // first row, which was shown at the start.
        window.type("Textzgid", "0001\n");
        window.click("修改");
        save(window);
        QCOMPARE(tableText(f.hr, "jc").last(), "0001|张三|01|j1|迟到|a|2003-5-1");

        // The other editors follow the same rule for a new row.
        typedNumberIsRefused<Formkh>(f, "khrecord");
        typedNumberIsRefused<Formzs>(f, "zsred");
        typedNumberIsRefused<Formxz>(f, "xzhd");
    }

    void rewardsStepPastTheEndAndRefreshTheirFind() {
        Records f;
        const OpenWindow window = f.open<Formjc>();
        window.click("last");
        window.click("next");
        // One step beyond the last row there is no current row, but the boxes keep showing the
        // last one.
        QCOMPARE(window.currentRow("DataGrid1"), -1);
        QCOMPARE(window.text("Textsu"), "迟到");
        // The boxes still show the last row, which is no duplicate of itself: there is just no row to write into.
        window.click("修改");
        expectSaveQuestion(Yes);
        expectNoCurrentRow();
        window.click("保存");
        // Even when answered No, 删除 goes back from beyond the end to the last row, number 1 of 0
        // and 1.
        expectDeleteQuestion(No);
        window.click("删除");
        QCOMPARE(window.currentRow("DataGrid1"), 1);

        window.click("查询");
        const OpenWindow dialog("Dialogjcfind");
        dialog.type("DCombo1", "生产部");
        dialog.click("OKButton");
        // Written behind the window's back. 刷新 repeats the find, so 0002 of the other department
        // stays out, while this row without a department is listed.
        insertRows(f.hr, "jc", "zgid zgname", {{"0004", ""}});
        window.click("刷新");
        QCOMPARE(listedNumbers(window), "0001 0004");
    }

    void aLongListOfRewardsIsWalkedByItsButtons() {
        // The plain fixture, without the rewards of Records, so that the list holds exactly the
        // 601 rows written below.
        Personnel f;
        insertRows(f.hr, "jcset", "jcid jcname", {{"a", "嘉奖"}});
        // 600 days written newest first, then one without a date, which is listed first.
        std::vector<Values> written;
        for (int day = 599; day >= 0; --day)
            written.push_back(
                {"0001", "张三", "01", "j1", QString::number(day), "a", QDate(2001, 1, 1).addDays(day)});
        written.push_back({"0002", "李四", "02", "j2", "无日期", "a", {}});
        insertRows(f.hr, "jc", "zgid zgname bmid jobid su jcid sdate", written);
        const OpenWindow window = f.open<Formjc>();
        QCOMPARE(window.text("Textsu"), "无日期");
        window.click("last");
        // The last rows are read from the end; those between come when they are needed.
        const int last = int(window.rows("DataGrid1").size()) - 1;
        // With all 601 rows loaded this would be 600; a smaller number shows that the jump to the
        // end did not read everything.
        QVERIFY(last < 600);
        QCOMPARE(window.currentRow("DataGrid1"), last);
        // Day 599 counted from 2001-1-1: 365 days reach 2002-1-1 and the other 234 reach
        // 2002-8-23.
        QCOMPARE(window.texts("Textsu Textsdate"), "599|2002-8-23");
        window.click("previous");
        QCOMPARE(window.texts("Textsu Textsdate"), "598|2002-8-22");
        window.click("新建");
        expectCancelQuestion(Yes);
        window.click("cancel");
        // Giving up a new row returns to the row it was started from, not to the first or last
        // one.
        QCOMPARE(window.currentRow("DataGrid1"), last - 1);
        QCOMPARE(window.texts("Textsu Textsdate"), "598|2002-8-22");
        expectDeleteQuestion(Yes);
        window.click("删除");
        // The row after the deleted one moves up into its place, so the position stays and 599 is
        // shown.
        QCOMPARE(window.currentRow("DataGrid1"), last - 1);
        QCOMPARE(window.texts("Textsu Textsdate"), "599|2002-8-23");
        QCOMPARE(f.hr.count(Select("jc").whereEquals("su", "598")), 0);
        window.click("first");
        QCOMPARE(window.text("Textsu"), "无日期");
    }

    void anEmployeeHasOneStay() {
        Records f;
        const OpenWindow window = f.open<Formzs>();
        window.click("修改");
        window.type("Textsdate", "2002-2-2");
        // Emptying the end date of a stored row does not erase it: 2002-12-31 is still there in
        // the rows compared below.
        window.type("Textedate", "");
        save(window);
        window.click("新建");
        window.keys("0003\n2003-6-1\t未定");
        save(window, "结束日期：“未定”不是日期");
        // One day before the start on 2003-6-1. A stay may be left open, but it cannot end before
        // it begins.
        window.type("Textedate", "2003-5-31");
        window.click("修改");
        save(window, "结束日期：早于开始日期，记录没有保存。");
        window.type("Textedate", "");
        window.click("修改");
        save(window);
        QCOMPARE(f.stored("zsred"),
                 "0002|李四|02|j2|2003-1-1|∅ 0001|张三|01|j1|2002-2-2|2002-12-31 0003|王五|||2003-6-1|∅");
        window.click("新建");
        // A blank number counts as a missing value.
        window.keys(" ");
        window.type("Textsdate", "2003-6-2");
        save(window, missingValue);
        window.click("修改");
        window.type("Textzgid", "0002\n");
        // The start date differs from the stored one; the employee number alone makes it a
        // duplicate.
        save(window, duplicate);
        window.click("修改");
        expectClosingQuestion(Yes);
        // Yes at closing tries to save. The save is refused, so the window stays open and can
        // still be read: 0002 and 0003 have open stays.
        expectNotice(duplicate);
        window.click("退出");
        QCOMPARE(window.text("Textcount"), "2");
    }

    void findsAndDeletesStays() {
        Records f;
        const OpenWindow window = f.open<Formzs>();
        window.click("查询");
        const OpenWindow dialog("Dialogzs");
        pick(dialog, "Command2", "Dialogjob4", 1);
        QCOMPARE(dialog.texts("Textjobname Textjobid"), "会计|j2");
        dialog.click("OKButton");
        QCOMPARE(listedNumbers(window), "0002");
        // Unlike in the rewards, 刷新 drops the find here and lists every stay. One of the two is
        // open, hence the 1.
        window.click("刷新");
        QCOMPARE(listedNumbers(window) + u'/' + window.text("Textcount"), "0001 0002/1");
        // The position picked before is still set. The conditions add up rather than narrow: 0002
        // is found by its position, 0001 by its start date.
        dialog.type("Textdate1", "2002-1-1\t2002-1-1");
        dialog.click("OKButton");
        QCOMPARE(listedNumbers(window), "0002 0001");
        pick(dialog, "Command1", "Dialogbm6", 1);
        QCOMPARE(dialog.texts("Textbmname Textbmid"), "财务部|02");

        // Two steps in a list of two lead beyond the end. The row deleted from there is the last
        // one listed, 0001, and the boxes are left empty.
        window.click("next");
        window.click("next");
        expectDeleteQuestion(Yes);
        window.click("删除");
        QCOMPARE(window.texts(employeeBoxes + " Textsdate Textedate"), "|||||");
        QCOMPARE(f.stored("zsred", "zgid"), "0002");
    }

    void entersASalaryChangeByKeyboard() {
        Records f;
        const OpenWindow window = f.open<Formxz>();
        window.click("last");
        window.click("新建");
        // While a new row is open, 保存 is the one enabled button of this group.
        QCOMPARE(window.enabled(editButtons) + window.focus(), "保存Textzgid");
        // A salary change keeps just the three values at the end from the row shown before. The
        // employee, grade and base pay start empty.
        QCOMPARE(window.texts(employeeBoxes + " Textstudyid Textxben DC1 Textxfull Textsxdate Textxzname"),
                 "|||||||50|2003-4-1|日薪");
        // "1 500" with a space is no number. Enter steps through the boxes in order, and the empty
        // ones it passes are stored as null.
        window.type("Textzgid", "0001\nB7\n1 500\n0.1\n0.2\n\n\n\n\n调职\n");
        QCOMPARE(window.text("Textxcount") + window.focus(), "Textxzname"); // 合计 shows none, as 本薪 holds none
        expectSaveQuestion(Yes);
        expectFailure("本薪");
        window.click("保存");
        window.keys("4,000");
        QCOMPARE(window.text("Textxcount"), "");
        window.type("Textxben", "1500");
        // 1500 + 0.1 + 0.2 + 50 = 1550.3, the 50 being the one kept from the row before.
        QCOMPARE(window.text("Textxcount"), "1550.3");
        window.type("Textxjob", "1e308");
        window.type("Textxhouse", "1e308");
        QCOMPARE(window.text("Textxcount"), ""); // too large to store
        window.type("Textxjob", "0.1");
        window.type("Textxhouse", "0.2");
        window.click("修改");
        save(window);
        // The dates 2001-3-1 and 2001-6-1 and the 3 and 2 after them were never typed; the lookup
        // took them from the employee's own row.
        QCOMPARE(tableText(f.hr, "xzhd").last(),
                 "0001|张三|01|j1|2003-4-1|s1|2001-3-1|2001-6-1|3|2|B7|调职|1500|0.1|0.2|∅|50|∅|1550.3|2");

        window.click("新建");
        pick(window, "Command5", "Dialogxz", 2);
        QCOMPARE(window.texts("Textxzname Textxzid"), "计件|3");
        expectCancelQuestion(Yes);
        window.click("取消");
        QCOMPARE(window.currentRow("DataGrid1"), 0);
        QCOMPARE(window.enabled(editButtons), whileBrowsing);
        // The row just saved is not yet counted. It needs 刷新 to join the list, which then has 3.
        QCOMPARE(window.text("Textcount"), "2");
        window.click("刷新");
        QCOMPARE(window.text("Textcount"), "3");
    }

    void findsSalaryChanges() {
        Records f;
        const OpenWindow window = f.open<Formxz>();
        window.click("查询");
        const OpenWindow dialog("Dialogxzfind");
        dialog.type("Textbmname", "生产部");
        dialog.click("OKButton");
        // A typed department name finds nothing, as the department has to be picked from its list.
        // The boxes still show the row from before the find.
        QCOMPARE(window.texts("Textcount Textzgid"), "0|0001");
        dialog.type("Textxzid", "A2");
        dialog.click("OKButton");
        QCOMPARE(window.texts("Textcount Textzgid"), "1|0002");
        dialog.type("Textxzid", "");
        pick(dialog, "Command2", "Dialogjob3", 1);
        pick(dialog, "Command1", "Dialogbm5", 0);
        dialog.click("OKButton");
        // Again the conditions add up: 0001 comes in by the department 生产部, 0002 by the position
        // 会计.
        QCOMPARE(listedNumbers(window), "0001 0002");
    }
};

PELNOR_TEST_MAIN(EmployeeRecordsTest)
#include "employee_records_test.moc"
