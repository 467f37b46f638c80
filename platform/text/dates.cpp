/*
 * Reads dates typed as text and writes dates and months in the forms used for display and storage.
 * The reading helpers cut what they accept off the front of the text, so they must be called in
 * the order of the parts, and whatever is left at the end shows that the text was not just a date.
 */
#include "platform/text/dates.h"

namespace firm {
namespace {

// Takes between `fewest` and `most` digits off the front of the text; -1 if there are too few.
int takeDigits(QStringView& text, int fewest, int most) {
    int value = 0;
    int count = 0;
    for (; count < most && count < text.size() && text[count] >= u'0' && text[count] <= u'9'; ++count)
        value = 10 * value + (text[count].unicode() - u'0');
    text = text.sliced(count);
    return count >= fewest ? value : -1;
}

bool takeSeparator(QStringView& text) {
    // The two separators may differ: "2003-5/7" is accepted.
    if (text.isEmpty() || !QStringView(u"-/.").contains(text.front()))
        return false;
    text = text.sliced(1);
    return true;
}

QString padded(int number, int width) {
    return QString::number(number).rightJustified(width, u'0');
}

} // namespace

std::optional<QDate> parseDate(QStringView text) {
    text = text.trimmed();
    const int year = takeDigits(text, 4, 4);
    const int month = takeSeparator(text) ? takeDigits(text, 1, 2) : -1;
    const int day = takeSeparator(text) ? takeDigits(text, 1, 2) : -1;
    const QDate date(year, month, day);
    // The year needs its own test: "203-5-7" leaves it at -1, which QDate accepts as a year before
    // our era. isValid() refuses a missing month or day and dates such as 2003-2-30.
    return text.isEmpty() && year > 0 && date.isValid() ? std::optional(date) : std::nullopt;
}

QString dateText(QDate date) {
    return padded(date.year(), 4) + u'-' + QString::number(date.month()) + u'-' + QString::number(date.day());
}

QString isoDateText(QDate date) {
    int year = 0;
    int month = 0;
    int day = 0;
    date.getDate(&year, &month, &day);
    return padded(year, 4) + u'-' + padded(month, 2) + u'-' + padded(day, 2);
}

Month Month::meant(int number, QDate today) {
    // In January 2004, 12 gives December 2003, but 11 gives November 2004.
    const bool lastDecember = number == 12 && today.month() == 1;
    return {today.year() - (lastDecember ? 1 : 0), number};
}

DateRange Month::days() const {
    const QDate first(year, number, 1);
    // Going back a day from the next month's first finds the length: for February 2004, 1 March
    // less a day is the 29th.
    return {first, first.addMonths(1).addDays(-1)};
}

QString Month::summaryKey() const {
    return padded(year, 4) + u'-' + QString::number(number);
}

QString Month::payKey() const {
    return padded(year, 4) + u'/' + padded(number, 2);
}

} // namespace firm
