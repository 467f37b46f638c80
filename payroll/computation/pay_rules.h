#pragma once

#include "payroll/computation/pay_inputs.h"
#include "payroll/computation/payroll_columns.h"
#include "platform/data/event.h"

#include <span>

namespace firm::payroll {

// The month's payroll: attendance-based pay, then the expatriates, then the fixed pay. An employee's variable
// pay and deductions are booked once: in the expatriate row if there is one, else in the first row. The progress
// counts summary rows. Throws a Failure that names the employee whose step is none of 0 to 15, or one of whose
// figures is too large to store.
std::vector<PayrollRow> computePayroll(const PayInputs& inputs, const Progress& progress = noProgress);

// The bracket is chosen by the whole amount; the rate applies only above the threshold. Never below 0.
double incomeTax(double taxable, std::span<const Bracket> brackets, double threshold);

} // namespace firm::payroll
