#include "payroll/frame/main_menu.h"

#include <QScopeGuard>

namespace firm::payroll {

Form1::Form1(Client& payrollClient) : PayrollWindow(payrollClient, "Form1") {
    addOption("Option1", "薪资计算");
    addOption("Option4", "应扣款项");
    addOption("Option5", "变动工资");
    addOption("Option6", "固定不变的工资");
    addOption("Option7", "不同岗位工资");
    addOption("Option2", "基本设定");
    Frame1->add("Option3", "结   束", endProgram);
    setContent({Frame1->page("薪资管理系统", 15.75)});
    openMaximised();
}

void Form1::addOption(const QString& name, const QString& caption) {
    Frame1->add(name, caption, [this, name] {
        const auto dus = qScopeGuard([this] { Frame1->clear(); });
        windows_.at(name)();
    });
}

} // namespace firm::payroll
