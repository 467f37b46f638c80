#pragma once

#include "platform/data/database.h"

#include <QObject>
#include <map>

namespace firm {

// The rows of one query, read a page at a time as they are needed and held on the client, with a current row and
// at most one pending row. Rows read stay as they were read until the next query, so that a write compares with
// them.
//
// The position may also lie before the first or past the last row. The pending row is the current one, while it
// is begun or edited but not yet written. Leaving it writes it, unless it is a begun row without a value or its
// save was declined. A write or a query that fails changes nothing here and nothing in the table; but after an
// UnknownOutcome the table may have changed, and the pending row counts as declined.
class DataControl : public QObject {
public:
    // A row's hidden key; 0 marks no stored row.
    using Bookmark = qint64;

    explicit DataControl(Database& database) : database_(database) {}

    // Runs the query and makes its first row current. Its rows are read from the database as they are needed, a
    // page at a time: the count, the last rows and the place of a bookmark are asked of the database, and only
    // when they are needed.
    //
    // The end of a list that was not counted is read from the end: one place, the gap, then stands for the rows
    // between the first rows and the last that are not known yet. The gap is never current; a move onto it, or
    // showing it, reads a page of its rows from the side that one comes from, and the places beyond move down.
    // The gap closes when its rows meet those on its other side, or when the list is counted.
    void open(const Select& select);
    void requery();
    // Lets go of the query and its rows.
    void close();

    // Counts the rows if that has not been done.
    int count();
    // The rows known so far, and the gap: more may follow while the list can be read on. For views.
    int rowsKnown() const { return stored_ + int(listed_.size()); }
    bool canReadOn() const { return !endKnown(); }
    void readOn();
    bool isEmpty() const { return rowsKnown() == 0; }
    int position() const { return position_; }
    bool hasRow() const { return position_ >= 0 && position_ < rowsKnown(); }
    bool isAdding() const;
    Bookmark bookmark() const;

    // Of the current row, with its pending edits; null without a current row. A row not yet read is null too.
    Value operator[](const QString& column) const { return valueAt(position_, column); }
    Value valueAt(int row, const QString& column) const;
    bool isRead(int row) const { return rowAt(row) != nullptr; }
    // Reads whichever of these rows have not been read. A gap among them is read from below when `upwards`,
    // which moves the rows beyond it down by as many rows as it read.
    void read(int first, int last, bool upwards = false);
    // Nothing until a query is open.
    const Columns* columns() const { return columns_.get(); }

    // On an empty list no move does anything.
    void moveTo(int row);
    void moveToBookmark(Bookmark bookmark); // to the first row if that row is gone
    void moveFirst() { moveTo(0); }
    void moveLast();
    void moveNext();    // from the last row: past the end
    void stepForward(); // stops on the last row
    void stepBack();    // stops on the first row
    void movePastTheEnd();

    // Moves a stored row to the end of the list, until the next query, and makes it current.
    void listLast(Bookmark bookmark);

    // Begins an empty row at the end of the list and makes it current.
    void addNew();
    // A text typed straight into the current row. Whether the column can hold it shows when the row is written.
    void edit(const QString& column, const QString& text);
    // Writes the current row: its pending edits, then these values. Only changed columns are touched, and only
    // if they still hold what was read. Raises no `moved`. False if there is no row, or a begun one is empty.
    bool save(const Record& values = {});
    // Writes the first record as save() does and adds the others as new rows, all or none; the last is current.
    // What `alongside` writes is part of the same transaction.
    void saveAll(const std::vector<Record>& records, const Handler& alongside = {});
    // Writes a new row and makes it current.
    void append(const Record& values);
    // Lists a row that was written by other means, whether or not the query would find it, and makes it current.
    void adopt(Bookmark bookmark);
    // Writes what leaving the row would write.
    void writePending();
    // The clerk answered No to saving: the change stays on show, but leaving the row drops it.
    void declineSave() { declined_ = true; }
    // Drops the pending edits, and a begun row altogether.
    void cancelUpdate();
    // Deletes the current row. The next one becomes current, which may be past the end.
    void remove();

    // The current row was set, perhaps to the same row: by a query, a move, a begun or deleted row, or cancelled
    // edits.
    Event moved;
    // Rows or values changed, or the position; comes before `moved`. For views.
    Event changed;
    // A write of the pending row is about to end in an UnknownOutcome.
    Event outcomeUnknown;
    // Asked before each row is written, with the row as it is stored (a new one has a null key) and as it would
    // be; it throws to refuse the write, which then changes nothing.
    std::function<void(const Row& stored, const Row& written)> beforeWriting;

private:
    const Row* rowAt(int row) const;
    Row* rowAt(int row) { return const_cast<Row*>(std::as_const(*this).rowAt(row)); }
    Select unlisted() const;
    bool endKnown() const { return counted_ || gap_.has_value(); }
    void countRows();
    void readTheEnd();
    int fillGap(int row, bool upwards);
    void shiftFrom(int place, int rows);
    int readAround(int row);
    void readPage(int row);
    void keep(int first, const Rows& rows);
    int endOfRun(int row) const;
    void forget(int row);
    std::optional<int> placeRead(Bookmark bookmark) const;
    std::optional<int> positionOf(Bookmark bookmark);
    void listAtTheEnd(Row row);
    Rows fetch(const Select& select) const;
    void arriveAt(int row);
    void leaveRow(); // nothing may fail between this and arriveAt
    void dropPending();
    void writeCurrentRow(const Handler& write);
    Row written(const Row& stored, const Record& values);
    void update(const Row& stored, const Record& changes);

    Database& database_;
    std::optional<Select> select_;
    std::shared_ptr<const Columns> columns_; // the hidden key comes last
    // The list is the query's rows, as many as were counted, then the rows listed at its end: written here,
    // adopted or listed last, and a begun row. The query leaves out the rows listed at the end.
    int stored_ = 0;
    // Else stored_ is only as many as are known, with the gap, and nothing is listed at the end unless the end
    // was read.
    bool counted_ = true;
    // The place of the gap, if the end was read before the list was counted. The rows after it are all read.
    std::optional<int> gap_;
    std::map<int, Row> read_; // of the query's rows, by their place in the list
    Rows listed_;
    int position_ = 0;
    int positionBeforeAdding_ = 0;
    Record edits_;
    bool declined_ = false;
};

} // namespace firm
