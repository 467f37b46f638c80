#pragma once

#include "hr/frame/hr_window.h"

namespace firm::hr {

// 合同管理: no table stands behind it, and no menu item opens it. It only looks an employee up.
class Formht : public HrWindow {
public:
    explicit Formht(Client& hrClient);

private:
    void lookUpEmployee();

    DataControl noRows_{database};
    TextBox* Textzgid = textBox("Textzgid");
    TextBox* Textzgname = textBox("Textzgname");
    TextBox* Textbmid = textBox("Textbmid");
    TextBox* Textjobid = textBox("Textjobid");
};

} // namespace firm::hr
