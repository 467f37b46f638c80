/*
 * Sets up entry line and grid for table vupost, one row per num, and after an addition lists
 * everything again and starts the next entry at Text1.
 */
#include "payroll/frame/post_pay_window.h"

#include "payroll/frame/employee_lookup.h"

namespace firm::payroll {

Form11::Form11(Client& payrollClient) : WageInputWindow(payrollClient, "Form11", "vupost", {"num"}) {
    entries.addLine({{Text1, "员工工号", "num"}, {Label3, "姓名", "name"}, amount("Text2", "岗位工资", "post")});
    Text1->changed.add(
        lookUpEmployees({client.hr, Text1, Label3, entries.emptying(entries.boxesAfter(Label3))}, {Label3}));
    layOut({}, entries.gridColumns());
}

void Form11::afterAdding(const Select& /*newRow*/) {
    listAll();
    startNextEntry(Text1);
}

} // namespace firm::payroll
