/*
 * Writes the kqcount rows that a month still lacks. It first reads the employees, the numbers
 * already summarised and a tally of everyone's attendance, then goes through the employees once
 * and adds a row for each number not yet there. All of this happens under the database's run lock,
 * so that two runs cannot both find the same row missing.
 */
#include "hr/monthend/summary_run.h"

#include "hr/frame/stored_keys.h"
#include "hr/monthend/summary_rules.h"
#include "platform/data/bulk_writer.h"

#include <QSet>

namespace firm::hr {
namespace {

// By employee number. Hours are added in a fixed order, so that both engines give the same sums.
QHash<QString, MonthTally> tallies(Database& database, DateRange days) {
    QHash<QString, MonthTally> result;
    database.forEach("select zgid, kweek, losskqid, klast, kfast, kqlid, atime from worktime "
                     "where workdate between ? and ? order by workdate",
                     {days.first, days.last}, [&](const Row& row) {
                         // The first row for a number creates its empty tally. The columns are
                         // read by position, so these indexes must follow the select list.
                         result[row[0].key()].addDay({.dayOfWeek = row[1].whole(),
                                                      .lacksPunch = row[2].whole() == 1,
                                                      .late = row[3].whole() == 1,
                                                      .leftEarly = row[4].whole() == 1,
                                                      .overtimeCategory = row[5].key(),
                                                      .overtimeHours = row[6].number()});
                     });
    // Entered hours are kept apart from the overtime of the daily rows, even where the category is
    // the same. An employee with entries but no daily rows gets a tally here.
    database.forEach(Select("kqwrite")
                         .columns({"zgid", "kqlid", "ctime"})
                         .where("wdate between ? and ?", {days.first, days.last})
                         .orderBy({"wdate"}),
                     [&](const Row& row) { result[row[0].key()].addEntry(row[1].key(), row[2].number()); });
    return result;
}

} // namespace

SummaryOutcome summariseMonth(Database& database, Month month, int daysToWork, const Progress& progress) {
    const QString key = month.summaryKey();
    SummaryOutcome outcome;
    database.underRunLock([&] {
        // In SQL a null jobid makes the "not in" test unknown rather than true, so employees
        // without a position drop out here. The separate count below finds them.
        const Rows employees = database.rows(Select("tzg")
                                                 .columns({"zgid", "zgname", "bmid"})
                                                 .where("jobid not in ('w8','w10','w11','w12') and zgid<>''"));
        outcome = {.employees = int(employees.size()),
                   .withoutPosition = database.count(Select("tzg").where("jobid is null and zgid<>''"))};
        // Holds numbers in the form that key() gives, the same form in which employees are looked
        // up below.
        QSet<QString> summarised = keysIn(database, Select("kqcount").whereEquals("kqmonth", key), "zgid");
        const QHash<QString, MonthTally> months = tallies(database, month.days());
        // The values added below are matched to these columns by position. The last one, gonti,
        // takes the B5 hours and so comes after the month.
        BulkWriter writer(database, "kqcount",
                          {"zgid",   "zgname", "bmid",  "pkq",    "pjb",  "xjb",     "jjb",
                           "realkq", "klast",  "kfast", "lastkq", "txiu", "gonsan",  "binja",
                           "sija",   "hunja",  "sanja", "canja",  "kuag", "kqmonth", "gonti"});
        int done = 0;
        for (const Row& employee : employees) {
            if (const QString number = employee["zgid"].key(); !summarised.contains(number)) {
                // Noted at once, so that a second tzg row with the same number does not add a
                // second summary row.
                summarised.insert(number);
                // A number with no attendance at all gets a default tally, so its row is still
                // written, with 0 for every figure except the days to work.
                const MonthTally tally = months.value(number);
                writer.add({employee["zgid"],
                            employee["zgname"],
                            employee["bmid"],
                            daysToWork,
                            tally.overtime("A1"),
                            tally.overtime("A2"),
                            tally.overtime("A3"),
                            tally.daysWorked(),
                            tally.lateDays(),
                            tally.earlyDays(),
                            tally.missedPunches(),
                            tally.entered("B3"),
                            tally.entered("B4"),
                            tally.entered("B2"),
                            tally.entered("B1"),
                            tally.entered("C1"),
                            tally.entered("C2"),
                            tally.entered("C3"),
                            tally.daysAbsent(daysToWork),
                            key,
                            tally.entered("B5")});
            }
            // Stands outside the test, so that employees who already had their row are counted as
            // well.
            progress(++done, int(employees.size()));
        }
        // Finished while the lock is still held, so that the next run finds these rows among its
        // keys.
        writer.finish();
    });
    return outcome;
}

} // namespace firm::hr
