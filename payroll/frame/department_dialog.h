#pragma once

#include "payroll/frame/department_box.h"
#include "payroll/frame/payroll_window.h"

namespace firm::payroll {

// Asks for a month and a department, and leaves them in dlgMonth and dlgUnit.
class Form10 : public PayrollWindow {
public:
    // False if the dialog was closed by its frame.
    static bool ask(Client& client, QWidget* opener);

private:
    explicit Form10(Client& payrollClient);

    void load() override { Combo1->load(client.hr); }
    void answer();

    MonthBox* MaskEdBox1 = monthBox("MaskEdBox1");
    DepartmentBox* Combo1 = new DepartmentBox("Combo1");
    bool answered_ = false;
};

} // namespace firm::payroll
