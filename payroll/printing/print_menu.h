#pragma once

#include "payroll/frame/option_menu.h"
#include "payroll/frame/payroll_window.h"

namespace firm::payroll {

// 列印种类: starts the salary table, the bank list or the pay slips.
class Form8 : public PayrollWindow {
public:
    explicit Form8(Client& payrollClient);

private:
    void printSalaryTable();
    void showBankLists();
    void showPaySlips();
    void withProgressBar(const Handler& print);

    ProgressBar* ProgressBar1 = progressBar("ProgressBar1");
    OptionMenu* Frame1 = new OptionMenu;
};

} // namespace firm::payroll
