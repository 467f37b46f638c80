#pragma once

#include "hr/personnel/assessment_rules.h"
#include "platform/data/database.h"

namespace firm::hr {

std::vector<GradeBand> loadGradeBands(Database& database);

// The employees of the number range and those of the department.
struct AssessmentListCriteria {
    QString firstNumber;
    QString lastNumber;
    QString departmentName;
};

// Replaces the rows of khcrp by one for each of the employees.
void fillAssessmentList(Database& database, const AssessmentListCriteria& criteria);

} // namespace firm::hr
