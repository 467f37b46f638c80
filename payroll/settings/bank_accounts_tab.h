#pragma once

#include "payroll/settings/settings_tab.h"

namespace firm::payroll {

// 银行明细表: the account into which each employee's pay is transferred.
class BankAccountsTab : public ListTab {
public:
    explicit BankAccountsTab(Client& payrollClient);

    void comeOnShow() override { listAll({"num"}); }

private:
    void afterAdding(const Select& newRow) override;
    void afterDeletingTheLast() override { entries.clear(Combo3); }
    void afterEditing() override { moveFocusTo(Text27); }
    void showDepartmentOf(const Row& employee);

    TextBox* Text27 = entryBox("Text27");
    TextBox* Text37 = entryBox("Text37");
    DisplayLabel* Label33 = displayLabel("Label33");
    ComboBox* Combo3 = entryCombo("Combo3", {"金穗卡", "金穗借记卡", "存折"});
};

} // namespace firm::payroll
