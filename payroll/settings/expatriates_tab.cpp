#include "payroll/settings/expatriates_tab.h"

#include "payroll/frame/employee_lookup.h"
#include "platform/text/text.h"

#include <QScopeGuard>

namespace firm::payroll {

ExpatriatesTab::ExpatriatesTab(Client& payrollClient)
    : ListTab(payrollClient, {10, "台干工资", "Toolbar10", "DataGrid10"}, "vutaiwan", {"num"}) {
    entries.addLine({{Combo4, "单位", "unit", saved::asTyped},
                     trimmedText(Text30, "员工工号", "num"),
                     trimmedText(Label38, "姓名", "name")});
    entries.addLine({amount("Text31", "本薪", "cour"), amount("Text32", "岗位", "post"),
                     amount("Text33", "主管", "manag"), amount("Text34", "住房", "house"),
                     amount("Text35", "其他", "other")});
    entries.chain();
    Text30->changed.add(
        EmployeeLookup{client.hr, Text30, Label38, [this](const Row&) { namedNumber_ = number(); }, [] {}});
    layOut();
}

void ExpatriatesTab::display() {
    const auto named = qScopeGuard([this] { namedNumber_ = number(); }); // also if the lookup fails
    ListEditor::display();
}

// The label cannot be typed into, so a name left over from another number could not be put right.
Record ExpatriatesTab::values() const {
    Record record = ListEditor::values();
    if (number() != namedNumber_)
        record["name"] = "";
    return record;
}

void ExpatriatesTab::afterAdding(const Select& /*newRow*/) {
    listAll({"num"});
    startNextEntry(Text30);
}

QString ExpatriatesTab::number() const {
    return trimBlanks(Text30->text());
}

} // namespace firm::payroll
