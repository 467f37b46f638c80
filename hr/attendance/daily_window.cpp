/*
 * Offers two runs over a typed range of days, one that makes the daily rows and one that credits
 * overtime into them. Both read the dates before the hourglass and the run begin.
 */
#include "hr/attendance/daily_window.h"

#include "hr/attendance/daily_run.h"
#include "hr/frame/date_boxes.h"
#include "platform/ui/application.h"

namespace firm::hr {

Fmkqfx::Fmkqfx(Client& hrClient) : HrWindow(hrClient, "Fmkqfx", "考勤数据处理") {
    chainByEnter({Textdate1, Textdate2});
    setContent({
        form({{{"输入开始日期", Textdate1}, {"结束日期", Textdate2}},
              {{"处理进度", PBar1, 2}},
              {{"总体进度", PBar2, 2}}}),
        row({stretch, button("Command1", "确定", [this] { process(); }),
             button("Command3", "加班汇总", [this] { checkOvertime(); }), closeButton("Command2", "退出")}),
    });
}

DateRange Fmkqfx::typedDays() const {
    return rangeIn(Textdate1, Textdate2, "请输入日期", "没有输入日期");
}

void Fmkqfx::process() {
    const DateRange days = typedDays();
    const BusyCursor busy;
    processDays(database, days, PBar2->reporterWith(PBar1, days.days()));
}

void Fmkqfx::checkOvertime() {
    const DateRange days = typedDays();
    const BusyCursor busy;
    // creditOvertime() reports once for each entry, so in a range without entries the bar stays as
    // this call leaves it.
    PBar2->report(0, 0);
    creditOvertime(database, days, PBar2->reporter());
}

} // namespace firm::hr
