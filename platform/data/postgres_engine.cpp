#include "platform/data/engine.h"
#include "platform/data/failure.h"
#include "platform/data/select.h"
#include "platform/text/dates.h"

#include <QLocale>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QVariant>
#include <cmath>

namespace firm {
namespace {

// One column's values in PostgreSQL's text form for arrays.
class ArrayText {
public:
    void add(const Value& value) {
        // Neighbouring rows often share a value, and formatting is the dearest step of a bulk write.
        if (value != last_) {
            last_ = value;
            lastElement_ = element(value);
        }
        text_ += text_.isEmpty() ? u'{' : u',';
        text_ += lastElement_;
    }

    QString finished() const { return text_ + u'}'; }

private:
    static QString element(const Value& value) {
        if (value.isNull())
            return "NULL";
        if (value.isDate())
            return isoDateText(value.date());
        if (value.isText())
            return u'"' +
                   value.text().replace(u'\\', QLatin1String(R"(\\)")).replace(u'"', QLatin1String(R"(\")")) +
                   u'"';
        const double number = value.number();
        return std::abs(number) < 1e15 && number == std::trunc(number)
                   ? QString::number(qint64(number))
                   : QString::number(number, 'g', QLocale::FloatingPointShortest);
    }

    QString text_;
    Value last_;
    QString lastElement_ = "NULL";
};

class PostgresEngine : public Engine {
public:
    explicit PostgresEngine(Settings settings) : settings_(std::move(settings)) {}

    QString driver() const override { return "QPSQL"; }

    void open(QSqlDatabase& connection, const QString& catalog) const override {
        const QUrl address("//" + settings_.server);
        // Whatever else the setting holds may be a password, so it must not get as far as a message.
        static const QRegularExpression hostAndPort(R"(^([\p{L}\w.-]+|\[[\w:.%]+\])(:\d+)?$)");
        if (!hostAndPort.match(settings_.server).hasMatch() || !address.isValid())
            throw Failure("设置 database/server 有误：应为“主机”或“主机:端口”。");
        connection.setHostName(address.host());
        connection.setPort(address.port());
        connection.setDatabaseName(catalog);
        // A server that has vanished is given up after 25 seconds, and the one attempt to reconnect after 15 more.
        connection.setConnectOptions("connect_timeout=15;tcp_user_timeout=25000;"
                                     "keepalives_idle=10;keepalives_interval=5;keepalives_count=3");
        if (!connection.open(settings_.login, settings_.password))
            throw Failure("无法连接数据库服务器 " + settings_.server + " 上的 " + catalog +
                          "。\n请检查网络和服务器，以及设置中的登录名和密码，然后再试。\n" +
                          connection.lastError().databaseText().trimmed());
    }

    QStringList sessionSetUp(Access access) const override {
        // At the default page cost a bulk update would read a table's whole history instead of using its key.
        QStringList statements{"set statement_timeout='30s'", "set client_min_messages=error", "set jit=off",
                               "set work_mem='64MB'", "set random_page_cost=1.1"};
        // A workstation that stalls loses its session, and with it the run lock, whether the server is waiting
        // for its next statement or for it to take a result.
        statements << "set idle_in_transaction_session_timeout='90s'"
                   << "set tcp_user_timeout='90s'";
        if (access == Access::ReadOnly)
            statements << "set default_transaction_read_only=on";
        return statements;
    }

    void createCatalog(const QString& catalog) const override {
        Connection server(driver());
        open(*server, "postgres");
        QSqlQuery query(*server);
        query.prepare("select 1 from pg_database where datname=?");
        query.addBindValue(catalog);
        if (query.exec() && query.next())
            return;
        if (!query.exec("create database " + catalog + " template template0 encoding 'UTF8' locale 'C'"))
            throw Failure("无法建立数据库 " + catalog + "：" + query.lastError().databaseText());
    }

    QString begin() const override { return "begin isolation level read committed"; }
    QString takeRunLock() const override { return "select pg_advisory_xact_lock(1)"; }

    QString identityQuery() const override {
        return "select pg_current_xact_id()::text, pg_backend_pid(), stats_reset::text from pg_stat_bgwriter";
    }

    // A crash, which shows in the statistics' being reset, frees the numbers of transactions that had not reached
    // the disk: such a number is then either still to come or another transaction's. And a session that has not
    // noticed its client's going is ended here, for it could still commit, and holds its locks.
    QString outcomeQuery() const override {
        return R"(
            select case when id >= pg_current_xact_id() then 'aborted'
                        when since = stats_reset::text then pg_xact_status(id)
                        else nullif(pg_xact_status(id), 'committed') end,
                   (select pg_terminate_backend(pid) from pg_stat_activity
                    where pid = process and backend_xid = id::xid)
            from (values (cast(? as xid8), cast(? as integer), cast(? as text))) as lost (id, process, since),
                 pg_stat_bgwriter)";
    }

    Trouble troubleOf(const QString& errorCode) const override {
        // 57014: a statement timed out, as one does that waits for a lock. 40P01: a deadlock.
        if (errorCode == "57014" || errorCode == "40P01")
            return Trouble::Busy;
        // 57P…: the server ends the session. 25P03: it does so because the transaction stalled.
        if (errorCode.startsWith("08") || errorCode.startsWith("57P") || errorCode == "25P03")
            return Trouble::ConnectionLost;
        if (errorCode == "42501")
            return Trouble::Forbidden;
        return errorCode == "53100" ? Trouble::DiskFull : Trouble::Other;
    }

    QString columnsQuery() const override {
        return "select attname::text, format_type(atttypid, null) from pg_attribute "
               "where attrelid=to_regclass(?) and attnum>0 and not attisdropped order by attnum";
    }

    QString keyDefinition() const override { return "bigint generated by default as identity primary key"; }
    // Its indexes would put nulls last. SQLite's put them first, and end with the hidden key by themselves.
    QString indexedInOrder(const QString& column) const override { return column + " nulls first"; }
    QString tieBreak() const override { return rowId; }
    // Grouped, the rows would all be hashed, every year of them. The index read backwards gives each group's last
    // row first, so that keeping the first of each hashes nothing; the rows are then fetched by their keys.
    QString lastOfEachGroup(const QString& table, const QStringList& columns) const override {
        QStringList backwards;
        for (const QString& column : columns)
            backwards << bracketed(column) + " desc nulls last";
        return rowId + " = any(array(select distinct on (" + bracketed(columns) + ") " + rowId + " from " +
               bracketed(table) + " order by " + backwards.join(", ") + ", " + rowId + " desc))";
    }

    QString typeName(ColumnType type) const override {
        constexpr std::array names{R"(bpchar collate "C")", "integer", "double precision", "date"};
        return names.at(size_t(type));
    }

    BoundTable bind(const Columns& columns, Values cells) const override {
        constexpr std::array elementTypes{"bpchar", "bigint", "float8", "date"};
        QStringList arrays;
        Values values;
        for (int column = 0; column < columns.count(); ++column) {
            arrays << QString("unnest(cast(? as %1[])) as column%2")
                          .arg(elementTypes.at(size_t(columns[column].type)))
                          .arg(column + 1);
            ArrayText array;
            for (auto cell = size_t(column); cell < cells.size(); cell += size_t(columns.count()))
                array.add(cells[cell]);
            values.emplace_back(array.finished());
        }
        return {"select " + arrays.join(", "), std::move(values)};
    }

    size_t rowsPerStatement() const override { return 10'000; }

private:
    Settings settings_;
};

} // namespace

std::unique_ptr<Engine> postgresEngine(const Settings& settings) {
    return std::make_unique<PostgresEngine>(settings);
}

} // namespace firm
