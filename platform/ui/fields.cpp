#include "platform/ui/fields.h"

#include "platform/text/numbers.h"
#include "platform/text/text.h"

#include <algorithm>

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
    return content.isEmpty() ? std::optional<Value>() : asTyped(content);
}

std::optional<Value> never(const QString& /*content*/) {
    return {};
}

} // namespace saved

void Fields::bind(const std::vector<Field>& fields) {
    fields_.insert(fields_.end(), fields.begin(), fields.end());
}

void Fields::display(const DataControl& rows) const {
    if (!rows.hasRow())
        return;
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
            if (const std::optional<Value> value = field.rule(field.box->content()))
                record[field.column] = columns[field.column].fit(*value);
        } catch (const UnfitValue& unfit) {
            throw refusalOf(field.box, unfit.message());
        }
    }
    return record;
}

Refusal refusalOf(Box* box, const QString& reason) {
    const QString label = box->widget()->accessibleName();
    return Refusal(label.isEmpty() ? reason : label + "：" + reason, box->widget());
}

} // namespace firm
