/*
 * Records an employee's departure and lists the departures on file. The key event of the number
 * box looks the employee up and leaves the hidden key in lookedUp_; the resignation then passes
 * that key on with the number and the leaving date, so a lookup has to come first. Both the row a
 * resignation adds and the results of a search go to departures_, which feeds the grid.
 */
#include "hr/personnel/resignations_window.h"

#include "hr/frame/employee_window.h"
#include "hr/frame/find_dialog.h"
#include "hr/personnel/resignation_run.h"
#include "platform/text/dates.h"
#include <algorithm>

namespace firm::hr {

namespace {

// Puts the leaving date directly before writedate in the employee columns. Were writedate missing,
// find would give the end and the new column would come last.
GridColumns departureColumns() {
    GridColumns columns = employeeColumns();
    std::erase_if(columns, [](const GridColumn& column) { return column.name == "htdate"; });
    columns.insert(std::ranges::find(columns, "writedate", &GridColumn::name), {"lzd", "离职日期"});
    return columns;
}

} // namespace

Formlz::Formlz(Client& hrClient) : HrWindow(hrClient, "Formlz", "离职管理") {
    Textzgid->keyDown.add([this] { lookUpEmployee(); });
    Textbmname->inColour(red);
    chainByEnter({Textbmname, Text1});
    setContent({
        form({
            {{"工号", Textzgid},
             {"姓名", Textzgname},
             {"部门", Textbmname},
             {"离职日期", row({Text1, button("Command1", "离职", [this] { resignEmployee(); })})}},
            {{"开始日期", textdate1},
             {"结束日期", row({Textdate2, button("Command2", "查询", [this] { search(); })}), 3}},
        }),
        grid("DataGrid1", departures_, departureColumns()),
        row({stretch, button("Command6", "删除", [this] { deleteDeparture(); }),
             button("Command4", "刷新", [this] { departures_.requery(); }), closeButton("Command5", "返回")}),
    });
    resize(1280, 600); // room for most of the columns
}

void Formlz::lookUpEmployee() {
    lookedUp_ = 0; // also if the lookup fails
    lookedUp_ = EmployeeLookup{Textzgid, Textzgname, Textbmname}.show(database).key;
}

void Formlz::resignEmployee() {
    const std::optional<QDate> leavingDate = parseDate(Text1->text());
    if (!leavingDate)
        throw Refusal("日期录入有误"); // before the question, which it would otherwise make pointless
    if (!confirm("你确信该员工离职", "员工离职"))
        return;
    // The key comes from the last lookup, but the number from the box as it stands now. A number
    // retyped without a new lookup therefore matches no row and is refused, instead of removing
    // the employee found earlier.
    const std::optional<qint64> added = resign(database, lookedUp_, Textzgid->text(), *leavingDate);
    if (!added)
        throw Refusal("没有查到该员工。请输入在职员工的工号并按回车键，核对姓名后再办理离职。", Textzgid);
    departures_.adopt(*added);
}

void Formlz::search() {
    const std::optional<QDate> first = parseDate(textdate1->text());
    const std::optional<QDate> last = parseDate(Textdate2->text());
    // A name alone will do, but one date alone will not. A date that cannot be read counts as not
    // given, so with a name filled in it causes no refusal here.
    if (!(first && last) && Textzgname->isEmpty())
        throw Refusal("输入条件错误", textdate1);
    const Criteria chosen = Criteria().between("lzd", first, last).equals("zgname", Textzgname->text());
    departures_.open(Select("tzglz").where(chosen.condition(), chosen.values()));
}

void Formlz::deleteDeparture() {
    if (confirm("你确信吗？", "删除记录"))
        departures_.remove();
}

} // namespace firm::hr
