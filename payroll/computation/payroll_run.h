#pragma once

#include "platform/data/database.h"
#include "platform/text/dates.h"

// Both runs replace all of vupayroll, or leave it as it was.
namespace firm::payroll {

// The progress counts the month's summary rows against those of all months. Returns the number of the last
// fixed-pay employee, if anybody has fixed pay.
std::optional<QString> runPayroll(Database& payroll, Database& hr, Month month,
                                  const Progress& progress = noProgress);

// Copies these rows of vupayrollto; what they lack becomes 0 or the empty text.
void reloadFromArchive(Database& payroll, const Select& archived);

} // namespace firm::payroll
