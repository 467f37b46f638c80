/*
 * Selects a staging table's rows for listing and emptying, and builds its Report from template,
 * subject and today's date.
 */
#include "hr/frame/report_staging.h"

#include <QDir>

namespace firm::hr {

Select ReportStaging::rows() const {
    // In SQL a null fails this comparison too, so rows with a null key are left out.
    return key.isEmpty() ? Select(table) : Select(table).where(bracketed(key) + "<>''");
}

Report ReportStaging::report(Client& client, const ReportSubject& subject) const {
    return {client.database,
            QDir(client.settings.hrReportFolder).filePath(templateFile),
            {{"department", subject.department}, {"month", subject.month}, {"today", client.today()}}};
}

} // namespace firm::hr
