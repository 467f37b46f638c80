/*
 * Lengthens the sample firm's past by copying its existing records into earlier years. Rows are
 * read once, their dates or month keys are moved back by whole years, and the copies go into the
 * same table through a bulk writer. The monthly tables are taken from the twelve months before the
 * plan's month, the personnel tables whole. Since these are selected without a date, a second call
 * would copy the copies as well.
 */
#include "platform/data/bulk_writer.h"
#include "tools/sample/sample_firm.h"

namespace firm::sample {
namespace {

// A date, or a month key such as 2003/05 or 2003-5, so many years earlier.
Value yearsBefore(const Value& value, int years) {
    // Qt turns 29 February into 28 February where the earlier year has no such day.
    if (value.isDate())
        return value.date().addYears(-years);
    // Only the first four characters change: two years before 2003/05 is 2001/05, and 2003-5
    // becomes 2001-5. A shorter text, such as an empty one, stays as it is.
    const QString text = value.text();
    return text.size() < 4 ? value : QString::number(text.left(4).toInt() - years) + text.mid(4);
}

// The chosen rows once more for each earlier year, with the named columns moved back by as many years.
void copyBack(Database& database, const Select& chosen, const QStringList& moved, int earlierYears,
              const QString& weekdayColumn = {}) {
    const Columns& columns = database.columnsOf(chosen.table());
    std::vector<int> movedIndexes;
    for (const QString& name : moved)
        movedIndexes.push_back(columns.indexOf(name));
    const int weekday = weekdayColumn.isEmpty() ? -1 : columns.indexOf(weekdayColumn);
    // All rows are in memory before the first copy is written, so a copy is never taken for an
    // original.
    const Rows rows = database.rows(chosen);
    BulkWriter writer(database, chosen.table(), columns.names());
    for (int years = 1; years <= earlierYears; ++years)
        for (const Row& row : rows) {
            Values values = row.values();
            for (const int index : movedIndexes)
                values[size_t(index)] = yearsBefore(values[size_t(index)], years);
            // Must follow the loop above, since it reads the date already moved, from the first of
            // the named columns. Monday 12 May 2003 becomes Sunday 12 May 2002, so the weekday
            // goes from 1 to 7.
            if (weekday >= 0)
                values[size_t(weekday)] = values[size_t(movedIndexes.front())].date().dayOfWeek();
            writer.add(values);
        }
    writer.finish();
}

} // namespace

void repeatHistory(const Settings& settings, const Plan& plan, int years) {
    // The count includes the year that is already there: 3 years mean two copies of each row, and
    // 1 year means none.
    const int earlierYears = years - 1;
    Database hr(settings, hrCatalog);
    Database payroll(settings, payrollCatalog);
    hr.transaction([&] {
        // Exactly twelve months are taken, so copies moved by whole years join on without
        // overlapping. For a plan of May 2003 they are May 2002 to April 2003, and the first copy
        // covers May 2001 to April 2002.
        for (int before = 1; before <= 12; ++before) {
            const Month month = monthsBefore(plan.month, before);
            const DateRange days = month.days();
            const Value key = month.summaryKey();
            copyBack(hr, Select("kqcount").whereEquals("kqmonth", key), {"kqmonth"}, earlierYears);
            copyBack(hr, Select("ftcount").whereEquals("kmonth", key), {"kmonth"}, earlierYears);
            copyBack(hr, Select("kqwrite").where("wdate between ? and ?", {days.first, days.last}), {"wdate"},
                     earlierYears, "wweek");
        }
        // The personnel records have no history of their own before this: they are repeated whole.
        copyBack(hr, Select("khrecord"), {"sdate"}, earlierYears);
        copyBack(hr, Select("jc"), {"sdate"}, earlierYears);
        copyBack(hr, Select("zsred"), {"sdate", "edate"}, earlierYears);
        copyBack(hr, Select("xzhd"), {"sxdate"}, earlierYears);
        copyBack(hr, Select("tzglz"), {"lzd"}, earlierYears);
    });
    payroll.transaction([&] {
        for (int before = 1; before <= 12; ++before) {
            const Value key = monthsBefore(plan.month, before).payKey();
            for (const char* table : {"vu5", "vu6", "vupayrollto"})
                copyBack(payroll, Select(table).whereEquals("yearmon", key), {"yearmon"}, earlierYears);
        }
    });
}

} // namespace firm::sample
