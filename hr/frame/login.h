#pragma once

#include "platform/data/database.h"

namespace firm::hr {

enum class LoginOutcome { LoggedIn, Refused, WithoutPassword };

// Whether this user may log in. A password that was stored as plain text is replaced by its hash. An empty
// password, or one of blanks alone, never logs in: a user whose rows hold nothing else has no password, for
// `dbadmin user` sets none such, and the clerk is told so.
LoginOutcome logIn(Database& database, const QString& user, const QString& password);

} // namespace firm::hr
