#pragma once

#include "platform/data/value.h"

#include <QStringList>

namespace firm {

// The hidden, self-numbering key of every table.
inline const QString rowId = "row_id";

// Rows of one table. Nulls sort first, and ties come in the order the rows were added, so that "the first row"
// is the same row on both engines.
//
//     Select("kqwrite").where("wdate>=? and zgid=?", {first, zgid}).orderBy({"wdate"})
class Select {
public:
    explicit Select(QString table) : table_(std::move(table)) {}

    // Without this: every column but the hidden key.
    Select columns(QStringList names) const;
    // Several conditions must all hold. A condition is our own text; whatever comes from outside is a value.
    Select where(const QString& condition, const Values& values = {}) const;
    Select whereEquals(const QString& column, const Value& value) const;
    // The rows whose column holds the value's key: a value without one, null or blanks, finds the rows without
    // one. So the editors of both clients tell whether a key is taken.
    Select whereKey(const Column& column, const Value& value) const;
    Select orderBy(QStringList columns) const;
    Select limit(int rows) const;
    Select offset(int rows) const;
    // The same rows from the last to the first.
    Select reversed() const;
    // The rows in whatever order the engine finds them quickest, for a read that does not depend on it: a month of
    // a table with years in it comes through its index, not sorted by the hidden key. A limit or an offset keeps
    // the order, so that it still picks the same rows.
    Select inAnyOrder() const;

    const QString& table() const { return table_; }
    const QStringList& chosenColumns() const { return columns_; }
    const Values& values() const { return values_; }
    const QStringList& order() const { return order_; }

    QString fromClause() const; // from … where …
    QString sql(const QStringList& columns) const;

private:
    QString table_;
    QStringList columns_;
    QStringList conditions_;
    Values values_;
    QStringList order_;
    std::optional<int> limit_;
    int offset_ = 0;
    bool reversed_ = false;
    bool inAnyOrder_ = false;
};

// A name as it stands in query text: [name]. A list of them is parted by commas.
QString bracketed(const QString& name);
QString bracketed(const QStringList& names);

// "?,?,?"
QString placeholders(qsizetype count);

} // namespace firm
