/*
 * Fills the working table vupayroll, either by computing a month or by copying archived rows. A
 * run reads its inputs from both databases into one PayInputs, has computePayroll turn them into
 * rows, and only then swaps the table's content. The reload does its copying inside the database
 * with one insert. Both work under the run lock and take their column list from
 * payrollColumnNames(), which keeps names and values in step.
 */
#include "payroll/computation/payroll_run.h"

#include "payroll/computation/pay_rules.h"
#include "payroll/frame/tax_thresholds.h"
#include "platform/data/bulk_writer.h"

namespace firm::payroll {
namespace {

const Select workingPayroll("vupayroll");

template <class Read>
auto loadAll(Database& database, const Select& select, Read read) {
    std::vector<std::invoke_result_t<Read, Row>> all;
    database.forEach(select, [&](const Row& row) { all.push_back(read(row)); });
    return all;
}

// Where several rows carry a key, the first one counts.
template <class Read>
auto loadByKey(Database& database, const Select& select, const QString& key, Read read) {
    // Rows with a null key are left out, and lookups go by key(), not by the raw text.
    QHash<QString, std::invoke_result_t<Read, Row>> byKey;
    database.forEach(select, [&](const Row& row) {
        if (!row[key].isNull() && !byKey.contains(row[key].key()))
            byKey.insert(row[key].key(), read(row));
    });
    return byKey;
}

// The returned function refers to the row without copying it, so it may be used only while that
// row lives.
auto numbersOf(const Row& row) {
    return [&row](const QString& column) { return row[column].number(); };
}

// The values fill the fields by position. Two numbers swapped here, or two fields swapped in
// Attendance, would still compile and put hours or days under the wrong name.
Attendance attendanceOf(const Row& row) {
    const auto of = numbersOf(row);
    return {row["zgid"].text(), row["zgname"].text(), row["bmid"].text(), of("pkq"),   of("pjb"),    of("xjb"),
            of("jjb"),          of("klast"),          of("kfast"),        of("kuag"),  of("lastkq"), of("sija"),
            of("binja"),        of("canja"),          of("gonsan"),       of("hunja"), of("sanja"),  of("gonti")};
}

EmployeeGrade employeeGradeOf(const Row& row) {
    const auto of = numbersOf(row);
    // Only the exact text 是 makes a manager; an empty or different text gives false.
    return {of("g"), of("r"), row["manager"].text() == "是", of("other")};
}

GradePay gradePayOf(const Row& row) {
    const auto of = numbersOf(row);
    // The first step comes from nua, the others from the column with their index: steps[3] is read
    // from t3. A longer steps array therefore needs further t columns in the table.
    GradePay pay{{of("nua")}, of("mey"), of("mag"), of("house"), of("addhr"), of("addda"), of("addta")};
    for (size_t step = 1; step < pay.steps.size(); ++step)
        pay.steps.at(step) = of("t" + QString::number(step));
    return pay;
}

VariablePay variablePayOf(const Row& row) {
    const auto of = numbersOf(row);
    return {of("mkr1"), of("mkr2"), of("mkr3"), of("mkr4")};
}

DeductWork deductionsIn(const Row& row) {
    const auto of = numbersOf(row);
    return {of("bn"), of("prem"), of("subv"), of("kop"), of("hotel"), of("other"), of("kre"), of("mrple")};
}

StandingPay standingPayOf(const Row& row) {
    const auto of = numbersOf(row);
    return {row["unit"].text(), row["num"].text(), row["name"].text(), of("cour"),
            of("post"),         of("manag"),       of("house"),        of("other")};
}

// A bracket that lacks either bound is left out, and the rest come in ascending order of their
// lower bound.
std::vector<Bracket> loadBrackets(Database& payroll, const QString& table) {
    const Select bounded = Select(table).where("moneystr is not null and moneyend is not null");
    return loadAll(payroll, bounded.orderBy({"moneystr"}), [](const Row& row) {
        const auto of = numbersOf(row);
        return Bracket{of("moneystr"), of("moneyend"), of("men"), of("tea")};
    });
}

// Only the attendance, vu5 and vu6 are limited to the month; the other tables selected here are
// read whole, whichever month is run. The attendance is found by summaryKey(), the payroll tables
// by payKey(), so the two keys must not be exchanged.
PayInputs loadInputs(Database& payroll, Database& hr, Month month) {
    const auto ofTheMonth = [&](const QString& table) {
        return Select(table).whereEquals("yearmon", month.payKey());
    };
    const TaxThresholds thresholds = loadTaxThresholds(payroll);
    PayInputs inputs{
        .yearmon = month.payKey(),
        .attendance = loadAll(hr, Select("kqcount").whereEquals("kqmonth", month.summaryKey()), attendanceOf),
        .departmentNames =
            loadByKey(hr, Select("tbm"), "bmid", [](const Row& row) { return row["bmname"].text(); }),
        .employeeGrades = loadByKey(payroll, Select("vu3"), "num", employeeGradeOf),
        .dailyPostPay =
            loadByKey(payroll, Select("vupost"), "num", [](const Row& row) { return row["post"].number(); }),
        .variablePay = loadByKey(payroll, ofTheMonth("vu6"), "num", variablePayOf),
        .deductions = loadByKey(payroll, ofTheMonth("vu5"), "num", deductionsIn),
        .expatriates = loadAll(payroll, Select("vutaiwan").orderBy({"num"}), standingPayOf),
        .fixedPay = loadAll(payroll, Select("vufast").orderBy({"num"}), standingPayOf),
        .domesticBrackets = loadBrackets(payroll, "vucn"),
        .expatriateBrackets = loadBrackets(payroll, "vutw"),
        .domesticThreshold = thresholds.cnse,
        .expatriateThreshold = thresholds.twse,
    };
    payroll.forEach(Select("vu7").where("num is not null"),
                    [&](const Row& row) { inputs.pieceWorkDepartments << row["num"].key(); });
    payroll.forEach(Select("vu2").where("na1 is not null"),
                    [&](const Row& row) { inputs.gradePay.emplace(row["na1"].number(), gradePayOf(row)); });
    return inputs;
}

} // namespace

void runPayroll(Database& payroll, Database& hr, Month month, const Progress& progress) {
    payroll.underRunLock([&] {
        const PayInputs inputs = loadInputs(payroll, hr, month);
        // The bar counts the month's summaries alone, so that it fills and the months kept cost nothing.
        progress(0, int(inputs.attendance.size()));
        const std::vector<PayrollRow> rows = computePayroll(inputs, progress);

        // The old rows go only after the new ones are complete in memory, so an error while
        // loading or computing comes before vupayroll is touched.
        payroll.remove(workingPayroll);
        // The writer gets names here and bare values below; they fit because values() follows the
        // order of payrollColumnNames().
        BulkWriter writer(payroll, workingPayroll.table(), payrollColumnNames());
        for (const PayrollRow& row : rows)
            writer.add(row.values());
        writer.finish();
    });
}

bool reloadFromArchive(Database& payroll, const Select& archived) {
    // One expression for each column: yearmon becomes coalesce of its value and '', yespay
    // coalesce of its value and 0. Built in the order of the insert's column list, as the two are
    // matched by position.
    QStringList copies;
    for (const QString& name : payrollColumnNames())
        copies << "coalesce(" + bracketed(name) + (textColumnNames.contains(name) ? ",'')" : ",0)");
    bool found = false;
    payroll.underRunLock([&] {
        // Checked before the delete, so that a condition without matches leaves the working rows
        // alone. The return below leaves only the lambda; the caller then gets false.
        found = payroll.exists(archived);
        if (!found)
            return;
        payroll.remove(workingPayroll);
        // The three texts go into one arg() call, which replaces the markers in a single pass, so
        // a percent sign within one of them is not taken for a marker. The values of the condition
        // travel separately.
        payroll.execute(QString("insert into vupayroll (%1) select %2 %3 order by row_id")
                            .arg(bracketed(payrollColumnNames()), copies.join(u','), archived.fromClause()),
                        archived.values());
    });
    return found;
}

} // namespace firm::payroll
