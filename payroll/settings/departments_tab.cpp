#include "payroll/settings/departments_tab.h"

#include "platform/text/text.h"

namespace firm::payroll {

DepartmentsTab::DepartmentsTab(Client& payrollClient)
    : ListTab(payrollClient, {8, "寄件部门", "Toolbar8", "DataGrid8"}, "vu7", {"num"}) {
    entries.addLine({{Combo2, "部门代号", "num", savedAsDepartmentCode}});
    GridColumns listed = entries.gridColumns();
    listed.push_back({"name", "部门名"});
    layOut(keys({}), {entries.layout()}, rows, listed);
}

void DepartmentsTab::display() {
    // A code of one character is padded, or ed would take the start of the name for its second.
    const QString code = trimBlanks(rows["num"].text());
    const QString name = trimBlanks(rows["name"].text());
    Combo2->display(name.isEmpty() ? code : code.leftJustified(2) + name);
}

Record DepartmentsTab::values() const {
    Record record = ListEditor::values();
    record["name"] = trimBlanks(namePart(Combo2->content()));
    return record;
}

void DepartmentsTab::afterAdding(const Select& /*newRow*/) {
    listAll();
    startNextEntry(Combo2);
}

} // namespace firm::payroll
