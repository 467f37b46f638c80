#pragma once

#include "payroll/frame/main_menu.h"

namespace firm::payroll {

// The payroll client as a whole: it shows the main menu, and ties every option to its window.
class Program {
public:
    explicit Program(Client& client);

private:
    template <class W, class... Arguments>
    void opens(const QString& option, Arguments... arguments);

    Client& client_;
    Form1 menu_;
};

} // namespace firm::payroll
