/*
 * Keeps columns in order beside a hash from name to position, so that finding one by name need not
 * walk the list.
 */
#include "platform/data/row.h"

#include "platform/data/failure.h"

namespace firm {

Columns::Columns(std::vector<Column> columns) : columns_(std::move(columns)) {
    // If a name occurs twice, the later position replaces the earlier.
    for (int index = 0; index < count(); ++index)
        indexes_.insert((*this)[index].name, index);
}

int Columns::indexOf(const QString& name) const {
    const auto found = indexes_.constFind(name);
    if (found == indexes_.cend())
        throw Failure("数据表中没有字段 " + name);
    return *found;
}

QStringList Columns::names() const {
    QStringList names;
    for (const Column& column : columns_)
        names << column.name;
    return names;
}

} // namespace firm
