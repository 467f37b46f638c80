// Another workstation, for tests that kill one or race two:  station RUN [STATEMENT]
// It says "ready", waits for a line, and makes the run; before that statement it kills itself.

#include "hr/canteen/meal_summary_run.h"
#include "tests/system/whole_firm.h"

#include <QCoreApplication>
#include <csignal>
#include <iostream>

using namespace firm;

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    const Settings settings = Settings::load();
    Database hr(settings, hrCatalog);
    Database payroll(settings, payrollCatalog);
    constexpr Month may = test::WholeFirm::may;
    const std::map<QString, Handler> runs{
        {"clock",
         [&] {
             hr::readClock(hr, hr::attendanceClock(settings), {2003, 6, 10});
         }},
        {"days", [&] { hr::processDays(hr, may.days()); }},
        {"month", [&] { hr::summariseMonth(hr, may, 22); }},
        {"meals", [&] { hr::summariseMeals(hr, may); }},
        {"pay", [&] { payroll::runPayroll(payroll, hr, may); }},
    };
    int statementsLeft = QCoreApplication::arguments().value(2).toInt();
    for (Database* database : {&hr, &payroll})
        database->beforeStatement.add([&] {
            if (--statementsLeft == 0)
                std::raise(SIGKILL);
        });
    std::cout << "ready" << std::endl;
    std::cin.get();
    runs.at(QCoreApplication::arguments().value(1))();
}
