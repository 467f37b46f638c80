#pragma once

#include "platform/data/database.h"
#include "platform/text/dates.h"

namespace firm::hr {

// Adds the worktime rows that are missing for the days with punches, for every employee below job grade 10.
// Rows that exist are never recomputed. The progress counts employees.
void processDays(Database& database, DateRange days, const Progress& progress = noProgress);

// Credits the overtime entries of these days into the worktime rows that exist. The progress counts entries.
void creditOvertime(Database& database, DateRange days, const Progress& progress = noProgress);

} // namespace firm::hr
