#pragma once

#include <QString>

namespace firm {

// A salted hash that names its own method: pbkdf2-sha512$rounds$salt$hash.
QString hashPassword(const QString& password);

bool isPasswordHash(const QString& stored);

// Against a hash, or against a password that was stored as plain text. The comparison takes constant time.
bool passwordMatches(const QString& typed, const QString& stored);

} // namespace firm
