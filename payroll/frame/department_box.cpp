/*
 * Lets the user name a department by its code or by its whole list item, and checks what was typed
 * against the departments read by load(). Text that the program itself put in the box is
 * remembered in shown_ and accepted unchecked, so an old record with an unlisted department can
 * still be saved. DepartmentBox yields text that starts with the code, DepartmentNameBox the bare
 * name.
 */
#include "payroll/frame/department_box.h"

#include "payroll/frame/entry_controls.h"
#include "platform/text/text.h"
#include "platform/ui/fields.h"

#include <algorithm>

namespace firm::payroll {

Select allDepartments() {
    return Select("tbm").orderBy({"bmid"});
}

QString departmentItem(const Value& code, const Value& name) {
    return code.text() + u' ' + name.text();
}

// Counts whole characters, not UTF-16 units, so a character made of two units is not cut in half.
QString codePart(const QString& text) {
    return QString::fromStdU32String(text.toStdU32String().substr(0, 2));
}

QString namePart(const QString& text) {
    return text.mid(codePart(text).size());
}

// The trim serves codes of one character: "5 Stores" is cut to "5 " and saved as "5".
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

void DepartmentBox::display(const Value& value) {
    show(value.text());
}

void DepartmentBox::show(const QString& text) {
    shown_ = text;
    setText(text);
}

QString DepartmentBox::content() {
    const QString typed = trimBlanks(text());
    if (isShown() || typed.isEmpty())
        return text();
    const Row* department = departmentOf(text());
    if (!department)
        refuse();
    // A code typed alone stands for its item, as if picked: blanks around it would push its last character out,
    // and a column beside the code takes the name.
    return departmentItem((*department)["bmid"], (*department)["bmname"]);
}

// A name alone does not match. The pointer leads into departments and holds only until the next
// load().
const Row* DepartmentBox::departmentOf(const QString& text) const {
    const QString typed = trimBlanks(text);
    const auto found = std::ranges::find_if(departments, [&](const Row& department) {
        return typed == department["bmid"].key() ||
               typed == trimBlanks(departmentItem(department["bmid"], department["bmname"]));
    });
    return found == departments.end() ? nullptr : &*found;
}

// Always throws, so callers need no return after it and may use the department they looked up.
void DepartmentBox::refuse() {
    throw refusalOf(this, quoted(trimBlanks(text())) + "不是部门，请输入部门代号或从列表中选择");
}

void DepartmentNameBox::display(const Value& unit) {
    if (unit.text().isEmpty())
        return show({});
    const auto named = std::ranges::find(departments, trimBlanks(unit.text()),
                                         [](const Row& department) { return department["bmname"].key(); });
    // A name not in the list gets an empty code, so its item starts with the blank that content()
    // looks for.
    show(departmentItem(named == departments.end() ? Value() : (*named)["bmid"], unit));
}

QString DepartmentNameBox::content() {
    if (isEmpty())
        return {};
    // Must come before the test for a leading blank: a typed " 01" means the code, and would
    // otherwise be returned as the name "01".
    if (const Row* department = departmentOf(text()); department && !isShown())
        return trimBlanks((*department)["bmname"].text());
    if (text().startsWith(u' '))
        return text().mid(1);
    if (isShown())
        return trimBlanks(namePart(text()));
    refuse();
}

} // namespace firm::payroll
