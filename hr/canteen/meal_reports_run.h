#pragma once

#include "platform/data/database.h"
#include "platform/text/dates.h"

// The fills of the three meal reports. None of them empties its staging table or changes a row that it holds.
// People whose department code is empty or unknown follow the departments, under an empty department name.
namespace firm::hr {

// ftcrp: a row for each employee with summary rows of the month, under the department that the employee is in now.
// Without a department's code, of all departments. Progress counts the employees of each department.
void stageEmployeeMeals(Database& database, Month month, const std::optional<QString>& department = {},
                        const Progress& progress = noProgress);

// bmftc: each department's meals in the canteen of that name, and a total row. Throws a Failure if ftset gives
// the canteen no clock.
void stageDepartmentMeals(Database& database, Month month, const QString& canteen);

// bmftk: each department's charged meals in all canteens, and a total row.
void stageDepartmentDeductions(Database& database, Month month);

} // namespace firm::hr
