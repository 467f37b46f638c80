#pragma once

#include "payroll/frame/department_box.h"
#include "payroll/settings/settings_tab.h"

namespace firm::payroll {

// 台干工资: the standing monthly pay of the expatriate staff.
class ExpatriatesTab : public ListTab {
public:
    explicit ExpatriatesTab(Client& payrollClient);

    void load() override { Combo4->load(client.hr); }
    void comeOnShow() override { listAll(); }

private:
    void afterAdding(const Select& newRow) override;
    void afterEditing() override { moveFocusTo(Text30); }

    DepartmentNameBox* Combo4 = new DepartmentNameBox("Combo4");
    TextBox* Text30 = entryBox("Text30");
    DisplayLabel* Label38 = displayLabel("Label38");
};

} // namespace firm::payroll
