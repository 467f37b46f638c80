#include "payroll/computation/pay_rules.h"

#include "platform/data/failure.h"
#include "platform/text/numbers.h"
#include "platform/text/text.h"

#include <QSet>
#include <algorithm>
#include <cmath>

namespace firm::payroll {
namespace {

constexpr double hoursADay = 8;
constexpr double firstMonthlyGrade = 5; // the grades below it are paid by the day
constexpr double lastGradeWithOvertime = 7;

// One employee's pay by grade for the month.
struct PayRunWork {
    double grade = 0;
    double base = 0, post = 0, supervisor = 0, housing = 0;
    double baseRate = 0; // per day for a day-rated grade, else per month

    bool dayRated() const { return grade < firstMonthlyGrade; }
};

// How a row is taxed and rounded. Fixed pay merged into a row follows that row's terms.
struct Terms {
    std::span<const Bracket> brackets;
    double threshold = 0;
    bool rounds = false;
};

struct Payslip {
    PayrollRow row;
    Terms terms;
};

template <class T>
std::optional<T> lookUp(const QHash<QString, T>& table, const QString& number) {
    const auto found = table.constFind(trimBlanks(number));
    return found == table.cend() ? std::nullopt : std::optional(*found);
}

// What the month adds to one row and takes off it.
struct MonthInputs {
    std::optional<VariablePay> variablePay;
    DeductWork deductions;
};

// Hands out an employee's inputs once, however many rows the employee has.
class UnbookedInputs {
public:
    explicit UnbookedInputs(const PayInputs& inputs) : inputs_(inputs) {}

    MonthInputs take(const QString& number) {
        if (booked_.contains(trimBlanks(number)))
            return {};
        booked_.insert(trimBlanks(number));
        return {lookUp(inputs_.variablePay, number), lookUp(inputs_.deductions, number).value_or(DeductWork())};
    }

private:
    const PayInputs& inputs_;
    QSet<QString> booked_;
};

// ---- What every row has

double rounded(double amount, int decimals = 0) {
    return roundHalfEven(withoutNoise(amount), decimals);
}

void bookVariablePay(PayrollRow& row, const VariablePay& pay) {
    row.chapp = pay.mkr1;
    row.chtc = pay.mkr2;
    row.chtd = pay.mkr3;
    row.chte = pay.mkr4;
}

// Books the employee's deductions of the month.
void ccd(PayrollRow& row, const DeductWork& deductWork) {
    row.bhsu = deductWork.bn;
    row.bh3 = deductWork.prem;
    row.bhsb = deductWork.subv;
    row.bh4 = deductWork.mrple;
    row.bhst = deductWork.kop;
    row.bhhot = deductWork.hotel;
    row.bhoth = deductWork.other;
    row.bhtt = deductWork.kre;
}

// From the gross pay and the deductions to the tax and the net pay. Insurance is not taxed.
void settle(Payslip& slip) {
    PayrollRow& row = slip.row;
    const double tax =
        incomeTax(row.bhtot.value_or(0) - row.bh3.value_or(0), slip.terms.brackets, slip.terms.threshold);
    row.bh2 = slip.terms.rounds ? rounded(tax, 2) : tax;
    row.bhsutot = deductionsOf(row);
    row.total = slip.terms.rounds ? rounded(netPayOf(row)) : netPayOf(row);
}

// A figure beyond the range of numbers cannot be stored; the message says whose it is.
void checkStorable(const PayrollRow& row) {
    for (const AmountColumn& column : amountColumns)
        if (const Amount& amount = row.*column.member; amount && !std::isfinite(*amount))
            throw Failure(QString("员工 %1 %2 的“%3”数值太大，无法保存。请检查此员工的工资资料后重新载入。")
                              .arg(row.num, row.name, fullCaption(column)));
}

// ---- Phase 1: pay by attendance

size_t stepOf(const EmployeeGrade& employee, const PayrollRow& row) {
    if (employee.step < 0 || employee.step > 15 || employee.step != std::trunc(employee.step))
        throw Failure(QString("员工 %1 %2 的级别 %3 不是 0 到 15 的整数，请在“员工职等”中改正后重新载入。")
                          .arg(row.num, row.name, plainText(employee.step)));
    return size_t(employee.step);
}

// Works out the pay by grade and the overtime pay, and books them.
PayRunWork kgs1(PayrollRow& row, const Attendance& month, const PayInputs& inputs) {
    const std::optional<EmployeeGrade> employee = lookUp(inputs.employeeGrades, month.zgid);
    PayRunWork work;
    double overtime = 0;
    if (employee) {
        work.grade = employee->grade;
        row.seoth = employee->other;
        const size_t step = stepOf(*employee, row);
        if (const auto found = inputs.gradePay.find(work.grade); found != inputs.gradePay.end()) {
            const GradePay& pay = found->second;
            const double times = work.dayRated() ? month.pkq : 1;
            const std::optional<double> dailyPost = lookUp(inputs.dailyPostPay, month.zgid);
            work.baseRate = pay.steps.at(step);
            row.seaple = work.base = work.baseRate * times;
            row.sea2 = work.post = dailyPost ? *dailyPost * month.pkq : pay.post;
            row.sehou = work.housing = pay.housing * times;
            if (employee->supervisor)
                row.semanag = work.supervisor = pay.supervisor * times;
            overtime = pay.workdayRate * month.pjb + pay.restDayRate * month.xjb + pay.holidayRate * month.jjb;
        }
    }
    if (work.grade <= lastGradeWithOvertime)
        row.chadd = rounded(overtime);
    return work;
}

// Sick leave weighs half. Absence weighs double, but against housing once; maternity leave cuts only housing.
// No cut exceeds the pay it is cut from.
void bookCuts(PayrollRow& row, const Attendance& month, const PayRunWork& work) {
    row.subple = row.sub2 = row.submanag = row.subhou = 0;
    if (month.pkq <= 0)
        return;
    const double absence = month.kuag * hoursADay;
    const double missed = std::max(month.lastkq, 0.0);
    const auto cut = [&](double pay, double dailyRate, double furtherHours) {
        const double rate = dailyRate / hoursADay;
        const double amount =
            rate * month.sija + rate * month.binja / 2 + rate * month.gonti + rate * furtherHours + rate * missed;
        return std::min(amount, std::max(pay, 0.0));
    };
    const double days = work.dayRated() ? 1 : month.pkq;
    row.subple = cut(work.base, work.baseRate / days, 2 * absence);
    row.sub2 = cut(work.post, work.post / month.pkq, 2 * absence);
    row.submanag = cut(work.supervisor, work.supervisor / month.pkq, 2 * absence);
    // For a day-rated grade the whole month's housing serves as the daily rate.
    row.subhou = cut(work.housing, work.housing / days, absence + month.canja);
}

double fullAttendanceBonus(const Attendance& month, double grade) {
    if (withoutNoise(month.sija + month.canja + month.binja) >= hoursADay || grade > 9)
        return 0;
    return grade <= 7 ? 50 : 100;
}

Payslip payByAttendance(const Attendance& month, const QString& department, const MonthInputs& own,
                        const PayInputs& inputs) {
    Payslip slip{{inputs.yearmon, department, month.zgid, month.zgname},
                 {inputs.domesticBrackets, inputs.domesticThreshold, true}};
    PayrollRow& row = slip.row;
    row.yespay = month.gonsan + month.binja + month.hunja + month.sanja + month.canja;
    row.nopay = month.sija;
    row.delay = month.klast;
    row.decs = month.kfast;

    if (own.variablePay)
        bookVariablePay(row, *own.variablePay);
    // It does not matter which of the employee's rows has the variable pay.
    const bool pieceWork =
        lookUp(inputs.variablePay, month.zgid) && inputs.pieceWorkDepartments.contains(trimBlanks(month.bmid));
    const PayRunWork payRunWork = pieceWork ? PayRunWork() : kgs1(row, month, inputs);
    bookCuts(row, month, payRunWork);
    row.bh1 = fullAttendanceBonus(month, payRunWork.grade);

    row.bhtot = rounded(grossPayOf(row));
    ccd(row, own.deductions);
    settle(slip);
    return slip;
}

// ---- Phases 2 and 3: standing pay

void addStandingPay(Payslip& slip, const StandingPay& pay) {
    const auto add = [](Amount& amount, double more) { amount = amount.value_or(0) + more; };
    PayrollRow& row = slip.row;
    add(row.seaple, pay.cour);
    add(row.sea2, pay.post);
    add(row.semanag, pay.manag);
    add(row.sehou, pay.house);
    add(row.seoth, pay.other);
    add(row.bhtot, pay.cour + pay.post + pay.manag + pay.house + pay.other);
    settle(slip);
}

// Both kinds of staff are taxed by the expatriates' brackets, each above its own threshold.
Payslip payStandingPay(const StandingPay& pay, double threshold, const MonthInputs& own, const PayInputs& inputs) {
    Payslip slip{{inputs.yearmon, pay.unit, pay.num, pay.name}, {inputs.expatriateBrackets, threshold}};
    bookVariablePay(slip.row, own.variablePay.value_or(VariablePay()));
    slip.row.bhtot = grossPayOf(slip.row);
    ccd(slip.row, own.deductions);
    addStandingPay(slip, pay);
    return slip;
}

} // namespace

double incomeTax(double taxable, std::span<const Bracket> brackets, double threshold) {
    const double amount = withoutNoise(taxable);
    const auto bracket = std::ranges::find_if(
        brackets, [&](const Bracket& each) { return each.from <= amount && amount <= each.to; });
    if (amount < threshold || bracket == brackets.end())
        return 0;
    return std::max(bracket->percent / 100 * (amount - threshold) - bracket->quickDeduction, 0.0);
}

std::vector<PayrollRow> computePayroll(const PayInputs& inputs, const Progress& progress) {
    std::vector<Payslip> slips;
    QHash<QString, size_t> firstSlipOf;
    const auto keep = [&](Payslip slip) {
        if (!firstSlipOf.contains(textKey(slip.row.num)))
            firstSlipOf.insert(textKey(slip.row.num), slips.size());
        slips.push_back(std::move(slip));
    };

    // The expatriates' rows have the first claim on the month's inputs, though they are listed later.
    UnbookedInputs unbooked(inputs);
    std::vector<Payslip> expatriates;
    expatriates.reserve(inputs.expatriates.size());
    for (const StandingPay& pay : inputs.expatriates)
        expatriates.push_back(payStandingPay(pay, inputs.expatriateThreshold, unbooked.take(pay.num), inputs));

    int done = 0;
    for (const Attendance& month : inputs.attendance) {
        progress(++done, int(inputs.attendance.size()));
        const QString department =
            month.bmid.isEmpty() ? QString() : inputs.departmentNames.value(textKey(month.bmid));
        if (trimBlanks(department) != "停薪留职")
            keep(payByAttendance(month, department, unbooked.take(month.zgid), inputs));
    }
    std::ranges::for_each(expatriates, keep);
    for (const StandingPay& pay : inputs.fixedPay) {
        if (const std::optional<size_t> existing = lookUp(firstSlipOf, pay.num))
            addStandingPay(slips[*existing], pay);
        else
            keep(payStandingPay(pay, inputs.domesticThreshold, unbooked.take(pay.num), inputs));
    }

    std::vector<PayrollRow> rows(slips.size());
    std::ranges::transform(slips, rows.begin(), &Payslip::row);
    std::ranges::for_each(rows, checkStorable);
    return rows;
}

} // namespace firm::payroll
