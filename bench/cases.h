#pragma once

#include "bench/meter.h"
#include "bench/site.h"

namespace firm::bench {

// Closes the site's month, run by run, from the clock files to the prints and back from the archive.
void measureRuns(Site& site, Meter& meter);

// Opens the windows that list whole tables. Call it once the month is closed.
void measureWindows(Site& site, Meter& meter);

// Closes the twelve months before the site's own. Of this only the read of their one clock file is measured.
void addHistory(Site& site, Meter& meter);

} // namespace firm::bench
