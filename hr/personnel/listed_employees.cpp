#include "hr/personnel/listed_employees.h"

#include <algorithm>

namespace firm::hr {

Rows listedEmployees(Database& database, const Select& chosen) {
    Rows employees = database.rows(chosen.where("zgid<>''").orderBy({"zgid"}));
    const auto repeated = std::ranges::unique(employees, {}, [](const Row& row) { return row["zgid"].key(); });
    employees.erase(repeated.begin(), repeated.end());
    return employees;
}

} // namespace firm::hr
