#include "payroll/frame/condition_dialog.h"

#include "platform/text/text.h"

namespace firm::payroll {
namespace {

const QStringList fieldCaptions{"年月", "单位", "工号", "姓名"};
const QStringList fieldColumns{"yearmon", "unit", "num", "name"};
const QStringList operators{">", "=", "<"}; // in the order of Condition::Comparison

constexpr double boxPoints = 14.25;

// One employee's rows of every month: each month is looked into through the index of month and number, and the
// rows without a month are taken beside them. An index led by the number would cost each month's new rows, the
// archive's among them, a write on nearly every page of it; and joined to the rest by "or", the condition would
// make PostgreSQL read the whole table.
QString ofEveryMonth(const QString& table) {
    const QString from = " from " + bracketed(table);
    const QString months = "with recursive months (m) as (select min(yearmon)" + from +
                           " union all select (select min(yearmon)" + from +
                           " where yearmon>m) from months where m is not null) select m from months";
    return rowId + " in (select " + rowId + from + " where num=? and yearmon in (" + months +
           ") union all select " + rowId + from + " where num=? and yearmon is null)";
}

} // namespace

bool Form6::ask(Client& client, QWidget* opener) {
    Form6 dialog(client);
    dialog.runModal(opener);
    return dialog.answered_;
}

Form6::Form6(Client& payrollClient)
    : PayrollWindow(payrollClient, "Form6"), Combo1(entryCombo("Combo1", fieldCaptions, 8)),
      Combo2(entryCombo("Combo2", operators, 4)), Text1(entryBox("Text1", 24)) {
    for (QWidget* box : QWidgetList{Combo1, Combo2, Text1})
        giveEntryLook(box, boxPoints);
    setContent({frame("Frame1", column({
                                    new PayrollListToolbar({{Key::exi, [this] { answer(); }}}),
                                    row({column({"项目", Combo1}), column({"条件", Combo2}), column({"", Text1})}),
                                }))});
    openMaximised();
}

void Form6::answer() {
    const qsizetype field = fieldCaptions.indexOf(Combo1->text());
    const qsizetype comparison = operators.indexOf(trimBlanks(Combo2->text()));
    const QString value = trimBlanks(Text1->text());
    if (trimBlanks(Combo1->text() + Combo2->text() + value).isEmpty())
        shared.whereClause.reset();
    else if (field < 0)
        throw Refusal("请从列表中选择项目。", Combo1);
    else if (comparison < 0)
        throw Refusal("请从列表中选择条件。", Combo2);
    else
        shared.whereClause = Condition{fieldColumns[field], Condition::Comparison(comparison), value};
    shared.dlgMonth = fieldColumns.value(field, Combo1->text());
    shared.dlgUnit = value;
    answered_ = true;
    close();
}

Select rowsMeeting(Database& database, const QString& table, const std::optional<Condition>& condition) {
    if (!condition)
        return Select(table);
    if (!database.columnsOf(table).has(condition->column))
        throw Refusal("这份资料不能按" + quoted(fieldCaptions.value(fieldColumns.indexOf(condition->column))) +
                      "寻找。");
    const Select meeting = Select(table).where(
        bracketed(condition->column) + operators[int(condition->comparison)] + u'?', {condition->value});
    if (condition->column != "num" || condition->comparison != Condition::Comparison::Equal)
        return meeting;
    return meeting.where(ofEveryMonth(table), {condition->value, condition->value});
}

} // namespace firm::payroll
