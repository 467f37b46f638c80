#pragma once

#include "bench/meter.h"
#include "bench/site.h"

namespace firm::bench {

// A piece of the month's work on one site, measured through its meter. Undoing it puts back what it wrote, so
// that it can be measured again from the same start; it is empty where a repeat finds the same work to do.
struct Step {
    std::function<void(Site&, Meter&)> measure;
    std::function<void(Site&)> undo = {};
};

// Close the site's month, run by run, from the clock files to the prints and back from the archive.
std::vector<Step> runSteps();

// Open the windows whose lists grow with the months kept, and work their keys. Taken once the month is closed.
std::vector<Step> windowSteps();

// Closes the twelve months before the site's own, and repeats them back to the given number of years. Of this
// only the read of one clock file of those twelve months is measured.
void addHistory(Site& site, Meter& meter, int years);

} // namespace firm::bench
