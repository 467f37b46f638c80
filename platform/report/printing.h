#pragma once

#include "platform/report/report.h"

namespace firm {

// One print job: a new PDF in the installation's PDF folder or, where there is none, pages on the default printer.
// The PDFs' names sort in the order they were printed. Throws Failure.
void printReport(const Report& report, const Settings& settings);

} // namespace firm
