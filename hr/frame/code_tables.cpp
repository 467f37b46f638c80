#include "hr/frame/code_tables.h"

namespace firm::hr {
namespace {

std::optional<QString> firstText(Database& database, const Select& select, const QString& column) {
    const std::optional<Row> row = database.firstRow(select.columns({column}));
    return row ? std::optional((*row)[0].text()) : std::nullopt;
}

} // namespace

std::optional<QString> CodeTable::nameOf(Database& database, const QString& code) const {
    return firstText(database, Select(table).whereEquals(codeColumn, code), nameColumn);
}

std::optional<QString> CodeTable::codeOf(Database& database, const QString& name) const {
    return firstText(database, Select(table).whereEquals(nameColumn, name), codeColumn);
}

QStringList CodeTable::names(Database& database) const {
    QStringList all;
    database.forEach(Select(table).columns({nameColumn}), [&](const Row& row) { all << row[0].text(); });
    return all;
}

CodeNames::CodeNames(Database& database, const CodeTable& table) {
    database.forEach(Select(table.table).columns({table.codeColumn, table.nameColumn}), [this](const Row& row) {
        if (!row[0].isNull() && !names_.contains(row[0].key()))
            names_.insert(row[0].key(), row[1].text());
    });
}

} // namespace firm::hr
