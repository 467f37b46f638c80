#pragma once

#include "payroll/computation/payroll_columns.h"
#include "payroll/frame/payroll_window.h"
#include "platform/ui/fields.h"

#include <set>

namespace firm::payroll {

struct SheetTotal;

// 薪资计算: the working payroll, one row at a time. Its keys also start the run, the reload and the prints.
class Form2 : public PayrollWindow {
public:
    // What the keys prn and suprn do.
    using PrintKey = std::function<void(Form2& sheet)>;

    Form2(Client& payrollClient, const PrintKey& prn, const PrintKey& suprn);

    void load() override { listAll(); }
    // Lists these rows as if they had been walked through: the boxes show the last, and none is current.
    void listPastTheEnd(const Select& rows);

private:
    QLayout* boxLines();
    void addTotals(Counts counts, TextBox* box);
    PayrollRow amountsOnShow() const;
    std::optional<double> totalOnShow(const SheetTotal& total) const;
    void showTotal(const SheetTotal& total, bool partsShown = true);
    void teadd();
    void tesub();
    void tota();
    void refuseTotalsTooLarge() const;

    void listAll();
    void listAllFromTheLast();
    void save();
    void remove();
    void search();
    void runPayrollOfAMonth();
    void reloadAMonth();

    DataControl Adodc2{database};
    Fields fields_;
    std::map<QString, TextBox*> amountBoxes_; // by column
    ProgressBar* ProgressBar1 = progressBar("ProgressBar1");
    Grid* DataGrid1;
};

} // namespace firm::payroll
