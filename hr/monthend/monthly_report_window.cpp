/*
 * Lets the user preview or print the monthly report, and shows the staging table in a grid.
 * Previewing and printing one department both go through stageDepartment, which stages the rows
 * and brings the grid up to date. Printing everything uses the run over all departments instead.
 */
#include "hr/monthend/monthly_report_window.h"

#include "hr/monthend/monthly_report_run.h"
#include "hr/monthend/summary_columns.h"

namespace firm::hr {

Formkrp::Formkrp(Client& hrClient)
    : DepartmentReportWindow(hrClient, "Formkrp", "考勤月末报表", monthlyReportStaging) {
    setContent({
        selection(departmentList("Dialogbm1", "部门档案查找")),
        captioned("月末汇总列表", grid("DG1", listed, summaryColumns({"bmname", "部门"}))),
        row({"处理进度", PBar1}),
        row({stretch, button("Command2", "打印预览", [this] { previewDepartment(); }),
             button("Command6", "打印一个部门", [this] { printDepartment(); }), emptyButton("Command4"),
             button("Command1", "打印全部", [this] { printAll(); }), closeButton("Command3", "返回")}),
    });
    resize(1150, 560); // room for all twenty columns
}

void Formkrp::previewDepartment() {
    // Not const, because each report is moved into its preview.
    for (Report& report : stageDepartment())
        preview(std::move(report));
}

void Formkrp::printDepartment() {
    for (const Report& report : stageDepartment())
        print(report);
}

void Formkrp::printAll() {
    const std::vector<Report> reports = reportAllDepartments(client, chosenMonth(), PBar1->reporter());
    // Opened after the run, which has emptied the staging table, so that the grid does not go on
    // showing rows that are gone.
    listed.open(staging.rows());
    for (const Report& report : reports)
        print(report);
}

std::vector<Report> Formkrp::stageDepartment() {
    // First, so that the list is up to date even if a box is refused.
    listed.open(Select(staging.table).where("zgid<>'-1'").orderBy({"zgid"}));
    const QString code = chosenDepartment();
    std::vector<Report> reports = reportDepartment(client, chosenMonth(), code, PBar1->reporter());
    // Reads the same selection again, now with the rows just staged.
    listed.requery();
    return reports;
}

} // namespace firm::hr
