/*
 * Fills worktime in two passes, each under the run lock. processDays() combines the first and last
 * punch of each employee's day with the shift rules and the working times, and adds the rows.
 * creditOvertime() then measures the entries of kqwrite against the start and end stored in those
 * rows and writes hours and category back. The days therefore have to be processed before their
 * overtime is credited.
 */
#include "hr/attendance/daily_run.h"

#include "hr/attendance/daily_rules.h"
#include "platform/data/bulk_writer.h"
#include "platform/text/numbers.h"

namespace firm::hr {
namespace {

struct PunchedDay {
    QDate date;
    TimeSpan punches;
};

// Each employee's days in date order, with the day after the range, on which a last night shift ends.
QHash<QString, std::vector<PunchedDay>> punchedDays(Database& database, DateRange days) {
    // A range that ends on this day simply has no day after it to ask for.
    const QDate lastStorableDay(9999, 12, 31);
    QHash<QString, std::vector<PunchedDay>> result;
    // A day with a single punch comes back with equal minimum and maximum, which is how a lone
    // punch is recognised later. The date order lets processDays() find the following day in the
    // next element.
    database.forEach("select zgid, kqdate, min(kqtime), max(kqtime) from kqrecord where kqdate between ? and ? "
                     "group by kqdate, zgid order by kqdate",
                     {days.first, std::min(days.last.addDays(1), lastStorableDay)}, [&](const Row& row) {
                         result[row[0].key()].push_back({row[1].date(), {row[2].whole(), row[3].whole()}});
                     });
    return result;
}

struct WorkingTime {
    Value start;
    Value end;

    // Both comparisons are strict: with a start of 480, a punch at 480 is on time and one at 481
    // is late. A missing start or end makes nobody late or early.
    bool isLate(TimeSpan punched) const { return !start.isNull() && punched.start > start.number(); }
    bool leftEarly(TimeSpan punched) const { return !end.isNull() && punched.end < end.number(); }
};

// By shift code; of several rows for one code the first counts.
QHash<QString, WorkingTime> workingTimes(Database& database) {
    // Halves go to the even minute, 480.5 to 480 and 481.5 to 482. A null stays null, since it
    // means that there is no limit.
    const auto wholeMinute = [](const Value& minute) {
        return minute.isNull() ? minute : Value(roundHalfEven(minute.number()));
    };
    QHash<QString, WorkingTime> times;
    for (const Row& row : database.rows(Select("banstype")))
        if (!times.contains(row["bid"].key()))
            times.insert(row["bid"].key(), {wholeMinute(row["bstime"]), wholeMinute(row["bendtime"])});
    return times;
}

// If either time is missing there is no span, and overtimeCredit() then gives 0 hours.
std::optional<TimeSpan> spanOf(const Value& start, const Value& end) {
    return start.isNull() || end.isNull() ? std::nullopt : std::optional(TimeSpan{start.whole(), end.whole()});
}

} // namespace

void processDays(Database& database, DateRange days, const Progress& progress) {
    // The lists and the counter live inside the callback, so another try of the transaction starts
    // afresh.
    database.underRunLock([&] {
        // The first three columns are read by position further down, so their order must stay that
        // of the writer's first three.
        const Rows employees = database.rows(
            Select("tzg").columns({"zgid", "zgname", "bmid", "banlid"}).where("jobcid<10 and zgid is not null"));
        const QHash<QString, WorkingTime> times = workingTimes(database);
        QHash<QString, std::vector<PunchedDay>> punched = punchedDays(database, days);
        BulkWriter writer(database, "worktime",
                          {"zgid", "zgname", "bmid", "starttime", "endtime", "bid", "losskqid", "workdate",
                           "bstime", "bendtime", "klast", "kfast", "kweek"},
                          BulkWriter::Mode::InsertNew);
        int done = 0;
        for (const Row& employee : employees) {
            const QString shiftClass = employee["banlid"].key();
            // This takes the list out of the hash, so a second row with the same employee number
            // finds no days and adds nothing.
            const std::vector<PunchedDay> own = punched.take(employee["zgid"].key());
            // The day after the range may be in the list, but it only serves to end the last night
            // shift and gets no row here.
            for (auto day = own.begin(); day != own.end() && day->date <= days.last; ++day) {
                const auto next = day + 1;
                // Days without punches are missing from the list, so the next element may lie
                // further on: after the 3rd, the 4th can end a night shift, the 5th cannot.
                const bool punchedNextDay = next != own.end() && day->date.daysTo(next->date) == 1;
                const Shift shift = shiftOfDay(shiftClass, day->punches,
                                               punchedNextDay ? std::optional(next->punches.start) : std::nullopt);
                // A class without a rule still gets its row, with a span of 0 to 0 that is marked
                // as lacking a punch.
                const WorkingTime time = shift.code ? times.value(*shift.code) : WorkingTime();
                const int weekday = day->date.dayOfWeek();
                // On Saturdays and Sundays the marks for late and early stay 0, whatever the
                // punches.
                writer.add({employee[0], employee[1], employee[2], shift.punched.start, shift.punched.end,
                            shift.code, int(shift.lacksPunch()), day->date, time.start, time.end,
                            int(isWeekday(weekday) && time.isLate(shift.punched)),
                            int(isWeekday(weekday) && time.leftEarly(shift.punched)), weekday});
            }
            progress(++done, int(employees.size()));
        }
        writer.finish();
    });
}

void creditOvertime(Database& database, DateRange days, const Progress& progress) {
    database.underRunLock([&] {
        // Each entry finds its day's row through the index of the day, so the month's other rows are not read.
        const Rows entries =
            database.rows("select w.row_id, starttime, endtime, stime, etime, ctime, e.kqlid from kqwrite e "
                          "left join worktime w on workdate=wdate and w.zgid=e.zgid "
                          "where wdate between ? and ? and e.kqlid in ('A1','A2','A3') order by e.row_id",
                          {days.first, days.last});
        // The entries come by row_id, so the highest one stays. Hours are not added up: entries
        // credited with 2 and then 3 hours leave 3.
        std::map<qint64, Values> credits; // of several entries for one day the last counts
        int done = 0;
        for (const Row& entry : entries) {
            // The left join also returns entries whose day has no worktime row. They count for the
            // progress but credit nothing.
            if (const Value& day = entry[0]; !day.isNull()) {
                const double hours =
                    overtimeCredit(spanOf(entry[1], entry[2]), spanOf(entry[3], entry[4]), entry[5].number());
                // An entry that the punches do not touch is written too, with 0 hours, so it
                // replaces an earlier credit.
                credits[day.id()] = {day, hours, entry[6]};
            }
            progress(++done, int(entries.size()));
        }
        BulkWriter writer(database, "worktime", {"atime", "kqlid"}, BulkWriter::Mode::Update);
        for (const auto& [day, credit] : credits)
            writer.add(credit);
        writer.finish();
    });
}

} // namespace firm::hr
