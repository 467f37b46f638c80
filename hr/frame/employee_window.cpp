/*
 * Edits the employee file in a form and a grid over the rows of tzg. The constructor binds the
 * boxes to their columns with save rules, sets what identifies an employee and which tables refer
 * to one, and then lays the window out. The boxes for department, position, marital status,
 * education and sex show names but give codes to the save. A find opens Dialogzgfind, whose
 * criteria come back to this window's list.
 */
#include "hr/frame/employee_window.h"

#include "hr/frame/employee_find_dialog.h"
#include "platform/text/dates.h"
#include "platform/text/text.h"

namespace firm::hr {
namespace {

// Changes its own copy of the shared department list. back() needs at least one column in it.
PickList Dialogbm() {
    PickList list = departmentList("Dialogbm", "部门档案查找");
    list.rows = list.rows.orderBy({"bmid"});
    list.columns.back().caption = "bmmc_e";
    return list;
}

PickList Dialogstudy() {
    return {.name = "Dialogstudy",
            .title = untitled,
            .rows = Select("tstudy"),
            .columns = captionedByName({"studyid", "studyname"}),
            .gridName = "DataGrid1",
            .navigator = PickList::Navigator::AboveGrid};
}

PickList Dialogmarry() {
    PickList list = codeList("Dialogmarry", untitled, maritalStatuses);
    list.navigator = PickList::Navigator::BelowGrid;
    return list;
}

// The payroll client looks an employee up only once the box holds four characters.
std::optional<Value> savedAsEmployeeNumber(const QString& content) {
    // "0012" passes and "12" is refused. An empty box passes this check and is left to ifFilled.
    if (!content.isEmpty() && content.size() != 4)
        throw UnfitValue("zgid", "必须是四个字符，记录没有保存。");
    return saved::ifFilled(content);
}

// The rows of the catalog that find their employee by the number. The reports' staging tables are left out, as
// each print fills them anew.
const std::vector<Naming> rowsNamingEmployees{
    {"kh", "zgid", "卡号"},
    {"kqrecord", "zgid", "考勤刷卡", "kqdate"},
    {"kqwrite", "zgid", "考勤登记", "wdate"},
    {"worktime", "zgid", "每日考勤", "workdate"},
    {"kqcount", "zgid", "考勤月末汇总", "kqmonth"},
    {"ftkq", "zgid", "就餐刷卡", "kqdate"},
    {"ftcount", "zgid", "就餐月末汇总", "kmonth"},
    {"khrecord", "zgid", "员工考核"},
    {"jc", "zgid", "员工奖惩", "sdate"},
    {"zsred", "zgid", "住宿管理"},
    {"xzhd", "zgid", "薪资变更"},
};

} // namespace

GridColumns employeeColumns() {
    return {{"zgid", "工号"},     {"zgname", "姓名"},        {"sex", "性别"},          {"workdate", "进厂日期"},
            {"bmid", "部门"},     {"writedate", "转正日期"}, {"jobid", "职务"},        {"jobcid", "职等"},
            {"jobj", "级别"},     {"borth", "出生日期"},     {"jaddress", "家庭地址"}, {"marry", "婚否"},
            {"lxname", "联系人"}, {"lxtel", "电话"},         {"sfid", "身份证"},       {"studyid", "学历编号"},
            {"banlid", "班类"},   {"xzl", "薪资类别"},       {"htdate", "合同日期"}};
}

// Opens on the employees whose number is not empty. A null number is left out as well, because SQL
// does not count a comparison with null as true.
fmzg::fmzg(Client& hrClient)
    : RecordToolbarEditor(hrClient, "fmzg", "员工管理", Select("tzg").where("zgid<>''").orderBy({"zgid"})) {
    deleteQuestion = {"你确信吗？", "删除记录"};
    saveQuestion = {"你确信要保存", "保存数据"};
    // The entries, cards and summaries of an employee find their employee by the number.
    identifyRowsBy({{"zgid"}, [](const Row& holder) {
                        return quoted(holder["zgid"].text()) + "已是" + quoted(holder["zgname"].text()) +
                               "的工号，记录没有保存。";
                    }});
    // Someone who leaves leaves by 离职管理, which keeps the history under the number and removes the cards.
    keepKeysNamedBy(rowsNamingEmployees);

    // In the order of the Enter chain. An empty box leaves its column as it is.
    using saved::ifFilled;
    // A name box can be bound to a code column, such as txtbmname to bmid, because its content()
    // gives the code behind the name it shows. Textbid shows the bare code and has no such check
    // of its own, so its rule looks the code up in the table.
    fields.bind({
        {txtzgid, "zgid", savedAsEmployeeNumber},
        {txtbmname, "bmid", ifFilled},
        {txtwritedate, "writedate", ifFilled},
        {Textbid, "banlid", savedAsCodeOf(database, shiftClasses)},
        {txtzgname, "zgname", ifFilled},
        {txtjobname, "jobid", ifFilled},
        {txtworkdate, "workdate", ifFilled},
        {txtjobcid, "jobcid", ifFilled},
        {txtjobj, "jobj", ifFilled},
        {txtsfid, "sfid", ifFilled},
        {Textht, "htdate", ifFilled},
        {txtborth, "borth", ifFilled},
        {txtmarry, "marry", ifFilled},
        {txtstudyname, "studyid", ifFilled},
        {txtlxname, "lxname", ifFilled},
        {txtlxtel, "lxtel", ifFilled},
        {Txtsexname, "sex", ifFilled},
        {txtjaddress, "jaddress", ifFilled},
    });
    chainByEnter(fields.boxes());
    // The address stands last in the bound list, so Enter there ends one employee and begins the
    // next.
    txtjaddress->enterPressed.add([this] { beginNextEmployee(); });

    setContent({toolbar(), basicData(), personalData(), employeeGrid(), countLine()});
    setModifyTip("员工离职");
    openMaximised();
}

// The pick lists put a code into the box. The two name boxes turn it into its name as soon as it
// stands there, while Textbid goes on showing the code.
QGroupBox* fmzg::basicData() {
    QPushButton* pickDepartment = pickButton("Command1", Dialogbm(), codeInto(txtbmname));
    QPushButton* pickPosition = pickButton("Command2", positionList("Dialogjob"), codeInto(txtjobname));
    QPushButton* pickShiftClass =
        pickButton("Command4", shiftClassList("Dialogbanl", "班别类型选择"), codeInto(Textbid));
    return group("基本资料", form({
                                 {{"工号", txtzgid},
                                  {"部门", row({txtbmname, pickDepartment})},
                                  {"转正日期", txtwritedate},
                                  {"班别", row({Textbid, pickShiftClass})}},
                                 {{"姓名", txtzgname},
                                  {"职务", row({txtjobname, pickPosition})},
                                  {"入厂日期", txtworkdate},
                                  {"职等", txtjobcid}},
                                 {{"级别", txtjobj}, {"身份号码", txtsfid}, {"合同日期", Textht}},
                             }));
}

QGroupBox* fmzg::personalData() {
    QPushButton* pickMarital = pickButton("Command6", Dialogmarry(), codeInto(txtmarry));
    QPushButton* pickEducation = pickButton("Command3", Dialogstudy(), codeInto(txtstudyname));
    return group("个人资料", form({
                                 {{"出生日期", txtborth},
                                  {"婚姻", row({txtmarry, pickMarital})},
                                  {"学历", row({txtstudyname, pickEducation})}},
                                 {{"联系人姓名", txtlxname}, {"联系电话", txtlxtel}, {"性别", Txtsexname}},
                                 {{"联系地址", txtjaddress, 3}},
                             }));
}

Grid* fmzg::employeeGrid() {
    Grid* employees = listGrid("DataGrid1", employeeColumns());
    employees->allowStepKeys();
    return employees;
}

// What has been typed is never thrown away: the next row begins only once this one is written.
void fmzg::beginNextEmployee() {
    // save() runs only if something typed is still unsaved. When it reports failure, the return
    // comes before beginEntry(), so the form keeps the current entry.
    if (holdsUnsavedTyping() && !save())
        return;
    // The new entry starts with today's date, as the client gives it, already in txtwritedate.
    beginEntry({{txtwritedate, dateText(client.today())}});
}

void fmzg::remove() {
    // Nothing moves if the deletion did not take place. If it leaves no current row, the list goes
    // to its last row.
    if (deleteAfterQuestion() && !rows.hasRow())
        rows.moveLast();
}

void fmzg::refresh() {
    // The fresh Select carries none of a find's criteria, so a list narrowed by one widens again.
    // The count comes after it, as it must count the newly opened rows.
    rows.open(Select("tzg").where("zgid<>'-1'").orderBy({"zgid"}));
    showCount();
    browse();
}

void fmzg::find() {
    openFindDialog<Dialogzgfind>();
}

void fmzg::next() {
    // Without a current row there is nothing to step on from, so the list goes to its last row
    // instead.
    if (rows.hasRow())
        rows.moveNext();
    else
        rows.moveLast();
}

void fmzg::check() {
    // One readable date among the entry date and the birth date is enough to pass; the refusal
    // below is for the case that neither can be read.
    if (parseDate(txtworkdate->text()) || parseDate(txtborth->text()))
        return;
    // Chooses the box to blame: the entry date if it holds text, otherwise the birth date. With an
    // empty entry date and "19x" as birth date, the refusal names txtborth. With both empty there
    // is no text to blame, so the Refusal carries no box.
    TextBox* wrong = txtworkdate->isEmpty() ? txtborth : txtworkdate;
    throw wrong->isEmpty() ? Refusal("日期录入有误") : refusalOf(wrong, "日期录入有误");
}

} // namespace firm::hr
