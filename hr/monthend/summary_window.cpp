#include "hr/monthend/summary_window.h"

#include "hr/frame/month_box.h"
#include "hr/monthend/summary_columns.h"
#include "hr/monthend/summary_run.h"
#include "platform/ui/application.h"

#include <algorithm>

namespace firm::hr {
namespace {

GridColumns listColumns() {
    GridColumns columns = summaryColumns({"bmid", "部门编号"});
    columns.insert(std::ranges::find(columns, QString("kuag"), &GridColumn::name), {"gonti", "工停"});
    return columns;
}

Select summaryOf(Month month) {
    return Select("kqcount").whereEquals("kqmonth", month.summaryKey()).orderBy({"zgid"});
}

} // namespace

Fmkqcount::Fmkqcount(Client& hrClient)
    : RecordToolbarEditor(hrClient, "Fmkqcount", "月末汇总", Select("kqcount")),
      DG1(editableGrid("DG1", listColumns())) {
    identifyByEmployeeMonth("kqmonth");
    holdEmployeeNumbersIn("zgid");
    // A save stores the employee that the boxes show, as it stores the cells.
    fields.bind({{Textzgid, "zgid"}, {Textzgname, "zgname"}, {Textbmname, "bmid"}});
    Textzgid->keyDown.add([this] {
        if (EmployeeLookup{Textzgid, Textzgname, Textbmname}.show(database).key != 0)
            copies_.matched();
    });
    DG1->edited.add([this] {
        // Without its month no list could show the row again, nor delete it.
        if (rows.isAdding() && rows["kqmonth"].text().isEmpty())
            rows.edit("kqmonth", listedMonth_);
        showEmployee(); // the boxes follow the cells, so that the save does not undo them
    });
    setContent({
        toolbar(),
        row({"输入处理月份", Textmonth, "应出勤天数", Textpkq,
             button("Command1", "开始处理", [this] { summarise(); }), stretch, "工号", Textzgid, "姓名",
             Textzgname, "部门", Textbmname}),
        captioned("月末汇总列表", DG1),
        row({"处理进度", PBar2, "总体进度", PBar1}),
    });
    setModifyTip("");
    openMaximised();
}

void Fmkqcount::load() {
    Textmonth->display(openedOn_.month());
    const Month month = monthIn(Textmonth, openedOn_);
    list(month, summaryOf(month));
}

void Fmkqcount::summarise() {
    const Month month = monthIn(Textmonth, openedOn_);
    const int days = month.isValid() ? month.days().days() : 31;
    const int daysToWork = wholeNumberIn(Textpkq, 0, days, Refusal("请输入应出勤天数", Textpkq));
    if (!month.isValid()) {
        notify("错误的日期");
        list(month, summaryOf(month));
        return;
    }
    SummaryOutcome outcome;
    {
        const BusyCursor busy;
        rows.requery(); // writes a row still being typed, so that the run adds no second one for its employee
        outcome = summariseMonth(database, month, daysToWork, PBar1->reporterWith(PBar2, days));
        list(month, summaryOf(month));
    }
    // Those whom the run leaves out are not left out in silence.
    const QString withoutPosition =
        QString("%1 名员工没有职务，没有汇总。请在员工档案中填写职务后再处理一次。").arg(outcome.withoutPosition);
    if (outcome.employees == 0)
        notify("没有可以汇总的员工，没有生成汇总记录。" +
               (outcome.withoutPosition > 0 ? "\n" + withoutPosition : QString()));
    else if (outcome.withoutPosition > 0)
        notify("处理完毕。\n" + withoutPosition);
}

void Fmkqcount::list(Month month, const Select& rowsOfMonth) {
    rows.open(rowsOfMonth);
    listedMonth_ = month.summaryKey();
}

void Fmkqcount::showRow() {
    if (rows.hasRow())
        showEmployee();
    else
        Textzgid->setText("");
}

void Fmkqcount::showEmployee() {
    copies_.matched();
    const QString department = rows["bmid"].text();
    displayAll({{Textzgid, rows["zgid"]}, {Textzgname, rows["zgname"]}});
    // An unknown department shows no name, and is kept as it is.
    Textbmname->displayNamed(department, departments.nameOf(database, department).value_or(""));
}

void Fmkqcount::prepareEntry() {
    fields.clear();
    moveFocusTo(DG1);
}

void Fmkqcount::check() {
    copies_.requireMatched(database);
}

// The days to be worked lie within the row's month, whether typed for the run or into a cell.
void Fmkqcount::checkWritten(const Row& stored, const Row& written) {
    const bool unchanged = written["pkq"].key() == stored["pkq"].key() &&
                           written["kqmonth"].key() == stored["kqmonth"].key() && !stored[rowId].isNull();
    if (unchanged || written["pkq"].isNull())
        return;
    const std::optional<QDate> first = parseDate(written["kqmonth"].text() + "-1");
    try {
        wholeNumberIn(written["pkq"].text(), 0, first ? first->daysInMonth() : 31);
    } catch (const UnfitValue& unfit) {
        throw UnfitValue("pkq", unfit.message());
    }
}

void Fmkqcount::refresh() {
    const Month month = monthIn(Textmonth, openedOn_, Fraction::Dropped);
    list(month, summaryOf(month));
    browse();
}

void Fmkqcount::find() {
    const Month month = validMonthIn(Textmonth, openedOn_);
    list(month, summaryOf(month).whereEquals("zgid", Textzgid->text()));
}

} // namespace firm::hr
