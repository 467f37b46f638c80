#pragma once

#include "platform/data/database.h"

namespace firm::hr {

// Moves the row of tzg with this hidden key into tzglz and deletes the employee's first clock card, all or
// nothing. Returns the key of the new row; nothing if the employee's row is gone or does not carry this number.
std::optional<qint64> resign(Database& database, qint64 employeeKey, const QString& number, QDate leavingDate);

} // namespace firm::hr
