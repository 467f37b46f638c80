#include "payroll/frame/department_rows_run.h"

#include "platform/data/bulk_writer.h"

#include <set>

namespace firm::payroll {

Select departmentRows(const QString& month, const QString& departmentCode) {
    return Select("vu6").whereEquals("yearmon", month).whereEquals("unit", departmentCode);
}

void addDepartmentRows(Database& payroll, Database& hr, const QString& month, const QString& departmentCode) {
    const Rows staff = hr.rows(Select("tzg").columns({"zgid", "zgname"}).whereEquals("bmid", departmentCode));
    payroll.underRunLock([&] {
        std::set<QString> listed;
        payroll.forEach(departmentRows(month, departmentCode).columns({"num"}),
                        [&](const Row& row) { listed.insert(row["num"].key()); });
        BulkWriter writer(payroll, "vu6", {"yearmon", "unit", "num", "name"});
        for (const Row& employee : staff)
            if (listed.insert(employee["zgid"].key()).second)
                writer.add({month, departmentCode, employee["zgid"].text(), employee["zgname"].text()});
        writer.finish();
    });
}

} // namespace firm::payroll
