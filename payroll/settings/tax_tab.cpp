#include "payroll/settings/tax_tab.h"

#include "payroll/frame/entry_controls.h"
#include "payroll/frame/tax_thresholds.h"

#include <QScopeGuard>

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
    // Should a query fail, no class is chosen, and nothing of the other one is left to be saved.
    auto unchoose = qScopeGuard([this] {
        client.shared.staffClass = StaffClass::NotChosen;
        clearOptions({Option3, Option4});
        Text25->setText({});
    });
    if (rows.hasRow())
        entries.clear();
    rows.close();
    client.shared.staffClass = staffClass;
    table.name = isExpatriate() ? "vutw" : "vucn";
    (isExpatriate() ? Option3 : Option4)->setChecked(true);
    Text25->display(storedThreshold());
    listAll();
    unchoose.dismiss();
}

double TaxTab::storedThreshold() const {
    const TaxThresholds thresholds = loadTaxThresholds(client.database);
    return isExpatriate() ? thresholds.twse : thresholds.cnse;
}

void TaxTab::add() {
    withThreshold([this] { ListEditor::add(); });
}

void TaxTab::edit() {
    withThreshold([this] { ListEditor::edit(); });
}

// A changed threshold is saved even if there is no bracket to go with it.
void TaxTab::withThreshold(const Handler& key) {
    if (client.shared.staffClass == StaffClass::NotChosen)
        throw Refusal("请先选择台籍干部或国内人员。", Option3);
    // It is stored with every bracket, and an empty one must not tax the whole pay.
    const std::optional<double> threshold = numberIn(Text25);
    if (!threshold)
        throw refusalOf(Text25, "请输入数字");
    try {
        key();
    } catch (const NoRowToWrite&) {
        if (*threshold == storedThreshold())
            throw;
        saveAlongside();
        showNotice(this, "起征额已保存，税率表没有改变。");
    }
}

void TaxTab::saveAlongside() {
    Fields box;
    box.bind({{Text25, thresholdColumn(), savedAsAmount}});
    saveTaxThresholds(client.database, box.read(client.database.columnsOf("vu4")));
}

void TaxTab::afterAdding(const Select& /*newRow*/) {
    listAll();
    startNextEntry(entries.boxes().front());
}

} // namespace firm::payroll
