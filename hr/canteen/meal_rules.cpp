#include "hr/canteen/meal_rules.h"

#include "platform/text/numbers.h"
#include "platform/text/text.h"

#include <algorithm>

namespace firm::hr {

QString numberKey(const QString& typed) {
    const std::optional<double> number = parseNumber(typed);
    return number ? plainText(*number) : textKey(typed);
}

MealWindow::MealWindow(QString mealType, double firstMinute, double lastMinute, double threshold)
    : type(std::move(mealType)), first(firstMinute), last(lastMinute), threshold_(threshold),
      isLunch_(numberKey(type) == "1") {}

bool MealWindow::isFreeAfter(WorkedSpan worked) const {
    return isLunch_ ? worked.start == worked.end || worked.start <= threshold_ : worked.end >= threshold_;
}

const MealWindow* windowAt(const MealWindows& windows, double minute) {
    const auto found = std::find_if(windows.rbegin(), windows.rend(),
                                    [&](const MealWindow& window) { return window.holds(minute); });
    return found == windows.rend() ? nullptr : &*found;
}

std::optional<size_t> MealAmounts::placeOf(const QString& mealType) {
    constexpr std::array<double, 4> types{4, 1, 2, 3};
    const auto* found = std::ranges::find(types, parseNumber(mealType).value_or(0));
    return found == types.end() ? std::nullopt : std::optional(size_t(found - types.begin()));
}

MealAmounts& MealAmounts::operator+=(const MealAmounts& other) {
    for (size_t place = 0; place < meals.size(); ++place) {
        meals[place].free += other.meals[place].free;
        meals[place].charged += other.meals[place].charged;
    }
    return *this;
}

Figures freeAndCharged(const MealAmounts& amounts) {
    Figures figures;
    for (const MealAmount& meal : amounts.meals)
        figures.insert(figures.end(), {meal.free, meal.charged});
    return figures;
}

Figures chargedOnly(const MealAmounts& amounts) {
    Figures figures;
    for (const MealAmount& meal : amounts.meals)
        figures.push_back(meal.charged);
    return figures;
}

Figures countsAndAmounts(const MealAmounts& amounts) {
    Figures figures;
    double total = 0;
    for (const MealAmount& meal : amounts.meals) {
        const double amount = meal.free + meal.charged;
        figures.insert(figures.end(), {roundHalfEven(amount / mealPrice, 2), roundHalfEven(amount, 2)});
        total += amount;
    }
    figures.push_back(total);
    return figures;
}

} // namespace firm::hr
