#pragma once

#include "platform/data/database.h"

namespace firm::hr {

enum class LoginOutcome { LoggedIn, Refused, WithoutPassword };

// Whether this user may log in. A password that was stored as plain text is replaced by its hash. A user whose
// every row holds no password, or one of blanks alone, logs in with none: such a row was put in by hand, as
// `dbadmin user` sets no such password.
LoginOutcome logIn(Database& database, const QString& user, const QString& password);

} // namespace firm::hr
