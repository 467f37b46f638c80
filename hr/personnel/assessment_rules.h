#pragma once

#include <QString>
#include <array>
#include <optional>
#include <span>

namespace firm::hr {

// The totals that earn one grade, both ends included.
struct GradeBand {
    double lowest;
    double highest;
    QString grade;
};

// Where bands overlap the first one counts.
std::optional<QString> gradeOf(double total, std::span<const GradeBand> bands);

struct Assessment {
    double total = 0;
    QString grade;
};

// One employee's assessments, at most one for each quarter.
struct QuarterlyAssessments {
    std::array<std::optional<Assessment>, 4> quarters;

    // Replaces an earlier assessment of that quarter. One under any other name is left out.
    void enter(const QString& quarterName, const Assessment& assessment);
    // Over the quarters that were assessed, as a whole number. Nothing if the totals add up to 0.
    std::optional<double> average() const;
};

} // namespace firm::hr
