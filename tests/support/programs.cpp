/*
 * Runs a built program with the given input and collects its output and errors as one text.
 */
#include "tests/support/programs.h"

#include <QProcess>

namespace firm::test {

Outcome runProgram(const QString& name, const QStringList& arguments, const QByteArray& input) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(PROGRAM_FOLDER "/" + name, arguments);
    process.write(input);
    process.closeWriteChannel();
    // A timeout, a crash or a failed start all give -1.
    const bool ended = process.waitForFinished(120'000) && process.exitStatus() == QProcess::NormalExit;
    return {ended ? process.exitCode() : -1, QString::fromUtf8(process.readAll())};
}

} // namespace firm::test
