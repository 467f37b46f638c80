#include "payroll/frame/department_dialog.h"

#include "platform/text/text.h"
#include "platform/ui/fields.h"

namespace firm::payroll {

bool Form10::ask(Client& client, QWidget* opener) {
    Form10 dialog(client);
    dialog.runModal(opener);
    return dialog.answered_;
}

Form10::Form10(Client& payrollClient) : PayrollWindow(payrollClient, "Form10") {
    setContent({new PayrollListToolbar({{Key::exi, [this] { answer(); }}}),
                frame("Frame1", form({{{"年月", MaskEdBox1}, {"单位", Combo1}}}), "部门别")});
    openMaximised();
}

void Form10::answer() {
    shared.dlgMonth = MaskEdBox1->text();
    shared.dlgUnit = codePart(trimBlanks(Combo1->content()));
    if (shared.dlgMonth == emptyMonth && shared.dlgUnit.isEmpty())
        throw Refusal(" 日期尚未输入 , 请重新确认......  ", MaskEdBox1);
    if (!isPayMonthOrEmpty(shared.dlgMonth))
        throw refusalOf(MaskEdBox1, notAPayMonth(shared.dlgMonth));
    answered_ = true;
    close();
}

} // namespace firm::payroll
