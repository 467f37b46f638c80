/*
 * Turns a password into a text of four fields joined by "$", and checks typed passwords against
 * such texts. A check takes the round count and salt from the stored text, so hashes made with
 * another count still match after the constant here is changed. Stored text without the method's
 * prefix is compared as a plain password.
 */
#include "platform/data/password.h"

#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QStringList>
#include <array>

namespace firm {
namespace {

const QString method = "pbkdf2-sha512";
constexpr int rounds = 220'000;
constexpr int mostRounds = 100 * rounds; // a damaged value must not hang the login

QByteArray derive(const QString& password, const QByteArray& salt, int roundCount) {
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha512, password.toUtf8(), salt, roundCount, 64);
}

// Digests are compared, so the time tells neither the lengths nor where the two differ.
bool sameInConstantTime(const QByteArray& one, const QByteArray& other) {
    const QByteArray left = QCryptographicHash::hash(one, QCryptographicHash::Sha512);
    const QByteArray right = QCryptographicHash::hash(other, QCryptographicHash::Sha512);
    int difference = 0;
    // Differences are gathered over the whole digest; leaving at the first would make the time
    // depend on its place.
    for (qsizetype index = 0; index < left.size(); ++index)
        difference |= left[index] ^ right[index];
    return difference == 0;
}

} // namespace

QString hashPassword(const QString& password) {
    std::array<quint32, 4> random{};
    QRandomGenerator::system()->generate(random.begin(), random.end());
    // Four 32-bit numbers make a salt of 16 bytes.
    const QByteArray salt(reinterpret_cast<const char*>(random.data()), sizeof random);
    return QStringList{method, QString::number(rounds), salt.toBase64(), derive(password, salt, rounds).toBase64()}
        .join(u'$');
}

bool isPasswordHash(const QString& stored) {
    return stored.startsWith(method + u'$');
}

bool passwordMatches(const QString& typed, const QString& stored) {
    if (!isPasswordHash(stored))
        return sameInConstantTime(typed.toUtf8(), stored.toUtf8());
    const QStringList fields = stored.split(u'$');
    // A missing or unreadable count becomes 0 and is refused below, before any derivation starts.
    const int roundCount = fields.value(1).toInt();
    if (fields.size() != 4 || roundCount < 1 || roundCount > mostRounds)
        return false;
    return sameInConstantTime(derive(typed, QByteArray::fromBase64(fields[2].toLatin1()), roundCount),
                              QByteArray::fromBase64(fields[3].toLatin1()));
}

} // namespace firm
