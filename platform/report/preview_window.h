#pragma once

#include "platform/report/report.h"

class QWidget;

namespace firm {

// Opens one more modeless window "ReportPreview", with the buttons first, previous, next, last, zoomOut, zoomIn,
// print and close. It belongs to the opener's window, so it takes input while that is modal, and goes with it.
void previewReport(Report report, const Settings& settings, QWidget* opener);

} // namespace firm
