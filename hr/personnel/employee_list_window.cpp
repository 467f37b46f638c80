/*
 * Collects employees into zgrep by repeated searches and shows them in a grid for printing. The
 * search button runs gather, which passes the boxes on as criteria and then reopens the grid
 * through listGathered. Loading the window uses the same listGathered, so rows still in the table
 * from earlier searches appear at once.
 */
#include "hr/personnel/employee_list_window.h"

#include "hr/frame/find_dialog.h"
#include "hr/personnel/employee_list_run.h"

namespace firm::hr {
namespace {

// A picked code stays in force until another is chosen, also behind an emptied box.
QString criterionIn(CodedBox* box) {
    return box->isEmpty() ? box->code->text() : box->content();
}

} // namespace

Formzgrep::Formzgrep(Client& hrClient)
    : ReportWindow(hrClient, "Formzgrep", "员工报表打印", {"zgrep", "zgid", "zgrep.rpt"}) {
    chainByEnter({Textzgid, Textzgid1});
    Textdate2->setAccessibleName("入厂日期");
    // The count follows the grid's data, so gather and load need not update it themselves.
    listed.changed.add([this] { showCountOf(listed); });

    // A pick fills both the name and the code behind it, and criterionIn depends on that code.
    QPushButton* pickPosition = pickButton("Command2", positionList("Dialogjob5"), nameAndCodeInto(Textjobname));
    QPushButton* pickDepartment =
        pickButton("Command1", departmentList("Dialogbm7", "部门选择"), nameAndCodeInto(Textbmname));
    // These are the columns of zgrep, which already holds names, so the grid needs no code lookup
    // for department, position, sex or education.
    const GridColumns columns{{"zgid", "工号"},      {"zgname", "姓名"},       {"sexname", "姓别"},
                              {"bmname", "部门"},    {"jobname", "职务"},      {"studyname", "学历"},
                              {"borth", "出生日期"}, {"workdate", "进厂日期"}, {"writedate", "转正日期"},
                              {"sfid", "身份证号"},  {"address", "家庭地址"}};
    setContent({
        form({
            {{"请输入工号", row({Textzgid, "--", Textzgid1})},
             {"姓名", Textzgname},
             {"职务", row({Textjobname, pickPosition})}},
            {{"入厂日期", row({Textdate1, "--", Textdate2})},
             {"部门", row({Textbmname, pickDepartment})},
             {"", row({button("OKButton", "查询", [this] { gather(); })})}},
        }),
        grid("DataGrid1", listed, columns),
        row({countLine(), stretch, printButton("Command6"), emptyButton("Command4"),
             closeButton("CancelButton", "返回")}),
    });
    resize(1100, 600); // room for the addresses
}

void Formzgrep::gather() {
    fillEmployeeList(database,
                     {.firstNumber = Textzgid->text(),
                      .lastNumber = Textzgid1->text(),
                      .name = Textzgname->text(),
                      .department = criterionIn(Textbmname),
                      .position = criterionIn(Textjobname),
                      .firstEntryDate = dateCriterion(Textdate1),
                      .lastEntryDate = dateCriterion(Textdate2)},
                     client.today());
    // The rows were written to the table directly, so the grid has to query it again to show them.
    listGathered();
}

void Formzgrep::listGathered() {
    listed.open(staging.rows().orderBy({"zgid"}));
}

} // namespace firm::hr
