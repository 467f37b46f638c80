#pragma once

#include "payroll/printing/print_row_rules.h"
#include "platform/data/database.h"

namespace firm::payroll {

// vupayrollto: the payroll rows as they were last printed, one for each pay month and employee. Blanks around the
// month and the number are stored, but do not make another key.
class MonthArchive {
public:
    explicit MonthArchive(Database& database) : database_(database) {}

    // Overwrites the first archived row of each key, or adds one; of rows that share a key the last wins.
    // Call it under the run lock.
    void arcpost(const std::vector<PayrollValues>& rows);

private:
    // Archived rows are never deleted and keep their key, so a print of many reports reads each key once.
    struct KnownMonth {
        QHash<QString, qint64> rowOfEmployee;
        qint64 readUpTo = 0;
    };

    void catchUp(const QString& yearmon);

    Database& database_;
    std::map<QString, KnownMonth> months_;
};

} // namespace firm::payroll
