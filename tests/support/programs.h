#pragma once

#include <QStringList>

namespace firm::test {

struct Outcome {
    int exitCode;
    QString output;
};

// Runs one of the real programs to its end, on the current installation.
Outcome runProgram(const QString& name, const QStringList& arguments, const QByteArray& input = {});

inline Outcome dbadmin(const QStringList& arguments, const QByteArray& input = {}) {
    return runProgram("dbadmin", arguments, input);
}

} // namespace firm::test
