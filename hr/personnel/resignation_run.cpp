#include "hr/personnel/resignation_run.h"

namespace firm::hr {

namespace {

Record departure(const Row& employee, const Columns& departures, QDate leavingDate) {
    // The job grade is a text there, and an empty one rather than null.
    Record record{{"lzd", leavingDate}, {"jobcid", employee["jobcid"].text()}};
    for (const QString& column : departures.names())
        if (!record.contains(column))
            record[column] = employee[column];
    return record;
}

} // namespace

std::optional<qint64> resign(Database& database, qint64 employeeKey, const QString& number, QDate leavingDate) {
    std::optional<qint64> added;
    database.underRunLock([&] {
        const Select leaver = Select("tzg").whereEquals(rowId, employeeKey).whereEquals("zgid", number);
        const std::optional<Row> employee = database.firstRow(leaver);
        // The employee file deletes without the run lock, so only the deletion proves that the row was still
        // there.
        if (!employee || database.remove(leaver) == 0)
            return;
        added = database.insert("tzglz", departure(*employee, database.columnsOf("tzglz"), leavingDate));
        // Every card goes with its holder: a card left behind would file its punches under someone who left.
        database.remove(Select("kh").whereEquals("zgid", number));
    });
    return added;
}

} // namespace firm::hr
