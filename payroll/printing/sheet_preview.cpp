#include "payroll/printing/sheet_preview.h"

#include "payroll/printing/print_runs.h"
#include "platform/report/preview_window.h"

namespace firm::payroll {

void prnt(Client& client, Form2& sheet) {
    const BusyCursor busy;
    SheetPreview preview = sheetPreview(client);
    if (preview.lastDepartment)
        sheet.listPastTheEnd(*preview.lastDepartment);
    previewReport(std::move(preview.report), client.settings, &sheet);
}

} // namespace firm::payroll
