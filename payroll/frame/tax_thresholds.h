#pragma once

#include "platform/data/database.h"

namespace firm::payroll {

// Pay up to these amounts is not taxed.
struct TaxThresholds {
    double twse = 4000; // expatriate staff
    double cnse = 1000; // domestic staff
};

// From the first row of vu4; what it lacks keeps the standard amount.
TaxThresholds loadTaxThresholds(Database& payroll);
// Writes these columns of that row. A missing row is created with the standard amounts first.
void saveTaxThresholds(Database& payroll, const Record& changed);

} // namespace firm::payroll
