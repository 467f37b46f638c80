/*
 * Works the settings window Form3 tab by tab and compares its boxes and grids with the tables
 * behind them. The keys add, ed and del serve whichever tab is on show, and what they store
 * depends on the current row and on lookups made while a number is typed. A notice or question
 * must be announced before the action that raises it. In typed text a line break is the Enter key,
 * which moves on to the next box, so one string can fill a whole tab.
 */
#include "payroll/settings/settings_window.h"
#include "platform/text/text.h"
#include "tests/support/payroll_fixture.h"

using namespace firm;
using namespace firm::payroll;
using namespace firm::test;

namespace {

const QString duplicate = "己有相同员工编号,清重新确定....   ";
// Follows the caption of the key field, as in "员工编号" + emptyKey.
const QString emptyKey = "：不能为空，记录没有修改。请先在列表中点选要修改的记录。";

// The grades are stored out of order, 3, 1, 6, so that a sorted grid differs from the table. Grade
// 1 has no unit, and that of grade 6 ends in a space.
struct Grades : SmallFirm {
    Grades() {
        insertRows(payroll, "vu2", "na1 nua dunit t1 t15 mey mag addda",
                   {{3, 20, "日", 22, 40, 30, 5, 4},
                    {1, 18, {}, 19, 30, {}, 3, 2},
                    {6, 900, "月 ", 1000, 2400, 90, 200, 8}});
    }
};

OpenWindow openTab(PayrollFixture& f, int tab) {
    const OpenWindow window = f.open<Form3>();
    window.clickTab("SSTab1", tab);
    return window;
}

// Takes the list by value because it strikes out the options that are not checked.
QString selected(const OpenWindow& window, QStringList options) {
    options.removeIf([&](const QString& name) { return !window.control<QRadioButton>(name)->isChecked(); });
    return options.join(u' ');
}

// The question is announced after the row is clicked and before del, which raises it.
void deleteRow(const OpenWindow& window, const QString& grid, int row) {
    window.clickCell(grid, row);
    expectDeletionQuestion(Yes);
    window.click("del");
}

} // namespace

class PayrollSettingsTest : public QObject {
    Q_OBJECT

private slots:
    void onlyTheTabOnShowFollowsTheGrades() {
        Grades f;
        const OpenWindow window = f.open<Form3>();
        // Text20 belongs to the tab that the window opens with; the boxes of the other tabs stay
        // empty until their tab is shown.
        QCOMPARE(window.texts("Text20 Text1 Text18"), "5||");
        QCOMPARE(window.enabled("add del ed exi"), "add exi");
        window.clickTab("SSTab1", 2);
        window.clickCell("DataGrid3", 2);
        QCOMPARE(window.focus(), "Text19");
        window.clickTab("SSTab1", 1);
        // The tabs share one current row: the click in DataGrid3 also moved DataGrid1 to grade 6.
        // Text20 still shows the 5 of grade 3, and not 200, because its tab is not on show.
        QCOMPARE(window.currentRow("DataGrid1"), 2);
        QCOMPARE(window.texts("Text20 Text18"), "5|90");
        window.clickCell("DataGrid1", 0);
        QCOMPARE(window.texts("Text20 Text18"), "5|30");
        window.clickTab("SSTab1", 0);
        QCOMPARE(window.texts("Text1 Text2"), "3|20");
        window.click("exi");
        QVERIFY(!isOpen("Form3"));
    }

    void gradesAreAddedInGradeOrder() {
        Grades f;
        const OpenWindow window = openTab(f, 0);
        const QStringList units{"Option1", "Option2"};
        // Seventeen boxes in one go. The double line break skips the last but one, which is stored
        // as 0.
        window.type("Text1", "5级\n700\n1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n13\n\n15\n");
        QCOMPARE(window.focus(), "Text17");
        window.click("Option2");
        expectNotice("职等：“5级”不是数字");
        window.click("add");
        // After a refusal the faulty box has the focus and typing replaces its text, so the 5 goes
        // into Text1 without naming it.
        window.keys("5");
        window.click("add");
        // The new grade stands between 3 and 6 in the grid, although the table holds it last.
        QCOMPARE(window.rows("DataGrid2").at(2), "5|700|月|1|2|3|4|5|6|7|8|9|10|11|12|13|0|15");
        QCOMPARE(window.texts("Text1 Text2 Text3 Text17") + selected(window, units), "|||");

        // Grades are compared as numbers, so 03.0 is grade 3. After the notice the boxes show the
        // first row of the grid.
        window.type("Text1", "03.0");
        expectNotice("己有相同职等   ");
        window.click("add");
        QCOMPARE(window.texts("Text1 Text2 Text3 Text17"), "1|18|19|30");

        // A new grade takes over the unit of the row shown last.
        window.clickCell("DataGrid2", 3);
        QCOMPARE(selected(window, units), "Option2");
        window.clickCell("DataGrid2", 1);
        QCOMPARE(selected(window, units), "Option1");
        window.type("Text1", "2");
        window.click("add");
        QCOMPARE(tableText(f.payroll, "vu2", "na1 dunit").mid(3).join(u' '), "5|月 2|日");
    }

    void aGradeIsChangedOnlyToNumbers() {
        Grades f;
        const OpenWindow window = openTab(f, 0);
        window.clickCell("DataGrid2", 1);
        window.type("Text2", "");
        // The pay in Text2 must be filled in, whereas an empty box such as that of t2 is stored as
        // 0.
        expectNotice("试用期薪：请输入数字");
        window.click("ed");
        window.keys("18.5\n21元");
        expectNotice("1：“21元”不是数字");
        window.click("ed");
        window.keys("21");
        window.click("ed");
        QCOMPARE(tableText(f.payroll, "vu2", "na1 nua t1 t2 mag").at(1), "1|18.5|21|0|3");
        QCOMPARE(window.text("Text1"), "");

        deleteRow(window, "DataGrid2", 2);
        // Deleting leaves no row current. The boxes still show grade 6, but ed has nothing to
        // change.
        expectNoCurrentRow();
        window.click("ed");
        QCOMPARE(window.text("Text1"), "6");
        QCOMPARE(tableText(f.payroll, "vu2", "na1").join(u' '), "3 1");
    }

    void allowancesAreFilledDownTheList() {
        Grades f;
        const OpenWindow window = f.open<Form3>();
        window.type("Text20", "7元");
        expectNotice("主管加给：“7元”不是数字");
        window.click("add");
        window.keys("7");
        window.doubleClick("add"); // stores once, and steps on once
        QCOMPARE(window.text("Text20") + window.focus(), "3Text20");
        // Stores the 3 of grade 1 unchanged and steps on to grade 6, which then gets 250. After
        // the last row the box is empty and there is no current row.
        window.click("add");
        window.keys("250");
        window.click("add");
        QCOMPARE(window.text("Text20"), "");
        window.keys("1");
        expectNoCurrentRow();
        window.click("add");
        QCOMPARE(window.rows("DataGrid4").join(u' '), "3|7 1|3 6|250");

        window.clickTab("SSTab1", 4);
        window.clickCell("DataGrid5", 0);
        window.type("Text21", "1\n2\n3\n");
        expectNotice("上限：请输入数字");
        window.click("add");
        window.keys("4\n");
        window.click("add");
        // The four allowances are changed together, and mey and mag of the same row keep their
        // values.
        QCOMPARE(tableText(f.payroll, "vu2", "addda addta addhr addon mey mag").first(), "1|2|3|4|30|7");
        QCOMPARE(window.texts("Text21 Text22 Text23 Text24") + window.focus(), "2|||Text21");
    }

    void employeeGrades() {
        SmallFirm f;
        insertRows(f.payroll, "vu3", "num name", {{"0003", " 小王 "}});
        const QString boxes = "Text41 Text40 Text39 Text38 Combo1 Text36";
        const OpenWindow window = openTab(f, 6);
        // The name is the one stored in the row, without its spaces, and not the 王五 of the
        // employee file. Missing grades show as 0.
        QCOMPARE(window.texts(boxes), "0003|小王|0|0||");
        // The lookup runs while the number is typed and add repeats it, so each of them raises its
        // own message.
        expectUnknownEmployee();
        window.type("Text41", "9999");
        window.type("Text39", "5");
        expectUnknownEmployee(); // a grade of nobody's is read by no run
        window.click("add");
        QCOMPARE(f.payroll.count(Select("vu3")), 1);
        // The second line break passes over the name, which the lookup has filled in.
        window.type("Text41", "0001\n\n5级\n2\n是\n30\n");
        expectNotice("等：“5级”不是数字");
        window.click("add");
        window.keys("5");
        window.click("add");
        QCOMPARE(window.rows("DataGrid6").first(), "0001|张三|5|2|是|30");
        QCOMPARE(window.texts(boxes) + window.focus(), "0003|小王|0|0||Text41");

        expectNotice(duplicate);
        window.click("add");
        // After the refused duplicate the change goes to 0001, as the click on row 0 shows: its
        // step is now 3 instead of 2. A successful ed then empties the boxes.
        window.type("Text38", "3");
        window.click("ed");
        QCOMPARE(window.texts(boxes), "|||||");
        expectNotice("员工编号" + emptyKey);
        window.click("ed");
        window.clickCell("DataGrid6", 0);
        QCOMPARE(window.texts(boxes), "0001|张三|5|3|是|30");
        deleteRow(window, "DataGrid6", 1);
        QCOMPARE(window.text("Text41"), "0003");
        QCOMPARE(tableText(f.payroll, "vu3"), {"0001|张三|5|3|是|30"});
    }

    // Any other mark would be read by the run as no supervisor, and any other step would stop the run.
    void anEmployeesGradeHoldsOnlyWhatTheRunReads() {
        SmallFirm f;
        insertRows(f.payroll, "vu3", "num name r manager", {{"0003", "王五", 2, "是"}});
        const OpenWindow window = openTab(f, 6);
        const QString step = "级：请输入 0 到 15 之间的整数";
        // The cases run in order on one row, so stored is also the starting point of the next
        // case. After a refusal it repeats the previous value: "Y" leaves 2|是 as it was. An empty
        // mark is stored as an empty text, an empty step as 0.
        const struct {
            QString box, typed, refusal, stored;
        } cases[]{{"Combo1", "Y", "是否主管：“Y”不在可选之列，请选择“是”或“否”，或者不填", "2|是"},
                  {"Combo1", "否", "", "2|否"},
                  {"Combo1", "是的", "是否主管：“是的”不在可选之列，请选择“是”或“否”，或者不填", "2|否"},
                  {"Combo1", " 是 ", "", "2|是"},
                  {"Combo1", "", "", "2|"},
                  {"Text38", "16", step, "2|"},
                  {"Text38", "2.5", step, "2|"},
                  {"Text38", "-1", step, "2|"},
                  {"Text38", "3级", "级：“3级”不是数字", "2|"},
                  {"Text38", " 15 ", "", "15|"},
                  {"Text38", "", "", "0|"}};
        for (const auto& [box, typed, refusal, stored] : cases) {
            // The row has to be clicked again each time, because a successful ed empties the
            // boxes.
            window.clickCell("DataGrid6", 0);
            window.type(box, typed);
            if (!refusal.isEmpty())
                expectNotice(refusal);
            window.click("ed");
            QCOMPARE(tableText(f.payroll, "vu3", "r manager"), {stored});
        }
    }

    // 修改 onto another employee's number would leave him two rows and the clicked one none, who would then get
    // grade 0 or no pay into his account.
    void anEditTakesNoOtherEmployeesNumber() {
        SmallFirm f;
        for (const char* table : {"vu3", "vubank"})
            insertRows(f.payroll, table, "num name", {{"0001", "张三"}, {"0002", "李四"}});
        // Tab 6 refuses a number that the employee file does not have; tab 9 accepts it, so the
        // unknown number is tried on tab 6 alone.
        const struct {
            int tab;
            QString table, number;
            bool knowsEveryone;
        } cases[]{{6, "vu3", "Text41", true}, {9, "vubank", "Text27", false}};
        for (const auto& [tab, table, number, knowsEveryone] : cases) {
            const OpenWindow window = openTab(f, tab);
            // On these tabs the grid carries the number of its tab.
            window.clickCell(QString("DataGrid%1").arg(tab), 0);
            window.type(number, "0002");
            expectNotice(duplicate);
            window.click("ed");
            QCOMPARE(window.focus(), number);
            if (knowsEveryone) {
                // Announced twice because the typing and the ed key each look the number up.
                expectUnknownEmployee();
                window.type(number, "9999");
                expectUnknownEmployee();
                window.click("ed");
            }
            QCOMPARE(tableText(f.payroll, table, "num name").join(u' '), "0001|张三 0002|李四");

            // A number typed wrong is put right.
            window.type(number, "0003");
            window.click("ed");
            QCOMPARE(tableText(f.payroll, table, "num name").join(u' '), "0003|王五 0002|李四");
        }
    }

    void taxBracketsBelongToAClass() {
        SmallFirm f;
        const QString boxes = "Text25 Text45 Text26 Text44 Text43";
        OpenWindow window = openTab(f, 7);
        // Without a class it is not known which tax table and threshold are meant, so neither key
        // stores anything.
        for (const char* key : {"add", "ed"}) {
            expectNotice("请先选择台籍干部或国内人员。");
            window.click(key);
        }
        window.click("Option3");
        QCOMPARE(window.text("Text25"), "4000");
        window.click("Option4");
        window.type("Text45", "0\n500\n5%\n\n");
        expectNotice("适用税率：“5%”不是数字");
        window.click("add");
        window.keys("5");
        window.click("add");
        // The threshold belongs to the class and stays in its box, while the bracket's boxes are
        // emptied for the next one.
        QCOMPARE(window.texts(boxes) + window.focus(), "1000||||Text45");

        window.keys("0\n500\n10");
        window.type("Text25", "1200");
        expectNotice(duplicate);
        window.click("add");
        // The bracket is refused because one starting at 0 exists, but the threshold typed with it
        // is saved: 1200 in place of 1000. The 4000 of the other class is untouched.
        QCOMPARE(tableText(f.payroll, "vu4"), {"4000|1200"});
        QCOMPARE(tableText(f.payroll, "vucn") + tableText(f.payroll, "vutw"), {"0|500|5|0"});

        // The class outlasts the window.
        window = openTab(f, 9);
        window.clickTab("SSTab1", 7);
        QCOMPARE(selected(window, {"Option3", "Option4"}) + window.texts(boxes), "Option41200|0|500|5|0");
        window.type("Text44", "6");
        // 1e999 is beyond the range of a double. The refusal also holds back the new rate in
        // Text44, so the bracket still has 5 and not 6.
        window.type("Text25", "1e999");
        expectNotice("起征额：数值太大");
        window.click("ed");
        QCOMPARE(tableText(f.payroll, "vucn"), {"0|500|5|0"});
        // With the row of thresholds gone, saving has to create it anew, with 4000 for the class
        // that is not on show.
        f.payroll.remove(Select("vu4"));
        window.keys("1600");
        window.click("ed");
        QCOMPARE(tableText(f.payroll, "vucn") + tableText(f.payroll, "vu4"),
                 QStringList({"0|500|6|0", "4000|1600"}));
        QCOMPARE(window.texts(boxes), "1600||||");

        // With no bracket in the boxes, ed complains about the empty key. If the threshold was
        // changed, it is saved alone and the notice says so.
        expectNotice("薪资所得额起" + emptyKey);
        window.click("ed");
        window.type("Text25", "1650");
        expectNotice("起征额已保存，税率表没有改变。");
        window.click("ed");
        QCOMPARE(tableText(f.payroll, "vucn") + tableText(f.payroll, "vu4"),
                 QStringList({"0|500|6|0", "4000|1650"}));

        // Threshold and bracket are stored together or not at all.
        window.clickCell("DataGrid7", 0);
        // The bracket disappears behind the window's back, as when another workstation deletes it.
        // The 1700 must not be stored either.
        f.payroll.remove(Select("vucn"));
        window.type("Text25", "1700");
        expectFailure("其他工作站");
        window.click("ed");
        QCOMPARE(tableText(f.payroll, "vu4"), {"4000|1650"});

        // A switch that fails leaves nothing of the other class to be saved.
        f.payroll.execute("alter table vu4 rename to gone");
        // With vu4 renamed the thresholds cannot be read. Neither class stays chosen, so add asks
        // for one again.
        expectFailure("vu4");
        window.click("Option3");
        QCOMPARE(selected(window, {"Option3", "Option4"}) + window.texts(boxes), "||||");
        expectNotice("请先选择台籍干部或国内人员。");
        window.click("add");
    }

    // In place of a threshold that is no number 0 would be stored, and the whole pay taxed.
    void aThresholdMustBeANumber() {
        SmallFirm f;
        insertRows(f.payroll, "vucn", "moneystr moneyend men tea", {{0, 500, 5, 0}});
        const QStringList thresholds = tableText(f.payroll, "vu4");
        const OpenWindow window = openTab(f, 7);
        window.click("Option4");
        // A new rate waits in its box, so that a save of the bracket without its threshold would
        // show as 6 in vucn.
        window.type("Text44", "6");
        // An empty text and one of blanks count as missing, any other text that is no number is
        // quoted in the notice.
        for (const QString typed : {"", "  ", "起征额"})
            for (const char* key : {"ed", "add"}) {
                window.type("Text25", typed);
                expectNotice(typed == "起征额" ? "起征额：“起征额”不是数字" : "起征额：请输入数字");
                window.click(key);
                QCOMPARE(window.focus(), "Text25");
            }
        QCOMPARE(tableText(f.payroll, "vu4") + tableText(f.payroll, "vucn"),
                 thresholds + QStringList{"0|500|5|0"});
    }

    void departmentsSplitIntoCodeAndName() {
        SmallFirm f;
        insertRows(f.payroll, "vu7", "num name", {{"7", "包装部"}});
        insertRows(f.payroll, "vu3", "num", {{"0002"}, {"0001"}});
        const OpenWindow window = openTab(f, 8);
        // The numbers are shown in order: 0001 comes first although 0002 was inserted before it.
        QCOMPARE(window.text("Text41"), "0001");
        window.click("ed");
        QCOMPARE(window.text("Combo2"), "");
        expectNotice("部门代号" + emptyKey);
        window.click("ed");
        window.type("Combo2", "");
        // The Down key picks the first entry of the list, code and name in one text, which add
        // splits into the two columns.
        window.press(Qt::Key_Down);
        window.click("add");
        QCOMPARE(tableText(f.payroll, "vu7").join(u' '), "7|包装部 01|生产部");
        QCOMPARE(window.text("Combo2") + window.focus(), "01生产部Combo2");
        expectNotice(duplicate);
        window.click("add");
        // Of a text that is no department's code, as of a longer one, no department would be paid.
        for (const QString typed : {"冲压", "1", "7"}) {
            window.type("Combo2", typed);
            expectNotice("部门代号：" + quoted(typed) + "不是部门，请输入部门代号或从列表中选择");
            window.click("add");
        }
        QCOMPARE(f.payroll.count(Select("vu7")), 2);
        deleteRow(window, "DataGrid8", 1);
        QCOMPARE(window.text("Combo2"), "");
        // A row added from elsewhere appears once the tab is clicked again: one row was left after
        // the deletion, now there are two.
        insertRows(f.payroll, "vu7", "num name", {{"09", "别人加的"}});
        window.clickTab("SSTab1", 8);
        QCOMPARE(window.rows("DataGrid8").size(), 2);
    }

    void bankAccountsStayText() {
        SmallFirm f;
        insertRows(f.payroll, "vubank", "num name dept regi", {{"0003", "王五", "旧部门", "存折"}});
        const QString boxes = "Text27 Text37 Label33 Text28 Text29 Combo3";
        const OpenWindow window = openTab(f, 9);
        window.type("Text27", "9999");
        QCOMPARE(window.texts(boxes), "9999|||||存折"); // nothing of 王五 stays beside another number
        // Account numbers lose the spaces around them but keep their leading zeros. The department
        // 生产部 comes from the employee file, while the category 存折 stays from the row shown before.
        window.type("Text27", "0001\n\n007\n 0095599812345678901 \n");
        QCOMPARE(window.focus(), "Text29");
        window.click("add");
        QCOMPARE(window.rows("DataGrid9").first(), "0001|张三|生产部|007|0095599812345678901|存折");
        window.type("Text28", "08");
        window.click("ed");
        // The number was not changed, so the stored 旧部门 stays and is not replaced from the
        // employee file.
        QCOMPARE(window.texts(boxes) + window.focus(), "0003|王五|旧部门|08||存折Text27");

        expectNotice(duplicate);
        window.click("add");
        deleteRow(window, "DataGrid9", 1);
        QCOMPARE(window.texts(boxes), "|||||存折");
        QCOMPARE(tableText(f.payroll, "vubank", "num brankseu"), {"0003|08"});
    }

    // What stands beside a number is copied for it from the employee file, and cannot be typed: the row stores the
    // name that the lookup found, or none for a number that nobody has, where the tab takes such numbers. A number
    // that no lookup has taken, such as one of five characters, is stored by neither key.
    void aSettingsRowHoldsTheNameOfItsNumber() {
        SmallFirm f;
        const QString notLookedUp = "：“0003 ”没有调出员工，记录没有保存。请输入四位员工编号，按回车键调出姓名。";
        // The field copies lists what the lookup fills in: a box and a label on tab 9, one control
        // on the others. takesNobody marks the tabs that store a number nobody has.
        const struct {
            int tab;
            QString table, number, caption, copies;
            bool takesNobody;
            QStringList stored;
        } cases[]{{6, "vu3", "Text41", "员工编号", "Text40", false, {"0003|王五"}},
                  {9, "vubank", "Text27", "员工工号", "Text37 Label33", true, {"0002|李四", "0003|王五"}},
                  {10, "vutaiwan", "Text30", "员工工号", "Label38", true, {"0002|李四", "0003|王五"}}};
        for (const auto& [tab, table, number, caption, copies, takesNobody, stored] : cases) {
            insertRows(f.payroll, table, "num name", {{"0002", "李四"}});
            const OpenWindow window = openTab(f, tab);
            window.clickCell(QString("DataGrid%1").arg(tab), 0);
            if (!takesNobody)
                expectUnknownEmployee();
            window.type(number, "9999");
            // Two controls read as texts joined by a bar, so two empty ones give "|".
            const QString emptied = copies.contains(u' ') ? "|" : "";
            QCOMPARE(window.texts(copies), emptied);
            // Typing can only be tried on a box; a label takes no input. The typed 钱二 must not
            // arrive.
            if (copies.startsWith(u'T')) {
                window.type(copies.section(u' ', 0, 0), "钱二");
                QCOMPARE(window.texts(copies), emptied);
            }
            if (!takesNobody)
                expectUnknownEmployee();
            window.click("add");
            QCOMPARE(tableText(f.payroll, table, "num name").join(u' '),
                     takesNobody ? "0002|李四 9999|" : "0002|李四");

            for (const char* key : {"add", "ed"}) {
                window.type(number, "0003 ");
                QCOMPARE(window.texts(copies), emptied);
                expectNotice(caption + notLookedUp);
                window.click(key);
                QCOMPARE(window.focus(), number);
            }
            // On tab 6 the row of 0002 itself becomes 0003. On the other two tabs the row just
            // added for 9999 is the current one and is changed, so 0002 remains.
            window.type(number, "0003");
            window.click("ed");
            QCOMPARE(tableText(f.payroll, table, "num name"), stored);
        }
        // The null belongs to 0002, which was inserted without a department; the change to 0003
        // copied 财务部 along with the name.
        QCOMPARE(tableText(f.payroll, "vubank", "dept"), QStringList({"∅", "财务部"}));
    }

    // The tabs that take a number that nobody has take it from 修改 too: the copies beside it, which no typing
    // could fill, are stored as the lookup left them, empty.
    void aChangeGivesARowANumberThatNobodyHas() {
        SmallFirm f;
        const struct {
            int tab;
            QString table, number;
        } cases[]{{9, "vubank", "Text27"}, {10, "vutaiwan", "Text30"}};
        for (const auto& [tab, table, number] : cases) {
            insertRows(f.payroll, table, "num name", {{"0002", "李四"}, {"0003", "王五"}});
            const OpenWindow window = openTab(f, tab);
            // The row of 0003 is changed, so the test would show it if 王五 stayed beside 9999.
            window.clickCell(QString("DataGrid%1").arg(tab), 1);
            window.type(number, "9999");
            window.click("ed");
            QCOMPARE(tableText(f.payroll, table, "num name"), QStringList({"0002|李四", "9999|"}));
        }
    }

    void aDepartmentTypedAsItsCodeIsStoredWithItsName() {
        SmallFirm f;
        const OpenWindow window = openTab(f, 8);
        // A code alone is enough, also with spaces around it; the name is added from the list of
        // departments. The grid keeps the order of entry, 02 before 01.
        for (const QString typed : {"02", " 01 "}) {
            window.type("Combo2", typed);
            window.click("add");
        }
        QCOMPARE(tableText(f.payroll, "vu7"), QStringList({"02|财务部", "01|生产部"}));
        QCOMPARE(window.rows("DataGrid8"), QStringList({"02|财务部", "01|生产部"}));
    }

    void anExpatriateNeverGetsAnotherName() {
        SmallFirm f;
        insertRows(f.payroll, "vutaiwan", "unit num name cour", {{"台北总部", "T001", "陈经理", 9000}});
        const OpenWindow window = openTab(f, 10);
        // Saved as it stands, the row must keep 陈经理 and 台北总部, as the table shows at the end of the
        // test.
        window.click("ed");
        QCOMPARE(window.focus(), "Text30");
        window.type("Combo4", "02 财务部\nT002");
        // Nobody has the number T002, so the name beside it is emptied and 陈经理 is not carried over
        // to the new row.
        QCOMPARE(window.text("Label38"), "");
        window.keys("\n41,600\n1\n2\n3\n4\n");
        // A comma between the thousands is refused rather than dropped.
        expectNotice("本薪：“41,600”不是数字");
        window.click("add");
        window.keys("3000");
        window.click("add");
        QCOMPARE(window.texts("Combo4 Text30") + window.focus(), "02 财务部|T002Text30");
        // The amounts stay in their boxes after add, so another number is enough to store a second
        // row with 3000, 1, 2, 3 and 4.
        window.keys("0003");
        window.click("add");
        QCOMPARE(tableText(f.payroll, "vutaiwan"),
                 QStringList({"台北总部|T001|陈经理|9000|0|0|0|0", "财务部|T002||3000|1|2|3|4",
                              "财务部|0003|王五|3000|1|2|3|4"}));
        deleteRow(window, "DataGrid10", 2);
        QCOMPARE(window.texts("Combo4 Text30 Label38 Text31 Text35"), "||||");
    }
};

PELNOR_TEST_MAIN(PayrollSettingsTest)
#include "payroll_settings_test.moc"
