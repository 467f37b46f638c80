/*
 * Stages the monthly canteen reports from the meal summary. stageEmployeeMeals() sums the summary
 * by employee, drops those already staged for the month and writes the rest department by
 * department. The two department reports share stageByDepartment(), which sums by department, adds
 * the lines not yet staged and closes with a total; a DepartmentReport tells it the table,
 * departments, clock and figures. Each of the three holds the run lock from its first read to its
 * last write.
 */
#include "hr/canteen/meal_reports_run.h"

#include "hr/canteen/meal_rules.h"
#include "hr/canteen/meal_summary_run.h"
#include "hr/frame/all_departments.h"
#include "hr/frame/stored_keys.h"
#include "platform/data/bulk_writer.h"
#include "platform/text/text.h"

#include <QMap>
#include <QSet>

namespace firm::hr {
namespace {

const Select employeesByNumber =
    Select("tzg").columns({"bmid", "zgid"}).where("zgid is not null").orderBy({"zgid"});

// Of a row whose first columns are the amountColumns.
MealAmounts amountsIn(const Row& row) {
    MealAmounts amounts;
    int column = 0;
    // Expects the free column of each meal right before its charged one; another order in
    // amountColumns would swap the figures without any error.
    for (MealAmount& meal : amounts.meals) {
        meal.free = row[column++].number();
        meal.charged = row[column++].number();
    }
    return amounts;
}

enum class Zeros { Blank, Written };

Values withFigures(Values row, const Figures& figures, Zeros zeros = Zeros::Blank) {
    // A zero becomes null unless zeros are to be written: 0 and 5 give null and 5, but stay 0 and
    // 5 with Zeros::Written.
    for (const double figure : figures)
        row.emplace_back(figure == 0 && zeros == Zeros::Blank ? std::nullopt : std::optional(figure));
    return row;
}

struct EmployeeMeals {
    Value number;
    Value name;
    MealAmounts amounts;
};

QHash<QString, EmployeeMeals> mealsByEmployee(Database& database, Month month) {
    QHash<QString, EmployeeMeals> employees;
    const Select summary = mealSummaryOf(month).where("zgid is not null");
    database.forEach(summary.columns(amountColumns + QStringList{"zgid", "zgname"}), [&](const Row& row) {
        const Value& number = row["zgid"];
        EmployeeMeals& employee = employees[number.key()];
        // A null number marks an entry the hash has just made, as the query leaves out null
        // numbers. Number and name come from the employee's first row; later rows only add
        // amounts.
        if (employee.number.isNull())
            employee = {number, row["zgname"]};
        employee.amounts += amountsIn(row);
    });
    return employees;
}

QHash<QString, QStringList> employeesByDepartment(Database& database) {
    QHash<QString, QStringList> numbers;
    database.forEach(employeesByNumber, [&](const Row& row) { numbers[row[0].key()] << row[1].key(); });
    return numbers;
}

// How one of the two reports by department differs from the other.
struct DepartmentReport {
    Select staged; // the rows of its table that keep a department from being added again
    Select departments;
    std::optional<QString> clock; // nothing: all clocks, and the summary rows without one
    Record labels;                // what every row holds besides the month, the department and the figures
    QStringList figureColumns;
    Figures (*figuresOf)(const MealAmounts&);
    Zeros zerosInTotal = Zeros::Blank;
};

QMap<QString, MealAmounts> mealsByDepartment(Database& database, Month month,
                                             const std::optional<QString>& clock) {
    QMap<QString, MealAmounts> departments;
    const Select summary = mealSummaryOf(month).columns(amountColumns + QStringList{"bmid", "arrid"});
    database.forEach(summary, [&](const Row& row) {
        // clockOf() has passed the wanted number through numberKey() as well, so both sides have
        // the same form.
        if (!clock || numberKey(row["arrid"].text()) == *clock)
            departments[row["bmid"].key()] += amountsIn(row);
    });
    return departments;
}

void stageByDepartment(Database& database, Month month, const DepartmentReport& report) {
    QMap<QString, MealAmounts> meals = mealsByDepartment(database, month, report.clock);
    QSet<QString> staged = keysIn(database, report.staged, "bmid");

    // Code, name and month, then the labels, then the figures: write() builds its rows in this
    // same order, and the two must change together.
    QStringList columns{"bmid", "bmname", "cmonth"};
    for (const auto& label : report.labels)
        columns << label.first;
    BulkWriter writer(database, report.staged.table(), columns + report.figureColumns);
    const auto write = [&](const Value& code, const Value& name, const MealAmounts& amounts, Zeros zeros) {
        Values row{code, name, month.number};
        for (const auto& label : report.labels)
            row.push_back(label.second);
        writer.add(withFigures(row, report.figuresOf(amounts), zeros));
    };

    MealAmounts total;
    const auto addLine = [&](const Value& code, const Value& name, const MealAmounts& amounts) {
        // Added before the test, so a department staged by an earlier run still counts in the
        // total.
        total += amounts;
        if (!staged.contains(code.key()))
            write(code, name, amounts, Zeros::Blank);
        staged.insert(code.key());
    };
    // Taken out, so that a code that stands twice in tbm enters the total once.
    for (const Row& department : database.rows(report.departments))
        addLine(department["bmid"], department["bmname"], meals.take(department["bmid"].key()));
    // What is left belongs to codes that report.departments does not hold. Departments without
    // meals have been through addLine() too, with empty amounts.
    if (!meals.isEmpty()) {
        MealAmounts others;
        for (const MealAmounts& ofUnknownCode : meals)
            others += ofUnknownCode;
        addLine("其他", "", others); // a line without a code would outlast the emptying of the table
    }
    // Written directly, because addLine() would add the total to itself and leave the line out
    // once one is staged.
    write("本月", "合计", total, report.zerosInTotal);
    writer.finish();
}

QString clockOf(Database& database, const QString& canteen) {
    const std::optional<Row> row = database.firstRow(Select("ftset").whereEquals("ftname", canteen));
    if (!row)
        throw Failure(canteen.isEmpty() ? "请选择餐厅" : "卡钟设置中没有餐厅" + quoted(canteen));
    // An empty clock number would match the summary rows that have none, so it ends the run before
    // anything is written.
    if ((*row)["arrid"].key().isEmpty())
        throw Failure("卡钟设置中餐厅" + quoted(canteen) + "没有卡钟编号");
    return numberKey((*row)["arrid"].text());
}

} // namespace

void stageEmployeeMeals(Database& database, Month month, const std::optional<QString>& department,
                        const Progress& progress) {
    const Select chosen = department ? allDepartments.whereEquals("bmid", *department) : allDepartments;
    const QString monthKey = month.summaryKey();
    database.underRunLock([&] {
        QHash<QString, EmployeeMeals> unstaged = mealsByEmployee(database, month);
        // Only rows of this month count as staged, so the same employee can be listed for several
        // months.
        for (const QString& number : keysIn(database, Select("ftcrp").whereEquals("kqmonth", monthKey), "zgid"))
            unstaged.remove(number);
        const QHash<QString, QStringList> staff = employeesByDepartment(database);

        BulkWriter writer(database, "ftcrp", QStringList{"zgid", "zgname", "bmname", "kqmonth"} + amountColumns);
        const auto addEmployees = [&](const QStringList& numbers, const Value& departmentName) {
            int done = 0;
            for (const QString& number : numbers) {
                // take() removes the employee, so a number met twice is written once. One without
                // meals, or staged already, comes back with a null number and gets no row.
                if (const EmployeeMeals employee = unstaged.take(number); !employee.number.isNull())
                    writer.add(withFigures({employee.number, employee.name, departmentName, monthKey},
                                           freeAndCharged(employee.amounts)));
                progress(++done, int(numbers.size()));
            }
        };
        for (const Row& row : database.rows(chosen.orderBy({"bmid"})))
            addEmployees(staff.value(row["bmid"].key()), row["bmname"]);
        // Employees without a department belong to the full run only, and get an empty department
        // name.
        if (!department) {
            QStringList others;
            for (const Row& employee : peopleWithoutDepartment(database, employeesByNumber))
                others << employee["zgid"].key();
            addEmployees(others, "");
        }
        writer.finish();
    });
}

void stageDepartmentMeals(Database& database, Month month, const QString& canteen) {
    database.underRunLock([&] {
        // Only rows of the same canteen keep a department out, whatever their month, so several
        // canteens can stand side by side in the table.
        stageByDepartment(database, month,
                          {.staged = Select("bmftc").whereEquals("ftname", canteen),
                           .departments = allDepartments,
                           .clock = clockOf(database, canteen),
                           .labels = {{"ftname", canteen}},
                           .figureColumns = {"xc", "xcm", "zc", "zcm", "wc", "wcm", "yc", "ycm", "cm"},
                           .figuresOf = countsAndAmounts,
                           .zerosInTotal = Zeros::Written});
    });
}

void stageDepartmentDeductions(Database& database, Month month) {
    database.underRunLock([&] {
        // With no clock set, the meals of all canteens are added up. A department already in
        // bmftk, for whatever month, gets no new line.
        stageByDepartment(database, month,
                          {.staged = Select("bmftk"),
                           .departments = allDepartments.orderBy({"bmid"}),
                           .figureColumns = {"cxm", "czm", "cwm", "cym"},
                           .figuresOf = chargedOnly});
    });
}

} // namespace firm::hr
