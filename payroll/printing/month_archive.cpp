#include "payroll/printing/month_archive.h"

#include "payroll/computation/payroll_columns.h"
#include "platform/data/bulk_writer.h"
#include "platform/text/text.h"

#include <set>

namespace firm::payroll {
namespace {

const QString archive = "vupayrollto";

std::pair<QString, QString> keyOf(const PayrollValues& row) {
    return {trimBlanks(row[Yearmon].text()), trimBlanks(row[Num].text())};
}

} // namespace

void MonthArchive::arcpost(const std::vector<PayrollValues>& rows) {
    std::map<std::pair<QString, QString>, const PayrollValues*> lastOfKey;
    std::set<QString> months;
    for (const PayrollValues& row : rows) {
        lastOfKey[keyOf(row)] = &row;
        months.insert(keyOf(row).first);
    }
    for (const QString& yearmon : months)
        catchUp(yearmon);

    BulkWriter added(database_, archive, payrollColumnNames());
    BulkWriter overwritten(database_, archive, payrollColumnNames(), BulkWriter::Mode::Update);
    for (const PayrollValues& row : rows) {
        const auto last = lastOfKey.extract(keyOf(row));
        if (last.empty())
            continue;
        const auto& [yearmon, num] = last.key();
        Values values = *last.mapped();
        if (const qint64 archived = months_[yearmon].rowOfEmployee.value(num)) {
            values.insert(values.begin(), archived);
            overwritten.add(values);
        } else {
            added.add(values);
        }
    }
    added.finish();
    overwritten.finish();
}

void MonthArchive::catchUp(const QString& yearmon) {
    KnownMonth& known = months_[yearmon];
    const Select unread =
        Select(archive).columns({rowId, "num"}).where(rowId + ">? and trim(yearmon)=?", {known.readUpTo, yearmon});
    database_.forEach(unread, [&](const Row& row) {
        if (const QString num = trimBlanks(row[1].text()); !row[1].isNull() && !known.rowOfEmployee.contains(num))
            known.rowOfEmployee.insert(num, row[0].id());
    });
    known.readUpTo = database_.rows("select max(" + rowId + ") from " + archive).front()[0].id();
}

} // namespace firm::payroll
