/*
 * Exercises the employee list and the assessment list, both through their windows and through the
 * fill functions behind them. Each test builds its own Personnel fixture, fills a list table
 * (zgrep or khcrp) and compares the stored rows, the window or the text of the printed PDF files.
 * The two tables live differently: zgrep gathers rows over several fills until it is emptied,
 * while a fill of khcrp replaces what was there and printing leaves it empty. Notices and failures
 * are announced before the click that raises them.
 */
#include "hr/personnel/assessment_list_run.h"
#include "hr/personnel/assessments_window.h"
#include "hr/personnel/employee_list_run.h"
#include "hr/personnel/employee_list_window.h"
#include "tests/hr/personnel/personnel_fixture.h"
#include "tests/support/pdf_text.h"

using namespace firm;
using namespace firm::hr;
using namespace firm::test;

class PersonnelListsTest : public QObject {
    Q_OBJECT

private slots:
    void theEmployeeListTakesAPickedPosition() {
        Personnel f;
        const OpenWindow window = f.open<Formzgrep>();
        pick(window, "Command2", "Dialogjob5", 0);
        window.click("OKButton");
        QCOMPARE(window.text("Textjobname") + u'/' + listedNumbers(window), "普工/0001");
        // Typed by hand, this box must hold a department's number; a name gets in through the
        // picker alone.
        window.type("Textbmname", "财务部");
        expectNotice("部门：“财务部”不是编号，请输入编号或从列表中选择");
        window.click("OKButton");
    }

    void theEmployeeListGathersPrintsAndEmpties() {
        Personnel f;
        const OpenWindow window = f.open<Formzgrep>();
        QCOMPARE(window.text("Textcount"), "0");
        pick(window, "Command1", "Dialogbm7", 1);
        // Emptying the box does not undo the pick: 李四 of 财务部 is still found, whereas a fill
        // without criteria would list nobody.
        window.type("Textbmname", "");
        window.click("OKButton");
        QCOMPARE(
            f.stored("zgrep"),
            "0002|李四|财务部|会计|女|2002-7-1|2002-10-1|1978-12-30|320583197812300022|西街2号|大专|2003-6-10");
        window.type("Textzgid", "0001\n0003");
        window.type("Textdate1", "去年");
        expectFailure("入厂日期");
        window.click("OKButton");
        window.type("Textdate1", "");
        window.click("OKButton");
        // 0002 was gathered by the first press and lies in the new range too, yet it is listed
        // once, so the count is 3.
        QCOMPARE(listedNumbers(window) + u'/' + window.text("Textcount"), "0001 0002 0003/3");
        // Missing department, position, sex and education are stored as empty text, but missing
        // dates, identity number and address stay null.
        QCOMPARE(tableText(f.hr, "zgrep").last(), "0003|王五||||∅|∅|∅|∅|∅||2003-6-10");

        // The printed date is the day of printing; the rows gathered earlier keep 2003-6-10.
        f.today = {2003, 7, 1};
        window.click("Command6");
        const QString printed = pdfTexts(f.settings.pdfFolder).value(0);
        QVERIFY2(
            printed.contains("制表日期：2003-7-1\n") &&
                printed.contains(
                    "0001 张三 男 生产部 普工 高中 1980-1-2 2001-3-1 2001-6-1 320583198001020011 东街1号\n0002 "),
            qPrintable(printed));
        // One job for a double click, and one for each deliberate press.
        window.doubleClick("Command6");
        QCOMPARE(pdfTexts(f.settings.pdfFolder).size(), 2);
        window.click("Command6");
        QCOMPARE(pdfTexts(f.settings.pdfFolder).size(), 3);
        window.click("Command4");
        QCOMPARE(f.stored("zgrep") + listedNumbers(window) + window.text("Textcount"), "0");
    }

    void eachCriterionOfTheEmployeeListSelectsByItself() {
        Personnel f;
        // "0001 " counts as the number 张三 already has, so 重号 must not join him in the range, and
        // the 王五 without a number must not be found by name.
        insertRows(f.hr, "tzg", "zgid zgname", {{"0001 ", "重号"}, {{}, "王五"}});
        // Half a range selects nobody, be it numbers or dates. Both ends together do, with the
        // first day included: 张三 entered on 2001-3-1 itself.
        const std::vector<std::pair<EmployeeListCriteria, QString>> cases{
            {{}, ""},
            {{.firstNumber = "0001"}, ""},
            {{.lastNumber = "0003"}, ""},
            {{.firstNumber = "0001", .lastNumber = "0002"}, "张三 李四"},
            {{.name = "王五"}, "王五"},
            {{.position = "j2"}, "李四"},
            {{.lastEntryDate = f.today}, ""},
            {{.firstEntryDate = QDate(2001, 3, 1), .lastEntryDate = QDate(2002, 6, 30)}, "张三"},
        };
        for (const auto& [criteria, names] : cases) {
            f.hr.remove(Select("zgrep"));
            fillEmployeeList(f.hr, criteria, f.today);
            QCOMPARE(f.stored("zgrep", "zgname"), names);
        }
    }

    void averagesOverTheAssessedQuarters() {
        Personnel f;
        const QString first = "第一季度";
        const QString second = "第二季度";
        // The mean covers the quarters that have a figure, and 0 is a figure: (80 + 0 + 90) / 3
        // gives 57. Halves go to the even side, so 85.5 and 86.5 both become 86. A repeated
        // quarter takes the later row even if its name is padded, and 年终 is no quarter. A mean of
        // 0 is stored as null; 500 is kept but earns no grade.
        const std::vector<std::pair<std::vector<Values>, QString>> cases{
            {{}, "∅|∅|∅|∅|∅|∅"},
            {{{first, 85}, {"第四季度", 86}}, "85|∅|∅|86|86|甲"},
            {{{first, 86}, {second, 87}}, "86|87|∅|∅|86|甲"},
            {{{first, 80}, {second, 0}, {"第三季度", 90}}, "80|∅|90|∅|57|丁"},
            {{{first, 70}, {first, 90}, {"年终", 10}}, "90|∅|∅|∅|90|优"},
            {{{first, 90}, {second, 80}, {first + "  ", 70}}, "70|80|∅|∅|75|乙"},
            {{{first, 5}, {second, -5}}, "5|-5|∅|∅|∅|∅"},
            {{{second, 500}}, "∅|500|∅|∅|500|∅"},
        };
        for (const auto& [assessments, figures] : cases) {
            f.hr.remove(Select("khrecord"));
            insertRows(f.hr, "khrecord", "jdname mcount", assessments);
            f.hr.execute("update khrecord set zgid='0001'");
            fillAssessmentList(f.hr, {.departmentName = "生产部"});
            QCOMPARE(f.stored("khcrp", "f1 f2 f3 f4 fc dc"), figures);
        }
    }

    // Each employee's last assessment of a quarter counts, however many years ago it was written and whatever was
    // written for other quarters since. Rows without a number or a quarter belong to no list.
    void eachEmployeesLastAssessmentOfAQuarterCountsHoweverOld() {
        Personnel f;
        const QString first = "第一季度";
        const QString second = "第二季度";
        insertRows(f.hr, "khrecord", "zgid jdname mcount djname sdate",
                   {{"0001", first, 70, "乙", "2001-3-25"},
                    {"0002", second, 88, "甲", "2001-6-25"},
                    {"0001", "第三季度", 75, "乙", "2001-9-25"},
                    {"0001", first, 91, "优", "2002-3-25"},
                    {{}, first, 99, "优", "2003-3-25"},
                    {"0002", {}, 60, "丙", "2003-3-25"},
                    {"0003 ", second, 66, "丙", "2002-6-25"},
                    {"0003", second, 77, "乙", "2003-6-25"},
                    {"0002", first, 82, "甲", "2003-3-25"}});
        fillAssessmentList(f.hr, {.firstNumber = "0001", .lastNumber = "0003"});
        // The figures of 0001 come from different years: 91 of 2002 and 75 of 2001 make 83.
        QCOMPARE(tableText(f.hr, "khcrp", "zgid f1 d1 f2 d2 f3 d3 f4 d4 fc dc"),
                 QStringList({"0001|91|优|∅||75|乙|∅||83|甲", "0002|82|甲|88|甲|∅||∅||85|甲",
                              "0003|∅||77|乙|∅||∅||77|乙"}));
    }

    void theAssessmentListPrintsAndLeavesNoRows() {
        Personnel f;
        insertRows(f.hr, "khrecord", "zgid jdname mcount djname",
                   {{"0001", "第一季度", 80, "甲"}, {"0001", "第二季度", 91.5, "优"}});
        insertRows(f.hr, "khcrp", "zgid", {{"残留"}});
        f.open<Formkh>().click("打印");
        const OpenWindow window("Formkhrp");
        // The first number alone is no criterion, so the press ends in a notice and prints
        // nothing; the row left in khcrp is gone all the same.
        window.type("Text1", "0003");
        expectNotice("输入条件为空");
        window.click("Command1");
        QCOMPARE(f.stored("khcrp"), "");

        // Criteria add up instead of narrowing each other: 0003 comes in by the range 0003 to
        // 0100, and 0001, outside it, by the department.
        window.type("Text2", "0100");
        window.type("DCombo1", "生产部");
        window.click("Command1");
        const QStringList printed = pdfTexts(f.settings.pdfFolder);
        QCOMPARE(printed.size(), 1);
        QVERIFY2(printed[0].contains("0001 张三 生产部 普工 2001-3-1 2001-6-1 80 甲 91.5 优 86 甲\n0003 王五\n"),
                 qPrintable(printed[0]));
        QCOMPARE(f.stored("khcrp"), "");
    }
};

PELNOR_TEST_MAIN(PersonnelListsTest)
#include "personnel_lists_test.moc"
