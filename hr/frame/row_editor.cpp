#include "hr/frame/row_editor.h"

#include "platform/text/text.h"

#include <algorithm>

namespace firm::hr {
namespace {

// The rows that hold the key in the naming column. Where their index begins with another column, each value of
// that column is looked into: an index led by the key would cost every bulk write into the table a write on
// nearly every page of its index.
Select rowsNaming(const Naming& naming, const Value& key) {
    const Select rows(naming.table);
    if (naming.indexedAfter.isEmpty())
        return rows.whereEquals(naming.column, key);
    const QString from = " from " + bracketed(naming.table);
    const QString first = bracketed(naming.indexedAfter);
    const QString holds = " where " + bracketed(naming.column) + "=? and " + first;
    const QString values = "with recursive firsts (v) as (select min(" + first + ")" + from +
                           " union all select (select min(" + first + ")" + from + " where " + first +
                           ">v) from firsts where v is not null) select v from firsts";
    return rows.where(rowId + " in (select " + rowId + from + holds + " in (" + values + ") union all select " +
                          rowId + from + holds + " is null)",
                      {key, key});
}

} // namespace

RowEditor::RowEditor(Client& hrClient, const QString& name, const QString& title, Select list)
    : HrWindow(hrClient, name, title), listQuery(std::move(list)), rows(database) {
    // This alone keeps a new entry off the stored rows, whatever makes one of them current.
    rows.changed.add([this] {
        if (isNewEntry() && rows.bookmark() != 0)
            enter(State::Browsing);
    });
    rows.moved.add([this] {
        if (!isNewEntry() && !rows.isAdding()) {
            showRow();
            shownTexts_ = boxTexts();
        }
    });
    rows.outcomeUnknown.add([this] { browse(); }); // another try might store the row twice
    // Every write passes here: a save, and leaving a row whose cells or boxes were typed into.
    rows.beforeWriting = [this](const Row& stored, const Row& written) { checkWrite(stored, written); };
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

Grid* RowEditor::editableGrid(const QString& name, GridColumns columns) {
    Grid* cells = listGrid(name, std::move(columns));
    cells->allowEditing();
    cells->edited.add([this] { modify(); });
    // Here an entry is typed into its begun row, and cannot outlast it.
    rows.changed.add([this] {
        if (isNewEntry() && !rows.hasRow())
            enter(State::Browsing);
    });
    return cells;
}

void RowEditor::registerControl(Command command, QObject* control) {
    controls_[command] = control;
    control->setProperty("enabled", isOffered(command));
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
        if (confirm("你确信取消操作", "取消操作"))
            cancel();
        return;
    case Command::Exit:
        close();
        return;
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

void RowEditor::enter(State state) {
    state_ = state;
    for (const auto& [command, control] : controls_)
        control->setProperty("enabled", isOffered(command));
}

bool RowEditor::isOffered(Command command) const {
    if (!canSave())
        return command != Command::Save;
    return std::ranges::count(state_ == State::Adding ? lockedWhileAdding : lockedWhileChanging, command) == 0;
}

bool RowEditor::isNewEntry() const {
    return state_ != State::Browsing && state_ != State::Changing;
}

bool RowEditor::canSave() const {
    return state_ != State::Browsing && state_ != State::EntrySetAside;
}

void RowEditor::modify() {
    if (!canSave())
        enter(isNewEntry() ? State::EntryResumed : State::Changing);
}

void RowEditor::browse() {
    enter(isNewEntry() ? State::EntrySetAside : State::Browsing);
}

void RowEditor::showRow() {
    fields.display(rows);
}

void RowEditor::add() {
    if (holdsUnsavedTyping())
        save(); // a refusal keeps the typing, and the entry does not begin
    beginEntry();
}

void RowEditor::beginEntry(const BoxValues& filled) {
    if (rows.bookmark() != 0)
        keptRow = rows.bookmark();
    writePending();
    rows.addNew();
    enter(State::Adding);
    prepareEntry();
    displayAll(filled);
    shownTexts_ = boxTexts();
}

bool RowEditor::deleteAfterQuestion() {
    if (!namings_.empty() && rows.hasRow() && !rows.isAdding())
        if (const std::optional<Row> row =
                database.firstRow(Select(listQuery.table()).whereEquals(rowId, rows.bookmark())))
            requireUnnamed((*row)[identities_.front().columns.front()], rows.bookmark(), "不能删除。", nullptr);
    if (!confirm(deleteQuestion.text, deleteQuestion.title))
        return false;
    if (isNewEntry())
        enter(State::Browsing);
    rows.remove();
    enter(State::Browsing); // a change that was being made went with its row: nothing is left to save
    return true;
}

void RowEditor::remove() {
    deleteAfterQuestion();
    if (!rows.hasRow())
        rows.moveLast();
}

void RowEditor::refresh() {
    rows.requery();
    browse();
}

void RowEditor::cancel() {
    enter(State::Browsing);
    rows.cancelUpdate();
    rows.moveToBookmark(keptRow);
}

bool RowEditor::save() {
    checkBeforeAsking();
    if (!confirm(saveQuestion.text, saveQuestion.title)) {
        rows.declineSave();
        browse();
        return false;
    }
    // When the database fails, 保存 stays on for another try.
    bool stored = false;
    try {
        stored = checkAndStore();
    } catch (const Refusal&) {
        browse();
        if (isNewEntry())
            rows.declineSave(); // as after No: a click on a stored row gives the entry up
        throw;
    }
    enter(State::Browsing);
    shownTexts_ = boxTexts(); // what they show is stored, or there was nothing to store
    if (!stored) {
        rows.cancelUpdate();
        notify("没有输入任何内容，这条记录没有保存。");
    }
    return stored;
}

// False for a new entry in which nothing was typed.
bool RowEditor::checkAndStore() {
    // A find without a result drops the begun row, but not the entry.
    if (isNewEntry() && !rows.hasRow())
        rows.addNew();
    if (!rows.hasRow())
        throw Refusal(noCurrentRow);
    for (const Handler& workOut : figures_)
        workOut();
    check();
    store();
    return !rows.isAdding();
}

void RowEditor::storeRow(const Record& furtherValues) {
    Record values = furtherValues;
    values.merge(fields.read(*rows.columns()));

    // Some boxes leave their column as it is when they are emptied; they show it again.
    BoxValues kept;
    for (const Field& field : fields)
        if (field.box->isEmpty() && !values.contains(field.column) && !rows[field.column].text().isEmpty())
            kept.emplace_back(field.box, rows[field.column]);
    const auto isAsStored = [this](const auto& value) { return value.second.text() == rows[value.first].text(); };
    const bool nothingElse = std::ranges::all_of(values, isAsStored);

    grid_->saveRow(values);
    displayAll(kept);
    if (!kept.empty() && nothingElse)
        throw refusalOf(kept.front().first, "这一栏不能清空，记录没有改变");
}

bool RowEditor::holdsUnsavedTyping() const {
    return canSave() || boxTexts() != shownTexts_; // as closing asks while the save button is on
}

QStringList RowEditor::boxTexts() const {
    QStringList texts;
    for (const Box* box : fields.boxes())
        texts << box->text();
    return texts;
}

void RowEditor::identifyRowsBy(Identity identity) {
    identities_.push_back(std::move(identity));
}

void RowEditor::identifyByCode(const QString& code, const QString& name) {
    identifyRowsBy({{code}, [code, name](const Row& holder) {
                        return quoted(holder[code].text()) + "已是" + quoted(holder[name].text()) +
                               "的编号，记录没有保存。";
                    }});
}

void RowEditor::identifyByEmployeeMonth(const QString& monthColumn, const QString& clockColumn) {
    QStringList columns{"zgid", monthColumn};
    if (!clockColumn.isEmpty())
        columns.append(clockColumn);
    identifyRowsBy({columns, [monthColumn, clockColumn](const Row& holder) {
                        QString whose;
                        if (!clockColumn.isEmpty()) {
                            const Value& clock = holder[clockColumn];
                            whose = clock.isNull() ? QString("手工输入的") : "卡钟 " + clock.text() + " 的";
                        }
                        return holder["zgid"].text() + " " + holder["zgname"].text() + " 在 " +
                               holder[monthColumn].text() + " 已有" + whose + "汇总记录，记录没有保存。";
                    }});
}

void RowEditor::workOutFrom(const std::vector<Box*>& parts, const std::vector<TextBox*>& figures,
                            const Handler& workOut) {
    const Handler shown = [figures, workOut] {
        for (TextBox* figure : figures)
            figure->setText({});
        workOut();
    };
    for (TextBox* figure : figures)
        figure->setReadOnly(true);
    for (Box* part : parts)
        part->changed.add(shown);
    figures_.push_back(shown);
}

void RowEditor::checkWrite(const Row& stored, const Row& written) {
    const bool isNew = stored[rowId].isNull();
    const auto changed = [&](const QString& column) {
        return isNew || written[column].key() != stored[column].key();
    };
    // A value typed into a cell, or left pending by a box, is held to the box's kind as a save would hold it.
    for (const Field& field : fields)
        if (changed(field.column) && !written[field.column].isNull())
            try {
                field.rule(written[field.column].text());
            } catch (const UnfitValue& unfit) {
                throw refusalOf(field.box, unfit.message());
            }
    checkWritten(stored, written);
    // A blank added behind a key leaves it the same key to the databases, but not to a lookup in a hash.
    const auto retyped = [&](const QString& column) { return isNew || written[column] != stored[column]; };
    if (!employeeColumn_.isEmpty() && retyped(employeeColumn_)) {
        const Value& number = written[employeeColumn_];
        requireNoBlanksAround(employeeColumn_, number);
        if ((nobody_.isEmpty() || number.key() != nobody_) && !findEmployee(database, number.text()))
            refuseWrite(employeeColumn_, unknownEmployee);
    }
    for (const Identity& identity : identities_) {
        const QString& key = identity.columns.front();
        if (retyped(key))
            requireNoBlanksAround(key, written[key]);
        if (!isNew && changed(key) && &identity == &identities_.front())
            requireUnnamed(stored[key], stored[rowId], "不能修改，记录没有保存。", boxOf(key));
        const auto changedColumn = std::ranges::find_if(identity.columns, changed);
        if (changedColumn == identity.columns.end())
            continue;
        Select others(listQuery.table());
        if (!isNew)
            others = others.where(rowId + "<>?", {stored[rowId]});
        const Columns& table = database.columnsOf(listQuery.table());
        for (const QString& column : identity.columns)
            others = others.whereKey(table[column], written[column]);
        if (const std::optional<Row> holder = database.firstRow(others))
            refuseWrite(*changedColumn, identity.taken(*holder));
    }
}

// The box in which the column is typed, or else the grid, takes the focus.
void RowEditor::refuseWrite(const QString& column, const QString& reason) {
    throw Refusal(reason, boxOf(column));
}

QWidget* RowEditor::boxOf(const QString& column) {
    const auto field = std::ranges::find(fields, column, &Field::column);
    return field != fields.end() ? field->box->widget() : grid_;
}

void RowEditor::requireNoBlanksAround(const QString& column, const Value& written) {
    if (!written.isText() || written.text().trimmed() == written.text())
        return;
    const QString reason = quoted(written.text()) + "前后有空格，记录没有保存。";
    const auto field = std::ranges::find(fields, column, &Field::column);
    throw field != fields.end() ? refusalOf(field->box, reason) : Refusal(reason, grid_);
}

void RowEditor::requireUnnamed(const Value& key, const Value& row, const QString& refused, QWidget* box) {
    if (namings_.empty() || key.key().isEmpty())
        return;
    const Columns& table = database.columnsOf(listQuery.table());
    const QString& column = identities_.front().columns.front();
    if (database.exists(Select(listQuery.table()).where(rowId + "<>?", {row}).whereKey(table[column], key)))
        return;
    QStringList naming;
    for (const Naming& rows : namings_)
        if (database.exists(rowsNaming(rows, Value(key.key()))))
            naming << rows.what;
    if (!naming.isEmpty())
        throw Refusal(quoted(key.text()) + "在" + naming.join("、") + "中还有记录，" + refused, box);
}

// Where a box shows what is pending in its column, a value that does not fit is refused by the box, in which the
// clerk typed it, rather than by the grid's column. A stored value always fits.
void RowEditor::writePending() {
    if (rows.hasRow())
        for (const Field& field : fields)
            if (field.box->text() == rows[field.column].text())
                try {
                    (*rows.columns())[field.column].fit(field.box->text());
                } catch (const UnfitValue& unfit) {
                    throw refusalOf(field.box, unfit.message());
                }
    grid_->writePending();
}

// Whether by 退出 or by the frame. A new entry that was typed into its row and set aside is asked about too, so
// that it is neither lost in silence nor, refused, kept from closing.
void RowEditor::beforeClosing() {
    const bool typedEntryAside = isNewEntry() && rows.isAdding() && rows.isEdited();
    if (!canSave() && !typedEntryAside) {
        writePending(); // as any other way of leaving the row would
    } else if (confirm("data changed ,save it?", "update data?")) {
        checkBeforeAsking();
        checkAndStore();
    }
}

} // namespace firm::hr
