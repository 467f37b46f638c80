#include "payroll/program.h"

#include "payroll/computation/payroll_sheet.h"
#include "payroll/frame/deductions_window.h"
#include "payroll/frame/fixed_pay_window.h"
#include "payroll/frame/post_pay_window.h"
#include "payroll/frame/variable_pay_window.h"
#include "payroll/printing/print_menu.h"
#include "payroll/printing/sheet_preview.h"
#include "payroll/settings/settings_window.h"

namespace firm::payroll {

template <class W, class... Arguments>
void Program::opens(const QString& option, Arguments... arguments) {
    menu_.onOption(option, [this, arguments...] { client_.show<W>(&menu_, arguments...); });
}

Program::Program(Client& client) : client_(client), menu_(client) {
    // The payroll sheet
    const Form2::PrintKey prn = [this](Form2& sheet) { client_.show<Form8>(&sheet); };
    const Form2::PrintKey suprn = [this](Form2& sheet) { prnt(client_, sheet); };
    opens<Form2>("Option1", prn, suprn);

    // Wage inputs and settings
    opens<Form4>("Option4");
    opens<Form5>("Option5");
    opens<Form9>("Option6");
    opens<Form11>("Option7");
    opens<Form3>("Option2");

    menu_.show();
}

} // namespace firm::payroll
