#pragma once

#include "platform/data/database.h"

namespace firm::hr {

// One time clock, and the table that takes its punches: kqrecord, or one with the same nine columns.
struct ClockSource {
    ClockFolders folders;
    QString table;
    bool takesClockZero = false;
};

inline ClockSource attendanceClock(const Settings& settings) {
    return {settings.attendanceClock, "kqrecord"};
}

// The lines of the clock's file that are not empty; 0 if it cannot be read, which readClock then reports.
int countClockLines(const ClockSource& source);

// Copies the clock's file to today's backup and stores the copy's new punches, all or none. A backup of the day
// that holds other bytes is kept, and the copy goes beside it. The progress is reported for each line taken, new
// or known, and never passes `lineCount`. Returns the number of lines that are no punch at all; those that are
// left out on purpose, such as another clock's, do not count.
int readClock(Database& database, const ClockSource& source, QDate today, int lineCount = 0,
              const Progress& progress = noProgress);

} // namespace firm::hr
