/*
 * Reads a value as text, number or date whatever it holds, and fits a value to the type of the
 * column that is to store it. The readers fall back on an empty text, 0 or an invalid date, while
 * Column::fit throws UnfitValue when a number or date column cannot take what it is given.
 */
#include "platform/data/value.h"

#include "platform/data/failure.h"
#include "platform/text/dates.h"
#include "platform/text/numbers.h"
#include "platform/text/text.h"

#include <cmath>
#include <limits>

namespace firm {
namespace {

// PostgreSQL cannot hold a NUL character, so neither engine is given one.
QString storableText(QString text) {
    return text.contains(QChar::Null) ? text.replace(QChar::Null, QChar::ReplacementCharacter) : text;
}

double fitNumber(const Column& column, const Value& value) {
    // Stricter than number(): a text that parseNumber rejects is refused, not cut down to its
    // leading number.
    const std::optional<double> number = value.isNumber() ? value.number() : parseNumber(value.text());
    if (!number)
        throw UnfitValue(column.name, quoted(value.text()) + "不是数字");
    const bool integer = column.type == ColumnType::Integer;
    // The limit is the same on both sides: 2147483647 fits an integer column, 2147483648 and
    // -2147483648 do not.
    if (!std::isfinite(*number) || (integer && std::abs(*number) > std::numeric_limits<int>::max()))
        throw UnfitValue(column.name, "数值太大");
    if (integer && *number != std::trunc(*number))
        throw UnfitValue(column.name, quoted(value.text()) + "不是整数");
    return *number;
}

} // namespace

QString Value::text() const {
    if (isText())
        return std::get<QString>(content_);
    if (isNumber())
        return plainText(std::get<double>(content_));
    return isDate() ? dateText(std::get<QDate>(content_)) : QString();
}

QString Value::key() const {
    return textKey(text());
}

double Value::number() const {
    if (isNumber())
        return std::get<double>(content_);
    return isText() ? leadingNumber(std::get<QString>(content_)) : 0;
}

QDate Value::date() const {
    // A number is read through its text as well, so parseDate decides whether it makes a date.
    return isDate() ? std::get<QDate>(content_) : parseDate(text()).value_or(QDate());
}

Value Column::fit(const Value& value) const {
    if (value.isNull())
        return value;
    if (type == ColumnType::Text)
        return storableText(value.text());
    if (value.isText() && value.key().isEmpty())
        return {};
    if (type != ColumnType::Date)
        return fitNumber(*this, value);
    const QDate date = value.date();
    if (!date.isValid())
        throw UnfitValue(name, quoted(value.text()) + "不是日期");
    return date;
}

} // namespace firm
