#pragma once

#include "payroll/settings/settings_tab.h"

namespace firm::payroll {

// 职等薪给表: the grades, each with its probation pay and the pay of its fifteen steps.
class GradePayTab : public ListTab {
public:
    explicit GradePayTab(Client& payrollClient);

    void load() override;
    void comeOnShow() override { display(); }

    // The allowance tabs walk this list too.
    DataControl& grades() { return rows; }

private:
    class UnitOptions;

    void display() override;
    Record values() const override;
    Record valuesToAdd() const override { return ListEditor::values(); }
    void afterAdding(const Select& newRow) override;
    void afterRefusing() override { listAll({"na1"}); }
    void afterDeletingTheLast() override {}
    void afterEditing() override { cli(); }
    void cli();

    TextBox* Text1;
    TextBox* Text2;
    UnitOptions* unit_;
};

// Fills further columns of the grades, one grade after another.
class AllowanceTab : public SettingsTab {
public:
    struct Allowance {
        QString box;
        QString caption;
        QString column;
    };

    AllowanceTab(Client& payrollClient, Place where, DataControl& grades,
                 const std::vector<std::vector<Allowance>>& lines);

    void comeOnShow() override { entries_.display(grades_); }
    void focusBoxAfterGridClick();

private:
    void store();
    void focusBox() const;

    DataControl& grades_;
    EntryForm entries_;
    Grid* grid_;
};

} // namespace firm::payroll
