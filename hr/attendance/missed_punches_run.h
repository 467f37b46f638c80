#pragma once

#include "hr/frame/report_staging.h"
#include "platform/text/dates.h"

namespace firm::hr {

inline const ReportStaging missedPunchStaging{"losskq", "zgid", "losskqrp.rpt"};

// Adds a row for each employee and day without a punch from two hours before to a quarter of an hour after that
// minute of the day, unless it is listed already, and then a total row. Returns the total row's hidden key.
qint64 findMissedPunches(Database& database, const DateRange& range, double minute, const Progress& progress);

// Total rows do not count.
int countMissedPunches(Database& database);

} // namespace firm::hr
