#pragma once

#include "platform/data/bulk_writer.h"
#include "tools/sample/staff.h"

// The sample firm's rows. Each function is called inside a transaction.
namespace firm::sample {

void writeMasterData(Database& hr, const Staff& staff);
void writePersonnelRecords(Database& hr, const Staff& staff, const Plan& plan);
void writeManualEntries(Database& hr, const Staff& staff, Month month);

void writePayrollSettings(Database& payroll, const Staff& staff);
void writeWageInputs(Database& payroll, const Staff& staff, Month month);

// Lets addRows(writer, source) add the rows of each source to the table. The columns are parted by blanks.
void fill(Database& database, const QString& table, const QString& columns, const auto& sources,
          const auto& addRows) {
    BulkWriter writer(database, table, columns.split(u' '));
    for (const auto& source : sources)
        addRows(writer, source);
    writer.finish();
}

inline void fill(Database& database, const QString& table, const QString& columns,
                 const std::vector<Values>& rows) {
    fill(database, table, columns, rows, [](BulkWriter& writer, const Values& row) { writer.add(row); });
}

// An employee's dice for one table.
inline Dice diceFor(const Employee& employee, const QString& table) {
    Dice dice = employee.dice;
    for (const QChar letter : table)
        dice = dice.of(letter.unicode());
    return dice;
}

} // namespace firm::sample
