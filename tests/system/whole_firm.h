/*
 * Gives system tests a filled firm at a chosen stage of its month, and desks that open the HR or
 * payroll client on it. The constructor goes through the stages in order and returns at the one
 * asked for, so a closed month has passed through the same steps as an open one. A desk refers to
 * the firm's databases or settings, so the firm is created first.
 */
#pragma once

#include "hr/attendance/clock_reader_run.h"
#include "hr/attendance/daily_run.h"
#include "hr/monthend/summary_run.h"
#include "hr/program.h"
#include "payroll/computation/payroll_run.h"
#include "payroll/program.h"
#include "tests/support/hr_fixture.h"
#include "tools/sample/sample_firm.h"

namespace firm::test {

// The sample firm with twenty employees, in June 2003 with May to be closed.
struct WholeFirm : HrFixture {
    enum Stage { Empty, MonthOpen, MonthClosed };
    static constexpr Month may{2003, 5};

    explicit WholeFirm(Stage stage, int employees = 20) {
        if (stage == Empty)
            return;
        sample::writeFirm(settings, {employees, may});
        department = hr.firstRow(Select("tzg").where("jobcid<5")).value()["bmid"].text();
        if (stage == MonthOpen)
            return;
        // The order matters: punches become days, days become the month's summary, and pay is
        // computed from that summary.
        firm::hr::readClock(hr, firm::hr::attendanceClock(settings), today);
        firm::hr::processDays(hr, may.days());
        firm::hr::summariseMonth(hr, may, sample::workingDays(may));
        firm::payroll::runPayroll(payroll, hr, may);
    }

    QString department; // a code that has employees
};

// The HR client, logged in.
struct HrDesk {
    explicit HrDesk(WholeFirm& firm) : program(firm.client), menu(loggedIn(firm)) {}

    // Initialises the menu member, which is declared after the program so that the login window
    // already exists when this runs. The user is inserted before the login that needs it.
    static OpenWindow loggedIn(WholeFirm& firm) {
        insertRows(firm.hr, "tus", "usid uspwd", {{"", "x"}});
        OpenWindow("fmlog").type("Tuspwd", "x");
        OpenWindow("fmlog").click("Command1");
        return OpenWindow("MDIFm");
    }

    hr::Program program;
    OpenWindow menu;
};

// The members are built in the order of their declaration: the program refers to the client, and
// the menu can be found only once the program has opened it.
struct PayrollDesk {
    explicit PayrollDesk(const WholeFirm& firm) : client(firm.settings) { messageStyle() = payroll::messages; }

    payroll::Client client;
    payroll::Program program{client};
    OpenWindow menu{"Form1"};
};

} // namespace firm::test
