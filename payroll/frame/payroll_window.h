#pragma once

#include "payroll/frame/client.h"
#include "payroll/frame/entry_controls.h"
#include "payroll/frame/payroll_list_toolbar.h"
#include "platform/ui/window.h"

namespace firm::payroll {

// A window of the payroll client. They all carry the same caption.
class PayrollWindow : public Window {
protected:
    PayrollWindow(Client& payrollClient, const QString& name)
        : Window(name, "岚禾制造中国有限公司----薪资系统"), client(payrollClient), database(client.database),
          shared(client.shared) {}

    Client& client;
    Database& database;
    SharedVariables& shared;
};

} // namespace firm::payroll
