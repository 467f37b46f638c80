#include "hr/canteen/meal_analysis_window.h"

#include "hr/canteen/meal_analysis_run.h"
#include "hr/frame/find_dialog.h"
#include "platform/ui/application.h"

namespace firm::hr {

Formftfx::Formftfx(Client& hrClient) : HrWindow(hrClient, "Formftfx", "就餐分析") {
    const GridColumns columns{{"zgid", "工号"},       {"timeh", "时"},     {"timem", "分"},
                              {"week", "星期"},       {"arrid", "卡钟号"}, {"kqdate", "日期"},
                              {"kqtime", "刷卡分钟"}, {"rq", "月日"},      {"donedate", "读取日期"},
                              {"cbid", "餐别"},       {"gf", "免费"},      {"zf", "扣款"}};
    setContent({
        row({"开始日期", Textdate1, "结束日期", Textdate2, button("Command1", "开始分析", [this] { analyse(); }),
             button("Command3", "删除重复"), closeButton("Command2", "退出")}),
        grid("DataGrid1", punches_, columns),
        row({"处理进度", PBar1}),
        row({"总体进度", PBar2}),
    });
    openMaximised();
}

DateRange Formftfx::chosenDays() const {
    if (Textdate1->text().trimmed().isEmpty() || Textdate2->text().trimmed().isEmpty())
        throw Refusal("请输入日期", Textdate1, "没有输入日期");
    return {dateCriterion(Textdate1).date(), dateCriterion(Textdate2).date()};
}

void Formftfx::analyse() {
    const DateRange range = chosenDays();
    const BusyCursor busy;
    const MealWindows windows = loadMealWindows(database);
    if (windows.empty() || range.days() < 1)
        return;
    // The run takes each day through all the windows at once, so the second bar shows their share of the work.
    const int windowCount = int(windows.size());
    analyseMeals(database, range, [&](int done, int days) {
        PBar1->report(done, days);
        PBar2->report(windowCount * done / days, windowCount);
    });
    // The casts let a window begin or end at a fraction of a minute, as the editor does.
    punches_.open(Select("ftkq").where("kqdate=? and kqtime>=cast(? as float) and kqtime<=cast(? as float)",
                                       {range.last, windows.back().first, windows.back().last}));
}

} // namespace firm::hr
