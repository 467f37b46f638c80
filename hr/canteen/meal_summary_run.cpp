#include "hr/canteen/meal_summary_run.h"

#include "hr/canteen/meal_rules.h"
#include "platform/data/bulk_writer.h"

#include <QSet>

namespace firm::hr {
namespace {

using EmployeeAtClock = std::pair<QString, QString>;

QHash<EmployeeAtClock, MealAmounts> mealsEaten(Database& database, DateRange days) {
    QHash<EmployeeAtClock, MealAmounts> eaten;
    database.forEach("select zgid, arrid, cbid, sum(gf), sum(zf) from ftkq "
                     "where kqdate between ? and ? and gf is not null and zf is not null "
                     "group by zgid, arrid, cbid",
                     {days.first, days.last}, [&](const Row& row) {
                         const std::optional<size_t> place = MealAmounts::placeOf(row[2].text());
                         if (!place)
                             return;
                         MealAmount& amount = eaten[{row[0].key(), row[1].key()}].meals[*place];
                         amount.free += mealPrice * row[3].number();
                         amount.charged += mealPrice * row[4].number();
                     });
    return eaten;
}

QSet<EmployeeAtClock> alreadySummed(Database& database, Month month) {
    QSet<EmployeeAtClock> summed;
    database.forEach(mealSummaryOf(month).columns({"zgid", "arrid"}).inAnyOrder(), [&](const Row& row) {
        summed.insert({row[0].key(), numberKey(row[1].text())});
    });
    return summed;
}

} // namespace

Select mealSummaryOf(Month month) {
    return Select("ftcount").whereEquals("kmonth", month.summaryKey());
}

std::optional<Select> summariseMeals(Database& database, Month month, const Progress& progress) {
    std::optional<Select> lastRow;
    database.underRunLock([&] {
        const Rows employees = database.rows(Select("tzg").columns({"zgid", "zgname", "bmid"}).where("zgid<>''"));
        const Rows clocks = database.rows(Select("ftset").columns({"arrid"}).where("arrid<>''"));
        const int total = int(employees.size());
        progress(0, total);
        const QHash<EmployeeAtClock, MealAmounts> eaten = mealsEaten(database, month.days());
        QSet<EmployeeAtClock> summed = alreadySummed(database, month);
        const QString monthKey = month.summaryKey();

        BulkWriter writer(database, "ftcount",
                          QStringList{"zgid", "zgname", "bmid", "kmonth", "arrid"} + amountColumns);
        int done = 0;
        for (const Row& employee : employees) {
            for (const Row& clock : clocks) {
                const EmployeeAtClock key{employee[0].key(), numberKey(clock[0].text())};
                if (summed.contains(key))
                    continue;
                summed.insert(key);
                Values row{employee[0], employee[1], employee[2], monthKey, clock[0]};
                const Figures figures = freeAndCharged(eaten.value(key));
                row.insert(row.end(), figures.begin(), figures.end());
                writer.add(row);
            }
            progress(++done, total);
        }
        writer.finish();
        if (!employees.empty() && !clocks.empty())
            lastRow = mealSummaryOf(month)
                          .whereEquals("zgid", employees.back()[0])
                          .whereEquals("arrid", clocks.back()[0]);
    });
    return lastRow;
}

} // namespace firm::hr
