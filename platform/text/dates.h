#pragma once

#include <QDate>
#include <QString>
#include <optional>

namespace firm {

// A four-digit year, month and day, parted by "-", "/" or ".", with or without leading zeros.
std::optional<QDate> parseDate(QStringView text);

// The short form used everywhere on screen and on paper: 2003-5-7.
QString dateText(QDate date);

// The stored form: 2003-05-07.
QString isoDateText(QDate date);

// A range of days, both ends included.
struct DateRange {
    QDate first;
    QDate last;

    // 0 or less when the range ends before it starts.
    int days() const { return int(first.daysTo(last)) + 1; }
};

struct Month {
    int year = 0;
    int number = 0;

    // The month that a clerk means by its number: that of this year, but in January 12 is the December just ended.
    static Month meant(int number, QDate today);

    bool isValid() const { return number >= 1 && number <= 12; }
    DateRange days() const;

    QString summaryKey() const; // 2003-5, as the attendance and meal summaries store it
    QString payKey() const;     // 2003/05, as the payroll tables store it

    bool operator==(const Month&) const = default;
};

} // namespace firm
