#pragma once

#include "platform/data/settings.h"
#include "platform/text/dates.h"

// A made-up firm for the demo, the benchmark and whole-system tests. The same plan always gives the same firm.
namespace firm::sample {

inline constexpr int mostEmployees = 9999; // employee numbers have four digits

struct Plan {
    int employees = 0;
    Month month; // the one that is waiting to be closed
    quint64 seed = 1;
};

// Fills an installation that has been set up and has no employees yet: both catalogs as the clerks would have kept
// them, and the four clock files of the plan's month. No run has been made. From 20 employees on, every kind of
// pay occurs.
void writeFirm(const Settings& settings, const Plan& plan);

// Adds the manual entries, deductions and variable pay of a further month.
void writeMonthInputs(const Settings& settings, const Plan& plan, Month month);

// Replaces the four clock files. A month has about 50 attendance and 50 canteen punches per employee.
void writeClockFiles(const Settings& settings, const Plan& plan, DateRange days);

// Repeats the twelve months before the plan's month, which must have been closed, further back year by year, and
// the personnel records with them, until the firm has kept that many years. Each table whose rows belong to a
// month or a date is repeated, but for the punches and the daily rows. Written in bulk: no run is made.
void repeatHistory(const Settings& settings, const Plan& plan, int years);

// Mondays to Fridays: the days to be worked, as the monthly summary asks for them.
int workingDays(Month month);

Month monthsBefore(Month month, int count);
Month monthJustEnded(QDate today);

} // namespace firm::sample
