#pragma once

#include <QProcess>
#include <QTemporaryDir>

namespace firm::test {

// A throwaway PostgreSQL server on a free loopback port. Throws if it cannot be started.
class PostgresServer {
public:
    enum class Durability { Relaxed, Full };

    explicit PostgresServer(Durability durability = Durability::Relaxed);
    ~PostgresServer();
    Q_DISABLE_COPY_MOVE(PostgresServer)

    quint16 port() const { return port_; }
    QString address() const { return "127.0.0.1:" + QString::number(port_); }

    void start();
    // At once, cutting off every client.
    void stop();
    // In good order, with a farewell to every client.
    void restart();

private:
    void stopBy(int signal);
    void launch(QProcess& process, const QString& program, const QStringList& arguments) const;
    bool startsOnPort();

    QTemporaryDir folder_;
    Durability durability_;
    quint16 port_ = 0;
    QProcess server_;
};

} // namespace firm::test
