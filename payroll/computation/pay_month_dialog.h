#pragma once

#include "payroll/frame/payroll_window.h"
#include "platform/text/dates.h"

namespace firm::payroll {

// Asks for the month to be paid, and leaves its text in payMonth.
class Form7 : public PayrollWindow {
public:
    // Nothing if the dialog was left by "退出" or by its frame.
    static std::optional<Month> ask(Client& client, QWidget* opener);

private:
    explicit Form7(Client& payrollClient);
    void answer();

    MonthBox* MaskEdBox1 = monthBox("MaskEdBox1");
    std::optional<Month> month_;
};

} // namespace firm::payroll
