#pragma once

#include "payroll/frame/option_menu.h"
#include "payroll/frame/payroll_window.h"

#include <map>

namespace firm::payroll {

// The main menu. Closing it ends the program.
class Form1 : public PayrollWindow {
public:
    explicit Form1(Client& payrollClient);

    // The handler shows the option's window, and returns when that has closed.
    void onOption(const QString& name, Handler showWindow) { windows_[name] = std::move(showWindow); }

private:
    void addOption(const QString& name, const QString& caption);

    OptionMenu* Frame1 = new OptionMenu;
    std::map<QString, Handler> windows_;
};

} // namespace firm::payroll
