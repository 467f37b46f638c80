/*
 * Brings the archive vupayrollto in line with the working payroll for the employees just printed.
 * The constructor groups the working rows by trimmed month and number, and arcpost looks up the
 * archived rows under the same keys. It then pairs the two lists row by row.
 */
#include "payroll/printing/month_archive.h"

#include "payroll/computation/payroll_columns.h"
#include "platform/data/bulk_writer.h"
#include "platform/text/text.h"

namespace firm::payroll {
namespace {

const Select archive("vupayrollto");

} // namespace

MonthArchive::MonthArchive(Database& database, const std::vector<PayrollValues>& working) : database_(database) {
    for (const PayrollValues& row : working)
        working_[keyOf(row)].push_back(row);
}

MonthArchive::Key MonthArchive::keyOf(const PayrollValues& row) {
    return {trimBlanks(row[Yearmon].text()), trimBlanks(row[Num].text())};
}

// Archived rows are overwritten where they stand, so that printing again does not change their order.
void MonthArchive::arcpost(std::span<const Department> printed) {
    // The vector keeps the printed order, in which new rows are added; the set beside it only
    // tells which employees are already listed.
    std::vector<Key> employees;
    QSet<Key> posted;
    QSet<QString> months;
    for (const Department& department : printed)
        for (const PayrollValues& row : department)
            if (const Key key = keyOf(row); !posted.contains(key)) {
                employees.push_back(key);
                posted.insert(key);
                months.insert(key.first);
            }
    QHash<Key, QList<qint64>> archived = archivedRowsOf(months);

    BulkWriter added(database_, archive.table(), payrollColumnNames());
    BulkWriter overwritten(database_, archive.table(), payrollColumnNames(), BulkWriter::Mode::Update);
    for (const Key& employee : employees) {
        // Three working rows against two archived ones overwrite both and add one; one working row
        // against two overwrites the first and removes the second.
        QList<qint64> places = archived.take(employee);
        for (const PayrollValues& row : working_[employee]) {
            if (places.isEmpty()) {
                added.add(row);
            } else {
                // An update takes the row id ahead of the column values, to find the row it
                // overwrites.
                Values keyed{places.takeFirst()};
                keyed.insert(keyed.end(), row.begin(), row.end());
                overwritten.add(keyed);
            }
        }
        for (const qint64 surplus : places)
            database_.remove(archive.whereEquals(rowId, surplus));
    }
    added.finish();
    overwritten.finish();
}

QHash<MonthArchive::Key, QList<qint64>> MonthArchive::archivedRowsOf(const QSet<QString>& months) {
    QHash<Key, QList<qint64>> rows;
    // A text that starts with a blank sorts before "!". With both bounds the index spares reading other months.
    const QString ofTheMonth = "num is not null and (yearmon=? or yearmon between '' and '!' and trim(yearmon)=?)";
    for (const QString& yearmon : months)
        database_.forEach(archive.columns({rowId, "num"}).where(ofTheMonth, {yearmon, yearmon}),
                          [&](const Row& row) {
                              // Filed under the trimmed month that was asked for and the trimmed
                              // number, the same form that keyOf gives, so that arcpost finds the
                              // rows.
                              rows[{yearmon, trimBlanks(row[1].text())}] << row[0].id();
                          });
    return rows;
}

} // namespace firm::payroll
