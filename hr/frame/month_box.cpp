#include "hr/frame/month_box.h"

#include "platform/text/numbers.h"

namespace firm::hr {

Refusal wrongMonth(Box* box) {
    return Refusal("错误的日期", box->widget());
}

Month monthIn(Box* box, QDate today, Fraction fraction) {
    const std::optional<int> number = parseWholeNumber(box->text());
    if (!number)
        throw wrongMonth(box);
    return Month::meant(fraction == Fraction::Dropped ? int(leadingNumber(box->text())) : *number, today);
}

Month validMonthIn(Box* box, QDate today) {
    const Month month = monthIn(box, today);
    if (!month.isValid())
        throw wrongMonth(box);
    return month;
}

} // namespace firm::hr
