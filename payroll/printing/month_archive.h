#pragma once

#include "payroll/printing/print_row_rules.h"
#include "platform/data/database.h"

#include <QSet>
#include <span>

namespace firm::payroll {

// vupayrollto: for each pay month and employee, the working rows as they were when one of them was last printed.
// Blanks around the month and the number are stored, but do not make another month or employee.
class MonthArchive {
public:
    // The whole working payroll, as the print reads it.
    MonthArchive(Database& database, const std::vector<PayrollValues>& working);

    // Puts all the working rows of these rows' employees in place of their archived ones of that month. Call it
    // under the run lock.
    void arcpost(std::span<const Department> printed);

private:
    using Key = std::pair<QString, QString>; // month and number

    static Key keyOf(const PayrollValues& row);
    QHash<Key, QList<qint64>> archivedRowsOf(const QSet<QString>& months);

    Database& database_;
    QHash<Key, std::vector<PayrollValues>> working_;
};

} // namespace firm::payroll
