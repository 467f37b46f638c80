#pragma once

#include "tools/sample/dice.h"
#include "tools/sample/sample_firm.h"

#include <vector>

namespace firm::sample {

enum class Work { Office, Shop, Piecework, Suspended };

struct Department {
    QString code;
    QString name;
    Work work;
    QString shiftClass;
    int share; // percent of the staff
};

enum class Pay {
    Grade,
    GradeAndFixed, // the payroll run merges the two
    Fixed,
    Expatriate,
};

struct Position {
    QString code;
    QString name;
    int grade; // below 5 paid by the day; from 10 on not on the clock
    bool supervises;
    Pay pay;
    int share; // percent of the staff
};

extern const std::vector<Department> departments;
extern const std::vector<Position> positions;

struct Employee {
    QString number;
    QString name;
    QByteArray card;
    const Department& department;
    const Position& position;
    int step; // within the grade; 0 is probation
    QDate joined;
    int education; // 1 to 6
    int crew;      // decides the rota and the usual canteen
    bool livesIn;
    Dice dice; // for whatever else is made up about this employee

    QDate confirmed() const { return joined.addMonths(3); }
    bool onGradePay() const { return position.pay == Pay::Grade || position.pay == Pay::GradeAndFixed; }
    bool atWork() const { return department.work != Work::Suspended; }
    bool onPiecework() const { return department.work == Work::Piecework && position.grade < 5; }
};

using Staff = std::vector<Employee>;

// Numbered from 0001. Throws Failure if the plan's size is out of range.
Staff staffOf(const Plan& plan);

// Those who have left: one for every 25 on the staff, with numbers that no one on the staff has.
Staff formerStaffOf(const Plan& plan);

QString personName(Dice& dice);

// The pay table: for a day below grade 5, for a month from there on.
double stepPay(int grade, int step);

} // namespace firm::sample
