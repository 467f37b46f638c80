#include "bench/meter.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <malloc.h>

namespace firm::bench {
namespace {

constexpr int mostMegabytes = 400;
constexpr double mostWithHistory = 1.5;
constexpr double longestResponse = 0.5;

// The peak starts again from what is really in use, so that no work is charged with that of an earlier one.
void resetPeakMemory() {
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
}

int peakMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != "VmHWM:") {
    }
    int kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

} // namespace

double secondsFor(const Handler& work) {
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e9;
}

Meter::Meter(const QString& title, double yardstick, int employees)
    : yardstick_(yardstick), scale_(std::max(1.0, double(employees) / standardSize)) {
    std::printf("\n%-44s %8s %7s %8s %8s\n", qUtf8Printable(title), "seconds", "F", "limit", "peak MB");
}

void Meter::run(const QString& name, double limitInF, const Handler& work) {
    const Reading reading = measure(work);
    runSeconds_[name] = reading.seconds;
    const double limit = limitInF * scale_;
    QStringList faults;
    if (reading.seconds > limit * yardstick_)
        faults << "time";
    QString remark;
    if (withoutHistory_ && withoutHistory_->runSeconds_.contains(name)) {
        const double ratio = reading.seconds / withoutHistory_->runSeconds_.at(name);
        remark = QString("%1 times that without history").arg(ratio, 0, 'f', 2);
        if (ratio > mostWithHistory)
            faults << "history";
    }
    print(name, reading, QString("%1 F").arg(limit, 0, 'g', 3), faults, remark);
}

void Meter::response(const QString& name, const Handler& work) {
    const Reading reading = measure(work);
    print(name, reading, QString("%1 s").arg(longestResponse),
          reading.seconds > longestResponse ? QStringList{"time"} : QStringList());
}

Meter::Reading Meter::measure(const Handler& work) {
    resetPeakMemory();
    return {secondsFor(work), peakMegabytes()};
}

void Meter::print(const QString& name, Reading reading, const QString& limit, QStringList faults,
                  const QString& remark) {
    if (reading.megabytes > mostMegabytes)
        faults << "memory";
    shortfalls_ += !faults.isEmpty();
    const QString verdict = faults.isEmpty() ? "" : "  FALLS SHORT: " + faults.join(", ");
    std::printf("  %-42s %8.3f %7.2f %8s %8d  %s\n", qUtf8Printable(name), reading.seconds,
                reading.seconds / yardstick_, qUtf8Printable(limit), reading.megabytes,
                qUtf8Printable(remark + verdict));
    std::fflush(stdout);
}

} // namespace firm::bench
