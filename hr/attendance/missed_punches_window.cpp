/*
 * Shows who did not punch near a chosen time and starts the search for it. search() reads the
 * boxes, has findMissedPunches() fill the staging table, and reopens the list through load().
 * Moving in the list copies the current row into the employee boxes by way of shown_.
 */
#include "hr/attendance/missed_punches_window.h"

#include "hr/attendance/missed_punches_run.h"
#include "hr/frame/date_boxes.h"

namespace firm::hr {

Formlosskq::Formlosskq(Client& hrClient)
    : ReportWindow(hrClient, "Formlosskq", "未曾刷卡查询", missedPunchStaging) {
    Texttimem->setText("0");
    chainByEnter({Textdate1, Textdate2});
    shown_.bind({{Textzgid, "zgid"}, {Textzgname, "zgname"}, {Textbmname, "bmid"}, {Textkqdate, "kqdate"}});
    listed.moved.add([this] { shown_.display(listed); });

    const GridColumns columns{
        {"zgid", "工号"}, {"zgname", "姓名"}, {"bmid", "部门编号"}, {"banlid", "班类"}, {"kqdate", "日期"}};
    setContent({
        row({"日期", Textdate1, "--", Textdate2, "时间", Texttimeh, "时", Texttimem, "分",
             button("Command1", "查询", [this] { search(); })}),
        row({"工号", Textzgid, "姓名", Textzgname, "部门", Textbmname, "日期", Textkqdate}),
        grid("DataGrid1", listed, columns),
        row({"合计", Textcount, "处理进度", PBar1}),
        row({stretch, previewButton("Command3"), printButton("Command4"), emptyButton("Command5"),
             closeButton("Command2", "返回")}),
    });
}

void Formlosskq::load() {
    listed.open(staging.rows().orderBy({"zgid"}));
    if (!listed.isEmpty())
        Textcount->display(countMissedPunches(database));
}

void Formlosskq::search() {
    // Both inputs are read before the run, so a refused time or date leaves the staging table as
    // it was.
    const double minute = typedMinute();
    const DateRange range = rangeOfAYearAtMostIn(Textdate1, Textdate2, "日期输入错误");
    const qint64 totalRow = findMissedPunches(database, range, minute, PBar1->reporter());
    load();
    // Takes the key of the total row just added and has to follow load(), which opens the list
    // anew.
    listed.listLast(totalRow);
    notify("处理完成");
}

double Formlosskq::typedMinute() const {
    const auto timeIn = [](TextBox* box, int largest) {
        return wholeNumberIn(box, 0, largest, Refusal("时间输入错误", box));
    };
    // 7 and 30 give 450; the limits keep the result between 0 and 1439.
    return 60 * timeIn(Texttimeh, 23) + timeIn(Texttimem, 59);
}

} // namespace firm::hr
