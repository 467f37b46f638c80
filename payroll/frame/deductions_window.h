#pragma once

#include "payroll/frame/wage_input_window.h"

namespace firm::payroll {

// 应扣款项: what is taken off one employee's pay in one month.
class Form4 : public MonthlyInputWindow {
public:
    explicit Form4(Client& payrollClient);

private:
    Record valuesToAdd() const override;
    void afterAdding(const Select& newRow) override;
};

} // namespace firm::payroll
