#pragma once

#include "payroll/frame/entry_controls.h"
#include "platform/ui/fields.h"
#include "platform/ui/grid.h"

#include <QSet>

namespace firm::payroll {

// What a box shows for a stored value.
using ShowRule = Value (*)(const Value&);

namespace shown {
Value asStored(const Value& value);
Value trimmed(const Value& value);
Value nullAsZero(const Value& value);
} // namespace shown

// One column of a table with its box. The caption stands before the box and above the grid's column.
struct Entry {
    Box* box;
    QString caption;
    QString column;
    SaveRule save = saved::trimmed;
    ShowRule show = shown::asStored;
};

// An amount box, which stores a number or nothing.
Entry amount(const QString& name, const QString& caption, const QString& column, ShowRule show = shown::asStored);
// A text that is shown, like saved, without the blanks around it.
Entry trimmedText(Box* box, const QString& caption, const QString& column);

// The boxes for one row. Layout, Enter chain, grid columns, row display and saving all follow their order.
class EntryForm {
public:
    void addLine(const std::vector<Entry>& line);

    QLayout* layout() const;
    GridColumns gridColumns() const;
    std::vector<Box*> boxes() const { return fields_.boxes(); }
    std::vector<Box*> boxesAfter(const Box* box) const;
    // Enter leads through the boxes that can be typed into, but for this one.
    void chain(const Box* leftOut = nullptr) const;

    // Without a current row the boxes keep what they show.
    void display(const DataControl& rows);
    void clear(const Box* kept = nullptr);
    // For an employee lookup's `found`: the amounts on show were somebody else's.
    std::function<void(const Row&)> emptying(std::vector<Box*> boxes);
    // Boxes that copy what the employee file holds for the number in a box, such as the name: they cannot be typed
    // into, and each change of the number empties them until a lookup fills them again. Add the lookup after this.
    void copiesFollow(Box* number, const std::vector<Box*>& copies);
    // The lookup has filled the copies, or the row on show has: they belong to the number in its box.
    void copiesMatched() { copiesMatch_ = true; }
    bool copiesMatch() const { return copiesMatch_; }
    // A box that one of these three has emptied, although the current row has something in its column. The copies
    // of a number new to the row are what its lookup found, or nothing for a number that nobody has.
    Box* emptiedOver(const DataControl& rows, bool numberIsNew = false) const;
    // Whether the boxes stand as the last clear left them.
    bool isAsCleared() const { return cleared_ == texts(); }
    Box* boxOf(const QString& column) const;
    QString columnOf(const Box* box) const;
    // Throws a Refusal that names the box concerned.
    Record read(const Columns& columns) const { return fields_.read(columns); }

private:
    void empty(const std::vector<Box*>& boxes);
    QStringList texts() const;

    std::vector<std::vector<Entry>> lines_;
    Fields fields_;
    QStringList cleared_;
    QSet<const Box*> emptied_; // and not changed since
    std::vector<Box*> copies_;
    bool copiesMatch_ = true;
};

} // namespace firm::payroll
