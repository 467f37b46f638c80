#pragma once

#include "payroll/frame/wage_input_window.h"

namespace firm::payroll {

// 固定不变的工资: the standing monthly pay of the fixed-pay staff.
class Form9 : public WageInputWindow {
public:
    explicit Form9(Client& payrollClient);

    void load() override;

private:
    void afterAdding(const Select& newRow) override;

    DepartmentNameBox* Combo1 = new DepartmentNameBox("Combo1");
    TextBox* Text2 = entryBox("Text2");
    DisplayLabel* Label4 = displayLabel("Label4");
};

} // namespace firm::payroll
