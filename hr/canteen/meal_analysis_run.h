#pragma once

#include "hr/canteen/meal_rules.h"
#include "platform/data/database.h"
#include "platform/text/dates.h"

namespace firm::hr {

// The rows of fttime that have a meal type. An empty hour, minute or threshold counts as 0.
MealWindows loadMealWindows(Database& database);

// Gives every canteen punch of these days that lies in a meal window its meal type, and marks it free or charged.
// Other punches stay as they are. Progress counts days.
void analyseMeals(Database& database, DateRange range, const Progress& progress = noProgress);

} // namespace firm::hr
