/*
 * Shows one staff class's threshold above the list of its brackets. The class lives in the
 * client's shared state, and choosing one decides the table, the threshold column and the rows
 * listed; add() and edit() refuse to run until that is done.
 */
#pragma once

#include "payroll/settings/settings_tab.h"

namespace firm::payroll {

// 纳税所得额: the tax threshold and the brackets of each of the two staff classes.
class TaxTab : public ListTab {
public:
    explicit TaxTab(Client& payrollClient);

    void comeOnShow() override;

private:
    void add() override;
    void edit() override;
    void saveAlongside() override;
    void afterAdding(const Select& newRow) override;
    void afterEditing() override { entries.clear(); }

    void choose(StaffClass staffClass);
    bool isExpatriate() const { return client.shared.staffClass == StaffClass::Expatriate; }
    // NotChosen falls to cnse as well, so a class must be set before this is asked.
    QString thresholdColumn() const { return isExpatriate() ? "twse" : "cnse"; }
    double storedThreshold() const;
    void withThreshold(const Handler& key);

    QRadioButton* Option3 = optionButton("Option3", "台籍干部", [this] { choose(StaffClass::Expatriate); });
    QRadioButton* Option4 = optionButton("Option4", "国内人员", [this] { choose(StaffClass::Domestic); });
    TextBox* Text25 = amountBox("Text25");
};

} // namespace firm::payroll
