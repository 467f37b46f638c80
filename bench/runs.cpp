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

void readAttendanceClock(Site& site) {
    read(site, hr::attendanceClock(site.settings));
}

void measureAttendance(Site& site, Meter& meter) {
    Database& database = site.hr.database;
    const Month month = site.plan.month;
    meter.run("attendance clock read", 4, [&] { readAttendanceClock(site); });
    meter.run("the same file again", 3, [&] { readAttendanceClock(site); });
    meter.run("daily processing", 4, [&] { hr::processDays(database, month.days()); });
    meter.run("overtime check", 1, [&] { hr::creditOvertime(database, month.days()); });
    meter.run("monthly attendance summary", 2,
              [&] { hr::summariseMonth(database, month, sample::workingDays(month)); });
    meter.run("missed-punch search", 3,
              [&] { hr::findMissedPunches(database, month.days(), 8 * 60, noProgress); });
}

void measureCanteen(Site& site, Meter& meter) {
    Database& database = site.hr.database;
    const Month month = site.plan.month;
    meter.run("three canteen clock reads", 5, [&] {
        for (size_t canteen = 0; canteen < site.settings.canteenClocks.size(); ++canteen)
            read(site, hr::canteenClock(site.settings, canteen));
    });
    meter.run("meal analysis", 5, [&] { hr::analyseMeals(database, month.days()); });
    meter.run("monthly meal summary", 2, [&] { hr::summariseMeals(database, month); });
    meter.run("fill of the employee meal report", 1, [&] { hr::stageEmployeeMeals(database, month); });
    meter.run("fill of the department meals", 1, [&] { hr::stageDepartmentMeals(database, month, "餐厅一"); });
    meter.run("fill of the department deductions", 1, [&] { hr::stageDepartmentDeductions(database, month); });
}

void measurePersonnel(Site& site, Meter& meter) {
    Database& database = site.hr.database;
    meter.run("fill of the employee list", 1, [&] {
        hr::fillEmployeeList(database, {"0001", "9999"}, site.today);
    });
    meter.run("fill of the assessment list", 1, [&] { hr::fillAssessmentList(database, {"0001", "9999"}); });
}

void measurePayroll(Site& site, Meter& meter) {
    payroll::Client& client = site.payroll;
    QWidget opener;
    const auto preview = [&](Report report) {
        previewReport(std::move(report), site.settings, &opener);
        QApplication::processEvents();
    };
    meter.run("payroll run", 2, [&] { payroll::runPayroll(client.database, client.hr, site.plan.month); });
    meter.run("salary table, archive and PDFs", 8, [&] { payroll::prns(client, noProgress); });
    meter.run("pay slips, to the first page", 5, [&] { payroll::paySlips(client, noProgress, preview); });
    meter.run("bank lists, to their first pages", 5, [&] { payroll::prng(client, noProgress, preview); });
    meter.run("sheet preview, to the first page", 5, [&] { preview(payroll::sheetPreview(client).report); });
    meter.run("reload of the month", 2, [&] {
        payroll::reloadFromArchive(client.database,
                                   Select("vupayrollto").whereEquals("yearmon", site.plan.month.payKey()));
    });
}

} // namespace

void measureRuns(Site& site, Meter& meter) {
    measureAttendance(site, meter);
    measureCanteen(site, meter);
    measurePersonnel(site, meter);
    measurePayroll(site, meter);
}

void addHistory(Site& site, Meter& meter) {
    constexpr int months = 12;
    Database& database = site.hr.database;
    const DateRange present = site.plan.month.days();
    sample::writeClockFiles(site.settings, site.plan,
                            {present.first.addMonths(-months), present.first.addDays(-1)});
    meter.run("a clock file of twelve months", 4 * months, [&] { readAttendanceClock(site); });

    // Reading and analysing a year's meals would take minutes. As many analysed punches weigh just as much.
    database.execute(
        "insert into ftkq (zgid, timeh, timem, week, arrid, kqdate, kqtime, rq, donedate, cbid, gf, zf) "
        "select zgid, timeh, timem, week, arrid, kqdate, kqtime, rq, donedate, '1', 1, 0 from kqrecord");
    for (int before = months; before > 0; --before) {
        const Month month = sample::monthsBefore(site.plan.month, before);
        sample::writeMonthInputs(site.settings, site.plan, month);
        hr::processDays(database, month.days());
        hr::summariseMonth(database, month, sample::workingDays(month));
        hr::summariseMeals(database, month);
        payroll::runPayroll(site.payroll.database, site.payroll.hr, month);
        payroll::paySlips(site.payroll, noProgress, [](const Report&) {}); // archives the month
    }
    sample::writeClockFiles(site.settings, site.plan, present);
    site.settle();
}

} // namespace firm::bench
