#include "payroll/settings/settings_tab.h"

namespace firm::payroll {

Grid* SettingsTab::layOut(PayrollListToolbar::Buttons buttons, const std::vector<QLayout*>& frames,
                          DataControl& listed, const GridColumns& listedColumns) {
    buttons.push_back({Key::exi, [this] { window()->close(); }});
    std::vector<Item> content{new PayrollListToolbar(buttons, place.toolbar)};
    for (QLayout* boxes : frames)
        content.emplace_back(frame({}, boxes));
    auto* grid = new Grid(this, place.grid, listed, listedColumns);
    content.emplace_back(grid);
    setLayout(column(content));
    return grid;
}

ListTab::ListTab(Client& payrollClient, Place where, const QString& tableName, const QStringList& key)
    : SettingsTab(payrollClient, std::move(where)),
      ListEditor(this, payrollClient.database, {tableName, key, "己有相同员工编号,清重新确定....   "}) {}

} // namespace firm::payroll
