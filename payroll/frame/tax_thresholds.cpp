/*
 * Reads and writes the two tax-free amounts kept in the first row of vu4, falling back to the
 * standard ones in TaxThresholds.
 */
#include "payroll/frame/tax_thresholds.h"

#include "platform/data/data_control.h"

namespace firm::payroll {

TaxThresholds loadTaxThresholds(Database& payroll) {
    const TaxThresholds standard;
    const std::optional<Row> row = payroll.firstRow(Select("vu4"));
    const auto stored = [&](const QString& column, double otherwise) {
        // Each column falls back by itself: with twse null and cnse stored as 1500, the result is
        // 4000 and 1500.
        return row && !(*row)[column].isNull() ? (*row)[column].number() : otherwise;
    };
    return {stored("twse", standard.twse), stored("cnse", standard.cnse)};
}

void saveTaxThresholds(Database& payroll, const Record& changed) {
    payroll.underRunLock([&] {
        DataControl stored(payroll);
        stored.open(Select("vu4"));
        if (const TaxThresholds standard; stored.isEmpty())
            stored.append({{"twse", standard.twse}, {"cnse", standard.cnse}});
        stored.save(changed);
    });
}

} // namespace firm::payroll
