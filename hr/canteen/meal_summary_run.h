#pragma once

#include "platform/data/database.h"
#include "platform/text/dates.h"

namespace firm::hr {

// The month's rows of ftcount.
Select mealSummaryOf(Month month);

// Adds a row to ftcount for every employee and canteen clock that has none for the month; rows that exist are
// never recomputed. Progress counts employees. Returns the query for the last employee's row of the last clock,
// or nothing where there is no employee or no clock.
std::optional<Select> summariseMeals(Database& database, Month month, const Progress& progress = noProgress);

} // namespace firm::hr
