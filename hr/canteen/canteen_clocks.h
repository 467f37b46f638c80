#pragma once

#include "hr/attendance/clock_reader_run.h"

namespace firm::hr {

// The clock of a canteen, counted from 0, for readClock(). Only the first one's lines may lack a clock number.
inline ClockSource canteenClock(const Settings& settings, size_t canteen) {
    return {.folders = settings.canteenClocks.at(canteen), .table = "ftkq", .takesClockZero = canteen == 0};
}

} // namespace firm::hr
