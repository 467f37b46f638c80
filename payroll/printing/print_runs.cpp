/*
 * Runs the payroll prints. Each one reads the working payroll, fills a staging table and builds a
 * report from a template that is given the pay month. The salary table and the pay slips also
 * update the archive, in the same transaction as staging and output. The salary table does this
 * department by department, the pay slips all at once. Bank lists and the sheet preview do not
 * touch the archive; they go through stagedReport, which keeps the staged rows even when the
 * template fails.
 */
#include "payroll/printing/print_runs.h"

#include "payroll/computation/payroll_columns.h"
#include "payroll/printing/bank_list_rules.h"
#include "payroll/printing/month_archive.h"
#include "platform/data/bulk_writer.h"
#include "platform/report/printing.h"
#include "platform/text/text.h"

#include <QDir>
#include <span>

namespace firm::payroll {
namespace {

const Select workingPayroll("vupayroll");

// The pay month for the headings, also of a row that lacks it. A payroll that was brought back from the archive
// may span several.
Record monthFields(Database& database) {
    // The query has no grouping, so it gives one row even for an empty payroll and front() is
    // valid. Null months fail the condition just as empty ones do.
    const Row span = database.rows("select min(yearmon), max(yearmon) from vupayroll where yearmon<>''").front();
    // A single month stands alone; 202401 and 202403 would give 202401～202403.
    const QString months = span[0].key() == span[1].key() ? span[0].key() : span[0].key() + "～" + span[1].key();
    return {{"months", months}, {"yearmon", months}};
}

// What `stage` has written is kept even if the template turns out to be unusable.
Report stagedReport(Client& client, const QString& templateFile, const Record& fields, const Handler& stage) {
    std::optional<Report> report;
    // Holds a template failure until the locked work has ended normally. Thrown inside, it would
    // undo what was staged. A failure of the staging itself is not caught and does leave the lock.
    std::exception_ptr failure;
    client.database.underRunLock([&] {
        stage();
        try {
            report.emplace(client.database, QDir(client.settings.payrollReportFolder).filePath(templateFile),
                           fields);
        } catch (const Failure&) {
            failure = std::current_exception();
        }
    });
    if (failure)
        std::rethrow_exception(failure);
    return std::move(*report);
}

// Empties the staging table first, so that a report shows only the rows of its own run. The caller
// adds the rows and calls finish().
BulkWriter refill(Database& database, const QString& stagingTable, const QStringList& columns) {
    database.remove(Select(stagingTable));
    return {database, stagingTable, columns};
}

// In the order of the employees' numbers, but for the preview.
std::vector<PayrollValues> readPayroll(Database& database, Print print) {
    // byDepartment keeps this order within each department, so the employees come out by number
    // there too.
    const Select select = print == Print::Preview ? workingPayroll : workingPayroll.orderBy({"num"});
    std::vector<PayrollValues> rows;
    database.forEach(select.columns(payrollColumnNames()),
                     [&](const Row& row) { rows.push_back(asRead(print, row.values())); });
    return rows;
}

void stage(Database& database, Print print, std::span<const Department> departments,
           const Progress& progress = noProgress) {
    BulkWriter staging = refill(database, "vupayrollprn", QStringList{"id"} + payrollColumnNames());
    int done = 0;
    // Reports 0 first, so that the total is known even when there is nothing to stage.
    progress(done, int(departments.size()));
    for (const Department& department : departments) {
        progress(++done, int(departments.size()));
        for (const PayrollPrintRow& row : printRows(print, department))
            staging.add(row);
    }
    staging.finish();
}

// The chosen rows in the steps by which the bar moves: departments or, within one department, employees.
std::vector<Department> chosenForSlips(std::vector<PayrollValues> rows, const SharedVariables& choice) {
    if (choice.printKind == PrintKind::All)
        return byDepartment(Print::PaySlips, std::move(rows));
    const QString number = trimBlanks(choice.printNum);
    const QString unit = trimBlanks(choice.printUnit);
    std::vector<Department> employees;
    for (const PayrollValues& row : rows) {
        // The first row with this number is the whole answer, also where the employee has several
        // rows.
        if (choice.printKind == PrintKind::Employee && row[Num].key() == number)
            return {Department{row}};
        // Each employee becomes a group of one, which moves the bar once per employee. A unit that
        // no row has gives an empty list.
        if (choice.printKind == PrintKind::Department && trimBlanks(row[Unit].text()) == unit)
            employees.push_back({row});
    }
    return employees;
}

// Runs `work`, which stages, archives and sends out one report, as one transaction, so that the archive changes
// only once the pages have gone out: a failure or a kill leaves at most these pages sent but not archived. The
// message of a failure then says, by `archive`, what the archive holds.
void sentAndArchived(Database& database, const Handler& work, const std::function<QString()>& archive) {
    try {
        database.underRunLock(work);
    } catch (const UnknownOutcome&) {
        throw; // whether the archive took these pages is not known, and the message says so
    } catch (const Failure& failure) {
        // The archive text is asked for only now, after the transaction has ended, so it can use
        // what the work recorded on its way.
        throw Failure(failure.message() + "\n" + archive());
    }
}

QString departmentName(const Department& department) {
    const QString name = trimBlanks(department.front()[Unit].text());
    return name.isEmpty() ? "无部门" : name;
}

// What the archive holds of a salary table that stopped after `done` departments, the next one `sent` or not.
QString archivedUpTo(const std::vector<Department>& departments, int done, bool sent) {
    // With 2 of 5 departments done, the text names the second, at index 1. If the next one was
    // sent, it is at index 2.
    QString holds = done == 0 ? QString("存档没有改变。")
                              : QString("存档已更新到第 %1 个部门%2为止（共 %3 个部门）。")
                                    .arg(done)
                                    .arg(quoted(departmentName(departments[size_t(done - 1)])))
                                    .arg(departments.size());
    if (sent)
        holds += "\n部门" + quoted(departmentName(departments[size_t(done)])) + "已经列印，但没有存档。";
    return holds;
}

Transfers collectTransfers(Database& database, const Progress& progress) {
    Transfers transfers;
    database.underRunLock([&] {
        // Payroll and accounts are read under the same lock that covers the staging, so the
        // transfers and vubankprn1 agree.
        transfers =
            transfersOf(database.rows(workingPayroll.columns({"yearmon", "num", "total"}).orderBy({"num"})),
                        database.rows(Select("vubank")));
        BulkWriter staging =
            refill(database, "vubankprn1", {"yearmon", "regi", "num", "name", "bankseu", "bankacc", "mon"});
        int done = 0;
        progress(done, int(transfers.size()));
        // The names are bound by position, so they must follow the order of the fields in
        // Transfer.
        for (const auto& [yearmon, regi, num, name, bankseu, bankacc, mon] : transfers) {
            progress(++done, int(transfers.size()));
            staging.add({yearmon, regi, num, name, bankseu, bankacc, mon});
        }
        staging.finish();
    });
    return transfers;
}

// Stages the rounded lines of one category and their total. The category itself is not a column
// here; prng puts it in the heading.
void stageCategory(Database& database, const Transfers& category) {
    BulkWriter staging = refill(database, "vubankprn", {"yearmon", "num", "name", "bankseu", "bankacc", "mon"});
    for (const Transfer& line : listedWithTotal(category))
        staging.add({line.yearmon, line.num, line.name, line.bankseu, line.bankacc, line.mon});
    staging.finish();
}

} // namespace

void prns(Client& client, const Progress& progress) {
    Database& database = client.database;
    std::vector<PayrollValues> rows = readPayroll(database, Print::SalaryTable);
    // The archive takes its copy of all rows before they are moved into the departments on the
    // next line.
    MonthArchive archive(database, rows);
    const std::vector<Department> departments = byDepartment(Print::SalaryTable, std::move(rows));
    const Record fields = monthFields(database);
    const QString templatePath = QDir(client.settings.payrollReportFolder).filePath("vu.rpt");
    int done = 0;
    progress(done, int(departments.size()));
    for (const Department& department : departments) {
        progress(done + 1, int(departments.size()));
        // Lives outside the work so that the failure text can still read it. It turns true only
        // after printing, so a failure while the transaction is being completed is told apart from
        // one before the pages went out.
        bool sent = false;
        // One transaction per department: if the third fails, the first two stay printed and
        // archived.
        sentAndArchived(
            database,
            [&] {
                stage(database, Print::SalaryTable, {&department, 1});
                archive.arcpost({&department, 1});
                printReport(Report(database, templatePath, fields), client.settings);
                sent = true;
            },
            [&] { return archivedUpTo(departments, done, sent); });
        // Counts only departments whose transaction has succeeded; archivedUpTo relies on that.
        ++done;
    }
}

void paySlips(Client& client, const Progress& progress, const std::function<void(Report)>& show) {
    Database& database = client.database;
    Record fields = monthFields(database);
    if (client.shared.printKind == PrintKind::Department)
        fields["unit"] = trimBlanks(client.shared.printUnit); // for the heading, should it have no rows
    sentAndArchived(
        database,
        [&] {
            // Read inside the transaction, so the slips and the archived rows come from the same
            // state of the payroll.
            std::vector<PayrollValues> rows = readPayroll(database, Print::PaySlips);
            MonthArchive archive(database, rows);
            const std::vector<Department> steps = chosenForSlips(std::move(rows), client.shared);
            // A single employee is one step, for which the bar is not moved.
            stage(database, Print::PaySlips, steps,
                  client.shared.printKind == PrintKind::Employee ? noProgress : progress);
            // Archiving comes before the report is shown, so a failure to archive stops the slips
            // from going out.
            archive.arcpost(steps);
            show(Report(database, QDir(client.settings.payrollReportFolder).filePath("vuse.rpt"), fields));
        },
        [] { return QString("存档没有改变。"); });
}

void prng(Client& client, const Progress& progress, const std::function<void(Report)>& show) {
    Record fields = monthFields(client.database);
    for (const Transfers& category : byCategory(collectTransfers(client.database, progress))) {
        const QString regi = trimBlanks(category.front().regi);
        fields["regi"] = regi.isEmpty() ? "未指定" : regi;
        // Every category refills the same staging table, so its report is built and shown before
        // the next category is staged.
        show(stagedReport(client, "bank.rpt", fields, [&] { stageCategory(client.database, category); }));
    }
}

SheetPreview sheetPreview(Client& client) {
    Database& database = client.database;
    // Stays empty when the payroll has no rows.
    std::optional<Select> lastDepartment;
    Report report = stagedReport(client, "vu.rpt", monthFields(database), [&] {
        const std::vector<Department> departments =
            byDepartment(Print::Preview, readPayroll(database, Print::Preview));
        stage(database, Print::Preview, departments);
        // Departments are in ascending order, so the last is the one with the highest name. Its
        // key fills both placeholders; if it is empty, rows with a null unit are selected as well.
        if (!departments.empty())
            lastDepartment = workingPayroll.where("unit=? or (unit is null and ?='')",
                                                  Values(2, departments.back().back()[Unit].key()));
    });
    return {std::move(report), lastDepartment};
}

} // namespace firm::payroll
