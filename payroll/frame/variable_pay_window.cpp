/*
 * Edits the monthly amounts mkr1 to mkr4 of one employee in vu6. The base class supplies month,
 * department and employee boxes; this window adds the amounts, the employee lookup and a key that
 * prepares rows for a whole department.
 */
#include "payroll/frame/variable_pay_window.h"

#include "payroll/frame/department_dialog.h"
#include "payroll/frame/department_rows_run.h"
#include "payroll/frame/employee_lookup.h"

namespace firm::payroll {

Form5::Form5(Client& payrollClient) : MonthlyInputWindow(payrollClient, "Form5", "vu6") {
    entries.addLine({amount("Text3", "辅助", "mkr1"), amount("Text4", "绩效", "mkr2"),
                     amount("Text5", "件资", "mkr3"), amount("Text6", "奖励", "mkr4")});
    const EmployeeLookup& employee =
        lookUpEmployees({client.hr, Text10, Label14, entries.emptying(entries.boxesAfter(Label14))}, {Label14});
    Text10->enterPressed.add(employee.reporting());
    layOut("变动工资", entries.gridColumns(), {{Key::cre, [this] { prepareDepartment(); }}});
}

// The next entry is for the same month, so no row may show its own.
void Form5::afterAdding(const Select& /*newRow*/) {
    listWithoutCurrentRow(Select(table.name));
    entries.clear(MaskEdBox1);
    moveFocusTo(Combo1);
}

void Form5::prepareDepartment() {
    // A cancelled dialog leaves both the table and the list as they were.
    if (!Form10::ask(client, this))
        return;
    // The missing rows must be in the table before the list is opened, or it would not show them.
    addDepartmentRows(database, client.hr, shared.dlgMonth, shared.dlgUnit);
    rows.open(departmentRows(shared.dlgMonth, shared.dlgUnit));
}

} // namespace firm::payroll
