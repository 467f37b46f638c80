#pragma once

#include <QDate>
#include <QString>
#include <map>
#include <optional>
#include <variant>
#include <vector>

namespace firm {

// What one column of one row holds: nothing (null), a number, a text or a date.
class Value {
public:
    Value() = default;
    Value(std::nullopt_t) {}
    Value(int number) : content_(double(number)) {}
    Value(qint64 number) : content_(double(number)) {}
    Value(double number) : content_(number) {}
    Value(QString text) : content_(std::move(text)) {}
    Value(const char* text) : content_(QString::fromUtf8(text)) {}
    Value(QDate date) : content_(date) {}
    template <class T>
    Value(const std::optional<T>& maybe) : Value(maybe ? Value(*maybe) : Value()) {}

    bool isNull() const { return std::holds_alternative<std::monostate>(content_); }
    bool isNumber() const { return std::holds_alternative<double>(content_); }
    bool isText() const { return std::holds_alternative<QString>(content_); }
    bool isDate() const { return std::holds_alternative<QDate>(content_); }

    // As a box or a grid shows it; null is the empty text.
    QString text() const;
    // The text as the databases compare it, for use in hashes and sets.
    QString key() const;
    // Null is 0; a text gives its leading number.
    double number() const;
    int whole() const { return int(number()); }
    qint64 id() const { return qint64(number()); }
    // Invalid unless it is a date, or a text that reads as one.
    QDate date() const;

    bool operator==(const Value&) const = default;

private:
    std::variant<std::monostate, double, QString, QDate> content_;
};

using Values = std::vector<Value>;

// Values by column name, to be written into one row.
using Record = std::map<QString, Value>;

enum class ColumnType { Text, Integer, Number, Date };

struct Column {
    QString name;
    ColumnType type = ColumnType::Text;

    // The value as this column stores it. An empty text is null in a number or date column. Throws UnfitValue.
    Value fit(const Value& value) const;
};

} // namespace firm
