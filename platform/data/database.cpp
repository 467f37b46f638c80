#include "platform/data/database.h"

#include "platform/data/files.h"
#include "platform/text/dates.h"

#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QSqlError>
#include <QSqlRecord>
#include <QThread>
#include <QVariant>
#include <cmath>

namespace firm {
namespace {

constexpr size_t mostKeptStatements = 200;

QString explanationOf(Trouble trouble, const QString& file) {
    switch (trouble) {
    case Trouble::Unwritable:
        return "数据库文件 " + file + " 不能写入。" + whyUnwritable(file) + "\n";
    case Trouble::Moved:
        return "数据库文件 " + file +
               " 已不在原处：它被删除、移走或换成了另一个文件，这次的操作没有保存。请关闭所有客户端，把它放回原处"
               "，"
               "或用备份的文件替换它，然后再试。\n";
    case Trouble::Emptied:
        return "数据库文件 " + file +
               " 中没有任何数据表：它被清空了，或换成了另一个文件。请关闭所有客户端，用备份的文件替换它，然后再试"
               "。\n";
    case Trouble::Damaged:
        return "数据库文件 " + file + " 已损坏，无法使用。请关闭所有客户端，用备份的文件替换它，然后再试。\n";
    case Trouble::Busy:
        return "其他工作站正在使用数据库，等待已超时。请稍后再试。\n";
    case Trouble::ConnectionLost:
        return "与数据库服务器的连接已中断。请检查网络和服务器，然后再试。\n";
    case Trouble::Forbidden:
        return "当前的登录名没有权限执行此操作。请联系管理员。\n";
    case Trouble::DiskFull:
        return "数据库所在的磁盘已满或无法写入。请管理员腾出空间，然后再试。\n";
    case Trouble::Other:
        break;
    }
    return {};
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

std::vector<Column> resultColumnsOf(const QSqlQuery& query) {
    const QSqlRecord record = query.record();
    std::vector<Column> columns;
    columns.reserve(size_t(record.count()));
    for (int index = 0; index < record.count(); ++index)
        columns.push_back({record.fieldName(index)});
    return columns;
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
    read(query, resultColumnsOf(query), visit);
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
    Values identity; // known once the commit is on its way
    try {
        work();
        beforeStatement.raise();
        requireCatalogInPlace();
        if (const QString query = engine_->identityQuery(); !query.isEmpty())
            identity = ask(query, {});
        runOnce("commit", {});
    } catch (...) {
        // Where the rollback fails, closing the connection ends the transaction just as well.
        if (!connection_ || survives("rollback") || identity.empty() || !wasCommitted(identity))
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

bool Database::holdsNoTable() {
    rows("select 1", {}); // connects
    return (*connection_)->tables().isEmpty();
}

const Columns& Database::columnsOf(const QString& table) {
    if (const auto known = tables_.find(table); known != tables_.end())
        return known->second;
    std::vector<Column> columns;
    for (const Row& row : rows(engine_->columnsQuery(), {table}))
        if (row[0].text() != rowId)
            columns.push_back({row[0].text(), typeDeclaredAs(row[1].text())});
    if (columns.empty() && isEmptied())
        throw Failure("数据库操作失败：" + explanationOf(Trouble::Emptied, engine_->fileOf(catalog_)).trimmed());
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
            fail(query.lastError());
    for (const QString& file : QStringList{engine_->fileOf(catalog_)} + engine_->logFilesOf(catalog_))
        if (const std::optional<FileIdentity> identity = file.isEmpty() ? std::nullopt : identityOfFile(file))
            openedFiles_.emplace(file, *identity);
    undo.dismiss();
}

void Database::disconnect() {
    statements_.clear();
    connection_.reset();
    openedFiles_.clear();
}

// SQLite goes on writing into the file that it has open when that has been deleted or moved, out of every other
// client's sight, and it would be gone at the next start; so into its log, where no client that opens the catalog
// afterwards looks. One look at the paths before each commit tells. A log that was not there at the start is known
// from the first write on.
void Database::requireCatalogInPlace() {
    const QString catalogFile = engine_->fileOf(catalog_);
    for (const QString& file : QStringList{catalogFile} + engine_->logFilesOf(catalog_)) {
        if (file.isEmpty())
            continue;
        const std::optional<FileIdentity> identity = identityOfFile(file);
        const auto opened = openedFiles_.find(file);
        if (opened == openedFiles_.end() && file != catalogFile) {
            if (identity)
                openedFiles_.emplace(file, *identity);
        } else if (opened == openedFiles_.end() || identity != opened->second) {
            survives("rollback");
            disconnect(); // the next action opens whatever file then lies at the path
            throw Failure("数据库操作失败：" + explanationOf(Trouble::Moved, file).trimmed());
        }
    }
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
            if (survives("select 1"))
                throw;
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
        fail(error);
    }
    return query;
}

// A query of one row that the Database makes for its own purposes.
Values Database::ask(const QString& sql, const Values& values) {
    QSqlQuery& query = runOnce(sql, values);
    Values answer;
    read(query, resultColumnsOf(query), [&](const Row& row) { answer = row.values(); });
    return answer;
}

void Database::read(QSqlQuery& query, std::vector<Column> resultColumns, const RowVisitor& visit) {
    const auto release = qScopeGuard([&] { query.finish(); });
    Row row(std::make_shared<const Columns>(std::move(resultColumns)));
    const Columns& columns = row.columns();
    while (query.next()) {
        for (int index = 0; index < columns.count(); ++index)
            row.set(index, valueOf(query.value(index), columns[index].type));
        visit(row);
    }
    if (query.lastError().isValid())
        fail(query.lastError());
}

// Lets go of the connection if it does not carry the statement out. Qt's isOpen() is no such test: it stays true
// after a server's farewell.
bool Database::survives(const QString& sql) {
    if (!QSqlQuery(**connection_).exec(sql))
        disconnect();
    return connection_.has_value();
}

bool Database::wasCommitted(const Values& identity) {
    using namespace std::chrono_literals;
    // Long enough for a server to restart.
    for (const QDeadlineTimer patience(5s); !patience.hasExpired(); QThread::msleep(100)) {
        try {
            if (!connection_)
                connect();
            const QString outcome = ask(engine_->outcomeQuery(), identity).at(0).text();
            if (outcome == "committed" || outcome == "aborted")
                return outcome == "committed";
        } catch (const Failure&) {
            disconnect();
        }
    }
    throw UnknownOutcome();
}

// SQLite takes an emptied file for a catalog without tables, which dbadmin init, unlike a server's, never leaves:
// told to run it, the clerk would make a new one in its place.
bool Database::isEmptied() {
    return !engine_->fileOf(catalog_).isEmpty() && connection_ && (*connection_)->isOpen() &&
           (*connection_)->tables().isEmpty();
}

void Database::fail(const QSqlError& error) {
    Trouble trouble = engine_->troubleOf(error.nativeErrorCode());
    if (trouble == Trouble::Other && !(*connection_)->isOpen())
        trouble = Trouble::ConnectionLost;
    if (trouble == Trouble::Other && isEmptied())
        trouble = Trouble::Emptied;
    // A connection that was opened to read only is refused a write by its own rights, not by its file.
    if (trouble == Trouble::Unwritable && access_ == Access::ReadOnly)
        trouble = Trouble::Forbidden;
    // Further lines only repeat the statement, values and all.
    const QString cause = error.databaseText().isEmpty() ? error.driverText() : error.databaseText();
    const QString message = "数据库操作失败：" + explanationOf(trouble, engine_->fileOf(catalog_)) +
                            cause.section(u'\n', 0, 0).left(300);
    if (trouble == Trouble::Forbidden || trouble == Trouble::Unwritable)
        throw Forbidden(message);
    throw Failure(message);
}

} // namespace firm
