#include "hr/personnel/assessments_window.h"

#include "hr/personnel/assessment_list_run.h"
#include "hr/personnel/assessment_list_window.h"
#include "hr/personnel/find_dialogs.h"
#include "platform/text/dates.h"
#include "platform/text/numbers.h"
#include "platform/text/text.h"

namespace firm::hr {

namespace {

const CodeTable quarters{"jd", "jdid", "jdname"};

} // namespace

Formkh::Formkh(Client& hrClient)
    : EmployeeRecordEditor(hrClient, "Formkh", "考核管理", Select("khrecord").orderBy({"zgid", "jdname"})) {
    fields.bind({
        {Textmaker, "maker"},
        {Textaddm, "addm"},
        {Textmcount, "mcount"},
        {Textdjname, "djname"},
        {DC1, "jdname"},
        {textsdate, "sdate"},
    });
    identifyByEmployeeAnd({"sdate", "jdname"});
    // The total and the grade are only ever what the marks give, read as the save reads them.
    workOutFrom({Textmaker, Textaddm}, {Textmcount, Textdjname}, [this] { workOutTotalAndGrade(); });
    chainByEnter({Textmaker, Textaddm, DC1, textsdate});

    const GridColumns columns{{"zgid", "工号"},    {"zgname", "姓名"}, {"bmid", "部门号"}, {"jobid", "职务号"},
                              {"maker", "考核分"}, {"addm", "加减分"}, {"mcount", "总分"}, {"djname", "等级"},
                              {"jdname", "季度"},  {"sdate", "日期"}};
    setContent({
        toolbar(),
        form({
            employeeLine(),
            {{"评分", Textmaker}, {"加减分", Textaddm}, {"总分", Textmcount}, {"等级", Textdjname}},
            {{"季度", DC1}, {"时间", textsdate}},
        }),
        listGrid("DataGrid1", columns),
    });
    addToolButton(Command::Print);
}

void Formkh::load() {
    DC1->setItems(quarters.names(database));
    EmployeeRecordEditor::load();
}

// While a mark holds no number, neither is shown; nor is a grade while no band holds the total.
void Formkh::workOutTotalAndGrade() {
    const std::optional<double> total = Textmaker->isEmpty() ? std::nullopt : sumIn({Textmaker, Textaddm});
    if (!total)
        return;
    Textmcount->setText(plainText(*total));
    if (const std::optional<QString> grade = gradeOf(roundHalfEven(*total), loadGradeBands(database)))
        Textdjname->setText(*grade);
}

void Formkh::showEmployee(const Row& employee) {
    // Another query would drop the row being entered.
    if (!isNewEntry())
        rows.open(Select("khrecord").whereEquals("zgid", employee["zgid"]).orderBy({"sdate"}));
    EmployeeRecordEditor::showEmployee(employee);
    moveFocusTo(Textmaker);
}

void Formkh::prepareEntry() {
    EmployeeRecordEditor::prepareEntry();
    clearBoxes({Textmaker});
    Textaddm->setText("0");
}

void Formkh::find() {
    openFindDialog<Dialogkhfind>();
}

void Formkh::print() {
    client.open<Formkhrp>();
}

void Formkh::check() {
    requireFilled(textsdate, {Textmaker, Textdjname});
    // The quarterly list knows only the quarters of the list, and lists no assessment without one.
    if (DC1->isEmpty())
        throw refusalOf(DC1, "请从列表中选择季度");
    if (DC1->findText(DC1->text()) < 0)
        throw refusalOf(DC1, quoted(DC1->text()) + "不在列表中，请从列表中选择");
}

} // namespace firm::hr
