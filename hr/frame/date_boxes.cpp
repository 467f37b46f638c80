/*
 * Reads two date boxes into one range. When either holds no date, or the stricter function finds
 * more than 366 days, it throws a Refusal that carries the first box.
 */
#include "hr/frame/date_boxes.h"

namespace firm::hr {

DateRange rangeIn(Box* first, Box* last, const QString& refusal, const QString& title) {
    const std::optional<QDate> firstDay = parseDate(first->text());
    const std::optional<QDate> lastDay = parseDate(last->text());
    if (!firstDay || !lastDay)
        throw Refusal(refusal, first->widget(), title);
    return {*firstDay, *lastDay};
}

DateRange rangeOfAYearAtMostIn(Box* first, Box* last, const QString& refusal) {
    const DateRange range = rangeIn(first, last, refusal);
    if (range.days() > 366)
        throw Refusal("日期范围不能超过一年", first->widget());
    return range;
}

} // namespace firm::hr
