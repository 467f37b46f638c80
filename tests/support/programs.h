#pragma once

#include <QStringList>

namespace firm::test {

struct Outcome {
    int exitCode;
    QString output;
};

// Runs the real dbadmin to its end, on the current installation.
Outcome dbadmin(const QStringList& arguments, const QString& input = {});

} // namespace firm::test
