#pragma once

#include "payroll/frame/client.h"
#include "platform/report/report.h"

// The prints of the working payroll. A report's rows are staged, archived and taken in one transaction under the
// run lock, and the report goes out after that has been committed.
namespace firm::payroll {

// 薪资表: one print job for each department. Every employee row is archived.
void prns(Client& client, const Progress& progress);

// 薪资条 of those whom printKind, printNum and printUnit select; a kind must have been chosen. All the rows of
// these employees are archived.
Report paySlips(Client& client, const Progress& progress);

// 银行明细表: one report for each payment category.
void prng(Client& client, const Progress& progress, const std::function<void(Report)>& show);

// 预览列印: the salary table of all departments, with nothing archived.
struct SheetPreview {
    Report report;
    std::optional<Select> lastDepartment; // its rows in vupayroll
};
SheetPreview sheetPreview(Client& client);

} // namespace firm::payroll
