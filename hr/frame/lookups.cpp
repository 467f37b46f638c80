#include "hr/frame/lookups.h"

#include <QScopeGuard>

namespace firm::hr {

void NameBoxLookup(Database& database, const CodeTable& table, Box* nameBox, Box* codeBox) {
    // Showing a name raises the lookup again; two codes that name each other would never come to rest.
    const auto underWay = std::make_shared<QStringList>();
    nameBox->changed.add([&database, table, nameBox, codeBox, underWay] {
        const QString code = nameBox->text();
        const std::optional<QString> name = underWay->contains(code) ? std::nullopt : table.nameOf(database, code);
        if (!name)
            return;
        underWay->append(code);
        const auto done = qScopeGuard([&] { underWay->removeLast(); });
        nameBox->setText(*name);
        codeBox->setText(code);
    });
}

void CodeBoxLookup(Database& database, const CodeTable& table, Box* codeBox, Box* nameBox,
                   WhenUnknown whenUnknown) {
    codeBox->changed.add([&database, table, codeBox, nameBox, whenUnknown] {
        const std::optional<QString> name = table.nameOf(database, codeBox->text());
        if (name || whenUnknown == WhenUnknown::EmptyTheName)
            nameBox->setText(name.value_or(""));
    });
}

NameBox::NameBox(QWidget* parent, const QString& name, TextBox* hiddenCode, Database& database,
                 const CodeTable& table)
    : TextBox(parent, name, 14), code(hiddenCode) {
    NameBoxLookup(database, table, this, code);
}

void NameBox::display(const Value& value) {
    code->setText(value.text()); // first, so that it is right even if the lookup fails
    setText(value.text());
}

EmployeeLookup::Found EmployeeLookup::showWhatIsKnown(Database& database) const {
    const std::optional<Row> employee = findEmployee(database, number->text());
    if (!employee)
        return Found::Nobody;
    name->display((*employee)["zgname"]);
    if ((*employee)["zgname"].isNull())
        return Found::Employee;
    departmentCode->display((*employee)["bmid"]);
    const std::optional<QString> department = departments.nameOf(database, departmentCode->text());
    if (!department)
        return Found::Employee;
    departmentName->setText(*department);
    return Found::EmployeeAndDepartment;
}

void EmployeeLookup::showOrEmpty(Database& database) const {
    const std::optional<Row> employee = findEmployee(database, number->text());
    if (!employee)
        return;
    name->display((*employee)["zgname"]);
    departmentName->setText(departments.nameOf(database, (*employee)["bmid"].text()).value_or(""));
    departmentCode->display((*employee)["bmid"]);
}

std::optional<Row> findEmployee(Database& database, const QString& number) {
    return database.firstRow(Select("tzg").whereEquals("zgid", number));
}

} // namespace firm::hr
