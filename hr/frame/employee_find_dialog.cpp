/*
 * Lays out the search form for employees and turns its boxes into criteria joined by or, so an
 * employee who matches one of them is found. Picking a position or department fills a visible name
 * and a hidden code, and the search compares the code.
 */
#include "hr/frame/employee_find_dialog.h"

namespace firm::hr {
namespace {

// So a last date alone finds everyone who entered until then, and a first date alone finds nobody.
Value dateOrBaseDate(Box* box) {
    const Value date = dateCriterion(box);
    return date.isNull() ? QDate(1900, 1, 1) : date;
}

} // namespace

Dialogzgfind::Dialogzgfind(Client& hrClient) : FindDialog(hrClient, "Dialogzgfind", untitled) {
    QPushButton* pickPosition =
        pickButton("Command2", positionList("Dialogjob2"), nameAndCodeInto(Textjobname, Textjobid));
    QPushButton* pickDepartment =
        pickButton("Command1", departmentList("Dialogbm4", "部门档案查询"), nameAndCodeInto(Textbmname, Textbmid));
    layOut(form({
        {{"请输入查询工号", Textzgid}},
        {{"姓名", Textzgname}},
        {{"职务", row({Textjobname, pickPosition})}},
        {{"部门", row({Textbmname, pickDepartment})}},
        {{"入厂开始日期", Textdate1}},
        {{"入厂结束日期", Textdate2}},
    }));
}

Criteria Dialogzgfind::criteria() {
    // With both date boxes empty the range runs from 1900-01-01 to 1900-01-01, so it adds only
    // employees who entered on that very day.
    const Value first = dateOrBaseDate(Textdate1);
    return Criteria()
        .equals("zgid", Textzgid->text())
        .equals("zgname", Textzgname->text())
        .equals("bmid", Textbmid->text())
        .between("workdate", first, dateOrBaseDate(Textdate2))
        .equals("jobid", Textjobid->text());
}

} // namespace firm::hr
