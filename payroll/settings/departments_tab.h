#pragma once

#include "payroll/frame/department_box.h"
#include "payroll/settings/settings_tab.h"

namespace firm::payroll {

// 寄件部门: the departments that are paid from variable pay. One box holds both code and name.
class DepartmentsTab : public ListTab {
public:
    explicit DepartmentsTab(Client& payrollClient);

    void load() override { Combo2->load(client.hr); }
    void comeOnShow() override { listAll(); }

private:
    void display() override;
    Record values() const override;
    void afterAdding(const Select& newRow) override;
    void afterEditing() override { entries.clear(); }

    DepartmentBox* Combo2 = new DepartmentBox("Combo2");
};

} // namespace firm::payroll
