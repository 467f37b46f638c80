#pragma once

#include "payroll/frame/department_box.h"
#include "payroll/frame/list_editor.h"
#include "payroll/frame/payroll_window.h"

namespace firm::payroll {

// A list editor that fills a window, and whose list can be searched.
class WageInputWindow : public PayrollWindow, protected ListEditor {
protected:
    WageInputWindow(Client& payrollClient, const QString& name, const QString& tableName, const QStringList& key);

    // Toolbar, heading (if any), boxes and grid. Call it last: a box's own Enter handlers come before the chain's.
    void layOut(const QString& heading, const GridColumns& listed, PayrollListToolbar::Buttons ownKeys = {});

private:
    void search();
};

// For the tables that have one row per pay month, department and employee.
class MonthlyInputWindow : public WageInputWindow {
public:
    void load() override;

protected:
    MonthlyInputWindow(Client& payrollClient, const QString& name, const QString& tableName);

    MonthBox* MaskEdBox1 = monthBox("MaskEdBox1");
    DepartmentBox* Combo1 = new DepartmentBox("Combo1");
    TextBox* Text10 = entryBox("Text10");
    DisplayLabel* Label14 = displayLabel("Label14");
};

} // namespace firm::payroll
