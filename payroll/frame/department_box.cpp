#include "payroll/frame/department_box.h"

#include "payroll/frame/entry_controls.h"
#include "platform/text/text.h"

#include <algorithm>

namespace firm::payroll {

Select allDepartments() {
    return Select("tbm").orderBy({"bmid"});
}

QString departmentItem(const Value& code, const Value& name) {
    return code.text() + u' ' + name.text();
}

QString codePart(const QString& text) {
    return QString::fromStdU32String(text.toStdU32String().substr(0, 2));
}

QString namePart(const QString& text) {
    return text.mid(codePart(text).size());
}

std::optional<Value> savedAsDepartmentCode(const QString& text) {
    return Value(trimBlanks(codePart(text)));
}

DepartmentBox::DepartmentBox(const QString& name) : ComboBox(nullptr, name, 12) {
    giveEntryLook(this);
}

void DepartmentBox::load(Database& hr) {
    departments = hr.rows(allDepartments());
    QStringList items;
    for (const Row& department : departments)
        items << departmentItem(department["bmid"], department["bmname"]);
    setItems(items);
}

void DepartmentNameBox::display(const Value& unit) {
    if (unit.text().isEmpty())
        return setText({});
    const auto named = std::ranges::find(departments, trimBlanks(unit.text()),
                                         [](const Row& department) { return department["bmname"].key(); });
    setText(departmentItem(named == departments.end() ? Value() : (*named)["bmid"], unit));
}

QString DepartmentNameBox::content() {
    return text().startsWith(u' ') ? text().mid(1) : trimBlanks(namePart(text()));
}

} // namespace firm::payroll
