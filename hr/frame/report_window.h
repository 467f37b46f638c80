#pragma once

#include "hr/frame/hr_window.h"
#include "hr/frame/report_staging.h"
#include "platform/text/dates.h"

namespace firm::hr {

// A window that fills a staging table, lists it and prints it. How it is filled is up to the member.
class ReportWindow : public HrWindow {
protected:
    ReportWindow(Client& hrClient, const QString& name, const QString& title, ReportStaging table);

    // "打印预览" and "打印" send out the table as it is; "清空数据" empties it and the list.
    QPushButton* previewButton(const QString& name);
    QPushButton* printButton(const QString& name);
    QPushButton* emptyButton(const QString& name);

    // For a report that a run has made.
    void preview(Report report);
    void print(const Report& report);

    const ReportStaging staging;
    DataControl listed;    // for the grid
    ReportSubject subject; // of the last fill, until the table is emptied
};

// A report of one month, for one department or for all.
class DepartmentReportWindow : public ReportWindow {
protected:
    using ReportWindow::ReportWindow;

    // The month and department boxes. Picking a department and typing its code both set Textbmid.
    QLayout* selection(const PickList& list);

    // These refuse an empty box.
    Month chosenMonth() const;
    QString chosenDepartment() const; // its code

    TextBox* const Textmonth = numberBox("Textmonth", 4);
    NameBox* const Textbmname = nameBox("Textbmname", "Textbmid", departments);
    ProgressBar* const PBar1 = progressBar("PBar1");
};

} // namespace firm::hr
