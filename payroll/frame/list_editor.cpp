#include "payroll/frame/list_editor.h"

#include "platform/text/text.h"

#include <QScopedValueRollback>

namespace firm::payroll {

ListEditor::ListEditor(QWidget* owner, Database& database, Table edited)
    : table(std::move(edited)), rows(database), owner_(owner), database_(database) {
    // The row of someone who has left is shown all the same, and whatever made it current goes on.
    rows.moved.add([this] {
        if (rows.hasRow() && !keepingTheBoxes_)
            guarded(owner_, [this] { display(); });
    });
}

PayrollListToolbar::Buttons ListEditor::keys(const PayrollListToolbar::Buttons& more) {
    PayrollListToolbar::Buttons buttons{
        {Key::add, [this] { add(); }}, {Key::del, [this] { remove(); }}, {Key::ed, [this] { edit(); }}};
    buttons.insert(buttons.end(), more.begin(), more.end());
    return buttons;
}

void ListEditor::add() {
    if (entries.isAsCleared())
        throw NoRowToWrite(Refusal("还没有输入资料，没有存入。"));
    refuseNumberNotLookedUp(true);
    const Record record = valuesToAdd();
    Select sameKey(table.name);
    for (const QString& column : table.key)
        sameKey = sameKey.whereKey(database_.columnsOf(table.name)[column], record.at(column));

    // Under the lock, so that two workstations cannot both find the key free.
    bool taken = false;
    database_.underRunLock([&] {
        saveAlongside();
        taken = database_.exists(sameKey);
        if (!taken)
            database_.insert(table.name, record);
    });
    if (!taken)
        return afterAdding(sameKey);
    rows.open(sameKey);
    showNotice(owner_, table.duplicateMessage);
    afterRefusing();
}

void ListEditor::remove() {
    if (!confirmDeletion(owner_) || !rows.hasRow())
        return;
    rows.remove();
    if (!rows.hasRow())
        afterDeletingTheLast();
}

void ListEditor::edit() {
    if (!rows.hasRow())
        throw NoRowToWrite(Refusal(noCurrentRow));
    const Record record = values();
    for (const QString& column : identifying)
        if (Box* box = entries.boxOf(column); box->text().trimmed().isEmpty())
            throw NoRowToWrite(refusalOf(box, "不能为空，记录没有修改。请先在列表中点选要修改的记录。"));
    bool numberIsNew = false;
    if (employees) {
        const QString column = entries.columnOf(employees->number);
        numberIsNew = record.at(column).key() != rows[column].key();
        refuseNumberNotLookedUp(numberIsNew);
    }
    if (Box* box = entries.emptiedOver(rows, numberIsNew))
        throw NoRowToWrite(refusalOf(box, "已被清空，记录没有修改。请填写这一栏，或在列表中重新点选这条记录。"));
    refuseMovingOntoAnother(record);
    rows.saveAll({record}, [this] { saveAlongside(); });
    afterEditing();
}

void ListEditor::refuseMovingOntoAnother(const Record& record) {
    Select sameKey(table.name);
    Box* changed = nullptr;
    for (const QString& column : table.key) {
        sameKey = sameKey.whereKey(database_.columnsOf(table.name)[column], record.at(column));
        if (record.at(column).key() != rows[column].key() && !changed)
            changed = entries.boxOf(column);
    }
    if (changed && database_.exists(sameKey))
        throw NoRowToWrite(Refusal(table.duplicateMessage, changed->widget()));
}

const EmployeeLookup& ListEditor::lookUpEmployees(EmployeeLookup lookup, const std::vector<Box*>& copies) {
    entries.copiesFollow(lookup.number, copies);
    lookup.found = [this, found = std::move(lookup.found)](const Row& employee) {
        found(employee);
        entries.copiesMatched();
    };
    return employees.emplace(std::move(lookup));
}

void ListEditor::refuseNumberNotLookedUp(bool isNew) const {
    if (!employees)
        return;
    Box* number = employees->number;
    const bool someoneHasIt = employees->finds();
    // Nobody's row is read by any run, and the row's owner would lose it.
    if (isNew && !someoneHasIt && employees->answersUnknown)
        throw NoRowToWrite(Refusal(EmployeeLookup::unknown, number->widget()));
    if (someoneHasIt && !entries.copiesMatch())
        throw NoRowToWrite(
            refusalOf(number, quoted(number->text()) +
                                  "没有调出员工，记录没有保存。请输入四位员工编号，按回车键调出姓名。"));
}

void ListEditor::listAll(const QStringList& order) {
    rows.open(Select(table.name).orderBy(order));
}

void ListEditor::listWithoutCurrentRow(const Select& listed) {
    const QScopedValueRollback keep(keepingTheBoxes_, true);
    rows.open(listed);
    rows.moveTo(-1);
}

void ListEditor::startNextEntry(Box* first) {
    entries.clear();
    rows.moveNext();
    moveFocusTo(first->widget());
}

} // namespace firm::payroll
