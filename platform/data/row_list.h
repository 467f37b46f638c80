#pragma once

#include "platform/data/database.h"

#include <map>

namespace firm {

// The rows of one query as far as they are known, read a page at a time as they are needed and held on the client,
// then the rows listed at its end until the next query: written by the holder, adopted, or moved there. The query
// leaves out the rows listed at the end. Rows read stay as they were read until they are rewritten, so that a
// write compares with them. The count, the last rows and the place of a bookmark are asked of the database, and
// only when they are needed.
//
// The end of a list that was not counted is read from the end: one place, the gap, then stands for the rows
// between the first rows and the last that are not known yet. The gap holds no row; reading around it, or reading
// it, reads a page of its rows from the side that one comes from, and the places beyond move down. The gap closes
// when its rows meet those on its other side, or when the list is counted.
//
// A query or a read that fails changes nothing here.
class RowList {
public:
    // A row's hidden key; 0 marks no stored row.
    using Bookmark = qint64;
    static Bookmark bookmarkOf(const Row& row);

    explicit RowList(Database& database) : database_(database) {}

    // Reads the first page of the query's rows in place of whatever was listed.
    void open(const Select& select);
    void close();
    const std::optional<Select>& select() const { return select_; }
    // Nothing until a query is open. The hidden key comes last.
    const Columns* columns() const { return columns_.get(); }
    Row emptyRow() const { return Row(columns_); }

    // The places known so far: the query's, the gap among them, then those listed at the end.
    int size() const { return stored_ + int(listed_.size()); }
    // How many of the places are the query's.
    int queried() const { return stored_; }
    bool endKnown() const { return counted_ || gap_.has_value(); }
    // Counts the rows if that has not been done, and returns the places.
    int count();
    // Nothing for a row not read yet, nor for the gap.
    const Row* at(int place) const;
    // A row as it was written takes the place of the one read.
    void replace(int place, Row row);

    // Reads the next page after the rows known, unless the end is known.
    void readOn();
    // Reads whichever of these rows have not been read. A gap among them is read from below when `upwards`,
    // which moves the rows beyond it down by as many rows as it read.
    void read(int first, int last, bool upwards);
    // Reads the rows on either side of a place, the rows beyond the known ones and a gap near it included; a gap
    // on the place itself is read from the side of `from`. Returns where the place stands then.
    int readAround(int place, int from);
    // Reads the last page, unless the end is known.
    void readTheEnd();
    // Where the row stands, reading it if need be; nothing if neither the list nor the query has it.
    std::optional<int> placeOf(Bookmark bookmark);
    // The row as it is stored, if the list should list it at the end to hold it: the list does not hold it, and
    // the query does not find it, or finds rows that it did not when it was counted. Counts the rows first.
    Rows newToTheList(Bookmark bookmark);

    void listAtTheEnd(Row row);
    void moveToTheEnd(int place);
    // The rows after it move up.
    void remove(int place);

    // A place that its holder keeps in the list, such as a current row, moves with the rows around it: down when
    // rows come before it, up when they go. One on a row that goes lands on the row that follows.
    void keepInStep(int& place) { keptInStep_.push_back(&place); }

    // Rows came into the list, or their places moved. For views.
    Event changed;

private:
    Select unlisted() const;
    void countRows();
    int fillGap(int place, bool upwards);
    void shiftFrom(int place, int rows);
    void readPage(int place);
    void keep(int first, const Rows& rows);
    int endOfRun(int place) const;
    std::optional<int> placeRead(Bookmark bookmark) const;
    Rows fetch(const Select& select) const;

    Database& database_;
    std::optional<Select> select_;
    std::shared_ptr<const Columns> columns_;
    // The list is the query's rows, as many as were counted, then the rows listed at its end.
    int stored_ = 0;
    // Else stored_ is only as many as are known, with the gap, and nothing is listed at the end unless the end
    // was read.
    bool counted_ = true;
    // The place of the gap, if the end was read before the list was counted. The rows after it are all read.
    std::optional<int> gap_;
    std::map<int, Row> read_; // of the query's rows, by their place in the list
    Rows listed_;
    std::vector<int*> keptInStep_;
};

} // namespace firm
