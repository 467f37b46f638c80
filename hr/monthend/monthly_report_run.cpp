/*
 * Copies a month's summary rows from kqcount into a staging table, department by department, and
 * makes a report from that table after each batch. Both runs work under the database's run lock,
 * since they share the one staging table. The run for one department adds to what is already
 * staged, while the run over all departments empties the table before its first batch and after
 * each report.
 */
#include "hr/monthend/monthly_report_run.h"

#include "hr/frame/all_departments.h"
#include "hr/frame/code_tables.h"
#include "hr/frame/stored_keys.h"
#include "platform/data/bulk_writer.h"
#include "platform/text/numbers.h"

#include <QSet>

namespace firm::hr {
namespace {

// Only these are rounded, to one decimal. The copied figures below go to paper as they stand.
const QStringList roundedFigures{"pkq", "pjb", "xjb", "jjb", "realkq"};
const QStringList copiedFigures{"klast", "kfast", "lastkq", "txiu",  "gonsan", "binja",
                                "sija",  "hunja", "sanja",  "canja", "kuag"};
// stagedRow fills its values by position in this same order, so a change here needs the matching
// change there.
const QStringList stagedColumns =
    QStringList{"zgid", "zgname", "bmname", "kqmonth"} + roundedFigures + copiedFigures;

// A zero stays blank on paper, but a figure that only rounds to zero shows.
Values stagedRow(const Row& summary, const QString& department) {
    Values row{summary["zgid"], summary["zgname"], department, summary["kqmonth"]};
    for (const QString& column : roundedFigures + copiedFigures) {
        // The test takes the unrounded figure: a pkq of 0.04 is not 0, so it is stored as 0.0,
        // whereas an exact 0 leaves an empty value.
        const double figure = summary[column].number();
        if (figure == 0)
            row.emplace_back();
        else
            row.emplace_back(roundedFigures.contains(column) ? roundHalfEven(figure, 1) : figure);
    }
    return row;
}

Select summariesOf(Month month) {
    return Select("kqcount").whereEquals("kqmonth", month.summaryKey());
}

using Wanted = std::function<bool(const Row&)>;

bool everyRow(const Row& /*summary*/) {
    return true;
}

// Adds the wanted summary rows to the staging table, and makes the report of all that it then holds.
Report stagedReport(Client& client, const ReportSubject& subject, const Rows& summaries, const Wanted& wanted,
                    const Progress& progress) {
    BulkWriter staged(client.database, monthlyReportStaging.table, stagedColumns);
    int done = 0;
    progress(done, int(summaries.size()));
    for (const Row& summary : summaries) {
        if (wanted(summary))
            staged.add(stagedRow(summary, subject.department));
        // Rows passed over count too, so the progress reaches its end even when nothing is added.
        progress(++done, int(summaries.size()));
    }
    // The report is made from the table, so the rows must be written out first.
    staged.finish();
    return monthlyReportStaging.report(client, subject);
}

Report departmentReport(Client& client, Month month, const Row& department, const Wanted& wanted,
                        const Progress& progress) {
    const QString code = department["bmid"].text();
    return stagedReport(client, {departments.nameOf(client.database, code).value_or(""), month.summaryKey()},
                        client.database.rows(summariesOf(month).whereEquals("bmid", code)), wanted, progress);
}

} // namespace

std::vector<Report> reportDepartment(Client& client, Month month, const QString& code, const Progress& progress) {
    Database& database = client.database;
    std::vector<Report> reports;
    database.underRunLock([&] {
        // Read under the lock, so that no other run under it can stage rows between this reading
        // and the adding.
        QSet<QString> staged = keysIn(
            database, Select(monthlyReportStaging.table).whereEquals("kqmonth", month.summaryKey()), "zgid");
        const auto isNew = [&](const Row& summary) {
            // Inserting a key that is already there leaves the set's size as it was. Growth
            // therefore marks an employee not yet staged, and a second row with the same zgid is
            // passed over.
            const qsizetype before = staged.size();
            staged.insert(summary["zgid"].key());
            return staged.size() > before;
        };
        // A code that matches no department row gives an empty list of reports.
        for (const Row& department : database.rows(Select("tbm").whereEquals("bmid", code)))
            reports.push_back(departmentReport(client, month, department, isNew, progress));
    });
    return reports;
}

std::vector<Report> reportAllDepartments(Client& client, Month month, const Progress& progress) {
    Database& database = client.database;
    std::vector<Report> reports;
    database.underRunLock([&] {
        // Rows left by an earlier run for one department would otherwise show in the first report.
        monthlyReportStaging.empty(database);
        for (const Row& department : database.rows(allDepartments)) {
            reports.push_back(departmentReport(client, month, department, everyRow, progress));
            monthlyReportStaging.empty(database);
        }
        // These people share one report with a blank department name.
        if (const Rows others = peopleWithoutDepartment(database, summariesOf(month)); !others.empty()) {
            reports.push_back(stagedReport(client, {"", month.summaryKey()}, others, everyRow, progress));
            monthlyReportStaging.empty(database);
        }
    });
    return reports;
}

} // namespace firm::hr
