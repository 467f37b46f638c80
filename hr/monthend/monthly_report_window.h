#pragma once

#include "hr/frame/report_window.h"

namespace firm::hr {

// 考勤月末报表: the monthly attendance summary on paper, department by department.
class Formkrp : public DepartmentReportWindow {
public:
    explicit Formkrp(Client& hrClient);

    void load() override { listed.open(Select(staging.table)); }

private:
    void previewDepartment();
    void printDepartment();
    void printAll();
    std::vector<Report> stageDepartment();
};

} // namespace firm::hr
