/*
 * Assembles the windows that edit one wage table in a grid. A derived constructor first adds its
 * entry lines and lookups and then calls layOut, which builds toolbar, heading, boxes and grid and
 * opens the window. MonthlyInputWindow puts the boxes for month, department and employee ahead of
 * whatever its derived class adds.
 */
#include "payroll/frame/wage_input_window.h"

#include "payroll/frame/condition_dialog.h"

namespace firm::payroll {

WageInputWindow::WageInputWindow(Client& payrollClient, const QString& name, const QString& tableName,
                                 const QStringList& key)
    : PayrollWindow(payrollClient, name),
      ListEditor(this, payrollClient.database, {tableName, key, "己有相同了资料,清重新确定....   "}) {}

void WageInputWindow::layOut(const QString& heading, const GridColumns& listed,
                             PayrollListToolbar::Buttons ownKeys) {
    // The shared keys frame the window's own: search and list all come first, then for instance
    // key cre, and exi is last.
    ownKeys.insert(ownKeys.begin(), {{Key::ser, [this] { search(); }}, {Key::al, [this] { listAll(); }}});
    ownKeys.push_back({Key::exi, [this] { close(); }});
    std::vector<Item> content{new PayrollListToolbar(keys(ownKeys))};
    if (!heading.isEmpty()) {
        QLabel* title = label(heading, "Label1");
        title->setFont(chineseFont(21.75));
        title->setAlignment(Qt::AlignCenter);
        content.emplace_back(title);
    }
    content.insert(content.end(), {frame("Frame1", entries.layout()), grid("DataGrid1", rows, listed)});
    setContent(content);
    entries.chain();
    openMaximised();
}

void WageInputWindow::search() {
    Form6::ask(client, this);
    // The condition travels through the shared variables, so it is read only after the dialog has
    // returned.
    rows.open(rowsMeeting(database, table.name, shared.whereClause));
}

MonthlyInputWindow::MonthlyInputWindow(Client& payrollClient, const QString& name, const QString& tableName)
    : WageInputWindow(payrollClient, name, tableName, {"yearmon", "unit", "num"}) {
    identifying = {"num"}; // an employee may be without a department
    entries.addLine({{MaskEdBox1, "年月", "yearmon", savedAsPayMonth},
                     {Combo1, "单位", "unit", savedAsDepartmentCode},
                     {Text10, "工号", "num"},
                     {Label14, "姓名", "name"}});
}

void MonthlyInputWindow::load() {
    Combo1->load(client.hr);
    listAll({"yearmon", "num"});
}

} // namespace firm::payroll
