#pragma once

#include "hr/frame/report_staging.h"
#include "platform/text/dates.h"

// Both runs give one report per row of the department table, and report progress department by department.
namespace firm::hr {

inline const ReportStaging monthlyReportStaging{"kqcountrp", "zgid", "kqrp.rpt"};

// Adds the department's summary rows that are not staged yet. The report holds whatever was staged before, too.
std::vector<Report> reportDepartment(Client& client, Month month, const QString& code, const Progress& progress);

// Each report holds its own department's rows only. If there are people of no known department, one
// further report holds them. The staging table is left empty.
std::vector<Report> reportAllDepartments(Client& client, Month month, const Progress& progress);

} // namespace firm::hr
