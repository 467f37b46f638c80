/*
 * Edits the dormitory records in zsred, using the shared employee editor for the number, the
 * lookup and the copied fields. This window adds the start and end dates, the rule that the stay
 * may not end before it starts, and its own find dialog.
 */
#include "hr/personnel/dormitory_window.h"

#include "hr/personnel/find_dialogs.h"
#include "platform/text/dates.h"

namespace firm::hr {

Formzs::Formzs(Client& hrClient)
    : EmployeeRecordEditor(hrClient, "Formzs", "住宿管理", Select("zsred").where("zgid<>''").orderBy({"zgid"})) {
    // These bindings add to those of the base constructor, so fields.clear() below also empties
    // the employee's boxes.
    fields.bind({{Textsdate, "sdate"}, {Textedate, "edate", saved::ifFilled}});
    identifyByEmployeeAnd();
    showEmployeeInRed();

    const GridColumns columns{{"zgid", "工号"},  {"zgname", "姓名"},    {"bmid", "部门"},
                              {"jobid", "职务"}, {"sdate", "开始日期"}, {"edate", "结束日期"}};
    setContent({
        toolbar(),
        form({employeeLine(), {{"开始日期", Textsdate}, {"结束日期", Textedate}}}),
        listGrid("DataGrid1", columns),
        countLine(),
    });
}

void Formzs::showEmployee(const Row& employee) {
    EmployeeRecordEditor::showEmployee(employee);
    moveFocusTo(Textsdate);
}

void Formzs::prepareEntry() {
    EmployeeRecordEditor::prepareEntry();
    fields.clear();
}

void Formzs::remove() {
    deleteAfterQuestion();
    // With no row left to show, the boxes would go on displaying the deleted record.
    if (!rows.hasRow())
        fields.clear();
}

void Formzs::find() {
    openFindDialog<Dialogzs>();
}

void Formzs::check() {
    requireFilled(Textsdate);
    const std::optional<QDate> end = parseDate(Textedate->text());
    // requireFilled has already refused a start that is no date, so it can be dereferenced here.
    // Without a readable end there is nothing to compare, and an end on the starting day passes.
    if (end && *end < *parseDate(Textsdate->text()))
        throw refusalOf(Textedate, "早于开始日期，记录没有保存。");
}

} // namespace firm::hr
