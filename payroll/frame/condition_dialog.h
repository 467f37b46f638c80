#pragma once

#include "payroll/frame/payroll_window.h"

namespace firm::payroll {

// Asks for one condition on a list, and leaves it in whereClause.
class Form6 : public PayrollWindow {
public:
    // False if the dialog was closed by its frame; whereClause then holds what it held before.
    static bool ask(Client& client, QWidget* opener);

private:
    explicit Form6(Client& payrollClient);

    void answer();

    ComboBox* Combo1;
    ComboBox* Combo2;
    TextBox* Text1;
    bool answered_ = false;
};

// The rows of the table that meet the condition; all of them if there is none. Throws a Refusal if the table
// lacks the condition's column.
Select rowsMeeting(Database& database, const QString& table, const std::optional<Condition>& condition);

} // namespace firm::payroll
