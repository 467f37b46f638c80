/*
 * Turns the boxes of the find dialogs into search criteria. One family takes the department as a
 * name from a drop-down list and translates it into a code; the other lets pick buttons fill in
 * names and codes and compares the codes. Each base class builds the common boxes and criteria,
 * and the concrete dialogs lay them out in their constructors and may add boxes or conditions of
 * their own.
 */
#include "hr/personnel/find_dialogs.h"

namespace firm::hr {

DatedRecordFindDialog::DatedRecordFindDialog(Client& hrClient, const QString& name, const QString& title)
    : FindDialog(hrClient, name, title) {
    // The texts and the dates form two separate chains, with the drop-down list between them in
    // neither.
    chainByEnter({Textzgid, Textzgname});
    chainByEnter({Textdate1, Textdate2});
}

QLayout* DatedRecordFindDialog::boxes() const {
    return form({
        {{"请输入查询工号", Textzgid}},
        {{"姓名", Textzgname}},
        {{"部门", DCombo1}},
        {{"开始日期", Textdate1}},
        {{"结束日期", Textdate2}},
    });
}

Criteria DatedRecordFindDialog::criteria() {
    const std::optional<QString> department =
        DCombo1->isEmpty() ? std::nullopt : departments.codeOf(database, DCombo1->text());
    if (department)
        Textbmid->setText(*department);
    // Read in a statement of its own because C++ leaves the evaluation order of arguments open;
    // this way the start date is always read before the end date.
    const Value first = dateCriterion(Textdate1);
    return Criteria()
        .equals("zgid", criterion(Textzgid->text()))
        .equals("zgname", criterion(Textzgname->text()))
        .equals("bmid", criterion(department.value_or("")))
        .between("sdate", first, dateCriterion(Textdate2));
}

Dialogkhfind::Dialogkhfind(Client& hrClient) : DatedRecordFindDialog(hrClient, "Dialogkhfind", "输入查找条件") {
    layOut(boxes(), {button("Command2", "打印报表"), button("Command1", "未输入名单")});
}

Dialogjcfind::Dialogjcfind(Client& hrClient) : DatedRecordFindDialog(hrClient, "Dialogjcfind", "查询") {
    layOut(boxes());
}

void PickingFindDialog::layOutWith(const PickList& positionPicker, const QString& departmentPicker,
                                   const std::vector<std::vector<Cell>>& furtherLines) {
    // Each pick writes the name and the code together, but criteria() reads only the code, so a
    // name typed by hand does not narrow the search.
    QPushButton* pickPosition = pickButton("Command2", positionPicker, nameAndCodeInto(Textjobname, Textjobid));
    QPushButton* pickDepartment = pickButton("Command1", departmentList(departmentPicker, "部门选择"),
                                             nameAndCodeInto(Textbmname, Textbmid));
    std::vector<std::vector<Cell>> lines{
        {{"请输入查询工号", Textzgid}},
        {{"姓名", Textzgname}},
        {{"职务", row({Textjobname, pickPosition, Textjobid})}},
        {{"部门", row({Textbmname, pickDepartment, Textbmid})}},
    };
    // The common lines come first, whatever a dialog adds.
    lines.insert(lines.end(), furtherLines.begin(), furtherLines.end());
    layOut(form(lines));
}

Criteria PickingFindDialog::criteria() {
    return Criteria()
        .equals("zgid", Textzgid->text())
        .equals("zgname", Textzgname->text())
        .equals("bmid", Textbmid->text())
        .equals("jobid", Textjobid->text());
}

Dialogzs::Dialogzs(Client& hrClient) : PickingFindDialog(hrClient, "Dialogzs", "住宿人员查询") {
    layOutWith(positionList("Dialogjob4", "职务选择 "), "Dialogbm6",
               {{{"开始日期", Textdate1}}, {{"结束日期", Textdate2}}});
}

Criteria Dialogzs::criteria() {
    const Value first = dateCriterion(Textdate1);
    // Extends the common criteria with the period of the start date; the end of a stay is not
    // searched.
    return PickingFindDialog::criteria().between("sdate", first, dateCriterion(Textdate2));
}

Dialogxzfind::Dialogxzfind(Client& hrClient) : PickingFindDialog(hrClient, "Dialogxzfind", "薪资查找") {
    // Hidden, but still needed: the pick buttons write the codes into these boxes and the base
    // criteria read them from there.
    Textjobid->hide();
    Textbmid->hide();
    layOutWith(positionList("Dialogjob3"), "Dialogbm5", {{{"薪号", Textxzid}}});
}

Criteria Dialogxzfind::criteria() {
    return PickingFindDialog::criteria().equals("xzid", Textxzid->text());
}

} // namespace firm::hr
