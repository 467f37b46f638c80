#include "payroll/settings/expatriates_tab.h"

#include "payroll/frame/employee_lookup.h"

namespace firm::payroll {

ExpatriatesTab::ExpatriatesTab(Client& payrollClient)
    : ListTab(payrollClient, {10, "台干工资", "Toolbar10", "DataGrid10"}, "vutaiwan", {"num"}) {
    entries.addLine({{Combo4, "单位", "unit", saved::asTyped},
                     trimmedText(Text30, "员工工号", "num"),
                     trimmedText(Label38, "姓名", "name")});
    entries.addLine({amount("Text31", "本薪", "cour"), amount("Text32", "岗位", "post"),
                     amount("Text33", "主管", "manag"), amount("Text34", "住房", "house"),
                     amount("Text35", "其他", "other")});
    entries.chain();
    EmployeeLookup lookup{client.hr, Text30, Label38};
    lookup.answersUnknown = false; // the staff from abroad need not be in the employee file
    Text30->changed.add(lookUpEmployees(lookup, {Label38}));
    layOut();
}

void ExpatriatesTab::afterAdding(const Select& /*newRow*/) {
    listAll({"num"});
    startNextEntry(Text30);
}

} // namespace firm::payroll
