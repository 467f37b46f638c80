/*
 * Times pieces of work, notes the memory they take and prints a verdict on each. Both run and
 * response go through measure, which adds a reading to the piece of that name; printNew later
 * takes the medians, names what is over its limit and counts the shortfalls. A piece is printed
 * once, so its turns must all be measured before printNew is called. The memory figures are the
 * kernel's for the whole process, read from /proc.
 */
#include "bench/meter.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <malloc.h>

namespace firm::bench {
namespace {

constexpr int mostMegabytes = 400;
constexpr double mostWithHistory = 1.3;
constexpr double leewayWithHistory = 0.020;    // seconds: below that a ratio tells nothing
constexpr double memoryLeewayWithHistory = 20; // megabytes, for the same reason
constexpr double longestResponse = 0.5;

// The peak starts again from what is really in use, so that no work is charged with that of an earlier one.
void resetPeakMemory() {
    // Freed heap pages go back to the kernel first, or they would still count as in use when the
    // peak restarts.
    malloc_trim(0);
    // Writing 5 sets VmHWM back to the present VmRSS. The temporary stream is flushed and closed
    // at the end of this statement, before the work starts.
    std::ofstream("/proc/self/clear_refs") << "5";
}

// VmHWM is the peak, VmRSS what is in use now.
int megabytesOf(const std::string& line) {
    // Goes word by word to the label, whose next word is the figure in kB. If the label is not
    // found, the result is 0.
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != line) {
    }
    int kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

// Needs at least one figure. Of 3, 1, 2 it gives 2; of 4, 1, 2, 3 the mean of the middle two, 2.5.
double median(std::vector<double> figures) {
    std::ranges::sort(figures);
    const size_t middle = figures.size() / 2;
    return figures.size() % 2 ? figures[middle] : (figures[middle - 1] + figures[middle]) / 2;
}

} // namespace

double secondsFor(const Handler& work) {
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e9;
}

Meter::Meter(double yardstick, int employees, QString label)
    : yardstick_(yardstick), scale_(std::max(1.0, double(employees) / standardSize)), label_(std::move(label)) {}

void Meter::printHeading(const QString& title) {
    std::printf("\n%-58s %8s %7s %8s %8s\n", qUtf8Printable(title), "seconds", "F", "limit", "peak MB");
    std::fflush(stdout);
}

// The scale is 1 up to 5000 employees, so a smaller firm gets no tighter limit. At 9999 it is
// 1.9998: a limit of 4 F becomes 7.9992 F, printed as 8 F.
void Meter::run(const QString& name, double limitInF, const Handler& work) {
    const double limit = limitInF * scale_;
    measure(name, limit * yardstick_, QString("%1 F").arg(limit, 0, 'g', 3), work);
}

void Meter::response(const QString& name, const Handler& work) {
    measure(name, longestResponse, QString("%1 s").arg(longestResponse), work);
}

// The memory in use is read after the reset and before the work, the peak straight after it. A
// name seen before gets a further reading and keeps its first limit; if the work throws, no
// reading is added.
void Meter::measure(const QString& name, double limitInSeconds, const QString& limit, const Handler& work) {
    resetPeakMemory();
    const int before = megabytesOf("VmRSS:");
    const double seconds = secondsFor(work);
    const int peak = megabytesOf("VmHWM:");
    const Reading reading{seconds, peak, peak - before};
    auto piece = std::ranges::find(pieces_, name, &Piece::name);
    if (piece == pieces_.end())
        piece = pieces_.insert(pieces_.end(), {name, limitInSeconds, limit, {}});
    piece->readings.push_back(reading);
}

// Null if no piece has the name. The pointer holds until the next new piece is added, which may
// move the others.
const Meter::Piece* Meter::find(const QString& name) const {
    const auto piece = std::ranges::find(pieces_, name, &Piece::name);
    return piece == pieces_.end() ? nullptr : &*piece;
}

void Meter::printNew() {
    for (; printed_ < pieces_.size(); ++printed_)
        print(pieces_[printed_], nullptr);
}

void Meter::printNew(const Meter& withoutHistory) {
    for (; printed_ < pieces_.size(); ++printed_)
        print(pieces_[printed_], withoutHistory.find(pieces_[printed_].name));
}

void Meter::print(const Piece& piece, const Piece* withoutHistory) {
    std::vector<double> seconds;
    std::vector<double> megabytes;
    for (const Reading& reading : piece.readings) {
        seconds.push_back(reading.seconds);
        megabytes.push_back(reading.megabytes);
    }
    const double time = median(seconds);
    QStringList faults;
    if (time > piece.limitInSeconds)
        faults << "time";
    if (median(megabytes) > mostMegabytes)
        faults << "memory";
    QString remark;
    // Each reading is held against the one taken next to it without history.
    if (withoutHistory && withoutHistory->readings.size() == piece.readings.size()) {
        std::vector<double> ratios;
        std::vector<double> excess;
        std::vector<double> memoryRatios;
        std::vector<double> memoryExcess;
        for (size_t turn = 0; turn < piece.readings.size(); ++turn) {
            const Reading with = piece.readings[turn];
            const Reading without = withoutHistory->readings[turn];
            ratios.push_back(with.seconds / std::max(without.seconds, 1e-6));
            excess.push_back(with.seconds - without.seconds);
            memoryRatios.push_back(double(with.grownMegabytes) / std::max(without.grownMegabytes, 1));
            memoryExcess.push_back(with.grownMegabytes - without.grownMegabytes);
        }
        const double ratio = median(ratios);
        const double memoryRatio = median(memoryRatios);
        remark = QString("%1 times the time, %2 times the added memory of one month")
                     .arg(ratio, 0, 'f', 2)
                     .arg(memoryRatio, 0, 'f', 2);
        // Both bounds must be passed. 0.015 s against 0.005 s is 3 times as long but 0.010 s more,
        // so no fault; 1.4 s against 1.0 s is one.
        if (ratio > mostWithHistory && median(excess) > leewayWithHistory)
            faults << "history";
        if (memoryRatio > mostWithHistory && median(memoryExcess) > memoryLeewayWithHistory)
            faults << "memory with history";
    }
    // A piece counts once, however many of its figures are over.
    shortfalls_ += !faults.isEmpty();
    const QString verdict = faults.isEmpty() ? "" : "  FALLS SHORT: " + faults.join(", ");
    std::printf("  %-56s %8.3f %7.2f %8s %8d  %s\n", qUtf8Printable(piece.name + label_), time, time / yardstick_,
                qUtf8Printable(piece.limit), int(median(megabytes)), qUtf8Printable(remark + verdict));
    std::fflush(stdout);
}

} // namespace firm::bench
