#include "payroll/settings/bank_accounts_tab.h"

#include "payroll/frame/employee_lookup.h"

namespace firm::payroll {

BankAccountsTab::BankAccountsTab(Client& payrollClient)
    : ListTab(payrollClient, {9, "银行明细表", "Toolbar9", "DataGrid9"}, "vubank", {"num"}) {
    entries.addLine({trimmedText(Text27, "员工工号", "num"), trimmedText(Text37, "姓名", "name"),
                     trimmedText(Label33, "部门", "dept")});
    entries.addLine({trimmedText(entryBox("Text28"), "银行序号", "brankseu"),
                     trimmedText(entryBox("Text29", 22), "帐号", "brankacc"),
                     trimmedText(Combo3, "类别", "regi")});
    entries.chain(Combo3);
    EmployeeLookup lookup{client.hr, Text27, Text37, [this](const Row& employee) { showDepartmentOf(employee); }};
    lookup.answersUnknown = false; // an account may be kept for someone who has left
    Text27->changed.add(lookUpEmployees(lookup, {Text37, Label33}));
    layOut();
}

void BankAccountsTab::afterAdding(const Select& /*newRow*/) {
    listAll({"num"});
    startNextEntry(Text27);
}

void BankAccountsTab::showDepartmentOf(const Row& employee) {
    Label33->setText({}); // should the query fail
    const std::optional<Row> department = client.hr.firstRow(Select("tbm").whereEquals("bmid", employee["bmid"]));
    if (department)
        Label33->display((*department)["bmname"]);
}

} // namespace firm::payroll
