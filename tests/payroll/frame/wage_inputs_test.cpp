/*
 * Drives the four windows that edit vu6, vu5, vufast and vupost through typed keys and clicks,
 * then compares the boxes, the list and the stored rows. A test fills its own fixture, opens a
 * window on it and acts as a user would. An expected dialog is announced before the click or key
 * that raises it, because the dialog runs while that action is still under way. Later checks rest
 * on the rows, the current row and the focus that earlier steps left, so steps cannot be reordered
 * freely.
 */
#include "payroll/frame/deductions_window.h"
#include "payroll/frame/fixed_pay_window.h"
#include "payroll/frame/post_pay_window.h"
#include "payroll/frame/variable_pay_window.h"
#include "platform/text/text.h"
#include "tests/support/payroll_fixture.h"

#include <QApplication>
#include <QScrollBar>
#include <QTableView>

using namespace firm;
using namespace firm::payroll;
using namespace firm::test;

namespace {

const QString duplicate = "己有相同了资料,清重新确定....   ";
// Box names are separated by blanks, and texts() gives their contents in the same order joined by
// bars. An empty box keeps its place: a row without amounts reads 2003/05|01|0002|李四||||.
const QString monthlyKey = "MaskEdBox1 Combo1 Text10 Label14";
const QString variablePayBoxes = monthlyKey + " Text3 Text4 Text5 Text6";
const QString deductionBoxes = variablePayBoxes + " Text7 Text8 Text9 Text1";
const QString fixedPayBoxes = "Combo1 Text2 Label4 Text3 Text1 Text4 Text5 Text6";
const QString postPayBoxes = "Text1 Label3 Text2";

// The rows are written in the order 0001, 0003, 0002 but listed on opening by month and number as
// 0002, 0003, 0001, so a test can tell the two orders apart. Row 0002 holds no amount at all,
// which differs from a stored 0.
struct VariablePay : SmallFirm {
    VariablePay() {
        insertRows(payroll, "vu6", "yearmon unit num name mkr1",
                   {{"2003/06", "01", "0001", "张三", 150},
                    {"2003/05", "02", "0003", "王五", 12.5},
                    {"2003/05", "01", "0002", "李四", {}}});
    }
};

// Takes the third column, so it suits only lists that begin with month, department and number.
// Blanks stored in a number are kept: a result that ends in a blank means that the last row's
// number does.
QString numbersIn(const OpenWindow& window) {
    QStringList numbers;
    for (const QString& row : window.rows("DataGrid1"))
        numbers << row.section(u'|', 2, 2);
    return numbers.join(u' ');
}

// The list editor of one of the tables that name an employee.
OpenWindow openEditorOf(PayrollFixture& f, const QString& table) {
    if (table == "vu6")
        return f.open<Form5>();
    if (table == "vu5")
        return f.open<Form4>();
    // A table name other than the three compared here ends up at Form11, so a misspelt one would
    // open the window of vupost without complaint.
    return table == "vufast" ? f.open<Form9>() : f.open<Form11>();
}

// To be called before the click on cre. The steps hold copies of both texts, because they run when
// the dialog comes up, after this function has returned.
void expectDepartment(const QString& month, const QString& department) {
    expectModal("Form10", [=](const OpenWindow& dialog) {
        dialog.type("MaskEdBox1", month);
        dialog.type("Combo1", department);
        dialog.click("exi");
    });
}

// Ten months of a hundred employees, written newest month first, then a row without a month and a row with the
// last row's month and number. Listed by month and number, ties in the order written: the row without a month,
// then the months in turn (row 1 + 100 × (month − 1) + employee − 1), then the tie.
struct LongDeductions : SmallFirm {
    LongDeductions() {
        std::vector<Values> employees;
        // Numbers 0004 to 0100 join the employees that SmallFirm brings, so that the numbers in
        // the long list can be looked up.
        for (int employee = 4; employee <= 100; ++employee)
            employees.push_back({QString("%1").arg(employee, 4, 10, QChar(u'0')), "01"});
        insertRows(hr, "tzg", "zgid bmid", employees);
        // The amount equals the employee's number, so Text3 tells whose row is on show. The two
        // odd rows get -1 and -2, which no employee's number gives.
        std::vector<Values> written;
        for (int month = 10; month >= 1; --month)
            for (int employee = 1; employee <= 100; ++employee)
                written.push_back({QString("2003/%1").arg(month, 2, 10, QChar(u'0')), "01",
                                   QString("%1").arg(employee, 4, 10, QChar(u'0')), employee});
        written.push_back({{}, "01", "0001", -1});
        // Equal in month and number to the row of employee 0100 in month 10 but written later, so
        // it shows whether ties keep the order written. Only department and amount tell the two
        // apart.
        written.push_back({"2003/10", "02", "0100", -2});
        insertRows(payroll, "vu5", "yearmon unit num bn", written);
    }
};

} // namespace

// Qt Test runs the private slots one after another. Each builds its fixture as a local variable,
// so none leans on another having run first.
class WageInputsTest : public QObject {
    Q_OBJECT

private slots:
    // Follows one new row from typing through its refusals to the stored amounts, then tries an
    // empty add and a duplicate. A newline in typed text stands for Enter, which moves on to the
    // next box.
    void variablePayIsAddedByKeyboard() {
        VariablePay f;
        const OpenWindow window = f.open<Form5>();
        QCOMPARE(window.captions("DataGrid1"), "年月|单位|工号|姓名|辅助|绩效|件资|奖励");
        QCOMPARE(numbersIn(window), "0002 0003 0001");
        QCOMPARE(window.texts(variablePayBoxes), "2003/05|01|0002|李四||||");
        QCOMPARE(window.focus(), "MaskEdBox1");

        // The clicked row brings 12.5 into Text3. The next checks need it to show that a changed
        // number empties the name at once but leaves the amounts until Enter.
        window.clickCell("DataGrid1", 1);
        window.type("MaskEdBox1", "200307\n01 生产部\n0001");
        QCOMPARE(window.texts("Label14 Text3"), "|12.5"); // this window looks up on Enter only
        window.keys("\n");
        QCOMPARE(window.texts("Label14 Text3"), "张三|");
        window.keys("1 000\n1,000\n12.5元\nabc\n");
        QCOMPARE(window.focus(), "Text6");
        // None is wholly a number, so each is refused until corrected.
        const struct {
            QString caption, typed, corrected;
        } corrections[]{
            {"辅助", "1 000", "1000"}, {"绩效", "1,000", "1"}, {"件资", "12.5元", "12.5"}, {"奖励", "abc", " 0 "}};
        // All four boxes are wrong at once, but a click names just the first. keys() names no box,
        // so the correction lands only if the refusal has moved the focus to the box it complains
        // about.
        for (const auto& [caption, typed, corrected] : corrections) {
            expectNotice(caption + "：“" + typed + "”不是数字");
            window.click("add");
            window.keys(corrected);
        }
        window.click("add");
        QCOMPARE(tableText(f.payroll, "vu6").last(), "2003/07|01|0001|张三|1000|1|12.5|0");
        // After the add the list stands in the order written, with the new row last, and no longer
        // by month and number as on opening.
        QCOMPARE(numbersIn(window), "0001 0003 0002 0001");
        // The month stays for the next employee while the other boxes are emptied. A month alone
        // does not count as input, as the notice below shows.
        QCOMPARE(window.texts(variablePayBoxes), "2003/07|||||||");
        QCOMPARE(window.currentRow("DataGrid1"), -1);
        QCOMPARE(window.focus(), "Combo1");
        expectNotice("还没有输入资料，没有存入。"); // the second half of a double click
        window.click("add");

        // With the month still at 2003/07 this repeats the row just added. After the refusal the
        // boxes show the first listed row, that of 2003/06, rather than the row it clashed with.
        window.keys("01\n0001\n");
        expectNotice(duplicate);
        window.click("add");
        QCOMPARE(f.payroll.count(Select("vu6")), 4);
        QCOMPARE(window.texts(monthlyKey), "2003/06|01|0001|张三");

        expectUnknownEmployee();
        window.type("Text10", "9999\n");
        // An unknown number empties the name but leaves the amount of 150, and Enter still moves
        // on to Text3.
        QCOMPARE(window.texts("Label14 Text3") + window.focus(), "|150Text3");
        // No notice is announced for this one: five characters are not looked up at all.
        window.type("Text10", "99999\n");
    }

    // A row of nobody's is read by no run: what is typed into it reaches no one's pay.
    void anAddTakesNoNumberThatNobodyHas() {
        SmallFirm f;
        const struct {
            QString table, number, amount;
        } windows[]{{"vu6", "Text10", "Text3"},
                    {"vu5", "Text10", "Text3"},
                    {"vufast", "Text2", "Text3"},
                    {"vupost", "Text1", "Text2"}};
        for (const auto& [table, number, amount] : windows) {
            const OpenWindow window = openEditorOf(f, table);
            // An amount is typed first, so that the add is not turned away as empty input before
            // the number is checked.
            window.type(amount, "7");
            for (const QString typed : {"999", ""}) {
                window.type(number, typed);
                expectUnknownEmployee();
                window.click("add");
                QCOMPARE(window.focus(), number);
                QCOMPARE(f.payroll.count(Select(table)), 0);
            }
            // Enter looks 0003 up, and a number that is found can empty the amount box, so the 7
            // is typed afresh.
            window.type(number, "0003\n");
            window.type(amount, "7");
            window.click("add");
            QCOMPARE(tableText(f.payroll, table, "num name"), QStringList{"0003|王五"});
        }
    }

    void theOnlyRowLeavesItsMonthOnShow() {
        SmallFirm f;
        const OpenWindow window = f.open<Form5>();
        // An empty list has no row to change, so ed is refused. The del key still asks its
        // question, and the Yes finds nothing to delete.
        expectNoCurrentRow();
        window.click("ed");
        expectDeletionQuestion(Yes);
        window.click("del");
        window.type("MaskEdBox1", "200301\n\n0001\n");
        window.click("add");
        // The skipped department is stored as empty text and the empty amounts as 0; a missing
        // value would read ∅ here.
        QCOMPARE(tableText(f.payroll, "vu6"), {"2003/01||0001|张三|0|0|0|0"});
        QCOMPARE(window.texts(variablePayBoxes), "2003/01|||||||");
    }

    // A month typed by half would be stored, and the run would never pay it.
    void aPayMonthIsStoredWholeOrNotAtAll() {
        VariablePay f;
        const OpenWindow window = f.open<Form5>();
        // The order of the cases matters. The row at(2) is that of 0002, current since opening;
        // the first case stores 2003/12 in it and the second the bare mask ____/__, which the
        // refused cases must then find unchanged. The slash typed in 03/05 jumps to the month part
        // and leaves two places open, giving 03__/05.
        const struct {
            QString digits, shown;
            bool stored;
        } cases[]{{"200312", "2003/12", true},  {"", "____/__", true},        {"20030", "2003/0_", false},
                  {"200313", "2003/13", false}, {"200300", "2003/00", false}, {"03/05", "03__/05", false}};
        for (const auto& [digits, shown, stored] : cases) {
            window.type("MaskEdBox1", digits);
            QCOMPARE(window.text("MaskEdBox1"), shown);
            if (!stored)
                expectNotice("年月：" + quoted(shown) + "不是有效的年月，请按 2002/01 的样式输入");
            window.click("ed");
            QCOMPARE(tableText(f.payroll, "vu6", "yearmon").at(2), stored ? shown : "____/__");
        }
        window.type("MaskEdBox1", "20030");
        expectNotice("年月：“2003/0_”不是有效的年月，请按 2002/01 的样式输入");
        window.click("add");
        QCOMPARE(f.payroll.count(Select("vu6")), 3);
        // Form10 checks the month by the same rule. Neither click on exi closes it, so the month
        // can be corrected in place; as no valid one is given, cre adds no rows.
        expectModal("Form10", [](const OpenWindow& dialog) {
            dialog.type("MaskEdBox1", "20035");
            dialog.type("Combo1", "01");
            expectNotice("年月：“2003/5_”不是有效的年月，请按 2002/01 的样式输入");
            dialog.click("exi");
            dialog.type("MaskEdBox1", "200313");
            expectNotice("年月：“2003/13”不是有效的年月，请按 2002/01 的样式输入");
            dialog.click("exi");
            QCOMPARE(dialog.focus(), "MaskEdBox1");
        });
        window.click("cre");
        QCOMPARE(f.payroll.count(Select("vu6")), 3);
    }

    void changingAndDeleting() {
        VariablePay f;
        const OpenWindow window = f.open<Form5>();
        window.type("Text4", "80");
        window.click("ed");
        // Row 0002 had no amounts. Saving the typed 80 stores 0 for the three boxes left empty,
        // although Text3 stays empty on show.
        QCOMPARE(tableText(f.payroll, "vu6").last(), "2003/05|01|0002|李四|0|80|0|0");
        QCOMPARE(window.texts("Text3 Text4") + window.focus(), "|80Text4");

        // Enter in the number box empties the amounts; they must not be stored as 0.
        window.type("Text10", "0002\n");
        expectNotice("绩效：已被清空，记录没有修改。请填写这一栏，或在列表中重新点选这条记录。");
        window.click("ed");
        // The refusal leaves the focus in Text4, so the 0 lands there. Typed by the user it is
        // stored, unlike the emptiness that the lookup caused.
        window.keys("0");
        window.click("ed");
        QCOMPARE(tableText(f.payroll, "vu6", "mkr2").last(), "0");

        // The No must leave row 0002 in place: had it gone, the Yes would take 0003 and Text10
        // would show 0001.
        expectDeletionQuestion(No);
        window.click("del");
        expectDeletionQuestion(Yes);
        window.click("del");
        QCOMPARE(window.text("Text10"), "0003");
        // Row 1 is now the last one. When it goes no row follows it, and the boxes are emptied
        // instead of showing the row above.
        window.clickCell("DataGrid1", 1);
        expectDeletionQuestion(Yes);
        window.click("del");
        QCOMPARE(window.texts(variablePayBoxes), "____/__|||||||");
        QCOMPARE(tableText(f.payroll, "vu6", "num"), {"0003"});
    }

    void aFailedSaveKeepsTheBoxes() {
        VariablePay f;
        const OpenWindow window = f.open<Form5>();
        // The two bare Enters pass the department and the number unchanged. 1e999 is written like
        // a number but lies beyond the range of a double, which ends near 1.8e308, so it gets a
        // notice of its own.
        window.type("MaskEdBox1", "200308\n\n\n1e999\n7");
        expectNotice("辅助：数值太大");
        window.click("add");
        QCOMPARE(window.focus(), "Text3");
        window.keys("5");
        refuseWrites(f.payroll, "vu6");
        // Both keys are tried on the same boxes without retyping: a write that the database
        // refuses leaves the boxes and the list as they were.
        for (const char* key : {"add", "ed"}) {
            expectFailure("数据库操作失败");
            window.click(key);
            QCOMPARE(window.texts(variablePayBoxes), "2003/08|01|0002|李四|5|7||");
            QCOMPARE(numbersIn(window), "0002 0003 0001");
        }
    }

    void searching() {
        VariablePay f;
        // One employee's rows are found month by month, and a row without a month is found too.
        insertRows(f.payroll, "vu6", "yearmon unit num", {{{}, "01", "0003"}, {"2003/05 ", "01", "0003 "}});
        const OpenWindow window = f.open<Form5>();
        // A search covers the whole table, not the rows last found: the odd name finds nothing,
        // yet the next case finds four rows. That name is compared as plain text, so its or 1=1
        // does not widen the search. Blanks at the end do not count, so 0003 also finds the number
        // stored with one. A row without a name is not greater than an empty one.
        const struct {
            QString field, comparison, value, found;
        } cases[]{{"工号", ">", "0001", "0003 0002 0003 0003 "},
                  {"", "", " ", "0001 0003 0002 0003 0003 "},
                  {"姓名", "=", "' or 1=1 --", ""},
                  {"单位", " < ", "02", "0001 0002 0003 0003 "},
                  {"姓名", ">", "", "0001 0003 0002"},
                  {"工号", "=", "0003", "0003 0003 0003 "},
                  {"年月", "=", "2003/06  ", "0001"}};
        for (const auto& [field, comparison, value, found] : cases) {
            expectCondition(field, comparison, value);
            window.click("ser");
            QCOMPARE(numbersIn(window), found);
        }
        window.click("al");
        QCOMPARE(numbersIn(window), "0001 0003 0002 0003 0003 ");

        // Left by its frame, the dialog leaves the condition before in force.
        expectModal("Form6", [](const OpenWindow& dialog) {
            dialog.type("Combo1", "num");
            expectNotice("请从列表中选择项目。");
            dialog.click("exi");
            dialog.keys("工号\t<>");
            expectNotice("请从列表中选择条件。");
            dialog.click("exi");
            QCOMPARE(dialog.focus(), "Combo2");
        });
        window.click("ser");
        // The condition in force is again that of the last search, month 2003/06, although al had
        // listed all rows in between.
        QCOMPARE(numbersIn(window), "0001");
    }

    void aDepartmentGetsItsRowsOnce() {
        VariablePay f;
        const OpenWindow window = f.open<Form5>();
        // In 2003/05 department 01 has a row for 0002 but none for 0001, so only 0001 gets one,
        // and the list then shows just that department and month. Rows made this way hold no
        // amounts, read as ∅, where an add by hand stores 0.
        expectDepartment("200305", " 01 生产部");
        window.click("cre");
        QCOMPARE(numbersIn(window), "0002 0001");
        QCOMPARE(tableText(f.payroll, "vu6").last(), "2003/05|01|0001|张三|∅|∅|∅|∅");

        insertRows(f.hr, "tzg", "zgid bmid", {{"0009", "01"}});
        // Asked again, the department gains a row for the new employee 0009 only; 0002 and 0001
        // are not doubled.
        expectDepartment("200305", "01");
        window.click("cre");
        QCOMPARE(numbersIn(window), "0002 0001 0009");

        window.click("al");
        insertRows(f.hr, "tzg", "zgid bmid", {{"0010", "01"}});
        expectModal("Form10", [](const OpenWindow& dialog) {
            QCOMPARE(dialog.control<QComboBox>("Combo1")->itemText(1), "02 财务部");
            expectNotice(" 日期尚未输入 , 请重新确认......  ");
            dialog.click("exi");
            QCOMPARE(dialog.focus(), "MaskEdBox1");
        });
        window.click("cre");
        // Employee 0010 got no row, because the dialog was left without a date, and the full list
        // from al still stands.
        QCOMPARE(numbersIn(window), "0001 0003 0002 0001 0009");
    }

    void aLongListIsWalkedByKeysAndReadAsItGoes() {
        LongDeductions f;
        const OpenWindow window = f.open<Form4>();
        const QString shown = "MaskEdBox1 Combo1 Text10 Text3";
        QCOMPARE(window.texts(shown), "____/__|01|0001|-1"); // the row without a month comes first
        // 1002 is the full count, ten months of a hundred plus the two extra rows. Fewer rows in
        // the list show that it has not been read whole.
        QVERIFY(window.rows("DataGrid1").size() < 1002);
        window.clickCell("DataGrid1", 1);
        QCOMPARE(window.texts(shown), "2003/01|01|0001|1");
        // The end is read without counting what comes before it.
        window.press(Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(window.currentRow("DataGrid1"), window.rows("DataGrid1").size() - 1);
        QVERIFY(window.rows("DataGrid1").size() < 1002);
        QCOMPARE(window.texts(shown), "2003/10|02|0100|-2");
        // The row above the last is its tie, told apart by department 01 and by the amount 100
        // instead of -2.
        window.press(Qt::Key_Up);
        QCOMPARE(window.texts(shown), "2003/10|01|0100|100");
        QCOMPARE(window.rows("DataGrid1").at(window.currentRow("DataGrid1")), "2003/10|01|0100||100||||||");
        // Scrolled up from there, the rows on show stay in their order across the rows not read yet.
        auto* view = window.control<QTableView>("DataGrid1");
        // Turns the topmost visible row into its place in the listing: 2003/03 and 0050 give (3 −
        // 1) × 100 + 50 = 250. It holds only for rows with a month, so not for the first row.
        const auto topRow = [&] {
            const QStringList cells = window.rows("DataGrid1").at(view->rowAt(0)).split(u'|');
            return (cells[0].mid(5).toInt() - 1) * 100 + cells[2].toInt();
        };
        const int scrolledFrom = topRow();
        // A hundred steps of three lines make 300. Events are processed after each step, so that
        // work queued by the scrolling is done before the view moves again.
        for (int step = 0; step < 100; ++step) {
            view->verticalScrollBar()->setValue(view->verticalScrollBar()->value() - 3);
            QApplication::processEvents();
            QApplication::processEvents();
        }
        // The one line that stood for the rows not read became the row above those read from the end.
        QCOMPARE(topRow(), scrolledFrom - 299);
        // Scrolling moves only the view: the current row and the boxes stay where the Up key left
        // them.
        QCOMPARE(window.texts(shown), "2003/10|01|0100|100");

        window.press(Qt::Key_Home, Qt::ControlModifier);
        // The row without a month is row 0, so 250 steps down reach place 250, which is month 3
        // and employee 50.
        for (int row = 1; row <= 250; ++row)
            window.press(Qt::Key_Down);
        QCOMPARE(window.currentRow("DataGrid1"), 250);
        QCOMPARE(window.texts(shown), "2003/03|01|0050|50");
        expectDeletionQuestion(Yes);
        window.click("del");
        // After the deletion the boxes go on to the row that followed, employee 0051, and not back
        // to the start of the list.
        QCOMPARE(window.texts(shown), "2003/03|01|0051|51");
        QCOMPARE(f.payroll.count(Select("vu5").where("yearmon='2003/03' and num='0050'")), 0);
        window.press(Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(window.texts(shown), "2003/10|02|0100|-2");
        // Up from the end, across the rows not read yet, one row at a time.
        for (int row = 1; row <= 500; ++row)
            window.press(Qt::Key_Up);
        // The tie is place 1001, so 500 steps up lead to 501 = (6 − 1) × 100 + 1, month 6 and
        // employee 1. The deleted row lies further up and does not shift this.
        QCOMPARE(window.texts(shown), "2003/06|01|0001|1");
    }

    void deductionsKeepTheBoxesAfterAnAdd() {
        SmallFirm f;
        insertRows(f.payroll, "vu5", "yearmon unit num name bn mrple", {{"2003/05", "01", "0002", "旧名", 9, 60}});
        const OpenWindow window = f.open<Form4>();
        QCOMPARE(window.captions("DataGrid1"), "年月|单位|工号|姓名|罚款|保险|借支|代缴|住宿|其他|异常工资");
        QCOMPARE(window.texts(deductionBoxes), "2003/05|01|0002|旧名|9|||||||60");

        // One entry raises two notices, because this window looks a number up at its fourth
        // character and again on Enter.
        expectUnknownEmployee();
        expectUnknownEmployee();
        window.type("Text10", "9999\n");
        expectUnknownEmployee(); // nor are the amounts on show stored for nobody
        window.click("add");
        QCOMPARE(f.payroll.count(Select("vu5")), 1);
        window.type("Combo1", "01 生产部\n0001");
        QCOMPARE(window.texts("Label14 Text3 Text1"), "张三||");
        // The first Enter leaves the number box. The doubled one further on skips Text8, which
        // stays empty on show but is stored as 0.
        window.keys("\n1\n2\n3\n4\n5\n\n-7\n8\n");
        window.click("add");
        const QString added = "2003/05|01|0001|张三|1|2|3|4|5|0|-7|8";
        QCOMPARE(window.texts(deductionBoxes), "2003/05|01 生产部|0001|张三|1|2|3|4|5||-7|8");
        // Unlike the window of vu6, this one keeps the typed boxes after an add and lists only the
        // added row.
        QCOMPARE(numbersIn(window) + window.focus(), "0001Combo1");
        QCOMPARE(window.currentRow("DataGrid1"), -1);

        // With no current row, ed stores the 99 nowhere. The add is refused as well, since month,
        // department and number still match the row just added.
        window.type("Text3", "99");
        expectNoCurrentRow();
        window.click("ed");
        expectNotice(duplicate);
        window.click("add");
        QCOMPARE(tableText(f.payroll, "vu5").mid(1), {added});
        QCOMPARE(window.texts(deductionBoxes), "2003/05|01|0002|旧名|9|||||||60");

        // The boxes show 0002 in department 01, and changing the department alone makes a new row.
        // So month, department and number together decide what is a duplicate here.
        window.type("Combo1", "02");
        window.click("add");
        QCOMPARE(f.payroll.count(Select("vu5")), 3);
    }

    // Of a text that is neither a code nor an item of the list only the first characters would be stored.
    void aDepartmentIsTypedAsItsCodeOrPicked() {
        SmallFirm f;
        insertRows(f.payroll, "vu6", "yearmon unit num name", {{"2003/05", "01", "0001", "张三"}});
        insertRows(f.payroll, "vufast", "unit num name", {{"撤销部", "0001", "张三"}});
        // A marker for an expected refusal. Empty text cannot serve, because it is the expected
        // result where an empty department is stored.
        const QString refused = "refused";
        // vu6 stores a department's code and vufast its name, so one typed text has two expected
        // results. A code with another department's name is refused by both; 撤销部 has no code, and
        // only vufast, whose row holds that name, takes it.
        const struct {
            QString typed, code, name;
        } cases[]{{"01 生产部", "01", "生产部"}, {" 02 财务部 ", "02", "财务部"},
                  {"02", "02", "财务部"},        {"", "", ""},
                  {"1", refused, refused},       {"77", refused, refused},
                  {"冲压", refused, refused},    {" 01", "01", "生产部"},
                  {"生产部", refused, refused},  {"01 财务部", refused, refused},
                  {" 撤销部", refused, "撤销部"}};
        for (const auto& [typed, code, name] : cases) {
            for (const auto& [stored, table] : {std::pair(code, "vu6"), std::pair(name, "vufast")}) {
                const OpenWindow window = QString(table) == "vu6" ? f.open<Form5>() : f.open<Form9>();
                window.type("Combo1", typed);
                if (stored == refused)
                    expectNotice("单位：" + quoted(trimBlanks(typed)) + "不是部门，请输入部门代号或从列表中选择");
                window.click("ed");
                const QString before = QString(table) == "vu6" ? "01" : "撤销部";
                QCOMPARE(tableText(f.payroll, table, "unit").join(u' '), stored == refused ? before : stored);
                // Puts the old department back for the next text, which is tried in a newly opened
                // window.
                f.payroll.execute(QString("update %1 set unit=?").arg(table), {before});
            }
        }
    }

    // A name label cannot be typed into: once the number changes it shows no one's name until a lookup finds one.
    void aNameLabelFollowsTheNumber() {
        SmallFirm f;
        for (const char* table : {"vu6", "vu5"})
            insertRows(f.payroll, table, "yearmon unit num name", {{"2003/05", "01", "0001", "张三"}});
        for (const char* table : {"vufast", "vupost"})
            insertRows(f.payroll, table, "num name", {{"0001", "张三"}});
        const struct {
            QString table, number, name;
        } cases[]{{"vu6", "Text10", "Label14"},
                  {"vu5", "Text10", "Label14"},
                  {"vufast", "Text2", "Label4"},
                  {"vupost", "Text1", "Label3"}};
        for (const auto& [table, number, name] : cases) {
            const OpenWindow window = openEditorOf(f, table);
            QCOMPARE(window.text(name), "张三");
            // Three characters start no lookup, so it is the change itself that empties the name.
            window.type(number, "000");
            QCOMPARE(window.text(name), "");
            expectUnknownEmployee();
            window.click("ed");
            QCOMPARE(tableText(f.payroll, table, "num name").join(u' '), "0001|张三");
        }
    }

    // The name stored beside a number is the one that the lookup found for it. A number typed since no lookup has
    // run for it, one of five characters or, where Enter looks up, one typed without Enter, is stored by neither
    // key.
    void aNumberIsStoredOnlyOnceLookedUp() {
        SmallFirm f;
        for (const char* table : {"vu6", "vu5"})
            insertRows(f.payroll, table, "yearmon unit num name", {{"2003/05", "01", "0001", "张三"}});
        for (const char* table : {"vufast", "vupost"})
            insertRows(f.payroll, table, "num name", {{"0001", "张三"}});
        const QString notLookedUp = "没有调出员工，记录没有保存。请输入四位员工编号，按回车键调出姓名。";
        const struct {
            QString table, number, caption;
            QStringList unlooked;
        } windows[]{{"vu6", "Text10", "工号", {"0003 ", "0003"}},
                    {"vu5", "Text10", "工号", {"0003 "}},
                    {"vufast", "Text2", "员工工号", {"0003 "}},
                    {"vupost", "Text1", "员工工号", {"0003 "}}};
        for (const auto& [table, number, caption, unlooked] : windows) {
            const OpenWindow window = openEditorOf(f, table);
            for (const QString& typed : unlooked)
                for (const char* key : {"add", "ed"}) {
                    // The number is typed again for each key. The notice quotes it with its
                    // trailing blank: 0003 followed by a blank is not cut down to the four
                    // characters that would find 王五.
                    window.type(number, typed);
                    expectNotice(caption + "：" + quoted(typed) + notLookedUp);
                    window.click(key);
                    QCOMPARE(window.focus(), number);
                    QCOMPARE(tableText(f.payroll, table, "num name"), {"0001|张三"});
                }
            window.type(number, "0003\n");
            window.click("ed");
            QCOMPARE(tableText(f.payroll, table, "num name"), {"0003|王五"});
        }
    }

    void fixedPayStoresTheDepartmentByName() {
        SmallFirm f;
        insertRows(f.payroll, "vufast", "unit num name cour post",
                   {{"撤销部", "0001", "张三", 900, 50}, {"生产部", "0002", "李四", 800, 40}});
        const OpenWindow window = f.open<Form9>();
        // A department name without a code is shown with a blank in front, where 生产部 gets 01.
        // Saving stores the name without that blank.
        QCOMPARE(window.texts(fixedPayBoxes), " 撤销部|0001|张三|900|50|||");
        window.click("ed");
        QCOMPARE(tableText(f.payroll, "vufast").first(), "撤销部|0001|张三|900|50|0|0|0");

        expectUnknownEmployee();
        window.type("Text2", "9999");
        QCOMPARE(window.texts("Label4 Text3"), "|900");
        window.type("Combo1", "02 财务部\n0003");
        QCOMPARE(window.texts("Label4 Text3 Text1"), "王五||50");
        // Enter goes from Text3 to Text1 before Text4, so the 2 lands in post, right after cour.
        window.keys("\n1\n2\n3\n4\n5\n");
        window.click("add");
        QCOMPARE(tableText(f.payroll, "vufast").last(), "财务部|0003|王五|1|2|3|4|5");
        QCOMPARE(window.texts(fixedPayBoxes) + window.focus(), "01 生产部|0002|李四|800|40|||Text2");

        // In vufast the number alone decides: 0002 is a duplicate even under another department,
        // whereas the same change makes a new row in vu5.
        window.type("Combo1", "02 财务部");
        expectNotice(duplicate);
        window.click("add");

        expectCondition("单位", "=", "财务部");
        window.click("ser");
        // The rows of vufast carry no month. The search fails, and the list keeps the 财务部 row
        // found before.
        expectCondition("年月", "=", "2003/05");
        expectFailure("不能按“年月”寻找");
        window.click("ser");
        QCOMPARE(window.rows("DataGrid1"), {"财务部|0003|王五|1|2|3|4|5"});
    }

    // 修改 onto another employee's number would leave him two rows and the clicked one none.
    void anEditTakesNoOtherEmployeesNumber() {
        SmallFirm f;
        for (const char* table : {"vu6", "vu5"})
            insertRows(f.payroll, table, "yearmon unit num name",
                       {{"2003/05", "01", "0001", "张三"}, {"2003/05", "01", "0002", "李四"}});
        for (const char* table : {"vufast", "vupost"})
            insertRows(f.payroll, table, "num name", {{"0001", "张三"}, {"0002", "李四"}});
        const struct {
            QString table, number;
        } cases[]{{"vu6", "Text10"}, {"vu5", "Text10"}, {"vufast", "Text2"}, {"vupost", "Text1"}};
        for (const auto& [table, number] : cases) {
            const OpenWindow window = openEditorOf(f, table);
            window.clickCell("DataGrid1", 0);
            // Enter matters for vu6, where 0002 would otherwise be refused as not looked up
            // instead of as a duplicate.
            window.type(number, "0002\n");
            expectNotice(duplicate);
            window.click("ed");
            QCOMPARE(window.focus(), number);
            QCOMPARE(tableText(f.payroll, table, "num name").join(u' '), "0001|张三 0002|李四");

            // A number typed wrong is put right.
            window.type(number, "0003\n");
            window.click("ed");
            QCOMPARE(tableText(f.payroll, table, "num name").join(u' '), "0003|王五 0002|李四");
        }
    }

    void anAmountIsStoredOnlyIfItIsANumber() {
        SmallFirm f;
        insertRows(f.payroll, "vufast", "num name cour", {{"0001", "张三", 41600}});
        insertRows(f.payroll, "vupost", "num name post", {{"0001", "张三", 300}});
        // A box that the user empties is stored as 0, unlike one emptied by a lookup, which ed
        // refuses in changingAndDeleting. Blanks around a number are dropped, and 1e3 counts as a
        // number while 0x10 does not.
        const struct {
            QString typed;
            QString stored; // empty where refused
        } cases[]{{"41,600", ""},       {"1 000", ""}, {"300元", ""}, {"4l", ""}, {"0x10", ""},
                  {" 512.5 ", "512.5"}, {"-7", "-7"},  {".5", "0.5"}, {"", "0"},  {"1e3", "1000"}};
        const struct {
            QString table, column, box, caption, before;
        } windows[]{{"vufast", "cour", "Text3", "本薪", "41600"}, {"vupost", "post", "Text2", "岗位工资", "300"}};
        for (const auto& [typed, stored] : cases) {
            for (const auto& [table, column, box, caption, before] : windows) {
                const OpenWindow window = table == "vufast" ? f.open<Form9>() : f.open<Form11>();
                window.type(box, typed);
                if (stored.isEmpty())
                    expectNotice(caption + "：“" + typed + "”不是数字");
                window.click("ed");
                QCOMPARE(tableText(f.payroll, table, column), {stored.isEmpty() ? before : stored});
                if (stored.isEmpty())
                    QCOMPARE(window.text(box) + window.focus(), typed + box);
                // Puts the old amount back, so that a refused case is compared with it and not
                // with the amount accepted last.
                f.payroll.execute(QString("update %1 set %2=?").arg(table, column), {before});
            }
        }
    }

    void postPayShowsTheRowEvenOfSomeoneGone() {
        SmallFirm f;
        insertRows(f.payroll, "vupost", "num name post", {{"9999", "离职者", 3}});
        // Announced before the window opens, because showing the first row already looks its
        // number up, and 9999 belongs to nobody.
        expectUnknownEmployee();
        const OpenWindow window = f.open<Form11>();
        window.type("Text1", "");
        expectUnknownEmployee();
        window.click("add");
        QCOMPARE(f.payroll.count(Select("vupost")), 1);
        expectUnknownEmployee();
        window.clickCell("DataGrid1", 0);
        // The name stored in the row stays on show although the lookup found no one.
        QCOMPARE(window.texts(postPayBoxes), "9999|离职者|3");
        expectDeletionQuestion(Yes);
        window.click("del");
        window.type("Text1", "0001\n12.5\n");
        window.click("add");
        QCOMPARE(window.rows("DataGrid1"), {"0001|张三|12.5"});
        QCOMPARE(window.texts(postPayBoxes) + window.focus(), "||Text1");

        // The focus is back in Text1 after the add, so the keys need no box name. The refused 4 is
        // dropped, and the boxes show the stored 12.5.
        window.keys("0001\n4");
        expectNotice(duplicate);
        window.click("add");
        QCOMPARE(window.texts(postPayBoxes), "0001|张三|12.5");
    }
};

// The class with Q_OBJECT stands in a source file, so the code that moc makes for it is included
// here, after the class.
PELNOR_TEST_MAIN(WageInputsTest)
#include "wage_inputs_test.moc"
