/*
 * Gathers the cells of many rows in one flat buffer and writes them with a single insert or update
 * that reads from a bound table. add() fits each value to its column and calls finish() itself
 * once the buffer holds a full statement.
 */
#include "platform/data/bulk_writer.h"

namespace firm {
namespace {

Columns boundColumns(const Columns& table, const QStringList& names, BulkWriter::Mode mode) {
    std::vector<Column> columns;
    if (mode == BulkWriter::Mode::Update)
        columns.push_back({rowId, ColumnType::Integer});
    for (const QString& name : names)
        columns.push_back(table[name]);
    return Columns(std::move(columns));
}

} // namespace

BulkWriter::BulkWriter(Database& database, QString table, QStringList columns, Mode mode)
    : database_(database), table_(std::move(table)), names_(std::move(columns)), mode_(mode),
      columns_(boundColumns(database.columnsOf(table_), names_, mode)) {}

void BulkWriter::add(const Values& row) {
    if (int(row.size()) != columns_.count())
        throw std::logic_error("a bulk row does not match its columns");
    for (int index = 0; index < columns_.count(); ++index)
        cells_.push_back(columns_[index].fit(row[size_t(index)]));
    // The buffer counts cells, not rows: with 100 rows to a statement and 3 cells to a row, it is
    // written at 300.
    if (cells_.size() >= database_.engine().rowsPerStatement() * row.size())
        finish();
}

void BulkWriter::finish() {
    if (cells_.empty())
        return;
    // The buffer is emptied before the statement runs, so rows of a failed statement are not kept
    // for another try.
    const Engine::BoundTable bound = database_.engine().bind(columns_, std::exchange(cells_, {}));
    database_.execute(statement(bound.sql), bound.values);
    cells_.reserve(bound.values.size());
}

QString BulkWriter::statement(const QString& boundTable) const {
    if (mode_ != Mode::Update)
        return QString("insert into %1 (%2) %3%4")
            .arg(bracketed(table_), bracketed(names_), boundTable,
                 mode_ == Mode::InsertNew ? " on conflict do nothing" : "");
    QStringList assignments;
    for (qsizetype index = 0; index < names_.size(); ++index)
        assignments << bracketed(names_[index]) + "=bound.column" + QString::number(index + 2);
    return QString("update %1 set %2 from (%3) as bound where %4=bound.column1")
        .arg(bracketed(table_), assignments.join(u','), boundTable, rowId);
}

} // namespace firm
