#include "hr/frame/login.h"

#include "platform/data/password.h"

namespace firm::hr {

bool logIn(Database& database, const QString& user, const QString& password) {
    for (const Row& row : database.rows(Select("tus").columns({rowId, "uspwd"}).whereEquals("usid", user))) {
        const Value& stored = row["uspwd"];
        if (stored.isNull() || !passwordMatches(password, stored.text()))
            continue;
        if (!isPasswordHash(stored.text()))
            database.execute("update tus set uspwd=? where row_id=?", {hashPassword(password), row[rowId]});
        return true;
    }
    return false;
}

} // namespace firm::hr
