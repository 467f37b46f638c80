#pragma once

#include "platform/data/database.h"

namespace firm::hr {

// The chosen rows of tzg as a printed list takes them: in the order of their numbers, each number once, and nobody
// without a number.
Rows listedEmployees(Database& database, const Select& chosen);

} // namespace firm::hr
