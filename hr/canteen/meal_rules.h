#pragma once

#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace firm::hr {

// What every meal is reckoned at, free or charged.
inline constexpr double mealPrice = 3;

// Meal types and clocks go by numbers that are typed as texts. This is the form to compare: "01" is "1".
QString numberKey(const QString& typed);

// An attendance day's first and last punch, as minutes of the day. The defaults stand for a day without any.
struct WorkedSpan {
    double start = 12 * 60;
    double end = 0;
};

// The part of the day in which a punch counts as one type of meal, in minutes of the day.
class MealWindow {
public:
    MealWindow(QString mealType, double firstMinute, double lastMinute, double threshold);

    // Never, for a window that crosses midnight.
    bool holds(double minute) const { return first <= minute && minute <= last; }
    // Lunch is free for those who came early enough or punched only once, any other meal for those who stayed
    // long enough.
    bool isFreeAfter(WorkedSpan worked) const;

    QString type;
    double first;
    double last;

private:
    double threshold_;
    bool isLunch_;
};
using MealWindows = std::vector<MealWindow>;

// Where windows overlap the last one counts. Null outside them all.
const MealWindow* windowAt(const MealWindows& windows, double minute);

struct MealAmount {
    double free = 0;
    double charged = 0;
};

// The amounts of the four meal types that are summed: late-night meal, lunch, dinner and night meal.
struct MealAmounts {
    // The place of a meal type among the four; nothing for any other type.
    static std::optional<size_t> placeOf(const QString& mealType);

    MealAmounts& operator+=(const MealAmounts& other);

    std::array<MealAmount, 4> meals;
};

// The columns that hold a MealAmounts, in its order.
inline const QStringList amountColumns{"xgf", "xzf", "zgf", "zzf", "wgf", "wzf", "ygf", "yzf"};

// Each of these gives the figures of one row, meal type by meal type.
using Figures = std::vector<double>;
Figures freeAndCharged(const MealAmounts& amounts);
Figures chargedOnly(const MealAmounts& amounts);
// The number of meals and their amount, free and charged together; last comes the amount of all four types.
Figures countsAndAmounts(const MealAmounts& amounts);

} // namespace firm::hr
