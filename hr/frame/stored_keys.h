#pragma once

#include "platform/data/database.h"

#include <QSet>

namespace firm::hr {

// What a column of these rows holds, as Value::key() gives it: for a run that adds only the rows still missing.
inline QSet<QString> keysIn(Database& database, const Select& rows, const QString& column) {
    QSet<QString> keys;
    database.forEach(rows.columns({column}), [&](const Row& row) { keys.insert(row[0].key()); });
    return keys;
}

} // namespace firm::hr
