#include "platform/data/engine.h"
#include "platform/data/failure.h"
#include "platform/data/files.h"
#include "platform/data/select.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlError>

namespace firm {
namespace {

class SqliteEngine : public Engine {
public:
    explicit SqliteEngine(const QString& folder) : folder_(folder) {}

    QString driver() const override { return "QSQLITE"; }

    void open(QSqlDatabase& connection, const QString& catalog) const override {
        const QString path = pathOf(catalog);
        if (!QFileInfo(path).isFile())
            throw Failure("找不到数据库文件 " + path + "\n请检查设置，或先运行 dbadmin init。");
        connection.setDatabaseName(path);
        connection.setConnectOptions("QSQLITE_BUSY_TIMEOUT=30000");
        if (!connection.open())
            throw Failure("无法打开数据库文件 " + path + "：" + connection.lastError().databaseText());
    }

    QStringList sessionSetUp(Access access) const override {
        return {access == Access::ReadOnly ? "pragma query_only=on" : "pragma journal_mode=wal",
                "pragma synchronous=full", "pragma cache_size=-65536", "pragma temp_store=memory"};
    }

    // SQLite gives its log files the permissions of the catalog's file.
    void createCatalog(const QString& catalog) const override { createPrivateFile(pathOf(catalog)); }

    QString begin() const override { return "begin immediate"; }
    QString takeRunLock() const override { return {}; }

    QString columnsQuery() const override { return "select name, type from pragma_table_info(?) order by cid"; }

    // Without autoincrement a deleted row's number could pass to a new row, and a stale window would hit that one.
    QString keyDefinition() const override { return "integer primary key autoincrement"; }

    QString typeName(ColumnType type) const override {
        constexpr std::array names{"text collate rtrim", "integer", "double", "date"};
        return names.at(size_t(type));
    }

    BoundTable bind(const Columns& columns, Values cells) const override {
        const QStringList rows(qsizetype(cells.size()) / columns.count(),
                               u'(' + placeholders(columns.count()) + u')');
        return {"values " + rows.join(u','), std::move(cells)};
    }

    size_t rowsPerStatement() const override { return 50; }

private:
    QString pathOf(const QString& catalog) const { return folder_.absoluteFilePath(catalog + ".db"); }

    QDir folder_;
};

} // namespace

std::unique_ptr<Engine> sqliteEngine(const Settings& settings) {
    return std::make_unique<SqliteEngine>(settings.databaseFolder);
}

} // namespace firm
