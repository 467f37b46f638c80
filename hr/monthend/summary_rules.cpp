/*
 * Turns one employee's daily rows and manual entries into the figures of the month. Adding only
 * counts days and sums hours by category; the figures are worked out from those totals on each
 * call, so they are complete only once every day and entry is in.
 */
#include "hr/monthend/summary_rules.h"

#include "hr/attendance/daily_rules.h"
#include "platform/text/numbers.h"

#include <algorithm>

namespace firm::hr {
namespace {

constexpr double hoursPerDay = 8;

double hoursOf(const std::map<QString, double>& sums, const QString& category) {
    const auto sum = sums.find(category);
    return sum == sums.end() ? 0 : withoutNoise(sum->second);
}

} // namespace

void MonthTally::addDay(const WorkedDay& day) {
    const bool weekday = isWeekday(day.dayOfWeek);
    if (day.lacksPunch) {
        weekdaysLackingPunch_ += int(weekday);
        // A day lacking a punch adds nothing further, not even its overtime hours.
        return;
    }
    ++fullDays_;
    fullWeekdays_ += int(weekday);
    lateDays_ += int(weekday && day.late);
    earlyDays_ += int(weekday && day.leftEarly);
    if (!day.overtimeCategory.isEmpty())
        overtime_[day.overtimeCategory] += day.overtimeHours;
}

double MonthTally::overtime(const QString& category) const {
    return hoursOf(overtime_, category);
}

double MonthTally::entered(const QString& category) const {
    return hoursOf(entered_, category);
}

double MonthTally::daysWorked() const {
    // With 20 full days, 4 hours of A1 and none of E1 or E2, this gives 20 + 4 / 8 = 20.5 days.
    return fullDays_ == 0 ? 0 : roundHalfEven(fullDays_ + (furtherCredits() + overtime("A1")) / hoursPerDay, 1);
}

// Here and in the absence the firm's rule takes each hour of E1 and E2 for a whole day.
double MonthTally::missedPunches() const {
    return weekdaysLackingPunch_ == 0 ? 0 : withoutNoise(weekdaysLackingPunch_ - furtherCredits());
}

double MonthTally::daysAbsent(int daysToWork) const {
    if (fullWeekdays_ == 0)
        return 0;
    double leave = 0;
    for (const char* category : {"B1", "B2", "B3", "B4", "B5", "C1", "C2", "C3"})
        leave += entered(category);
    // With 22 days to work, 20 full weekdays and no credits, 16 hours are away. Leave of 4 hours
    // brings that to 12, or 1.5 days. Leave beyond the hours away gives 0, not a negative figure.
    const double hoursAway = hoursPerDay * (double(daysToWork) - fullWeekdays_ - furtherCredits());
    return std::max(0.0, withoutNoise(hoursAway - leave) / hoursPerDay);
}

} // namespace firm::hr
