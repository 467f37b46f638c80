/*
 * Checks payroll at three levels: the bare calculation with PayInputs handed to computePayroll or
 * a figure to incomeTax, a run from database to database through runPayroll, and the Form2 sheet
 * in which a month is computed, corrected, searched and brought back from the archive. PayMonth
 * fills the HR and payroll tables for the last two. Pay by grade, variable pay, overtime and bonus
 * less the cuts make the gross; tax is reckoned on the gross less insurance; net pay is the gross
 * less the deductions plus kre. Answers to dialogs are set up before the click that opens them.
 */
#include "payroll/computation/pay_rules.h"
#include "payroll/computation/payroll_run.h"
#include "payroll/computation/payroll_sheet.h"
#include "platform/text/numbers.h"
#include "platform/text/text.h"
#include "tests/support/payroll_fixture.h"

using namespace firm;
using namespace firm::payroll;
using namespace firm::test;

namespace {

// January 2002, with 20 days to work.
struct PayMonth : PayrollFixture {
    PayMonth() {
        // Department 02 is also in vu7, which makes 0003 a piece worker without pay by grade. 09,
        // whose name ends in a blank, gives 0005 no slip. 77 is not here, so the slip of 0004 has
        // an empty department.
        insertRows(hr, "tbm", "bmid bmname", {{"01", "生产部"}, {"02", "包装部"}, {"09", "停薪留职 "}});
        // The 2002-10 row of 0001 must not be taken for January, whose text 2002-1 it begins with.
        // The -7 of 0002 adds nothing to the cuts and takes nothing off them.
        insertRows(hr, "kqcount",
                   "zgid zgname bmid kqmonth pkq pjb xjb jjb klast kfast lastkq kuag sija binja hunja",
                   {{"0001", "日薪", "01", "2002-1", 20, 2.5, 8, 0, 2, 1, 1, 0, 2, 2, 8},
                    {"0002", "主管", "01", "2002-1", 20, 9, 0, 0, 0, 0, -7, 1, 0, 0, 0},
                    {"0003", "计件", "02", "2002-1", 20, 9, 0, 0, 0, 0, 0, 0, 8, 0, 0},
                    {"0004", "合并", "77", "2002-1", 20, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}},
                    {"0005", "留职", "09", "2002-1", 20, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                    {"0001", "日薪", "01", "2002-10", 20, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}});
        // The step r of vu3 chooses the base: 0 reads nua, 2 reads t2. In grade 4 base, supervisor
        // pay and housing are amounts per day, so over 20 days 0001 gets 60 × 20 = 1200 and 4 × 20
        // = 80, while its 160 of mey is for the month. Grade 8 holds monthly amounts.
        insertRows(payroll, "vu2", "na1 nua t2 mey mag house addhr addda addta",
                   {{4, 40, 60, 160, 2, 4, 5, 6, 7}, {8, 2400, 3200, 320, 480, 160, 9, 9, 9}});
        insertRows(
            payroll, "vu3", "num g r manager other",
            {{"0001", 4, 2, "否", 30}, {"0002", 8, 2, "是", 0}, {"0003", 4, 2, "否", 0}, {"0004", 4, 0, {}, {}}});
        // A post amount of one's own is per day and replaces that of the grade: 24 × 20 = 480
        // instead of 320.
        insertRows(payroll, "vupost", "num post", {{"0002", 24}});
        insertRows(payroll, "vu7", "num", {{"02"}});
        insertRows(payroll, "vu6", "yearmon num mkr1 mkr2 mkr3 mkr4",
                   {{"2002/01", "0003", 10, 20, 1200.5, 4},
                    {"2002/01", "0004", 0, 100, 0, 0},
                    {"2002/01", "9001", 0, 0, 0, 123.45},
                    {"2002/02", "0001", 9, 9, 9, 9}});
        // The nines belong to neighbouring months; reading a wrong month would show in the sums at
        // once.
        insertRows(payroll, "vu5", "yearmon num bn prem subv kop hotel other kre mrple",
                   {{"2001/12", "0001", 9, 9, 9, 9, 9, 9, 9, 9},
                    {"2002/02", "0002", 9, 9, 9, 9, 9, 9, 9, 9},
                    {"2002/01", "0001", 1, 50, 3, 4, 5, 6, 7, 8},
                    {"2002/01", "0004", {}, 90, {}, {}, {}, {}, {}, {}},
                    {"2002/01", "9001", {}, 200, {}, {}, {}, {}, {}, {}}});
        insertRows(payroll, "vutaiwan", "unit num name cour post manag house other",
                   {{"总经理室", "9001", "台干", 5000, 400, 300, 200, 100}});
        // 0006 has no attendance and gets a slip of its own. 0004 has one already, and these 600
        // are added to it.
        insertRows(
            payroll, "vufast", "unit num name cour post manag house other",
            {{"总务部", "0006", "固定", 1500.5, {}, {}, {}, {}}, {"别的", "0004", "别名", 500, 40, 30, 20, 10}});
        // men is a percentage and tea an amount taken off the result. For 0004, 700 above the
        // threshold gives 70 − 25 = 45.
        insertRows(payroll, "vucn", "moneystr moneyend men tea", {{1500, 9000, 10, 25}, {1000, 1500, 5, 0}});
        insertRows(payroll, "vutw", "moneystr moneyend men tea", {{0, 9000, 15, 0}});
    }

    OpenWindow openSheet() {
        // The sheet takes two print actions; these tests print nothing, so both do nothing.
        const Form2::PrintKey nothing = [](Form2&) {};
        return open<Form2>(nothing, nothing);
    }
};

void expectMonth(const QString& digits) {
    // Has to be called before the click that asks for the month. The digits go in without the
    // slash, which the mask of the box supplies: 200201 reads as 2002/01.
    expectModal("Form7", [=](const OpenWindow& dialog) {
        dialog.type("MaskEdBox1", digits);
        dialog.click("Command1");
    });
}

// A monthly employee with base 880, post 176 and housing 352 for 22 days: 5, 1 and 2 an hour.
PayInputs oneEmployee(const Attendance& month, double grade) {
    PayInputs inputs{.attendance = {month}, .employeeGrades = {{"", {grade, 0}}}};
    // Grades below 5 get daily amounts here: 40 × 22 = 880 and 16 × 22 = 352, the same month's pay
    // as for the others.
    inputs.gradePay[grade] = grade < 5 ? GradePay{{40}, 176, 0, 16} : GradePay{{880}, 176, 0, 352};
    return inputs;
}

} // namespace

class PayrollRunTest : public QObject {
    Q_OBJECT

private slots:
    // Slips that come from attendance have overtime, gross and net rounded to whole amounts,
    // halves to the even side; those of expatriates and of people with fixed pay alone keep their
    // fractions. The deductions of 0001 are 22.8 + 1 + 50 + 3 + 8 + 4 + 5 + 6 = 99.8, and its net
    // pay is 1506 − 99.8 + 7 = 1413.2, stored as 1413.
    void payslipsAgreeWithThoseWorkedByHand() {
        PayMonth f;
        runPayroll(f.client.database, f.client.hr, {2002, 1});
        const QStringList slips{
            // 4 weighted hours at 7.5, 1 and 10; overtime 60.5 → 60; gross 1530 − 74 + 50; tax 5% of 456.
            "2002/01|生产部|0001|日薪|10|2|2|1|1200|160|∅|80|30|∅|∅|∅|∅|60|30|4|0|40|50|1506|"
            "22.8|1|50|3|8|4|5|6|99.8|7|1413",
            // A day's absence weighs 16 hours at 20, 3 and 3, and 8 at 1; gross 4320 − 424 + 100; tax 10% of 2996
            // − 25.
            "2002/01|生产部|0002|主管|0|0|0|0|3200|480|480|160|0|∅|∅|∅|∅|∅|320|48|48|8|100|3996|"
            "274.6|0|0|0|0|0|0|0|274.6|0|3721",
            // Variable pay alone, 1234.5 → 1234; a day's leave costs the bonus; tax 5% of 234.
            "2002/01|包装部|0003|计件|0|8|0|0|∅|∅|∅|∅|∅|10|20|1200.5|4|∅|0|0|0|0|0|1234|"
            "11.7|0|0|0|0|0|0|0|11.7|0|1222",
            // 1190 by grade and 600 fixed; variable pay and insurance count once; tax 10% of 700 − 25.
            "2002/01||0004|合并|0|0|0|0|1300|200|30|100|10|0|100|0|0|0|0|0|0|0|50|1790|"
            "45|0|90|0|0|0|0|0|135|0|1655",
            // Tax 15% of 1923.45, and nothing is rounded.
            "2002/01|总经理室|9001|台干|∅|∅|∅|∅|5000|400|300|200|100|0|0|0|123.45|∅|∅|∅|∅|∅|∅|6123.45|"
            "288.5175|0|200|0|0|0|0|0|488.5175|0|5634.9325",
            // The expatriates' brackets above the domestic threshold: 15% of 500.5.
            "2002/01|总务部|0006|固定|∅|∅|∅|∅|1500.5|0|0|0|0|0|0|0|0|∅|∅|∅|∅|∅|∅|1500.5|"
            "75.075|0|0|0|0|0|0|0|75.075|0|1425.425"};
        QCOMPARE(tableText(f.payroll, "vupayroll"), slips);

        // The raised domestic threshold must reach the fixed pay of 0006 too, and an empty
        // expatriate threshold must leave 9001 taxed above 4000 as before.
        f.payroll.execute("update vu4 set cnse=1400, twse=null");
        // 0001's 1456 then lies on the bound that the brackets, stored from the top down, share: the lower counts.
        f.payroll.execute("update vucn set moneystr=1456 where moneystr=1500");
        f.payroll.execute("update vucn set moneyend=1456 where moneyend=1500");
        runPayroll(f.client.database, f.client.hr, {2002, 1});
        // 0001 pays 5% of 1456 − 1400 = 2.8; the upper bracket would have given 5.6 − 25, hence 0.
        // 0003 earns less than the threshold and pays nothing, and 0006 pays 15% of 100.5.
        QCOMPARE(tableText(f.payroll, "vupayroll", "bh2").join(u' '), "2.8 234.6 0 5 288.5175 15.075");
    }

    // No two inputs are equal, so none can be swapped or left unread.
    void everyInputReachesItsOwnColumn() {
        PayMonth f;
        // The 8.25 weighted hours are 0.25 day of kuag at 16 hours, 1 of sija, half the 2.5 of
        // binja, 1.5 of lastkq and 0.5 of gonti. Housing takes the day of kuag at 8 hours and adds
        // the 4 of canja, which makes 10.25. The 86.5 in the slip is 16 + 2.5 + 24 + 40 + 4, from
        // gonsan, binja, hunja, sanja and canja; the 64 of txiu stays out of it.
        insertRows(
            f.hr, "kqcount",
            "zgid zgname bmid kqmonth pkq pjb xjb jjb realkq klast kfast lastkq kuag txiu gonsan binja sija "
            "hunja sanja canja gonti",
            {{"0007", "各异", "01", "2002-3", 20, 2, 3, 5, 19, 6, 7, 1.5, 0.25, 64, 16, 2.5, 1, 24, 40, 4, 0.5}});
        // Step 15 must read t15. The 3100 beside it would betray a count that is off by one.
        insertRows(f.payroll, "vu2", "na1 t14 t15 mey mag house addhr addda addta",
                   {{7, 3100, 3200, 480, 320, 160, 11, 13, 17}});
        insertRows(f.payroll, "vu3", "num g r manager other", {{"0007", 7, 15, "是", 33}});
        insertRows(f.payroll, "vu6", "yearmon num mkr1 mkr2 mkr3 mkr4", {{"2002/03", "0007", 101, 102, 103, 104}});
        insertRows(f.payroll, "vu5", "yearmon num bn prem subv kop hotel other kre mrple",
                   {{"2002/03", "0007", 21, 82, 23, 29, 25, 26, 27, 28}});
        runPayroll(f.client.database, f.client.hr, {2002, 3});
        // Overtime 22 + 39 + 85; 8.25 weighted hours at 20, 3 and 2, and 10.25 at 1; gross 4193 + 556 − 216.5 + 50
        // → 4582; tax 10% of 3500 − 25.
        QCOMPARE(
            tableText(f.payroll, "vupayroll").first(),
            "2002/03|生产部|0007|各异|86.5|1|6|7|3200|480|320|160|33|101|102|103|104|146|165|24.75|16.5|10.25|"
            "50|4582|325|21|82|23|28|29|25|26|559|27|4050");
    }

    void theMonthsInputsAreBookedInOneOfAnEmployeesRows() {
        // Whichever of the two numbers comes first gets the month's inputs; fixed pay joins the exact number.
        for (const bool blankFirst : {false, true}) {
            PayMonth f;
            // The 0004 in department 09 comes before the others but gets no slip, so it must not
            // swallow the month's inputs either.
            std::vector<Values> summaries{
                {"9001", "02", "2002-3", 20}, {"0004", "09", "2002-3", 20}, {"0004", "01", "2002-3", 20}};
            // " 0004" is the same employee as "0004" where the month's inputs are concerned.
            // Position 2 puts it ahead of the row that gets a slip, position 3 after it.
            summaries.insert(summaries.begin() + (blankFirst ? 2 : 3), {" 0004", "01", "2002-3", 20});
            insertRows(f.hr, "kqcount", "zgid bmid kqmonth pkq", summaries);
            insertRows(f.payroll, "vu3", "num g r", {{"9001", 4, 2}});
            // 9001 has both a summary and an expatriate's salary; the month's inputs are expected
            // in the expatriate's row, as 6000 + 1000 = 7000, and not in the other one.
            insertRows(f.payroll, "vu6", "yearmon num mkr4",
                       {{"2002/03", "9001", 1000}, {"2002/03", "0004", 2000}});
            insertRows(f.payroll, "vu5", "yearmon num bn kre",
                       {{"2002/03", "9001", 30, 3}, {"2002/03", "0004 ", 40, 4}});
            runPayroll(f.client.database, f.client.hr, {2002, 3});
            // 1090 by grade, and 600 fixed.
            const QStringList zeroFour = blankFirst
                                             ? QStringList{" 0004|800|2000|40|4|3090", "0004|1300|∅|0|0|1690"}
                                             : QStringList{"0004|1300|2000|40|4|3690", " 0004|800|∅|0|0|1090"};
            QCOMPARE(tableText(f.payroll, "vupayroll", "num seaple chte bhsu bhtt bhtot"),
                     (QStringList{"9001|∅|∅|0|0|50"} // a piece worker all the same: no pay by grade
                      + zeroFour + QStringList{"9001|5000|1000|30|3|7000", "0006|1500.5|0|0|0|1500.5"}));
        }
    }

    void overtimeBonusAndSupervisorPayChangeWithTheGrade() {
        // Overtime ends with grade 7: 3 hours at 10 are paid up to there and left null from 8 on.
        // The bonus is 50 up to 7, 100 for 8 and 9 and 0 for 10. Supervisor pay is per day in
        // grade 4, 2 × 22 = 44, and per month above.
        for (const auto& [grade, expected] : std::map<double, QString>{
                 {4, "30|50|44"}, {7, "30|50|2"}, {8, "|100|2"}, {9, "|100|2"}, {10, "|0|2"}}) {
            PayInputs inputs = oneEmployee({.pkq = 22, .pjb = 3}, grade);
            inputs.gradePay[grade].workdayRate = 10;
            inputs.gradePay[grade].supervisor = 2;
            inputs.employeeGrades[""].supervisor = true;
            const PayrollRow row = computePayroll(inputs).at(0);
            QCOMPARE(QStringList({Value(row.chadd).text(), Value(row.bh1).text(), Value(row.semanag).text()})
                         .join(u'|'),
                     expected);
        }
    }

    // Rows come out in the order attendance, expatriates, fixed pay, and a fixed amount goes to
    // the first row that bears its number. Employee 1 thus gets 10 beside the bonus of 50 in the
    // attendance row, not in the expatriate's.
    void fixedPayJoinsTheFirstRowOfItsEmployee() {
        const PayInputs inputs{
            .attendance = {{.zgid = "1"}},
            .expatriates = {{.num = "1", .cour = 5000}, {.num = "2", .cour = 4000}},
            .fixedPay = {{.num = "1", .cour = 10}, {.num = "2", .cour = 0.5}, {.num = "2", .post = 100}},
            .expatriateBrackets = {{0, 9000, 10, 0}},
            .domesticThreshold = 1000,
            .expatriateThreshold = 4000};
        QStringList paid;
        for (const PayrollRow& row : computePayroll(inputs))
            paid << row.num + u':' + Value(row.total).text();
        // The second row is 5000 less 10% of 1000. Both fixed amounts of employee 2 join one row:
        // 4100.5 less 10% of 100.5 is 4090.45.
        QCOMPARE(paid.join(u' '), "1:60 1:4900 2:4090.45");
    }

    void cutsAndBonus() {
        struct Case {
            Attendance month;
            double grade;
            QString expected; // base, post and housing cut, bonus
        };
        // Base and post count a day of kuag as 16 hours and housing as 8; binja counts half, and
        // canja touches housing alone. A cut stops at the amount it is taken from: 320 hours at 5
        // would be 1600, but 880 is all there is. Eight hours of leave cost the bonus and 7.5 do
        // not, while kuag leaves it alone. Without working days there is no hourly rate, so
        // nothing is cut.
        const std::vector<Case> cases{
            {{.pkq = 22, .kuag = 1}, 5, "80 16 16 50"},
            {{.pkq = 22, .binja = 7.5}, 9, "18.75 3.75 7.5 100"},
            {{.pkq = 22, .canja = 8}, 7, "0 0 16 0"},
            {{.pkq = 22, .sija = 0.1, .binja = 3.8, .canja = 4.1}, 5, "10 2 12.2 0"}, // 8 hours, to the last bit
            {{.pkq = 22, .gonti = 8}, 10, "40 8 16 0"},
            {{.pkq = 22, .sija = 16}, 4, "80 16 352 0"}, // twice the month's housing, were it not capped
            {{.pkq = 22, .kuag = 20}, 5, "880 176 320 50"},
            {{.pkq = 0, .sija = 4}, 5, "0 0 0 50"},
        };
        for (const auto& [month, grade, expected] : cases) {
            const PayrollRow row = computePayroll(oneEmployee(month, grade)).at(0);
            QStringList amounts;
            // Base, post and housing cut, then the bonus, in the order of the expected text.
            for (const Amount& amount : {row.subple, row.sub2, row.subhou, row.bh1})
                amounts << Value(amount).text();
            QCOMPARE(amounts.join(u' '), expected);
        }
    }

    void taxBrackets() {
        // The brackets share the bound 1500, leave a gap between 2000 and 2500 and end at 3000, so
        // each edge can be tried.
        const std::vector<Bracket> brackets{{900, 1500, 5, 0}, {1500, 2000, 10, 75}, {2500, 3000, 10, 0}};
        // Rates apply to what exceeds 1000: 300 at 5% is 15. At 1500 the lower bracket counts and
        // gives 25. 1600 would come to 60 − 75, and a negative tax becomes 0. The gap, a figure
        // under the threshold and one above the last bracket give 0 as well. 3000.0000000000005 is
        // a rounding error away from 3000 and still belongs to its bracket: 10% of 2000.
        for (const auto& [taxable, tax] : std::vector<std::pair<double, QString>>{{999.5, "0"},
                                                                                  {1300, "15"},
                                                                                  {1500, "25"},
                                                                                  {1600, "0"},
                                                                                  {2200, "0"},
                                                                                  {3000.0000000000005, "200"},
                                                                                  {3001, "0"}})
            QCOMPARE(plainText(incomeTax(taxable, brackets, 1000)), tax);
    }

    // In doubles 5% of 1010.1 − 1000 is 0.505000000000001.
    void anExactHalfCentGoesToTheEvenOne() {
        // Gross is 880 + 176 + 352 + 50 = 1458, and the insurance below brings the taxable pay to
        // 1010.1.
        PayInputs inputs = oneEmployee({.pkq = 22}, 5);
        inputs.deductions[""].prem = 447.9; // off a gross pay of 1458
        inputs.domesticBrackets = {{1000, 1500, 5, 0}};
        inputs.domesticThreshold = 1000;
        // 0.505 becomes 0.50. Rounding the double as it stands would give 0.51, so the noise in
        // its last digits has to go before the half is judged.
        QCOMPARE(Value(computePayroll(inputs).at(0).bh2).text(), "0.5");
    }

    void aCancelledOrFailedRunLeavesTheOldPayroll() {
        PayMonth f;
        insertRows(f.payroll, "vupayroll", "num total", {{"old", 1}});
        const OpenWindow sheet = f.openSheet();
        // With the sheet in the corner, a dialog centred over it would miss the middle of the
        // screen, which is where it is expected.
        sheet.widget()->move(0, 0);
        expectModal("Form7", [](const OpenWindow& dialog) {
            const QPoint middle = dialog.widget()->screen()->availableGeometry().center();
            QVERIFY((dialog.widget()->frameGeometry().center() - middle).manhattanLength() < 10);
            // A month typed is not said to be missing.
            for (const auto& [digits, shown] : {std::pair("", ""), std::pair("20021", "2002/1_"),
                                                std::pair("200213", "2002/13"), std::pair("200200", "2002/00")}) {
                // The box shows the digits within its mask, so the notice can quote an unfinished
                // month as 2002/1_. Months 13 and 00 are complete but refused.
                dialog.type("MaskEdBox1", digits);
                expectNotice(QString(shown).isEmpty() ? " 日期尚未输入 , 请重新确定...  "
                                                      : quoted(shown) + "不是有效的年月，请按 2002/01 的样式输入");
                dialog.click("Command1");
                QCOMPARE(dialog.focus(), "MaskEdBox1");
            }
            // A valid month followed by the other button: the run must still not start.
            dialog.type("MaskEdBox1", "200201");
            dialog.click("Command2");
        });
        sheet.click("loa");
        // Closing the archive dialog by its frame counts as cancelling.
        expectModal("Form6", [](const OpenWindow& dialog) { dialog.closeByFrame(); });
        sheet.click("seold");

        // A step has to be a whole number from 0 to 15. The failure names the employee, so that
        // the faulty row can be found among many.
        for (const double step : {2.5, -1.0, 16.0}) {
            f.payroll.execute("update vu3 set r=? where num='0002'", {step});
            expectMonth("200201");
            expectFailure("0002 主管");
            sheet.click("loa");
        }

        // The net pay of the last row is too large to store, so this one fails after the table was emptied.
        f.payroll.execute("update vu3 set r=2");
        // Each amount can be stored, but their sum exceeds what a double holds.
        f.payroll.execute("update vufast set cour=1e308, post=1e308 where num='0006'");
        expectMonth("200201");
        expectFailure("员工 0006 固定 的“应发工资”数值太大");
        sheet.click("loa");
        // The old row outlives the cancelled run, the refused steps and the failure halfway, since
        // emptying and filling the table are undone together.
        QCOMPARE(tableText(f.payroll, "vupayroll", "num total"), QStringList{"old|1"});
        // A failed run must also give the grid its place back from the progress bar.
        QVERIFY(sheet.control<QWidget>("DataGrid1")->isVisible() &&
                !sheet.control<QWidget>("ProgressBar1")->isVisible());
    }

    void theSheetCorrectsARow() {
        PayMonth f;
        const OpenWindow sheet = f.openSheet();
        // Saving with an empty table has no row to write to and says so.
        expectNoCurrentRow();
        sheet.click("add");
        expectMonth("200201");
        sheet.click("loa");
        // Five steps for the five January summaries: 0005 counts although it gets no slip, and the
        // October row does not.
        const auto* bar = sheet.control<QProgressBar>("ProgressBar1");
        QCOMPARE(std::pair(bar->value(), bar->maximum()), std::pair(5, 5)); // of this month's summaries alone
        QCOMPARE(sheet.rows("DataGrid1").mid(5), QStringList{"2002/01|总务部|0006|固定|||||1500.5|0|0|0|0"});
        // After a run the last row is current.
        QCOMPARE(sheet.currentRow("DataGrid1"), 5);
        sheet.click("al");
        QCOMPARE(sheet.captions("DataGrid1"),
                 "年月|单位|工号|姓名|有薪假|无薪假|迟到|旷工|本薪|岗位|主管|住房|其他");
        const QString totals = "Text19 Text28 Text30";
        // The totals appear as stored, 1413 for the net pay; they are worked out anew once a box
        // is changed.
        QCOMPARE(sheet.texts("Label2 Label4 Label6 Text7 " + totals), "生产部|0001|日薪||1506|99.8|1413");
        // While a box holds no amount, the totals made from it show none, as its save stores none.
        sheet.type("Text8", "80元\n40");
        // Enter moves to the next box, so 40 lands in Text31. The unreadable housing blanks gross
        // and net, but not the deductions, which do not depend on it.
        QCOMPARE(sheet.focus(), "Text31");
        QCOMPARE(sheet.texts(totals), "|99.8|");
        sheet.type("Text14", "");
        // Text27 goes from 6 to 0, which takes the deductions from 99.8 to 93.8. The second Enter
        // passes the next box, and −3 becomes the amount that is added to the net pay.
        sheet.type("Text27", "0\n\n-3\n");
        QCOMPARE(sheet.texts(totals), "|93.8|");
        // An amount ending in a comma is not a number; now the deductions are blank too.
        sheet.type("Text26", "5,");
        QCOMPARE(sheet.texts(totals), "||");
        sheet.type("Text26", "5");
        expectNotice("住房：“80元”不是数字");
        sheet.click("add");
        // The refused save puts the cursor in the box at fault with its text selected, so the keys
        // that follow replace it.
        QCOMPARE(sheet.focus(), "Text8");
        sheet.keys("80");
        // Gross rises from 1506 by 10 in Text31 and by the cut of 30 emptied in Text14; net is
        // 1546 − 93.8 − 3 = 1449.2.
        QCOMPARE(sheet.texts(totals), "1546|93.8|1449.2");
        sheet.click("add");
        // Boxes left empty are stored as 0: here the supervisor pay and the cut of the base.
        QCOMPARE(tableText(f.payroll, "vupayroll", "name semanag sehou seoth subple bhtot total")[0],
                 "日薪|0|80|40|0|1546|1449.2");
        // Nor do they show a total too large to store.
        sheet.type("Text5", "1e308");
        sheet.type("Text6", "1e308");
        QCOMPARE(sheet.texts(totals), "|93.8|");
        // Cuts that overflow as well must not bring a figure back: infinity less infinity is not a
        // number either.
        sheet.type("Text14", "1e308");
        sheet.type("Text15", "1e308");
        QCOMPARE(sheet.texts(totals), "|93.8|");
        sheet.type("Text21", "1e308");
        sheet.type("Text22", "1e308");
        QCOMPARE(sheet.texts(totals), "||");
        // Nor does a save take such a total for the 0 of an empty box: it names the total, and stores nothing.
        const QStringList stored = tableText(f.payroll, "vupayroll");
        expectNotice("应发工资：数值太大，记录没有保存。请检查组成它的各项。");
        sheet.click("add");
        // Text5 keeps its 1e308, so the gross can be stored again. Together with the same amount
        // in Text29 it is now the net pay that overflows.
        for (const char* part : {"Text6", "Text14", "Text15", "Text21", "Text22"})
            sheet.type(part, "0");
        sheet.type("Text29", "1e308");
        QCOMPARE(sheet.text("Text30"), "");
        expectNotice("实发工资：数值太大，记录没有保存。请检查组成它的各项。");
        sheet.click("add");
        QCOMPARE(tableText(f.payroll, "vupayroll"), stored);
        sheet.clickCell("DataGrid1", 2);
        // Moving to another row drops the unsaved entries.
        QCOMPARE(sheet.texts(totals), "1234|11.7|1222"); // as stored, though the boxes add up to 1234.5

        expectCondition("工号", ">", "0006");
        sheet.click("ser");
        expectDeletionQuestion(Yes);
        sheet.click("del");
        QCOMPARE(sheet.text("Label6"), "台干");
        QCOMPARE(f.payroll.count(Select("vupayroll")), 5);
    }

    void theOwnAmountOfAGradeWithoutPaySurvivesACorrection() {
        PayMonth f;
        // vu2 has no row for grade 3, so base, post and housing are missing, while the 30 comes
        // from the employee's own row in vu3.
        f.payroll.execute("update vu3 set g=3 where num='0001'");
        runPayroll(f.client.database, f.client.hr, {2002, 1});
        const OpenWindow sheet = f.openSheet();
        QCOMPARE(sheet.texts("Text5 Text31 Text18 Text19"), "|30|50|80");
        sheet.type("Text12", "5");
        // Recalculating starts from the boxes, which hold the 30 and the bonus of 50: with the 5
        // just typed that makes 85, not 55.
        QCOMPARE(sheet.text("Text19"), "85");
    }

    void anArchivedMonthComesBackButNeverByASlip() {
        PayMonth f;
        insertRows(f.payroll, "vupayroll", "num", {{"old"}});
        // February's row and the order of the numbers show that the month alone is fetched, in the
        // order of the archive.
        insertRows(
            f.payroll, "vupayrollto", "yearmon num name bhoth bhsutot",
            {{"2002/01", "0002", "乙", 1, 2}, {"2002/02", "0001", "甲", 0, 0}, {"2002/01", "0001", {}, {}, 4}});
        const OpenWindow sheet = f.openSheet();
        for (const QMessageBox::StandardButton answer : {No, Yes}) {
            expectCondition("年月", "=", "2002/01");
            // The question gives both counts, one current row against two archived ones, before
            // the old payroll is given up.
            expectQuestion("目前的 1 笔薪资资料将被 2 笔旧资料取代。是否继续？", "寻找旧资料", answer, No);
            sheet.click("seold");
            if (answer == No)
                QCOMPARE(tableText(f.payroll, "vupayroll", "num"), QStringList{"old"});
        }
        // Fields that are null in the archive arrive as empty text or 0, and so does the total,
        // which was not filled in there.
        QCOMPARE(tableText(f.payroll, "vupayroll", "num name bhoth bhsutot total"),
                 QStringList({"0002|乙|1|2|0", "0001||0|4|0"}));
        QCOMPARE(sheet.currentRow("DataGrid1"), 1);

        f.payroll.execute("update vupayroll set total=7");
        // Months are compared as text, so 2002/1 finds nothing, and a search without a result must
        // not empty the payroll.
        expectCondition("年月", "=", "2002/1");
        expectNotice("没有符合条件的旧资料，目前的薪资资料没有改变。");
        sheet.click("seold");
        for (const auto& [answer, totals] : {std::pair(No, "7 7"), std::pair(Yes, "0 0 0")}) {
            // An empty condition means the whole archive, which has a question of its own. The two
            // sevens stay after No; after Yes there are three rows, February's among them.
            expectCondition("", "", "");
            expectWholeArchiveQuestion(answer);
            sheet.click("seold");
            QCOMPARE(tableText(f.payroll, "vupayroll", "total").join(u' '), totals);
        }
    }
};

PELNOR_TEST_MAIN(PayrollRunTest)
#include "payroll_run_test.moc"
