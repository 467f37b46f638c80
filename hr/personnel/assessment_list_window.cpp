/*
 * Asks for a number range or a department and prints the quarterly list for it. printList needs
 * the department or both ends of the range; otherwise it empties the staging table and refuses.
 */
#include "hr/personnel/assessment_list_window.h"

#include "hr/personnel/assessment_list_run.h"

namespace firm::hr {

Formkhrp::Formkhrp(Client& hrClient) : ReportWindow(hrClient, "Formkhrp", "员工考核列表", assessmentListStaging) {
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
    print(reportAssessments(client, {Text1->text(), Text2->text(), DCombo1->text()}));
}

} // namespace firm::hr
