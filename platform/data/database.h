#pragma once

#include "platform/data/engine.h"
#include "platform/data/event.h"
#include "platform/data/failure.h"
#include "platform/data/files.h"
#include "platform/data/select.h"

#include <QSqlQuery>

namespace firm {

inline const QString hrCatalog = "pelnor";
inline const QString payrollCatalog = "marlhouse";

// One catalog on either engine. It connects when first used and again after a lost connection; whatever goes
// wrong is thrown as a Failure. Query text marks each value with "?" and may bracket names: [vu6].
class Database {
public:
    using RowVisitor = std::function<void(const Row&)>;

    Database(const Settings& settings, QString catalog, Access access = Access::ReadWrite);

    Rows rows(const Select& select);
    std::optional<Row> firstRow(const Select& select);
    int count(const Select& select);
    bool exists(const Select& select);
    // For long results: the rows are not kept. The visitor must not use this database.
    void forEach(const Select& select, const RowVisitor& visit);

    // Joins and aggregates. The text gives its own order. SQLite hands their dates back as text: use
    // Value::date().
    Rows rows(const QString& sql, const Values& values = {});
    void forEach(const QString& sql, const Values& values, const RowVisitor& visit);

    // Returns the new row's hidden key. For more than a few rows use a BulkWriter.
    qint64 insert(const QString& table, const Record& record);
    // These return the number of rows affected.
    int remove(const Select& select);
    int execute(const QString& sql, const Values& values = {});

    // All of the work or none of it. Inside another transaction it is part of that one. If the commit's answer is
    // lost the server is asked what became of it; only if that cannot be learnt is the failure an UnknownOutcome.
    void transaction(const Handler& work);
    // A transaction that also keeps every other workstation's run on this catalog waiting.
    void underRunLock(const Handler& work);

    bool hasTable(const QString& table);
    bool holdsNoTable();
    const Columns& columnsOf(const QString& table); // without the hidden key
    const Engine& engine() const { return *engine_; }

    // Raised before every statement, the commit included. A handler that throws makes that statement fail.
    Event beforeStatement;

private:
    void connect();
    void disconnect();
    void requireCatalogInPlace();
    bool isEmptied();
    QSqlQuery& run(const QString& sql, const Values& values);
    QSqlQuery& runOnce(const QString& sql, const Values& values);
    Values ask(const QString& sql, const Values& values);
    void read(QSqlQuery& query, std::vector<Column> resultColumns, const RowVisitor& visit);
    bool survives(const QString& sql);
    bool wasCommitted(const Values& identity);
    [[noreturn]] void fail(const QSqlError& error);

    std::unique_ptr<Engine> engine_;
    QString catalog_;
    Access access_;
    std::optional<Connection> connection_;
    std::map<QString, FileIdentity> openedFiles_; // of an embedded catalog, and its log
    std::map<QString, QSqlQuery> statements_;
    std::map<QString, Columns> tables_;
    bool inTransaction_ = false;
};

} // namespace firm
