#pragma once

#include "platform/data/value.h"

// How rows of vupayroll become rows of vupayrollprn, in each of the three prints that use it.
namespace firm::payroll {

enum class Print { SalaryTable, PaySlips, Preview };

// In the order of payrollColumnNames().
using PayrollValues = Values;
enum PayrollPosition : size_t { Yearmon, Unit, Num, Name, FirstAmount };

using Department = std::vector<PayrollValues>;

// The id, then the 35 payroll columns as they go on paper.
using PayrollPrintRow = Values;

// What a print works with, and what it archives: nothing is null, and the salary table has rounded five amounts.
PayrollValues asRead(Print print, const PayrollValues& stored);

// Ascending by name; within one the rows keep their order. Only the preview minds the blanks before a name.
std::vector<Department> byDepartment(Print print, std::vector<PayrollValues> rows);

// One row for each employee and, except for pay slips, the department's total row. Throws a Failure that names
// the department and the column of a total too large for a number.
std::vector<PayrollPrintRow> printRows(Print print, const Department& department);

} // namespace firm::payroll
