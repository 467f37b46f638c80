#include "platform/data/engine.h"
#include "platform/data/failure.h"
#include "platform/data/files.h"
#include "platform/data/select.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlError>

namespace firm {
namespace {

bool isUniform(const Values& cells, size_t column, size_t width) {
    for (size_t cell = column + width; cell < cells.size(); cell += width)
        if (cells[cell] != cells[column])
            return false;
    return true;
}

class SqliteEngine : public Engine {
public:
    explicit SqliteEngine(const QString& folder) : folder_(folder) {}

    QString driver() const override { return "QSQLITE"; }

    void open(QSqlDatabase& connection, const QString& catalog) const override {
        const QString path = pathOf(catalog);
        if (!QFileInfo(path).isFile())
            throw Failure("找不到数据库文件 " + path +
                          "\n请检查所在的磁盘是否已接上、设置是否正确。新安装请先运行 dbadmin init。");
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

    Trouble troubleOf(const QString& errorCode) const override {
        enum {
            Permission = 3,
            Busy = 5,
            ReadOnly = 8,
            MovedWhileOpen = 1032,
            Corrupt = 11,
            Full = 13,
            CannotOpen = 14, // the file, or the write-ahead log beside it
            NotADatabase = 26,
            WriteFailed = 778,
            LogIndexCannotGrow = 4874
        };
        const int code = errorCode.toInt();
        const int kind = code & 0xff;
        if (kind == Busy)
            return Trouble::Busy;
        if (code == MovedWhileOpen)
            return Trouble::Moved;
        // There are no logins: what may not be written is the file.
        if (kind == Permission || kind == ReadOnly || kind == CannotOpen)
            return Trouble::Unwritable;
        if (kind == Corrupt || kind == NotADatabase)
            return Trouble::Damaged;
        return kind == Full || code == WriteFailed || code == LogIndexCannotGrow ? Trouble::DiskFull
                                                                                 : Trouble::Other;
    }

    QString columnsQuery() const override { return "select name, type from pragma_table_info(?) order by cid"; }

    // Without autoincrement a deleted row's number could pass to a new row, and a stale window would hit that one.
    QString keyDefinition() const override { return "integer primary key autoincrement"; }

    // The index ends with the hidden key, so each group's highest is read from it in its order.
    QString lastOfEachGroup(const QString& table, const QStringList& columns) const override {
        return rowId + " in (select max(" + rowId + ") from " + bracketed(table) + " group by " +
               bracketed(columns) + u')';
    }

    QString typeName(ColumnType type) const override {
        constexpr std::array names{"text collate rtrim", "integer", "double", "date"};
        return names.at(size_t(type));
    }

    // Binding is the dearest step of a bulk write, so a column that is the same in all rows is bound only once.
    // Not so in wide rows: which of their columns are alike changes with every batch, and each new statement would
    // have to be prepared.
    BoundTable bind(const Columns& columns, Values cells) const override {
        constexpr size_t mostColumnsToCompare = 16;
        const auto width = size_t(columns.count());
        Values values;
        QStringList selected;
        std::vector<size_t> varying;
        for (size_t column = 0; column < width; ++column) {
            const QString alias = " as column" + QString::number(column + 1);
            // The first column keeps the number of rows.
            if (column > 0 && width <= mostColumnsToCompare && isUniform(cells, column, width)) {
                values.push_back(cells[column]);
                selected << u'?' + alias;
            } else {
                varying.push_back(column);
                selected << "bound.column" + QString::number(varying.size()) + alias;
            }
        }
        for (size_t row = 0; row < cells.size(); row += width)
            for (const size_t column : varying)
                values.push_back(std::move(cells[row + column]));
        const QStringList rows(qsizetype(cells.size() / width), u'(' + placeholders(std::ssize(varying)) + u')');
        // Without a where clause SQLite would take a following "on conflict" for part of a join.
        return {"select " + selected.join(u',') + " from (values " + rows.join(u',') + ") as bound where true",
                std::move(values)};
    }

    size_t rowsPerStatement() const override { return 50; }

    QString fileOf(const QString& catalog) const override { return QDir::toNativeSeparators(pathOf(catalog)); }
    QStringList logFilesOf(const QString& catalog) const override { return {fileOf(catalog) + "-wal"}; }

private:
    QString pathOf(const QString& catalog) const { return folder_.absoluteFilePath(catalog + ".db"); }

    QDir folder_;
};

} // namespace

std::unique_ptr<Engine> sqliteEngine(const Settings& settings) {
    return std::make_unique<SqliteEngine>(settings.databaseFolder);
}

} // namespace firm
