/*
 * Splits a schema text into statements and runs those the database needs, in the wording of its
 * engine. Tables and indexes are recognised by pattern and rewritten; other statements run as they
 * stand, and only after a table that was just found missing. The order in the text therefore
 * matters, since a statement belongs to the last "create table" before it.
 */
#include "platform/data/schema.h"

#include <QRegularExpression>

namespace firm {
namespace {

QString createStatement(const Engine& engine, const QString& table, const QString& columns) {
    static const std::map<QString, ColumnType> types{{"text", ColumnType::Text},
                                                     {"integer", ColumnType::Integer},
                                                     {"double", ColumnType::Number},
                                                     {"date", ColumnType::Date}};
    QStringList definitions{rowId + u' ' + engine.keyDefinition()};
    for (const QString& column : columns.split(u',')) {
        const QStringList words = column.simplified().split(u' ');
        // Exactly a name and a lower-case type are accepted, so "wdate date not null" fails, as
        // does the empty piece after a trailing comma.
        if (words.size() != 2 || !types.contains(words[1]))
            throw Failure("数据表 " + table + " 的定义有误：" + column.simplified());
        definitions << bracketed(words[0]) + u' ' + engine.typeName(types.at(words[1]));
    }
    return "create table " + bracketed(table) + " (" + definitions.join(", ") + u')';
}

QString indexStatement(const Engine& engine, const QRegularExpressionMatch& index) {
    QStringList columns;
    for (const QString& column : index.captured(4).split(u','))
        columns << engine.indexedInOrder(column.trimmed());
    // A unique index gets no tie break: with one more column, rows equal in the named columns
    // would no longer collide.
    if (index.captured(1).isEmpty() && !engine.tieBreak().isEmpty())
        columns << engine.tieBreak();
    return "create " + index.captured(1) + "index if not exists " + index.captured(2) + " on " +
           index.captured(3) + " (" + columns.join(", ") + u')';
}

// The column list may run over several lines, but the words before it must be parted by single
// blanks.
const QRegularExpression createTable(R"(^create table (\w+) \((.*)\)$)",
                                     QRegularExpression::DotMatchesEverythingOption);

QStringList statementsOf(const QString& schema) {
    // Remarks go before the split, so a semicolon in one does not cut a statement in two.
    static const QRegularExpression comment("--[^\n]*");
    QStringList statements = QString(schema).remove(comment).split(u';');
    for (QString& statement : statements)
        statement = statement.trimmed();
    return statements;
}

} // namespace

QStringList tablesOf(const QString& schema) {
    QStringList tables;
    for (const QString& statement : statementsOf(schema))
        if (const auto table = createTable.match(statement); table.hasMatch())
            tables << table.captured(1);
    return tables;
}

void createMissingTables(Database& database, const QString& schema) {
    static const QRegularExpression createIndex(R"(^create (unique )?index (\w+) on (\w+) \(([\w, ]*)\)$)");
    database.underRunLock([&] {
        bool tableIsNew = false;
        for (QString statement : statementsOf(schema)) {
            if (const auto table = createTable.match(statement); table.hasMatch()) {
                // Asked before the table is created, as afterwards it would count as old and its
                // starting rows be skipped.
                tableIsNew = !database.hasTable(table.captured(1));
                statement = createStatement(database.engine(), table.captured(1), table.captured(2));
            } else if (const auto index = createIndex.match(statement); index.hasMatch()) {
                // A table made by an earlier version gets the indexes that came later.
                database.execute(indexStatement(database.engine(), index));
                // Going on would run the index again, unrewritten, if its table is new.
                continue;
            }
            // The text after the last semicolon is usually empty and is passed over here.
            if (tableIsNew && !statement.isEmpty())
                database.execute(statement);
        }
    });
}

} // namespace firm
