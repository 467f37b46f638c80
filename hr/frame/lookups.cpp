/*
 * Turns codes into names as boxes change, and names back into codes when a row is saved. A
 * CodedBox remembers in textForCode_ which text stands for its code, and content() trusts the code
 * only while that text is unchanged; a NameBox also looks up each new text as a possible code. The
 * employee lookup fills a name and a department from a number, and EmployeeCopies blocks a save
 * while such copies may not belong to the number typed.
 */
#include "hr/frame/lookups.h"

#include "platform/text/text.h"

#include <QScopeGuard>

namespace firm::hr {

void CodeBoxLookup(Database& database, const CodeTable& table, Box* codeBox, Box* nameBox,
                   WhenUnknown whenUnknown) {
    // The handler copies the table but refers to the database and both boxes, so these must live
    // as long as the code box can change.
    codeBox->changed.add([&database, table, codeBox, nameBox, whenUnknown] {
        if (whenUnknown == WhenUnknown::EmptyTheName)
            nameBox->setText(""); // first, so that a lookup that fails leaves no other code's name
        if (const std::optional<QString> name = table.nameOf(database, codeBox->text()))
            nameBox->setText(*name);
    });
}

// The rule copies the table but refers to the database, which must therefore outlive it.
SaveRule savedAsCodeOf(Database& database, const CodeTable& table) {
    return [&database, table](const QString& content) -> std::optional<Value> {
        if (content.isEmpty())
            return {};
        if (!table.nameOf(database, content))
            throw UnfitValue(table.codeColumn, quoted(content) + "不是编号，请输入编号或从列表中选择");
        return Value(content);
    };
}

CodedBox::CodedBox(QWidget* parent, const QString& name, TextBox* codeBox, Database& database, CodeTable table)
    : TextBox(parent, name, 14), code(codeBox), database_(database), table_(std::move(table)) {}

void CodedBox::displayNamed(const QString& itsCode, const QString& itsName) {
    // Set before setText(), because in a NameBox that call can start a lookup, which then puts its
    // own text here. Displaying "03" as both code and name ends with the name of 03 in the box and
    // "03" in code.
    textForCode_ = itsName;
    code->setText(itsCode); // first, so that it is right even if the name's lookup fails
    setText(itsName);
}

QString CodedBox::content() {
    // If the box shows the name it was given for "03", the result is "03". If the clerk types "07"
    // over it, the result is "07" when the table has that code, and a refusal otherwise.
    if (text() == textForCode_)
        return code->text();
    if (!isEmpty() && !nameOf(text()))
        throw refusalOf(this, quoted(text()) + "不是编号，请输入编号或从列表中选择");
    return text();
}

std::optional<QString> CodedBox::nameOf(const QString& aCode) const {
    return aCode.isEmpty() ? std::nullopt : table_.nameOf(database_, aCode);
}

NameBox::NameBox(QWidget* parent, const QString& name, TextBox* codeBox, Database& database, CodeTable table)
    : CodedBox(parent, name, codeBox, database, std::move(table)) {
    changed.add([this] { NameBoxLookup(); });
}

void NameBox::NameBoxLookup() {
    // Showing a name raises the lookup again; two codes that name each other would never come to rest.
    const QString typed = text();
    const std::optional<QString> name = underWay_.contains(typed) ? std::nullopt : nameOf(typed);
    if (!name)
        return;
    underWay_.append(typed);
    // Also runs when setText() throws. Nested lookups finish first, so the outermost sets the code
    // last: if A is named B and B is named A, typing A stops at the second A and leaves "A" as the
    // code.
    const auto done = qScopeGuard([&] {
        underWay_.removeLast();
        textForCode_ = text();
        code->setText(typed);
    });
    setText(*name);
}

EmployeeLookup::Found EmployeeLookup::show(Database& database) const {
    const std::optional<Row> employee =
        database.firstRow(Select("tzg").columns({rowId, "zgname", "bmid"}).whereEquals("zgid", number->text()));
    if (!employee)
        return {};
    const Value& code = (*employee)["bmid"];
    // A null code is not looked up. Like an unknown code it gives an empty department name, and
    // the employee does not count as whole.
    const std::optional<QString> departmentName =
        code.isNull() ? std::nullopt : departments.nameOf(database, code.text());
    name->display((*employee)["zgname"]);
    department->displayNamed(code.text(), departmentName.value_or(""));
    return {(*employee)[rowId].id(), departmentName && !(*employee)["zgname"].isNull()};
}

std::optional<Row> findEmployee(Database& database, const QString& number) {
    return database.firstRow(Select("tzg").whereEquals("zgid", number));
}

// The connection keeps this object's address, so the object must not be moved and must live as
// long as the number box can be edited.
EmployeeCopies::EmployeeCopies(TextBox* number, std::vector<Box*> copies) : number_(number) {
    // Only typing counts: the program writes the number together with its copies.
    QObject::connect(number, &QLineEdit::textEdited, number, [this, copies = std::move(copies)] {
        typed_ = true;
        guarded(number_, [&] { clearBoxes(copies); });
    });
}

void EmployeeCopies::requireMatched(Database& database) const {
    if (!typed_ || number_->text().trimmed().isEmpty())
        return;
    if (!findEmployee(database, number_->text()))
        throw Refusal(unknownEmployee, number_);
    // The number exists, but typing it emptied the copies, so a lookup has to fill them before the
    // row can be saved.
    throw refusalOf(number_, "请按回车键调出这名员工，记录没有保存。");
}

} // namespace firm::hr
