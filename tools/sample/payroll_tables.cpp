/*
 * Fills the payroll catalog in two parts: writePayrollSettings writes the tables that carry no
 * month, and writeWageInputs adds the rows of one month under its pay key. Each table goes through
 * fill, whose lambda decides whether an employee, grade or department yields a row at all. How an
 * employee is paid therefore shows in which tables hold a row for that number. Made-up amounts
 * come from diceFor with the table's name, so a change to the draws for one table leaves the
 * others as they were.
 */
#include "tools/sample/tables.h"

#include <array>
#include <numeric>

namespace firm::sample {
namespace {

// Values are matched to columns by position: nine fixed ones, then sixteen step pays. A new column
// needs its value at the same place in the row.
void writeGradeTable(Database& payroll) {
    QString columns = "na1 dunit mey house mag addhr addda addta addon nua";
    for (int step = 1; step <= 15; ++step)
        columns += " t" + QString::number(step);
    std::array<int, 12> grades{};
    std::iota(grades.begin(), grades.end(), 1);
    fill(payroll, "vu2", columns, grades, [](BulkWriter& rows, int grade) {
        const bool daily = grade < 5;
        // The base of the three overtime rates. Grade 4 gives 5, and so 7.5, 10 and 15 in addhr,
        // addda and addta.
        const double hourly = 3 + 0.5 * grade;
        Values row{grade,
                   daily ? "日" : "月",
                   30 * grade,
                   daily ? 3 : 25 * grade,
                   daily ? 4 : 40 * grade,
                   1.5 * hourly,
                   2 * hourly,
                   3 * hourly,
                   36};
        // Starts at 0 although the column names start at t1: step 0, probation, lands in nua, the
        // last of the named columns.
        for (int step = 0; step <= 15; ++step)
            row.push_back(stepPay(grade, step));
        rows.add(row);
    });
}

// The bounds are of the whole taxable amount, so they lie higher by the threshold.
void writeTaxBrackets(Database& payroll, const QString& table, int threshold) {
    struct Bracket {
        int from;
        int to;
        int percent;
        int quickDeduction;
    };
    // Each bracket begins where the one before ends, and the quick deductions make the tax join up
    // there. At 2000, 10 percent less 25 and 15 percent less 125 both give 175. A changed
    // percentage or bound needs new deductions in the brackets above it.
    const std::vector<Bracket> brackets{{0, 500, 5, 0},           {500, 2000, 10, 25},
                                        {2000, 5000, 15, 125},    {5000, 20000, 20, 375},
                                        {20000, 40000, 25, 1375}, {40000, 990000, 30, 3375}};
    fill(payroll, table, "moneystr moneyend men tea", brackets, [&](BulkWriter& rows, const Bracket& bracket) {
        rows.add({threshold + bracket.from, threshold + bracket.to, bracket.percent, bracket.quickDeduction});
    });
}

void writeFixedPay(Database& payroll, const Staff& staff) {
    const QString columns = "unit num name cour post manag house other";
    fill(payroll, "vutaiwan", columns, staff, [](BulkWriter& rows, const Employee& employee) {
        // Expatriates have grades 10 to 12, so their rank runs from 1 to 3. At rank 3 and step 4
        // the first amount is 36000 + 1000 + 3000 = 40000. For lower grades the rank is zero or
        // negative, but no row uses it.
        const int rank = employee.position.grade - 9;
        if (employee.position.pay == Pay::Expatriate)
            rows.add({employee.department.name, employee.number, employee.name,
                      4000 * rank * rank + 250 * employee.step + 3000, 1200 * rank, 1500 * rank, 1800, 650.5});
    });
    fill(payroll, "vufast", columns, staff, [](BulkWriter& rows, const Employee& employee) {
        // Those on Pay::GradeAndFixed get 0 as their first amount here, since their basic pay
        // comes from the grade and step in vu3. Those on Pay::Fixed have no row there, so this one
        // carries their 3600 and more.
        if (employee.position.pay == Pay::Fixed)
            rows.add({employee.department.name, employee.number, employee.name, 3600 + 100 * employee.step, 400, 0,
                      300, 0});
        else if (employee.position.pay == Pay::GradeAndFixed)
            rows.add({employee.department.name, employee.number, employee.name, 0, 200, 0, 100, 150});
    });
}

void writeBankAccounts(Database& payroll, const Staff& staff) {
    fill(payroll, "vubank", "num name dept brankseu brankacc regi", staff,
         [](BulkWriter& rows, const Employee& employee) {
             Dice dice = diceFor(employee, "vubank");
             // Drawn once and kept, because the length of the account number and the kind of
             // account must agree.
             const bool passbook = dice.percent(20);
             if (dice.percent(97)) // the others are paid in cash
                 rows.add({employee.number, employee.name, employee.department.name, "0" + employee.number,
                           "00" + dice.digits(passbook ? 13 : 17),
                           passbook                      ? "存折"
                           : employee.position.grade < 5 ? "金穗借记卡"
                                                         : "金穗卡"});
         });
}

} // namespace

void writePayrollSettings(Database& payroll, const Staff& staff) {
    writeGradeTable(payroll);
    // Employees on fixed or expatriate pay are left out; writeFixedPay takes care of them.
    fill(payroll, "vu3", "num name g r manager other", staff, [](BulkWriter& rows, const Employee& employee) {
        if (employee.onGradePay())
            rows.add({employee.number, employee.name, employee.position.grade, employee.step,
                      employee.position.supervises ? "是" : "否", diceFor(employee, "vu3").amount(15, 20, 120)});
    });
    // Class 04 belongs to department 13 alone. A grade 3 there gets 5 + 3 = 8.
    fill(payroll, "vupost", "num name post", staff, [](BulkWriter& rows, const Employee& employee) {
        // Those who work round the clock get their post pay by the day.
        if (employee.department.shiftClass == "04" && employee.onGradePay())
            rows.add({employee.number, employee.name, 5 + employee.position.grade});
    });
    // vu4 is read here and not filled, so its row must be in the catalog beforehand. The two tax
    // tables differ in nothing but the threshold taken from it.
    const Row thresholds = payroll.firstRow(Select("vu4")).value();
    writeTaxBrackets(payroll, "vucn", thresholds["cnse"].whole());
    writeTaxBrackets(payroll, "vutw", thresholds["twse"].whole());
    // Goes through the departments and not the staff, so both piecework departments are listed
    // even when a small firm has nobody in one of them.
    fill(payroll, "vu7", "num name", departments, [](BulkWriter& rows, const Department& department) {
        if (department.work == Work::Piecework)
            rows.add({department.code, department.name});
    });
    writeFixedPay(payroll, staff);
    writeBankAccounts(payroll, staff);
}

void writeWageInputs(Database& payroll, const Staff& staff, Month month) {
    const QString key = month.payKey();
    const QDate firstDay = month.days().first;
    fill(payroll, "vu5", "yearmon unit num name bn prem subv kop hotel other kre mrple", staff,
         [&](BulkWriter& rows, const Employee& employee) {
             // Mixing in the first day gives each month its own figures, and the same ones again
             // if the month is written anew.
             Dice dice = diceFor(employee, "vu5").of(firstDay);
             // The draws inside the braces run from left to right, so moving a column or adding a
             // draw changes the amounts after it for the same seed.
             if (employee.atWork())
                 rows.add({key, employee.department.code, employee.number, employee.name, dice.amount(4, 10, 50),
                           38.5 + 12 * employee.position.grade, dice.amount(3, 100, 300), dice.amount(5, 10, 40),
                           employee.livesIn ? 40 : 0, dice.amount(2, 10, 30), dice.amount(2, 20, 150),
                           3 * dice.between(8, 36)});
         });
    fill(payroll, "vu6", "yearmon unit num name mkr1 mkr2 mkr3 mkr4", staff,
         [&](BulkWriter& rows, const Employee& employee) {
             Dice dice = diceFor(employee, "vu6").of(firstDay);
             // In a piecework department this row is the whole pay, so the salaried there must not have one.
             const bool bonus =
                 employee.atWork() && employee.department.work != Work::Piecework && dice.percent(70);
             // The two cases exclude each other, as a bonus is ruled out in a piecework
             // department. Pieceworkers get 800 to 1600 in mkr3, in tenths, and the others 0.
             if (employee.onPiecework() || bonus)
                 rows.add({key, employee.department.code, employee.number, employee.name, dice.amount(30, 20, 80),
                           dice.amount(90, 30, 80 + 40 * employee.position.grade),
                           bonus ? 0 : dice.between(8000, 16000) / 10.0, dice.amount(10, 50, 200)});
         });
}

} // namespace firm::sample
