#pragma once

#include "payroll/frame/wage_input_window.h"

namespace firm::payroll {

// 应扣款项: what is taken off one employee's pay in one month.
class Form4 : public MonthlyInputWindow {
public:
    explicit Form4(Client& payrollClient);

private:
    void display() override;
    Record valuesToAdd() const override;
    void afterAdding(const Select& newRow) override;

    bool keepingTheBoxes_ = false;
};

} // namespace firm::payroll
