/*
 * Makes up the staff from the plan. makeEmployee seeds its dice from the seed and the index alone,
 * so a larger firm with the same seed and month begins with the same people as a smaller one.
 * Departments and positions come from two fixed tables, by share or, for the first few, from a
 * list of given posts. Each employee holds references into these tables, so the tables must stay
 * in place and unchanged as long as a Staff is in use.
 */
#include "tools/sample/staff.h"

#include "platform/data/failure.h"

#include <QStringList>
#include <algorithm>

namespace firm::sample {

// The shares add up to 100. Each shiftClass must also occur in shifts, because shiftOf takes a
// remainder by the number of shifts found for it.
const std::vector<Department> departments{
    {"01", "总经理室", Work::Office, "01", 1},
    {"02", "人事行政部", Work::Office, "01", 3},
    {"03", "财务部", Work::Office, "01", 2},
    {"04", "业务部", Work::Office, "01", 3},
    {"05", "产品研发与工艺工程部", Work::Office, "01", 4},
    {"06", "品管部", Work::Shop, "01", 7},
    {"07", "仓储部", Work::Shop, "01", 6},
    {"08", "冲压车间", Work::Shop, "02", 14},
    {"09", "注塑车间", Work::Shop, "03", 15},
    {"10", "装配一车间", Work::Shop, "01", 17},
    {"11", "装配二车间", Work::Piecework, "01", 14},
    {"12", "包装车间", Work::Piecework, "01", 9},
    {"13", "动力保全课", Work::Shop, "04", 4},
    {"99", "停薪留职", Work::Suspended, "01", 1},
};

// The monthly attendance summary leaves out w8 and w10 to w12.
const std::vector<Position> positions{
    {"w1", "作业员", 1, false, Pay::Grade, 46},
    {"w2", "技工", 3, false, Pay::Grade, 24},
    {"w3", "班长", 4, true, Pay::Grade, 8},
    {"w4", "文员", 5, false, Pay::Grade, 8},
    {"w5", "工程师", 6, false, Pay::Grade, 5},
    {"w6", "组长", 7, true, Pay::Grade, 3},
    {"w7", "课长", 8, true, Pay::Grade, 2},
    {"w9", "高级专员", 9, false, Pay::GradeAndFixed, 2},
    {"w8", "顾问", 10, false, Pay::Fixed, 1},
    {"w10", "经理", 10, true, Pay::Expatriate, 1},
    {"w11", "副总经理", 11, true, Pay::Expatriate, 0},
    {"w12", "总经理", 12, true, Pay::Expatriate, 0},
};

namespace {

// Department and position of the first employees, so that even a small firm has one of every kind.
const std::vector<std::pair<QString, QString>> firstPosts{
    {"01", "w12"}, {"10", "w1"}, {"10", "w7"}, {"11", "w1"}, {"03", "w9"}, {"08", "w2"},  {"09", "w1"},
    {"13", "w2"},  {"99", "w1"}, {"05", "w8"}, {"02", "w4"}, {"08", "w3"}, {"01", "w11"},
};

template <class Row>
const Row& withCode(const std::vector<Row>& rows, const QString& code) {
    // The result of find is used unchecked, so each code in firstPosts must exist in its table.
    return *std::ranges::find(rows, code, &Row::code);
}

// Draws again until the position suits the department. Offices take grade 5 and up, the suspended
// need plain grade pay, and the shops take a higher grade in 40 percent of the draws. The shares
// in positions are thus weights for a draw, not the make-up of the finished staff.
const Position& positionIn(const Department& department, Dice& dice) {
    for (;;) {
        const Position& position = dice.byShare(positions);
        const bool fits = department.work == Work::Office      ? position.grade >= 5
                          : department.work == Work::Suspended ? position.pay == Pay::Grade
                                                               : position.grade < 5 || dice.percent(40);
        if (fits)
            return position;
    }
}

Employee makeEmployee(const Plan& plan, int index, QString number) {
    Dice dice = Dice(plan.seed).of(index);
    // Former staff start at index 9999, far past this list, so their posts are always drawn.
    const bool given = index < std::ssize(firstPosts);
    const Department& department =
        given ? withCode(departments, firstPosts[size_t(index)].first) : dice.byShare(departments);
    const Position& position =
        given ? withCode(positions, firstPosts[size_t(index)].second) : positionIn(department, dice);
    // Everyone has been here for over a year, so the staff is the same in each of twelve months.
    const int daysServed = dice.between(400, 4000);
    // The initializers run in this order: the name is drawn before the card, and dice is copied
    // after all the draws. The card ends in 10000 plus the index, which keeps it unique. Apart
    // from probation the step runs from 400 / 260 = 1 to 4000 / 260 = 15, the range of the pay
    // table. The cap on education matters for grade 12, where 3 + 4 would give 7.
    return {.number = std::move(number),
            .name = personName(dice),
            .card = "00" + dice.digits(3).toLatin1() + QByteArray::number(10000 + index),
            .department = department,
            .position = position,
            .step = dice.percent(3) ? 0 : daysServed / 260,
            .joined = plan.month.days().last.addDays(-daysServed),
            .education = std::min(6, dice.between(1, 3) + position.grade / 3),
            .crew = dice.between(0, 5),
            .livesIn = position.grade < 8 && dice.percent(55),
            .dice = dice};
}

} // namespace

Staff staffOf(const Plan& plan) {
    // The upper bound keeps numbers at four digits and indexes below 9999, where formerStaffOf
    // begins.
    if (plan.employees < 1 || plan.employees > mostEmployees)
        throw Failure(QString("员工人数须在 1 到 %1 之间。").arg(mostEmployees));
    Staff staff;
    for (int index = 0; index < plan.employees; ++index)
        staff.push_back(makeEmployee(plan, index, QString::number(index + 1).rightJustified(4, u'0')));
    return staff;
}

Staff formerStaffOf(const Plan& plan) {
    Staff staff;
    // The <= gives even the smallest firm one former employee. The largest has 9999 / 25 + 1 =
    // 400, so the number after the L stays at three digits.
    for (int index = 0; index <= plan.employees / 25; ++index)
        staff.push_back(
            makeEmployee(plan, mostEmployees + index, "L" + QString::number(index + 1).rightJustified(3, u'0')));
    return staff;
}

QString personName(Dice& dice) {
    static const QString surnames =
        "王李张刘陈杨黄赵吴周徐孙马朱胡郭何高林罗郑梁谢宋唐许韩冯邓曹彭曾肖田董袁潘蒋蔡余";
    // One QChar is drawn at a time, so these strings may hold only characters that take a single
    // UTF-16 unit.
    static const QString givenNames =
        "伟芳娜敏静丽强磊军洋勇艳杰娟涛明超秀霞平刚桂英华玉兰建文志国海燕春红小晓金梅永庆德雪";
    static const QStringList doubleSurnames{"欧阳", "司马", "上官", "诸葛"};
    static const QStringList longNames{"阿依古丽·买买提", "艾尔肯·吐尔逊", "乌兰其其格", "扎西次仁旺堆"};
    // About one name in 200 is much longer than the rest, or has a dot in it. Names may repeat;
    // the number is what tells employees apart.
    if (dice.percent(0.5))
        return dice.oneOf(longNames);
    QString name = dice.percent(2) ? dice.oneOf(doubleSurnames) : QString(dice.oneOf(surnames));
    for (int length = dice.percent(75) ? 2 : 1; length > 0; --length)
        name += dice.oneOf(givenNames);
    return name;
}

double stepPay(int grade, int step) {
    // Grade 4 at step 0 gives 22 + 20 = 42 a day, and grade 5 at step 10 gives 1000 + 300 = 1300 a
    // month.
    return grade < 5 ? 22 + 5 * grade + 0.5 * step : 1000 + 450 * (grade - 5) + 6 * grade * step;
}

} // namespace firm::sample
