#pragma once

#include "hr/frame/report_staging.h"
#include "hr/personnel/assessment_rules.h"

namespace firm::hr {

inline const ReportStaging assessmentListStaging{.table = "khcrp", .templateFile = "khcrp.rpt"};

std::vector<GradeBand> loadGradeBands(Database& database);

// The employees of the number range and those of the department.
struct AssessmentListCriteria {
    QString firstNumber;
    QString lastNumber;
    QString departmentName;
};

// Replaces the rows of khcrp by one for each of the employees.
void fillAssessmentList(Database& database, const AssessmentListCriteria& criteria);

// Fills khcrp, makes its report and empties it again. That is one transaction, so that no other workstation's list
// gets mixed in and a failed print leaves no rows.
Report reportAssessments(Client& client, const AssessmentListCriteria& criteria);

} // namespace firm::hr
