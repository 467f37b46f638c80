/*
 * Makes up one employee's day: first whether there is work, then the shift with any overtime, then
 * the punches, and from these the meals. The dice come from the employee and the date, and nothing
 * is stored, so asking twice gives the same day. That lets separate passes over the staff work
 * from the same days. The order of the draws is part of the result: a new draw in the middle
 * changes what follows it.
 */
#include "tools/sample/working_day.h"

#include <algorithm>

namespace firm::sample {
namespace {

// Hours past 24 are meant to be used: at(26) is 1560, two in the morning of the next day.
constexpr int at(int hour, int minute = 0) {
    return 60 * hour + minute;
}

struct Leave {
    QString category;
    QString remark;
    int share;
};

const std::vector<Leave> leaves{
    {"B1", "家中有事", 42}, {"B2", "感冒就医", 26}, {"B3", "调休", 14}, {"B4", "工伤休养", 2},
    {"B5", "设备检修", 7},  {"C1", "结婚", 3},      {"C2", "奔丧", 3},  {"C3", "产检", 3},
};

// The crews of a class move on to its next shift every Monday.
const Shift& shiftOf(const Employee& employee, QDate date) {
    const auto& shiftClass = employee.department.shiftClass;
    // The binary search needs shifts to be sorted by class, with the shifts of a class in the
    // order of rotation.
    const auto first = std::ranges::lower_bound(shifts, shiftClass, {}, &Shift::shiftClass);
    const auto end = std::ranges::upper_bound(shifts, shiftClass, {}, &Shift::shiftClass);
    // Julian day 0 was a Monday, so the quotient goes up by one each Monday. In class 03, crew 4
    // in a week whose number divides by 3 gets 4 % 3 = 1, the middle shift C02.
    return first[(date.toJulianDay() / 7 + employee.crew) % (end - first)];
}

std::optional<Entry> overtimeAfter(const Shift& shift, Dice& dice) {
    // Rules out shifts that end after 18:00. The rest get 90 to 210 minutes after a break of half
    // an hour: with 120 minutes, a shift ending at 17:00 is followed by overtime from 17:30 to
    // 19:30.
    if (shift.end > at(18) || !dice.percent(12))
        return {};
    const int minutes = 30 * dice.between(3, 7);
    // The second draw is made for the remaining 12 percent alone, so A2 comes to 9.6 percent and
    // A3 to 2.4.
    const QString category = dice.percent(88) ? "A1" : dice.percent(80) ? "A2" : "A3";
    return Entry{category, "赶订单", shift.end + 30, shift.end + 30 + minutes, minutes / 60.0};
}

// Whatever is served from an hour before coming until an hour after leaving.
std::vector<Meal> mealsAround(int in, int out, const Employee& employee, Dice& dice) {
    std::vector<Meal> meals;
    // The second round offers the next day's meals, such as breakfast from 30:30 for the shift
    // D02. Meals are not collected in order of time; the clock file sorts them.
    for (const int midnight : {0, minutesPerDay})
        for (const MealTime& time : mealTimes) {
            const int minute = midnight + dice.between(time.start, time.end);
            if (minute >= in - 75 && minute <= out + 75 && dice.percent(employee.livesIn ? 96 : 78))
                meals.push_back({dice.percent(95) ? employee.crew / 2 : dice.between(0, 2), minute});
        }
    return meals;
}

} // namespace

const std::vector<Shift> shifts{
    {"A01", "常日班", "01", at(8), at(17)},      {"B01", "两班制白班", "02", at(8), at(17)},
    {"B02", "两班制夜班", "02", at(17), at(26)}, {"C01", "三班制早班", "03", at(7), at(15)},
    {"C02", "三班制中班", "03", at(15), at(23)}, {"C03", "三班制夜班", "03", at(23), at(31)},
    {"D01", "长白班", "04", at(8), at(20)},      {"D02", "长夜班", "04", at(20), at(32)},
};

const std::vector<MealTime> mealTimes{
    {"1", "中餐", at(11, 30), at(13), at(10)},
    {"2", "晚餐", at(17), at(18, 30), at(19)},
    {"3", "夜餐", at(22, 30), at(23, 50), at(22)},
    {"4", "早餐", at(6, 30), at(7, 45), at(20)},
};

WorkingDay workingDay(const Employee& employee, QDate date) {
    if (!employee.atWork() || !employee.onGradePay())
        return {};
    Dice dice = employee.dice.of(date);
    const Shift& shift = shiftOf(employee, date);
    const bool weekday = date.dayOfWeek() <= Qt::Friday;
    const bool office = employee.department.work == Work::Office;
    // On Saturdays about 60 percent of those outside the offices come; on Sundays nobody does.
    if (!weekday && (date.dayOfWeek() == Qt::Sunday || office || !dice.percent(60)))
        return {};
    if (dice.percent(0.2)) // stayed away without leave
        return {};
    if (weekday && dice.percent(1.5)) {
        const Leave& leave = dice.byShare(leaves);
        return {.entry = Entry{leave.category, leave.remark, shift.start, shift.end, 8}};
    }

    WorkingDay day;
    if (weekday)
        day.entry = overtimeAfter(shift, dice);
    const int in = shift.start + (dice.percent(2) ? dice.between(1, 25) : -dice.between(1, 25));
    // The entry can be nothing but overtime at this point, so leaving is counted from its end and
    // the punch covers the hours entered.
    const int out =
        (day.entry ? day.entry->end : shift.end) + (dice.percent(2) ? -dice.between(1, 50) : dice.between(0, 20));
    day.punches = {in, out};
    day.meals = mealsAround(in, out, employee, dice);
    if (dice.percent(0.5)) { // forgot one of the two
        day.punches = {dice.oneOf(day.punches)};
        // A day holds one entry, so a forgotten punch is not entered when there is overtime
        // already.
        if (weekday && !day.entry && dice.percent(50))
            day.entry = Entry{"E1", "忘记刷卡", shift.start, shift.end, 1};
    } else if (office && dice.percent(50)) { // went out at noon
        day.punches.insert(day.punches.end(),
                           {dice.between(at(12), at(12, 10)), dice.between(at(12, 45), at(13))});
    } else if (dice.percent(2)) { // swiped twice to be sure
        day.punches.push_back(in);
    }
    return day;
}

} // namespace firm::sample
