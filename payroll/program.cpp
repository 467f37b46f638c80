#include "payroll/program.h"

#include "payroll/frame/deductions_window.h"
#include "payroll/frame/fixed_pay_window.h"
#include "payroll/frame/post_pay_window.h"
#include "payroll/frame/variable_pay_window.h"
#include "payroll/settings/settings_window.h"

namespace firm::payroll {

template <class W, class... Arguments>
void Program::opens(const QString& option, Arguments... arguments) {
    menu_.onOption(option, [this, arguments...] { client_.show<W>(&menu_, arguments...); });
}

Program::Program(Client& client) : client_(client), menu_(client) {
    // The payroll sheet

    // Wage inputs and settings
    opens<Form4>("Option4");
    opens<Form5>("Option5");
    opens<Form9>("Option6");
    opens<Form11>("Option7");
    opens<Form3>("Option2");

    menu_.show();
}

} // namespace firm::payroll
