#include "platform/data/data_control.h"

#include <algorithm>

namespace firm {
namespace {

constexpr int rowsPerPage = 200;
// More than a grid shows at once, so that one that shows the current row has no row left to read.
constexpr int rowsAround = 100;

class Conflict : public Failure {
public:
    Conflict() : Failure("这条记录已被其他工作站修改或删除，本次操作没有执行。请重新读取资料后再试。") {}
};

// Rows were added or deleted elsewhere since the list was counted, so a page no longer fits where it was asked
// for.
class ListChanged : public Failure {
public:
    ListChanged() : Failure("列表中的资料已被其他工作站增删，本次操作没有执行。请重新读取资料后再试。") {}
};

DataControl::Bookmark keyOf(const Row& row) {
    return row.values().back().id();
}

// Blanks alone are no value: a number or date column stores them as null.
bool holdsAValue(const Record& record) {
    return std::ranges::any_of(record, [](const auto& field) { return !field.second.key().isEmpty(); });
}

// The rows that the query's order puts after this one (or before it), nulls first and ties by the hidden key.
Select beyond(const Select& select, const Row& row, bool before) {
    QStringList alternatives;
    Values values;
    QString sameSoFar;
    Values sameValues;
    for (const QString& column : select.order() + QStringList{rowId}) {
        const Value& value = row[column];
        const QString name = bracketed(column);
        const QString prefix = sameSoFar.isEmpty() ? "" : sameSoFar + " and ";
        if (!value.isNull() || !before) {
            alternatives << prefix + (value.isNull() ? name + " is not null"
                                      : before       ? '(' + name + " is null or " + name + "<?)"
                                                     : name + ">?");
            values.insert(values.end(), sameValues.begin(), sameValues.end());
            if (!value.isNull())
                values.push_back(value);
        }
        sameSoFar = prefix + name + (value.isNull() ? " is null" : "=?");
        if (!value.isNull())
            sameValues.push_back(value);
    }
    // Nothing comes before the first row; "0=1" keeps the query well formed all the same.
    const Select beyondRow = select.where(alternatives.isEmpty() ? "0=1" : alternatives.join(" or "), values);
    // The same rows once more, as a range that an index of the order can start from.
    const QString first = bracketed((select.order() + QStringList{rowId}).front());
    const Value& firstValue = row[(select.order() + QStringList{rowId}).front()];
    return before || firstValue.isNull() ? beyondRow : beyondRow.where(first + ">=?", {firstValue});
}

} // namespace

void DataControl::open(const Select& select) {
    writePending();
    const Columns& table = database_.columnsOf(select.table());
    std::vector<Column> columns;
    for (const QString& name : table.names())
        columns.push_back(table[name]);
    columns.push_back({rowId, ColumnType::Integer});

    const Rows first = fetch(select.limit(rowsPerPage));
    dropPending();
    select_ = select;
    columns_ = std::make_shared<const Columns>(std::move(columns));
    read_.clear();
    listed_.clear();
    stored_ = int(first.size());
    counted_ = first.size() < rowsPerPage;
    gap_.reset();
    keep(0, first);
    arriveAt(0);
}

void DataControl::requery() {
    if (select_)
        open(*select_);
}

void DataControl::close() {
    leaveRow();
    select_.reset();
    read_.clear();
    listed_.clear();
    stored_ = 0;
    counted_ = true;
    gap_.reset();
    arriveAt(0);
}

Rows DataControl::fetch(const Select& select) const {
    return database_.rows(select.columns(database_.columnsOf(select.table()).names() << rowId));
}

const Row* DataControl::rowAt(int row) const {
    if (row < 0 || row >= rowsKnown())
        return nullptr;
    if (row >= stored_)
        return &listed_[size_t(row - stored_)];
    const auto found = read_.find(row);
    return found == read_.end() ? nullptr : &found->second;
}

// The query without the rows that are listed at the end.
Select DataControl::unlisted() const {
    Values keys;
    for (const Row& row : listed_)
        if (keyOf(row) != 0)
            keys.push_back(keyOf(row));
    return keys.empty() ? *select_
                        : select_->where(rowId + " not in (" + placeholders(qsizetype(keys.size())) + ')', keys);
}

void DataControl::read(int first, int last, bool upwards) {
    if (gap_ && *gap_ >= first && *gap_ <= last)
        fillGap(*gap_, upwards);
    for (int row = std::max(first, 0); row <= std::min(last, stored_ - 1); ++row)
        if (!isRead(row) && row != gap_)
            readPage(row);
}

// From the row outwards, so that a row found far down is read on from, not counted up to. Returns where the row
// stands then: rows found in a gap before it move it down.
int DataControl::readAround(int row) {
    if (!endKnown() && row + rowsAround >= stored_)
        readOn();
    if (!endKnown() && row >= stored_)
        countRows();
    while (gap_ && *gap_ > row - rowsAround && *gap_ < row + rowsAround)
        row = fillGap(row, *gap_ < row || (*gap_ == row && position_ > row));
    for (int below = std::max(row, 0); below < std::min(row + rowsAround, stored_); ++below)
        if (!isRead(below))
            readPage(below);
    for (int above = std::min(row, stored_) - 1; above >= std::max(row - rowsAround, 0); --above)
        if (!isRead(above))
            readPage(above);
    return row;
}

void DataControl::readOn() {
    if (endKnown())
        return;
    const Rows page = fetch(beyond(unlisted(), *rowAt(stored_ - 1), false).limit(rowsPerPage));
    shiftFrom(stored_, int(page.size()));
    counted_ = page.size() < rowsPerPage;
    keep(stored_ - int(page.size()), page);
    changed.raise();
}

// Rows from this place on move down, or up; the read ones, the gap and the current and the pending row with them.
void DataControl::shiftFrom(int place, int rows) {
    std::map<int, Row> moved;
    for (auto row = read_.lower_bound(place); row != read_.end(); ++row)
        moved.emplace_hint(moved.end(), row->first + rows, std::move(row->second));
    read_.erase(read_.lower_bound(place), read_.end());
    read_.merge(moved);
    for (int* at : {&position_, &positionBeforeAdding_})
        if (*at >= place)
            *at += rows;
    if (gap_ && *gap_ >= place)
        *gap_ += rows;
    stored_ += rows;
}

// Rows of the query beyond those known are counted only when the count is needed. A gap then makes room for the
// rows that it stands for, to be read by their place.
void DataControl::countRows() {
    if (counted_)
        return;
    const int counted = database_.count(unlisted());
    const int known = gap_ ? stored_ - 1 : stored_;
    if (counted < known)
        throw ListChanged();
    const int before = rowsKnown();
    if (gap_) {
        const int gap = *gap_;
        gap_.reset();
        shiftFrom(gap + 1, counted - known - 1);
    } else {
        shiftFrom(stored_, counted - known);
    }
    counted_ = true;
    if (rowsKnown() != before)
        changed.raise();
}

// The last page of a list that was not counted, read from its end: it follows the rows known, or a gap before it
// stands for those between.
void DataControl::readTheEnd() {
    if (endKnown())
        return;
    const Row* lastKnown = rowAt(stored_ - 1);
    if (!lastKnown)
        return countRows();
    Rows last = fetch(unlisted().reversed().limit(rowsPerPage));
    std::ranges::reverse(last);
    const int known = stored_;
    if (const auto met = std::ranges::find(last, keyOf(*lastKnown), keyOf); met != last.end()) {
        const Rows after(met + 1, last.end());
        shiftFrom(known, int(after.size()));
        keep(known, after);
        counted_ = true;
    } else {
        shiftFrom(known, 1 + int(last.size()));
        gap_ = known;
        keep(known + 1, last);
    }
    changed.raise();
}

// Reads a page of the rows that the gap stands for: from below when `upwards`, else from above. Returns where the
// row at `row` stands then; the gap itself becomes the row found next to where one came from. The gap closes when
// the page meets the rows on its other side.
int DataControl::fillGap(int row, bool upwards) {
    const int gap = *gap_;
    const Row* above = rowAt(gap - 1);
    const Row* below = gap + 1 < stored_ ? rowAt(gap + 1) : nullptr;
    const Row* from = upwards ? below : above;
    const Row* across = upwards ? above : below;
    Select query = unlisted();
    if (from)
        query = beyond(query, *from, upwards);
    Rows page = fetch((upwards ? query.reversed() : query).limit(rowsPerPage));
    const bool full = page.size() == rowsPerPage;
    const auto met = across ? std::ranges::find(page, keyOf(*across), keyOf) : page.end();
    if (across && met == page.end() && !full)
        throw ListChanged(); // the row beyond the gap is gone
    // The page runs from the gap's edge outwards, until it meets the rows beyond.
    Rows found(page.begin(), met);
    if (upwards)
        std::ranges::reverse(found);
    const int rows = int(found.size());
    if (met != page.end() || !full) {
        gap_.reset();
        counted_ = true;
        shiftFrom(gap + 1, rows - 1);
        keep(gap, found);
        if (row > gap || (row == gap && upwards))
            row += rows - 1;
    } else if (upwards) {
        shiftFrom(gap + 1, rows);
        keep(gap + 1, found);
        if (row >= gap)
            row += rows;
    } else {
        shiftFrom(gap, rows);
        keep(gap, found);
        if (row > gap)
            row += rows;
    }
    changed.raise();
    return row;
}

int DataControl::count() {
    countRows();
    return rowsKnown();
}

// A page is read on from a neighbour that has been read, so that scrolling neither skips a row nor shows one
// twice; otherwise from the end, or by its place.
void DataControl::readPage(int row) {
    const Select query = unlisted();
    if (const Row* previous = rowAt(row - 1)) {
        const Rows page = fetch(beyond(query, *previous, false).limit(rowsPerPage));
        const int expected = std::min(rowsPerPage, endOfRun(row) - row);
        if (int(page.size()) < expected) {
            // The list ends sooner, perhaps because a row here was changed out of it.
            if (read_.lower_bound(row) != read_.end() || gap_)
                throw ListChanged();
            const int lost = stored_ - row - int(page.size());
            stored_ -= lost;
            for (int* place : {&position_, &positionBeforeAdding_})
                if (*place > stored_)
                    *place = std::max(*place - lost, stored_);
        }
        return keep(row, page);
    }
    const Row* next = row + 1 < stored_ ? rowAt(row + 1) : nullptr; // not one listed at the end
    const bool nearTheEnd = counted_ && row >= stored_ - rowsPerPage;
    if (next || nearTheEnd) {
        const int above = next ? row + 1 : stored_;
        Rows page =
            fetch((next ? beyond(query, *next, true) : query).reversed().limit(std::min(rowsPerPage, above)));
        if (int(page.size()) < std::min(rowsPerPage, above))
            throw ListChanged();
        std::ranges::reverse(page);
        return keep(above - int(page.size()), page);
    }
    const Rows page = fetch(query.offset(row).limit(rowsPerPage));
    if (page.empty())
        throw ListChanged();
    keep(row, page);
}

// Rows already read stay as they are: the current one may be written, and must be compared with what was read.
void DataControl::keep(int first, const Rows& rows) {
    const int end = endOfRun(first);
    for (size_t index = 0; index < rows.size() && first + int(index) < end; ++index)
        read_.try_emplace(first + int(index), rows[index]);
}

// Where the rows that follow one another from this place on end: at the gap, or with the query's rows.
int DataControl::endOfRun(int row) const {
    return gap_ && row < *gap_ ? *gap_ : stored_;
}

// Takes a row out of the query's part of the list; the rows after it move up.
void DataControl::forget(int row) {
    read_.erase(row);
    shiftFrom(row + 1, -1);
}

void DataControl::listAtTheEnd(Row row) {
    listed_.push_back(std::move(row));
}

// Where the row stands in the list, reading it if need be; nothing if neither the list nor the query has it.
std::optional<int> DataControl::placeRead(Bookmark bookmark) const {
    if (bookmark == 0)
        return {};
    if (const auto found = std::ranges::find(listed_, bookmark, keyOf); found != listed_.end())
        return stored_ + int(found - listed_.begin());
    for (const auto& [place, row] : read_)
        if (keyOf(row) == bookmark)
            return place;
    return {};
}

std::optional<int> DataControl::positionOf(Bookmark bookmark) {
    if (bookmark == 0 || !select_)
        return {};
    if (const std::optional<int> place = placeRead(bookmark))
        return place;
    const Select query = unlisted();
    const Rows found = fetch(query.whereEquals(rowId, bookmark));
    if (found.empty())
        return {};
    const int place = database_.count(beyond(query, found.front(), true));
    if (gap_ && place >= *gap_)
        countRows(); // the gap's rows are placed by counting them
    if (place >= stored_ && counted_)
        throw ListChanged();
    shiftFrom(stored_, std::max(place + 1 - stored_, 0)); // the rows before it are read when they are needed
    keep(place, found);
    return place;
}

DataControl::Bookmark DataControl::bookmark() const {
    const Row* row = rowAt(position_);
    return row ? keyOf(*row) : 0;
}

Value DataControl::valueAt(int row, const QString& column) const {
    const Row* stored = rowAt(row);
    if (!stored)
        return {};
    if (const auto edited = edits_.find(column); row == position_ && edited != edits_.end())
        return edited->second;
    return (*stored)[column];
}

void DataControl::moveTo(int row) {
    if (isEmpty())
        return;
    row = readAround(row);
    if (row != position_)
        leaveRow();
    arriveAt(std::clamp(row, -1, rowsKnown()));
}

void DataControl::moveToBookmark(Bookmark bookmark) {
    moveTo(positionOf(bookmark).value_or(0));
}

void DataControl::listLast(Bookmark bookmark) {
    readTheEnd();
    readAround(stored_ - 1);
    const std::optional<int> place = positionOf(bookmark);
    if (!place)
        return;
    leaveRow();
    if (*place >= stored_) {
        const auto found = listed_.begin() + (*place - stored_);
        std::rotate(found, found + 1, listed_.end());
    } else {
        Row row = read_.at(*place);
        forget(*place);
        listAtTheEnd(std::move(row));
    }
    arriveAt(rowsKnown() - 1);
}

void DataControl::moveLast() {
    readTheEnd();
    moveTo(rowsKnown() - 1);
}

void DataControl::moveNext() {
    if (position_ < rowsKnown())
        moveTo(position_ + 1);
}

void DataControl::stepForward() {
    readAround(position_ + 1);
    moveTo(std::min(position_ + 1, rowsKnown() - 1));
}

void DataControl::stepBack() {
    moveTo(std::max(position_ - 1, 0));
}

void DataControl::movePastTheEnd() {
    readTheEnd();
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
    dropPending();
}

void DataControl::dropPending() {
    if (isAdding()) {
        listed_.pop_back();
        position_ = positionBeforeAdding_;
    }
    edits_.clear();
    declined_ = false;
}

void DataControl::addNew() {
    if (!select_)
        return;
    readTheEnd(); // a row read on later would come after it
    leaveRow();
    positionBeforeAdding_ = position_;
    listed_.emplace_back(columns_);
    arriveAt(rowsKnown() - 1);
}

void DataControl::edit(const QString& column, const QString& text) {
    if (!hasRow() || text == (*this)[column].text())
        return;
    if (text == (*rowAt(position_))[column].text())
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
    Row& row = *rowAt(position_);
    writeCurrentRow([&] { row = written(row, all); });
    edits_.clear();
    declined_ = false;
    changed.raise();
    return true;
}

void DataControl::saveAll(const std::vector<Record>& records, const Handler& alongside) {
    if (!hasRow() || records.empty())
        return;
    if (records.size() > 1)
        readTheEnd();
    Rows saved;
    const Handler writeAll = [&] {
        if (alongside)
            alongside();
        for (const Record& record : records)
            saved.push_back(written(saved.empty() ? *rowAt(position_) : Row(columns_), record));
    };
    writeCurrentRow([&] { database_.transaction(writeAll); });
    edits_.clear();
    declined_ = false;
    *rowAt(position_) = saved.front();
    std::for_each(saved.begin() + 1, saved.end(), [this](Row& row) { listAtTheEnd(std::move(row)); });
    if (saved.size() > 1)
        position_ = rowsKnown() - 1;
    changed.raise();
}

void DataControl::append(const Record& values) {
    if (!select_)
        return;
    readTheEnd();
    writePending();
    Row added = written(Row(columns_), values);
    dropPending();
    listAtTheEnd(std::move(added));
    arriveAt(rowsKnown() - 1);
}

void DataControl::adopt(Bookmark bookmark) {
    if (!select_)
        return;
    countRows();
    Rows adopted;
    // A row that the query finds now but did not when it was counted is new to the list, and goes to its end.
    if (const Select query = unlisted();
        !placeRead(bookmark) &&
        (!database_.exists(query.whereEquals(rowId, bookmark)) || database_.count(query) != stored_))
        adopted = fetch(Select(select_->table()).whereEquals(rowId, bookmark));
    leaveRow();
    std::ranges::for_each(adopted, [this](Row& row) { listAtTheEnd(std::move(row)); });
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
    readAround(position_ + 1); // the row that becomes current
    if (!isAdding() && database_.remove(Select(select_->table()).whereEquals(rowId, bookmark())) != 1)
        throw Conflict();
    edits_.clear();
    if (position_ >= stored_)
        listed_.erase(listed_.begin() + (position_ - stored_));
    else
        forget(position_);
    arriveAt(position_);
}

bool DataControl::isAdding() const {
    return hasRow() && position_ >= stored_ && keyOf(listed_[size_t(position_ - stored_)]) == 0;
}

} // namespace firm
