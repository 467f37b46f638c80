#include "payroll/settings/tax_tab.h"

#include "payroll/frame/tax_thresholds.h"

namespace firm::payroll {

// The table is that of the class, and unknown until one is chosen.
TaxTab::TaxTab(Client& payrollClient)
    : ListTab(payrollClient, {7, "纳税所得额", "Toolbar7", "DataGrid7"}, {}, {"moneystr", "moneyend"}) {
    entries.addLine({amount("Text45", "薪资所得额起", "moneystr", shown::nullAsZero),
                     amount("Text26", "薪资所得额迄", "moneyend", shown::nullAsZero),
                     amount("Text44", "适用税率", "men", shown::nullAsZero),
                     amount("Text43", "速扣数", "tea", shown::nullAsZero)});
    entries.chain();
    QLayout* classLine = form({{{"", row({Option3, Option4})}, {"起征额", Text25}}});
    layOut(keys({}), {classLine, entries.layout()}, rows, entries.gridColumns());
}

void TaxTab::comeOnShow() {
    if (client.shared.staffClass != StaffClass::NotChosen)
        choose(client.shared.staffClass);
}

void TaxTab::choose(StaffClass staffClass) {
    client.shared.staffClass = staffClass;
    table.name = isExpatriate() ? "vutw" : "vucn";
    (isExpatriate() ? Option3 : Option4)->setChecked(true);
    rows.close(); // should a query fail, the other class's brackets must not stay on show
    if (const std::optional<Row> thresholds = client.database.firstRow(Select("vu4")))
        Text25->display(shown::nullAsZero((*thresholds)[thresholdColumn()]));
    listAll();
}

void TaxTab::add() {
    requireClass();
    ListEditor::add();
}

void TaxTab::edit() {
    requireClass();
    ListEditor::edit();
}

void TaxTab::saveAlongside() {
    Fields box;
    box.bind({{Text25, thresholdColumn(), saved::asLeadingNumber}});
    saveTaxThresholds(client.database, box.read(client.database.columnsOf("vu4")));
}

void TaxTab::afterAdding(const Select& /*newRow*/) {
    listAll();
    startNextEntry(entries.boxes().front());
}

void TaxTab::requireClass() const {
    if (client.shared.staffClass == StaffClass::NotChosen)
        throw Refusal("请先选择台籍干部或国内人员。", Option3);
}

} // namespace firm::payroll
