#pragma once

#include <QString>
#include <map>

namespace firm::hr {

// What the summary needs of one worktime row.
struct WorkedDay {
    int dayOfWeek = 0;
    bool lacksPunch = false;
    bool late = false;
    bool leftEarly = false;
    QString overtimeCategory;
    double overtimeHours = 0;
};

// One employee's month, added up from daily rows and manual entries.
class MonthTally {
public:
    void addDay(const WorkedDay& day);
    void addEntry(const QString& category, double hours) { entered_[category] += hours; }

    // Hours by attendance category.
    double overtime(const QString& category) const;
    double entered(const QString& category) const;

    int lateDays() const { return lateDays_; }
    int earlyDays() const { return earlyDays_; }
    double daysWorked() const;               // realkq
    double missedPunches() const;            // lastkq
    double daysAbsent(int daysToWork) const; // kuag

private:
    double furtherCredits() const { return entered("E1") + entered("E2"); }

    int fullDays_ = 0; // with both punches
    int fullWeekdays_ = 0;
    int weekdaysLackingPunch_ = 0;
    int lateDays_ = 0;
    int earlyDays_ = 0;
    std::map<QString, double> overtime_;
    std::map<QString, double> entered_;
};

} // namespace firm::hr
