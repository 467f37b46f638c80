#include "hr/frame/login.h"

#include "platform/data/password.h"

namespace firm::hr {
namespace {

void storeHashed(Database& database, const Value& userRow, const QString& password) {
    try {
        database.execute("update tus set uspwd=? where row_id=?", {hashPassword(password), userRow});
    } catch (const Forbidden&) {
        // A clerk's login may only read the users. The password stays as it is.
    }
}

// Nothing, blanks, or the hash that an earlier login stored for an empty password: each would let anyone in.
bool holdsNoPassword(const Value& stored) {
    const QString text = stored.isNull() ? QString() : stored.text();
    return text.trimmed().isEmpty() || (isPasswordHash(text) && passwordMatches("", text));
}

} // namespace

LoginOutcome logIn(Database& database, const QString& user, const QString& password) {
    const Rows users = database.rows(Select("tus").columns({rowId, "uspwd"}).whereEquals("usid", user));
    if (!password.trimmed().isEmpty())
        for (const Row& row : users) {
            const Value& stored = row["uspwd"];
            if (stored.isNull() || !passwordMatches(password, stored.text()))
                continue;
            if (!isPasswordHash(stored.text()))
                storeHashed(database, row[rowId], password);
            return LoginOutcome::LoggedIn;
        }
    const bool withoutPassword =
        !users.empty() && std::ranges::all_of(users, [](const Row& row) { return holdsNoPassword(row["uspwd"]); });
    return withoutPassword ? LoginOutcome::WithoutPassword : LoginOutcome::Refused;
}

} // namespace firm::hr
