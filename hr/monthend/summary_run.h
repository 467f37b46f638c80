#pragma once

#include "platform/data/database.h"
#include "platform/text/dates.h"

namespace firm::hr {

// Adds the kqcount rows that are missing for a valid month. Rows that exist are never recomputed. The progress
// counts employees.
void summariseMonth(Database& database, Month month, int daysToWork, const Progress& progress = noProgress);

} // namespace firm::hr
