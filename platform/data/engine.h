#pragma once

#include "platform/data/row.h"
#include "platform/data/settings.h"

#include <QSqlDatabase>

namespace firm {

enum class Access { ReadWrite, ReadOnly };

// The failures of a statement that a clerk can do something about.
enum class Trouble { Other, Busy, ConnectionLost, Forbidden, DiskFull, Unwritable, Damaged, Moved, Emptied };

// Everything in which SQLite and PostgreSQL differ.
class Engine {
public:
    static std::unique_ptr<Engine> of(const Settings& settings);

    virtual ~Engine() = default;

    virtual QString driver() const = 0;
    // Never creates the catalog. Throws Failure.
    virtual void open(QSqlDatabase& connection, const QString& catalog) const = 0;
    virtual QStringList sessionSetUp(Access access) const = 0;
    // Does nothing if the catalog exists.
    virtual void createCatalog(const QString& catalog) const = 0;

    virtual QString begin() const = 0;
    // Empty where beginning a transaction already takes the lock.
    virtual QString takeRunLock() const = 0;
    // One row that identifies the open transaction. Empty where a commit cannot lose its answer.
    virtual QString identityQuery() const { return {}; }
    // With that row bound to it, in another session: "committed", "aborted", or anything else if that is not
    // known.
    virtual QString outcomeQuery() const { return {}; }

    virtual Trouble troubleOf(const QString& errorCode) const = 0;
    // The file that holds the catalog; empty where a server keeps it.
    virtual QString fileOf(const QString& /*catalog*/) const { return {}; }
    // Those that a connection writes beside it, such as a write-ahead log.
    virtual QStringList logFilesOf(const QString& /*catalog*/) const { return {}; }

    // Name and declared type of each column of the table that is bound to it.
    virtual QString columnsQuery() const = 0;
    virtual QString keyDefinition() const = 0;
    virtual QString typeName(ColumnType type) const = 0;
    // An index's column as the rows are listed: nulls first. A plain index ends with the hidden key, which breaks
    // the ties, so that a list in its order reads its first rows and its last from the index alone.
    virtual QString indexedInOrder(const QString& column) const { return column; }
    virtual QString tieBreak() const { return {}; }
    // The condition that keeps, of the rows alike in the columns, the one written last. The columns lead an index.
    virtual QString lastOfEachGroup(const QString& table, const QStringList& columns) const = 0;

    // Bulk writes hand many rows to one statement as a table with the columns column1, column2 and so on.
    struct BoundTable {
        QString sql;
        Values values;
    };
    virtual BoundTable bind(const Columns& columns, Values cells) const = 0;
    virtual size_t rowsPerStatement() const = 0;
};

std::unique_ptr<Engine> sqliteEngine(const Settings& settings);
std::unique_ptr<Engine> postgresEngine(const Settings& settings);

// A Qt connection under a name of its own, given back when it goes.
class Connection {
public:
    explicit Connection(const QString& driver);
    ~Connection();
    Q_DISABLE_COPY_MOVE(Connection)

    QSqlDatabase& operator*() { return database_; }
    QSqlDatabase* operator->() { return &database_; }

private:
    QSqlDatabase database_;
};

} // namespace firm
