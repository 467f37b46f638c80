#include "payroll/frame/employee_lookup.h"

#include "platform/text/text.h"

namespace firm::payroll {

Select EmployeeLookup::query() const {
    const QString typed = number->text();
    return Select("tzg").whereEquals("zgid", trimsNumber ? trimBlanks(typed) : typed);
}

void EmployeeLookup::operator()() const {
    constexpr int numberLength = 4;
    if (number->text().size() != numberLength)
        return;
    const std::optional<Row> employee = hr.firstRow(query());
    if (!employee) {
        if (answersUnknown)
            refuseUnknown();
        return;
    }
    name->display((*employee)["zgname"]);
    found(*employee);
}

bool EmployeeLookup::finds() const {
    return hr.exists(query());
}

Handler EmployeeLookup::reporting() const {
    return [lookup = *this] { guarded(lookup.number->widget(), lookup); };
}

void EmployeeLookup::refuseUnknown() {
    throw Refusal(unknown);
}

} // namespace firm::payroll
