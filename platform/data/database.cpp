#include "platform/data/database.h"

#include "platform/text/dates.h"

#include <QRegularExpression>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QSqlError>
#include <QSqlRecord>
#include <QVariant>
#include <cmath>

namespace firm {
namespace {

constexpr size_t mostKeptStatements = 200;

Failure failureOf(const QSqlError& error) {
    // Further lines only repeat the statement, values and all.
    const QString cause = error.databaseText().isEmpty() ? error.driverText() : error.databaseText();
    return Failure("数据库操作失败：" + cause.section(u'\n', 0, 0).left(300));
}

QVariant boundForm(const Value& value) {
    if (value.isNull())
        return {};
    if (value.isDate()) {
        // A bulk write binds the same few days over and over.
        static QHash<QDate, QString> formatted;
        QString& text = formatted[value.date()];
        if (text.isEmpty())
            text = isoDateText(value.date());
        return text;
    }
    if (value.isText()) {
        const QString text = Column().fit(value).text();
        return text.isNull() ? QString("") : text; // Qt would bind a null QString as SQL null
    }
    const double number = value.number();
    if (!std::isfinite(number))
        throw Failure("数值太大");
    return std::abs(number) < 1e15 && number == std::trunc(number) ? QVariant(qint64(number)) : QVariant(number);
}

Value valueOf(const QVariant& field, ColumnType type) {
    if (field.isNull())
        return {};
    if (field.typeId() == QMetaType::QDate)
        return field.toDate();
    if (field.typeId() != QMetaType::QString)
        return field.toDouble();
    const QString text = field.toString();
    const std::optional<QDate> date = type == ColumnType::Date ? parseDate(text) : std::nullopt;
    return date ? Value(*date) : Value(text);
}

void read(QSqlQuery& query, std::vector<Column> resultColumns, const Database::RowVisitor& visit) {
    const auto release = qScopeGuard([&] { query.finish(); });
    Row row(std::make_shared<const Columns>(std::move(resultColumns)));
    const Columns& columns = row.columns();
    while (query.next()) {
        for (int index = 0; index < columns.count(); ++index)
            row.set(index, valueOf(query.value(index), columns[index].type));
        visit(row);
    }
    if (query.lastError().isValid())
        throw failureOf(query.lastError());
}

ColumnType typeDeclaredAs(const QString& declaration) {
    const QString name = declaration.toLower();
    if (name == "date")
        return ColumnType::Date;
    if (name.contains("int"))
        return ColumnType::Integer;
    return name.startsWith("double") ? ColumnType::Number : ColumnType::Text;
}

} // namespace

Database::Database(const Settings& settings, QString catalog, Access access)
    : engine_(Engine::of(settings)), catalog_(std::move(catalog)), access_(access) {}

Rows Database::rows(const Select& select) {
    Rows result;
    forEach(select, [&](const Row& row) { result.push_back(row); });
    return result;
}

std::optional<Row> Database::firstRow(const Select& select) {
    const Rows found = rows(select.limit(1));
    return found.empty() ? std::nullopt : std::optional(found.front());
}

int Database::count(const Select& select) {
    return rows("select count(*) " + select.fromClause(), select.values()).front()[0].whole();
}

bool Database::exists(const Select& select) {
    return !rows("select 1 " + select.fromClause() + " limit 1", select.values()).empty();
}

void Database::forEach(const Select& select, const RowVisitor& visit) {
    const Columns& table = columnsOf(select.table());
    const QStringList names = select.chosenColumns().isEmpty() ? table.names() : select.chosenColumns();
    std::vector<Column> columns;
    for (const QString& name : names)
        columns.push_back(name == rowId ? Column{rowId, ColumnType::Integer} : table[name]);
    read(run(select.sql(names), select.values()), std::move(columns), visit);
}

Rows Database::rows(const QString& sql, const Values& values) {
    Rows result;
    forEach(sql, values, [&](const Row& row) { result.push_back(row); });
    return result;
}

void Database::forEach(const QString& sql, const Values& values, const RowVisitor& visit) {
    QSqlQuery& query = run(sql, values);
    const QSqlRecord record = query.record();
    std::vector<Column> columns;
    columns.reserve(size_t(record.count()));
    for (int index = 0; index < record.count(); ++index)
        columns.push_back({record.fieldName(index)});
    read(query, std::move(columns), visit);
}

qint64 Database::insert(const QString& table, const Record& record) {
    const Columns& columns = columnsOf(table);
    QStringList names;
    Values values;
    for (const auto& [name, value] : record) {
        names << name;
        values.push_back(columns[name].fit(value));
    }
    const QString sql = QString("insert into %1 (%2) values (%3) returning %4")
                            .arg(bracketed(table), bracketed(names), placeholders(names.size()), rowId);
    qint64 id = 0;
    transaction([&] { id = rows(sql, values).at(0)[0].id(); });
    return id;
}

int Database::remove(const Select& select) {
    return execute("delete " + select.fromClause(), select.values());
}

int Database::execute(const QString& sql, const Values& values) {
    int affected = 0;
    transaction([&] {
        QSqlQuery& query = run(sql, values);
        affected = query.numRowsAffected();
        query.finish();
    });
    return affected;
}

void Database::transaction(const Handler& work) {
    if (inTransaction_) {
        work();
        return;
    }
    run(engine_->begin(), {});
    const QScopedValueRollback open(inTransaction_, true);
    try {
        work();
        run("commit", {});
    } catch (...) {
        rollBack();
        throw;
    }
}

void Database::underRunLock(const Handler& work) {
    transaction([&] {
        if (const QString lock = engine_->takeRunLock(); !lock.isEmpty())
            execute(lock);
        work();
    });
}

bool Database::hasTable(const QString& table) {
    return !rows(engine_->columnsQuery(), {table}).empty();
}

const Columns& Database::columnsOf(const QString& table) {
    if (const auto known = tables_.find(table); known != tables_.end())
        return known->second;
    std::vector<Column> columns;
    for (const Row& row : rows(engine_->columnsQuery(), {table}))
        if (row[0].text() != rowId)
            columns.push_back({row[0].text(), typeDeclaredAs(row[1].text())});
    if (columns.empty())
        throw Failure("数据库 " + catalog_ + " 中没有数据表 " + table + "\n请运行 dbadmin init。");
    return tables_.emplace(table, Columns(std::move(columns))).first->second;
}

void Database::connect() {
    auto undo = qScopeGuard([this] { disconnect(); });
    connection_.emplace(engine_->driver());
    engine_->open(**connection_, catalog_);
    for (const QString& statement : engine_->sessionSetUp(access_))
        if (QSqlQuery query(**connection_); !query.exec(statement))
            throw failureOf(query.lastError());
    undo.dismiss();
}

void Database::disconnect() {
    statements_.clear();
    connection_.reset();
}

QSqlQuery& Database::run(const QString& sql, const Values& values) {
    beforeStatement.raise();
    if (inTransaction_)
        return runOnce(sql, values);
    // Outside a transaction there are only reads and the start of one, and those are safe to try again.
    if (connection_) {
        try {
            return runOnce(sql, values);
        } catch (const Failure&) {
            if ((*connection_)->isOpen())
                throw;
            disconnect();
        }
    }
    connect();
    return runOnce(sql, values);
}

QSqlQuery& Database::runOnce(const QString& sql, const Values& values) {
    if (statements_.size() >= mostKeptStatements)
        statements_.clear();
    static const QRegularExpression bracketedName(R"(\[(\w+)\])");
    const auto engineText = [&] { return QString(sql).replace(bracketedName, R"("\1")"); };
    const auto [entry, isNew] = statements_.try_emplace(sql, **connection_);
    QSqlQuery& query = entry->second;
    bool done = true;
    if (isNew) {
        query.setForwardOnly(true);
        done = values.empty() || query.prepare(engineText());
    }
    if (done) {
        for (size_t index = 0; index < values.size(); ++index)
            query.bindValue(int(index), boundForm(values[index]));
        done = values.empty() ? query.exec(engineText()) : query.exec();
    }
    if (!done) {
        const QSqlError error = query.lastError();
        if (isNew)
            statements_.erase(entry);
        throw failureOf(error);
    }
    return query;
}

void Database::rollBack() {
    // Closing the connection ends the transaction just as well when the engine no longer answers.
    const bool done = QSqlQuery(**connection_).exec("rollback");
    if (!done)
        disconnect();
}

} // namespace firm
