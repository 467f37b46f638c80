#pragma once

#include "platform/data/database.h"

namespace firm::payroll {

// The variable pay of one department in one month.
Select departmentRows(const QString& month, const QString& departmentCode);

// Adds a row without amounts for each employee of the department who has none there yet.
void addDepartmentRows(Database& payroll, Database& hr, const QString& month, const QString& departmentCode);

} // namespace firm::payroll
