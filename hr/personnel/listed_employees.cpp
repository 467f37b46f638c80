/*
 * Reads the chosen employees in the order of their numbers and drops rows without a number or with
 * a repeated one.
 */
#include "hr/personnel/listed_employees.h"

#include <algorithm>

namespace firm::hr {

Rows listedEmployees(Database& database, const Select& chosen) {
    Rows employees = database.rows(chosen.where("zgid<>''").orderBy({"zgid"}));
    const auto sameNumber = [](const Row& one, const Row& other) {
        return one["zgid"].key() == other["zgid"].key();
    };
    // std::unique removes only neighbouring duplicates, so this depends on the ordering by zgid
    // above. The first row of each number stays.
    employees.erase(std::unique(employees.begin(), employees.end(), sameNumber), employees.end());
    return employees;
}

} // namespace firm::hr
