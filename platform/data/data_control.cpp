#include "platform/data/data_control.h"

#include <algorithm>

namespace firm {
namespace {

constexpr int rowsPerFetch = 500;

class Conflict : public Failure {
public:
    Conflict() : Failure("这条记录已被其他工作站修改或删除，本次操作没有执行。请重新读取资料后再试。") {}
};

DataControl::Bookmark keyOf(const Row& row) {
    return row.values().back().id();
}

// Blanks alone are no value: a number or date column stores them as null.
bool holdsAValue(const Record& record) {
    return std::ranges::any_of(record, [](const auto& field) { return !field.second.key().isEmpty(); });
}

} // namespace

void DataControl::open(const Select& select) {
    load(select, false);
}

void DataControl::openLazily(const Select& select) {
    load(select, true);
}

void DataControl::requery() {
    if (select_)
        load(*select_, lazy_);
}

void DataControl::close() {
    leaveRow();
    select_.reset();
    moreToFetch_ = false;
    rows_.clear();
    arriveAt(0);
}

void DataControl::load(const Select& select, bool lazily) {
    writePending();
    const Columns& table = database_.columnsOf(select.table());
    std::vector<Column> columns;
    for (const QString& name : table.names())
        columns.push_back(table[name]);
    columns.push_back({rowId, ColumnType::Integer});

    Rows fetched = fetch(lazily ? select.limit(rowsPerFetch) : select);
    dropPending();
    rows_ = std::move(fetched);
    columns_ = std::make_shared<const Columns>(std::move(columns));
    select_ = select;
    lazy_ = lazily;
    moreToFetch_ = lazily && count() == rowsPerFetch;
    arriveAt(0);
}

Rows DataControl::fetch(const Select& select) const {
    return database_.rows(select.columns(database_.columnsOf(select.table()).names() << rowId));
}

void DataControl::fetchMore() {
    if (!moreToFetch_)
        return;
    Rows more = fetch(select_->where(rowId + ">?", {keyOf(rows_.back())}).limit(rowsPerFetch));
    moreToFetch_ = more.size() == rowsPerFetch;
    std::ranges::move(more, std::back_inserter(rows_));
    changed.raise();
}

void DataControl::fetchAll() {
    while (moreToFetch_)
        fetchMore();
}

DataControl::Bookmark DataControl::bookmark() const {
    return hasRow() ? keyOf(rows_[size_t(position_)]) : 0;
}

Value DataControl::valueAt(int row, const QString& column) const {
    if (row < 0 || row >= count())
        return {};
    if (const auto edited = edits_.find(column); row == position_ && edited != edits_.end())
        return edited->second;
    return rows_[size_t(row)][column];
}

void DataControl::moveTo(int row) {
    if (isEmpty())
        return;
    const bool toLastRow = row == count() - 1;
    // Lazily fetched rows are topped up before the position can reach their end.
    if (row >= count() - 1)
        fetchMore();
    if (row != position_)
        leaveRow();
    arriveAt(std::clamp(row, -1, toLastRow ? count() - 1 : count()));
}

void DataControl::moveToBookmark(Bookmark bookmark) {
    const auto found = std::ranges::find(rows_, bookmark, keyOf);
    moveTo(bookmark == 0 || found == rows_.end() ? 0 : int(found - rows_.begin()));
}

void DataControl::listLast(Bookmark bookmark) {
    fetchAll();
    const auto found = std::ranges::find(rows_, bookmark, keyOf);
    if (found == rows_.end())
        return;
    leaveRow();
    std::rotate(found, found + 1, rows_.end());
    arriveAt(count() - 1);
}

void DataControl::moveLast() {
    fetchAll();
    moveTo(count() - 1);
}

void DataControl::moveNext() {
    if (position_ < count())
        moveTo(position_ + 1);
}

void DataControl::stepForward() {
    moveTo(std::min(position_ + 1, count() - 1));
}

void DataControl::stepBack() {
    moveTo(std::max(position_ - 1, 0));
}

void DataControl::movePastTheEnd() {
    fetchAll();
    moveTo(count());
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
    dropPending();
}

void DataControl::dropPending() {
    if (isAdding()) {
        rows_.pop_back();
        position_ = positionBeforeAdding_;
    }
    edits_.clear();
    declined_ = false;
}

void DataControl::addNew() {
    if (!select_)
        return;
    fetchAll();
    leaveRow();
    positionBeforeAdding_ = position_;
    rows_.emplace_back(columns_);
    arriveAt(count() - 1);
}

void DataControl::edit(const QString& column, const QString& text) {
    if (!hasRow() || text == (*this)[column].text())
        return;
    if (text == rows_[size_t(position_)][column].text())
        edits_.erase(column);
    else
        edits_[column] = text;
    declined_ = false;
    changed.raise();
}

bool DataControl::save(const Record& values) {
    Record all = values;
    all.insert(edits_.begin(), edits_.end());
    if (!hasRow() || (isAdding() && !holdsAValue(all)))
        return false;
    writeCurrentRow([&] { rows_[size_t(position_)] = written(rows_[size_t(position_)], all); });
    edits_.clear();
    declined_ = false;
    changed.raise();
    return true;
}

void DataControl::saveAll(const std::vector<Record>& records, const Handler& alongside) {
    if (!hasRow() || records.empty())
        return;
    fetchAll();
    Rows saved;
    const Handler writeAll = [&] {
        if (alongside)
            alongside();
        for (const Record& record : records)
            saved.push_back(written(saved.empty() ? rows_[size_t(position_)] : Row(columns_), record));
    };
    writeCurrentRow([&] { database_.transaction(writeAll); });
    edits_.clear();
    declined_ = false;
    rows_[size_t(position_)] = saved.front();
    rows_.insert(rows_.end(), saved.begin() + 1, saved.end());
    if (saved.size() > 1)
        position_ = count() - 1;
    changed.raise();
}

void DataControl::append(const Record& values) {
    if (!select_)
        return;
    fetchAll();
    writePending();
    Row added = written(Row(columns_), values);
    dropPending();
    rows_.push_back(std::move(added));
    arriveAt(count() - 1);
}

void DataControl::adopt(Bookmark bookmark) {
    if (!select_)
        return;
    fetchAll();
    Rows adopted;
    if (std::ranges::find(rows_, bookmark, keyOf) == rows_.end())
        adopted = fetch(Select(select_->table()).whereEquals(rowId, bookmark));
    leaveRow();
    std::ranges::move(adopted, std::back_inserter(rows_));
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
    Row row = stored;
    Record changes;
    for (const auto& [name, value] : values) {
        const Value fitted = (*columns_)[name].fit(value);
        if (fitted != stored[name])
            changes[name] = fitted;
        row.set(columns_->indexOf(name), fitted);
    }
    if (beforeWriting)
        beforeWriting(stored, row);
    if (keyOf(stored) == 0)
        row.set(columns_->indexOf(rowId), database_.insert(select_->table(), changes));
    else
        update(stored, changes);
    return row;
}

void DataControl::update(const Row& stored, const Record& changes) {
    // The key is set to itself so that even a save without changes notices a deleted row.
    QString assignments = rowId + u'=' + rowId;
    QString unchanged = rowId + "=?";
    Values newValues;
    Values oldValues{keyOf(stored)};
    for (const auto& [name, value] : changes) {
        assignments += ", " + bracketed(name) + "=?";
        newValues.push_back(value);
        unchanged += " and " + bracketed(name) + (stored[name].isNull() ? " is null" : "=?");
        if (!stored[name].isNull())
            oldValues.push_back(stored[name]);
    }
    newValues.insert(newValues.end(), oldValues.begin(), oldValues.end());
    const QString sql = "update " + bracketed(select_->table()) + " set " + assignments + " where " + unchanged;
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
    if (position_ == count() - 1)
        fetchMore();
    if (!isAdding() && database_.remove(Select(select_->table()).whereEquals(rowId, bookmark())) != 1)
        throw Conflict();
    edits_.clear();
    rows_.erase(rows_.begin() + position_);
    arriveAt(position_);
}

} // namespace firm
