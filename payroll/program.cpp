#include "payroll/program.h"

namespace firm::payroll {

template <class W, class... Arguments>
void Program::opens(const QString& option, Arguments... arguments) {
    menu_.onOption(option, [this, arguments...] { client_.show<W>(&menu_, arguments...); });
}

Program::Program(Client& client) : client_(client), menu_(client) {
    // The payroll sheet

    // Wage inputs and settings

    menu_.show();
}

} // namespace firm::payroll
