/*
 * Checks password matching against a known PBKDF2 vector and against damaged hashes, and that
 * hashing the same password twice gives two different results.
 */
#include "platform/data/password.h"
#include "tests/support/test_main.h"

using namespace firm;

namespace {

// The published test vector for "password" with the salt "salt" and one round.
const QByteArray key = QByteArray::fromHex("867f70cf1ade02cff3752599a3a53dc4af34c7a669815ae5d513554e1c8cf252"
                                           "c02d470a285a0501bad999bfe943c08f050235d7d68b1da55e63f73b60a57fce");

QString stored(const QString& roundsAndSalt, const QByteArray& derived) {
    return "pbkdf2-sha512$" + roundsAndSalt + u'$' + derived.toBase64();
}

} // namespace

class PasswordTest : public QObject {
    Q_OBJECT

private slots:
    // So many that a comparison of any single byte would let some in.
    void onlyTheRightPasswordMatches() {
        // A stored value may also be the plain password, without the hash prefix, and must be
        // matched just as strictly.
        for (const QString& right : {stored("1$c2FsdA==", key), QString("password")}) {
            QVERIFY(passwordMatches("password", right));
            for (int guess = 0; guess < 5000; ++guess)
                QVERIFY(!passwordMatches(QString::number(guess) + "password", right));
        }
    }

    void eachHashHasItsOwnSalt() { QVERIFY(hashPassword("same") != hashPassword("same")); }

    void aDamagedHashLetsNobodyIn() {
        // The damage is an empty or half key, a trailing separator, rounds that are zero, no
        // number or two billion, and missing parts. The damaged text is typed too, since it must
        // not pass as a plain password equal to itself.
        for (const QString& damaged :
             {stored("1$c2FsdA==", {}), stored("1$c2FsdA==", key.left(32)), stored("1$c2FsdA==", key) + u'$',
              stored("0$c2FsdA==", {}), stored("x$c2FsdA==", {}), stored("2000000000$c2FsdA==", key),
              stored("1", key), QString("pbkdf2-sha512$")})
            for (const QString& typed : {QString("password"), QString(), damaged})
                QVERIFY2(!passwordMatches(typed, damaged), qPrintable(damaged));
    }
};

PELNOR_TEST_MAIN(PasswordTest)
#include "password_unit_test.moc"
