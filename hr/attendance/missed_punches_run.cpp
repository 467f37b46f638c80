/*
 * Lists the employees and days without a punch near a given minute. addMissedDays() first marks
 * the days that have such a punch or are listed already, one bit per employee and day in
 * SettledDays, then writes a row for each bit still unset. findMissedPunches() runs this under the
 * run lock, counts the listed rows and inserts the total after them.
 */
#include "hr/attendance/missed_punches_run.h"

#include "hr/frame/code_tables.h"
#include "platform/data/bulk_writer.h"
#include "platform/text/numbers.h"

#include <algorithm>
#include <cmath>

namespace firm::hr {
namespace {

// The leading blank sorts it ahead of the employee numbers.
const QString totalLabel = " 合计";

// The span does not wrap around midnight, so bounds far outside the day all mean the same.
Values spanAround(double minute) {
    // For 480, eight o'clock, the span is 360 to 495, or 06:00 to 08:15.
    const double bounded = std::clamp(minute, -1e6, 1e6);
    return {std::ceil(bounded - 120), roundHalfEven(bounded + 15)};
}

// The days of a range that need no new row, by employee.
class SettledDays {
public:
    explicit SettledDays(const DateRange& range) : range_(range) {}

    void addDaysOf(Database& database, const Select& rows) {
        database.forEach(rows.columns({"zgid", "kqdate"})
                             .where("kqdate>=? and kqdate<=?", {range_.first, range_.last})
                             .inAnyOrder(),
                         [this](const Row& row) {
                             // An invalid date has to be tested for on its own: daysTo() returns 0
                             // for it, which would settle the first day of the range.
                             const qint64 day = range_.first.daysTo(row[1].date());
                             if (row[1].date().isValid() && day >= 0 && day < range_.days())
                                 of(row[0])[size_t(day)] = true;
                         });
    }

    std::vector<bool>& of(const Value& employee) {
        std::vector<bool>& days = days_[employee.key()];
        // A negative day count must not turn into a huge size_t. The reference returned is good
        // only until another employee is added to the hash.
        days.resize(size_t(std::max(range_.days(), 0)));
        return days;
    }

private:
    DateRange range_;
    QHash<QString, std::vector<bool>> days_;
};

void addMissedDays(Database& database, const DateRange& range, double minute, const Progress& progress) {
    SettledDays settled(range);
    settled.addDaysOf(database, Select("kqrecord").where("kqtime>=? and kqtime<=?", spanAround(minute)));
    // A listed day stays settled whatever time of day it was listed for.
    settled.addDaysOf(database, missedPunchStaging.rows());
    const CodeNames departmentNames(database, departments);
    const Rows employees =
        database.rows(Select("tzg").columns({"zgid", "zgname", "bmid", "banlid"}).where("zgid<>''"));

    // Here bmid holds the department's name.
    BulkWriter missed(database, missedPunchStaging.table, {"zgid", "zgname", "bmid", "banlid", "kqdate"});
    int done = 0;
    progress(done, int(employees.size()));
    for (const Row& employee : employees) {
        const QString department = departmentNames[employee["bmid"]];
        std::vector<bool>& days = settled.of(employee["zgid"]);
        for (int day = 0; day < range.days(); ++day)
            if (!days[size_t(day)])
                missed.add({employee["zgid"], employee["zgname"], department, employee["banlid"],
                            range.first.addDays(day)});
        days.assign(days.size(), true); // the file may hold a number twice
        progress(++done, int(employees.size()));
    }
    missed.finish();
}

} // namespace

qint64 findMissedPunches(Database& database, const DateRange& range, double minute, const Progress& progress) {
    qint64 totalRow = 0;
    database.underRunLock([&] {
        addMissedDays(database, range, minute, progress);
        // Counted before the new total goes in, over the whole table, so rows of earlier searches
        // are included. The total row keeps the count as text in zgname.
        const QString count = QString::number(countMissedPunches(database));
        totalRow =
            database.insert(missedPunchStaging.table, {{"zgid", totalLabel}, {"zgname", count}, {"bmid", "人次"}});
    });
    return totalRow;
}

int countMissedPunches(Database& database) {
    return database.count(missedPunchStaging.rows().where("zgid<>?", {totalLabel}));
}

} // namespace firm::hr
