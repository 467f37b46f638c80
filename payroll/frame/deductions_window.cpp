#include "payroll/frame/deductions_window.h"

#include "payroll/frame/employee_lookup.h"

namespace firm::payroll {

Form4::Form4(Client& payrollClient) : MonthlyInputWindow(payrollClient, "Form4", "vu5") {
    entries.addLine({amount("Text3", "罚款", "bn"), amount("Text4", "保险", "prem"),
                     amount("Text5", "借支", "subv"), amount("Text6", "代缴", "kop")});
    entries.addLine({amount("Text7", "住宿", "hotel"), amount("Text8", "其他", "other"),
                     amount("Text9", "异常工资", "kre"), amount("Text1", "餐费", "mrple")});

    EmployeeLookup lookup{client.hr, Text10, Label14, entries.emptying(entries.boxesAfter(Label14))};
    lookup.trimsNumber = false;
    const EmployeeLookup& employee = lookUpEmployees(lookup, {Label14});
    Text10->changed.add(employee);
    Text10->enterPressed.add(employee.reporting());

    GridColumns listed = entries.gridColumns();
    listed.pop_back(); // the meals show in their box only
    layOut("应扣款项", listed);
}

Record Form4::valuesToAdd() const {
    Record record = values();
    record["unit"] = codePart(Combo1->content());
    return record;
}

// The list holds the new row alone, and none is current; the boxes stay as typed for the next employee.
void Form4::afterAdding(const Select& newRow) {
    listWithoutCurrentRow(newRow);
    moveFocusTo(Combo1);
}

} // namespace firm::payroll
