#pragma once

#include "hr/personnel/employee_record_editor.h"

namespace firm::hr {

// 员工奖惩管理: rewards and penalties. A new record starts from the texts of the one shown before.
class Formjc : public EmployeeRecordEditor {
public:
    explicit Formjc(Client& hrClient);

private:
    void showEmployee(const Row& employee) override;
    void refresh() override { rows.requery(); }
    void find() override;
    void next() override { rows.moveNext(); }
    void check() override;

    TextBox* Textsu = textBox("Textsu");
    NameBox* Textjcname = nameBox("Textjcname", "Textjcid", rewardCategories);
    TextBox* Textsdate = textBox("Textsdate");
};

} // namespace firm::hr
