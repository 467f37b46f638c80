#pragma once

#include "platform/text/dates.h"

namespace firm::test {

// The real programs go by the real date, so their month is the one just ended. Its work starts on its first
// Monday.
struct SmallMonth {
    QDate aMonthAgo = QDate::currentDate().addMonths(-1);
    Month month{aMonthAgo.year(), aMonthAgo.month()};
    QDate monday = month.days().first.addDays((8 - month.days().first.dayOfWeek()) % 7);
};

} // namespace firm::test
