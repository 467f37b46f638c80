#pragma once

#include "payroll/frame/payroll_window.h"

namespace firm::payroll {

// 列印条件: whose pay slips to print. It checks nothing, and leaves the choice in printKind, printNum and
// printUnit.
class Form12 : public PayrollWindow {
public:
    // False if the dialog was closed by its frame, which chooses nothing to print.
    static bool ask(Client& client, QWidget* opener);

private:
    explicit Form12(Client& payrollClient);

    QRadioButton* option(const QString& name, const QString& caption, PrintKind kind);
    void choose(PrintKind kind);
    void leave();

    TextBox* Text2 = entryBox("Text2", 18);
    TextBox* Text3 = entryBox("Text3", 18);
    bool answered_ = false;
};

} // namespace firm::payroll
