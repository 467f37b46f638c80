/*
 * Writes the firm out in two forms: rows in the HR and payroll catalogs, and punches in one gate
 * file and three canteen files. writeFirm does the whole of it, with the master data and settings
 * ahead of the month's inputs and the clocks. Each of the three writing functions builds the staff
 * again from the plan, so they share no state and agree only as long as staffOf depends on nothing
 * but the plan.
 */
#include "tools/sample/sample_firm.h"

#include "platform/data/files.h"
#include "tools/sample/tables.h"
#include "tools/sample/working_day.h"

#include <QDir>
#include <algorithm>
#include <cstdio>

namespace firm::sample {
namespace {

// A clock writes its punches as they happen, so a day's punches are gathered and sorted before they become lines.
class ClockFile {
public:
    explicit ClockFile(int clock) : clock_(clock) {}

    // A minute past the end of the day belongs to the next one.
    void punch(int minute, const Employee& employee) { waiting_.push_back({minute, &employee}); }

    // Writes the punches of this day and carries the later ones over, less a day. A punch at
    // minute 1570 waits as 130 and comes out as 02:10 on the next date. With kept false the day's
    // own lines are dropped, but the carrying over still happens.
    void endDay(QDate day, bool kept) {
        std::ranges::stable_sort(waiting_, {}, &Punch::minute);
        const QByteArray date = isoDateText(day).toLatin1();
        std::vector<Punch> tomorrow;
        for (const auto& [minute, employee] : waiting_)
            if (minute >= minutesPerDay)
                tomorrow.push_back({minute - minutesPerDay, employee});
            else if (kept)
                addLine(employee->card, date, minute);
        waiting_ = std::move(tomorrow);
    }

    void save(const ClockFolders& folders) const { writeFile(QDir(folders.folder).filePath("timer.dat"), lines_); }

private:
    // Points into the staff, which must outlive the clock file and must not grow while punches
    // wait.
    struct Punch {
        int minute;
        const Employee* employee;
    };

    void addLine(const QByteArray& card, const QByteArray& date, int minute) {
        // snprintf returns the full length even if it had to cut, and append relies on that count,
        // so a longer format must still fit in here. With a card of ten digits a line takes about
        // half.
        char line[80];
        lines_.append(line, std::snprintf(line, sizeof line, "00%d 001 %s 0 %s %02d:%02d\r\n", clock_,
                                          card.constData(), date.constData(), minute / 60, minute % 60));
    }

    int clock_;
    // Between two calls of endDay, this starts with what the day before left over.
    std::vector<Punch> waiting_;
    QByteArray lines_;
};

} // namespace

void writeFirm(const Settings& settings, const Plan& plan) {
    const Staff staff = staffOf(plan);
    Database hr(settings, hrCatalog);
    Database payroll(settings, payrollCatalog);
    // Asked before the first write, so that a catalog with employees stays untouched.
    if (hr.exists(Select("tzg")))
        throw Failure("数据库中已有员工，不能写入示例数据。");
    hr.transaction([&] {
        writeMasterData(hr, staff);
        writePersonnelRecords(hr, staff, plan);
    });
    payroll.transaction([&] { writePayrollSettings(payroll, staff); });
    writeMonthInputs(settings, plan, plan.month);
    writeClockFiles(settings, plan, plan.month.days());
}

void writeMonthInputs(const Settings& settings, const Plan& plan, Month month) {
    const Staff staff = staffOf(plan);
    Database hr(settings, hrCatalog);
    Database payroll(settings, payrollCatalog);
    hr.transaction([&] { writeManualEntries(hr, staff, month); });
    payroll.transaction([&] { writeWageInputs(payroll, staff, month); });
}

void writeClockFiles(const Settings& settings, const Plan& plan, DateRange days) {
    const Staff staff = staffOf(plan);
    ClockFile gate(1);
    // The position is Meal::canteen, 0 to 2, while the number written in the lines is one higher.
    std::array canteens{ClockFile(1), ClockFile(2), ClockFile(3)};
    // The night shift of the day before ends within the range.
    for (QDate date = days.first.addDays(-1); date <= days.last; date = date.addDays(1)) {
        for (const Employee& employee : staff) {
            const WorkingDay day = workingDay(employee, date);
            for (const int minute : day.punches)
                gate.punch(minute, employee);
            for (const Meal& meal : day.meals)
                canteens[size_t(meal.canteen)].punch(meal.minute, employee);
        }
        gate.endDay(date, date >= days.first);
        for (ClockFile& canteen : canteens)
            canteen.endDay(date, date >= days.first);
    }
    // Punches that still wait belong to the day after the range and are left out.
    gate.save(settings.attendanceClock);
    for (size_t index = 0; index < canteens.size(); ++index)
        canteens[index].save(settings.canteenClocks[index]);
}

int workingDays(Month month) {
    const DateRange days = month.days();
    int count = 0;
    // Qt counts Monday as 1 and Sunday as 7. Public holidays count as days to be worked.
    for (QDate day = days.first; day <= days.last; day = day.addDays(1))
        count += day.dayOfWeek() <= Qt::Friday;
    return count;
}

Month monthsBefore(Month month, int count) {
    // Counting from the first of the month avoids days that the target month lacks, and carries
    // over the year: one month before January 2024 is December 2023.
    const QDate day = month.days().first.addMonths(-count);
    return {day.year(), day.month()};
}

Month monthJustEnded(QDate today) {
    return monthsBefore({today.year(), today.month()}, 1);
}

} // namespace firm::sample
