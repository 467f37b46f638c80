#pragma once

#include "platform/data/database.h"

namespace firm::hr {

// Whether this user may log in. A password that was stored as plain text is replaced by its hash.
bool logIn(Database& database, const QString& user, const QString& password);

} // namespace firm::hr
