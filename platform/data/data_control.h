#pragma once

#include "platform/data/row_list.h"

#include <QObject>

namespace firm {

// The rows of one query, as a RowList reads and holds them, with a current row and at most one pending row.
//
// The position may also lie before the first or past the last row. The pending row is the current one, while it
// is begun or edited but not yet written. Leaving it writes it, unless it is a begun row without a value or its
// save was declined. A write or a query that fails changes nothing here and nothing in the table; but after an
// UnknownOutcome the table may have changed, and the pending row counts as declined.
class DataControl : public QObject {
public:
    // A row's hidden key; 0 marks no stored row.
    using Bookmark = RowList::Bookmark;

    explicit DataControl(Database& database);

    // Runs the query and makes its first row current. Its rows are read a page at a time, as they are needed.
    void open(const Select& select);
    void requery();
    // Lets go of the query and its rows.
    void close();

    // Counts the rows if that has not been done.
    int count();
    // The rows known so far, and the gap: more may follow while the list can be read on. For views.
    int rowsKnown() const { return rows_.size(); }
    bool canReadOn() const { return !rows_.endKnown(); }
    void readOn() { rows_.readOn(); }
    bool isEmpty() const { return rowsKnown() == 0; }
    int position() const { return position_; }
    bool hasRow() const { return position_ >= 0 && position_ < rowsKnown(); }
    bool isAdding() const;
    // The current row holds typing that is not written yet, declined or not.
    bool isEdited() const { return !edits_.empty(); }
    Bookmark bookmark() const;

    // Of the current row, with its pending edits; null without a current row. A row not yet read is null too.
    Value operator[](const QString& column) const { return valueAt(position_, column); }
    Value valueAt(int row, const QString& column) const;
    bool isRead(int row) const { return rows_.at(row) != nullptr; }
    // Reads whichever of these rows have not been read. A gap among them is read from below when `upwards`,
    // which moves the rows beyond it down by as many rows as it read.
    void read(int first, int last, bool upwards = false) { rows_.read(first, last, upwards); }
    // Nothing until a query is open.
    const Columns* columns() const { return rows_.columns(); }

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
    void arriveAt(int row);
    void leaveRow(); // nothing may fail between this and arriveAt
    void dropPending();
    void writeCurrentRow(const Handler& write);
    Row written(const Row& stored, const Record& values);
    void update(const Row& stored, const Record& changes);

    Database& database_;
    RowList rows_; // a begun row is listed at its end
    int position_ = 0;
    int positionBeforeAdding_ = 0;
    Record edits_;
    bool declined_ = false;
};

} // namespace firm
