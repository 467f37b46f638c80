#include "payroll/settings/settings_window.h"

#include "payroll/settings/bank_accounts_tab.h"
#include "payroll/settings/departments_tab.h"
#include "payroll/settings/expatriates_tab.h"
#include "payroll/settings/grade_tabs.h"
#include "payroll/settings/tax_tab.h"

namespace firm::payroll {

template <class Tab>
Tab* Form3::addTab(Tab* tab) {
    SSTab1->addTab(tab, tab->place.caption);
    tabs_.push_back(tab);
    return tab;
}

Form3::Form3(Client& payrollClient) : PayrollWindow(payrollClient, "Form3") {
    constexpr int openingTab = 3;
    SSTab1->setObjectName("SSTab1");
    SSTab1->setUsesScrollButtons(false);
    addGradeTabs();
    addTab(new SettingsTab(client, {5, "费用区分表"}));
    employeeGrades_ = addTab(new EmployeeGradesTab(client));
    addTab(new TaxTab(client));
    departments_ = addTab(new DepartmentsTab(client));
    addTab(new BankAccountsTab(client));
    addTab(new ExpatriatesTab(client));
    SSTab1->setCurrentIndex(openingTab);
    connect(SSTab1, &QTabWidget::currentChanged, this,
            [this](int index) { guarded(this, [&] { turnTo(index); }); });
    connect(SSTab1, &QTabWidget::tabBarClicked, this, [this](int index) {
        if (index == SSTab1->currentIndex())
            guarded(this, [&] { turnTo(index); });
    });
    setContent({SSTab1, departmentNavigator()});
    openMaximised();
}

void Form3::addGradeTabs() {
    DataControl& grades = addTab(new GradePayTab(client))->grades();
    addTab(new AllowanceTab(client, {1, "岗位工资", "Toolbar2", "DataGrid1"}, grades,
                            {{{"Text18", "岗位工资", "mey"}}}));
    addTab(new AllowanceTab(client, {2, "住房补贴", "Toolbar3", "DataGrid3"}, grades,
                            {{{"Text19", "住房补贴", "house"}}}))
        ->focusBoxAfterGridClick();
    addTab(new AllowanceTab(client, {3, "主管加给", "Toolbar4", "DataGrid4"}, grades,
                            {{{"Text20", "主管加给", "mag"}}}));
    addTab(new AllowanceTab(client, {4, "加班费", "Toolbar5", "DataGrid5"}, grades,
                            {{{"Text21", "假日", "addda"}, {"Text22", "节日", "addta"}},
                             {{"Text23", "超时", "addhr"}, {"Text24", "上限", "addon"}}}));
}

// Leafs through the departments; nothing else follows it.
QWidget* Form3::departmentNavigator() {
    auto* navigator = new Toolbar(this, "Adodc7");
    navigator->setIconSize({16, 16});
    auto* current = new DisplayLabel(navigator, "department", 24);
    navigator->add("first", {}, Picture::First, [this] { Adodc7.moveFirst(); });
    navigator->add("previous", {}, Picture::Previous, [this] { Adodc7.stepBack(); });
    navigator->addWidget(current);
    navigator->add("next", {}, Picture::Next, [this] { Adodc7.stepForward(); });
    navigator->add("last", {}, Picture::Last, [this] { Adodc7.moveLast(); });
    Adodc7.moved.add([this, current] { current->setText(departmentItem(Adodc7["bmid"], Adodc7["bmname"])); });
    return navigator;
}

void Form3::load() {
    shared.currentTab = SSTab1->currentIndex();
    Adodc7.open(allDepartments());
    for (SettingsTab* tab : tabs_)
        tab->load();
}

void Form3::turnTo(int index) {
    shared.currentTab = index;
    SettingsTab* tab = tabs_.at(size_t(index));
    tab->comeOnShow();
    if (tab == departments_)
        employeeGrades_->listByNumber();
}

} // namespace firm::payroll
