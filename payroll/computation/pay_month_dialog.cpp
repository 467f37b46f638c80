/*
 * Asks for the pay month in a modal dialog and hands it back as a Month. ask runs the dialog,
 * answer checks the text and closes it, and month_ carries the result between them.
 */
#include "payroll/computation/pay_month_dialog.h"

namespace firm::payroll {

std::optional<Month> Form7::ask(Client& client, QWidget* opener) {
    Form7 dialog(client);
    dialog.runModal(opener);
    // Still empty unless answer has accepted a month.
    return dialog.month_;
}

Form7::Form7(Client& payrollClient) : PayrollWindow(payrollClient, "Form7") {
    QLabel* example = label("* 例 2002/01", "Label2");
    example->setStyleSheet("color: red");
    QPushButton* Command1 = button("Command1", "确定", [this] { answer(); });
    QLayout* entry = row({stretch, column({row({MaskEdBox1, label("年月", "Label1")}), example}), stretch});
    entry->setContentsMargins(110, 16, 110, 16); // wide enough for the window's long caption
    setContent({entry, row({stretch, Command1, closeButton("Command2", "退出"), stretch})});
    useFixedFrame();
    openCentredOnScreen();
}

void Form7::answer() {
    // Stored ahead of the checks, so the shared text is the last one confirmed, even if it is then
    // refused.
    shared.payMonth = MaskEdBox1->text();
    if (shared.payMonth == emptyMonth)
        throw Refusal(" 日期尚未输入 , 请重新确定...  ", MaskEdBox1);
    month_ = payMonthOf(shared.payMonth);
    if (!month_)
        throw Refusal(notAPayMonth(shared.payMonth), MaskEdBox1);
    // Reached only with a valid month; a refusal above leaves by exception and keeps the dialog
    // open.
    close();
}

} // namespace firm::payroll
