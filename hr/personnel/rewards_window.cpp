/*
 * Sets up the form for rewards and penalties over the table jc and leaves the general handling of
 * employee records to EmployeeRecordEditor. The constructor ties the boxes to their columns and
 * lays them out, and the overrides add what is particular to this form.
 */
#include "hr/personnel/rewards_window.h"

#include "hr/personnel/find_dialogs.h"
#include "platform/text/dates.h"

namespace firm::hr {

Formjc::Formjc(Client& hrClient)
    : EmployeeRecordEditor(hrClient, "Formjc", "员工奖惩管理", Select("jc").orderBy({"sdate", "zgid"})) {
    fields.bind({{Textsu, "su"}, {Textjcname, "jcid"}, {Textsdate, "sdate"}});
    // The employee alone does not identify a record here; the effective date goes with it.
    identifyByEmployeeAnd({"sdate"});
    chainByEnter({Textsu, Textjcname, Textsdate});

    QPushButton* pickCategory =
        pickButton("Command1", codeList("Dialogjc", untitled, rewardCategories), codeInto(Textjcname));
    const GridColumns columns{{"zgid", "工号"}, {"zgname", "姓名"},   {"bmid", "部门号"},   {"jobid", "职务号"},
                              {"su", "事由"},   {"jcid", "奖惩编号"}, {"sdate", "生效日期"}};
    setContent({
        toolbar(),
        form({
            employeeLine(),
            {{"事由", Textsu, 4}},
            {{"核定奖惩", row({Textjcname, pickCategory})}, {"生效日期", Textsdate}},
        }),
        listGrid("DataGrid1", columns),
    });
}

void Formjc::showEmployee(const Row& employee) {
    // The base class goes first, so the focus set afterwards is the one that stays.
    EmployeeRecordEditor::showEmployee(employee);
    moveFocusTo(Textsu);
}

void Formjc::find() {
    openFindDialog<Dialogjcfind>();
}

void Formjc::check() {
    requireFilled(Textsdate, {Textsu});
}

} // namespace firm::hr
