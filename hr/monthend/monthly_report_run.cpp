#include "hr/monthend/monthly_report_run.h"

#include "hr/frame/code_tables.h"
#include "hr/frame/stored_keys.h"
#include "platform/data/bulk_writer.h"
#include "platform/text/numbers.h"

#include <QSet>

namespace firm::hr {
namespace {

const QStringList roundedFigures{"pkq", "pjb", "xjb", "jjb", "realkq"};
const QStringList copiedFigures{"klast", "kfast", "lastkq", "txiu",  "gonsan", "binja",
                                "sija",  "hunja", "sanja",  "canja", "kuag"};
const QStringList stagedColumns =
    QStringList{"zgid", "zgname", "bmname", "kqmonth"} + roundedFigures + copiedFigures;

// A zero stays blank on paper, but a figure that only rounds to zero shows.
Values stagedRow(const Row& summary, const QString& department) {
    Values row{summary["zgid"], summary["zgname"], department, summary["kqmonth"]};
    for (const QString& column : roundedFigures + copiedFigures) {
        const double figure = summary[column].number();
        if (figure == 0)
            row.emplace_back();
        else
            row.emplace_back(roundedFigures.contains(column) ? roundHalfEven(figure, 1) : figure);
    }
    return row;
}

void stage(Database& database, Month month, const QString& code, const std::function<bool(const Row&)>& wanted,
           const Progress& progress) {
    const QString department = departments.nameOf(database, code).value_or("");
    const Rows summaries =
        database.rows(Select("kqcount").whereEquals("kqmonth", month.summaryKey()).whereEquals("bmid", code));
    BulkWriter staged(database, monthlyReportStaging.table, stagedColumns);
    int done = 0;
    progress(done, int(summaries.size()));
    for (const Row& summary : summaries) {
        if (wanted(summary))
            staged.add(stagedRow(summary, department));
        progress(++done, int(summaries.size()));
    }
    staged.finish();
}

} // namespace

std::vector<Report> reportDepartment(Client& client, Month month, const QString& code, const Progress& progress) {
    Database& database = client.database;
    std::vector<Report> reports;
    database.underRunLock([&] {
        QSet<QString> staged = keysIn(
            database, Select(monthlyReportStaging.table).whereEquals("kqmonth", month.summaryKey()), "zgid");
        const auto isNew = [&](const Row& summary) {
            const qsizetype before = staged.size();
            staged.insert(summary["zgid"].key());
            return staged.size() > before;
        };
        for (const Row& department : database.rows(Select("tbm").whereEquals("bmid", code))) {
            stage(database, month, department["bmid"].text(), isNew, progress);
            reports.push_back(monthlyReportStaging.report(client));
        }
    });
    return reports;
}

std::vector<Report> reportAllDepartments(Client& client, Month month, const Progress& progress) {
    Database& database = client.database;
    std::vector<Report> reports;
    const auto everyRow = [](const Row& /*summary*/) { return true; };
    database.underRunLock([&] {
        monthlyReportStaging.empty(database);
        for (const Row& department : database.rows(Select("tbm").where("bmid<>''"))) {
            stage(database, month, department["bmid"].text(), everyRow, progress);
            reports.push_back(monthlyReportStaging.report(client));
            monthlyReportStaging.empty(database);
        }
    });
    return reports;
}

} // namespace firm::hr
