/*
 * Turns a day's first and last punch into a shift code and a span, and measures how much of an
 * overtime entry the punches cover. An end below its start belongs to the next day, so a whole day
 * is added to it before spans are compared.
 */
#include "hr/attendance/daily_rules.h"

#include "platform/text/numbers.h"

#include <algorithm>

namespace firm::hr {
namespace {

constexpr int hour = 60;
constexpr int noon = 12 * hour;
constexpr int wholeDay = 24 * hour;

struct NightShift {
    QString code;
    int startsFrom;
    int endsBefore;
};

struct ShiftClassRule {
    QString shiftClass;
    QString dayCode;
    std::optional<NightShift> night;
    std::optional<QString> afternoonCode; // for several punches, the first at noon or later
};

const std::vector<ShiftClassRule> shiftClassRules{
    {"01", "A01"},
    {"02", "B01", NightShift{"B02", noon, 6 * hour}},
    {"03", "C01", NightShift{"C03", 22 * hour, 8 * hour}, "C02"},
    {"04", "D01", NightShift{"D02", noon, 9 * hour}},
};

// 22:00 to 06:00 is 1320 to 360 and ends at 360 + 1440 = 1800, so the end does not come before the
// start.
int minutesToEnd(TimeSpan span) {
    return span.end + (span.runsPastMidnight() ? wholeDay : 0);
}

// In minutes, with the entry placed so many minutes later; negative where the two lie apart.
double overlapOf(TimeSpan punched, TimeSpan entered, double later) {
    return std::min<double>(minutesToEnd(punched), minutesToEnd(entered) + later) -
           std::max<double>(punched.start, entered.start + later);
}

} // namespace

int TimeSpan::minutes() const {
    return minutesToEnd(*this) - start;
}

bool overlap(TimeSpan first, TimeSpan second, int daysLater) {
    // Spans that only touch share no minute: for 480 to 720 and 720 to 780 the test is 720 < 720.
    const int later = daysLater * wholeDay;
    return std::max(first.start, second.start + later) <
           std::min(minutesToEnd(first), minutesToEnd(second) + later);
}

QString timeOfDayText(int minute) {
    return QString("%1:%2").arg(minute / hour).arg(minute % hour, 2, 10, QChar(u'0'));
}

std::vector<QDate> weekdaysOf(DateRange days) {
    std::vector<QDate> weekdays;
    for (QDate day = days.first; day <= days.last; day = day.addDays(1))
        if (isWeekday(day.dayOfWeek()))
            weekdays.push_back(day);
    return weekdays;
}

Shift shiftOfDay(QStringView shiftClass, TimeSpan punches, std::optional<int> firstPunchNextDay) {
    const auto rule = std::ranges::find(shiftClassRules, shiftClass, &ShiftClassRule::shiftClass);
    if (rule == shiftClassRules.end())
        return {};
    // Two different punches settle the day without the night rule: class 03 gets C02 for 13:00 to
    // 21:00 and C01 for 08:00 to 17:00.
    if (punches.start != punches.end)
        return {rule->afternoonCode && punches.start >= noon ? *rule->afternoonCode : rule->dayCode, punches};
    if (!rule->night || punches.start < rule->night->startsFrom)
        return {rule->dayCode, punches};
    // Otherwise the end stays equal to the start, which lacksPunch() reports.
    if (firstPunchNextDay && *firstPunchNextDay < rule->night->endsBefore)
        punches.end = *firstPunchNextDay;
    return {rule->night->code, punches};
}

double overtimeCredit(std::optional<TimeSpan> punched, std::optional<TimeSpan> entered, double enteredHours) {
    if (!punched || !entered)
        return 0;
    // Without the midnight test, punches from 08:00 to 17:00 would cover an entry from 22:00 to
    // 02:00, as 480 <= 1320 and 1020 >= 120.
    if (punched->start <= entered->start && punched->end >= entered->end &&
        (punched->runsPastMidnight() || !entered->runsPastMidnight()))
        return enteredHours;
    // For punches from 22:00 to 06:00 and an entry from 01:00 to 03:00, the same day gives 180 -
    // 1320 = -1140 minutes and the next day 1620 - 1500 = 120, so up to 2 hours are credited.
    const double overlap = std::max(overlapOf(*punched, *entered, 0), overlapOf(*punched, *entered, wholeDay));
    return std::max(0.0, std::min(roundHalfEven(overlap / hour, 2), enteredHours));
}

} // namespace firm::hr
