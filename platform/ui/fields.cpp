/*
 * Moves values between boxes and rows of data. A bound field ties a box to a column and a save
 * rule: display fills the boxes from the current row, and read runs the rules on their contents
 * and fits the results to the columns. A rule that returns nothing leaves its column out of the
 * record. Text that does not fit raises UnfitValue, from which refusalOf makes a Refusal once the
 * box is known.
 */
#include "platform/ui/fields.h"

#include "platform/text/numbers.h"
#include "platform/text/text.h"

#include <algorithm>
#include <cmath>

namespace firm {
namespace saved {

std::optional<Value> asTyped(const QString& content) {
    return Value(content);
}

std::optional<Value> trimmed(const QString& content) {
    return Value(trimBlanks(content));
}

std::optional<Value> asLeadingNumber(const QString& content) {
    return Value(leadingNumber(content));
}

std::optional<Value> ifFilled(const QString& content) {
    // A single blank counts as filled here, unlike in whenFilled, which trims first.
    return content.isEmpty() ? std::optional<Value>() : asTyped(content);
}

std::optional<Value> never(const QString& /*content*/) {
    return {};
}

SaveRule wholeNumberFrom(int low, int high) {
    // An empty text is saved as 0 without regard to low and high; whenFilled around this rule
    // leaves the column out instead.
    return [low, high](const QString& content) { return Value(wholeNumberIn(content, low, high).value_or(0)); };
}

SaveRule whenFilled(SaveRule rule) {
    return [rule = std::move(rule)](const QString& content) {
        return trimBlanks(content).isEmpty() ? std::optional<Value>() : rule(content);
    };
}

} // namespace saved

std::optional<double> numberIn(const QString& text) {
    if (trimBlanks(text).isEmpty())
        return {};
    if (const std::optional<double> number = parseNumber(text))
        return number;
    // parseNumber refuses both kinds, so leadingNumber tells them apart: 12a starts with a finite
    // 12, while 1e400 comes back as infinity.
    throw UnfitValue({}, std::isfinite(leadingNumber(text)) ? quoted(text) + "不是数字" : "数值太大");
}

std::optional<double> numberIn(Box* box) {
    try {
        return numberIn(box->text());
    } catch (const UnfitValue& unfit) {
        throw refusalOf(box, unfit.message());
    }
}

// One unfit text leaves the whole sum without a value, whereas a blank box adds 0.
std::optional<double> sumIn(const std::vector<const Box*>& boxes) {
    double sum = 0;
    try {
        for (const Box* box : boxes)
            sum += numberIn(box->text()).value_or(0);
    } catch (const UnfitValue&) {
        return {};
    }
    return storableTotal(withoutNoise(sum));
}

std::optional<double> storableTotal(double total) {
    return std::isfinite(total) ? std::optional(total) : std::nullopt;
}

std::optional<int> wholeNumberIn(const QString& text, int low, int high) {
    const std::optional<double> number = numberIn(text);
    // Both bounds are allowed, and 12.0 passes as 12. The cast below relies on this check to keep
    // the number within int.
    if (number && (*number != std::trunc(*number) || *number < low || *number > high))
        throw UnfitValue({}, "请输入 " + QString::number(low) + " 到 " + QString::number(high) + " 之间的整数");
    return number ? std::optional(int(*number)) : std::nullopt;
}

std::optional<int> wholeNumberIn(Box* box, int low, int high) {
    try {
        return wholeNumberIn(box->text(), low, high);
    } catch (const UnfitValue& unfit) {
        throw refusalOf(box, unfit.message());
    }
}

// whenEmpty answers a blank box only; an unfit text is refused by the inner call with its own
// reason.
double numberIn(Box* box, const Refusal& whenEmpty) {
    if (const std::optional<double> number = numberIn(box))
        return *number;
    throw whenEmpty;
}

int wholeNumberIn(Box* box, int low, int high, const Refusal& whenEmpty) {
    if (const std::optional<int> number = wholeNumberIn(box, low, high))
        return *number;
    throw whenEmpty;
}

void Fields::bind(const std::vector<Field>& fields) {
    fields_.insert(fields_.end(), fields.begin(), fields.end());
}

void Fields::display(const DataControl& rows) const {
    if (!rows.hasRow())
        return;
    // The values are gathered before the first box is written, since writing raises changed and
    // may run handlers.
    BoxValues values;
    for (const Field& field : fields_)
        values.emplace_back(field.box, rows[field.column]);
    displayAll(values);
}

std::vector<Box*> Fields::boxes() const {
    std::vector<Box*> all(fields_.size());
    std::ranges::transform(fields_, all.begin(), &Field::box);
    return all;
}

void Fields::clear(const std::vector<const Box*>& kept) const {
    std::vector<Box*> emptied = boxes();
    for (const Box* box : kept)
        std::erase(emptied, box);
    clearBoxes(emptied);
}

Record Fields::read(const Columns& columns) const {
    Record record;
    for (const Field& field : fields_) {
        try {
            // The first unfit box ends the read, so no partial record is returned.
            if (const std::optional<Value> value = field.rule(field.box->content()))
                record[field.column] = columns[field.column].fit(*value);
        } catch (const UnfitValue& unfit) {
            throw refusalOf(field.box, unfit.message());
        }
    }
    return record;
}

std::optional<Value> Fields::readBox(const Box* box) const {
    // Call this for bound boxes only, as the field is used just as find returns it. The value
    // comes straight from the rule and is not fitted to the column.
    const auto field = std::ranges::find(fields_, box, &Field::box);
    try {
        return field->rule(field->box->content());
    } catch (const UnfitValue& unfit) {
        throw refusalOf(field->box, unfit.message());
    }
}

Refusal refusalOf(Box* box, const QString& reason) {
    const QString label = box->widget()->accessibleName();
    return Refusal(label.isEmpty() ? reason : label + "：" + reason, box->widget());
}

} // namespace firm
