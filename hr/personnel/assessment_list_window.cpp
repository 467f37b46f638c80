#include "hr/personnel/assessment_list_window.h"

#include "hr/personnel/assessment_list_run.h"

namespace firm::hr {

Formkhrp::Formkhrp(Client& hrClient)
    : ReportWindow(hrClient, "Formkhrp", "员工考核列表", {.table = "khcrp", .templateFile = "khcrp.rpt"}) {
    setContent({
        form({{{"工号", row({Text1, "--", Text2})}}, {{"部门", DCombo1}}}),
        row({stretch, button("Command1", "打印", [this] { printList(); }), closeButton("Command2", "退出")}),
    });
}

void Formkhrp::printList() {
    if (DCombo1->isEmpty() && (Text1->isEmpty() || Text2->isEmpty())) {
        staging.empty(database);
        throw Refusal("输入条件为空");
    }
    // In one transaction, so that no other workstation's list gets mixed in and a failed print leaves no rows.
    std::optional<Report> report;
    database.underRunLock([&] {
        fillAssessmentList(database, {Text1->text(), Text2->text(), DCombo1->text()});
        report = staging.report(client);
        staging.empty(database);
    });
    print(*report);
}

} // namespace firm::hr
