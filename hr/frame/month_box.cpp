/*
 * Turns the number typed in a box into a Month with the help of today's date, or throws a Refusal
 * tied to that box.
 */
#include "hr/frame/month_box.h"

#include "platform/text/numbers.h"

#include <cmath>

namespace firm::hr {

Refusal wrongMonth(Box* box) {
    return Refusal("错误的日期", box->widget());
}

Month monthIn(Box* box, QDate today, Fraction fraction) {
    const std::optional<double> number = parseNumber(box->text());
    const std::optional<int> rounded = parseWholeNumber(box->text());
    // Both parses must succeed, even where Dropped then ignores rounded.
    if (!number || !rounded)
        throw wrongMonth(box);
    // For 7.9, Dropped truncates to 7, while Rounded passes on parseWholeNumber's result.
    return Month::meant(fraction == Fraction::Dropped ? int(std::trunc(*number)) : *rounded, today);
}

Month validMonthIn(Box* box, QDate today) {
    const Month month = monthIn(box, today);
    if (!month.isValid())
        throw wrongMonth(box);
    return month;
}

} // namespace firm::hr
