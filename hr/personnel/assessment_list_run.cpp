/*
 * Builds the quarterly assessment list in khcrp and turns it into a report. reportAssessments
 * holds the run lock around three steps: filling the table, making the report from it and emptying
 * it. fillAssessmentList reads the code names, the grade bands and the assessments into memory,
 * deletes the old rows and then writes one line for each chosen employee. The figures on a line
 * come from appendFigures, which relies on the rules of QuarterlyAssessments and gradeOf.
 */
#include "hr/personnel/assessment_list_run.h"

#include "hr/frame/code_tables.h"
#include "hr/personnel/listed_employees.h"
#include "platform/data/bulk_writer.h"

namespace firm::hr {

namespace {

Select chosenEmployees(Database& database, const AssessmentListCriteria& criteria) {
    // Without a department name the condition gets a null. In SQL bmid=null is never true, so the
    // number range alone then chooses.
    const std::optional<QString> department =
        criteria.departmentName.isEmpty() ? std::nullopt : departments.codeOf(database, criteria.departmentName);
    return Select("tzg")
        .columns({"zgid", "zgname", "bmid", "jobid", "workdate", "writedate"})
        .where("zgid between ? and ? or bmid=?", {criteria.firstNumber, criteria.lastNumber, department});
}

// Of each employee's assessments of a quarter only the last counts, however old, so the database picks those out
// of the years through the index of number and quarter.
QHash<QString, QuarterlyAssessments> assessmentsByEmployee(Database& database) {
    QHash<QString, QuarterlyAssessments> all;
    // The row indexes below follow the order of these columns, so a change to one needs the same
    // change to the other.
    database.forEach(Select("khrecord")
                         .columns({"zgid", "jdname", "mcount", "djname"})
                         .where(database.engine().lastOfEachGroup("khrecord", {"zgid", "jdname"})),
                     [&](const Row& row) {
                         all[row[0].key()].enter(row[1].key(), {row[2].number(), row[3].text()});
                     });
    return all;
}

// f1, d1 to f4, d4, and then fc, dc.
void appendFigures(Values& line, const QuarterlyAssessments& assessments, std::span<const GradeBand> bands) {
    for (const std::optional<Assessment>& quarter : assessments.quarters) {
        // A missing quarter and a total of 0 both leave the figure null, but an assessment of 0
        // keeps its grade and still counts in the average: 80, none, 0 and 91 give 171 / 3 = 57.
        const auto [total, grade] = quarter.value_or(Assessment());
        line.insert(line.end(), {total == 0 ? Value() : total, grade});
    }
    // The grade belongs to the rounded average, not to the exact one. Without an average both
    // fields stay null.
    const std::optional<double> average = assessments.average();
    line.insert(line.end(), {average, average ? gradeOf(*average, bands) : std::nullopt});
}

} // namespace

std::vector<GradeBand> loadGradeBands(Database& database) {
    std::vector<GradeBand> bands;
    // A band lacking either end cannot be compared with a total, so it is left out here.
    for (const Row& row : database.rows(Select("djset").where("startm is not null and endm is not null")))
        bands.push_back({row["startm"].number(), row["endm"].number(), row["djname"].text()});
    return bands;
}

void fillAssessmentList(Database& database, const AssessmentListCriteria& criteria) {
    // reportAssessments calls this while it already holds the run lock, so underRunLock has to
    // allow nesting.
    database.underRunLock([&] {
        const CodeNames departmentNames(database, departments);
        const CodeNames positionNames(database, positions);
        const std::vector<GradeBand> bands = loadGradeBands(database);
        const QHash<QString, QuarterlyAssessments> assessments = assessmentsByEmployee(database);

        database.remove(Select("khcrp"));
        BulkWriter list(database, "khcrp",
                        {"zgid", "zgname", "bmname", "jobname", "workdate", "writedate", "f1", "d1", "f2", "d2",
                         "f3", "d3", "f4", "d4", "fc", "dc"});
        for (const Row& employee : listedEmployees(database, chosenEmployees(database, criteria))) {
            // The values go by position: these six, two for each of the four quarters and two for
            // the average make up the 16 columns named above.
            Values line{employee["zgid"],
                        employee["zgname"],
                        departmentNames[employee["bmid"]],
                        positionNames[employee["jobid"]],
                        employee["workdate"],
                        employee["writedate"]};
            // For an employee without assessments value() gives an empty set, so the line is still
            // written, with no figures.
            appendFigures(line, assessments.value(employee["zgid"].key()), bands);
            list.add(line);
        }
        list.finish();
    });
}

Report reportAssessments(Client& client, const AssessmentListCriteria& criteria) {
    std::optional<Report> report;
    client.database.underRunLock([&] {
        fillAssessmentList(client.database, criteria);
        // The report has to be made before the next step takes away the rows it is made from.
        report = assessmentListStaging.report(client);
        assessmentListStaging.empty(client.database);
    });
    return std::move(*report);
}

} // namespace firm::hr
