#include "payroll/frame/list_editor.h"

namespace firm::payroll {

ListEditor::ListEditor(QWidget* owner, Database& database, Table edited)
    : table(std::move(edited)), rows(database), owner_(owner), database_(database) {
    rows.moved.add([this] {
        if (rows.hasRow())
            display();
    });
}

PayrollListToolbar::Buttons ListEditor::keys(const PayrollListToolbar::Buttons& more) {
    PayrollListToolbar::Buttons buttons{
        {Key::add, [this] { add(); }}, {Key::del, [this] { remove(); }}, {Key::ed, [this] { edit(); }}};
    buttons.insert(buttons.end(), more.begin(), more.end());
    return buttons;
}

void ListEditor::add() {
    const Record record = valuesToAdd();
    Select sameKey(table.name);
    for (const QString& column : table.key)
        sameKey = sameKey.whereEquals(column, record.at(column));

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
        return;
    rows.saveAll({values()}, [this] { saveAlongside(); });
    afterEditing();
}

void ListEditor::listAll(const QStringList& order) {
    rows.open(Select(table.name).orderBy(order));
}

void ListEditor::startNextEntry(Box* first, const Box* kept) {
    entries.clear(kept);
    rows.moveNext();
    moveFocusTo(first->widget());
}

} // namespace firm::payroll
