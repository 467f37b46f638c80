/*
 * Drives the employee window fmzg through its boxes, grid, buttons and pick lists, and compares
 * the boxes with the rows of tzg. 新建 begins an empty row, 修改 opens the shown one to changes, and
 * 保存 asks a question before it checks and writes. Enter in the address box, the last one, saves as
 * well and then begins the next employee. After a declined or refused save the typing stays in the
 * boxes while the buttons go back to browsing, so many steps click 修改 before 保存 again. Expected
 * questions and notices are set before the step that raises them.
 */
#include "hr/frame/employee_window.h"
#include "tests/support/hr_fixture.h"

#include <unistd.h>

using namespace firm;
using namespace firm::hr;
using namespace firm::test;

namespace {

// 修改 is not among these names, so the comparisons below say nothing about whether it is enabled.
const QString buttons = "新建 删除 刷新 保存";
const QString browsing = "新建 删除 刷新";

// Departments and employees go in out of order, so that sorted lists can be told from unsorted
// ones. 0003 has no department and a job, j9, that tjob does not hold. The last employee has an
// empty number, and the department -1 is one that the pick list leaves out.
struct Firm : HrFixture {
    Firm() {
        insertRows(hr, "tbm", "bmid bmname", {{"02", "财务部"}, {"01", "生产部"}, {"-1", "隐藏"}});
        insertRows(hr, "tjob", "jobid jobname", {{"j1", "普工"}, {"j2", "组长"}});
        insertRows(hr, "tstudy", "studyid studyname", {{"s1", "高中"}, {"s2", "大专"}});
        insertRows(hr, "tzg", "zgid zgname bmid jobid sex workdate",
                   {{"0002", "李四", "02", "j2", "2", "2002-3-1"},
                    {"0001", "张三", "01", "j1", "1", "2001-1-15"},
                    {"0003", "王五", {}, "j9", {}, "2003-5-2"},
                    {"", "无号", {}, {}, {}, {}}});
    }
    // Without column names all columns are given. Rows that share the number are joined by a line
    // break, so a number stored twice shows as two lines, and a null column reads ∅.
    QString stored(const QString& number, const QString& columns = {}) {
        const Select rows = Select("tzg").whereEquals("zgid", number);
        return tableText(hr, rows.columns(columns.split(u' ', Qt::SkipEmptyParts))).join(u'\n');
    }
};

// Queues the answer for one save question. A step that asks twice needs two calls.
void expectEmployeeSave(QMessageBox::StandardButton answer) {
    expectQuestion("你确信要保存", "保存数据", answer);
}

} // namespace

class EmployeeFileTest : public QObject {
    Q_OBJECT

private slots:
    void walksThroughTheEmployees() {
        Firm f;
        const OpenWindow window = f.open<fmzg>();
        const QString shown = "txtzgid txtbmname txtbmid txtjobname txtjobid Txtsexname txtworkdate";
        // 0001 comes first although it was inserted second. The count is 3 because the row without
        // a number is not shown on opening.
        QCOMPARE(window.texts(shown + " Textcount"), "0001|生产部|01|普工|j1|男|2001-1-15|3");
        QCOMPARE(window.enabled(buttons), browsing);
        // Previous on the first row stays at 0. Next after the last row leaves no current row, -1,
        // and a further next comes back to row 2.
        for (const auto& [button, row] : std::vector<std::pair<QString, int>>{
                 {"previous", 0}, {"next", 1}, {"last", 2}, {"next", -1}, {"next", 2}}) {
            window.click(button);
            QCOMPARE(window.currentRow("DataGrid1"), row);
        }
        // A code without a name is shown as itself, so j9 stands in both job boxes. The null
        // department and sex leave theirs empty.
        QCOMPARE(window.texts(shown), "0003|||j9|j9||2003-5-2");
        window.clickCell("DataGrid1", 1);
        // Two presses from row 1 end on 0001, the first row, and do not run past it.
        window.press(Qt::Key_X, Qt::ControlModifier);
        window.press(Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(window.text("txtzgname"), "张三");
        // Reading again brings in the employee with the empty number, who sorts first and makes
        // the count 4.
        window.click("刷新");
        QCOMPARE(window.texts("txtzgname Textcount"), "无号|4");
    }

    void anEmployeeIsKeyedInWithEnterAlone() {
        Firm f;
        const OpenWindow window = f.open<fmzg>();
        // Enter with nothing changed goes straight to a new employee. The boxes are emptied and
        // the writing date is filled in.
        window.type("txtjaddress", "\n");
        QCOMPARE(window.texts("txtzgid txtbmid txtwritedate"), "||2003-6-10");
        QCOMPARE(window.enabled(buttons), "保存");
        // Each line break moves to the next box, and an empty line passes over one. The last entry
        // has no line break, so the focus rests in the address and the Enter below is what saves.
        window.type(
            "txtzgid",
            "0009\n02\n\n03\n欧阳'<b>\nj2\n2003/6/1\n4\n甲\n3201\n明年\n1980.1.2\n2\ns2\n赵六\n555\n2\n东街");
        // Codes typed into the name boxes turn into names: 02 into 财务部, 2 into 已婚 and s2 into 大专.
        QCOMPARE(window.texts("txtbmname txtmarry txtstudyname"), "财务部|已婚|大专");
        expectEmployeeSave(No);
        window.keys("\n");
        QCOMPARE(window.texts("txtzgid txtjaddress") + window.enabled(buttons), "0009|东街" + browsing);
        // After a refusal too, Enter saves again rather than beginning the next employee.
        window.type("txtborth", "1980.1.32");
        expectEmployeeSave(Yes);
        // The notice names the box and the text at fault, and the focus goes to that box, away
        // from the address where Enter was pressed.
        expectNotice("出生日期：“1980.1.32”不是日期");
        window.type("txtjaddress", "东街\n");
        QCOMPARE(window.focus() + window.enabled(buttons), "txtborth" + browsing);
        window.type("txtborth", "1980.1.2");
        expectEmployeeSave(Yes);
        window.type("txtjaddress", "东街\n");
        // Dates are stored with hyphens whichever way they were typed: 2003/6/1 becomes 2003-6-1
        // and 1980.1.2 becomes 1980-1-2. The quote and the angle brackets in the name are stored
        // as typed.
        QCOMPARE(f.stored("0009"),
                 "0009|欧阳'<b>|2|2003-6-1|02|2003-6-10|j2|4|甲|1980-1-2|东街|2|赵六|555|3201|s2|03|∅|明年");
        QCOMPARE(window.focus(), "txtjaddress");

        // No code of the employee before stays behind the emptied name boxes.
        window.type("txtzgid", "0010");
        // The new row has a number but no date yet, so the save is refused and the window stays
        // open. One date, typed into txtborth, is then enough.
        expectClosingQuestion(Yes);
        expectNotice("日期录入有误");
        window.click("退出");
        window.type("txtborth", "1981-1-1");
        expectClosingQuestion(Yes);
        window.click("退出");
        // The employee before had 02, j2 and s2. Nulls here show that the codes were cleared along
        // with the names.
        QCOMPARE(f.stored("0010", "bmid jobid sex marry studyid borth"), "∅|∅|∅|∅|∅|1981-1-1");
    }

    void enterInTheAddressKeepsADeclinedChange() {
        Firm f;
        const OpenWindow window = f.open<fmzg>();
        window.click("修改");
        window.type("txtzgname", "张三丰");
        // Two declined saves in a row show that the first No does not make the window forget the
        // change: the second Enter must ask again and not begin a new employee.
        for (const QMessageBox::StandardButton answer : {No, No, Yes}) {
            expectEmployeeSave(answer);
            window.type("txtjaddress", "北街\n");
            if (answer == No)
                QCOMPARE(window.texts("txtzgid txtzgname") + window.enabled(buttons), "0001|张三丰" + browsing);
        }
        QCOMPARE(f.stored("0001", "zgname jaddress"), "张三丰|北街");
        // Once it is stored, the next employee begins.
        QCOMPARE(window.texts("txtzgid txtzgname txtwritedate") + window.enabled(buttons), "||2003-6-10保存");

        // A box that holds no date differs from the row, whatever the refused save made of it.
        window.clickCell("DataGrid1", 0);
        window.click("修改");
        window.type("txtworkdate", "昨天");
        expectEmployeeSave(Yes);
        expectNotice("入厂日期：日期录入有误");
        window.click("保存");
        // The question must come again even though the refused save wrote nothing. Without it,
        // Enter would begin the next employee and 昨天 would vanish unasked.
        expectEmployeeSave(No);
        window.type("txtjaddress", "北街\n");
        QCOMPARE(window.texts("txtzgid txtworkdate") + window.enabled(buttons), "0001|昨天" + browsing);
    }

    void aNumberIsOneEmployeesAndFitsThePayroll() {
        Firm f;
        // Gives 0001 two rows. The grid then holds 0001, 0001, 0002 and 0003, which makes 0003 row
        // 3.
        insertRows(f.hr, "tzg", "zgid zgname workdate", {{"0001", "张三二", "2003-1-1"}});
        const OpenWindow window = f.open<fmzg>();
        window.clickCell("DataGrid1", 3);
        window.click("修改");
        window.type("txtzgid", "0002");
        expectEmployeeSave(Yes);
        expectNotice("“0002”已是“李四”的工号，记录没有保存。");
        window.click("保存");
        // The refused number stays in its box and the focus goes there, so it can be corrected at
        // once.
        QCOMPARE(window.text("txtzgid") + window.focus(), "0002txtzgid");
        // The payroll client looks up four characters, and no blanks around them.
        for (const auto& [number, refusal] :
             std::vector<std::pair<QString, QString>>{{"000212345", "工号：必须是四个字符，记录没有保存。"},
                                                      {"123", "工号：必须是四个字符，记录没有保存。"},
                                                      {" 123", "工号：“ 123”前后有空格，记录没有保存。"},
                                                      {"123 ", "工号：“123 ”前后有空格，记录没有保存。"}}) {
            // “ 123” does have four characters, and the notice about blanks shows that the blanks
            // are looked at as well as the length.
            window.type("txtzgid", number);
            window.click("修改");
            expectEmployeeSave(Yes);
            expectNotice(refusal);
            window.click("保存");
            QCOMPARE(window.focus(), "txtzgid");
        }
        // None of the refused numbers may have reached either row.
        QCOMPARE(f.stored("0003", "zgname"), "王五");
        QCOMPARE(f.stored("0002", "zgname"), "李四");

        // A number already stored twice leaves either row open to correction.
        window.clickCell("DataGrid1", 1);
        window.click("修改");
        window.type("txtzgname", "张三丰");
        expectEmployeeSave(Yes);
        window.click("保存");
        // Row 1 was 张三二. Its name is changed and the other row of 0001 is left as it was, so the
        // write went to one row and not to all with that number.
        QCOMPARE(f.stored("0001", "zgname"), "张三\n张三丰");
        // Renumbering one of the two to a number nobody has is how the double is taken apart.
        window.type("txtzgid", "0004");
        window.click("修改");
        expectEmployeeSave(Yes);
        window.click("保存");
        QCOMPARE(f.stored("0004", "zgname"), "张三丰");
    }

    // Else the card, the punches and the summaries of the number would go to nobody, or to a later employee.
    void aNumberThatOtherRowsNameStaysTheirs() {
        Firm f;
        // Each entry holds a table, its columns, a row for 0003, and the name that the notice
        // gives the table. kqrecord comes twice, the second time without kqdate, because a punch
        // with no date still names the employee.
        const std::vector<std::tuple<QString, QString, Values, QString>> namings{
            {"kh", "zgid lskh", {"0003", "0000000003"}, "卡号"},
            {"kqrecord", "zgid kqdate kqtime", {"0003", "2003-6-2", 480}, "考勤刷卡"},
            {"kqrecord", "zgid kqtime", {"0003", 480}, "考勤刷卡"},
            {"kqwrite", "zgid wdate", {"0003", "2003-6-2"}, "考勤登记"},
            {"worktime", "zgid workdate", {"0003", "2003-6-2"}, "每日考勤"},
            {"kqcount", "zgid kqmonth", {"0003", "2003-6"}, "考勤月末汇总"},
            {"ftkq", "zgid kqdate kqtime", {"0003", "2003-6-2", 720}, "就餐刷卡"},
            {"ftcount", "zgid kmonth", {"0003", "2003-6"}, "就餐月末汇总"},
            {"khrecord", "zgid jdname", {"0003", "第二季度"}, "员工考核"},
            {"jc", "zgid sdate", {"0003", "2003-6-2"}, "员工奖惩"},
            {"zsred", "zgid", {"0003"}, "住宿管理"},
            {"xzhd", "zgid", {"0003"}, "薪资变更"},
        };
        // Rows of other numbers name nobody else.
        insertRows(f.hr, "kqrecord", "zgid kqdate kqtime", {{"0001", "2003-6-1", 480}, {"0002", "2003-6-3", 480}});
        const OpenWindow window = f.open<fmzg>();
        window.clickCell("DataGrid1", 2);
        // One table at a time holds a row for 0003, so each notice must name that table alone. In
        // the first round kqrecord already has rows, but of 0001 and 0002, and it may not be
        // mentioned.
        for (const auto& [table, columns, values, what] : namings) {
            insertRows(f.hr, table, columns, {values});
            window.click("修改");
            window.type("txtzgid", "0009");
            expectEmployeeSave(Yes);
            expectNotice("“0003”在" + what + "中还有记录，不能修改，记录没有保存。");
            window.click("保存");
            QCOMPARE(window.focus(), "txtzgid");
            // Puts the stored number back, so that the delete below meets the employee unchanged.
            // It is refused before any question is asked.
            window.type("txtzgid", "0003");
            expectNotice("“0003”在" + what + "中还有记录，不能删除。");
            window.click("删除");
            // Empties the table again, or its name would join the notice of the next round.
            f.hr.execute("delete from " + table);
        }
        QCOMPARE(f.stored("0003", "zgname"), "王五");

        insertRows(f.hr, "kh", "zgid lskh", {{"0003", "0000000003"}});
        insertRows(f.hr, "kqcount", "zgid kqmonth", {{"0003", "2003-5"}});
        // When several tables name the employee, one notice lists them all, joined by “、”.
        expectNotice("“0003”在卡号、考勤月末汇总中还有记录，不能删除。");
        window.click("删除");
        // A number stored twice stays someone's when one of the two is renumbered or deleted.
        insertRows(f.hr, "tzg", "zgid zgname workdate", {{"0003", "王五二", "2003-1-1"}});
        window.click("修改");
        window.type("txtzgid", "0009");
        expectEmployeeSave(Yes);
        window.click("保存");
        QCOMPARE(f.stored("0009", "zgname"), "王五");
        f.hr.execute("delete from kh");
        f.hr.execute("delete from kqcount");
        expectQuestion("你确信吗？", "删除记录", Yes);
        window.click("删除");
        QCOMPARE(f.stored("0009"), "");
    }

    // 新建 asks before it gives up typing that no save has taken, as Enter in the address does: Yes stores it, a
    // refused save keeps it, and No gives it up for the new row.
    void aNewRowGivesUpNoTypingWithoutAWord() {
        Firm f;
        const OpenWindow window = f.open<fmzg>();
        // Typing counts as a change even when 修改 was not clicked first, so 新建 has to ask about it.
        window.type("txtzgname", "张三丰"); // without 修改
        expectEmployeeSave(No);
        window.click("新建");
        QCOMPARE(window.texts("txtzgid txtzgname") + window.enabled(buttons), "|保存");
        QCOMPARE(f.stored("0001", "zgname"), "张三");

        window.type("txtzgid", "0009");
        window.type("txtworkdate", "2003-6-1");
        // The declined save leaves the new row unsaved in the boxes. The 新建 that follows asks
        // again, and its Yes stores 0009 before the boxes are emptied.
        expectEmployeeSave(No);
        window.click("保存");
        expectEmployeeSave(Yes);
        window.click("新建");
        QCOMPARE(f.stored("0009", "zgid workdate"), "0009|2003-6-1");
        QCOMPARE(window.texts("txtzgid txtworkdate") + window.enabled(buttons), "|保存");

        window.clickCell("DataGrid1", 1);
        window.click("修改");
        window.type("txtworkdate", "明天");
        expectEmployeeSave(Yes);
        expectNotice("入厂日期：日期录入有误");
        // The save behind the Yes is refused, so no new row begins and 0002 keeps its bad date in
        // the box.
        window.click("新建");
        QCOMPARE(window.texts("txtzgid txtworkdate") + window.enabled(buttons), "0002|明天" + browsing);
        expectEmployeeSave(No);
        window.click("新建");
        QCOMPARE(window.texts("txtzgid txtworkdate") + window.enabled(buttons), "|保存");
        // The No gave up the typing, and the stored date is the old one.
        QCOMPARE(f.stored("0002", "workdate"), "2002-3-1");

        // Nothing typed, nothing asked.
        expectCancelQuestion(Yes);
        window.click("取消");
        // After the cancel the boxes hold nothing unsaved, so no question is expected here.
        window.click("新建");
        QCOMPARE(window.enabled(buttons), "保存");
    }

    void badInputWritesNothing() {
        Firm f;
        const OpenWindow window = f.open<fmzg>();
        window.click("修改");
        window.type("txtzgname", "张三丰");
        window.type("txtworkdate", "昨天");
        expectEmployeeSave(Yes);
        // The notice depends on the other date box. While neither box holds a date it reads
        // 日期录入有误. With 1970-1-1 in txtborth, the next save names the text “昨天” instead.
        expectNotice("入厂日期：日期录入有误");
        window.click("保存");
        QCOMPARE(window.enabled(buttons), browsing);

        window.click("修改");
        window.type("txtborth", "1970-1-1");
        expectEmployeeSave(Yes);
        expectNotice("入厂日期：“昨天”不是日期");
        window.click("保存");
        QCOMPARE(window.focus(), "txtworkdate");

        window.click("修改");
        window.type("txtworkdate", "");
        // jobcid takes a number, so a word is refused and the closing is called off, with the
        // focus on the box at fault.
        window.type("txtjobcid", "高");
        window.type("txtsfid", "1");
        expectClosingQuestion(Yes);
        expectNotice("职等：“高”不是数字");
        window.click("退出");
        QCOMPARE(window.focus(), "txtjobcid");

        // The keys replace the refused text, so the box holds 5 alone. The later comparison relies
        // on it.
        window.keys("5");
        // Changes the row behind the window, as another workstation would. The save must notice
        // that the row is no longer what was read, and write nothing over it.
        f.hr.execute("update tzg set zgname='别人改的' where zgid='0001'");
        expectEmployeeSave(Yes);
        expectFailure("其他工作站");
        window.click("保存");
        QCOMPARE(f.stored("0001", "zgname jobcid"), "别人改的|∅");

        // An emptied box leaves its column alone and shows it again; if that was all, the clerk is told.
        window.type("txtzgname", "");
        expectEmployeeSave(Yes);
        window.click("保存");
        // The name and the starting date were both emptied and keep their stored values, while 5
        // and 1970-1-1 are written in the same save.
        QCOMPARE(f.stored("0001", "zgname jobcid workdate borth"), "别人改的|5|2001-1-15|1970-1-1");
        QCOMPARE(window.text("txtworkdate"), "2001-1-15");
        window.click("修改");
        window.type("txtbmname", "");
        expectEmployeeSave(Yes);
        expectNotice("部门：这一栏不能清空，记录没有改变");
        window.click("保存");
        QCOMPARE(window.text("txtbmname"), "生产部");
        // The shift class is typed as its code, which selects the daily rule.
        window.click("修改");
        window.type("Textbid", "1");
        expectEmployeeSave(Yes);
        expectNotice("班别：“1”不是编号，请输入编号或从列表中选择");
        window.click("保存");
        // The refused code leaves the column null and the focus in the box.
        QCOMPARE(window.focus() + f.stored("0001", "banlid"), "Textbid∅");
    }

    void cancelAndDelete() {
        Firm f;
        const OpenWindow window = f.open<fmzg>();
        window.click("last");
        window.click("新建");
        expectCancelQuestion(Yes);
        window.click("取消");
        QCOMPARE(window.text("txtzgid"), "0003");
        // Shows what the boxes hold after each delete. From 0003 they go back to 0002 and then
        // 0001. After the last delete they go on showing 0001, and the fourth delete finds no row
        // but still asks. Textcount stays at 3 throughout.
        for (const QString shown : {"0002", "0001", "0001", "0001"}) {
            expectQuestion("你确信吗？", "删除记录", Yes);
            window.click("删除");
            QCOMPARE(window.texts("txtzgid Textcount"), shown + "|3");
        }
        // With no rows left, none of these may fail or bring up a dialog.
        for (const char* button : {"first", "previous", "next", "last", "修改"})
            window.click(button);
        expectEmployeeSave(Yes);
        expectNoCurrentRow();
        window.click("保存");
        // The employee with the empty number was not in the grid and so was not deleted.
        QCOMPARE(tableText(f.hr, "tzg", "zgname"), QStringList{"无号"});

        // Without a row nothing is written, so Enter must not empty the boxes for the next employee.
        window.click("修改");
        expectEmployeeSave(Yes);
        expectNoCurrentRow();
        window.type("txtjaddress", "东街\n");
        QCOMPARE(window.texts("txtzgid txtjaddress"), "0001|东街");
    }

    void pickListsFillTheirBoxes() {
        Firm f;
        const OpenWindow window = f.open<fmzg>();
        // The looks are the list's title, its captions and its number of rows. The picked text is
        // what the boxes must hold after the second row is chosen.
        struct Case {
            QString button, dialog, grid, looks, boxes, picked;
        };
        // The department list shows 2 rows although tbm holds three, because -1 is left out.
        for (const Case& pick : std::vector<Case>{
                 {"Command1", "Dialogbm", "DG1", "部门档案查找/部门编号|部门名称|bmmc_e/2", "txtbmname txtbmid",
                  "财务部|02"},
                 {"Command2", "Dialogjob", "DataGrid1", "对话框标题/职务编号|职务名称/2", "txtjobname txtjobid",
                  "组长|j2"},
                 {"Command3", "Dialogstudy", "DataGrid1", "对话框标题/studyid|studyname/2", "txtstudyname",
                  "大专"},
                 {"Command4", "Dialogbanl", "DG1", "班别类型选择/班类编号|名称|beizu/4", "Textbid", "02"},
                 {"Command6", "Dialogmarry", "DG1", "对话框标题/编号|名称/4", "txtmarry Textmarryid", "已婚|2"}}) {
            window.click(pick.button);
            const OpenWindow list(pick.dialog);
            QCOMPARE(list.title() + u'/' + list.captions(pick.grid) + u'/' +
                         QString::number(list.rows(pick.grid).size()),
                     pick.looks);
            QCOMPARE(list.widget()->windowType(), Qt::Tool);
            // Moves from the first row to the second, so the values picked are those of the
            // second: 02, j2, s2 and so on.
            list.press(Qt::Key_Down);
            list.click("OKButton");
            QCOMPARE(window.texts(pick.boxes), pick.picked);
        }
        // A list that outlived its window would turn up in the task bar.
        window.closeByFrame();
        QVERIFY(!isOpen("Dialogbm"));
    }

    void codesThatNameEachOtherComeToRest() {
        Firm f;
        insertRows(f.hr, "tbm", "bmid bmname", {{"x", "y"}, {"y", "x"}});
        const OpenWindow window = f.open<fmzg>();
        // A code in the name box is replaced by its name, but here the name of x is y, which is a
        // code as well. Filling the boxes must stop after one step, with the code x that was
        // typed, and not go round for ever.
        window.type("txtbmname", "x");
        QCOMPARE(window.text("txtbmid"), "x");
    }

    void findsByAnyCriterion() {
        Firm f;
        // Leaves the three employees with numbers, so the counts below are theirs alone.
        f.hr.execute("delete from tzg where zgid=''");
        const OpenWindow window = f.open<fmzg>();
        window.click("查询");
        const OpenWindow dialog("Dialogzgfind");
        // Runs the search and gives the count together with the number that the employee window
        // then shows. The dialog stays open, so criteria not emptied carry over into the next
        // search.
        const auto found = [&] {
            dialog.click("OKButton");
            return window.texts("Textcount txtzgid");
        };
        dialog.type("Textdate1", "2001-1-1");
        QCOMPARE(found(), "0|0001");
        dialog.type("Textdate1", "");
        dialog.type("Textdate2", "2002-3-1");
        QCOMPARE(found(), "2|0002");
        dialog.type("Textdate2", "三月");
        dialog.type("Textzgname", "王五");
        // A search with a bad date is not run. The result before it stays in the window, and the
        // focus goes to the box at fault.
        expectNotice("入厂结束日期：“三月”不是日期");
        QCOMPARE(found(), "2|0002");
        QCOMPARE(dialog.focus(), "Textdate2");
        dialog.type("Textdate2", "");
        // The quote is taken as part of the number. No employee has that number, so the name 王五
        // alone finds its one row.
        dialog.type("Textzgid", "' or 1=1 --");
        QCOMPARE(found(), "1|0003");
        dialog.click("Command1");
        OpenWindow("Dialogbm4").click("OKButton");
        QCOMPARE(dialog.texts("Textbmname Textbmid"), "财务部|02");
        // An employee needs to meet just one criterion: 0003 is found by the name 王五 and 0002 by
        // the department 02.
        QCOMPARE(found(), "2|0002");
        window.click("退出");
        QVERIFY(!isOpen("Dialogzgfind"));
    }

    // SQLite would go on writing into the file that it has open, which nobody opens again.
    void aCatalogMovedOrDeletedUnderTheWindowStoresNothing() {
        if (onPostgres())
            QSKIP("the server keeps the files");
        Firm f;
        const QString catalog = f.hr.engine().fileOf(hrCatalog);
        const QString elsewhere = catalog + ".elsewhere";
        const OpenWindow window = f.open<fmzg>();
        window.click("新建");
        // Stops in the starting date without an Enter, so the new row stays unsaved for the saves
        // below.
        window.type("txtzgid", "0009\n02\n\n03\n欧阳\nj2\n2003/6/1");
        // The notice gives the path of the missing file. The typing survives each refusal, and 修改
        // at the end makes 保存 usable for the next attempt.
        const auto saveIsRefused = [&] {
            expectEmployeeSave(Yes);
            expectFailure("数据库文件 " + catalog + " 已不在原处");
            window.click("保存");
            QCOMPARE(f.stored("0009"), "");
            window.click("修改");
        };
        // Moved, and a copy put in its place.
        QVERIFY(QFile::rename(catalog, elsewhere) && QFile::copy(elsewhere, catalog));
        saveIsRefused();
        // The copy is removed first, so that the opened file can have its own name back.
        QVERIFY(QFile::remove(catalog) && QFile::rename(elsewhere, catalog));
        QCOMPARE(f.client.database.count(Select("tzg")), 4); // the client finds its catalog again
        // Deleted, while a second name keeps it.
        QVERIFY(link(QFile::encodeName(catalog), QFile::encodeName(elsewhere)) == 0 && QFile::remove(catalog));
        saveIsRefused();
        // With the file back at its path, the same typing is saved without being keyed in again.
        QVERIFY(QFile::rename(elsewhere, catalog));
        expectEmployeeSave(Yes);
        window.click("保存");
        QCOMPARE(f.stored("0009", "zgid zgname"), "0009|欧阳");
    }
};

PELNOR_TEST_MAIN(EmployeeFileTest)
#include "employee_file_test.moc"
