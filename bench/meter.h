#pragma once

#include "platform/data/event.h"

#include <QStringList>
#include <vector>

namespace firm::bench {

// The size for which the yardstick and the limits are stated.
inline constexpr int standardSize = 5000;

double secondsFor(const Handler& work);

// Measures the pieces of work of one firm: seconds, multiple of F and peak memory, against their limits. A piece
// may be measured several times; its figures are then the medians.
class Meter {
public:
    // A firm above the standard size gets limits that are larger in step. The label follows each name printed.
    Meter(double yardstick, int employees, QString label = {});

    static void printHeading(const QString& title);

    void run(const QString& name, double limitInF, const Handler& work);
    // Something that a clerk waits for at the keyboard, which may take half a second at any size.
    void response(const QString& name, const Handler& work);

    // Prints a line for each piece measured since the last call.
    void printNew();
    // The same, with each piece held against what it took in a firm without history: measured as often and in
    // turn with it, so that the load of the machine falls alike on both.
    void printNew(const Meter& withoutHistory);

    int shortfalls() const { return shortfalls_; }

private:
    struct Reading {
        double seconds;
        int megabytes;      // at the peak, the whole program
        int grownMegabytes; // that peak above what was in use before the work
    };
    struct Piece {
        QString name;
        double limitInSeconds;
        QString limit;
        std::vector<Reading> readings;
    };

    void measure(const QString& name, double limitInSeconds, const QString& limit, const Handler& work);
    const Piece* find(const QString& name) const;
    void print(const Piece& piece, const Piece* withoutHistory);

    double yardstick_;
    double scale_;
    std::vector<Piece> pieces_;
    QString label_;
    size_t printed_ = 0;
    int shortfalls_ = 0;
};

} // namespace firm::bench
