#pragma once

#include "platform/data/database.h"
#include "platform/text/dates.h"

// Both runs replace all of vupayroll, or leave it as it was.
namespace firm::payroll {

// The progress counts the month's summary rows against those of all months.
void runPayroll(Database& payroll, Database& hr, Month month, const Progress& progress = noProgress);

// Copies these rows of vupayrollto; what they lack becomes 0 or the empty text. False if there are none, and
// then nothing changes.
bool reloadFromArchive(Database& payroll, const Select& archived);

} // namespace firm::payroll
