#pragma once

#include "payroll/frame/wage_input_window.h"

namespace firm::payroll {

// 不同岗位工资: a post pay per day that takes the place of the grade's.
class Form11 : public WageInputWindow {
public:
    explicit Form11(Client& payrollClient);

    void load() override { listAll(); }

private:
    void afterAdding(const Select& newRow) override;

    TextBox* Text1 = entryBox("Text1");
    DisplayLabel* Label3 = displayLabel("Label3");
};

} // namespace firm::payroll
