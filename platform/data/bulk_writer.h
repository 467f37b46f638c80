#pragma once

#include "platform/data/database.h"

namespace firm {

// Writes many rows with few statements, in the order they are added. Use it inside a transaction, and call
// finish(): rows still waiting when the writer goes are not written.
class BulkWriter {
public:
    enum class Mode {
        Insert,
        InsertNew, // passes over a row that a unique index already holds
        Update,    // each row is its hidden key followed by the new values; no key may come twice
    };

    BulkWriter(Database& database, QString table, QStringList columns, Mode mode = Mode::Insert);

    void add(const Values& row);
    void finish();

private:
    QString statement(const QString& boundTable) const;

    Database& database_;
    QString table_;
    QStringList names_;
    Mode mode_;
    Columns columns_;
    Values cells_;
};

} // namespace firm
