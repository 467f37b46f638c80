#pragma once

#include "hr/personnel/employee_record_editor.h"

namespace firm::hr {

// 住宿管理: who lodges in the dormitory, one row per employee.
class Formzs : public EmployeeRecordEditor {
public:
    explicit Formzs(Client& hrClient);

private:
    void showEmployee(const Row& employee) override;
    void prepareEntry() override;
    void remove() override;
    void find() override;
    void check() override;

    TextBox* Textsdate = textBox("Textsdate");
    TextBox* Textedate = textBox("Textedate");
};

} // namespace firm::hr
