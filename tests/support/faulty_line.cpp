/*
 * Relays connections between loopback clients and the PostgreSQL server, and can break one at its
 * commit. The constructor starts a thread whose event loop runs the relay, and returns once the
 * port is known. The test thread arms a fault or mends the line through atomics, which relay()
 * reads in the other thread.
 */
#include "tests/support/faulty_line.h"

#include "tests/support/installation.h"

#include <QTcpServer>
#include <QTcpSocket>

namespace firm::test {
namespace {

// 0 means that no line is listening.
std::atomic<quint16> linePort = 0;

} // namespace

FaultyLine::FaultyLine() : serverPort_(onPostgres() ? postgres().port() : 0) {
    start();
    linePort.wait(0);
}

FaultyLine::~FaultyLine() {
    quit();
    wait();
    // Reset after the thread has ended; with an old port left here, the next constructor would not
    // wait for its own.
    linePort = 0;
}

QString FaultyLine::address() {
    return linePort == 0 ? QString() : "127.0.0.1:" + QString::number(linePort);
}

void FaultyLine::run() {
    QTcpServer entrance;
    if (!entrance.listen(QHostAddress::LocalHost))
        qFatal("the line cannot listen on the loopback address");
    connect(&entrance, &QTcpServer::newConnection, &entrance, [&] { relay(entrance.nextPendingConnection()); });
    linePort = entrance.serverPort();
    linePort.notify_one();
    exec();
    // Destroying the entrance destroys the sockets, whose last signals must not reach a partner
    // that is already gone.
    for (QTcpSocket* socket : entrance.findChildren<QTcpSocket*>())
        socket->disconnect();
}

void FaultyLine::relay(QTcpSocket* client) {
    if (down_)
        return client->abort();
    auto* server = new QTcpSocket(client);
    server->connectToHost(QHostAddress::LocalHost, serverPort_);
    for (QTcpSocket* socket : {client, server}) {
        socket->waitForConnected();
        socket->setSocketOption(QAbstractSocket::LowDelayOption, true);
    }
    connect(client, &QTcpSocket::disconnected, server, &QTcpSocket::disconnectFromHost);
    connect(server, &QTcpSocket::disconnected, client, &QTcpSocket::disconnectFromHost);
    connect(server, &QTcpSocket::readyRead, client, [=] { client->write(server->readAll()); });
    connect(client, &QTcpSocket::readyRead, server, [=, this] {
        const QByteArray request = client->readAll();
        // A simple query ends in its text and a zero byte. The exchange disarms the fault, so it
        // strikes one commit; other requests leave it armed.
        const Fault fault = request.endsWith(QByteArray("commit") + '\0') ? fault_.exchange(None) : None;
        if (fault != CommitLost)
            server->write(request);
        if (fault == None)
            return;
        // Cuts the pair in both directions, so the server's answer is not passed on and the
        // client's end does not close the server's connection.
        client->disconnect(server);
        server->disconnect(client);
        // The answer shows that the server has dealt with the commit before the client loses its
        // connection.
        if (fault != CommitLost)
            server->waitForReadyRead(-1);
        // Set before the abort, so that an immediate reconnection is already refused.
        down_ = fault == AnswerLostForGood;
        client->abort();
    });
}

} // namespace firm::test
