/*
 * Fills and lists three monthly canteen reports, one by employee and two by department. A button
 * press reads the month and any further choice, has the run code stage the rows in the report's
 * table, and opens the list on that table again. Formftrp can load one department or all; the two
 * department reports share their layout and month check through DepartmentTotalsWindow and differ
 * in fill().
 */
#include "hr/canteen/meal_report_windows.h"

#include "hr/canteen/meal_reports_run.h"
#include "hr/frame/month_box.h"
#include "platform/ui/application.h"

namespace firm::hr {
namespace {

// The grid is listed anew after a refusal too.
void fillAndList(DataControl& listed, const Select& rows, const Handler& fill) {
    const BusyCursor busy;
    try {
        fill();
    } catch (const Refusal&) {
        // Other exceptions pass through without touching the list.
        listed.open(rows);
        throw;
    }
    listed.open(rows);
}

} // namespace

Formftrp::Formftrp(Client& hrClient)
    : DepartmentReportWindow(hrClient, "Formftrp", "员工就餐月明细报表", {"ftcrp", "zgid", "zgftrp.rpt"}) {
    const GridColumns columns{{"zgid", "工号"},  {"zgname", "姓名"}, {"bmname", "部门名"}, {"xgf", "早餐免"},
                              {"xzf", "早餐扣"}, {"zgf", "中餐免"},  {"zzf", "中餐扣"},    {"wgf", "晚餐免"},
                              {"wzf", "晚餐扣"}, {"ygf", "夜餐免"},  {"yzf", "夜餐扣"},    {"kqmonth", "月份"}};
    setContent({
        selection(departmentList("Dialogbm3", "部门档案查找")),
        captioned("月末汇总列表", grid("DG1", listed, columns)),
        row({"处理进度", PBar1}),
        row({button("Command2", "加载一个部门", [this] { loadOneDepartment(); }),
             button("Command1", "加载全部", [this] { loadAll(); }), emptyButton("Command4"),
             printButton("Command6"), closeButton("Command3", "返回")}),
    });
    resize(780, 560);
}

void Formftrp::loadOneDepartment() {
    fillAndList(listed, Select("ftcrp").orderBy({"zgid"}), [this] { loadMeals(chosenDepartment()); });
}

void Formftrp::loadAll() {
    // The empty braces make an optional without a value, which means all departments. This
    // listing, unlike the one for a single department, leaves out the rows numbered -1.
    fillAndList(listed, Select("ftcrp").where("zgid<>'-1'").orderBy({"zgid"}), [this] { loadMeals({}); });
}

void Formftrp::loadMeals(const std::optional<QString>& department) {
    const Month month = chosenMonth();
    if (!month.isValid())
        throw wrongMonth(Textmonth);
    // Stays empty when no department was chosen or its number has no name.
    const QString name = department ? departments.nameOf(database, *department).value_or("") : "";
    stageEmployeeMeals(database, month, department, PBar1->reporter());
    // Set last, so a refused or failed load keeps the previous subject.
    subject = {name, month.summaryKey()};
}

void DepartmentTotalsWindow::layOut(const std::vector<Item>& choices, const QString& fillCaption,
                                    GridColumns columns) {
    std::vector<Item> selection{"报表处理月份 ", Textmonth};
    selection.insert(selection.end(), choices.begin(), choices.end());
    setContent({
        row(selection),
        grid("DataGrid1", listed, std::move(columns)),
        row({button("Command1", fillCaption, [this] { fill(); }), previewButton("Command2"),
             printButton("Command6"), emptyButton("Command4"), closeButton("Command3", "返回")}),
    });
}

Month DepartmentTotalsWindow::chosenMonth() const {
    if (Textmonth->isEmpty())
        throw Refusal("请输入月份");
    return validMonthIn(Textmonth, client.today());
}

Formbmftc::Formbmftc(Client& hrClient)
    : DepartmentTotalsWindow(hrClient, "Formbmftc", "部门就餐汇总", {"bmftc", "bmid", "bmftcrp.rpt"}) {
    const GridColumns columns{{"bmid", "部门编号"}, {"bmname", "部门名称"}, {"xc", "宵夜次数"},
                              {"xcm", "宵夜金额"},  {"zc", "中餐次数"},     {"zcm", "中餐金额"},
                              {"wc", "晚餐次数"},   {"wcm", "晚餐金额"},    {"yc", "夜餐次数"},
                              {"ycm", "夜餐金额"},  {"cm", "合计金额"},     {"ftname", "饭厅名称"}};
    layOut({"选择餐厅", DCb1}, "加载数数", columns);
    resize(920, 520);
}

void Formbmftc::load() {
    DepartmentTotalsWindow::load();
    const QStringList canteens = CodeTable{"ftset", "arrid", "ftname"}.names(database);
    DCb1->setItems(canteens);
    // value(0) gives an empty text when there is no canteen, where plain indexing would fail.
    DCb1->setText(canteens.value(0));
}

void Formbmftc::fill() {
    // Does not go through load(), which would set the canteen back to the first one. The month is
    // read inside the handler, so a refusal over it also relists the table.
    fillAndList(listed, Select("bmftc"), [this] { stageDepartmentMeals(database, chosenMonth(), DCb1->text()); });
}

Formbmftk::Formbmftk(Client& hrClient)
    : DepartmentTotalsWindow(hrClient, "Formbmftk", "扣款部门汇总", {"bmftk", "bmid", "bmftkrp.rpt"}) {
    Textmonth->inColour(red);
    const GridColumns columns{{"bmid", "部门号"},  {"bmname", "名称"},  {"cxm", "旱餐扣款"}, {"czm", "中餐扣款"},
                              {"cwm", "晚餐扣款"}, {"cym", "夜餐扣款"}, {"cmonth", "月份"}};
    layOut({}, "加载数据", columns);
}

void Formbmftk::fill() {
    const BusyCursor busy;
    // On a refusal load() is not reached and the list stays as it was.
    stageDepartmentDeductions(database, chosenMonth());
    load();
}

} // namespace firm::hr
