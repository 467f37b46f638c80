/*
 * Decides how payroll amounts are read, written and totalled in each print. Stored rows pass
 * through asRead, then byDepartment, then printRows, and a table of rules by column name says how
 * each amount looks. Column positions must agree with payrollColumnNames() throughout, because the
 * rules are looked up by position. Both amounts and totals leave here as text or as an empty
 * value.
 */
#include "payroll/printing/print_row_rules.h"

#include "payroll/computation/payroll_columns.h"
#include "platform/data/failure.h"
#include "platform/text/numbers.h"
#include "platform/text/text.h"

#include <algorithm>
#include <cmath>

namespace firm::payroll {
namespace {

using NumberText = QString (*)(double);

constexpr NumberText plain = plainText;
constexpr NumberText cents = twoDecimalText;
// An exact half goes to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
constexpr NumberText whole = [](double amount) { return plainText(roundHalfEven(amount)); };

enum class Reading { AsStored, RoundedInSalaryTable };

// The formats for one amount column. Only the salary table writes its totals differently from its
// employees' rows; pay slips have no total row.
struct AmountRule {
    NumberText salaryTable = plain;
    NumberText salaryTotal = plain;
    NumberText paySlips = plain;
    NumberText preview = plain; // its total rows too
    Reading reading = Reading::AsStored;
    bool summed = true;

    NumberText forEmployee(Print print) const {
        return print == Print::SalaryTable ? salaryTable : print == Print::PaySlips ? paySlips : preview;
    }
};

// An amount that is not listed is read as stored, written plain and summed.
// clang-format off
const std::map<QString, AmountRule> specialRules{
    //            salary its    pay    preview
    //            table  total  slips
    {"chadd",    {whole, whole, whole, plain}},
    {"subple",   {plain, cents, cents, cents, Reading::RoundedInSalaryTable}},
    {"sub2",     {plain, cents, cents, cents, Reading::RoundedInSalaryTable}},
    {"submanag", {plain, plain, plain, plain, Reading::RoundedInSalaryTable}},
    {"subhou",   {cents, cents, cents, cents, Reading::RoundedInSalaryTable}},
    {"bhtot",    {cents, cents, cents, cents, Reading::RoundedInSalaryTable}},
    {"bh2",      {cents, cents, cents, cents}},
    {"bhhot",    {whole, whole, whole, plain}},
    {"bhsutot",  {cents, cents, cents, cents}},
    {"total",    {whole, whole, whole, cents}},
    {"yespay",   {.summed = false}},
    {"nopay",    {.summed = false}},
    {"delay",    {.summed = false}},
    {"decs",     {.summed = false}},
};
// clang-format on

const AmountRule& ruleOf(size_t column) {
    // Built once, on first use, so that the rows need no search by name for each amount.
    static const std::vector<AmountRule> rules = [] {
        std::vector<AmountRule> all;
        for (const QString& name : payrollColumnNames())
            all.push_back(specialRules.contains(name) ? specialRules.at(name) : AmountRule());
        return all;
    }();
    return rules[column];
}

// Without the noise of binary fractions, which a plain text would show: 100.1 and -100 make 0.1. Throws a Failure
// where it is too large for a number.
double sumOf(const Department& department, size_t column) {
    // A compensated sum: what each addition rounds away is collected apart and added back at the
    // end.
    double sum = 0;
    double lost = 0; // what the additions have rounded away
    // Starting at 1 keeps the logarithm below from being taken of zero and limits the result to 14
    // decimals.
    double largest = 1;
    for (const PayrollValues& row : department) {
        const double amount = row[column].number();
        const double next = sum + amount;
        // The part lost can only be recovered by subtracting from the larger of the two numbers,
        // hence the two forms.
        lost += std::abs(sum) >= std::abs(amount) ? (sum - next) + amount : (amount - next) + sum;
        sum = next;
        largest = std::max({largest, std::abs(amount), std::abs(sum)});
    }
    if (!std::isfinite(sum + lost))
        throw Failure("部门" + quoted(trimBlanks(department.back()[Unit].text())) + "的“" +
                      fullCaption(amountColumns.at(column - FirstAmount)) + "”合计数值太大，无法列印。");
    constexpr int reliableDigits = 15;
    // The largest number met sets how many decimals can be relied on. For 100.1 and -100 it is
    // 100.1, whose logarithm cuts to 2, so 14 - 2 = 12 decimals are kept and the sum is 0.1.
    return roundHalfEven(sum + lost, reliableDigits - 1 - int(std::log10(largest)));
}

// Zero and negative amounts give an empty value, so their place on the paper stays blank.
Value ifPositive(double amount, NumberText text) {
    return amount > 0 ? Value(text(amount)) : Value();
}

PayrollPrintRow employeeRow(Print print, const Value& id, const PayrollValues& read) {
    PayrollPrintRow row{id};
    for (size_t column = 0; column < read.size(); ++column)
        row.push_back(column < FirstAmount ? read[column]
                                           : ifPositive(read[column].number(), ruleOf(column).forEmployee(print)));
    return row;
}

PayrollPrintRow totalRow(Print print, const Value& id, const Department& department) {
    // The department must have at least one row; month and unit of the last one stand for all.
    const PayrollValues& last = department.back();
    PayrollPrintRow row{id, last[Yearmon], last[Unit], "", "合  计"};
    for (size_t column = FirstAmount; column < last.size(); ++column) {
        const AmountRule& rule = ruleOf(column);
        // The empty text holds the place of a column without a total, so that the later amounts
        // stay in their own columns.
        if (!rule.summed)
            row.emplace_back("");
        else if (print == Print::Preview)
            row.emplace_back(rule.preview(sumOf(department, column)));
        else
            row.push_back(ifPositive(sumOf(department, column), rule.salaryTotal));
    }
    return row;
}

} // namespace

// Rounding here, before anything is summed, makes the totals agree with the rounded rows: two
// stored amounts of 2.5 are read as 2 and 2 and make 4, not 5.
PayrollValues asRead(Print print, const PayrollValues& stored) {
    PayrollValues read;
    read.reserve(stored.size());
    for (size_t column = 0; column < stored.size(); ++column) {
        if (column < FirstAmount)
            read.emplace_back(stored[column].text());
        else if (print == Print::SalaryTable && ruleOf(column).reading == Reading::RoundedInSalaryTable)
            read.emplace_back(roundHalfEven(stored[column].number()));
        else
            read.emplace_back(stored[column].number());
    }
    return read;
}

std::vector<Department> byDepartment(Print print, std::vector<PayrollValues> rows) {
    // The map does the sorting by name, and appending keeps the rows of a department in the order
    // they came.
    std::map<QString, Department> named;
    for (PayrollValues& row : rows) {
        const QString name = print == Print::Preview ? row[Unit].key() : trimBlanks(row[Unit].text());
        named[name].push_back(std::move(row));
    }
    std::vector<Department> departments;
    departments.reserve(named.size());
    for (auto& [name, department] : named)
        departments.push_back(std::move(department));
    return departments;
}

std::vector<PayrollPrintRow> printRows(Print print, const Department& department) {
    std::vector<PayrollPrintRow> rows;
    // Numbers the row about to be added, so it must be called before the push: three employees get
    // 1 to 3 and the total row 4. The other prints leave the id empty.
    const auto nextId = [&] { return print == Print::SalaryTable ? Value(int(rows.size()) + 1) : Value(); };
    for (const PayrollValues& employee : department)
        rows.push_back(employeeRow(print, nextId(), employee));
    if (print != Print::PaySlips)
        rows.push_back(totalRow(print, nextId(), department));
    return rows;
}

} // namespace firm::payroll
