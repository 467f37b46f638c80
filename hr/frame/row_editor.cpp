#include "hr/frame/row_editor.h"

#include <QScopedValueRollback>

namespace firm::hr {

RowEditor::RowEditor(Client& hrClient, const QString& name, const QString& title, Select list)
    : HrWindow(hrClient, name, title), listQuery(std::move(list)), rows(database) {
    rows.moved.add([this] {
        if (rows.hasRow())
            typingNewRow_ = rows.isAdding();
        if (!keepingBoxes_)
            showRow();
    });
}

void RowEditor::load() {
    rows.open(listQuery);
    if (!rows.isEmpty())
        showCount();
}

void RowEditor::listFound(const QString& condition, const Values& values) {
    rows.open(Select(listQuery.table()).where(condition, values));
    showCount();
}

Grid* RowEditor::listGrid(const QString& name, GridColumns columns) {
    grid_ = grid(name, rows, std::move(columns));
    return grid_;
}

void RowEditor::registerControl(Command command, QObject* control) {
    controls_[command] = control;
    enable(command, command != Command::Save);
}

void RowEditor::perform(Command command) {
    switch (command) {
    case Command::Add:
        return add();
    case Command::Delete:
        return remove();
    case Command::Refresh:
        return refresh();
    case Command::Save:
        save();
        return;
    case Command::Cancel:
        return cancel();
    case Command::Exit:
        return exit();
    case Command::Find:
        return find();
    case Command::First:
        return rows.moveFirst();
    case Command::Previous:
        return rows.stepBack();
    case Command::Next:
        return next();
    case Command::Last:
        return rows.moveLast();
    case Command::Modify:
        return modify();
    case Command::Print:
        return print();
    }
}

void RowEditor::enable(Command command, bool on) {
    controls_.at(command)->setProperty("enabled", on);
}

bool RowEditor::isEnabled(Command command) const {
    return controls_.at(command)->property("enabled").toBool();
}

void RowEditor::setBrowsing() {
    typingNewRow_ = false;
    for (const Command command : lockedWhileAdding)
        enable(command, true);
    enable(Command::Save, false);
}

void RowEditor::setAdding() {
    enable(Command::Save, true);
    for (const Command command : lockedWhileAdding)
        enable(command, false);
}

void RowEditor::showRow() {
    fields.display(rows);
}

void RowEditor::add() {
    if (rows.bookmark() != 0)
        keptRow = rows.bookmark();
    rows.addNew();
    setAdding();
}

bool RowEditor::deleteAfterQuestion() {
    if (!confirm(deleteQuestion.text, deleteQuestion.title))
        return false;
    rows.remove();
    return true;
}

void RowEditor::remove() {
    deleteAfterQuestion();
    if (!rows.hasRow())
        rows.moveLast();
}

void RowEditor::refresh() {
    rows.requery();
    enable(Command::Save, false);
}

void RowEditor::cancel() {
    if (!confirmCancel())
        return;
    rows.cancelUpdate();
    rows.moveToBookmark(keptRow);
    setBrowsing();
}

bool RowEditor::save() {
    checkBeforeAsking();
    if (!confirm(saveQuestion.text, saveQuestion.title)) {
        rows.declineSave();
        setBrowsing();
        return false;
    }
    // When the database fails, 保存 stays on for another try.
    try {
        checkAndStore();
    } catch (const Refusal&) {
        setBrowsing();
        throw;
    }
    setBrowsing();
    return rows.hasRow();
}

void RowEditor::checkAndStore() {
    // A find without a result drops the begun row, but not what the clerk is typing for it.
    if (typingNewRow_ && !rows.hasRow()) {
        const QScopedValueRollback kept(keepingBoxes_, true);
        rows.addNew();
    }
    check();
    store();
}

void RowEditor::storeRow(const Record& furtherValues) {
    Record values = furtherValues;
    values.merge(fields.read(*rows.columns()));
    if (!grid_->saveRow(values))
        rows.cancelUpdate();
}

bool RowEditor::anotherRowExists(const Record& values) {
    Select others = Select(listQuery.table()).where(rowId + "<>?", {rows.bookmark()});
    for (const auto& [column, value] : values)
        others = others.whereEquals(column, value);
    return database.exists(others);
}

void RowEditor::exit() {
    if (isEnabled(Command::Save) && confirm("data changed ,save it?", "update data?")) {
        checkBeforeAsking();
        checkAndStore();
    }
    close();
}

} // namespace firm::hr
