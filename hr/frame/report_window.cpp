/*
 * Gives report windows their preview, print and empty buttons over one staging table, and
 * department reports their month and department input. The buttons build the Report at the click,
 * so it carries the subject as it stands then. The input getters throw a Refusal at an empty box,
 * which stops a run before it uses the value.
 */
#include "hr/frame/report_window.h"

#include "hr/frame/month_box.h"
#include "platform/report/preview_window.h"
#include "platform/report/printing.h"
#include "platform/ui/application.h"

namespace firm::hr {

ReportWindow::ReportWindow(Client& hrClient, const QString& name, const QString& title, ReportStaging table)
    : HrWindow(hrClient, name, title), staging(std::move(table)), listed(database) {}

QPushButton* ReportWindow::previewButton(const QString& name) {
    return button(name, "打印预览", [this] { preview(staging.report(client, subject)); });
}

QPushButton* ReportWindow::printButton(const QString& name) {
    return button(name, "打印", [this] { print(staging.report(client, subject)); });
}

QPushButton* ReportWindow::emptyButton(const QString& name) {
    return button(name, "清空数据", [this] {
        // The removal comes first: if it throws, the subject and the list stay as they were.
        database.underRunLock([this] { staging.empty(database); });
        subject = {};
        listed.open(staging.rows());
    });
}

void ReportWindow::preview(Report report) {
    previewReport(std::move(report), client.settings, this);
}

void ReportWindow::print(const Report& report) {
    // Held until printReport returns or throws.
    const BusyCursor busy;
    printReport(report, client.settings);
}

QLayout* DepartmentReportWindow::selection(const PickList& list) {
    return row(
        {"报表处理月份 ", Textmonth, "部门名称", Textbmname, pickButton("Command5", list, codeInto(Textbmname))});
}

Month DepartmentReportWindow::chosenMonth() const {
    if (Textmonth->isEmpty())
        throw Refusal("没有输入月份", Textmonth);
    // Rounds a fraction, by monthIn's default, and leaves the range 1 to 12 unchecked, unlike
    // validMonthIn.
    return monthIn(Textmonth, client.today());
}

QString DepartmentReportWindow::chosenDepartment() const {
    QString code = Textbmname->content();
    if (code.isEmpty())
        throw Refusal("没有输入部门", Textbmname);
    return code;
}

} // namespace firm::hr
