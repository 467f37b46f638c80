/*
 * Lists the punches of one employee, or the daily rows that begin and end on the same minute, for
 * a range of days. The base class builds the two shared lines of boxes, and its button calls the
 * query() of the window at hand, which reads the dates and opens rows. In Formkqr the employee
 * number is input to the query; in Formkqyc the employee boxes are read-only and follow the
 * current row.
 */
#include "hr/attendance/punch_query_windows.h"

#include "hr/frame/date_boxes.h"

namespace firm::hr {

QLayout* PunchQueryWindow::employeeLine() const {
    return row({"工号", Textzgid, "姓名", Textzgname, "部门", Textbmname});
}

QLayout* PunchQueryWindow::queryLine() {
    return row({"日期", Textdate1, "--", Textdate2, button("Command1", "确定", [this] { query(); }), stretch,
                closeButton("Command2", "返回")});
}

Formkqr::Formkqr(Client& hrClient) : PunchQueryWindow(hrClient, "Formkqr", "员工考勤记录查询") {
    Textzgid->keyDown.add([this] {
        // The lookup runs on every key, and the focus moves on only once it has found an employee.
        if (EmployeeLookup{Textzgid, Textzgname, Textbmname}.show(database).key != 0 && Textzgid->keyMovesOn())
            moveFocusTo(Textdate1);
    });
    const GridColumns columns{{"zgid", "工号"}, {"timeh", "时"},     {"timem", "分"},
                              {"week", "星期"}, {"arrid", "卡钟号"}, {"kqdate", "日期"}};
    setContent({employeeLine(), queryLine(), grid("DataGrid1", rows, columns)});
}

void Formkqr::query() {
    const DateRange days = rangeIn(Textdate1, Textdate2, "日期输入错误");
    rows.open(Select("kqrecord")
                  .whereEquals("zgid", Textzgid->text())
                  .where("kqdate between ? and ?", {days.first, days.last})
                  .orderBy({"kqdate"}));
}

Formkqyc::Formkqyc(Client& hrClient) : PunchQueryWindow(hrClient, "Formkqyc", "刷卡异常查询") {
    for (TextBox* box : std::vector<TextBox*>{Textzgid, Textzgname, Textbmname})
        box->inColour(red)->setReadOnly(true);
    chainByEnter({Textdate1, Textdate2});
    Textdate2->enterPressed.add([this] { query(); });
    CodeBoxLookup(database, departments, Textbmname->code, Textbmname, WhenUnknown::KeepTheName);
    rows.moved.add([this] {
        // A null column is skipped, so its box keeps its former contents.
        for (const Field& field : {Field{Textzgid, "zgid"}, {Textzgname, "zgname"}, {Textbmname->code, "bmid"}})
            if (const Value value = rows[field.column]; !value.isNull())
                field.box->display(value);
    });
    const GridColumns columns{{"zgid", "工号"},          {"zgname", "姓名"},      {"bmid", "部门编号"},
                              {"starttime", "开始分钟"}, {"endtime", "结束分钟"}, {"workdate", "日期"},
                              {"bid", "班别"},           {"losskqid", "缺勤"},    {"kweek", "星期"}};
    setContent({queryLine(), employeeLine(), captioned("员工考勤列表", grid("DataGrid1", rows, columns))});
    resize(680, 500);
}

void Formkqyc::query() {
    const DateRange days = rangeIn(Textdate1, Textdate2, "日期录入错误");
    // A day from 480 to 480 is listed, one from 480 to 1020 is not. A null time on either side
    // drops the row, since SQL does not count null as equal.
    rows.open(Select("worktime").where("starttime=endtime and workdate between ? and ?", {days.first, days.last}));
}

} // namespace firm::hr
