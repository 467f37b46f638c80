#include "payroll/settings/employee_grades_tab.h"

#include "payroll/frame/employee_lookup.h"

namespace firm::payroll {
namespace {

const QStringList supervisorAnswers{"是", "否"};

} // namespace

EmployeeGradesTab::EmployeeGradesTab(Client& payrollClient)
    : ListTab(payrollClient, {6, "员工职等", "Toolbar6", "DataGrid6"}, "vu3", {"num"}) {
    entries.addLine({trimmedText(Text41, "员工编号", "num"), trimmedText(Text40, "姓名", "name")});
    entries.addLine({amount("Text39", "等", "g", shown::nullAsZero),
                     // The steps of a grade run from 0 to 15, and the payroll run stops at any other.
                     {amountBox("Text38"), "级", "r", saved::wholeNumberFrom(0, 15), shown::nullAsZero},
                     {entryCombo("Combo1", supervisorAnswers, 4), "是否主管", "manager",
                      savedAsOneOf(supervisorAnswers), shown::trimmed},
                     amount("Text36", "其他", "other")});
    entries.chain();
    Text41->changed.add(lookUpEmployees({client.hr, Text41, Text40}, {Text40}));
    layOut();
}

void EmployeeGradesTab::afterAdding(const Select& /*newRow*/) {
    listByNumber();
    startNextEntry(Text41);
}

} // namespace firm::payroll
