#pragma once

#include "platform/data/database.h"
#include "platform/text/dates.h"

namespace firm::hr {

// Whom a run took, and whom it left out for want of a position (职务).
struct SummaryOutcome {
    int employees = 0; // those who had a row of the month already among them
    int withoutPosition = 0;
};

// Adds the kqcount rows that are missing for a valid month. Rows that exist are never recomputed. The progress
// counts employees.
SummaryOutcome summariseMonth(Database& database, Month month, int daysToWork,
                              const Progress& progress = noProgress);

} // namespace firm::hr
