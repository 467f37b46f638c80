#pragma once

#include "payroll/frame/payroll_window.h"
#include "payroll/settings/employee_grades_tab.h"

#include <QTabWidget>

namespace firm::payroll {

// 基本设定: one tab for each of the tables that the payroll run and the prints go by.
class Form3 : public PayrollWindow {
public:
    explicit Form3(Client& payrollClient);

    void load() override;

private:
    template <class Tab>
    Tab* addTab(Tab* tab);
    void addGradeTabs();
    QWidget* departmentNavigator();
    void turnTo(int index);

    QTabWidget* SSTab1 = new QTabWidget(this);
    std::vector<SettingsTab*> tabs_;
    EmployeeGradesTab* employeeGrades_;
    SettingsTab* departments_;
    DataControl Adodc7{client.hr};
};

} // namespace firm::payroll
