// Times every long run on the sample firm against its limit. Ends with 1 if any falls short.
//
//     bench [sqlite] [postgres] [EMPLOYEES...] [history]
//
// Without an engine, both. Without a case: 500, 5000 and 9999 employees, and history.

#include "bench/cases.h"
#include "platform/ui/application.h"

#include <QApplication>
#include <QLoggingCategory>
#include <cstdio>
#include <set>

namespace {

using namespace firm;
using namespace firm::bench;

struct Choice {
    QStringList engines;
    std::set<int> sizes;
    bool history = false;
};

Choice choiceOf(const QStringList& arguments) {
    const QStringList engines{"sqlite", "postgres"};
    Choice choice;
    for (const QString& argument : arguments) {
        if (engines.contains(argument))
            choice.engines << argument;
        else if (argument == "history")
            choice.history = true;
        else if (argument.toInt() > 0)
            choice.sizes.insert(argument.toInt());
        else
            throw Failure("usage: bench [sqlite] [postgres] [EMPLOYEES...] [history]");
    }
    if (choice.engines.isEmpty())
        choice.engines = engines;
    if (choice.sizes.empty() && !choice.history)
        return {choice.engines, {500, standardSize, sample::mostEmployees}, true};
    if (choice.history) // it is judged against the same firm without
        choice.sizes.insert(standardSize);
    return choice;
}

// Returns the number of shortfalls.
int measureEngine(const QString& engine, const Choice& choice) {
    const bool onPostgres = engine == "postgres";
    const double yardstick = measureYardstick(onPostgres);
    std::printf("\n%s: F = %.3f s\n", qUtf8Printable(engine), yardstick);
    const auto measureCase = [&](int employees, const Meter* withoutHistory) {
        Site site(onPostgres, employees);
        const QString title = QString("%1, %2 employees").arg(engine).arg(employees);
        Meter meter(withoutHistory ? title + ", a year's history" : title, yardstick, employees);
        if (withoutHistory) {
            addHistory(site, meter);
            meter.compareWith(*withoutHistory);
        }
        measureRuns(site, meter);
        measureWindows(site, meter);
        return meter;
    };
    int shortfalls = 0;
    for (const int employees : choice.sizes) {
        const Meter meter = measureCase(employees, nullptr);
        shortfalls += meter.shortfalls();
        if (choice.history && employees == standardSize)
            shortfalls += measureCase(employees, &meter).shortfalls();
    }
    return shortfalls;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" SOURCE_FOLDER "/tests/support/screen.json");
    QLoggingCategory::setFilterRules("default.warning=false"); // the screenless platform's, for every window
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    prepareApplication(payroll::messages);
    try {
        const Choice choice = choiceOf(QApplication::arguments().mid(1));
        int shortfalls = 0;
        for (const QString& engine : choice.engines)
            shortfalls += measureEngine(engine, choice);
        std::printf("\nFigures that fall short: %d\n", shortfalls);
        return shortfalls > 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench: %s\n", error.what());
        return 2;
    }
}
