/*
 * Looks up an employee when Enter is pressed in the number box and shows the name, department and
 * position; it saves nothing.
 */
#include "hr/personnel/contract_window.h"

namespace firm::hr {

Formht::Formht(Client& hrClient) : HrWindow(hrClient, "Formht", "合同管理") {
    Textzgid->enterPressed.add([this] { lookUpEmployee(); });
    setContent({
        form({
            {{"工号", Textzgid}, {"姓名", Textzgname}, {"部门", Textbmid}, {"职务", Textjobid}},
            {{"合同日期", textBox("Textdate1")},
             {"合同到期日期", row({textBox("Textdate2"), button("Command1", "查询")}), 3}},
        }),
        grid("DataGrid1", noRows_, {}),
    });
}

void Formht::lookUpEmployee() {
    const std::optional<Row> employee = findEmployee(database, Textzgid->text());
    // A number that finds nobody leaves the other boxes as they are.
    if (!employee)
        return;
    Textzgname->display((*employee)["zgname"]);
    // The department and the position appear as the codes stored in the employee row, since no
    // code table is consulted here.
    Textbmid->display((*employee)["bmid"]);
    Textjobid->display((*employee)["jobid"]);
}

} // namespace firm::hr
