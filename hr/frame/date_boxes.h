#pragma once

#include "platform/text/dates.h"
#include "platform/ui/boxes.h"

namespace firm::hr {

// The range typed into two boxes. Unless both hold a date, throws this Refusal with the focus in the first.
DateRange rangeIn(Box* first, Box* last, const QString& refusal, const QString& title = {});

// For work that writes a row per day: a mistyped year would otherwise write thousands.
DateRange rangeOfAYearAtMostIn(Box* first, Box* last, const QString& refusal);

} // namespace firm::hr
