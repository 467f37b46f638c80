#pragma once

#include "platform/data/data_control.h"
#include "platform/ui/boxes.h"

namespace firm {

// What a box's content gives its column at a save; nothing leaves the column as it is.
using SaveRule = std::function<std::optional<Value>(const QString& content)>;

namespace saved {
std::optional<Value> asTyped(const QString& content);
std::optional<Value> trimmed(const QString& content);
std::optional<Value> asLeadingNumber(const QString& content);
std::optional<Value> ifFilled(const QString& content);
std::optional<Value> never(const QString& content);
// A whole number from low to high; an empty box gives 0.
SaveRule wholeNumberFrom(int low, int high);
// An empty box, or one of blanks alone as the rule of numbers reads it, leaves its column as it is; any other text
// is read by the rule.
SaveRule whenFilled(SaveRule rule);
// The two halves of a time of day.
inline const SaveRule hourOfDay = wholeNumberFrom(0, 23);
inline const SaveRule minuteOfHour = wholeNumberFrom(0, 59);
} // namespace saved

// The number in a box of numbers, read as a number column stores it: nothing while the box is empty, and an
// UnfitValue for any text that is not wholly one number, such as "4,000", "1 000", "300元" or "8:30", or for a
// number too large to store. Every box of numbers in both clients is read by this rule alone.
std::optional<double> numberIn(const QString& text);
// The same, read from a box; the refusal names the box.
std::optional<double> numberIn(Box* box);
// The sum of the boxes' numbers, read so: an empty box adds nothing. Nothing while one of them holds no number,
// or when the sum is too large to store, so that a total on show never contradicts what a save would store.
std::optional<double> sumIn(const std::vector<const Box*>& boxes);
// A total worked out from numbers so read, as a save would store it: nothing where it is too large to store.
std::optional<double> storableTotal(double total);
// A whole number from low to high, or nothing while the text is empty; an UnfitValue for anything else.
std::optional<int> wholeNumberIn(const QString& text, int low, int high);
// The same, read from a box for a run or a lookup; the refusal names the box.
std::optional<int> wholeNumberIn(Box* box, int low, int high);
// For a box that must hold a number: one that is empty, or holds blanks alone, is refused with `whenEmpty`.
double numberIn(Box* box, const Refusal& whenEmpty);
int wholeNumberIn(Box* box, int low, int high, const Refusal& whenEmpty);

struct Field {
    Box* box;
    QString column;
    SaveRule rule = saved::asTyped;
};

// The boxes that mirror the columns of one row.
class Fields {
public:
    // Boxes are written in this order.
    void bind(const std::vector<Field>& fields);

    std::vector<Box*> boxes() const;
    std::vector<Field>::const_iterator begin() const { return fields_.begin(); }
    std::vector<Field>::const_iterator end() const { return fields_.end(); }

    // Without a current row the boxes keep what they show.
    void display(const DataControl& rows) const;
    void clear(const std::vector<const Box*>& kept = {}) const;

    // The boxes' values as the table's columns store them. Throws a Refusal that names the box concerned.
    Record read(const Columns& columns) const;
    // What the box's rule makes of its content, as a save would; throws a Refusal that names the box.
    std::optional<Value> readBox(const Box* box) const;

private:
    std::vector<Field> fields_;
};

// A Refusal that names the box by its label.
Refusal refusalOf(Box* box, const QString& reason);

// What every editor says when it is to write into the current row and there is none.
inline const QString noCurrentRow = "列表中没有选定的记录，这次没有保存任何内容。";

} // namespace firm
