/*
 * Edits the salary changes kept in xzhd, one row per change, on top of EmployeeRecordEditor. The
 * constructor binds the boxes to columns, names the ones copied from the employee and has the
 * total worked out from the pay items. Loading fills the list of remarks before the records. The
 * overrides call the base class first and then add their own step, such as moving the focus or
 * showing the count.
 */
#include "hr/personnel/salary_changes_window.h"

#include "hr/personnel/find_dialogs.h"
#include "platform/text/numbers.h"
#include <cmath>

namespace firm::hr {

namespace {

// Only the column of names is given, since the table serves just to fill the choices of DC1.
const CodeTable remarks{.table = "xzset", .nameColumn = "xzsetname"};

} // namespace

Formxz::Formxz(Client& hrClient)
    : EmployeeRecordEditor(hrClient, "Formxz", "薪资变更", Select("xzhd").where("zgid<>''").orderBy({"zgid"})) {
    // Added to the base class's list, so whatever is locked there stays locked.
    lockedWhileAdding.push_back(Command::Exit);
    fields.bind({{Textstudyname, "studyid"},
                 {Textworkdate, "workdate"},
                 {Textwritedate, "writedate"},
                 {Textjobc, "jobc"},
                 {Textjobj, "jobj"},
                 {Text1xzid, "xzid"},
                 {Textxben, "xben"},
                 {Textxjob, "xjob"},
                 {Textxhouse, "xhouse"},
                 {Textxmange, "xmange"},
                 {Textxfull, "xfull"},
                 {Textxother, "xother"},
                 {Textxcount, "xcount"},
                 {Textsxdate, "sxdate"},
                 {DC1, "beizu"},
                 {Textxzname, "xzl"}});
    // Textjobc is the one box here whose column differs from the binding above: jobcid in this
    // list, jobc in the other. The rest have the same name in both, and the base class's own
    // copied fields are kept.
    copiedFields.insert(copiedFields.end(), {{Textstudyname, "studyid"},
                                             {Textworkdate, "workdate"},
                                             {Textwritedate, "writedate"},
                                             {Textjobc, "jobcid"},
                                             {Textjobj, "jobj"}});
    // 合计 is only ever what the items give, read as the save reads them.
    const std::vector<TextBox*> items = payItems();
    // The boxes watched are the very ones that addUpPay adds up, as both lists come from payItems.
    workOutFrom({items.begin(), items.end()}, {Textxcount}, [this] { addUpPay(); });
    chainByEnter({Text1xzid, Textxben, Textxjob, Textxhouse, Textxmange, Textxfull, Textxother, Textsxdate, DC1,
                  Textxzname});
    showEmployeeInRed();
    Textstudyname->inColour(red);

    setContent({toolbar(), salaryFrame(), changesGrid(), countLine()});
}

QGroupBox* Formxz::salaryFrame() {
    QPushButton* pickCategory =
        pickButton("Command5", codeList("Dialogxz", "薪资类别选择", salaryCategories), codeInto(Textxzname));
    // Lengthens the base class's employee line by one cell, so the education level stands in the
    // same row as the employee.
    std::vector<Cell> employee = employeeLine();
    employee.push_back({"学历", Textstudyname});
    QGroupBox* frame =
        group("职员薪资",
              form({
                  employee,
                  {{"进厂日期", Textworkdate},
                   {" 转正日期", Textwritedate},
                   {"", row({Textjobc, "等", Textjobj, "级"})},
                   {"薪号", Text1xzid}},
                  {{"本薪", Textxben},
                   {"岗位", Textxjob},
                   {"住房", Textxhouse},
                   {"主管", Textxmange},
                   {"满勤", Textxfull},
                   {"其他", Textxother},
                   {"合计", Textxcount}},
                  {{"生效日期", Textsxdate}, {"备注", DC1, 2}, {"薪资类型", row({Textxzname, pickCategory}), 2}},
              }));
    frame->setObjectName("Framexz");
    return frame;
}

Grid* Formxz::changesGrid() {
    const GridColumns columns{{"zgid", "工号"},         {"zgname", "姓名"},  {"bmid", "部门"},
                              {"jobid", "职务"},        {"studyid", "学历"}, {"writedate", "转正日期"},
                              {"workdate", "进厂日期"}, {"xzid", "薪号"},    {"jobc", "等"},
                              {"jobj", "级"},           {"xben", "本薪"},    {"xjob", "岗位"},
                              {"xhouse", "住房"},       {"xmange", "主管"},  {"xfull", "满勤"},
                              {"xother", "其他"},       {"xcount", "合计"},  {"sxdate", "生效日期"},
                              {"beizu", "备注"},        {"xzl", "薪资类型"}};
    return listGrid("DataGrid1", columns);
}

void Formxz::load() {
    // Filled before the base class loads, so DC1 has its choices by the time a record is shown.
    DC1->setItems(remarks.names(database));
    EmployeeRecordEditor::load();
}

// The items that make up the total. An item added here is both watched and summed, but it still
// needs its own binding, place in the form and grid column.
std::vector<TextBox*> Formxz::payItems() const {
    return {Textxben, Textxjob, Textxhouse, Textxmange, Textxfull, Textxother};
}

// While an item holds no number, no total is shown; one too large to store is refused by its column.
void Formxz::addUpPay() {
    // Items of 1200, 300, 100, 0, 50 and 20 give 1670. When sumIn returns nothing, this method
    // does not write to Textxcount.
    const std::vector<TextBox*> items = payItems();
    if (const std::optional<double> total = sumIn({items.begin(), items.end()}))
        Textxcount->setText(plainText(*total));
}

void Formxz::showEmployee(const Row& employee) {
    // The focus moves last, to the first box of the Enter chain.
    EmployeeRecordEditor::showEmployee(employee);
    moveFocusTo(Text1xzid);
}

void Formxz::prepareEntry() {
    // Comes first, so that the row and the cleared boxes set below have the last word.
    EmployeeRecordEditor::prepareEntry();
    keptRow = 0; // 取消 returns to the first row
    // These three tend to be the same for a whole round of changes.
    fields.clear({Textxfull, Textsxdate, Textxzname});
}

void Formxz::refresh() {
    EmployeeRecordEditor::refresh();
    // Has to follow the base class's refresh, so that the count is shown for the refreshed list.
    showCount();
}

void Formxz::find() {
    openFindDialog<Dialogxzfind>();
}

} // namespace firm::hr
