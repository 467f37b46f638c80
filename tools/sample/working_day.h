#pragma once

#include "tools/sample/staff.h"

#include <optional>

// Times are minutes from the midnight that begins the day, so those of a night shift run past minutesPerDay.
namespace firm::sample {

inline constexpr int minutesPerDay = 24 * 60;

struct Shift {
    QString code;
    QString name;
    QString shiftClass;
    int start;
    int end;
};

struct MealTime {
    QString code;
    QString name;
    int start;
    int end;
    int threshold;
};

extern const std::vector<Shift> shifts;
extern const std::vector<MealTime> mealTimes;

struct Entry {
    QString category;
    QString remark;
    int start;
    int end;
    double hours;
};

struct Meal {
    int canteen; // 0 to 2
    int minute;
};

// What one employee did on one day. The clock files and the manual entries both come from here, so they agree.
struct WorkingDay {
    std::vector<int> punches;
    std::vector<Meal> meals;
    std::optional<Entry> entry;
};

WorkingDay workingDay(const Employee& employee, QDate date);

} // namespace firm::sample
