// Makes a new installation that holds the sample firm, with the month just ended waiting to be closed.

#include "platform/data/failure.h"
#include "tools/sample/sample_firm.h"
#include "tools/setup/set_up.h"

#include <QCoreApplication>
#include <QFile>
#include <iostream>

// Returns 2 for a wrong number of arguments, before anything is touched, 1 when an exception ends
// the work and 0 once the firm is written.
int main(int argc, char** argv) {
    using namespace firm;
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 2 || arguments.size() > 3) {
        std::cerr << "usage: sample EMPLOYEES [SEED]\n";
        return 2;
    }
    // Text that is no number turns into 0, and staffOf refuses a firm of 0 employees with a
    // Failure. The seed is 1 when left out.
    const sample::Plan plan{arguments[1].toInt(), sample::monthJustEnded(QDate::currentDate()),
                            arguments.value(2, "1").toULongLong()};
    try {
        Settings settings = Settings::defaults();
        // This has to come before setUpInstallation, which creates the data folder: later on, the
        // check would find this run's own work.
        if (QFile::exists(Settings::path()) || QFile::exists(Settings::dataFolder()))
            throw Failure(
                "there is an installation here; point XDG_CONFIG_HOME and XDG_DATA_HOME at an empty folder");
        settings.pdfFolder = Settings::dataFolder() + "/pdf";
        settings.save();
        // The tables must exist first, because writeFirm begins by querying one.
        setUpInstallation(settings);
        sample::writeFirm(settings, plan);
        const DateRange days = plan.month.days();
        // Each arg() call fills the lowest markers still open, so the calls must keep the order of
        // %1 to %6.
        std::cout << QString("A made-up firm of %1 employees.\n"
                             "The month to close is %2: from %3 to %4, with %5 days to be worked.\n"
                             "What is printed goes to %6\n")
                         .arg(plan.employees)
                         .arg(plan.month.payKey(), dateText(days.first), dateText(days.last))
                         .arg(sample::workingDays(plan.month))
                         .arg(settings.pdfFolder)
                         .toStdString();
    } catch (const std::exception& error) {
        std::cerr << "sample: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
