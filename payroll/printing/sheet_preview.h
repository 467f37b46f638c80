#pragma once

#include "payroll/computation/payroll_sheet.h"

namespace firm::payroll {

// 预览列印: shows the salary table of all departments, and leaves the sheet on the last of them.
void prnt(Client& client, Form2& sheet);

} // namespace firm::payroll
