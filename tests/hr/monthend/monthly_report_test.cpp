/*
 * Drives the Formkrp window over a small database and checks what its buttons leave in the table
 * kqcountrp, in the grid, in the previews and in the printed PDFs. Rows of one month are copied
 * from kqcount into kqcountrp by department and reported from there, so what one click has staged
 * is still there for the next. A message or failure is announced before the click that raises it,
 * because it appears while the click is still running.
 */
#include "hr/monthend/monthly_report_window.h"
#include "tests/support/hr_fixture.h"
#include "tests/support/pdf_text.h"

#include <QFile>

using namespace firm;
using namespace firm::hr;
using namespace firm::test;

namespace {

struct Summaries : HrFixture {
    Summaries() {
        // The order matters: Command1 must report 02 before 01, as they are inserted here. The
        // department with an empty number gets no report of its own.
        insertRows(hr, "tbm", "bmid bmname", {{"02", "财务部"}, {"01", "生产部"}, {"-1", "其他"}, {"", "无号"}});
        // The fractions try the rounding to one decimal: 7.25 is staged as 7.2, 2.35 as 2.4 and
        // 0.04 as 0. The December row of 0001 is for the change of year.
        insertRows(hr, "kqcount", "zgid zgname bmid kqmonth pkq pjb xjb jjb realkq klast kuag gonti",
                   {{"0002", "李四", "01", "2003-5", 22, 7.25, 0.04, 2.35, 20.5, 0, 1.125, 8},
                    {"0001", "张三", "01", "2003-5", 22, 0, 0, 0, 22, 3, 0, 0},
                    {"0003", "王五", "02", "2003-5", 22, 0, 0, 0, 21, 0, 1, 0},
                    {"0001", "张三", "01", "2002-12", 23, 0, 0, 0, 23, 0, 0, 0}});
    }

    QString staged() { return tableText(hr, "kqcountrp", "zgid").join(' '); }
    QStringList printed() const { return pdfTexts(settings.pdfFolder); }
};

} // namespace

class MonthlyReportTest : public QObject {
    Q_OBJECT

private slots:
    void oneDepartmentIsStagedOnceAndAddsToWhatIsThere() {
        Summaries f;
        const OpenWindow window = f.open<Formkrp>();
        window.type("Textmonth", "05");
        window.click("Command5");
        const OpenWindow choices("Dialogbm1");
        choices.clickCell("DG1", 1);
        choices.click("OKButton");
        QCOMPARE(window.texts("Textbmname Textbmid"), "生产部|01");
        window.click("Command2");
        // The second click opens another preview but must not stage the same rows again.
        window.click("Command2");
        QCOMPARE(openPreviews().size(), 2);
        // A plain zero is staged as null (∅), whereas 0.04 rounded down stays a 0. The column kuag
        // is not rounded: 1.125 passes whole.
        QCOMPARE(tableText(f.hr, "kqcountrp", "zgid bmname pjb xjb jjb realkq klast kuag kqmonth"),
                 QStringList({"0002|生产部|7.2|0|2.4|20.5|∅|1.125|2003-5", "0001|生产部|∅|∅|∅|22|3|∅|2003-5"}));
        QVERIFY(window.rows("DG1").first().startsWith("0001|张三|生产部|22|"));

        // The rows of 01 are still staged, so those of 02 join them and one PDF holds three
        // employees. Nulls print as nothing, which is why the line of 0001 ends in 22 22 3.
        window.type("Textbmname", "02");
        window.click("Command6");
        QCOMPARE(f.printed().size(), 1);
        QVERIFY2(f.printed()[0].contains("0002 李四 生产部 2003-5 22 20.5 7.2 0 2.4 1.125\n"
                                         "0001 张三 生产部 2003-5 22 22 3\n0003 王五 财务部 2003-5 22 21 1\n"),
                 qPrintable(f.printed()[0]));
        window.click("Command4");
        QVERIFY(f.staged().isEmpty() && window.rows("DG1").isEmpty());
    }

    void allDepartmentsPrintOnlyTheirOwnRows() {
        Summaries f;
        const OpenWindow window = f.open<Formkrp>();
        window.type("Textmonth", "5");
        window.type("Textbmname", "01");
        // Stages the two rows of 01 beforehand. They must not slip into the report of 02, which
        // comes first, and are gone after the run.
        window.click("Command2");
        window.click("Command1");
        const QStringList printed = f.printed();
        QCOMPARE(printed.size(), 3);
        QVERIFY(printed[0].count("2003-5") == 1 && printed[0].contains("王五"));
        QVERIFY(printed[1].count("2003-5") == 2 && !printed[1].contains("王五"));
        // A department without rows still gets its page, with the heading and no employee number.
        QVERIFY2(printed[2].contains("部门：其他 月份：2003-5\n") && !printed[2].contains("000"),
                 qPrintable(printed[2]));
        QVERIFY(f.staged().isEmpty() && window.rows("DG1").isEmpty());

        // On a day in January, month 12 belongs to the year before: 2003-1-6 gives 2002-12.
        f.today = {2003, 1, 6};
        window.type("Textmonth", "12");
        window.click("Command6");
        QVERIFY(f.printed().last().contains("0001 张三 生产部 2002-12 23 23"));
    }

    void thoseOfNoKnownDepartmentGetOneFurtherReport() {
        Summaries f;
        insertRows(f.hr, "kqcount", "zgid bmid kqmonth pkq",
                   {{"0004", "77", "2003-5", 4},
                    {"0005", "", "2003-5", 5},
                    {"0006", {}, "2003-5", 6},
                    {"0007", "01 ", "2003-5", 7},
                    {"0008", "77", "2003-4", 8},
                    {"", "77", "2003-5", 9}, // without a number, nobody's
                    {{}, "", "2003-5", 10}});
        const OpenWindow window = f.open<Formkrp>();
        window.type("Textmonth", "5");
        window.click("Command1");
        const QStringList printed = f.printed();
        QCOMPARE(printed.size(), 4);
        QVERIFY2(printed[3].contains("\n0004 2003-5 4\n0005 2003-5 5\n0006 2003-5 6\n"), qPrintable(printed[3]));
        // Just 0004, 0005 and 0006 are on it. An empty department number counts as unknown
        // although tbm has such a row; "01 " with its trailing space does not.
        QCOMPARE(printed[3].count("2003-"), 3);
        QCOMPARE(f.staged(), "");
    }

    void whatCannotBePrintedGivesOneMessageAndLosesNothing() {
        Summaries f;
        const OpenWindow window = f.open<Formkrp>();
        const auto refused = [&](const QString& button, const QString& message, const QString& focus) {
            expectNotice(message);
            window.click(button);
            QCOMPARE(window.focus(), focus);
        };
        refused("Command1", "没有输入月份", "Textmonth");
        // With both boxes empty, Command2 asks for the department before the month.
        refused("Command2", "没有输入部门", "Textbmname");
        window.type("Textbmname", "生产部");
        refused("Command6", "部门名称：“生产部”不是编号，请输入编号或从列表中选择", "Textbmname");
        // Typed straight into the focused box. The next complaint is about the month, so 01 has
        // replaced the refused name and was not added to it.
        window.keys("01");
        refused("Command2", "没有输入月份", "Textmonth");
        window.type("Textbmname", "");
        refused("Command6", "没有输入部门", "Textbmname");
        window.type("Textmonth", "五");
        refused("Command1", "错误的日期", "Textmonth");

        window.type("Textmonth", "5");
        window.type("Textbmname", "02");
        window.click("Command2");
        // Without the report file the run fails, and the row staged just before must survive it.
        QVERIFY(QFile::remove(f.settings.hrReportFolder + "/kqrp.rpt"));
        expectFailure("kqrp.rpt");
        window.click("Command1");
        QCOMPARE(f.staged(), "0003");
        QVERIFY(f.printed().isEmpty());
    }
};

PELNOR_TEST_MAIN(MonthlyReportTest)
#include "monthly_report_test.moc"
