/*
 * Keeps a position in a RowList together with the typing on the row there, and writes that typing
 * when the row is left. A move first reads the rows it needs, then leaveRow() writes or drops what
 * is pending, and arriveAt() sets the position and tells the listeners. Saving and appending go
 * through written(), which inserts or updates one row and returns it; the list takes it over only
 * once the write has succeeded.
 */
#include "platform/data/data_control.h"

#include <algorithm>

namespace firm {
namespace {

class Conflict : public Failure {
public:
    Conflict() : Failure("这条记录已被其他工作站修改或删除，本次操作没有执行。请重新读取资料后再试。") {}
};

DataControl::Bookmark keyOf(const Row& row) {
    return RowList::bookmarkOf(row);
}

// Blanks alone are no value: a number or date column stores them as null.
bool holdsAValue(const Record& record) {
    return std::ranges::any_of(record, [](const auto& field) { return !field.second.key().isEmpty(); });
}

} // namespace

DataControl::DataControl(Database& database) : database_(database), rows_(database) {
    // Rows read in before the current row, or gone from before it, move it as they move the rows.
    rows_.keepInStep(position_);
    rows_.keepInStep(positionBeforeAdding_);
    rows_.changed.add([this] { changed.raise(); });
}

void DataControl::open(const Select& select) {
    // This must come before the new query, because the write takes its table and columns from the
    // query still open. If it throws, that query stays.
    writePending();
    rows_.open(select); // a failure leaves the list as it was, and a begun row in it
    edits_.clear();     // a begun row went with the old list
    declined_ = false;
    arriveAt(0);
}

void DataControl::requery() {
    if (rows_.select())
        open(*rows_.select());
}

void DataControl::close() {
    leaveRow();
    rows_.close();
    arriveAt(0);
}

int DataControl::count() {
    return rows_.count();
}

DataControl::Bookmark DataControl::bookmark() const {
    const Row* row = rows_.at(position_);
    return row ? keyOf(*row) : 0;
}

Value DataControl::valueAt(int row, const QString& column) const {
    const Row* stored = rows_.at(row);
    if (!stored)
        return {};
    if (const auto edited = edits_.find(column); row == position_ && edited != edits_.end())
        return edited->second;
    return (*stored)[column];
}

void DataControl::moveTo(int row) {
    if (isEmpty())
        return;
    // Reading can shift the row numbers. The target's number is taken anew and position_ has moved
    // in step, so the comparison below still holds.
    row = rows_.readAround(row, position_);
    if (row != position_)
        leaveRow();
    // Clamped after leaveRow(), which may shorten the list: with 5 rows known and the last one
    // begun but empty, a move to 5 drops that row and ends at 4, past the end.
    arriveAt(std::clamp(row, -1, rowsKnown()));
}

void DataControl::moveToBookmark(Bookmark bookmark) {
    moveTo(rows_.placeOf(bookmark).value_or(0));
}

void DataControl::listLast(Bookmark bookmark) {
    rows_.readTheEnd();
    rows_.readAround(rows_.queried() - 1, position_);
    const std::optional<int> place = rows_.placeOf(bookmark);
    if (!place)
        return;
    leaveRow();
    rows_.moveToTheEnd(*place);
    arriveAt(rowsKnown() - 1);
}

void DataControl::moveLast() {
    rows_.readTheEnd();
    moveTo(rowsKnown() - 1);
}

void DataControl::moveNext() {
    if (position_ < rowsKnown())
        moveTo(position_ + 1);
}

void DataControl::stepForward() {
    rows_.readAround(position_ + 1, position_);
    // position_ is looked at again because the reading may have shifted it. From past the end this
    // returns to the last row.
    moveTo(std::min(position_ + 1, rowsKnown() - 1));
}

void DataControl::stepBack() {
    moveTo(std::max(position_ - 1, 0));
}

void DataControl::movePastTheEnd() {
    rows_.readTheEnd();
    moveTo(rowsKnown());
}

void DataControl::arriveAt(int row) {
    position_ = row;
    changed.raise();
    moved.raise();
}

void DataControl::writePending() {
    if (!edits_.empty() && !declined_)
        save();
}

void DataControl::leaveRow() {
    writePending();
    // A begun row that was just saved has its key by now, so it no longer counts as begun and
    // stays listed.
    dropPending();
}

void DataControl::dropPending() {
    if (isAdding()) {
        rows_.remove(position_);
        position_ = positionBeforeAdding_;
    }
    edits_.clear();
    declined_ = false;
}

void DataControl::addNew() {
    if (!rows_.select())
        return;
    rows_.readTheEnd(); // a row read on later would come after it
    leaveRow();
    // Noted after leaveRow(), so that going from one begun row to another never records the place
    // of a row that was dropped.
    positionBeforeAdding_ = position_;
    rows_.listAtTheEnd(rows_.emptyRow());
    arriveAt(rowsKnown() - 1);
}

void DataControl::edit(const QString& column, const QString& text) {
    if (!hasRow() || text == (*this)[column].text())
        return;
    // Typing the stored text back removes the edit: 5 changed to 7 and back to 5 leaves nothing to
    // write.
    if (text == (*rows_.at(position_))[column].text())
        edits_.erase(column);
    else
        edits_[column] = text;
    // Further typing lifts an earlier refusal, so leaving the row writes it again.
    declined_ = false;
    changed.raise();
}

bool DataControl::save(const Record& values) {
    Record all = values;
    // insert() passes over keys already present, so a value handed in wins over typing in the same
    // column.
    all.insert(edits_.begin(), edits_.end());
    if (!hasRow() || (isAdding() && !holdsAValue(all)))
        return false;
    const Row& row = *rows_.at(position_);
    writeCurrentRow([&] { rows_.replace(position_, written(row, all)); });
    edits_.clear();
    declined_ = false;
    changed.raise();
    return true;
}

void DataControl::saveAll(const std::vector<Record>& records, const Handler& alongside) {
    if (!hasRow() || records.empty())
        return;
    if (records.size() > 1)
        rows_.readTheEnd();
    Rows saved;
    const Handler writeAll = [&] {
        if (alongside)
            alongside();
        // Only the first record is written over the current row; each later one starts from an
        // empty row and is inserted.
        for (const Record& record : records)
            saved.push_back(written(saved.empty() ? *rows_.at(position_) : rows_.emptyRow(), record));
    };
    // The new rows wait in `saved` until the transaction is through, so a rollback leaves the list
    // and the edits untouched.
    writeCurrentRow([&] { database_.transaction(writeAll); });
    edits_.clear();
    declined_ = false;
    rows_.replace(position_, saved.front());
    std::for_each(saved.begin() + 1, saved.end(), [this](Row& row) { rows_.listAtTheEnd(std::move(row)); });
    if (saved.size() > 1)
        position_ = rowsKnown() - 1;
    changed.raise();
}

void DataControl::append(const Record& values) {
    if (!rows_.select())
        return;
    rows_.readTheEnd();
    writePending();
    // Written before dropPending(), so a failed insert leaves a begun row or declined typing where
    // it was.
    Row added = written(rows_.emptyRow(), values);
    dropPending();
    rows_.listAtTheEnd(std::move(added));
    arriveAt(rowsKnown() - 1);
}

void DataControl::adopt(Bookmark bookmark) {
    if (!rows_.select())
        return;
    // Fetched before the current row is left, so a failing query does not cost the pending row.
    Rows adopted = rows_.newToTheList(bookmark);
    leaveRow();
    std::ranges::for_each(adopted, [this](Row& row) { rows_.listAtTheEnd(std::move(row)); });
    moveToBookmark(bookmark);
}

void DataControl::writeCurrentRow(const Handler& write) {
    try {
        write();
    } catch (const UnknownOutcome&) {
        declined_ = true; // it may be stored already, so leaving it must not write it again
        outcomeUnknown.raise();
        throw;
    }
}

// Writes the values into the table and returns the row as it now stands there.
Row DataControl::written(const Row& stored, const Record& values) {
    const Columns& columns = *rows_.columns();
    Row row = stored;
    Record changes;
    for (const auto& [name, value] : values) {
        const Value fitted = columns[name].fit(value);
        // Compared after fitting, so typing counts as a change only if the value to be stored
        // differs.
        if (fitted != stored[name])
            changes[name] = fitted;
        row.set(columns.indexOf(name), fitted);
    }
    if (beforeWriting)
        beforeWriting(stored, row);
    if (keyOf(stored) == 0)
        row.set(columns.indexOf(rowId), database_.insert(rows_.select()->table(), changes));
    else
        update(stored, changes);
    return row;
}

// Only the changed columns are compared with what was read, so two stations may change different
// columns of one row. Changing men from null to 5 in row 12 sets men=? where the key is ? and men
// is null, bound to 5 and 12.
void DataControl::update(const Row& stored, const Record& changes) {
    // The key is set to itself so that even a save without changes notices a deleted row.
    QString assignments = rowId + u'=' + rowId;
    QString unchanged = rowId + "=?";
    Values newValues;
    Values oldValues{keyOf(stored)};
    for (const auto& [name, value] : changes) {
        assignments += ", " + bracketed(name) + "=?";
        newValues.push_back(value);
        // In SQL nothing equals null, so an old null needs its own test and binds no value.
        unchanged += " and " + bracketed(name) + (stored[name].isNull() ? " is null" : "=?");
        if (!stored[name].isNull())
            oldValues.push_back(stored[name]);
    }
    // Values bind by position: those of the set clause come first, then the key and the old
    // values.
    newValues.insert(newValues.end(), oldValues.begin(), oldValues.end());
    const QString sql =
        "update " + bracketed(rows_.select()->table()) + " set " + assignments + " where " + unchanged;
    if (database_.execute(sql, newValues) != 1) {
        declined_ = true; // it can never be written, so it must not keep the clerk from moving on
        throw Conflict();
    }
}

void DataControl::cancelUpdate() {
    if (!isAdding() && edits_.empty())
        return;
    dropPending();
    arriveAt(position_);
}

void DataControl::remove() {
    if (!hasRow())
        return;
    rows_.readAround(position_ + 1, position_); // the row that becomes current
    if (!isAdding() && database_.remove(Select(rows_.select()->table()).whereEquals(rowId, bookmark())) != 1)
        throw Conflict();
    // Typing is dropped only after the delete went through; a conflict leaves the row and its
    // edits on show.
    edits_.clear();
    rows_.remove(position_);
    // The next row has taken over this number. Deleting the last of 3 rows leaves position 2 with
    // 2 rows known, which is past the end.
    arriveAt(position_);
}

bool DataControl::isAdding() const {
    // A null key alone does not make a row begun; it must also lie beyond the rows that the query
    // itself delivered.
    return hasRow() && position_ >= rows_.queried() && keyOf(*rows_.at(position_)) == 0;
}

} // namespace firm
