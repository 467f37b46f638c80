#pragma once

#include "platform/data/value.h"

#include <QHash>
#include <QStringList>
#include <memory>

namespace firm {

// The names and types of a table's or a result's columns, in order.
class Columns {
public:
    explicit Columns(std::vector<Column> columns);

    int count() const { return int(columns_.size()); }
    bool has(const QString& name) const { return indexes_.contains(name); }
    int indexOf(const QString& name) const; // throws Failure if there is no such column
    QStringList names() const;

    const Column& operator[](int index) const { return columns_[size_t(index)]; }
    const Column& operator[](const QString& name) const { return (*this)[indexOf(name)]; }

private:
    std::vector<Column> columns_;
    QHash<QString, int> indexes_;
};

// One row of a result. Loops over very many rows read by position, everything else by name.
class Row {
public:
    explicit Row(std::shared_ptr<const Columns> columns)
        : columns_(std::move(columns)), values_(size_t(columns_->count())) {}

    const Columns& columns() const { return *columns_; }
    const Values& values() const { return values_; }

    const Value& operator[](int index) const { return values_[size_t(index)]; }
    const Value& operator[](const QString& name) const { return (*this)[columns_->indexOf(name)]; }
    void set(int index, Value value) { values_[size_t(index)] = std::move(value); }

private:
    std::shared_ptr<const Columns> columns_;
    Values values_;
};

using Rows = std::vector<Row>;

} // namespace firm
