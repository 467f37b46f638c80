#pragma once

#include "platform/text/dates.h"

#include <QString>
#include <optional>
#include <vector>

// How a day's punches become a shift. All times are minutes of the day.
namespace firm::hr {

inline bool isWeekday(int dayOfWeek) {
    return dayOfWeek <= Qt::Friday;
}

// The days on which a manual entry for this range counts.
std::vector<QDate> weekdaysOf(DateRange days);

// An end below the start lies on the next day.
struct TimeSpan {
    int start = 0;
    int end = 0;

    bool runsPastMidnight() const { return end < start; }
    // From the start to the end; none from a minute to itself.
    int minutes() const;
    bool operator==(const TimeSpan&) const = default;
};

// Whether the two share a minute, the second lying so many days after the first.
bool overlap(TimeSpan first, TimeSpan second, int daysLater);

// A minute of the day as the clerk reads it: 8:05.
QString timeOfDayText(int minute);

struct Shift {
    std::optional<QString> code;
    TimeSpan punched;

    bool lacksPunch() const { return punched.start == punched.end; }
};

// `punches` runs from the day's first punch to its last. A lone punch late enough in the day begins a night shift,
// which the next day's first punch ends if it comes early enough. A class without a rule gives no code, 0 and 0.
Shift shiftOfDay(QStringView shiftClass, TimeSpan punches, std::optional<int> firstPunchNextDay);

// The hours to credit for entered overtime: all of them if the punches cover it, else the overlap. The entry
// may lie on the shift's day or on the next; the greater overlap counts.
double overtimeCredit(std::optional<TimeSpan> punched, std::optional<TimeSpan> entered, double enteredHours);

} // namespace firm::hr
