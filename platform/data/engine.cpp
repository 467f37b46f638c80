/*
 * Picks the engine by whether a server is set, and registers each Qt connection under a random
 * name.
 */
#include "platform/data/engine.h"

#include "platform/data/failure.h"

#include <QUuid>

namespace firm {

std::unique_ptr<Engine> Engine::of(const Settings& settings) {
    return settings.server.isEmpty() ? sqliteEngine(settings) : postgresEngine(settings);
}

Connection::Connection(const QString& driver) {
    if (!QSqlDatabase::isDriverAvailable(driver))
        throw Failure("没有安装数据库驱动 " + driver);
    database_ = QSqlDatabase::addDatabase(driver, QUuid::createUuid().toString());
}

Connection::~Connection() {
    const QString name = database_.connectionName();
    // Qt wants no handle left on a connection when its name is removed, so this one goes first.
    database_ = {};
    QSqlDatabase::removeDatabase(name);
}

} // namespace firm
