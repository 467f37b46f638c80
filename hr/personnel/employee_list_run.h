#pragma once

#include "platform/data/database.h"

namespace firm::hr {

// Whoever meets any one of these is listed. A null date leaves the date range out.
struct EmployeeListCriteria {
    QString firstNumber;
    QString lastNumber;
    QString name;
    QString department;
    QString position;
    Value firstEntryDate;
    Value lastEntryDate;
};

// Adds those of the employees to zgrep that it does not hold yet.
void fillEmployeeList(Database& database, const EmployeeListCriteria& criteria, QDate today);

} // namespace firm::hr
