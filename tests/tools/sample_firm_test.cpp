/*
 * Checks that the generated sample firm can be taken through a whole month's closing and yields
 * believable pay. The firm is written first, then the attendance runs, the summary and the payroll
 * follow in the order a real month needs, each building on the tables the earlier ones filled.
 */
#include "hr/attendance/clock_reader_run.h"
#include "hr/attendance/daily_run.h"
#include "hr/monthend/summary_run.h"
#include "payroll/computation/payroll_run.h"
#include "tests/support/installation.h"
#include "tests/support/test_main.h"
#include "tools/sample/sample_firm.h"

using namespace firm;
using namespace firm::test;

class SampleFirmTest : public QObject {
    Q_OBJECT

private slots:
    void itsMonthClosesWithSensiblePay() {
        Installation site;
        // On 5 January 2004 the month just ended is December 2003, hence the key 2003/12 below.
        const sample::Plan plan{150, sample::monthJustEnded({2004, 1, 5})};
        sample::writeFirm(site.settings, plan);
        hr::readClock(site.hr, hr::attendanceClock(site.settings), {2004, 1, 5});
        hr::processDays(site.hr, plan.month.days());
        hr::creditOvertime(site.hr, plan.month.days());
        hr::summariseMonth(site.hr, plan.month, sample::workingDays(plan.month));
        payroll::runPayroll(site.payroll, site.hr, plan.month);

        QVERIFY(!site.hr.exists(Select("kqrecord").where("length(zgid)<>4"))); // every card is known
        QCOMPARE(site.hr.rows("select distinct bid from worktime").size(), 8);
        // Employees of department 99 are expected to have no pay. Everybody else must fall within
        // the range, so a single total below 100 or above 60000 makes the count too small.
        const int suspended = site.hr.count(Select("tzg").whereEquals("bmid", "99"));
        QCOMPARE(site.payroll.count(
                     Select("vupayroll").where("yearmon=? and total between 100 and 60000", {"2003/12"})),
                 plan.employees - suspended);
        // Each of these pay items has to occur at least once, or the sample would leave a part of
        // the computation untried.
        for (const QString column : {"semanag", "chtd", "chadd", "subple", "bh1", "bh2"})
            QVERIFY2(site.payroll.exists(Select("vupayroll").where(column + ">0")), qPrintable(column));

        // A second writing must be refused, and the refusal must leave the number of employees as
        // it was.
        QVERIFY_THROWS_EXCEPTION(Failure, sample::writeFirm(site.settings, plan));
        QCOMPARE(site.hr.count(Select("tzg")), plan.employees);
    }
};

PELNOR_TEST_MAIN(SampleFirmTest)
#include "sample_firm_test.moc"
