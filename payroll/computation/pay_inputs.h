#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <array>
#include <map>
#include <vector>

// Everything that one month's pay is worked out from. An empty column has been read as 0 or as the empty text.
namespace firm::payroll {

// A row of the HR client's monthly summary.
struct Attendance {
    QString zgid, zgname, bmid;
    double pkq = 0;                          // days to be worked
    double pjb = 0, xjb = 0, jjb = 0;        // overtime hours on working days, rest days and holidays
    double klast = 0, kfast = 0;             // days late, days left early
    double kuag = 0;                         // days absent
    double lastkq = 0;                       // missed punches, weighed as an hour each
    double sija = 0, binja = 0, canja = 0;   // hours of personal, sick and maternity leave
    double gonsan = 0, hunja = 0, sanja = 0; // hours of injury, marriage and bereavement leave
    double gonti = 0;                        // hours of work stoppage
};

struct EmployeeGrade {
    double grade = 0;
    double step = 0;
    bool supervisor = false;
    double other = 0;
};

struct GradePay {
    std::array<double, 16> steps{}; // step 0 is probation
    double post = 0, supervisor = 0, housing = 0;
    double workdayRate = 0, restDayRate = 0, holidayRate = 0; // per hour of overtime
};

struct VariablePay {
    double mkr1 = 0, mkr2 = 0, mkr3 = 0, mkr4 = 0;
};

// One employee's deductions of the month; kre is an adjustment that is added.
struct DeductWork {
    double bn = 0, prem = 0, subv = 0, kop = 0, hotel = 0, other = 0, kre = 0, mrple = 0;
};

// The monthly pay of an expatriate or of a fixed-pay employee.
struct StandingPay {
    QString unit, num, name;
    double cour = 0, post = 0, manag = 0, house = 0, other = 0;
};

struct Bracket {
    double from = 0, to = 0; // both included
    double percent = 0;
    double quickDeduction = 0;
};

// The hashes go by employee number or department code without trailing blanks.
struct PayInputs {
    QString yearmon;
    std::vector<Attendance> attendance;
    QHash<QString, QString> departmentNames;
    QSet<QString> pieceWorkDepartments;
    QHash<QString, EmployeeGrade> employeeGrades;
    std::map<double, GradePay> gradePay;
    QHash<QString, double> dailyPostPay;
    QHash<QString, VariablePay> variablePay;
    QHash<QString, DeductWork> deductions;
    std::vector<StandingPay> expatriates;
    std::vector<StandingPay> fixedPay;
    std::vector<Bracket> domesticBrackets; // both with the lowest first
    std::vector<Bracket> expatriateBrackets;
    double domesticThreshold = 0;
    double expatriateThreshold = 0;
};

} // namespace firm::payroll
