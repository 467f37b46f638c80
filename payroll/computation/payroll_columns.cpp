/*
 * Derives a row's values, the column names and the three totals from the one table amountColumns.
 * Loops over that table fix both the order of the columns and the sign of each amount, so a new
 * amount needs its entry there and nothing here.
 */
#include "payroll/computation/payroll_columns.h"

namespace firm::payroll {
namespace {

// A missing amount adds 0 here, while values() hands it on as missing.
double sumOf(const PayrollRow& row, Counts counts) {
    double sum = 0;
    for (const AmountColumn& column : amountColumns)
        if (column.counts == counts)
            sum += (row.*column.member).value_or(0);
    return sum;
}

} // namespace

Values PayrollRow::values() const {
    Values all{yearmon, unit, num, name};
    all.reserve(all.size() + amountColumns.size());
    for (const AmountColumn& column : amountColumns)
        all.emplace_back(this->*column.member);
    return all;
}

QString fullCaption(const AmountColumn& column) {
    const QString line = lineCaptions.at(size_t(column.line));
    return line.isEmpty() ? column.caption : line + " " + column.caption;
}

const QStringList& payrollColumnNames() {
    static const QStringList names = [] {
        QStringList all = textColumnNames;
        for (const AmountColumn& column : amountColumns)
            all << column.name;
        return all;
    }();
    return names;
}

double grossPayOf(const PayrollRow& row) {
    return sumOf(row, Counts::IntoGross) - sumOf(row, Counts::OffGross);
}

double deductionsOf(const PayrollRow& row) {
    return sumOf(row, Counts::IntoDeductions);
}

// Takes bhtot and bhsutot as the row holds them, not their parts, so both must be filled first:
// bhtot 5000, bhsutot 800 and bhtt 100 give 4300.
double netPayOf(const PayrollRow& row) {
    return sumOf(row, Counts::IntoNet) - sumOf(row, Counts::OffNet);
}

} // namespace firm::payroll
