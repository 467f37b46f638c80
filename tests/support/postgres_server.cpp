/*
 * Runs a private PostgreSQL server as a child process, with its data and log in a temporary
 * folder. The constructor creates the data with initdb and then tries ports until the server
 * reports itself ready. Both programs go through launch, which fixes their user, folder and log;
 * startsOnPort reads that log to learn the outcome. A later start keeps the port, so the address
 * stays valid.
 */
#include "tests/support/postgres_server.h"

#include "platform/data/failure.h"
#include "platform/data/files.h"

#include <QDeadlineTimer>
#include <QTcpServer>
#include <QVersionNumber>
#include <algorithm>
#include <csignal>
#include <pwd.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace firm::test {
namespace {

constexpr int patience = 120'000;

QString serverProgram(const QString& name) {
    const QDir versions("/usr/lib/postgresql");
    QStringList installed = versions.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // Compared as versions, newest first: as text, 9.6 would come before 16.
    std::ranges::sort(installed, std::greater(),
                      [](const QString& text) { return QVersionNumber::fromString(text); });
    for (const QString& version : installed)
        if (versions.exists(version + "/bin/" + name))
            return versions.filePath(version + "/bin/" + name);
    return name;
}

// PostgreSQL refuses to run as root.
const passwd* unprivilegedUser() {
    return geteuid() == 0 ? getpwnam("nobody") : nullptr;
}

quint16 freePort() {
    QTcpServer probe;
    // Without a port number the system picks a free one, which is released again when the probe
    // goes out of scope.
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}

} // namespace

PostgresServer::PostgresServer(Durability durability) : durability_(durability) {
    // Run as root, the test owns the temporary folder, and the unprivileged server could not write
    // there.
    if (const passwd* user = unprivilegedUser();
        user && chown(qPrintable(folder_.path()), user->pw_uid, user->pw_gid) != 0)
        throw Failure("cannot hand " + folder_.path() + " to the server's user");
    QProcess initdb;
    launch(initdb, "initdb", {"--username=sa", "--auth=trust", "--encoding=UTF8", "--locale=C", "--no-sync"});
    if (!initdb.waitForFinished(patience) || initdb.exitCode() != 0)
        throw Failure("initdb failed: " + initdb.errorString() + u'\n' + readFile(folder_.filePath("log")));
    // Another program may take the port between our finding it free and the server's start.
    for (int attempt = 0; attempt < 5; ++attempt) {
        port_ = freePort();
        if (startsOnPort())
            return;
    }
    throw Failure("PostgreSQL did not start:\n" + readFile(folder_.filePath("log")));
}

PostgresServer::~PostgresServer() {
    stop();
}

void PostgresServer::start() {
    if (!startsOnPort())
        throw Failure("PostgreSQL did not start again:\n" + readFile(folder_.filePath("log")));
}

void PostgresServer::stop() {
    stopBy(SIGQUIT);
}

void PostgresServer::restart() {
    stopBy(SIGINT);
    start();
}

void PostgresServer::stopBy(int signal) {
    // Also keeps kill from getting process id 0, which would signal the test's own process group.
    if (server_.state() == QProcess::NotRunning)
        return;
    kill(pid_t(server_.processId()), signal);
    server_.waitForFinished(patience);
}

void PostgresServer::launch(QProcess& process, const QString& program, const QStringList& arguments) const {
    const passwd* user = unprivilegedUser();
    process.setChildProcessModifier(
        [switchUser = user != nullptr, uid = user ? user->pw_uid : 0, gid = user ? user->pw_gid : 0] {
            // The group goes first, as the right to change it is lost with root. The death signal
            // is set afterwards because Linux clears it when the user changes.
            if (switchUser && (setgid(gid) != 0 || setuid(uid) != 0))
                _exit(1);
            prctl(PR_SET_PDEATHSIG, SIGQUIT); // a test that crashes leaves no server behind
        });
    process.setWorkingDirectory(folder_.path());
    process.setProcessChannelMode(QProcess::MergedChannels);
    // The file is emptied at each launch, so a restart cannot mistake the previous run's ready
    // message for its own.
    process.setStandardOutputFile(folder_.filePath("log"));
    process.start(serverProgram(program), QStringList{"-D", folder_.filePath("data")} + arguments);
}

bool PostgresServer::startsOnPort() {
    // No Unix socket is opened, and messages stay in English because the ready line is searched
    // for below.
    QStringList arguments{"-h", "127.0.0.1", "-p", QString::number(port_), "-k", "", "--lc-messages=C"};
    if (durability_ == Durability::Relaxed)
        arguments << "--fsync=off"
                  << "--full-page-writes=off"
                  << "--shared-buffers=32MB";
    launch(server_, "postgres", arguments);
    const QDeadlineTimer deadline(patience);
    // Looks at the log about every 10 ms; a server that exits, for instance because its port was
    // taken, ends the wait early.
    while (server_.state() != QProcess::NotRunning && !server_.waitForFinished(10) && !deadline.hasExpired())
        if (readFile(folder_.filePath("log")).contains("ready to accept connections"))
            return true;
    return false;
}

} // namespace firm::test
