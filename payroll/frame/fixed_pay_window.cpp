#include "payroll/frame/fixed_pay_window.h"

#include "payroll/frame/employee_lookup.h"

namespace firm::payroll {

Form9::Form9(Client& payrollClient) : WageInputWindow(payrollClient, "Form9", "vufast", {"num"}) {
    const Entry basePay = amount("Text3", "本薪", "cour");
    entries.addLine(
        {{Combo1, "单位", "unit", saved::asTyped}, {Text2, "员工工号", "num"}, {Label4, "姓名", "name"}});
    entries.addLine({basePay, amount("Text1", "岗位", "post"), amount("Text4", "主管", "manag"),
                     amount("Text5", "住房", "house"), amount("Text6", "其他", "other")});
    Text2->changed.add(lookUpEmployees({client.hr, Text2, Label4, entries.emptying({basePay.box})}, {Label4}));
    layOut("固定不变的工资", entries.gridColumns());
}

void Form9::load() {
    Combo1->load(client.hr);
    listAll();
}

void Form9::afterAdding(const Select& /*newRow*/) {
    listAll();
    startNextEntry(Text2);
}

} // namespace firm::payroll
