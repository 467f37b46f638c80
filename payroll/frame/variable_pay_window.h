#pragma once

#include "payroll/frame/wage_input_window.h"

namespace firm::payroll {

// 变动工资: what one employee earns in one month besides, or in place of, the standing pay.
class Form5 : public MonthlyInputWindow {
public:
    explicit Form5(Client& payrollClient);

private:
    void afterAdding(const Select& newRow) override;
    void prepareDepartment();
};

} // namespace firm::payroll
