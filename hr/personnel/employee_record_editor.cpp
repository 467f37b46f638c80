/*
 * Provides what the editors of employee-related records share: the employee line, the lookup by
 * number and the checks before a save. Enter in the number box finds the employee and hands the
 * row to showEmployee, which fills the boxes listed in copiedFields. The same list binds those
 * boxes to the record's columns, so an addition to it is both looked up and saved. A derived
 * window calls requireFilled from its check and identifyByEmployeeAnd from its constructor.
 */
#include "hr/personnel/employee_record_editor.h"

#include "platform/text/dates.h"
#include <algorithm>

namespace firm::hr {

EmployeeRecordEditor::EmployeeRecordEditor(Client& hrClient, const QString& name, const QString& title,
                                           Select list)
    : RecordToolbarEditor(hrClient, name, title, std::move(list)) {
    holdEmployeeNumbersIn("zgid");
    // Bound apart from copiedFields, so that a lookup leaves the number as it was typed.
    fields.bind({{Textzgid, "zgid"}});
    fields.bind(copiedFields);
    Textzgid->enterPressed.add([this] {
        if (const std::optional<Row> employee = findEmployee(database, Textzgid->text()))
            showEmployee(*employee);
    });
}

std::vector<Cell> EmployeeRecordEditor::employeeLine() const {
    return {{"工号", Textzgid}, {"姓名", Textzgname}, {"部门", Textbmname}, {"职务", Textjobname}};
}

void EmployeeRecordEditor::showEmployeeInRed() {
    for (TextBox* box : std::vector<TextBox*>{Textzgid, Textzgname, Textbmname, Textjobname})
        box->inColour(red);
}

void EmployeeRecordEditor::showRow() {
    copies.matched(); // first: the boxes hold the whole row even if a lookup fails
    RowEditor::showRow();
}

void EmployeeRecordEditor::showEmployee(const Row& employee) {
    copies.matched();
    BoxValues values;
    for (const Field& field : copiedFields)
        values.emplace_back(field.box, employee[field.column]);
    displayAll(values);
}

void EmployeeRecordEditor::requireFilled(const Box* date, const std::vector<Box*>& further) const {
    // Blanks alone compare as the empty text, and a row without a number is in no list.
    const auto isBlank = [](const Box* box) { return box->text().trimmed().isEmpty(); };
    const Refusal missing("有空值，请检察", Textzgid);
    if (isBlank(Textzgid))
        throw missing;
    // Comes after the blank test, since matching the copies to an employee needs a number.
    copies.requireMatched(database);
    // Passing this test means that the date can be parsed, which a derived check may build on, as
    // Formzs does.
    if (!parseDate(date->text()) || std::ranges::any_of(further, isBlank))
        throw missing;
}

void EmployeeRecordEditor::identifyByEmployeeAnd(const QStringList& columns) {
    // With sdate and jdname the key is zgid, sdate and jdname, so one employee may have two rows
    // of the same date for different quarters. Without columns it is zgid alone.
    identifyRowsBy({QStringList{"zgid"} + columns, [](const Row&) { return QString("已存在相同的记录"); }});
}

} // namespace firm::hr
