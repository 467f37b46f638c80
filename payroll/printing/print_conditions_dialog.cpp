/*
 * Asks which pay slips to print and hands the answer over in the shared variables. Choosing an
 * option shows the box that belongs to it, hides the other and stores the kind at once. The exit
 * key stores both texts and marks the dialog as answered, which is what ask() returns.
 */
#include "payroll/printing/print_conditions_dialog.h"

namespace firm::payroll {

bool Form12::ask(Client& client, QWidget* opener) {
    Form12 dialog(client);
    dialog.runModal(opener);
    // Only leave() sets the flag, so closing the window in another way gives false.
    return dialog.answered_;
}

Form12::Form12(Client& payrollClient) : PayrollWindow(payrollClient, "Form12") {
    setWindowTitle("Form12");
    TextBox* Text1 = withEntryLook(titleBox("列印条件", 14.25), 14.25);
    QLayout* options = column({
        row({option("Option1", "工号", PrintKind::Employee), stretch, hiddenInPlace(Text2)}),
        row({option("Option2", "部门别", PrintKind::Department), stretch, hiddenInPlace(Text3)}),
        option("Option3", "全部", PrintKind::All),
    });
    options->setContentsMargins(32, 32, 32, 32);
    options->setSpacing(28);
    setContent({
        new PayrollListToolbar({{Key::exi, [this] { leave(); }}}),
        stretch,
        row({stretch, Text1, stretch}),
        row({stretch, frame("Frame1", options), stretch}),
        stretch,
    });
    openMaximised();
}

QRadioButton* Form12::option(const QString& name, const QString& caption, PrintKind kind) {
    return optionButton(name, caption, [this, kind] { choose(kind); });
}

void Form12::choose(PrintKind kind) {
    Text2->setVisible(kind == PrintKind::Employee);
    Text3->setVisible(kind == PrintKind::Department);
    shared.printKind = kind;
    // What is typed next is meant for the box that the choice brings up.
    if (kind == PrintKind::Employee) {
        shared.printNum = Text2->text();
        moveFocusTo(Text2);
    } else if (kind == PrintKind::Department) {
        shared.printUnit = Text3->text();
        moveFocusTo(Text3);
    }
}

void Form12::leave() {
    // The texts are read again here, since choose() stored them before the user could type into
    // the box it brought up.
    shared.printNum = Text2->text();
    shared.printUnit = Text3->text();
    answered_ = true;
    close();
}

} // namespace firm::payroll
