// Times every long run on the sample firm against its limit. Ends with 1 if any falls short.
//
//     bench [sqlite] [postgres] [EMPLOYEES...] [year] [decade] [history]
//
// Without an engine, both. Without a case: 500, 5000 and 9999 employees, and history: a year's and ten years',
// each held against the same firm with one month.

#include "bench/cases.h"
#include "platform/ui/application.h"

#include <QApplication>
#include <QLoggingCategory>
#include <cstdio>
#include <set>

namespace {

using namespace firm;
using namespace firm::bench;

// Each piece is measured at least this often on the firm with history and on that without, in turn, and more often
// while the turns together take less than the budget: a short piece is the more at the mercy of the machine's
// load.
constexpr int fewestTurns = 5;
constexpr int mostTurns = 9;
constexpr double secondsForTurns = 6;

struct Choice {
    QStringList engines;
    std::set<int> sizes;
    std::set<int> historyYears;
};

Choice choiceOf(const QStringList& arguments) {
    const QStringList engines{"sqlite", "postgres"};
    const std::map<QString, std::set<int>> histories{{"year", {1}}, {"decade", {10}}, {"history", {1, 10}}};
    Choice choice;
    for (const QString& argument : arguments) {
        if (engines.contains(argument))
            choice.engines << argument;
        else if (histories.contains(argument))
            for (const int years : histories.at(argument))
                choice.historyYears.insert(years);
        else if (argument.toInt() > 0)
            choice.sizes.insert(argument.toInt());
        else
            throw Failure("usage: bench [sqlite] [postgres] [EMPLOYEES...] [year] [decade] [history]");
    }
    if (choice.engines.isEmpty())
        choice.engines = engines;
    if (choice.sizes.empty() && choice.historyYears.empty())
        return {choice.engines, {500, standardSize, sample::mostEmployees}, {1, 10}};
    return choice;
}

std::vector<Step> monthSteps() {
    std::vector<Step> steps = runSteps();
    std::ranges::move(windowSteps(), std::back_inserter(steps));
    return steps;
}

// Returns the number of shortfalls.
int measureFirm(bool onPostgres, double yardstick, int employees) {
    Site site(onPostgres, employees);
    Meter meter(yardstick, employees);
    for (const Step& step : monthSteps()) {
        step.measure(site, meter);
        meter.printNew();
    }
    return meter.shortfalls();
}

QString historyLabel(int years) {
    return years == 1 ? ", a year's history" : QString(", %1 years' history").arg(years);
}

// The firm with one month and the firms with history take each step in turn, and again after it has been undone.
int measureHistory(bool onPostgres, double yardstick, const std::set<int>& historyYears) {
    struct Case {
        std::unique_ptr<Site> site;
        Meter meter;
    };
    std::vector<Case> cases;
    cases.push_back({std::make_unique<Site>(onPostgres, standardSize), Meter(yardstick, standardSize)});
    for (const int years : historyYears) {
        Case made{std::make_unique<Site>(onPostgres, standardSize),
                  Meter(yardstick, standardSize, historyLabel(years))};
        const double seconds = secondsFor([&] { addHistory(*made.site, made.meter, years); });
        made.meter.printNew();
        std::printf("  (history written in %.0f s)\n", seconds);
        cases.push_back(std::move(made));
    }
    for (const Step& step : monthSteps()) {
        double spent = 0;
        for (int turn = 0; turn < mostTurns && (turn < fewestTurns || spent < secondsForTurns); ++turn) {
            if (turn > 0 && step.undo)
                for (Case& each : cases)
                    step.undo(*each.site);
            // Every other turn the other way round, so that neither always comes first.
            for (size_t index = 0; index < cases.size(); ++index) {
                Case& each = cases[turn % 2 ? cases.size() - 1 - index : index];
                spent += secondsFor([&] { step.measure(*each.site, each.meter); });
            }
        }
        cases.front().meter.printNew();
        for (size_t index = 1; index < cases.size(); ++index)
            cases[index].meter.printNew(cases.front().meter);
    }
    int shortfalls = 0;
    for (const Case& each : cases)
        shortfalls += each.meter.shortfalls();
    return shortfalls;
}

int measureEngine(const QString& engine, const Choice& choice) {
    const bool onPostgres = engine == "postgres";
    const double yardstick = measureYardstick(onPostgres);
    std::printf("\n%s: F = %.3f s\n", qUtf8Printable(engine), yardstick);
    std::fflush(stdout);
    int shortfalls = 0;
    for (const int employees : choice.sizes)
        if (employees != standardSize || choice.historyYears.empty()) {
            Meter::printHeading(QString("%1, %2 employees").arg(engine).arg(employees));
            shortfalls += measureFirm(onPostgres, yardstick, employees);
        }
    if (!choice.historyYears.empty()) {
        Meter::printHeading(QString("%1, %2 employees, with and without history, median of %3 to %4 turns")
                                .arg(engine)
                                .arg(standardSize)
                                .arg(fewestTurns)
                                .arg(mostTurns));
        shortfalls += measureHistory(onPostgres, yardstick, choice.historyYears);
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
