/*
 * Assigns canteen punches to meals and marks them as free or charged. analyseMeals() loads the
 * meal windows once, then takes the days that have punches one by one: analyseDay() sets each
 * punch against the windows and the employee's worked span of that day, and passes the result to
 * one shared writer. All of this runs under the run lock.
 */
#include "hr/canteen/meal_analysis_run.h"

#include "platform/data/bulk_writer.h"

namespace firm::hr {
namespace {

// So that a mistyped year does not send the run through thousands of empty days.
std::vector<QDate> daysWithPunches(Database& database, DateRange range) {
    std::vector<QDate> days;
    database.forEach("select distinct kqdate from ftkq where kqdate between ? and ? order by kqdate",
                     {range.first, range.last}, [&](const Row& row) { days.push_back(row[0].date()); });
    return days;
}

QHash<QString, WorkedSpan> workedSpans(Database& database, QDate day) {
    QHash<QString, WorkedSpan> spans;
    database.forEach("select zgid, starttime, endtime from worktime where workdate=?", {day}, [&](const Row& row) {
        spans.insert(row[0].key(), {row[1].number(), row[2].number()});
    });
    return spans;
}

void analyseDay(Database& database, QDate day, const MealWindows& windows, BulkWriter& writer) {
    struct Meal {
        qint64 punch;
        const MealWindow* window;
        bool free;
    };
    const QHash<QString, WorkedSpan> worked = workedSpans(database, day);
    std::vector<Meal> meals;
    // The meals are gathered first, so the query on ftkq has ended before updates of the same rows
    // are handed to the writer. An employee without a worktime row is judged by a default
    // WorkedSpan.
    database.forEach("select row_id, zgid, kqtime from ftkq where kqdate=?", {day}, [&](const Row& row) {
        if (const MealWindow* window = windowAt(windows, row[2].number()))
            meals.push_back({row[0].id(), window, window->isFreeAfter(worked.value(row[1].key()))});
    });
    for (const Meal& meal : meals)
        writer.add({meal.punch, meal.window->type, meal.free ? 1 : 0, meal.free ? 0 : 1});
}

} // namespace

MealWindows loadMealWindows(Database& database) {
    MealWindows windows;
    database.forEach(Select("fttime").where("fttid<>''"), [&](const Row& row) {
        // Times become minutes of the day: 11 and 30 give 690.
        windows.emplace_back(row["fttid"].text(), 60 * row["stimeh"].number() + row["stimem"].number(),
                             60 * row["etimeh"].number() + row["etimem"].number(), row["settime"].number());
    });
    return windows;
}

void analyseMeals(Database& database, DateRange range, const Progress& progress) {
    database.underRunLock([&] {
        const MealWindows windows = loadMealWindows(database);
        // Each row added starts with the row_id of the punch; the values of the columns named here
        // follow it.
        BulkWriter writer(database, "ftkq", {"cbid", "gf", "zf"}, BulkWriter::Mode::Update);
        for (const QDate day : daysWithPunches(database, range)) {
            progress(int(range.first.daysTo(day)), range.days());
            analyseDay(database, day, windows, writer);
        }
        writer.finish();
    });
    // The loop reports each day before its work, so the end is reported here, also when no day had
    // punches.
    progress(range.days(), range.days());
}

} // namespace firm::hr
