#include "platform/data/row_list.h"

#include <algorithm>

namespace firm {
namespace {

constexpr int rowsPerPage = 200;
// More than a grid shows at once, so that one that shows the row read around has no row left to read.
constexpr int rowsAround = 100;

// Rows were added or deleted elsewhere since the list was counted, so a page no longer fits where it was asked
// for.
class ListChanged : public Failure {
public:
    ListChanged() : Failure("列表中的资料已被其他工作站增删，本次操作没有执行。请重新读取资料后再试。") {}
};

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

RowList::Bookmark RowList::bookmarkOf(const Row& row) {
    return row.values().back().id();
}

void RowList::open(const Select& select) {
    const Columns& table = database_.columnsOf(select.table());
    std::vector<Column> columns;
    for (const QString& name : table.names())
        columns.push_back(table[name]);
    columns.push_back({rowId, ColumnType::Integer});

    const Rows first = fetch(select.limit(rowsPerPage));
    select_ = select;
    columns_ = std::make_shared<const Columns>(std::move(columns));
    read_.clear();
    listed_.clear();
    stored_ = int(first.size());
    counted_ = first.size() < rowsPerPage;
    gap_.reset();
    keep(0, first);
}

void RowList::close() {
    select_.reset();
    read_.clear();
    listed_.clear();
    stored_ = 0;
    counted_ = true;
    gap_.reset();
}

Rows RowList::fetch(const Select& select) const {
    return database_.rows(select.columns(database_.columnsOf(select.table()).names() << rowId));
}

const Row* RowList::at(int place) const {
    if (place < 0 || place >= size())
        return nullptr;
    if (place >= stored_)
        return &listed_[size_t(place - stored_)];
    const auto found = read_.find(place);
    return found == read_.end() ? nullptr : &found->second;
}

void RowList::replace(int place, Row row) {
    if (place >= stored_)
        listed_[size_t(place - stored_)] = std::move(row);
    else
        read_.at(place) = std::move(row);
}

// The query without the rows that are listed at the end.
Select RowList::unlisted() const {
    Values keys;
    for (const Row& row : listed_)
        if (bookmarkOf(row) != 0)
            keys.push_back(bookmarkOf(row));
    return keys.empty() ? *select_
                        : select_->where(rowId + " not in (" + placeholders(qsizetype(keys.size())) + ')', keys);
}

void RowList::read(int first, int last, bool upwards) {
    if (gap_ && *gap_ >= first && *gap_ <= last)
        fillGap(*gap_, upwards);
    for (int place = std::max(first, 0); place <= std::min(last, stored_ - 1); ++place)
        if (!at(place) && place != gap_)
            readPage(place);
}

// From the place outwards, so that a row found far down is read on from, not counted up to. Rows found in a gap
// before it move it down.
int RowList::readAround(int place, int from) {
    if (!endKnown() && place + rowsAround >= stored_)
        readOn();
    if (!endKnown() && place >= stored_)
        countRows();
    while (gap_ && *gap_ > place - rowsAround && *gap_ < place + rowsAround)
        place = fillGap(place, *gap_ < place || (*gap_ == place && from > place));
    for (int below = std::max(place, 0); below < std::min(place + rowsAround, stored_); ++below)
        if (!at(below))
            readPage(below);
    for (int above = std::min(place, stored_) - 1; above >= std::max(place - rowsAround, 0); --above)
        if (!at(above))
            readPage(above);
    return place;
}

void RowList::readOn() {
    if (endKnown())
        return;
    const Rows page = fetch(beyond(unlisted(), *at(stored_ - 1), false).limit(rowsPerPage));
    shiftFrom(stored_, int(page.size()));
    counted_ = page.size() < rowsPerPage;
    keep(stored_ - int(page.size()), page);
    changed.raise();
}

// Rows from this place on move down, or up over as many before it; the read ones, the gap and the places kept in
// step with them.
void RowList::shiftFrom(int place, int rows) {
    std::map<int, Row> moved;
    for (auto row = read_.lower_bound(place); row != read_.end(); ++row)
        moved.emplace_hint(moved.end(), row->first + rows, std::move(row->second));
    read_.erase(read_.lower_bound(place), read_.end());
    read_.merge(moved);
    for (int* kept : keptInStep_)
        if (*kept >= place)
            *kept += rows;
        else if (*kept > place + rows)
            *kept = place + rows; // its row went
    if (gap_ && *gap_ >= place)
        *gap_ += rows;
    stored_ += rows;
}

// Rows of the query beyond those known are counted only when the count is needed. A gap then makes room for the
// rows that it stands for, to be read by their place.
void RowList::countRows() {
    if (counted_)
        return;
    const int counted = database_.count(unlisted());
    const int known = gap_ ? stored_ - 1 : stored_;
    if (counted < known)
        throw ListChanged();
    const int before = size();
    if (gap_) {
        const int gap = *gap_;
        gap_.reset();
        shiftFrom(gap + 1, counted - known - 1);
    } else {
        shiftFrom(stored_, counted - known);
    }
    counted_ = true;
    if (size() != before)
        changed.raise();
}

// The last page of a list that was not counted, read from its end: it follows the rows known, or a gap before it
// stands for those between.
void RowList::readTheEnd() {
    if (endKnown())
        return;
    const Row* lastKnown = at(stored_ - 1);
    if (!lastKnown)
        return countRows();
    Rows last = fetch(unlisted().reversed().limit(rowsPerPage));
    std::ranges::reverse(last);
    const int known = stored_;
    if (const auto met = std::ranges::find(last, bookmarkOf(*lastKnown), bookmarkOf); met != last.end()) {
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
// row at `place` stands then; the gap itself becomes the row found next to where one came from. The gap closes
// when the page meets the rows on its other side.
int RowList::fillGap(int place, bool upwards) {
    const int gap = *gap_;
    const Row* above = at(gap - 1);
    const Row* below = gap + 1 < stored_ ? at(gap + 1) : nullptr;
    const Row* from = upwards ? below : above;
    const Row* across = upwards ? above : below;
    Select query = unlisted();
    if (from)
        query = beyond(query, *from, upwards);
    Rows page = fetch((upwards ? query.reversed() : query).limit(rowsPerPage));
    const bool full = page.size() == rowsPerPage;
    const auto met = across ? std::ranges::find(page, bookmarkOf(*across), bookmarkOf) : page.end();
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
        if (place > gap || (place == gap && upwards))
            place += rows - 1;
    } else if (upwards) {
        shiftFrom(gap + 1, rows);
        keep(gap + 1, found);
        if (place >= gap)
            place += rows;
    } else {
        shiftFrom(gap, rows);
        keep(gap, found);
        if (place > gap)
            place += rows;
    }
    changed.raise();
    return place;
}

int RowList::count() {
    countRows();
    return size();
}

// A page is read on from a neighbour that has been read, so that scrolling neither skips a row nor shows one
// twice; otherwise from the end, or by its place.
void RowList::readPage(int place) {
    const Select query = unlisted();
    if (const Row* previous = at(place - 1)) {
        const Rows page = fetch(beyond(query, *previous, false).limit(rowsPerPage));
        const int expected = std::min(rowsPerPage, endOfRun(place) - place);
        if (int(page.size()) < expected) {
            // The list ends sooner, perhaps because a row here was changed out of it.
            if (read_.lower_bound(place) != read_.end() || gap_)
                throw ListChanged();
            const int lost = stored_ - place - int(page.size());
            shiftFrom(stored_, -lost);
        }
        return keep(place, page);
    }
    const Row* next = place + 1 < stored_ ? at(place + 1) : nullptr; // not one listed at the end
    const bool nearTheEnd = counted_ && place >= stored_ - rowsPerPage;
    if (next || nearTheEnd) {
        const int above = next ? place + 1 : stored_;
        Rows page =
            fetch((next ? beyond(query, *next, true) : query).reversed().limit(std::min(rowsPerPage, above)));
        if (int(page.size()) < std::min(rowsPerPage, above))
            throw ListChanged();
        std::ranges::reverse(page);
        return keep(above - int(page.size()), page);
    }
    const Rows page = fetch(query.offset(place).limit(rowsPerPage));
    if (page.empty())
        throw ListChanged();
    keep(place, page);
}

// Rows already read stay as they are: one may be written, and must be compared with what was read.
void RowList::keep(int first, const Rows& rows) {
    const int end = endOfRun(first);
    for (size_t index = 0; index < rows.size() && first + int(index) < end; ++index)
        read_.try_emplace(first + int(index), rows[index]);
}

// Where the rows that follow one another from this place on end: at the gap, or with the query's rows.
int RowList::endOfRun(int place) const {
    return gap_ && place < *gap_ ? *gap_ : stored_;
}

void RowList::listAtTheEnd(Row row) {
    listed_.push_back(std::move(row));
}

void RowList::moveToTheEnd(int place) {
    Row row = place >= stored_ ? listed_[size_t(place - stored_)] : read_.at(place);
    remove(place);
    listAtTheEnd(std::move(row));
}

void RowList::remove(int place) {
    if (place >= stored_) {
        listed_.erase(listed_.begin() + (place - stored_));
        for (int* kept : keptInStep_)
            if (*kept > place)
                --*kept;
    } else {
        read_.erase(place);
        shiftFrom(place + 1, -1);
    }
}

std::optional<int> RowList::placeRead(Bookmark bookmark) const {
    if (bookmark == 0)
        return {};
    if (const auto found = std::ranges::find(listed_, bookmark, bookmarkOf); found != listed_.end())
        return stored_ + int(found - listed_.begin());
    for (const auto& [place, row] : read_)
        if (bookmarkOf(row) == bookmark)
            return place;
    return {};
}

std::optional<int> RowList::placeOf(Bookmark bookmark) {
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

// A row that the query finds now but did not when it was counted is new to the list, and goes to its end.
Rows RowList::newToTheList(Bookmark bookmark) {
    countRows();
    if (const Select query = unlisted();
        !placeRead(bookmark) &&
        (!database_.exists(query.whereEquals(rowId, bookmark)) || database_.count(query) != stored_))
        return fetch(Select(select_->table()).whereEquals(rowId, bookmark));
    return {};
}

} // namespace firm
