#pragma once

#include "payroll/frame/client.h"
#include "platform/report/report.h"

// The prints of the working payroll. A report's rows are staged and taken in one transaction under the run lock.
// A print that archives sends its pages out inside that transaction, so that the archive holds only what went out;
// the others go out after the commit.
namespace firm::payroll {

// 薪资表: one print job for each department, and each department's rows are archived once its job has gone.
void prns(Client& client, const Progress& progress);

// 薪资条 of those whom printKind, printNum and printUnit select; a kind must have been chosen. All the rows of
// these employees are archived once `show` has taken the report.
void paySlips(Client& client, const Progress& progress, const std::function<void(Report)>& show);

// 银行明细表: one report for each payment category.
void prng(Client& client, const Progress& progress, const std::function<void(Report)>& show);

// 预览列印: the salary table of all departments, with nothing archived.
struct SheetPreview {
    Report report;
    std::optional<Select> lastDepartment; // its rows in vupayroll
};
SheetPreview sheetPreview(Client& client);

} // namespace firm::payroll
