#pragma once

#include "payroll/settings/settings_tab.h"

namespace firm::payroll {

// 员工职等: each employee's grade and step.
class EmployeeGradesTab : public ListTab {
public:
    explicit EmployeeGradesTab(Client& payrollClient);

    void load() override { listAll(); }
    void listByNumber() { listAll({"num"}); }

private:
    void afterAdding(const Select& newRow) override;
    void afterRefusing() override { listByNumber(); }
    void afterDeletingTheLast() override {}
    void afterEditing() override { entries.clear(); }

    TextBox* Text41 = entryBox("Text41");
    TextBox* Text40 = entryBox("Text40");
};

} // namespace firm::payroll
