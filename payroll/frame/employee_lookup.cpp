#include "payroll/frame/employee_lookup.h"

#include "platform/text/text.h"

namespace firm::payroll {

void EmployeeLookup::operator()() const {
    constexpr int numberLength = 4;
    const QString typed = number->text();
    if (typed.size() != numberLength)
        return;
    const std::optional<Row> employee =
        hr.firstRow(Select("tzg").whereEquals("zgid", trimsNumber ? trimBlanks(typed) : typed));
    if (!employee)
        return notFound();
    name->display((*employee)["zgname"]);
    found(*employee);
}

Handler EmployeeLookup::reporting() const {
    return [lookup = *this] { guarded(lookup.number->widget(), lookup); };
}

void EmployeeLookup::refuseUnknown() {
    throw Refusal("  无此员工编号  ");
}

} // namespace firm::payroll
