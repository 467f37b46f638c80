/*
 * Builds a query in steps and writes it out as SQL text. Each step changes and returns a copy, so
 * one Select can serve as the base of several queries. Conditions and their values pile up in the
 * order of the calls, and that order ties each value to its question mark; a later order, limit or
 * offset replaces the earlier one.
 */
#include "platform/data/select.h"

namespace firm {

Select Select::columns(QStringList names) const {
    Select copy = *this;
    copy.columns_ = std::move(names);
    return copy;
}

Select Select::where(const QString& condition, const Values& values) const {
    Select copy = *this;
    // The parentheses keep an "or" inside its condition: "a=1 or b=2" and then "c=3" give "(a=1 or
    // b=2) and (c=3)".
    copy.conditions_ << u'(' + condition + u')';
    copy.values_.insert(copy.values_.end(), values.begin(), values.end());
    return copy;
}

Select Select::whereEquals(const QString& column, const Value& value) const {
    return where(bracketed(column) + "=?", {value});
}

// An equals sign finds no nulls, so a value without a key needs its own test, and in a text column
// the empty string counts too.
Select Select::whereKey(const Column& column, const Value& value) const {
    if (!value.key().isEmpty())
        return whereEquals(column.name, value);
    const QString name = bracketed(column.name);
    return where(column.type == ColumnType::Text ? "(" + name + " is null or " + name + "='')"
                                                 : name + " is null");
}

Select Select::orderBy(QStringList columns) const {
    Select copy = *this;
    copy.order_ = std::move(columns);
    return copy;
}

Select Select::limit(int rows) const {
    Select copy = *this;
    copy.limit_ = rows;
    return copy;
}

Select Select::offset(int rows) const {
    Select copy = *this;
    copy.offset_ = rows;
    return copy;
}

Select Select::reversed() const {
    Select copy = *this;
    copy.reversed_ = !reversed_;
    return copy;
}

Select Select::inAnyOrder() const {
    Select copy = *this;
    copy.inAnyOrder_ = true;
    return copy;
}

QString Select::fromClause() const {
    return "from " + bracketed(table_) + (conditions_.isEmpty() ? "" : " where " + conditions_.join(" and "));
}

// The caller names the columns; those chosen with columns() are not looked at here.
QString Select::sql(const QStringList& columns) const {
    QString sql = "select " + bracketed(columns) + u' ' + fromClause();
    if (!inAnyOrder_ || limit_ || offset_ > 0) {
        sql += " order by ";
        // Nulls change ends with the direction, and the key settles ties, so the reverse is an
        // exact mirror: "[wdate] nulls first, row_id" becomes "[wdate] desc nulls last, row_id
        // desc".
        for (const QString& column : order_)
            sql += bracketed(column) + (reversed_ ? " desc nulls last, " : " nulls first, ");
        sql += rowId + (reversed_ ? " desc" : "");
    }
    if (limit_)
        sql += " limit " + QString::number(*limit_);
    return offset_ > 0 ? sql + " offset " + QString::number(offset_) : sql;
}

QString bracketed(const QString& name) {
    return u'[' + name + u']';
}

QString bracketed(const QStringList& names) {
    // The names a and b join to "a],[b", and the outer pair makes "[a],[b]".
    return bracketed(names.join("],["));
}

QString placeholders(qsizetype count) {
    return QStringList(count, "?").join(u',');
}

} // namespace firm
