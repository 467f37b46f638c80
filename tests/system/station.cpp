// Another workstation, for tests that kill one or race two:  station RUN [STATEMENT [MILLISECONDS]]
// It says "ready", waits for a line, and makes the run; before that statement, or that long after the line, it
// kills itself.

#include "hr/canteen/meal_summary_run.h"
#include "payroll/printing/print_runs.h"
#include "tests/system/whole_firm.h"

#include <QGuiApplication>
#include <csignal>
#include <iostream>
#include <thread>

using namespace firm;

int main(int argc, char** argv) {
    const QGuiApplication application(argc, argv); // a print needs its fonts
    const Settings settings = Settings::load();
    Database hr(settings, hrCatalog);
    Database payroll(settings, payrollCatalog);
    payroll::Client printer(settings);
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
        {"salary table", [&] { payroll::prns(printer, noProgress); }},
    };
    int statementsLeft = QCoreApplication::arguments().value(2).toInt();
    for (Database* database : {&hr, &payroll, &printer.database, &printer.hr})
        database->beforeStatement.add([&] {
            if (--statementsLeft == 0)
                std::raise(SIGKILL);
        });
    std::cout << "ready" << std::endl;
    std::cin.get();
    if (const int delay = QCoreApplication::arguments().value(3).toInt(); delay > 0)
        std::thread([delay] {
            std::this_thread::sleep_for(std::chrono::milliseconds(delay));
            std::raise(SIGKILL);
        }).detach();
    runs.at(QCoreApplication::arguments().value(1))();
}
