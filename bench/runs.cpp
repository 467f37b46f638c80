/*
 * Lists the steps that work through the site's month: attendance, canteen, personnel lists and
 * payroll. Each wraps calls into the program in a metered run with a limit in F, some with an undo
 * that deletes the rows written. A step is undone before a repeat but not after its last turn, so
 * what it wrote stays for the steps after it, and their order matters. addHistory comes before
 * them all and fills the earlier months through many of the same calls.
 */
#include "bench/cases.h"
#include "hr/attendance/daily_run.h"
#include "hr/attendance/missed_punches_run.h"
#include "hr/canteen/canteen_clocks.h"
#include "hr/canteen/meal_analysis_run.h"
#include "hr/canteen/meal_reports_run.h"
#include "hr/canteen/meal_summary_run.h"
#include "hr/monthend/summary_run.h"
#include "hr/personnel/assessment_list_run.h"
#include "hr/personnel/employee_list_run.h"
#include "payroll/computation/payroll_run.h"
#include "payroll/printing/print_runs.h"
#include "platform/report/preview_window.h"

#include <QApplication>

namespace firm::bench {
namespace {

// As the reader's window does it: the lines are counted first, for the progress bar.
void read(Site& site, const hr::ClockSource& clock) {
    hr::readClock(site.hr.database, clock, site.today, hr::countClockLines(clock));
}

// Reads whatever the clock files hold at the time: the site's month in the steps, twelve earlier
// months in addHistory.
void readAttendanceClock(Site& site) {
    read(site, hr::attendanceClock(site.settings));
}

// What a run wrote into a table: the rows of its days, of its month, or all of a staging table's.
void removeDays(Database& database, const QString& table, const QString& dayColumn, DateRange days) {
    // Both ends are included. Rows of other days stay, so a firm with history keeps it when a step
    // is undone.
    database.remove(Select(table).where(dayColumn + " between ? and ?", {days.first, days.last}));
}

void removeMonth(Database& database, const QString& table, const QString& monthColumn, const QString& key) {
    database.remove(Select(table).whereEquals(monthColumn, key));
}

void empty(Database& database, const QString& table) {
    database.remove(Select(table));
}

using SiteWork = std::function<void(Site&)>;

// The name also identifies the piece in the meter: two steps of one name would have their readings
// merged under the first one's limit. Work and undo are captured by value, as the step outlives
// this call.
Step step(const QString& name, double limitInF, SiteWork work, SiteWork undo = {}) {
    Step made{
        [name, limitInF, work](Site& site, Meter& meter) { meter.run(name, limitInF, [&] { work(site); }); }};
    // An empty undo is left unwrapped. The caller tests whether a step has one, and a wrapper
    // around an empty function would pass that test and then throw.
    if (undo)
        made.undo = [undo](Site& site) {
            // On PostgreSQL the deleted rows stay in the table until a vacuum, so the site is
            // settled before the next turn is timed.
            undo(site);
            site.settle();
        };
    return made;
}

// The second read has no undo because it is meant to meet the punches that the first one left.
// Daily processing and the later steps then work on the days of the same month.
std::vector<Step> attendanceSteps() {
    return {
        step("attendance clock read", 4, readAttendanceClock,
             [](Site& site) { removeDays(site.hr.database, "kqrecord", "kqdate", site.plan.month.days()); }),
        step("the same file again", 3, readAttendanceClock),
        step(
            "daily processing", 4, [](Site& site) { hr::processDays(site.hr.database, site.plan.month.days()); },
            [](Site& site) { removeDays(site.hr.database, "worktime", "workdate", site.plan.month.days()); }),
        step("overtime check", 1,
             [](Site& site) { hr::creditOvertime(site.hr.database, site.plan.month.days()); }),
        step(
            "monthly attendance summary", 2,
            [](Site& site) {
                hr::summariseMonth(site.hr.database, site.plan.month, sample::workingDays(site.plan.month));
            },
            [](Site& site) { removeMonth(site.hr.database, "kqcount", "kqmonth", site.plan.month.summaryKey()); }),
        step(
            "missed-punch search", 3,
            [](Site& site) {
                hr::findMissedPunches(site.hr.database, site.plan.month.days(), 8 * 60, noProgress);
            },
            [](Site& site) { empty(site.hr.database, "losskq"); }),
    };
}

std::vector<Step> canteenSteps() {
    return {
        step(
            "three canteen clock reads", 5,
            [](Site& site) {
                for (size_t canteen = 0; canteen < site.settings.canteenClocks.size(); ++canteen)
                    read(site, hr::canteenClock(site.settings, canteen));
            },
            [](Site& site) { removeDays(site.hr.database, "ftkq", "kqdate", site.plan.month.days()); }),
        step("meal analysis", 5, [](Site& site) { hr::analyseMeals(site.hr.database, site.plan.month.days()); }),
        step(
            "monthly meal summary", 2, [](Site& site) { hr::summariseMeals(site.hr.database, site.plan.month); },
            [](Site& site) { removeMonth(site.hr.database, "ftcount", "kmonth", site.plan.month.summaryKey()); }),
        step(
            "fill of the employee meal report", 1,
            [](Site& site) { hr::stageEmployeeMeals(site.hr.database, site.plan.month); },
            [](Site& site) { empty(site.hr.database, "ftcrp"); }),
        step(
            "fill of the department meals", 1,
            [](Site& site) { hr::stageDepartmentMeals(site.hr.database, site.plan.month, "餐厅一"); },
            [](Site& site) { empty(site.hr.database, "bmftc"); }),
        step(
            "fill of the department deductions", 1,
            [](Site& site) { hr::stageDepartmentDeductions(site.hr.database, site.plan.month); },
            [](Site& site) { empty(site.hr.database, "bmftk"); }),
    };
}

// The number range is the same for every size of firm, so the firm's own employees decide how much
// there is to list.
std::vector<Step> personnelSteps() {
    return {
        step(
            "fill of the employee list", 1,
            [](Site& site) {
                hr::fillEmployeeList(site.hr.database, {"0001", "9999"}, site.today);
            },
            [](Site& site) { empty(site.hr.database, "zgrep"); }),
        step("fill of the assessment list", 1,
             [](Site& site) {
                 hr::fillAssessmentList(site.hr.database, {"0001", "9999"});
             }),
    };
}

// As the preview's window shows it.
void preview(Site& site, Report report) {
    // The opener is passed by address and stays alive until the events have been processed.
    // Processing them here brings the painting of the preview into the measured time.
    QWidget opener;
    previewReport(std::move(report), site.settings, &opener);
    QApplication::processEvents();
}

// The reload selects the month's rows of vupayrollto, the table that the archive step's undo
// clears. That undo runs before a repeat, not after the last turn, so the archived rows are there
// when the reload comes at the end.
std::vector<Step> payrollSteps() {
    return {
        step("payroll run", 2,
             [](Site& site) { payroll::runPayroll(site.payroll.database, site.payroll.hr, site.plan.month); }),
        step(
            "salary table, archive and PDFs", 8, [](Site& site) { payroll::prns(site.payroll, noProgress); },
            [](Site& site) {
                removeMonth(site.payroll.database, "vupayrollto", "yearmon", site.plan.month.payKey());
            }),
        step("pay slips, to the first page", 5,
             [](Site& site) {
                 payroll::paySlips(site.payroll, noProgress,
                                   [&](Report report) { preview(site, std::move(report)); });
             }),
        step("bank lists, to their first pages", 5,
             [](Site& site) {
                 payroll::prng(site.payroll, noProgress, [&](Report report) { preview(site, std::move(report)); });
             }),
        step("sheet preview, to the first page", 5,
             [](Site& site) { preview(site, payroll::sheetPreview(site.payroll).report); }),
        step("reload of the month", 2,
             [](Site& site) {
                 payroll::reloadFromArchive(
                     site.payroll.database,
                     Select("vupayrollto").whereEquals("yearmon", site.plan.month.payKey()));
             }),
    };
}

} // namespace

std::vector<Step> runSteps() {
    std::vector<Step> steps;
    for (std::vector<Step> (*part)() : {attendanceSteps, canteenSteps, personnelSteps, payrollSteps})
        std::ranges::move(part(), std::back_inserter(steps));
    return steps;
}

// Has to run before any step: the insert below copies the whole of kqrecord, which at that point
// should hold the twelve earlier months and nothing of the site's own.
void addHistory(Site& site, Meter& meter, int years) {
    constexpr int months = 12;
    Database& database = site.hr.database;
    const DateRange present = site.plan.month.days();
    // For a site whose month is May 2003 this asks for 2002-05-01 to 2003-04-30.
    sample::writeClockFiles(site.settings, site.plan,
                            {present.first.addMonths(-months), present.first.addDays(-1)});
    // The 4 F allowed for one month's read, times twelve: 48 F.
    meter.run("a clock file of twelve months", 4 * months, [&] { readAttendanceClock(site); });

    // Reading and analysing a year's meals would take minutes. As many analysed punches weigh just as much.
    database.execute(
        "insert into ftkq (zgid, timeh, timem, week, arrid, kqdate, kqtime, rq, donedate, cbid, gf, zf) "
        "select zgid, timeh, timem, week, arrid, kqdate, kqtime, rq, donedate, '1', 1, 0 from kqrecord");
    // Oldest month first: for May 2003 the rounds go from May 2002 to April 2003. In each, the
    // inputs are written before the runs that follow, the days are processed before the month is
    // summarised, and the payroll is run before the slips archive it.
    for (int before = months; before > 0; --before) {
        const Month month = sample::monthsBefore(site.plan.month, before);
        sample::writeMonthInputs(site.settings, site.plan, month);
        hr::processDays(database, month.days());
        hr::summariseMonth(database, month, sample::workingDays(month));
        hr::summariseMeals(database, month);
        payroll::runPayroll(site.payroll.database, site.payroll.hr, month);
        payroll::paySlips(site.payroll, noProgress, [](const Report&) {}); // archives the month
    }
    // The loop has already made the first year, so a single year needs no repeating.
    if (years > 1)
        sample::repeatHistory(site.settings, site.plan, years);
    // The clock files were last written for the earlier months. Without this the first step would
    // read those instead of the site's own month.
    sample::writeClockFiles(site.settings, site.plan, present);
    site.settle();
}

} // namespace firm::bench
