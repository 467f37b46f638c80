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

} // namespace

bool logIn(Database& database, const QString& user, const QString& password) {
    for (const Row& row : database.rows(Select("tus").columns({rowId, "uspwd"}).whereEquals("usid", user))) {
        const Value& stored = row["uspwd"];
        if (stored.isNull() || !passwordMatches(password, stored.text()))
            continue;
        if (!isPasswordHash(stored.text()))
            storeHashed(database, row[rowId], password);
        return true;
    }
    return false;
}

} // namespace firm::hr
