/*
 * Fills the HR database of the sample firm with master data, personnel records and manual
 * attendance entries. Each writer names its columns and hands a function to fill, which turns an
 * employee, shift or similar item into rows; the values must stand in the order of the columns
 * named. Random details come from dice made for one employee and one table, so the same plan gives
 * the same firm, and a change to one table's rolls leaves the others alone.
 */
#include "tools/sample/tables.h"
#include "tools/sample/working_day.h"

namespace firm::sample {
namespace {

// What the employee file and the file of those who have left have in common.
const QString fileColumns = "zgid zgname sex workdate bmid writedate jobid jobcid jobj borth jaddress marry "
                            "lxname lxtel sfid studyid banlid xzl";

// Piecework decides first, whatever the grade. Of the others, grades below 5 get "2", the same
// limit at which writeSalaryChanges multiplies a step's pay by 22.
QString salaryCategory(const Employee& employee) {
    return employee.onPiecework() ? "3" : employee.position.grade < 5 ? "2" : "1";
}

// Serves both present and former staff. The values follow fileColumns one by one, and lastColumn
// fills the one column the caller appends to that list.
Values fileRow(const Employee& employee, const Value& lastColumn) {
    static const QStringList counties{"湖南省衡阳市衡南县", "四川省南充市仪陇县",
                                      "河南省信阳市固始县", "江西省赣州市于都县",
                                      "安徽省阜阳市临泉县", "贵州省黔东南苗族侗族自治州黎平县"};
    static const QStringList villages{"青山乡石桥村", "河口镇柳林村", "城关镇建设路", "白云乡向阳村"};
    Dice dice = diceFor(employee, "tzg");
    // Everybody is at least 18 years plus their grade old on joining: in grade 3 that is 21, and
    // up to 4000 days, about eleven years, more.
    const QDate born = employee.joined.addYears(-18 - employee.position.grade).addDays(-dice.between(0, 4000));
    // Rolled one by one into variables, because C++ does not fix the order in which the operands
    // of + are evaluated. The values in the braces below are evaluated from left to right, so
    // their rolls keep their order too. A roll added in between changes the ones after it.
    const QString address = dice.oneOf(counties);
    const QString village = dice.oneOf(villages);
    // No region has the code 99, so the identity number is nobody's.
    const QString identity = "990101" + born.toString("yyyyMMdd") + dice.digits(4);
    return {employee.number,
            employee.name,
            QString::number(dice.between(1, 2)),
            employee.joined,
            employee.department.code,
            employee.confirmed(),
            employee.position.code,
            employee.position.grade,
            QString::number(employee.step),
            born,
            address + village + QString::number(dice.between(1, 199)) + "号",
            dice.percent(45) ? "1" : "2",
            personName(dice),
            "0100-" + dice.digits(7),
            identity,
            QString::number(employee.education),
            employee.department.shiftClass,
            salaryCategory(employee),
            lastColumn};
}

// An employee's record begins with number, name, department and position.
Values recordOf(const Employee& employee, const Values& rest) {
    Values row{employee.number, employee.name, employee.department.code, employee.position.code};
    row.insert(row.end(), rest.begin(), rest.end());
    return row;
}

// One for each quarter of the year that has begun.
void writeAssessments(Database& hr, const Staff& staff, Month month) {
    // Rounds up to the quarter that has begun: May gives (5 + 2) / 3 = 2, December 14 / 3 = 4. The
    // tables jd and djset must be filled beforehand; with jd empty no assessment is written.
    const Rows quarters = hr.rows(Select("jd").limit((month.number + 2) / 3));
    const Rows bands = hr.rows(Select("djset"));
    // Both ends of a band belong to it, and the first that fits is taken. Totals can run from 58 −
    // 5 = 53 to 96 + 5 = 101; one that fits no band gets an empty value.
    const auto bandOf = [&](int total) {
        for (const Row& band : bands)
            if (band["startm"].number() <= total && total <= band["endm"].number())
                return band["djname"];
        return Value();
    };
    fill(hr, "khrecord", "zgid zgname bmid jobid maker addm mcount djname jdname sdate", staff,
         [&](BulkWriter& rows, const Employee& employee) {
             Dice dice = diceFor(employee, "khrecord");
             for (const Row& quarter : quarters) {
                 const int mark = dice.between(58, 96);
                 const int added = dice.percent(20) ? dice.between(-5, 5) : 0;
                 // Dated the 25th of the quarter's last month, but no later than the plan's month:
                 // in May the first quarter gets 25 March and the second, still running, 25 May.
                 const QDate day(month.year, std::min(3 * quarter["jdid"].whole(), month.number), 25);
                 if (employee.atWork() && dice.percent(95))
                     rows.add(recordOf(employee,
                                       {mark, added, mark + added, bandOf(mark + added), quarter["jdname"], day}));
             }
         });
}

void writeRewardsAndPenalties(Database& hr, const Staff& staff, QDate lastDay) {
    struct Kind {
        QString code;
        QString name;
        QString reason;
    };
    const std::vector<Kind> kinds{{"1", "嘉奖", "提出改善提案并获采用"},
                                  {"2", "记功", "及时排除设备隐患"},
                                  {"3", "警告", "未按规定佩戴防护用品"},
                                  {"4", "记过", "擅离岗位造成停线"}};
    // The same list supplies the names here and the codes below, so every code used in jc has its
    // entry in jcset.
    fill(hr, "jcset", "jcid jcname", kinds, [](BulkWriter& rows, const Kind& kind) {
        rows.add({kind.code, kind.name});
    });
    fill(hr, "jc", "zgid zgname bmid jobid su jcid sdate", staff, [&](BulkWriter& rows, const Employee& employee) {
        Dice dice = diceFor(employee, "jc");
        // The kind is rolled before it is known whether it is needed. Moving the 12 percent test
        // ahead of it would change which employees get an entry.
        const Kind kind = dice.oneOf(kinds);
        if (dice.percent(12))
            rows.add(recordOf(employee, {kind.reason, kind.code, lastDay.addDays(-dice.between(0, 360))}));
    });
}

void writeSalaryChanges(Database& hr, const Staff& staff) {
    fill(hr, "xzhd",
         "zgid zgname bmid jobid sxdate studyid workdate writedate jobc jobj xzid beizu "
         "xben xjob xhouse xmange xfull xother xcount xzl",
         staff, [](BulkWriter& rows, const Employee& employee) {
             const int grade = employee.position.grade;
             // Below grade 5 the step's pay is for a day and is multiplied by 22 days; from grade
             // 5 on it is taken as it stands.
             const double base = stepPay(grade, employee.step) * (grade < 5 ? 22 : 1);
             // The total in xcount is the base plus the items listed before it: 60 + 80 + 0 + 50 +
             // 0 = 190. Whoever changes one of them must change the 190 too.
             if (employee.onGradePay() && diceFor(employee, "xzhd").percent(30))
                 rows.add(recordOf(employee, {employee.joined.addYears(1), QString::number(employee.education),
                                              employee.joined, employee.confirmed(), grade, employee.step,
                                              "X" + employee.number, "年度调薪", base, 60, 80, 0, 50, 0,
                                              base + 190, salaryCategory(employee)}));
         });
}

} // namespace

void writeMasterData(Database& hr, const Staff& staff) {
    fill(hr, "tbm", "bmid bmname bmmc_e", departments, [](BulkWriter& rows, const Department& department) {
        const bool direct = department.work == Work::Shop || department.work == Work::Piecework;
        rows.add({department.code, department.name, direct ? "直接" : "间接"});
    });
    fill(hr, "tjob", "jobid jobname", positions, [](BulkWriter& rows, const Position& position) {
        rows.add({position.code, position.name});
    });
    fill(hr, "tstudy", "studyid studyname",
         {{"1", "初中"}, {"2", "高中"}, {"3", "中专"}, {"4", "大专"}, {"5", "本科"}, {"6", "硕士"}});
    fill(hr, "banstype", "bid bname bstarth bstartm bstime bendh bendm bendtime banlid", shifts,
         [](BulkWriter& rows, const Shift& shift) {
             // A shift may run past midnight, its end then counting on beyond the day. An end of
             // 1800 minutes is 06:00 on the next day and is stored as 360, so an end smaller than
             // the start marks such a shift.
             const int end = shift.end % minutesPerDay;
             rows.add({shift.code, shift.name, shift.start / 60, shift.start % 60, shift.start, end / 60, end % 60,
                       end, shift.shiftClass});
         });
    fill(hr, "fttime", "fttid fttname stimeh stimem etimeh etimem settime", mealTimes,
         [](BulkWriter& rows, const MealTime& time) {
             rows.add({time.code, time.name, time.start / 60, time.start % 60, time.end / 60, time.end % 60,
                       time.threshold});
         });
    fill(hr, "ftset", "ftname arrid", {{"餐厅一", "1"}, {"餐厅二", "2"}, {"餐厅三", "3"}});
    fill(hr, "tzg", fileColumns + " htdate", staff, [](BulkWriter& rows, const Employee& employee) {
        rows.add(fileRow(employee, dateText(employee.joined)));
    });
    fill(hr, "kh", "zgid zgname lskh", staff, [](BulkWriter& rows, const Employee& employee) {
        rows.add({employee.number, employee.name, QString::fromLatin1(employee.card)});
    });
}

void writePersonnelRecords(Database& hr, const Staff& staff, const Plan& plan) {
    const DateRange days = plan.month.days();
    fill(hr, "tzglz", fileColumns + " lzd", formerStaffOf(plan), [&](BulkWriter& rows, const Employee& employee) {
        // The leaving date is 1 to 200 days before the month begins, so nobody in this table
        // leaves during the month itself.
        rows.add(fileRow(employee, days.first.addDays(-diceFor(employee, "tzglz").between(1, 200))));
    });
    fill(hr, "zsred", "zgid zgname bmid jobid sdate", staff, [](BulkWriter& rows, const Employee& employee) {
        if (employee.livesIn)
            rows.add(recordOf(employee, {employee.joined}));
    });
    writeAssessments(hr, staff, plan.month);
    writeRewardsAndPenalties(hr, staff, days.last);
    writeSalaryChanges(hr, staff);
}

// Goes through every day of the month for each employee and writes a row only where workingDay
// yields an entry. An end after midnight is wrapped as for the shifts, while date and weekday
// remain those of the day the work began. The weekday counts from 1 for Monday to 7 for Sunday and
// has to agree with wdate, which is why repeatHistory works it out anew for its copies.
void writeManualEntries(Database& hr, const Staff& staff, Month month) {
    const DateRange days = month.days();
    fill(hr, "kqwrite", "zgid zgname bmid wdate stimeh stimem stime etimeh etimem etime ctime kqlid kqbeizu wweek",
         staff, [&](BulkWriter& rows, const Employee& employee) {
             for (QDate date = days.first; date <= days.last; date = date.addDays(1))
                 if (const std::optional<Entry> entry = workingDay(employee, date).entry) {
                     const int end = entry->end % minutesPerDay;
                     rows.add({employee.number, employee.name, employee.department.code, date, entry->start / 60,
                               entry->start % 60, entry->start, end / 60, end % 60, end, entry->hours,
                               entry->category, entry->remark, date.dayOfWeek()});
                 }
         });
}

} // namespace firm::sample
