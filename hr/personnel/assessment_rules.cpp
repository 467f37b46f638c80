/*
 * Files an employee's assessments by quarter, averages them and finds the grade for a total. The
 * name's position in the fixed list of four is also the index into quarters.
 */
#include "hr/personnel/assessment_rules.h"

#include "platform/text/numbers.h"
#include <QStringList>

namespace firm::hr {

std::optional<QString> gradeOf(double total, std::span<const GradeBand> bands) {
    for (const GradeBand& band : bands)
        if (band.lowest <= total && total <= band.highest)
            return band.grade;
    // A total between two bands earns nothing: with bands 60 to 79 and 80 to 100, 79.5 has no
    // grade until it is rounded.
    return {};
}

void QuarterlyAssessments::enter(const QString& quarterName, const Assessment& assessment) {
    static const QStringList names{"第一季度", "第二季度", "第三季度", "第四季度"};
    if (const qsizetype quarter = names.indexOf(quarterName); quarter >= 0)
        quarters[size_t(quarter)] = assessment;
}

std::optional<double> QuarterlyAssessments::average() const {
    double sum = 0;
    int assessed = 0;
    for (const std::optional<Assessment>& quarter : quarters) {
        if (quarter) {
            sum += quarter->total;
            ++assessed;
        }
    }
    // A sum of 0 also covers the case of no assessed quarter, which would otherwise divide by 0.
    // Halves go to the even number: 80 and 85 average 82.5 and give 82.
    return sum == 0 ? std::nullopt : std::optional(roundHalfEven(sum / assessed));
}

} // namespace firm::hr
