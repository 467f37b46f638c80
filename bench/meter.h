#pragma once

#include "platform/data/event.h"

#include <QStringList>
#include <map>

namespace firm::bench {

// The size for which the yardstick and the limits are stated.
inline constexpr int standardSize = 5000;

double secondsFor(const Handler& work);

// Measures the work of one case and prints a line for each piece: seconds, multiple of F, limit and peak memory.
class Meter {
public:
    // Prints the heading. A firm above the standard size gets limits that are larger in step.
    Meter(const QString& title, double yardstick, int employees);

    // From now on a run must also stay within half as much again as it took there.
    void compareWith(const Meter& withoutHistory) { withoutHistory_ = &withoutHistory; }

    void run(const QString& name, double limitInF, const Handler& work);
    // Something that a clerk waits for at the keyboard, which may take half a second at any size.
    void response(const QString& name, const Handler& work);

    int shortfalls() const { return shortfalls_; }

private:
    struct Reading {
        double seconds;
        int megabytes;
    };

    static Reading measure(const Handler& work);
    void print(const QString& name, Reading reading, const QString& limit, QStringList faults,
               const QString& remark = {});

    double yardstick_;
    double scale_;
    const Meter* withoutHistory_ = nullptr;
    std::map<QString, double> runSeconds_;
    int shortfalls_ = 0;
};

} // namespace firm::bench
