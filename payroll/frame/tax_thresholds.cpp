#include "payroll/frame/tax_thresholds.h"

namespace firm::payroll {

TaxThresholds loadTaxThresholds(Database& payroll) {
    const TaxThresholds standard;
    const std::optional<Row> row = payroll.firstRow(Select("vu4"));
    const auto stored = [&](const QString& column, double otherwise) {
        return row && !(*row)[column].isNull() ? (*row)[column].number() : otherwise;
    };
    return {stored("twse", standard.twse), stored("cnse", standard.cnse)};
}

} // namespace firm::payroll
